#!/usr/bin/env bash
# The topic suites with every preset's sweep at the giveaway rule's full
# 1,000 questions (OMNARO_FULL_SWEEPS=1), where CI checks a smaller sample
# of the slower topics; every preset held to the twin rule's 100 sets of 20
# and the seed-bytes rule's 200 questions as well. Builds the test suites first (JOBS compile jobs,
# all cores unless set); further arguments go to ctest (-j N, -R regex,
# --output-on-failure).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOMNARO_BUILD_TESTS=ON
cmake --build build-tests -j "${JOBS:-$(nproc)}"
OMNARO_FULL_SWEEPS=1 QT_QPA_PLATFORM=offscreen \
    ctest --test-dir build-tests -R '^topics_' -E '_sympy$' --timeout 3600 "$@"
