#!/usr/bin/env bash
# Installs the packages, builds the program and starts it. Without a display
# it runs the window under a virtual X server (xvfb-run), or on Qt's
# offscreen platform when that is missing, and says which.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-packages.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOMNARO_BUILD_TESTS=OFF
cmake --build build --target omnaro-algebra1

# The virtual screen holds the topic dock beside a whole Letter or A4 page
# at 100 %; the window, which a virtual X server does not maximise, takes
# the whole screen.
readonly VIRTUAL_SCREEN_WIDTH=1920
readonly VIRTUAL_SCREEN_HEIGHT=1200

# Qt wants a private runtime folder and warns without one; a session
# without a desktop has none, so the run gets its own (mode 0700), removed
# afterwards.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR="$(mktemp -d "${TMPDIR:-/tmp}/omnaro-runtime.XXXXXX")"
  chmod 0700 "$XDG_RUNTIME_DIR"
  export XDG_RUNTIME_DIR
  trap 'rm -rf -- "$XDG_RUNTIME_DIR"' EXIT
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  if command -v xvfb-run >/dev/null 2>&1; then
    echo "No display: running the window under a virtual X server (xvfb-run); the window is not visible; press Ctrl+C to stop."
    xvfb-run -a -s "-screen 0 ${VIRTUAL_SCREEN_WIDTH}x${VIRTUAL_SCREEN_HEIGHT}x24" \
      ./build/bin/omnaro-algebra1 -qwindowgeometry "${VIRTUAL_SCREEN_WIDTH}x${VIRTUAL_SCREEN_HEIGHT}+0+0" "$@"
    exit $?
  fi
  echo "No display: running the window on Qt's offscreen platform; the window is not visible; press Ctrl+C to stop."
  export QT_QPA_PLATFORM=offscreen
fi
./build/bin/omnaro-algebra1 "$@"
