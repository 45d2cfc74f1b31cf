#!/usr/bin/env bash
# Sets up, builds (release) and starts the configuration tool.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_TESTS=OFF
cmake --build build/release --target qv61m
exec build/release/app/qv61m "$@"
