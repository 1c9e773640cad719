/*
 * Builds a unit list as one string: a header, then a block of lines for each listed slot that is
 * in range, read from the unit record and its icon. The helpers append to one ReportText in
 * printed order, because zone() pads from the column the line has reached. unit_block works out
 * the location text once, prints it and hands it to orders, which compares it with the end
 * coordinate to choose between a move and staying put.
 */
#include "orders/reports/unit_list_report.h"

#include "map/grid_reference.h"
#include "model/state.h"
#include "orders/reports/report_text.h"
#include "platform/core/conventions.h"

#include <algorithm>

namespace vimra {
namespace {

const QString kRule81 = QString(81, u'-');

QString orientation_word(std::int16_t orientation) {
    static const char* const kWords[] = {"North",      "North-east", "East",       "South-east", "South",
                                         "South-west", "West",       "North-west", "General"};
    if (orientation < 0 || orientation > 8) return {};
    return QString::fromLatin1(kWords[orientation]);
}

void header(ReportText& r, const UnitListInput& in) {
    r.line(spaces(27) + (in.kind == UnitListKind::Detailed ? QStringLiteral("DETAILED OVERVIEW REPORT")
                                                           : QStringLiteral("SINGLE UNIT DETAILED REPORT")));
    r.line(kRule81);
    r.line(QStringLiteral("This report was compiled ") + in.compiled_at +
           QStringLiteral("(local time, realtime)"));
    r.line();
    // The program keeps no game date or time for the reports: the labels stand alone.
    r << QStringLiteral("GAME TIME");
    r.zone() << QStringLiteral("DATE: ");
    r.zone() << QStringLiteral("TIME: ");
    r.end_line().line().line(kRule81);
}

// Keeps TYPE at column 43 while it fits. "UNIT: " takes 6 characters, so a 34-character name ends
// at 40 and zone() pads to 42; a 35-character name ends at 41 and the single blank before TYPE
// gives the same column. Longer names push the type onto a line of its own.
void name_and_type(ReportText& r, const Unit& u) {
    const qsizetype n = u.name.size();
    if (n < 35) {
        r << QStringLiteral("UNIT: ") << u.name;
        r.zone() << QStringLiteral("TYPE: ") << u.type_text;
        r.end_line();
    } else if (n == 35) {
        r.line(QStringLiteral("UNIT: ") + u.name + QStringLiteral(" TYPE: ") + u.type_text);
    } else {
        r.line(QStringLiteral("UNIT: ") + u.name).line(QStringLiteral("TYPE: ") + u.type_text);
    }
}

QString location(const State& s, const UnitIconState& icon) {
    const QPointF c = icon.geometry.center();
    // Clamped before the cast, since converting a double outside the target's range is undefined.
    // Halves go to the even number: an icon at left 10 and 33 wide has its centre at 26.5, which
    // becomes 26.
    const auto x = static_cast<std::int16_t>(std::clamp(round_half_even(c.x()), -32768.0, 32767.0));
    const auto y = static_cast<std::int16_t>(std::clamp(round_half_even(c.y()), -32768.0, 32767.0));
    const GridText grid = pixel_to_grid(s, x, y);
    return grid.east + QStringLiteral(" - ") + grid.north;
}

// The first name decides: if it is empty the block is left out, whatever force_count says.
// Otherwise the count is clamped, so that a bad record cannot run the index past
// kMaxForceElements.
void force_elements(ReportText& r, const Unit& u) {
    if (u.fe_name[0].isEmpty()) return;
    r.line(QStringLiteral("UNIT FORCE ELEMENTS:"));
    const int count = std::clamp<int>(u.force_count, 0, kMaxForceElements);
    for (int k = 0; k < count; ++k) {
        const auto i = static_cast<std::size_t>(k);
        r << u.fe_name[i];
        r.zone();
        // Brings short names to the same column as longer ones: a 5-character name goes to column
        // 15 and then 29, a 20-character name reaches 29 with the first zone() alone.
        if (u.fe_name[i].size() < 14) r.zone();
        (r << QStringLiteral("QUANTITY:")).number(u.fe_qty[i]) << QStringLiteral("   ");
        r.zone() << QStringLiteral("STRENGTH: ");
        r.number(u.fe_strength[i]) << QStringLiteral("%");
        r.end_line();
    }
    r.line();
}

void orders(ReportText& r, const Unit& u, const QString& loc) {
    if (u.orders_combatmode.isEmpty()) return;
    r.line(QStringLiteral("UNIT ORDERS:"));
    const QString end = value_text(u.orders_end);
    // An exact text comparison: the end coordinate counts as the present place only when it is
    // written just as location() writes it, with " - " between the parts.
    if (!u.orders_endcoord.isEmpty() && u.orders_endcoord != loc) {
        r << QStringLiteral("MOVE TO ") << u.orders_endcoord;
        r.zone() << QStringLiteral("ARRIVING AT ") << end;
        r.end_line();
        r << QStringLiteral("SPEED: ") << u.orders_speed;
        r.zone() << QStringLiteral("COMBATMODE: ") << u.orders_combatmode;
        r.end_line();
    } else {
        (r << QStringLiteral("MAINTAIN CURRENT POSITION UNTIL ") << end).end_line();
        (r << QStringLiteral("COMBATMODE: ") << u.orders_combatmode).end_line();
    }
    r.line();
}

void unit_block(ReportText& r, const State& s, const Unit& u, const UnitIconState& icon) {
    name_and_type(r, u);
    const QString loc = location(s, icon);
    r << QStringLiteral("LOCATION: ") << loc;
    r.zone();
    if (icon.tag == QStringLiteral("del")) r << QStringLiteral("(unit is deleted)");
    else if (!icon.visible) r << QStringLiteral("(unit is hidden)");
    r.end_line();
    r << QStringLiteral("EXPERIENCE: ") << u.experience;
    r.zone() << QStringLiteral("SUPPLY:");
    r.number(u.supply) << QStringLiteral("%");
    r.zone() << QStringLiteral("FOW LEVEL:");
    r.number(u.fow);
    r.end_line();
    r << QStringLiteral("UNIT'S ORIENTATION IS: ");
    r.zone() << orientation_word(u.orientation);
    r.zone() << QStringLiteral("UNIT'S AREA OF OPERATION SAT: ")
             << (u.aoo_count > 2 ? QStringLiteral("Yes") : QStringLiteral("No"));
    r.end_line().line();
    force_elements(r, u);
    orders(r, u, loc);
    r.line(kRule81);
}

// A locale's long time form with its time-zone field taken out, and the brackets, comma or blank
// that only set that field apart ("HH:mm:ss t", "H:mm:ss (t)", "h:mm:ss AP, t", "t HH:mm:ss").
QString without_time_zone(const QString& format) {
    QString out;
    bool quoted = false;
    for (const QChar c : format) {
        // Quoted text is literal in a time format, so a t inside it stays. The quote marks are
        // copied too, as toString still needs them.
        if (c == u'\'') quoted = !quoted;
        if (!quoted && c == u't') continue;
        out += c;
    }
    // Has to come before the trimming: "H:mm:ss (t)" is "H:mm:ss ()" by now, and only without the
    // brackets does the blank stand at the end, where it is chopped.
    out.replace(QStringLiteral("()"), QString()).replace(QStringLiteral("[]"), QString());
    while (!out.isEmpty() && (out.back().isSpace() || out.back() == u',')) out.chop(1);
    while (!out.isEmpty() && out.front().isSpace()) out.remove(0, 1);
    return out;
}

}  // namespace

QString time_of_writing(const QDateTime& at, const QLocale& locale) {
    return locale.toString(at.date(), QLocale::ShortFormat) + u' ' +
           locale.toString(at.time(), without_time_zone(locale.timeFormat(QLocale::LongFormat)));
}

QString local_time_of_writing() { return time_of_writing(QDateTime::currentDateTime(), QLocale::system()); }

QString unit_list_text(const UnitListInput& in) {
    ReportText r;
    // A unit's block with all 31 force elements is about 3,000 characters.
    r.reserve(1000 + static_cast<qsizetype>(in.described.size()) * 3200);
    header(r, in);
    for (int slot : in.described) {
        // Slots out of range are passed over silently, before the array is indexed or icon is
        // called.
        if (slot < 0 || slot >= kUnitSlots) continue;
        unit_block(r, *in.state, in.state->units[static_cast<std::size_t>(slot)], in.icon(slot));
    }
    return r.text();
}

}  // namespace vimra
