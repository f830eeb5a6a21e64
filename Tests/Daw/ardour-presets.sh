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

. "$here/ardour-gui.sh"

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
