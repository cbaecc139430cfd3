#!/bin/sh
# The two set-up commands of the README:
#   ./build.sh run    install what is missing, build, start the launcher
#   ./build.sh test   install what is missing, build and run every test, then again with
#                     AddressSanitizer and UndefinedBehaviorSanitizer
set -eu
cd "$(dirname "$0")"

# Every Debian package the launcher needs to build, run and test, in one place.
PACKAGES="cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev fonts-dejavu-core"

install_missing() {
    missing=""
    for p in $PACKAGES; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            missing="$missing $p"
    done
    [ -z "$missing" ] && return 0
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    echo "Installing:$missing"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing
}

build() { # build DIR [cmake options]
    dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir" --parallel
}

jobs=$(nproc 2>/dev/null || echo 4)

case "${1:-}" in
run)
    install_missing
    build build
    exec ./build/talvik-launcher
    ;;
test)
    install_missing
    build build
    (cd build && ctest --output-on-failure -j "$jobs")
    build build-sanitize -DTALVIK_SANITIZE=ON
    (cd build-sanitize && ctest --output-on-failure -j "$jobs")
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
