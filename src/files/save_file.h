#pragma once
// The last step of every save: the new contents are in a temporary file beside the old one, and
// only now take its place.
//
// Qt keeps small writes in its buffer, so a write that cannot reach the disk (a full disk, a file
// size limit) may fail only when the buffer is flushed, and the rename must not happen then: the
// flush is made and checked first, and a failed one leaves the old file as it was.

class QSaveFile;

namespace vimra {

// Flushes, checks and renames `out` over its target; on any failure discards the temporary file
// and returns false.
bool commit_checked(QSaveFile& out);

}  // namespace vimra
