#include "files/commands/label_commands.h"

#include "files/commands/file_command_frame.h"
#include "files/label_file.h"
#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/label_control.h"
#include "platform/core/conventions.h"
#include "platform/core/run_time_error.h"
#include "platform/ui/ui_services.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <cmath>
#include <optional>

namespace vimra {

namespace {

const QString kDeleted = QStringLiteral("del");

// Faces the font configuration of every desktop maps to a face of its own by name: they are not
// in the list of families, and a name the system does not know at all maps to the same default.
const QString kClassicFaces[] = {
    QStringLiteral("Arial"),     QStringLiteral("Arial Black"),     QStringLiteral("Comic Sans MS"),
    QStringLiteral("Courier"),   QStringLiteral("Courier New"),     QStringLiteral("Georgia"),
    QStringLiteral("Helvetica"), QStringLiteral("Impact"),          QStringLiteral("MS Sans Serif"),
    QStringLiteral("MS Serif"),  QStringLiteral("System"),          QStringLiteral("Tahoma"),
    QStringLiteral("Times"),     QStringLiteral("Times New Roman"), QStringLiteral("Trebuchet MS"),
    QStringLiteral("Verdana"),
};

// The largest size a label's font takes; the platform refuses a larger one, as it refuses 0.
constexpr double kMaxFontPoints = 2048;

bool font_size_settable(double points) { return points > 0 && points <= kMaxFontPoints; }

// The file keeps CR LF inside a caption; a label holds "\n" between its lines.
QString caption_from_file(const QString& text) {
    QString out = text;
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return out;
}

std::optional<std::int16_t> fits16(double v) {
    const double r = round_half_even(v);
    if (!(r >= -32768 && r <= 32767)) return std::nullopt;
    return static_cast<std::int16_t>(r);
}

// One label as the file holds it, or nullopt when its place does not fit the file's fields.
std::optional<LabelFileItem> file_item(const LabelControl& l, int zoom_level, bool pref_zoom_labels) {
    const LabelPlace base = label_to_base_scale({l.top(), l.left(), l.font().size}, l.width(), l.height(),
                                                zoom_level, pref_zoom_labels);
    const auto top = fits16(base.top);
    const auto left = fits16(base.left);
    const auto size = fits16(base.font_size);
    if (!top || !left || !size) return std::nullopt;
    LabelFileItem item;
    item.caption = label_caption_in_file(l.caption());
    item.top = *top;
    item.left = *left;
    item.fore_color = l.fore_colour();
    item.back_color = l.back_colour();
    item.font_bold = l.font().bold;
    item.font_italic = l.font().italic;
    item.font_name = l.font().name;
    item.font_strikethru = l.font().strikethrough;
    item.font_size = *size;
    item.font_underline = l.font().underline;
    item.border_style = static_cast<std::int16_t>(l.border_style());
    item.back_style = static_cast<std::int16_t>(l.back_style());
    return item;
}

QString first_screen_font() {
    const QStringList families = QFontDatabase::families();
    return families.isEmpty() ? QFont().defaultFamily() : families.first();
}

void warn_missing_font(const State& s, const QString& replacement) {
    if (s.pref_no_warnings) return;
    ui().message_box(QStringLiteral("A label being loaded is refering to a font which doesn exist on\n"
                                    "this computer, and/or the program is unable to set the fontsize.\n"
                                    "Defaulting to the font ") +
                         replacement + QStringLiteral(" and setting fontsize = 10."),
                     MsgButtons::OK, MsgIcon::Exclamation);
}

}  // namespace

bool font_installed(const QString& family) {
    if (family.trimmed().isEmpty()) return false;
    if (QFontDatabase::hasFamily(family) || !QFont::substitutes(family).isEmpty()) return true;
    for (const QString& face : kClassicFaces)
        if (face.compare(family, Qt::CaseInsensitive) == 0) return true;
    return false;
}

LabelFileCommands::LabelFileCommands(State& state, ControlArray<LabelControl>& lblUser, FileDialog& dialog)
    : s_(state), labels_(lblUser), dialog_(dialog) {}

bool LabelFileCommands::mnuSaveLabels_Click() {
    const FileKind& kind = label_file_kind();
    std::vector<const LabelControl*> present;
    for (int i = 1; i <= s_.label_count; ++i) {
        if (labels_.exists(i) && labels_(i).tag() != kDeleted) present.push_back(&labels_(i));
    }
    if (present.empty()) {
        tell_nothing_to_save(s_, kind);
        return true;
    }
    const auto path = file_to_save(s_, dialog_, kind);
    if (!path) return false;

    std::vector<LabelFileItem> items;
    items.reserve(present.size());
    for (const LabelControl* l : present) {
        auto item = file_item(*l, s_.zoom_level, s_.pref_zoom_labels);
        if (!item) {
            tell_save_error(kind, err::kOverflow);
            return false;
        }
        items.push_back(std::move(*item));
    }
    const FileStatus status = write_label_file(*path, items);
    if (!status.ok()) {
        tell_save_error(kind, status.error_number());
        return false;
    }
    s_.labels_saved = true;
    return true;
}

void LabelFileCommands::remove_all() {
    for (int i = 1; i <= s_.label_count; ++i) {
        if (labels_.exists(i)) labels_.unload(i);
    }
    s_.label_count = 0;
    s_.cur_label = 0;
}

// Asked whatever the mode and the warnings preference: the answer decides what becomes of the
// labels on the map, and No takes them off before a file is even chosen.
bool LabelFileCommands::ask_add_or_replace() {
    const MsgAnswer a = ui().message_box(QStringLiteral("Do you want to add the loaded labels to the\n"
                                                        "ones allready present? If so, click 'Yes'.\n"
                                                        "If not, click 'No' and your present labels\n"
                                                        "will be deleted."),
                                         MsgButtons::YesNo, MsgIcon::Question);
    return a == MsgAnswer::Yes;
}

void LabelFileCommands::mnuLoadLabels_Click() {
    if (s_.label_count > 0 && !ask_add_or_replace()) remove_all();
    const auto path = file_to_load(s_, dialog_, label_file_kind());
    if (path) load_from(*path);
}

void LabelFileCommands::load_from(const QString& path) {
    const FileKind& kind = label_file_kind();
    const LabelFileContents file = read_label_file(path);
    if (file.status.error == FileError::NotFound) {
        tell_text_file_missing(path);
        return;
    }
    if (!file.ok()) {
        tell_load_error(kind, file.status.error_number());
        return;
    }
    const int first = s_.label_count + 1;
    const int n = static_cast<int>(file.items.size());
    if (s_.label_count + n > ControlArrayBase::kMaxIndex) {
        tell_load_error(kind, err::kOverflow);
        return;
    }
    const QString fallback = first_screen_font();
    // Asking the font configuration about a face takes long; a file names few faces.
    QHash<QString, bool> installed;
    try {
        for (int k = 0; k < n; ++k) {
            const LabelFileItem& item = file.items[static_cast<std::size_t>(k)];
            LabelControl& l = labels_.load(first + k);
            // Measured once, when everything that sizes it is set.
            l.set_auto_size(false);
            FontSpec font;
            font.name = item.font_name;
            font.size = item.font_size;
            font.bold = item.font_bold;
            font.italic = item.font_italic;
            font.strikethrough = item.font_strikethru;
            font.underline = item.font_underline;
            // A size the platform refuses brings the replacement face along, since the face is
            // set last; a face it lacks keeps the size read.
            const bool size_ok = font_size_settable(font.size);
            auto known = installed.find(font.name);
            if (known == installed.end()) known = installed.insert(font.name, font_installed(font.name));
            if (!size_ok || !*known) {
                warn_missing_font(s_, fallback);
                font.name = fallback;
                if (!size_ok) font.size = 10;
            }
            font.size = label_font_at_zoom(font.size, s_.zoom_level, s_.pref_zoom_labels);
            l.set_caption(caption_from_file(item.caption));
            l.set_fore_colour(item.fore_color);
            l.set_back_colour(item.back_color);
            l.set_border_style(item.border_style);
            l.set_back_style(item.back_style);
            l.set_font(font);
            l.set_auto_size(true);
            const QPointF corner = label_corner_at_zoom(item.top, item.left, l.width(), l.height(),
                                                        s_.zoom_level, s_.pref_zoom_labels);
            l.move(corner.x(), corner.y());
            l.set_visible(true);
        }
    } catch (const RunTimeError& e) {
        // No element is left behind uncounted: the file goes as a whole.
        for (int k = 0; k < n; ++k)
            if (labels_.exists(first + k)) labels_.unload(first + k);
        tell_load_error(kind, e.number());
        return;
    }
    s_.label_count = static_cast<std::int16_t>(s_.label_count + n);
}

}  // namespace vimra
