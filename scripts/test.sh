#!/usr/bin/env bash
# Builds everything and runs the whole test suite; then runs the whole suite again under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the file readers and every kind's loader
# under coverage-guided fuzzers, side by side, for a bounded time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
# The reports write numbers in the user's locale; the tests expect the C locale's forms.
export LC_ALL=C.UTF-8
(cd "$root/build" && ctest --output-on-failure -j"$(nproc)" --timeout 300)

cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DVIMRA_SANITIZE=ON \
      -DVIMRA_BUILD_PROGRAM_FOLDER=OFF -DVIMRA_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build-asan" -j"$(nproc)"
# Every test, as in the first run. A report of either sanitizer fails its test (undefined
# behaviour aborts, a leak or a bad access ends the test with an error) and is printed with its
# stack. --no-tests=error: a sanitizer run that finds no test has tested nothing.
(cd "$root/build-asan" && UBSAN_OPTIONS=print_stacktrace=1 \
   ctest --output-on-failure -j"$(nproc)" --timeout 300 --no-tests=error)

# The fuzzers run side by side, each for its time; a finding, or a report of either sanitizer,
# fails the run and is printed. Each starts from files made by the program's own writers: the unit
# loader's may grow past two unit slots and the other kinds' loaders' past their first items, so
# that mutations reach the records, their placing on the map and their saving again.
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
cmake -S "$root" -B "$root/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
      -DCMAKE_CXX_COMPILER=clang++ -DVIMRA_BUILD_PROGRAM_FOLDER=OFF -DVIMRA_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build-fuzz" -j"$(nproc)" --target files_fuzzers
fuzzers="$root/build-fuzz/tests/files/fuzz"
# fuzz <fuzzer> <corpus folder> [options]: the last lines of its log, or all its report on a finding.
fuzz() {
  local fuzzer=$1 corpus=$2
  shift 2
  if (cd "$corpus/.." && "$fuzzers/$fuzzer" -max_total_time="${VIMRA_FUZZ_SECONDS:-45}" -print_final_stats=1 \
        "$@" "$corpus" >"$corpus.log" 2>&1); then
    echo "$fuzzer: $(grep -E '^#[0-9]+[[:space:]]+DONE' "$corpus.log" | tail -n 1)"
  else
    echo "$fuzzer: finding" >&2
    grep -v -E '^#[0-9]+[[:space:]]+(NEW|REDUCE|pulse|INITED)' "$corpus.log" | tail -n 100 >&2
    return 1
  fi
}
work=$(mktemp -d)
mkdir "$work/record" "$work/unit" "$work/text"
"$fuzzers/files_unit_seed_corpus" "$work/unit"
"$fuzzers/files_kind_seed_corpus" "$work/kinds"
# The text data reader starts from the seeds kept with its fuzzer (copied: the corpus grows).
cp "$root"/tests/files/fuzz/text_data_seeds/* "$work/text"
pids=()
fuzz files_record_reader_fuzzer "$work/record" & pids+=($!)
fuzz files_unit_loader_fuzzer "$work/unit" -max_len=20000 & pids+=($!)
fuzz files_text_data_fuzzer "$work/text" & pids+=($!)
for kind in labels arrows objectives map_areas polylines targets obs_points missions; do
  fuzz "files_${kind}_loader_fuzzer" "$work/kinds/$kind" -max_len=8192 & pids+=($!)
done
found=0
for pid in "${pids[@]}"; do wait "$pid" || found=1; done
if [ "$found" != 0 ]; then
  # The input that failed is written beside its corpus: kept, so that the finding can be run again.
  echo "fuzzing: the failing inputs (crash-*, leak-*, timeout-*, oom-*) are kept under $work" >&2
  exit 1
fi
rm -rf "$work"
echo "fuzzing: no finding"
