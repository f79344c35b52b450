#!/usr/bin/env bash
# Makes the Debian package of the build with cpack, in a folder of its own, and checks it with lintian,
# pedantic and informational tags included: not one tag, apart from lintian's spelling tags on the
# Dutch words of the programs' Dutch texts, listed below. Skipped (status 77) where lintian is not
# installed.
#   lintian_test.sh CPACK BUILD_DIR
set -euo pipefail
cpack=$1
build=$2

if ! command -v lintian >/dev/null; then
    echo "lintian is not installed: skipped"
    exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "FAIL: cpack could not make the package"
    exit 1
fi
debs=("$work"/veltrano_*.deb)
[ -f "${debs[0]}" ] || { echo "FAIL: cpack made no veltrano_*.deb"; exit 1; }

# Words lintian's English dictionary takes for misspellings: Dutch, and right where they stand.
dutch=(
    bundel     # a bundle of cables (bundel.nHorizontaal, "Bundel")
    geometrie  # "Geometrie" of a cable network
)
report=$(lintian --pedantic --display-info --display-experimental --no-tag-display-limit "${debs[0]}" 2>&1 || true)
tags=$(grep -E '^[EWIPXC]: ' <<<"$report" || true)
unexpected=$(
    while IFS= read -r line; do
        [ -n "$line" ] || continue
        # "I: veltrano: spelling-error-in-binary WORD CORRECTION [usr/bin/veltrano]"
        read -r _ _ tag word _ <<<"$line"
        if [[ $tag == spelling-error-in-* || $tag == typo-in-manual-page ]]; then
            for allowed in "${dutch[@]}"; do
                [ "${word,,}" = "$allowed" ] && continue 2
            done
        fi
        echo "$line"
    done <<<"$tags"
)
if [ -n "$unexpected" ]; then
    echo "FAIL: lintian reports:"
    echo "$unexpected"
    exit 1
fi
echo "lintian: $(basename "${debs[0]}") clean ($(grep -c . <<<"$tags" || true) spelling tags on Dutch words)"
