#!/usr/bin/env bash
# The version set in CMake is the one that veltrano and veltrano-cli print, the Debian package carries
# and the manual page names; veltrano prints it without a display.
#   version_test.sh VERSION VELTRANO VELTRANO_CLI BUILD_DIR
set -euo pipefail
version=$1
veltrano=$2
cli=$3
build=$4

failures=0
expect() { # what, expected, actual
    if [ "$2" != "$3" ]; then
        echo "FAIL: $1: expected '$2', got '$3'"
        failures=$((failures + 1))
    fi
}

expect "veltrano --version without a display" "veltrano $version" \
    "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$veltrano" --version 2>&1)"
expect "veltrano --version offscreen" "veltrano $version" "$(QT_QPA_PLATFORM=offscreen "$veltrano" --version 2>&1)"
expect "veltrano -v" "veltrano $version" "$(env -u DISPLAY -u WAYLAND_DISPLAY "$veltrano" -v 2>&1)"
expect "veltrano-cli --version" "veltrano-cli $version" "$("$cli" --version 2>&1)"
expect "package version" "$version" \
    "$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")"
expect "manual page" "veltrano $version" \
    "$(sed -n 's/^\.TH VELTRANO-CLI 1 "[^"]*" "\([^"]*\)".*/\1/p' "$build/packaging/veltrano-cli.1")"

[ "$failures" -eq 0 ] || exit 1
echo "every version is $version"
