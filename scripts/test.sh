#!/usr/bin/env bash
# Builds and runs the tests: scripts/test.sh [test|debug|asan|tsan] [ctest options]
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/setup.sh

preset=test
if [ $# -gt 0 ] && [[ "$1" != -* ]]; then
    preset="$1"
    shift
fi

set_up "${test_packages[@]}"
build "$preset"
scripts/with-display.sh ctest --preset "$preset" --parallel "$(nproc)" "$@"
