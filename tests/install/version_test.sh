#!/usr/bin/env bash
# The version set in CMake is the one that veltrano and veltrano-cli print, the Debian package carries,
# the manual pages name and the AppStream metainfo releases; veltrano prints it without a display.
# (The changelog's top entry is checked when the build is configured.)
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
for page in veltrano veltrano-cli; do
    expect "manual page of $page" "veltrano $version" \
        "$(sed -n 's/^\.TH [A-Z-]* 1 "[^"]*" "\([^"]*\)".*/\1/p' "$build/packaging/$page.1")"
done
expect "AppStream release" "$version" \
    "$(sed -n 's/^ *<release version="\([^"]*\)".*/\1/p' "$build/packaging/nl.halvera.veltrano.metainfo.xml")"

[ "$failures" -eq 0 ] || exit 1
echo "every version is $version"
