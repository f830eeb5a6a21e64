#!/usr/bin/env bash
# Closes and reopens the plug-in's window in Ardour's own window while the transport plays, switching to Ardour's
# generic controls and back before each close, and fails if Ardour stops or reports an X error:
#   ardour-window.sh BUNDLE [CYCLES]
# It drives the mouse on a virtual screen of its own (Xvfb, openbox, xdotool, wmctrl, imagemagick) and takes about
# fifteen seconds a cycle. With SHOTS set to a folder, it keeps pictures of the screen there. The X error that it
# looks for came from a race inside JUCE's window code, about once in forty cycles; the plug-in now drops the
# errors of its own display, and the script says how many it dropped. It is too slow to be among the tests.
set -euo pipefail

bundle="$(realpath "$1")"
cycles="${2:-20}"
here="$(cd "$(dirname "$0")" && pwd)"

. "$here/ardour-gui.sh"

openWindow

for cycle in $(seq "$cycles"); do
    menuItem 45 # Edit with generic controls...
    [ -n "${SHOTS:-}" ] && import -window root "$SHOTS/generic-$cycle.png"
    menuItem 26 # Edit...
    pluginWindow="$(waitFor "$title")"
    xdotool windowmove "$pluginWindow" 560 0
    sleep 1
    [ -n "${SHOTS:-}" ] && import -window root "$SHOTS/window-$cycle.png"
    clickIn "$pluginWindow" 520 614 # the bottom bar's background: the window takes the keys
    sleep 0.5
    wmctrl -c "$title"
    sleep 1.5
    kill -0 "$ardourPid" 2>/dev/null || fail "Ardour stopped at close $cycle"
    openWindow
done

grep -qi "x window system error\|badwindow" "$HOME/ardour.log" && fail "an X error"
dropped="$(grep -c "XErrorShield - dropped" "$HOME/ardour.log" || true)"
echo "window: $cycles cycles passed; the plug-in dropped $dropped X errors of its own display"
