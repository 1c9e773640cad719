#pragma once
// The checks of frmGS's OK / Update on what the dialog holds, apart from its widgets, and the
// mission record an accepted entry makes. The grid reference itself is checked by the shared
// grid-reference entry after these.
//
// Rate and shells go into 16-bit fields: a text that is not a number as a whole ("3x") or that
// does not fit is refused with its field's message, so that nothing but what the user can see is
// ever stored. The line length is read as the program reads a typed number, from the number the
// text starts with ("1500m" is 1500); only a line checks it.

#include "model/records.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace vimra {

// chosen_pattern and chosen_direction before anything is clicked.
inline constexpr std::int16_t kNothingChosen = 999;
inline constexpr std::int16_t kLinePattern = 2;

struct GsEntry {
    QString east;  // txtLongdata, as typed
    QString north;
    QString battery;
    QString barrage_start;
    QString barrage_end;
    QString rate;
    QString shells;
    QString length;  // txtLength
    std::int16_t chosen_pattern = kNothingChosen;
    std::int16_t chosen_direction = kNothingChosen;
};

// A refusal: the message and whether it carries the warning icon (the coordinate hint has none).
struct GsRefusal {
    QString text;
    bool warning = true;
};

// Checks 1 to 6 of OK / Update in their order: a coordinate entered, a pattern, a line's
// direction and length (set, and no longer than its 16-bit field holds), the rate, the shells.
// nullopt when all pass.
std::optional<GsRefusal> check_gs_entry(const GsEntry& e);

// The record of an accepted entry, its grid reference the completed four-digit texts. A circle
// keeps the length its hidden box holds, or 0 when that does not fit the field.
GsMission gs_mission_of(const GsEntry& e, const QString& east4, const QString& north4);

// A typed number as a whole, blanks around it allowed ("2.5", " 12 "); nullopt for an empty text
// or one with anything else in it ("3x", "1e3", "&H10").
std::optional<double> whole_number_text(const QString& text);

}  // namespace vimra
