#!/bin/sh
# The two set-up commands of the README:
#   ./build.sh run    install what is missing, build, start the launcher
#   ./build.sh test   install what is missing, build and run every test, then again with
#                     AddressSanitizer and UndefinedBehaviorSanitizer, then every fuzz program
#                     of fuzz/ for 20 s (clang)
set -eu
cd "$(dirname "$0")"

# Every Debian package the launcher needs to build, run and test, in one place.
PACKAGES="cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev fonts-dejavu-core clang libclang-rt-14-dev"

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

# Every fuzz program of fuzz/ (clang, libFuzzer) for a short, fixed time, each on a copy of its
# seed corpus, so that what it finds stays in build-fuzz and never in the source tree.
fuzz_briefly() {
    cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++ -DTALVIK_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
    cmake --build build-fuzz --parallel --target fuzzers
    for seeds in fuzz/corpus/*/; do
        name=$(basename "$seeds")
        work=build-fuzz/fuzz-run/$name
        rm -rf "$work" && mkdir -p "$work" && cp "$seeds"* "$work"/
        if ! "build-fuzz/fuzz/fuzz_$name" -max_total_time=20 -timeout=10 \
            -artifact_prefix="$work-" "$work" 2>"$work.log"; then
            tail -n 40 "$work.log"
            echo "fuzz_$name found a fault; the input is in build-fuzz/fuzz-run/" >&2
            return 1
        fi
        echo "fuzz_$name: $(grep '^Done' "$work.log")"
    done
}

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
    fuzz_briefly
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
