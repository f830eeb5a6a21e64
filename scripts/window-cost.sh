#!/usr/bin/env bash
# Measures what the open window costs: plays the drum loop in the run command's host on a virtual display and reads,
# for each state of the window, the message thread's and the whole process's share of one core, and the memory that
# the host holds at the end of it.
#
# window-cost.sh [--seconds N] [--display :N] [--shots FOLDER]
#   --seconds N      how long each state is measured (default 20), after 3 s to settle
#   --display :N     the virtual display to use (default: the first free one from :90)
#   --shots FOLDER   keeps a screenshot of each state there, to check what was measured
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

seconds=20
settle=3
display=""
shots=""

while [ $# -gt 0 ]; do
    case "$1" in
        --seconds) seconds="$2"; shift 2 ;;
        --display) display="$2"; shift 2 ;;
        --shots) shots="$2"; shift 2 ;;
        -h | --help) sed -n '2,8p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
        *) echo "window-cost.sh: unknown argument $1" >&2; exit 1 ;;
    esac
done

(
    cd "$root"
    . scripts/setup.sh
    set_up xvfb openbox xdotool imagemagick
    build release FendracorHost
) >&2

if [ -z "$display" ]; then
    for number in $(seq 90 199); do
        [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] || { display=":$number"; break; }
    done
fi

home="$(mktemp -d)"
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$home"
}
trap cleanup EXIT

export DISPLAY="$display" HOME="$home"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME

Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

openbox >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    [[ "$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)" != *"window id"* ]] || break
    sleep 0.1
done

"$root/build/release/Tools/Host/FendracorHost" >"$home/host.log" 2>&1 &
host=$!
pids+=("$host")

# The host's own window, which the window manager looks after; the plug-in's window lies inside it.
host_window() {
    local candidate
    for candidate in $(xdotool search --onlyvisible --pid "$host" --name Fendracor 2>/dev/null); do
        if xprop -id "$candidate" WM_STATE 2>/dev/null | grep -q 'window state'; then
            echo "$candidate"
            return
        fi
    done
}

window=""
for _ in $(seq 60); do
    sleep 0.5
    window="$(host_window)"
    [ -z "$window" ] || break
done
[ -n "$window" ] || { echo "window-cost.sh: the host showed no window" >&2; cat "$home/host.log" >&2; exit 1; }
sleep 2

ticks_per_second="$(getconf CLK_TCK)"

# The CPU time so far, in clock ticks, of a /proc stat file: user and system time.
cpu_ticks() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "$1"; }

# Clicks a point of the window's inside, in the editor's coordinates.
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    xdotool mousemove 1590 990
}

measure() {
    local name="$1" thread_before process_before thread_after process_after resident_kb
    sleep "$settle"
    [ -z "$shots" ] || { mkdir -p "$shots"; import -window root "$shots/$name.png"; }
    kill -0 "$host" 2>/dev/null || { echo "window-cost.sh: the host has stopped" >&2; tail -n 20 "$home/host.log" >&2; exit 1; }
    thread_before="$(cpu_ticks "/proc/$host/task/$host/stat")"
    process_before="$(cpu_ticks "/proc/$host/stat")"
    sleep "$seconds"
    thread_after="$(cpu_ticks "/proc/$host/task/$host/stat")"
    process_after="$(cpu_ticks "/proc/$host/stat")"
    resident_kb="$(awk '/^VmRSS:/ { print $2 }' "/proc/$host/status")"
    awk -v name="$name" -v t=$((thread_after - thread_before)) -v p=$((process_after - process_before)) \
        -v span="$seconds" -v hz="$ticks_per_second" -v kb="$resident_kb" \
        'BEGIN { printf "| %-16s | %6.1f | %6.1f | %6.1f |\n", name, 100 * t / (hz * span), 100 * p / (hz * span), kb / 1024 }'
}

# Where the editor's buttons are: the mode row 30 pixels from the bottom, MINI at the top left.
full_height=600
analyzer=(895 $((full_height - 20)))
sidechain=(840 $((full_height - 20)))
mini=(35 17)

echo "Share of one core in %, over $seconds s each, drum loop playing, and the host's resident memory:"
echo
echo "| Window           | Message thread | Process | Memory (MB) |"
echo "|------------------|--------|--------|--------|"
measure full
click "${analyzer[@]}"
measure analyser
click "${analyzer[@]}"
click "${sidechain[@]}"
measure sidechain
click "${sidechain[@]}"
click "${mini[@]}"
measure mini
click "${mini[@]}"
sleep 1
xdotool windowunmap --sync "$window"
measure hidden
xdotool windowmap --sync "$window"
sleep 1
xdotool windowminimize --sync "$window"
measure minimised
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowmap --sync "$window"
measure "full again"
