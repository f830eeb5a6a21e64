# Shared by the scripts that drive Ardour's own window: sourced, with bundle set to the plug-in's bundle and here
# to this folder. It starts Ardour on a virtual screen of its own (Xvfb, openbox, xdotool, wmctrl, imagemagick) with
# a project whose track plays through the plug-in, with a home folder of its own, starts the transport in the mixer,
# and defines what the scripts drive it with: fail, waitFor, clickIn, openWindow and menuItem.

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
