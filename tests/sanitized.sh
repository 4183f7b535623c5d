#!/usr/bin/env bash
# Runs a test program of the sanitized build: sanitized.sh PROGRAM [ARGUMENT...].
#
# When the program ends, the leak checker stops its threads to look through their memory, and now and
# then it crashes doing so ("Tracer caught signal"), after every test has passed. That is a fault of the
# checker, not of the program, and such a run alone is made once more. A leak, a failed test or any other
# crash is reported as it is.
set -uo pipefail

output=$(mktemp) errors=$(mktemp)
trap 'rm -f "$output" "$errors"' EXIT
for attempt in 1 2; do
    "$@" >"$output" 2>"$errors"
    status=$?
    cat "$output"
    cat "$errors" >&2
    if ((status == 0 || attempt == 2)) || ! grep -q '^Tracer caught signal' "$errors"; then
        exit "$status"
    fi
    echo "sanitized.sh: the leak checker crashed after the tests; running them once more" >&2
done
