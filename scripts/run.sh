#!/usr/bin/env bash
# Sets up, builds and starts Quorlin. Arguments go to the application
# (for example --camera PATH to take photos from a file or folder).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh default
exec build/bin/quorlin "$@"
