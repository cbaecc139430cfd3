#!/bin/sh
# The two set-up commands of the README:
#   ./build.sh run    install what is missing, build the launcher and start it
#   ./build.sh test   install what is missing, build and run every test, then again with
#                     AddressSanitizer and UndefinedBehaviorSanitizer, then every fuzz program
#                     of fuzz/ for 20 s, side by side (clang)
set -eu
cd "$(dirname "$0")"

# Every Debian package the launcher needs to build, run and test, in one place.
# xdg-utils opens the help text (Help > Contents); clang and its runtime build the fuzz
# programs, which only the test command needs.
PACKAGES="cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev fonts-dejavu-core"
PACKAGES="$PACKAGES xdg-utils"
TEST_PACKAGES="clang libclang-rt-14-dev"

install_missing() { # install_missing PACKAGE...
    if ! command -v apt-get >/dev/null 2>&1 || ! command -v dpkg-query >/dev/null 2>&1; then
        echo "$0 installs Debian packages with apt-get, which this system lacks: install $* (or your distribution's names for them) yourself and build with cmake as the README says under \"Other distributions\"." >&2
        exit 1
    fi
    missing=""
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            missing="$missing $p"
    done
    [ -z "$missing" ] && return 0
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo=sudo
        # Asks for the password where there is a terminal to ask on.
        if ! command -v sudo >/dev/null 2>&1 ||
            ! { sudo -n true 2>/dev/null || { [ -t 0 ] && sudo -v; }; }; then
            echo "Installing$missing needs root, and sudo is not available to you: run $0 as root (su -), or have these packages installed and run it again." >&2
            exit 1
        fi
    fi
    echo "Installing:$missing"
    # sudo drops the caller's environment, so the variable goes on the command line.
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
}

# A build folder with files of another user (an earlier run as root or under sudo) cannot be
# built in; CMake would fail with a page of errors. `sudo cmake --install` leaves only its
# list of installed files there, which stops no build.
own_build_folders() { # own_build_folders DIR...
    for dir in "$@"; do
        [ -e "$dir" ] || continue
        foreign=$(find "$dir" ! -user "$(id -u)" ! -name install_manifest.txt -print -quit 2>/dev/null)
        if [ -n "$foreign" ]; then
            echo "$dir/ holds files of $(stat -c %U "$foreign") ($foreign), not yours: remove it (sudo rm -rf $dir) and run $0 again." >&2
            exit 1
        fi
    done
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

# Every fuzz program of fuzz/ (clang, libFuzzer) for a short, fixed time, each on a copy of its
# seed corpus, so that what it finds stays in build-fuzz and never in the source tree.
fuzz_briefly() {
    cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++ -DTALVIK_FUZZ=ON -DTALVIK_WERROR=ON -DBUILD_TESTING=OFF >/dev/null
    cmake --build build-fuzz --parallel --target fuzzers
    # The programs write their inputs to temporary files: in memory they run several times as
    # often in the same time.
    tmp=${TMPDIR:-/tmp}
    [ -d /dev/shm ] && [ -w /dev/shm ] && tmp=/dev/shm
    rm -rf build-fuzz/fuzz-run && mkdir -p build-fuzz/fuzz-run
    for seeds in fuzz/corpus/*/; do
        name=$(basename "$seeds")
        work=build-fuzz/fuzz-run/$name
        mkdir -p "$work" && cp "$seeds"* "$work"/
        (TMPDIR=$tmp "build-fuzz/fuzz/fuzz_$name" -max_total_time=20 -timeout=10 \
            -artifact_prefix="$work-" "$work" 2>"$work.log"; echo $? >"$work.status") &
    done
    wait
    failed=0
    for seeds in fuzz/corpus/*/; do
        name=$(basename "$seeds")
        work=build-fuzz/fuzz-run/$name
        if [ "$(cat "$work.status")" != 0 ]; then
            tail -n 40 "$work.log"
            echo "fuzz_$name found a fault; the input is in build-fuzz/fuzz-run/" >&2
            failed=1
        else
            echo "fuzz_$name: $(grep '^Done' "$work.log")"
        fi
    done
    return $failed
}

case "${1:-}" in
run)
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "The launcher needs a desktop session (no DISPLAY or WAYLAND_DISPLAY); to try it without one: xvfb-run -a $0 run" >&2
        exit 1
    fi
    own_build_folders build
    install_missing $PACKAGES
    configure build
    cmake --build build --parallel --target talvik-launcher
    exec ./build/talvik-launcher
    ;;
test)
    own_build_folders build build-sanitize build-fuzz
    install_missing $PACKAGES $TEST_PACKAGES
    build build -DTALVIK_WERROR=ON
    (cd build && ctest --output-on-failure -j "$jobs")
    build build-sanitize -DTALVIK_SANITIZE=ON -DTALVIK_WERROR=ON
    (cd build-sanitize && ctest --output-on-failure -j "$jobs")
    fuzz_briefly
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
