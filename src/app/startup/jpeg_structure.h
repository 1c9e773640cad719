#pragma once
// Whether a JPEG file holds its whole picture. The decoder fills a picture whose data end early
// with grey and reports no error, so a cut-off map would load as a grey map.

#include <QByteArrayView>

namespace vimra {

// True when the bytes walk from the start-of-image marker through every segment and every
// entropy-coded scan to the end-of-image marker; bytes after that marker are not looked at.
bool jpeg_is_complete(QByteArrayView data);

}  // namespace vimra
