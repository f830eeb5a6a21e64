#!/usr/bin/env bash
# Builds the Release bundle and plays it in the small host. --help lists the host's options.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

(
    cd "$root"
    . scripts/setup.sh
    set_up
    build release FendracorHost
)

exec "$root/build/release/Tools/Host/FendracorHost" "$@"
