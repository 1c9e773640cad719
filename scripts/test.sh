#!/usr/bin/env bash
# Builds everything and runs the whole test suite; then runs the file-format tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
(cd "$root/build" && ctest --output-on-failure -j"$(nproc)" --timeout 300)

cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DVIMRA_SANITIZE=ON \
      -DVIMRA_BUILD_PROGRAM_FOLDER=OFF -DVIMRA_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build-asan" -j"$(nproc)" --target vimra_sanitized_tests
# --no-tests=error: a sanitizer run that finds no test has tested nothing.
(cd "$root/build-asan" && ctest --output-on-failure -j"$(nproc)" --timeout 300 -L sanitized --no-tests=error)
