// Coverage-guided fuzzing of the text data reader: any disagreement with its rules aborts.
// ./files_text_data_fuzzer -max_total_time=60 <folder holding a copy of text_data_seeds/>

#include "text_data_check.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string failure = vimra::check::check_text_data(
        QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!failure.empty()) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        std::abort();
    }
    return 0;
}
