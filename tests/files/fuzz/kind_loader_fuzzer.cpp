// Coverage-guided fuzzing of one kind's loader (VIMRA_FUZZ_KIND, set by the build): any broken
// promise of the loader aborts. ./files_arrows_loader_fuzzer -max_total_time=60 <seeds>/arrows

#include "kind_loader_check.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

enum FuzzKind { LABELS, ARROWS, OBJECTIVES, MAP_AREAS, POLYLINES, TARGETS, OBS_POINTS, MISSIONS };

vimra::samples::Kind fuzzed_kind() {
    using vimra::samples::Kind;
    constexpr Kind kinds[] = {Kind::Labels,    Kind::Arrows,  Kind::Objectives, Kind::MapAreas,
                              Kind::Polylines, Kind::Targets, Kind::ObsPoints,  Kind::Missions};
    return kinds[VIMRA_FUZZ_KIND];
}

}  // namespace

// The system's font configuration keeps what it reads for the life of the process and frees none
// of it: not the program's leaks, and met on the first label loaded.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string failure = vimra::check::check_kind_load(
        fuzzed_kind(), QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!failure.empty()) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        std::abort();
    }
    return 0;
}
