/*
 * Writes the text line of a force element in three layouts and reads such a line back into its
 * parts. `read_element_line` finds the quantity and strength by the marks that `dialog_line` and
 * `loaded_line` write, so these texts must change together. `panel_line` uses shorter marks that
 * the reader does not look for.
 */
#include "model/force_element.h"

#include "platform/core/conventions.h"
#include "platform/core/run_time_error.h"

#include <QLatin1String>
#include <algorithm>
#include <array>
#include <utility>

namespace vimra {
namespace {

const QLatin1String kQtyMark{"Qty: "};
const QLatin1String kStrMark{" - Str: "};

QString signed_text(std::int16_t v) { return with_leading_blank(static_cast<int>(v)); }

// Raises the subscript error before any of the unit's arrays is indexed.
void check_slot(int i) {
    if (i < 0 || i >= kMaxForceElements) throw RunTimeError(err::kSubscriptOutOfRange);
}

// Without an experience the joint is left out too, and the line ends at the per cent sign.
QString with_exp(QString line, const QString& exp, QLatin1String joint) {
    if (!exp.isEmpty()) line += joint + exp;
    return line;
}

}  // namespace

// Takes quantity and strength as text and inserts them unchanged, whereas the numeric layouts
// format them through `signed_text`.
QString dialog_line(const QString& name, const QString& qty_text, const QString& strength_text,
                    const QString& exp) {
    return with_exp(name + QLatin1String(" - Qty: ") + qty_text + kStrMark + strength_text +
                        QLatin1String(" %"),
                    exp, QLatin1String(" - XP: "));
}

QString loaded_line(const QString& name, std::int16_t qty, std::int16_t strength, const QString& exp) {
    return with_exp(name + QLatin1String(" - Qty: ") + signed_text(qty) + kStrMark + signed_text(strength) +
                        QLatin1String(" %"),
                    exp, QLatin1String(" XP: "));
}

QString panel_line(const QString& name, std::int16_t qty, std::int16_t strength, const QString& exp) {
    return with_exp(name + QLatin1String(" - Q:") + signed_text(qty) + QLatin1String(" - S:") +
                        signed_text(strength) + QLatin1String(" %"),
                    exp, QLatin1String(" XP: "));
}

QString loaded_line(const Unit& u, int i) {
    check_slot(i);
    const auto k = static_cast<std::size_t>(i);
    return loaded_line(u.fe_name[k], u.fe_qty[k], u.fe_strength[k], u.fe_exp[k]);
}

QString panel_line(const Unit& u, int i) {
    check_slot(i);
    const auto k = static_cast<std::size_t>(i);
    return panel_line(u.fe_name[k], u.fe_qty[k], u.fe_strength[k], u.fe_exp[k]);
}

QString experience_from_line(const QString& line) {
    static const std::array<std::pair<QLatin1String, QLatin1String>, 6> kSuffixes{{
        {QLatin1String("ts"), QLatin1String("Conscripts")},
        {QLatin1String("en"), QLatin1String("Green")},
        {QLatin1String("ar"), QLatin1String("Regular")},
        {QLatin1String("an"), QLatin1String("Veteran")},
        {QLatin1String("ck"), QLatin1String("Crack")},
        {QLatin1String("te"), QLatin1String("Elite")},
    }};
    // The last two letters are enough to tell the six grades apart: "Veteran" ends in "an". A line
    // without experience ends in " %", matches none and gives an empty string.
    const QString tail = line.right(2);
    for (const auto& [suffix, grade] : kSuffixes) {
        if (tail == suffix) return grade;
    }
    return QString();
}

ElementLine read_element_line(const QString& line) {
    const qsizetype qty_at = line.indexOf(kQtyMark);
    if (qty_at < 0) throw RunTimeError(err::kIllegalFunctionCall);
    const qsizetype qty_from = qty_at + 4;  // the blank after "Qty:"
    // The search starts on the blank itself, so with an empty quantity one blank can close the
    // first mark and open the second.
    const qsizetype str_at = line.indexOf(kStrMark, qty_from);
    if (str_at < 0) throw RunTimeError(err::kIllegalFunctionCall);

    ElementLine e;
    // Drops the " - " before the mark: in "Tank - Qty: 4 - Str: 90 %" the mark is at 7, which
    // leaves the four letters of the name. A line that begins with the mark gets an empty name.
    e.name = line.left(std::max<qsizetype>(0, qty_at - 3));
    e.qty = to_int16(numeric_value(line.mid(qty_from, str_at - qty_from)));
    // Everything after the mark is passed on, including the per cent sign and any experience, so
    // this relies on `numeric_value` coping with trailing text.
    e.strength = to_int16(numeric_value(line.mid(str_at + kStrMark.size())));
    e.exp = experience_from_line(line);
    return e;
}

}  // namespace vimra
