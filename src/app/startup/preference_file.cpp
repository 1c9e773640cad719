#include "app/startup/preference_file.h"

#include "files/save_file.h"
#include "platform/core/codepage.h"
#include "platform/core/regular_file.h"

#include <QFile>
#include <optional>

namespace vimra {

namespace {

// Far more than four items ever need; a file whose items do not end within it is damaged.
constexpr qint64 kMaxPreferenceBytes = 64 * 1024;

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_line_end(char c) { return c == '\r' || c == '\n'; }

// Splits the items the way a sequential text file is read item by item.
class ItemScanner {
public:
    explicit ItemScanner(QByteArrayView text) : text_(text) {}

    // The next item, or nullopt when the text ends before an item begins. Empty lines before an
    // item are skipped, so a short file with a trailing blank line still counts as short.
    std::optional<QByteArray> next() {
        while (pos_ < text_.size() && (is_blank(text_[pos_]) || is_line_end(text_[pos_]))) ++pos_;
        if (pos_ >= text_.size()) return std::nullopt;
        QByteArray item;
        if (text_[pos_] == '"') {
            ++pos_;
            while (pos_ < text_.size() && text_[pos_] != '"') item.append(text_[pos_++]);
            if (pos_ < text_.size()) ++pos_;
            while (pos_ < text_.size() && text_[pos_] != ',' && !is_line_end(text_[pos_])) ++pos_;
        } else {
            while (pos_ < text_.size() && text_[pos_] != ',' && !is_line_end(text_[pos_]))
                item.append(text_[pos_++]);
            item = item.trimmed();
        }
        skip_separator();
        return item;
    }

private:
    void skip_separator() {
        if (pos_ >= text_.size()) return;
        if (text_[pos_] == '\r') {
            ++pos_;
            if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
        } else {
            ++pos_;  // a comma or a line feed
        }
    }

    QByteArrayView text_;
    qsizetype pos_ = 0;
};

std::optional<bool> truth_value(const QByteArray& item) {
    if (item.compare("#TRUE#", Qt::CaseInsensitive) == 0) return true;
    if (item.compare("#FALSE#", Qt::CaseInsensitive) == 0) return false;
    return std::nullopt;
}

}  // namespace

PrefRead parse_preferences(QByteArrayView content) {
    ItemScanner scanner(content);
    Preferences read;
    bool* const targets[] = {&read.small_units, &read.zoom_labels, &read.no_warnings};
    for (bool* target : targets) {
        const auto item = scanner.next();
        if (!item) return {PrefReadStatus::EndedEarly, {}};
        const auto truth = truth_value(*item);
        if (!truth) return {PrefReadStatus::Failed, {}};
        *target = *truth;
    }
    const auto type = scanner.next();
    if (!type) return {PrefReadStatus::EndedEarly, {}};
    read.map_file_type = from_ansi(*type);
    return {PrefReadStatus::Ok, read};
}

PrefRead read_preference_file(const QString& path) {
    QFile file;
    if (open_regular_file(file, path) != RegularFile::Ok) return {PrefReadStatus::Failed, {}};
    const QByteArray content = file.read(kMaxPreferenceBytes);
    if (file.error() != QFileDevice::NoError) return {PrefReadStatus::Failed, {}};
    PrefRead result = parse_preferences(content);
    // Items cut off by the size limit are not a short file but a damaged one.
    if (result.status == PrefReadStatus::EndedEarly && file.size() > kMaxPreferenceBytes)
        result.status = PrefReadStatus::Failed;
    return result;
}

QByteArray preference_line(const Preferences& prefs) {
    const auto truth = [](bool b) { return b ? QByteArrayLiteral("#TRUE#") : QByteArrayLiteral("#FALSE#"); };
    return truth(prefs.small_units) + ',' + truth(prefs.zoom_labels) + ',' + truth(prefs.no_warnings) +
           ",\"" + to_ansi(prefs.map_file_type) + "\"\r\n";
}

bool write_preference_file(const QString& path, const Preferences& prefs) {
    return save_whole_file(path, preference_line(prefs)) == SaveOutcome::Saved;
}

}  // namespace vimra
