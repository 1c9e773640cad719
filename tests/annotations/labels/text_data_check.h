#pragma once
// Checks the text data reader on arbitrary bytes, for the deterministic randomized test and the
// coverage-guided fuzzer alike.

#include <QByteArrayView>
#include <string>

namespace vimra::check {

// One input: byte 0 picks one of the layouts the program reads, the rest is a whole file. A file
// that reads must hold exactly its count of items of its layout, and write back to bytes that
// read as the same values; a refused one hands out no item. Returns a description of the first
// disagreement, or an empty string.
std::string check_text_data(QByteArrayView input);

}  // namespace vimra::check
