#pragma once
// The texts of a waypoint speed: shown with one decimal ("2.5"), stored with two ("2.50"). Both
// always use a point, whatever the user's locale.

#include "model/tagged_value.h"

#include <QString>
#include <optional>

namespace vimra {

// The shown text of a speed, format "0.0": rounded on the exact binary value, ties to even.
QString format_0_0(double v);

// The text a speed is stored as, format "Standard" (two decimals): 2.5 -> "2.50".
QString standard_speed_text(float speed);

// The numeric value of a stored speed: a single as it is, a text read as a number with a point;
// nullopt for a waypoint without speed (empty value or empty text).
std::optional<double> waypoint_speed_value(const TaggedValue& speed);

// A stored speed as shown: a text as stored, a number in the format "0.0".
QString speed_shown(const TaggedValue& speed);

}  // namespace vimra
