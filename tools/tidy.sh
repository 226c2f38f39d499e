#!/usr/bin/env bash
# Runs the checks in .clang-tidy over the given sources, or over all of src/ and tools/.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh

# The compile commands name precompiled headers, which have to be up to date.
build release
(($#)) || set -- src tools
find "$@" -name '*.cpp' -print0 | xargs -0 -P "$(nproc)" -n 1 clang-tidy-19 -p build/release --quiet
