#!/usr/bin/env bash
# Starts the stand-in host against the demo plant. Without a display, says
# how to get a picture of the first window instead.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$repo/build}
if [[ " $* " != *" --screenshot "* && -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && "${QT_QPA_PLATFORM:-}" != offscreen ]]; then
  echo "No display here: run 'make demo DEMO_ARGS=\"--screenshot /tmp/first.png\"' to save the first window as a PNG."
  exit 0
fi
exec "$build/host/desossa-host" "$@"
