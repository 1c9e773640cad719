#pragma once
// What the orders dialog decides without a window: the texts its option buttons stand for and
// how a waypoint's speed is shown and stored. (The end coordinate's test is orders/end_coordinate.h.)

#include "model/tagged_value.h"

#include <QString>
#include <array>

namespace vimra {

struct OrderOption {
    const char* control;  // the option button's name
    const char* caption;  // as the button shows it
    const char* stored;   // the text the orders keep
};

// Left to right as the frames show them; the last speed and the last four combat modes stand
// apart behind a separator line.
inline constexpr std::array<OrderOption, 6> kSpeedOptions{{
    {"optSpdNone", "None", "None"},
    {"optSpdScout", "Scouting", "Scouting"},
    {"optSpdNorm", "Normal", "Normal"},
    {"optSpdFlank", "Flanking", "Flanking"},
    {"optSpdForce", "Forced march", "Forced march"},
    {"optSpeedMixed", "Mixed", "Mixed"},
}};
inline constexpr int kSpeedMixed = 5;

inline constexpr std::array<OrderOption, 9> kCombatOptions{{
    {"optDefHold", "Hold at all costs", "Hold at all costs"},
    {"optDef", "Defend", "Defend"},
    {"optDelay", "Delay", "Delay"},
    {"optAvoid", "Aviod contact", "Avoid contact"},
    {"optAllout", "All out assault", "All out assault"},
    {"optAssault", "Assault", "Assault"},
    {"optHolding", "Holding attack", "Holding attack"},
    {"optProb", "Probe attack", "Probe attack"},
    {"optNone", "None", "None"},
}};

// The option whose stored text is `stored`, or -1 (empty orders select none).
template <std::size_t N>
int option_for(const std::array<OrderOption, N>& options, const QString& stored) {
    for (std::size_t i = 0; i < N; ++i)
        if (stored == QLatin1String(options[i].stored)) return static_cast<int>(i);
    return -1;
}

// The path colour: an empty value (or one of no colour kind) is black.
std::int32_t colour_value(const TaggedValue& v);

// A waypoint's speed is set when it is neither empty nor an empty text.
inline bool has_speed(const TaggedValue& v) { return !v.is_blank(); }

// The speed as a number: a text is read with "." as its point, whatever the user's locale.
double speed_number(const TaggedValue& v);

// The list's and the report's speed: one decimal ("2.5").
QString speed_text_0_0(double v);

}  // namespace vimra
