#!/usr/bin/env bash
# The real program, Java activity and all, logs a new visitor in at the real stand-in program.
set -euo pipefail
build=$1
address=127.$((1 + ($$ >> 16))).$(($$ >> 8 & 255)).$(($$ & 255))
data=$(mktemp -d)
game='' servers=''
trap 'kill $game $servers 2>/dev/null || true; wait; rm -rf "$data"' EXIT
sed "s/127\.0\.0\.1/$address/" "$build/Resources/Config/app.plist" >"$data/app.plist"

exec {output}< <(exec "$build/bin/quontaplay-servers" --data "$data" --config "$data/app.plist" --address "$address" 2>&1)
servers=$!
while read -r -t 120 -u "$output" line; do
    echo "$line"
    case $line in
    listening*)
        SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
            "$build/bin/quontaplay" --data "$data" --config "$data/app.plist" --size 375x667 &
        game=$!
        ;;
    *refused*) exit 1 ;;
    *'has logged in')
        kill "$game"
        wait "$game" # and it ends cleanly
        exit
        ;;
    esac
done
exit 1
