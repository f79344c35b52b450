#!/bin/sh
# veltrano-cli under a memory limit, given a JSON text within the readers' limits but larger than
# that memory holds: each command ends with a one-line usage error (status 2), never with an
# internal error (status 3).
#   weinig_geheugen.sh VELTRANO_CLI
cli=$1
err=$(mktemp)
trap 'rm -f "$err"' EXIT
fouten=0
for commando in calc network project; do
    { printf '{"x":"'; head -c 150000000 /dev/zero | tr '\0' a; printf '"}'; } |
        (ulimit -v 150000 && "$cli" $commando >/dev/null 2>"$err")
    status=$?
    if [ "$status" -ne 2 ] || ! grep -q '^veltrano-cli: not enough memory for this input$' "$err"; then
        echo "$commando: status $status: $(head -c 300 "$err")"
        fouten=1
    fi
done
exit $fouten
