#!/usr/bin/env bash
# Installs what is missing on Debian 12, builds Tavik, then starts it (run)
# or runs every test (test). Safe to run again.
#   TAVIK_WERROR=ON     treat compiler warnings as errors
#   TAVIK_SANITIZE=ON   AddressSanitizer + UndefinedBehaviorSanitizer build in build-asan/
set -euo pipefail
cd "$(dirname "$0")"

mode="${1:-run}"
case "$mode" in
run | test) ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac

packages=(build-essential cmake qt6-base-dev libgl-dev fonts-ipafont-gothic)
# The input methods that Japanese teachers type with, and an X server to
# type into the program through them (tests/ime); their recommendations
# would bring whole desktops.
lean_packages=()
if [ "$mode" = test ]; then
    packages+=(poppler-utils lintian desktop-file-utils appstream man-db)
    command -v node > /dev/null || packages+=(nodejs)
    command -v npm > /dev/null || packages+=(npm)
    lean_packages+=(xvfb xdotool xclip dbus-daemon ibus ibus-mozc fcitx5 fcitx5-mozc
        fcitx5-frontend-qt6)
fi
installed() {
    dpkg-query -W -f='${Status}' "$1" 2> /dev/null | grep -q "install ok installed"
}
missing=()
for package in "${packages[@]}"; do
    installed "$package" || missing+=("$package")
done
missing_lean=()
for package in "${lean_packages[@]}"; do
    installed "$package" || missing_lean+=("$package")
done
if [ "$((${#missing[@]} + ${#missing_lean[@]}))" -gt 0 ]; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]} ${missing_lean[*]}"
    "${sudo[@]}" apt-get update
    [ "${#missing[@]}" -eq 0 ] ||
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
    [ "${#missing_lean[@]}" -eq 0 ] ||
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y \
            --no-install-recommends "${missing_lean[@]}"
fi

build_dir=build
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DTAVIK_WERROR=${TAVIK_WERROR:-OFF}")
if [ "${TAVIK_SANITIZE:-OFF}" = ON ]; then
    build_dir=build-asan
    options+=(-DTAVIK_SANITIZE=ON)
fi
cmake -S . -B "$build_dir" "${options[@]}"
cmake --build "$build_dir" -j"$(nproc)"

if [ "$mode" = run ]; then
    exec "$build_dir/tavik"
fi

(cd tools/lint && npm ci --no-audit --no-fund --loglevel=error)
export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8
if [ "${TAVIK_SANITIZE:-OFF}" = ON ]; then
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi
ctest --test-dir "$build_dir" --output-on-failure -j"$(nproc)"
