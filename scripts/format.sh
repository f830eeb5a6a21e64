#!/usr/bin/env bash
# Formats every source file, or with --check only reports what is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

options=(-i)
[ "${1:-}" != --check ] || options=(--dry-run --Werror)

find Source Tests Tools Benchmarks \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format "${options[@]}"
