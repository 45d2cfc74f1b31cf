#!/usr/bin/env bash
# Sets up, builds with AddressSanitizer + UndefinedBehaviorSanitizer and runs every test
# headless; the tests that need an X server run on an X virtual frame buffer of their own.
# Benchmarks are built too, so that they keep compiling. QV_TEST_TIME_SCALE (default 1) multiplies
# every real-time limit of the tests, for a slow or loaded machine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON -DQV_BENCH=ON \
    -DQV_TEST_TIME_SCALE="${QV_TEST_TIME_SCALE:-1}"
cmake --build build/test
cd build/test
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
