#pragma once
// The single-byte code page of every text file and record file (windows-1252). Characters it
// cannot represent are written as '?'.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace vimra {

QByteArray to_ansi(const QString& text);
QString from_ansi(QByteArrayView bytes);

}  // namespace vimra
