#pragma once
// The detailed unit lists: "DETAILED OVERVIEW REPORT" of every unit slot in use and "SINGLE UNIT
// DETAILED REPORT" of the selected unit, made from the unit records and their icons.

#include <QDateTime>
#include <QLocale>
#include <QRectF>
#include <QString>
#include <functional>
#include <span>

namespace vimra {

struct State;

// What the list reads of a unit's icon imgUnit(i).
struct UnitIconState {
    QString tag;  // "del" for a deleted unit
    bool visible = false;
    QRectF geometry;
};

enum class UnitListKind { Detailed, Single };

struct UnitListInput {
    const State* state = nullptr;
    UnitListKind kind = UnitListKind::Detailed;
    std::span<const int> described;  // the described described, ascending
    std::function<UnitIconState(int slot)> icon;
    QString compiled_at;  // the local date and time of writing, as the system shows them
};

// The short date, a space and the time with its seconds, in `locale`'s forms but without the time
// zone's name that some of them carry: "31.12.03 14:03:22".
QString time_of_writing(const QDateTime& at, const QLocale& locale);
// The same now, in the user's local settings, as the header prints it.
QString local_time_of_writing();

// The report's text, every line ended by CR LF.
QString unit_list_text(const UnitListInput& in);

}  // namespace vimra
