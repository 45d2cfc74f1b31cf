#!/usr/bin/env bash
# Sets up, builds (release) and starts the controller simulator; arguments go to qv61-sim.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_TESTS=OFF
cmake --build build/release --target qv61-sim
exec build/release/tools/sim/qv61-sim "$@"
