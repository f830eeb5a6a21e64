#!/usr/bin/env bash
# Runs a command on a virtual display of its own. JUCE's windows need a window manager, so one is started first.
set -euo pipefail

if [ -z "${FENDRACOR_VIRTUAL_DISPLAY:-}" ]; then
    FENDRACOR_VIRTUAL_DISPLAY=1 exec xvfb-run --auto-servernum --server-args="-screen 0 1600x1000x24 -noreset" "$0" "$@"
fi

home="$(mktemp -d)"
HOME="$home" openbox >/dev/null 2>&1 &
manager=$!
trap 'kill "$manager"; rm -rf "$home"' EXIT

for _ in $(seq 200); do
    [[ "$(xprop -root _NET_SUPPORTING_WM_CHECK)" != *"window id"* ]] || break
    sleep 0.1
done

"$@"
