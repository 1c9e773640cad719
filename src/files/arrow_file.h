#pragma once
// The arrow file (.arw): a record file of 100-byte slots, the count in slot 1 and arrow k
// (counting from 0) packed from the start of slot k + 2: colour, width, then tail, tip and the
// free ends of the two head strokes, x before y, all at base scale as the records hold them.
//
// Reading checks every item before any is used: the count, the width and that each point can
// still be drawn at zoom level 3, where it is doubled.

#include "files/file_status.h"
#include "files/item_reader.h"
#include "files/item_writer.h"
#include "files/record_image.h"
#include "model/records.h"

#include <QString>
#include <span>
#include <vector>

namespace vimra {

inline constexpr int kArrowItemLength = 38;
// A width drawn 50 pixels wide at zoom level 1 is stored as 100; one drawn 1 wide at level 3 as 0.
inline constexpr int kMaxArrowWidth = 100;

void pack_arrow(ItemWriter& w, const Arrow& a);
void unpack_arrow(ItemReader& r, Arrow& a);

struct ArrowFileItems {
    int error = 0;  // run-time error number of a refused file; 0 when all is well
    std::vector<Arrow> arrows;
    bool ok() const { return error == 0; }
};

// Items 1 .. count of the image, checked; a negative count or an item that the file does not hold
// whole refuses the file. The caller applies the capacity rule to image.count() first.
ArrowFileItems read_arrow_items(const RecordImage& image);

// Whether an arrow read from a file can be held and drawn.
bool arrow_fits(const Arrow& a);

FileStatus write_arrow_file(const QString& path, std::span<const Arrow> arrows);

}  // namespace vimra
