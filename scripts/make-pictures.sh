#!/usr/bin/env bash
# Draws the application's pictures into Resources/ (they are kept in git).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build build --target quorlin_pictures -j 8
QT_QPA_PLATFORM=offscreen build/bin/quorlin_pictures Resources
