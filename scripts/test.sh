#!/usr/bin/env bash
# Builds everything and runs the whole test suite; then runs the whole suite again under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the file readers under a coverage-guided
# fuzzer for a bounded time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
(cd "$root/build" && ctest --output-on-failure -j"$(nproc)" --timeout 300)

cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DVIMRA_SANITIZE=ON \
      -DVIMRA_BUILD_PROGRAM_FOLDER=OFF -DVIMRA_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build-asan" -j"$(nproc)"
# Every test, as in the first run. A report of either sanitizer fails its test (undefined
# behaviour aborts, a leak or a bad access ends the test with an error) and is printed with its
# stack. --no-tests=error: a sanitizer run that finds no test has tested nothing.
(cd "$root/build-asan" && UBSAN_OPTIONS=print_stacktrace=1 \
   ctest --output-on-failure -j"$(nproc)" --timeout 300 --no-tests=error)

# The fuzzers stop after their time; a finding, or a report of either sanitizer, fails the run and
# is printed. The unit loader starts from unit files made by the program's own writer and may grow
# them past two unit slots, so that its mutations reach the unit records and their placing.
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
cmake -S "$root" -B "$root/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
      -DCMAKE_CXX_COMPILER=clang++ -DVIMRA_BUILD_PROGRAM_FOLDER=OFF -DVIMRA_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build-fuzz" -j"$(nproc)" \
      --target files_record_reader_fuzzer files_unit_loader_fuzzer files_unit_seed_corpus \
      files_text_data_fuzzer
fuzzers="$root/build-fuzz/tests/files/fuzz"
# fuzz <fuzzer> <corpus folder> [options]: the last lines of its log, or all its report on a finding.
fuzz() {
  local fuzzer=$1 corpus=$2
  shift 2
  if (cd "$corpus/.." && "$fuzzers/$fuzzer" -max_total_time="${VIMRA_FUZZ_SECONDS:-45}" -print_final_stats=1 \
        "$@" "$corpus" >"$corpus.log" 2>&1); then
    tail -n 3 "$corpus.log"
  else
    echo "$fuzzer: finding" >&2
    grep -v -E '^#[0-9]+[[:space:]]+(NEW|REDUCE|pulse|INITED)' "$corpus.log" | tail -n 100 >&2
    return 1
  fi
}
work=$(mktemp -d)
mkdir "$work/record" "$work/unit" "$work/text"
"$fuzzers/files_unit_seed_corpus" "$work/unit"
# The text data reader starts from the seeds kept with its fuzzer (copied: the corpus grows).
cp "$root"/tests/files/fuzz/text_data_seeds/* "$work/text"
fuzz files_record_reader_fuzzer "$work/record"
fuzz files_unit_loader_fuzzer "$work/unit" -max_len=20000
fuzz files_text_data_fuzzer "$work/text"
rm -rf "$work"
echo "fuzzing: no finding"
