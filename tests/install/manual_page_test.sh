#!/usr/bin/env bash
# The manual page of veltrano-cli and its --help cannot drift apart: every command that --help lists
# has its entry, every --option that the help of the program or of a command lists is named, every
# value of a choice ({a,b}) is named, and each command's exit statuses are the ones its help gives.
#   manual_page_test.sh VELTRANO_CLI MANUAL_PAGE
set -euo pipefail
cli=$1
page=$2

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The page as words: man's escaped minus signs and font changes taken out.
text=$(sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' "$page")
named() { grep -qE -- "(^|[^A-Za-z0-9-])$1([^A-Za-z0-9-]|$)" <<<"$text"; }

top_help=$("$cli" --help)
commands=$(awk '/^Subcommands:/ { in_list = 1; next } in_list && NF == 0 { exit } in_list { print $1 }' <<<"$top_help")
[ -n "$commands" ] || fail "no commands found in veltrano-cli --help"

check_options() { # help text, where
    local option value
    for option in $(grep -oE -- '--[A-Za-z][A-Za-z0-9-]*' <<<"$1" | sort -u); do
        named "$option" || fail "$2 lists $option; the manual page does not name it"
    done
    for value in $(grep -oE '\{[^}]*\}' <<<"$1" | tr -d '{}' | tr ',' '\n' | sort -u); do
        named "$value" || fail "$2 offers the value $value; the manual page does not name it"
    done
}

# The statuses under a heading: help lists them as "  N  text" under "Exit status:", the page as
# ".B N" under ".SS <command>" in its EXIT STATUS section.
help_statuses() { awk '/^Exit status:/ { in_list = 1; next } in_list && /^[^ ]/ { exit } in_list && $1 ~ /^[0-9]+$/ { print $1 }' <<<"$1" | sort -u; }
page_statuses() {
    awk -v command="$1" '
        /^\.SH / { section = $2 }
        /^\.S[SH] / { in_list = (section == "EXIT" && $0 == ".SS " command); next }
        in_list && $1 == ".B" && $2 ~ /^[0-9]+$/ { print $2 }' "$page" | sort -u
}

check_options "$top_help" "veltrano-cli --help"
for command in $commands; do
    grep -qx "\.B $command" "$page" || fail "the manual page has no entry for the command $command"
    grep -qx "\.SS Options of $command" "$page" || fail "the manual page has no section 'Options of $command'"
    command_help=$("$cli" "$command" --help)
    check_options "$command_help" "veltrano-cli $command --help"
    expected=$(help_statuses "$command_help")
    actual=$(page_statuses "$command")
    [ "$expected" = "$actual" ] ||
        fail "exit statuses of $command: --help gives $(echo $expected), the manual page $(echo $actual)"
done

# Where groff is at hand, the page must also format without a warning.
if command -v groff >/dev/null; then
    warnings=$(LC_ALL=C.UTF-8 groff -man -ww -z "$page" 2>&1) || true
    [ -z "$warnings" ] || fail "groff warns about the manual page:"$'\n'"$warnings"
fi

[ "$failures" -eq 0 ] || exit 1
echo "manual page names every command, option, value and exit status of --help"
