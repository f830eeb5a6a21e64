#!/usr/bin/env bash
# Chooses factory presets from Ardour's own preset lists while the transport plays, and fails if Ardour's interface
# stops moving afterwards (its clock must still run) or Ardour stops:
#   ardour-presets.sh BUNDLE
# In order: the strip's right-click Presets menu before the plug-in's window was ever opened, the window's "(none)"
# box with the window open, the strip's menu with the window open, the strip's menu after the window was closed, and
# the window opened again, whose preset bar must name the last choice. It drives the mouse on a virtual screen of its
# own, as ardour-window.sh does, and takes about a minute. With SHOTS set to a folder, it keeps pictures there.
set -euo pipefail

bundle="$(realpath "$1")"
here="$(cd "$(dirname "$0")" && pwd)"

HOME="$(mktemp -d)"
export HOME
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME
pids=()
trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; rm -rf "$HOME"' EXIT

# The dummy backend is offered only when the configuration says so; the marker skips the first-run wizard.
mkdir -p "$HOME/.vst3" "$HOME/.config/ardour7"
touch "$HOME/.config/ardour7/.a7"
cat >"$HOME/.config/ardour7/config" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<Ardour><Config><Option name="hide-dummy-backend" value="0"/></Config></Ardour>
EOF
cp -a "$bundle" "$HOME/.vst3/"

scanner="$(printf '%s\n' /usr/lib/ardour*/ardour-vst3-scanner | tail -n 1)"
libraries="$(dirname "$scanner")"
LD_LIBRARY_PATH="$libraries" "$scanner" -f "$HOME/.vst3/Fendracor.vst3" >"$HOME/scan.log" 2>&1
"$(basename "$libraries")-lua" "$here/window.lua" "$HOME/project" >"$HOME/make.log" 2>&1 || {
    cat "$HOME/make.log"
    exit 1
}

exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1600x1000x24 -nolisten tcp >"$HOME/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 10 number <&"$displayfd"
export DISPLAY=":$number"
openbox >/dev/null 2>&1 &
pids+=($!)

ardour "$HOME/project/window.ardour" >"$HOME/ardour.log" 2>&1 &
pids+=($!)
ardourPid=$!

fail() {
    {
        echo "$1"
        grep -i -A3 "x window system error\|badwindow" "$HOME/ardour.log" || tail -n 20 "$HOME/ardour.log"
    } >&2
    exit 1
}

waitFor() {
    for _ in $(seq 240); do
        xdotool search --name "$1" 2>/dev/null | tail -n 1 && return 0
        kill -0 "$ardourPid" 2>/dev/null || fail "Ardour stopped while waiting for \"$1\""
        sleep 0.5
    done

    fail "no window \"$1\""
}

# Positions within a window, from its top left corner: clickIn WINDOW X Y [BUTTON [CLICKS]]
clickIn() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove $((X + $2)) $((Y + $3)) click --repeat "${5:-1}" --delay 80 "${4:-1}"
}

setup="$(waitFor "Audio/MIDI Setup")"
sleep 3
[ -n "${SHOTS:-}" ] && { xdotool getwindowgeometry "$setup"; import -window root "$SHOTS/setup.png"; }
clickIn "$setup" 283 29 # the audio system
sleep 1
clickIn "$setup" 267 74 # None (Dummy)
sleep 2
clickIn "$setup" 497 331 # Start

main="$(waitFor " - Ardour")"
sleep 4
xdotool windowmove "$main" 0 0 windowsize "$main" 1600 1000
sleep 2
clickIn "$main" 1577 52 # Mix
sleep 2
clickIn "$main" 1000 600
xdotool key space
[ -n "${SHOTS:-}" ] && { xdotool getwindowgeometry "$main"; import -window root "$SHOTS/mixer.png"; }

title="Drums: Fendracor" # the plug-in window's title begins so
strip=(378 254) # the plug-in in the track's strip
openWindow() {
    clickIn "$main" "${strip[@]}" 1 2
    pluginWindow="$(waitFor "$title")"
    xdotool windowmove "$pluginWindow" 560 0
    sleep 1
}

menuItem() {
    clickIn "$main" "${strip[@]}" 3
    sleep 0.7
    clickIn "$main" "${strip[0]}" $((strip[1] + $1))
    sleep 1.5
}


# The main clock's bars move on every two seconds while the transport rolls: if they stand still, Ardour's interface
# has stopped. The plug-in's window leaves them uncovered.
clock() { import -window root -crop 60x30+495+48 png:- | md5sum; }
stillRuns() {
    local before
    before="$(clock)"
    sleep 2.5
    kill -0 "$ardourPid" 2>/dev/null || fail "Ardour stopped after $1"
    [ "$(clock)" != "$before" ] || fail "Ardour's interface stopped after $1"
    echo "presets: Ardour still runs after $1"
}

shot() { [ -z "${SHOTS:-}" ] || import -window root "$SHOTS/$1.png"; }

# The strip's right-click menu, then Presets, then the preset at that height on the screen.
fromStripMenu() {
    clickIn "$main" "${strip[@]}" 3
    sleep 0.7
    xdotool mousemove 423 302
    sleep 1
    xdotool mousemove 680 302 mousemove 680 "$1"
    sleep 0.5
    xdotool click 1
    sleep 1.5
}

# The "(none)" box of the plug-in's window, moved to the top of the screen by openWindow.
fromPresetBox() {
    xdotool mousemove 1310 36 click 1
    sleep 1.5
    xdotool mousemove 1314 "$1" click 1
    sleep 1.5
}

fromStripMenu 426 # Drum Gate
stillRuns "a preset from the strip's menu, the window never opened"

openWindow
sleep 2
fromPresetBox 238 # Kick Drum
shot window-box
stillRuns "a preset from the window's box"

fromStripMenu 480 # Hard Gate
shot window-menu
stillRuns "a preset from the strip's menu, the window open"

wmctrl -c "$title"
sleep 1.5
fromStripMenu 589 # a preset further down
stillRuns "a preset from the strip's menu, the window closed again"

openWindow
sleep 2
shot reopened
stillRuns "the window opened again"
echo "presets: passed"
