#!/usr/bin/env bash
# Installs the build into a temporary prefix and validates the installed desktop entry and AppStream
# metainfo with the freedesktop and AppStream tools: no errors, no warnings, and not even a pedantic
# note. The screenshots' addresses are not fetched.
#   validate_test.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=$1
build=$2

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

failures=0
desktop=$prefix/share/applications/nl.halvera.veltrano.desktop
metainfo=$prefix/share/metainfo/nl.halvera.veltrano.metainfo.xml

# desktop-file-validate exits 0 on warnings, so its report must be empty of them as well.
if ! report=$(desktop-file-validate "$desktop" 2>&1) || grep -qiE 'error|warning' <<<"$report"; then
    echo "FAIL: desktop-file-validate $desktop:"$'\n'"$report"
    failures=$((failures + 1))
fi

for command in "validate --no-net --pedantic --strict $metainfo" "validate-tree --no-net --pedantic --strict $prefix"; do
    # shellcheck disable=SC2086
    if ! report=$(appstreamcli $command 2>&1) || grep -qE '^[EWIP]:' <<<"$report"; then
        echo "FAIL: appstreamcli $command:"$'\n'"$report"
        failures=$((failures + 1))
    fi
done

[ "$failures" -eq 0 ] || exit 1
echo "desktop entry and metainfo valid"
