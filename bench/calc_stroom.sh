#!/usr/bin/env bash
# veltrano-cli calc on generated inputs in every input form (a JSON array, NDJSON, a CSV cable
# schedule), read from a pipe and written to a pipe as NDJSON and as CSV: wall time, CPU time (user +
# system), inputs per CPU second and peak resident memory of the real program, from GNU time. The
# inputs are generated into files first, so that the generator's work is not counted. On a shared
# machine the CPU time says more than the wall time, and the run of least CPU time of RUNS (default
# 3) is the one shown; the load is printed before and after.
#   bench/calc_stroom.sh [INPUTS] [BUILD_DIR] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."

n=${1:-200000}
build=${2:-build}
runs=${3:-3}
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
for vorm in array ndjson csv; do
    "$maak" "$n" "$vorm" 1 >"$tmp/invoer.$vorm"
    echo "input $vorm: $n inputs, $(($(stat -c %s "$tmp/invoer.$vorm") / 1000000)) MB"
done
uptime

# Every case once per round, round after round: a slow spell of the machine then costs each case one
# run at most, instead of all the runs of the case that happens to fall in it.
gevallen=()
for uit in ndjson csv; do
    gevallen+=("array -> $uit|array|--input-format json --format $uit")
    gevallen+=("array (detected) -> $uit|array|--format $uit")
    gevallen+=("ndjson -> $uit|ndjson|--input-format ndjson --format $uit")
    gevallen+=("ndjson (detected) -> $uit|ndjson|--format $uit")
    gevallen+=("csv -> $uit|csv|--input-format csv --format $uit")
done

for ((run = 0; run < runs; ++run)); do
    for i in "${!gevallen[@]}"; do
        IFS='|' read -r label vorm argumenten <<<"${gevallen[$i]}"
        # The input comes through a pipe, as from another program; the arguments are words without blanks.
        # shellcheck disable=SC2002,SC2086
        cat "$tmp/invoer.$vorm" |
            /usr/bin/time -f '%e %U %S %M' -o "$tmp/tijd" "$cli" calc $argumenten |
            wc -l >"$tmp/uit.$i"
        cat "$tmp/tijd" >>"$tmp/tijden.$i"
    done
done

for i in "${!gevallen[@]}"; do
    IFS='|' read -r label _ <<<"${gevallen[$i]}"
    # The run of least CPU time (user + system).
    awk '{ print $0, $2 + $3 }' "$tmp/tijden.$i" | sort -k5,5g | head -n 1 |
        awk -v label="$label" -v n="$n" -v out="$(cat "$tmp/uit.$i")" '{
            wall = $1; user = $2; sys = $3; rss = $4; cpu = user + sys
            printf "%-26s %8d lines out  wall %6.2f s  cpu %6.2f s (user %.2f + sys %.2f)  %8.0f inputs/s cpu  peak RSS %5.1f MB\n",
                label, out, wall, cpu, user, sys, (cpu > 0 ? n / cpu : 0), rss / 1024
        }'
done
uptime
