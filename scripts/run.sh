#!/usr/bin/env bash
# Builds everything and starts the program from its program folder in the build tree.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
cd "$root/build/vimra"
exec ./vimra "$@"
