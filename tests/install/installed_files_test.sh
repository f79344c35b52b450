#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks that it holds exactly the files of an
# installation, that the icons are PNGs of their size, that the desktop entry's program and icon are
# among them, and that the installed veltrano-cli calculates the installed examples.
#   installed_files_test.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=$1
build=$2

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

icon_sizes=(16 22 24 32 48 64 128 256)
expected=(
    bin/veltrano
    bin/veltrano-cli
    share/applications/nl.halvera.Veltrano.desktop
    share/metainfo/nl.halvera.Veltrano.metainfo.xml
    share/icons/hicolor/scalable/apps/veltrano.svg
    share/man/man1/veltrano-cli.1.gz
    share/doc/veltrano/README.md
    share/doc/veltrano/examples/standaard-invoer.json
    share/doc/veltrano/examples/kabelstaat.csv
)
for s in "${icon_sizes[@]}"; do
    expected+=("share/icons/hicolor/${s}x${s}/apps/veltrano.png")
done

# Exactly these files: none missing, none left over.
difference=$(diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$prefix" && find . -type f -printf '%P\n' | sort)) ||
    fail "installed files differ from the expected list ('<' missing, '>' not expected):"$'\n'"$difference"

for p in bin/veltrano bin/veltrano-cli; do
    [ -x "$prefix/$p" ] || fail "$p is not executable"
done

# A PNG starts with its signature; width and height are the big-endian words at bytes 16 and 20.
for s in "${icon_sizes[@]}"; do
    png=$prefix/share/icons/hicolor/${s}x${s}/apps/veltrano.png
    [ -f "$png" ] || continue
    signature=$(od -An -tx1 -N8 "$png" | tr -d ' \n')
    [ "$signature" = 89504e470d0a1a0a ] || fail "$png is not a PNG"
    size=$(od -An -tu1 -j16 -N8 "$png" | awk '{ print ($1*2^24 + $2*2^16 + $3*2^8 + $4) "x" ($5*2^24 + $6*2^16 + $7*2^8 + $8) }')
    [ "$size" = "${s}x${s}" ] || fail "$png is $size, expected ${s}x${s}"
done

# The desktop entry starts an installed program and names the installed icon; the metainfo launches
# the entry by its file name.
desktop=$prefix/share/applications/nl.halvera.Veltrano.desktop
if [ -f "$desktop" ]; then
    exec_line=$(sed -n 's/^Exec=//p' "$desktop")
    [ -x "$prefix/bin/${exec_line%% *}" ] || fail "Exec=$exec_line is not an installed program"
    icon=$(sed -n 's/^Icon=//p' "$desktop")
    [ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "Icon=$icon is not an installed icon"
fi
metainfo=$prefix/share/metainfo/nl.halvera.Veltrano.metainfo.xml
if [ -f "$metainfo" ]; then
    grep -q '<launchable type="desktop-id">nl.halvera.Veltrano.desktop</launchable>' "$metainfo" ||
        fail "the metainfo does not launch nl.halvera.Veltrano.desktop"
    grep -q '@[A-Z_]*@' "$metainfo" && fail "the metainfo holds an unconfigured @VARIABLE@"
fi

man=$prefix/share/man/man1/veltrano-cli.1.gz
if [ -f "$man" ]; then
    gzip -t "$man" || fail "$man is not gzip data"
    gzip -dc "$man" | grep -q '^\.TH VELTRANO-CLI 1 ' || fail "$man is not the manual page of veltrano-cli"
fi

output=$("$prefix/bin/veltrano-cli" calc --format ndjson "$prefix/share/doc/veltrano/examples/standaard-invoer.json") ||
    fail "the installed veltrano-cli failed on the installed example"
grep -q '"voldoet":true' <<<"$output" || fail "the installed example does not pass: $output"
output=$("$prefix/bin/veltrano-cli" calc --format csv "$prefix/share/doc/veltrano/examples/kabelstaat.csv") ||
    fail "the installed veltrano-cli failed on the installed cable schedule"
grep -q '^Laadpaal parkeerplaats,10 mm² Cu XLPE 5×,' <<<"$output" ||
    fail "the installed cable schedule does not give its rows: $output"

[ "$failures" -eq 0 ] || exit 1
echo "installed tree complete: ${#expected[@]} files"
