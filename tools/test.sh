#!/usr/bin/env bash
# Installs the packages, builds the test suites and runs them headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-packages.sh
# The libraries depend one way; a breach fails before anything is built.
bash tools/check-layers.sh
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOMNARO_BUILD_TESTS=ON
cmake --build build-tests
QT_QPA_PLATFORM=offscreen ctest --test-dir build-tests --output-on-failure -j "$(nproc)"
