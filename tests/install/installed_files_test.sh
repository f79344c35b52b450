#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks that it holds exactly the files of an
# installation, that the icons are PNGs of their size, that the desktop entry's program and icon are
# among them, that the copyright file, changelog and manual pages are what Debian asks for, and that
# the installed veltrano-cli calculates the installed examples.
#   installed_files_test.sh CMAKE BUILD_DIR VERSION
set -euo pipefail
cmake=$1
build=$2
version=$3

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
    share/applications/nl.halvera.veltrano.desktop
    share/metainfo/nl.halvera.veltrano.metainfo.xml
    share/icons/hicolor/scalable/apps/veltrano.svg
    share/man/man1/veltrano.1.gz
    share/man/man1/veltrano-cli.1.gz
    share/doc/veltrano/README.md
    share/doc/veltrano/copyright
    share/doc/veltrano/changelog.gz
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
desktop=$prefix/share/applications/nl.halvera.veltrano.desktop
if [ -f "$desktop" ]; then
    exec_line=$(sed -n 's/^Exec=//p' "$desktop")
    [ -x "$prefix/bin/${exec_line%% *}" ] || fail "Exec=$exec_line is not an installed program"
    icon=$(sed -n 's/^Icon=//p' "$desktop")
    [ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "Icon=$icon is not an installed icon"
fi
metainfo=$prefix/share/metainfo/nl.halvera.veltrano.metainfo.xml
if [ -f "$metainfo" ]; then
    grep -q '<id>nl.halvera.veltrano</id>' "$metainfo" || fail "the metainfo's id is not its file's name"
    grep -q '<launchable type="desktop-id">nl.halvera.veltrano.desktop</launchable>' "$metainfo" ||
        fail "the metainfo does not launch nl.halvera.veltrano.desktop"
    grep -q '@[A-Z_]*@' "$metainfo" && fail "the metainfo holds an unconfigured @VARIABLE@"
fi

# The changelog in Debian's format; the date of its top entry is the release date that the manual pages
# give.
changelog=$prefix/share/doc/veltrano/changelog.gz
release_date=
if [ -f "$changelog" ]; then
    gzip -t "$changelog" || fail "$changelog is not gzip data"
    top=$(gzip -dc "$changelog" | head -n 1)
    [[ $top =~ ^veltrano\ \($version\)\ [a-z-]+\;\ urgency=[a-z]+$ ]] ||
        fail "the changelog does not start with an entry of version $version: $top"
    trailer=$(gzip -dc "$changelog" | grep -m 1 '^ -- ' || true)
    [[ $trailer =~ ^\ --\ .+\ \<.+@.+\>\ \ (.+)$ ]] || fail "the changelog's top entry has no trailer line: $trailer"
    release_date=$(date -u -d "${BASH_REMATCH[1]:-}" +%F 2>/dev/null) || fail "the changelog's date cannot be read: $trailer"
fi

# The copyright file in Debian's machine-readable form: the project's licence over every file, the
# notices of what the programs embed, and a text for every licence named.
copyright=$prefix/share/doc/veltrano/copyright
if [ -f "$copyright" ]; then
    [ "$(head -n 1 "$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
        fail "the copyright file is not in the machine-readable format"
    grep -A 2 -x 'Files: \*' "$copyright" | grep -qx 'License: GPL-3.0-or-later' ||
        fail "the copyright file does not put every file under GPL-3.0-or-later"
    for embedded in 'MaterialIcons-Regular.ttf:Apache-2.0' 'nlohmann/\*:MIT' 'CLI/\*:BSD-3-Clause'; do
        grep -A 4 -x "Files: ${embedded%%:*}" "$copyright" | grep -qx "License: ${embedded#*:}" ||
            fail "the copyright file has no notice for ${embedded%%:*} under ${embedded#*:}"
    done
    for licence in $(sed -n 's/^License: //p' "$copyright" | sort -u); do
        # A licence's own paragraph: its name, then its text as continuation lines.
        awk -v name="$licence" 'BEGIN { RS = "" } $0 ~ "^License: " name "\n " { found = 1 } END { exit !found }' "$copyright" ||
            fail "the copyright file names the licence $licence without its text"
    done
fi

# The manual pages: compressed, each the page of its program, dated with the release.
for page in veltrano veltrano-cli; do
    man=$prefix/share/man/man1/$page.1.gz
    [ -f "$man" ] || continue
    gzip -t "$man" || fail "$man is not gzip data"
    title=$(gzip -dc "$man" | grep -m 1 '^\.TH ')
    [[ $title =~ ^\.TH\ ${page^^}\ 1\ \"([^\"]*)\"\ \"veltrano\ $version\" ]] ||
        fail "$man is not the manual page of $page $version: $title"
    [ -n "$release_date" ] && [ "${BASH_REMATCH[1]:-}" != "$release_date" ] &&
        fail "$man is dated '${BASH_REMATCH[1]:-}', the release $release_date"
done
# The page of veltrano names every option of its --help and the environment variable.
man=$prefix/share/man/man1/veltrano.1.gz
if [ -f "$man" ]; then
    text=$(gzip -dc "$man" | sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g')
    for word in $(env -u DISPLAY "$prefix/bin/veltrano" --help | grep -oE -- '(^|[ ,])--?[a-z]+|VELTRANO_[A-Z_]+' | tr -d ' ,' | sort -u); do
        grep -qE -- "(^|[^A-Za-z0-9_-])$word([^A-Za-z0-9_-]|$)" <<<"$text" || fail "veltrano --help names $word; its manual page does not"
    done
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
