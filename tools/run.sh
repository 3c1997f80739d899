#!/usr/bin/env bash
# Installs the packages, builds the program and starts it. Without a display
# it runs the window under a virtual X server (xvfb-run), or on Qt's
# offscreen platform when that is missing, and says which.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-packages.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOMNARO_BUILD_TESTS=OFF
cmake --build build --target omnaro-algebra1
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  if command -v xvfb-run >/dev/null 2>&1; then
    echo "No display: running the window under a virtual X server (xvfb-run); the window is not visible; press Ctrl+C to stop."
    exec xvfb-run -a -s "-screen 0 1280x1024x24" ./build/bin/omnaro-algebra1 "$@"
  fi
  echo "No display: running the window on Qt's offscreen platform; the window is not visible; press Ctrl+C to stop."
  export QT_QPA_PLATFORM=offscreen
fi
exec ./build/bin/omnaro-algebra1 "$@"
