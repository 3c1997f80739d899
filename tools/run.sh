#!/usr/bin/env bash
# Installs the packages, builds the program and starts it. Without a display
# it runs on Qt's offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-packages.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOMNARO_BUILD_TESTS=OFF
cmake --build build --target omnaro-algebra1
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  export QT_QPA_PLATFORM=offscreen
fi
exec ./build/bin/omnaro-algebra1 "$@"
