#!/usr/bin/env bash
# veltrano-cli network on generated networks of 10,000 and 100,000 sections (five to a parent under
# eight feeders; the second of each size with orphans, repeated ids and loops of parents): wall
# time, CPU time (user + system) and peak resident memory of the real program, from GNU time. The
# networks are generated into files first, so that the generator's work is not counted. On a shared
# machine the CPU time says more than the wall time; the load is printed before and after.
#   bench/netwerk_groot.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
maak=$build/bench/bench_maak_netwerk
cli=$build/src/cli/veltrano-cli
if [ ! -x "$maak" ] || [ ! -x "$cli" ]; then
    echo "build first: cmake --build $build --target veltrano-cli bench_maak_netwerk" >&2
    exit 2
fi
if [ ! -x /usr/bin/time ]; then
    echo "GNU time is needed: apt-get install time" >&2
    exit 2
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
uptime
for n in 10000 100000; do
    for soort in "" faults; do
        "$maak" "$n" 1 $soort >"$tmp/net.json"
        /usr/bin/time -f '%e %U %S %M' -o "$tmp/tijd" "$cli" network "$tmp/net.json" 2>/dev/null | wc -c >"$tmp/uit"
        read -r wall user sys rss <"$tmp/tijd"
        awk -v label="$n sections${soort:+ with $soort}" -v mb="$(($(stat -c %s "$tmp/net.json") / 1000000))" \
            -v out="$(cat "$tmp/uit")" -v wall="$wall" -v user="$user" -v sys="$sys" -v rss="$rss" 'BEGIN {
                printf "%-30s %4d MB in  %4d MB out  wall %6.2f s  cpu %6.2f s (user %.2f + sys %.2f)  peak RSS %5.1f MB\n",
                    label, mb, out / 1000000, wall, user + sys, user, sys, rss / 1024
            }'
    done
done
uptime
