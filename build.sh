#!/usr/bin/env bash
# Installs what is missing, builds, then starts the program or runs the tests.
#   ./build.sh run [ARG...]  build the program alone and start it
#   ./build.sh test    build and run the whole test suite, its tests side by side
#                      (all 16,777,216 colours round trip: ctest --test-dir build -L exhaustive)
#   ./build.sh sanitize  the same suite built with ASan and UBSan, in build-sanitize/
#   ./build.sh bench   build, then measure against a bare Qt window and QColorDialog
#   ./build.sh fuzz [SECONDS]  run each fuzz target for that long (60 by default)
set -euo pipefail
cd "$(dirname "$0")"

# What building and running need; the tests need more.
run_packages=(
    cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools        # build
    qt6-l10n-tools qt6-translations-l10n                            # the catalogues, and Qt's own
    libxcb1-dev libxcb-randr0-dev qt6-qpa-plugins                   # build and run
    libwayland-dev libwayland-bin                                   # the clipboard's helper on Wayland
    qt6-base-private-dev wayland-protocols                          # requests on Qt's Wayland windows
    fonts-liberation2 fonts-dejavu-core                             # font substitutes
)
test_packages=(
    xvfb xauth xdotool xclip x11-utils x11-xserver-utils x11-xkb-utils imagemagick openbox wmctrl  # tests on a real X server
    libxcb-xkb-dev libxcb-damage0-dev                               # the tests' bell counter, the bench's first paint
    weston qt6-wayland                                              # tests on Wayland compositors
    sway wl-clipboard wtype xwayland grim                           # the clipboard and the window on a wlroots desktop, natively and through XWayland
    mutter python3-gi                                               # GNOME's compositor, headless, typed into over D-Bus
    desktop-file-utils appstream dpkg-dev lintian man-db            # packaging checks
    at-spi2-core dbus-daemon python3-pyatspi                        # accessibility read by a screen reader's library
    xdg-desktop-portal dbus-bin                                     # picking through the desktop portal
    valgrind                                                        # benchmark
    clang libfuzzer-14-dev                                          # fuzzing the readers of outside text
    python3-colorspacious                                           # an independent simulation of colour vision
)

# install_missing PACKAGE...
install_missing() {
    local missing=() p
    for p in "$@"; do
        [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" = 'install ok installed' ] || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# build DIR [CMAKE-OPTION...]: the options are given every time, so that
# run and test can share one folder and each builds what it needs.
build() {
    local dir=$1
    shift
    cmake -S . -B "$dir" "$@" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)"
}
everything=(-DBUILD_TESTING=ON -DQUORVEL_BENCH=ON)

case "${1:-}" in
run)
    install_missing "${run_packages[@]}"
    build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DQUORVEL_BENCH=OFF
    exec build/quorvel "${@:2}"
    ;;
install)
    # What the program needs and nothing of the suite: built in a folder
    # of its own, then installed under PREFIX (/usr/local unless given,
    # ~/.local for one user), as root where PREFIX is not the user's.
    prefix=${2:-/usr/local}
    install_missing "${run_packages[@]}"
    build build-install -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DQUORVEL_BENCH=OFF \
        "-DCMAKE_INSTALL_PREFIX=$prefix"
    sudo=()
    if [ "$(id -u)" -ne 0 ] && ! { mkdir -p "$prefix" 2>/dev/null && [ -w "$prefix" ]; }; then sudo=(sudo); fi
    "${sudo[@]}" cmake --install build-install
    echo "Installed under $prefix: run quorvel (man quorvel for the whole of it)."
    ;;
test)
    install_missing "${run_packages[@]}" "${test_packages[@]}"
    build build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${everything[@]}"
    ctest --test-dir build --output-on-failure --parallel "$(nproc)" --label-exclude exhaustive
    ;;
bench)
    install_missing "${run_packages[@]}" "${test_packages[@]}"
    build build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${everything[@]}"
    exec bench/run.sh build
    ;;
sanitize)
    install_missing "${run_packages[@]}" "${test_packages[@]}"
    build build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUORVEL_SANITIZE=ON "${everything[@]}"
    ctest --test-dir build-sanitize --output-on-failure --parallel "$(nproc)" --label-exclude exhaustive
    ;;
fuzz)
    install_missing "${run_packages[@]}" clang libfuzzer-14-dev
    exec tests/fuzz/run.sh build "${2:-60}"
    ;;
*)
    echo "usage: $0 run|install [PREFIX]|test|sanitize|bench|fuzz" >&2
    exit 2
    ;;
esac
