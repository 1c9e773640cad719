#pragma once
// Items of the program's list files (unit picture lists, force-element lists, symbol lists):
// names separated by commas or line ends, read one at a time. A quoted item runs to its closing
// quote and may hold commas; an unquoted one loses its surrounding blanks.

#include <QString>
#include <optional>

namespace vimra {

class ListItems {
public:
    explicit ListItems(QString text) : text_(std::move(text)) {}

    // The next item, or nullopt once no item is left (the read that fails at the end of a file).
    std::optional<QString> next();

private:
    QString text_;
    qsizetype pos_ = 0;
};

}  // namespace vimra
