#!/usr/bin/env bash
# Tries the bundle in a real DAW, with no window and no sound card: ardour.sh BUNDLE
set -euo pipefail

HOME="$(mktemp -d)"
export HOME
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME
trap 'rm -rf "$HOME"' EXIT

# Ardour ignores a scan that is no newer than the file, so the copy keeps its time.
mkdir "$HOME/.vst3"
cp -a "$1" "$HOME/.vst3/"

scanner="$(printf '%s\n' /usr/lib/ardour*/ardour-vst3-scanner | tail -n 1)"
libraries="$(dirname "$scanner")"
LD_LIBRARY_PATH="$libraries" "$scanner" -f "$HOME/.vst3/Fendracor.vst3"

# Two processes, so that nothing but the project file carries the settings over.
for step in save reopen; do
    "$(basename "$libraries")-lua" "$(dirname "$0")/project.lua" "$step" "$HOME/project" 2>&1 | tee "$HOME/$step.log"
    grep -qx "$step: passed" "$HOME/$step.log"
done
