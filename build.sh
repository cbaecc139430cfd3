#!/bin/sh
# The two set-up commands of the README:
#   ./build.sh run    install what is missing, build the launcher and start it
#   ./build.sh test   install what is missing, build and run every test, then again with
#                     AddressSanitizer and UndefinedBehaviorSanitizer
set -eu
cd "$(dirname "$0")"

# Every Debian package the launcher needs to build, run and test, in one place.
# xdg-utils opens the help text (Help > Contents).
PACKAGES="cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev fonts-dejavu-core"
PACKAGES="$PACKAGES xdg-utils"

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
    # sudo drops the caller's environment, so the variable goes on the command line.
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
}

# Under sudo the build folders would belong to root and a later build as the user would fail.
# Root's own runs (CI) have no SUDO_USER.
if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
    echo "Run $0 without sudo: it asks for sudo itself when it installs packages." >&2
    exit 1
fi

configure() { # configure DIR [cmake options]
    dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
}

build() { # build DIR [cmake options]
    configure "$@"
    cmake --build "$1" --parallel
}

jobs=$(nproc 2>/dev/null || echo 4)

case "${1:-}" in
run)
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "The launcher needs a desktop session (no DISPLAY or WAYLAND_DISPLAY); to try it without one: xvfb-run -a $0 run" >&2
        exit 1
    fi
    install_missing
    configure build
    cmake --build build --parallel --target talvik-launcher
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
