#include "units/list_items.h"

namespace vimra {

namespace {

bool is_blank(QChar c) { return c == u' ' || c == u'\t'; }
bool is_line_end(QChar c) { return c == u'\r' || c == u'\n'; }

}  // namespace

std::optional<QString> ListItems::next() {
    const qsizetype n = text_.size();
    // Blank lines between items carry no item.
    while (pos_ < n && (is_blank(text_[pos_]) || is_line_end(text_[pos_]))) ++pos_;
    if (pos_ >= n) return std::nullopt;

    QString item;
    if (text_[pos_] == u'"') {
        const qsizetype close = text_.indexOf(u'"', pos_ + 1);
        const qsizetype end = close < 0 ? n : close;
        item = text_.mid(pos_ + 1, end - pos_ - 1);
        pos_ = close < 0 ? n : close + 1;
        // Whatever follows the closing quote up to the separator is not part of the item.
        while (pos_ < n && text_[pos_] != u',' && !is_line_end(text_[pos_])) ++pos_;
    } else {
        const qsizetype start = pos_;
        while (pos_ < n && text_[pos_] != u',' && !is_line_end(text_[pos_])) ++pos_;
        item = text_.mid(start, pos_ - start).trimmed();
    }

    // Consume the separator: a comma, or one line end (CR LF counts as one).
    if (pos_ < n && text_[pos_] == u',') {
        ++pos_;
    } else if (pos_ < n && text_[pos_] == u'\r') {
        ++pos_;
        if (pos_ < n && text_[pos_] == u'\n') ++pos_;
    } else if (pos_ < n) {
        ++pos_;
    }
    return item;
}

}  // namespace vimra
