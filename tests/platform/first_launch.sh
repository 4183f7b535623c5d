#!/usr/bin/env bash
# The real program, Java activity and all, logs a new visitor in at the real stand-in program. It shows
# its window on a display of its own with no session bus, as on a bare desktop: it must neither wait on
# a bus nor start one, and whatever it does, the test ends within its time and leaves nothing running.
set -euo pipefail
build=$1
address=127.$((1 + ($$ >> 16))).$(($$ >> 8 & 255)).$(($$ & 255))
data=$(mktemp -d)
game='' servers='' display=''
patience=120 # seconds for all of it, a sanitized build included

# has_ended PID: whether PID is gone or only waits to be reaped.
has_ended() {
    local status
    status=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
    status=${status##*) }
    [[ ${status:0:1} == Z ]]
}
# awaits_end SECONDS PID: whether PID ends within SECONDS.
awaits_end() {
    local tries=$(($1 * 10))
    until has_ended "$2"; do
        ((tries-- > 0)) || return 1
        sleep 0.1
    done
}
# end PID...: ends each process with all that it started in its session; what has not ended 10 s after
# SIGTERM is killed.
end() {
    local pid
    for pid; do kill -TERM -- "-$pid" 2>/dev/null || kill -TERM "$pid" 2>/dev/null || true; done
    for pid; do
        awaits_end 10 "$pid" || kill -KILL -- "-$pid" 2>/dev/null || kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}
trap 'end $game; end $servers $display; rm -rf "$data"' EXIT
fail() {
    echo "first_launch.sh: $*" >&2
    exit 1
}

# To start a bus, D-Bus runs dbus-launch, from the path where its own is not installed, as here: this
# one tells if the game asks for a bus.
mkdir -p "$data/bin" "$data/runtime"
printf '#!/bin/sh\ntouch "%s/bus-started"\nexit 1\n' "$data" >"$data/bin/dbus-launch"
chmod +x "$data/bin/dbus-launch"

exec {numbers}< <(exec setsid Xvfb -displayfd 1 -screen 0 1600x1600x24 -nolisten tcp -noreset 2>/dev/null)
display=$!
read -r -t 10 -u "$numbers" number || fail "Xvfb does not start; is it installed?"

sed "s/127\.0\.0\.1/$address/" "$build/Resources/Config/app.plist" >"$data/app.plist"
exec {output}< <(exec setsid "$build/bin/quontaplay-servers" --data "$data" --config "$data/app.plist" \
    --address "$address" 2>&1)
servers=$!
deadline=$((SECONDS + patience))
while read -r -t $((deadline > SECONDS ? deadline - SECONDS : 1)) -u "$output" line; do
    echo "$line"
    case $line in
    listening*)
        # In a session of its own, so that the end above reaches whatever it starts.
        env -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$data/runtime" PATH="$data/bin:$PATH" \
            DISPLAY=":$number" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
            setsid "$build/bin/quontaplay" --data "$data" --config "$data/app.plist" --size 375x667 &
        game=$!
        ;;
    *refused*) exit 1 ;;
    *'has logged in')
        [[ ! -e $data/bus-started ]] || fail "the game had D-Bus start a session bus"
        kill -TERM "$game"
        awaits_end 20 "$game" || fail "the game does not end on SIGTERM"
        wait "$game" || fail "the game did not end cleanly on SIGTERM: status $?"
        left=$(ps -o pid=,args= -s "$game" || true)
        [[ -z $left ]] || fail "the game left processes behind: $left"
        game=''
        exit
        ;;
    esac
done
fail "no visitor logged in within $patience s"
