#pragma once
// File dialog filters: the program writes them in pipe form ("BMP|*.bmp"), Qt wants name filters
// ("BMP (*.bmp)").

#include <QString>
#include <QStringList>

namespace vimra {

// One Qt name filter per entry of a pipe-form filter. A description that already ends with its
// patterns in brackets is kept as it is; a description without a pattern gets "*". A text
// without '|' is taken as Qt's ";;"-separated form.
QStringList qt_name_filters(const QString& filter);

}  // namespace vimra
