#!/usr/bin/env bash
# Formats all C++ sources, or with --check only reports those that need it.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ ${1:-} == --check ]]; then mode=(--dry-run --Werror); else mode=(-i); fi
find . \( -name build -o -name node_modules -o -name '.?*' \) -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -P "$(nproc)" -n 50 clang-format-19 "${mode[@]}"
