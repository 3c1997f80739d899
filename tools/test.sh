#!/usr/bin/env bash
# Installs the packages, builds the test suites and the fuzz targets, and
# runs the tests headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-packages.sh
# The libraries depend one way; a breach fails before anything is built.
bash tools/check-layers.sh
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOMNARO_BUILD_TESTS=ON
cmake --build build-tests
# The fuzz targets build only with clang: compiled here (cheaply, and each
# replaying its seeds), so that a change that clang refuses fails at once.
bash fuzz/build.sh build-fuzz-check check
QT_QPA_PLATFORM=offscreen ctest --test-dir build-tests --output-on-failure -j "$(nproc)"
