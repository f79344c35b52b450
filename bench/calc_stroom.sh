#!/usr/bin/env bash
# veltrano-cli calc on a million generated NDJSON lines, read from a pipe as a stream and written to
# a pipe: wall time, CPU time (user + system) and peak resident memory of the real program, from GNU
# time. The lines are generated into a file first, so that the generator's work is not counted. On a
# shared machine the CPU time says more than the wall time.
#   bench/calc_stroom.sh [LINES] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."

lines=${1:-1000000}
build=${2:-build}
maak=$build/bench/bench_maak_invoer
cli=$build/src/cli/veltrano-cli
if [ ! -x "$maak" ] || [ ! -x "$cli" ]; then
    echo "build first: cmake --build $build --target veltrano-cli bench_maak_invoer" >&2
    exit 2
fi
if [ ! -x /usr/bin/time ]; then
    echo "GNU time is needed: apt-get install time" >&2
    exit 2
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$maak" "$lines" ndjson 1 >"$tmp/invoer.ndjson"
echo "input: $lines lines, $(($(stat -c %s "$tmp/invoer.ndjson") / 1000000)) MB"

meet() { # label, then the arguments of calc
    local label=$1
    shift
    cat "$tmp/invoer.ndjson" |
        /usr/bin/time -f '%e %U %S %M' -o "$tmp/tijd" "$cli" calc "$@" |
        wc -l >"$tmp/uit"
    read -r wall user sys rss <"$tmp/tijd"
    awk -v label="$label" -v n="$lines" -v out="$(cat "$tmp/uit")" -v wall="$wall" -v user="$user" \
        -v sys="$sys" -v rss="$rss" 'BEGIN {
            cpu = user + sys
            printf "%-28s %9d lines out  wall %6.2f s  cpu %6.2f s (user %.2f + sys %.2f)  %8.0f lines/s cpu  peak RSS %5.1f MB\n",
                label, out, wall, cpu, user, sys, (cpu > 0 ? n / cpu : 0), rss / 1024
        }'
}

meet "ndjson -> ndjson" --input-format ndjson --format ndjson
meet "ndjson (detected) -> ndjson" --format ndjson
