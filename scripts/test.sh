#!/usr/bin/env bash
# Builds everything and runs the whole test suite; then runs the file-format tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the file readers under a coverage-guided
# fuzzer for a bounded time.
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

# The fuzzers start from no corpus and stop after their time; a finding fails the run.
cmake -S "$root" -B "$root/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
      -DCMAKE_CXX_COMPILER=clang++ -DVIMRA_BUILD_PROGRAM_FOLDER=OFF -DVIMRA_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build-fuzz" -j"$(nproc)" --target files_record_reader_fuzzer files_unit_loader_fuzzer
for fuzzer in files_record_reader_fuzzer files_unit_loader_fuzzer; do
  work=$(mktemp -d)
  (cd "$work" && "$root/build-fuzz/tests/files/fuzz/$fuzzer" -max_total_time="${VIMRA_FUZZ_SECONDS:-45}" \
      -print_final_stats=1 "$work" 2>&1 | tail -n 3)
  rm -rf "$work"
done
echo "fuzzing: no finding"
