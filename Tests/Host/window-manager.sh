#!/usr/bin/env bash
# Starts the run command's host on a display of its own without a window manager, as a bare X server or a
# virtual display is, and fails unless the plug-in's window opens and the host keeps running:
#   window-manager.sh HOST
set -euo pipefail

HOME="$(mktemp -d)"
export HOME
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME
pids=()
trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; rm -rf "$HOME"' EXIT

exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1280x800x24 -nolisten tcp >"$HOME/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 10 number <&"$displayfd"
export DISPLAY=":$number"

"$1" >"$HOME/host.log" 2>&1 &
host=$!
pids+=("$host")

for _ in $(seq 300); do
    kill -0 "$host" 2>/dev/null || { echo "The host stopped:"; cat "$HOME/host.log"; exit 1; }
    if xwininfo -root -tree | grep -q '"Fendracor"'; then
        sleep 2 # Long enough for the window's first refreshes, which ask the window system about it.
        kill -0 "$host" 2>/dev/null || { echo "The host stopped after its window opened:"; cat "$HOME/host.log"; exit 1; }
        echo "The window opened, and the host runs."
        exit 0
    fi
    sleep 0.1
done

echo "No window opened within 30 s:"
cat "$HOME/host.log"
exit 1
