#!/usr/bin/env bash
# veltrano answers --help without a display and names its options and its environment variable; an
# unknown option or argument ends it with status 1 and a message before the data folder is touched.
#   app_command_line_test.sh VELTRANO
set -euo pipefail
veltrano=$1

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$veltrano" --help 2>&1) || fail "--help without a display failed: $help"
for word in --help --version --smoke VELTRANO_DATA_DIR; do
    grep -q -- "$word" <<<"$help" || fail "--help does not name $word:"$'\n'"$help"
done
[ "$(env -u DISPLAY "$veltrano" -h 2>&1)" = "$help" ] || fail "-h differs from --help"

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for args in "--no-such-option" "stray-argument" "-platform offscreen --smoke extra"; do
    status=0
    # shellcheck disable=SC2086
    message=$(VELTRANO_DATA_DIR="$data/new" QT_QPA_PLATFORM=offscreen timeout 20 "$veltrano" $args 2>&1 >/dev/null) || status=$?
    [ "$status" -eq 1 ] || fail "veltrano $args ended with status $status, expected 1"
    bad=${args##* }
    grep -q -- "${bad#--}" <<<"$message" || fail "veltrano $args: the message does not name '$bad': $message"
    [ ! -e "$data/new" ] || fail "veltrano $args created the data folder"
done

[ "$failures" -eq 0 ] || exit 1
echo "veltrano command line answered"
