#pragma once
// Unit positions between the current zoom and the base scale of the files (zoom level 2).
//
// An icon is centred on its unit's map point, so its top-left corner does not simply scale with
// the map: the corrections by a half or a quarter of the icon's size keep the centre on the scaled
// point. Saving and loading at the same level are inverse to within rounding, so an icon comes back
// where it was (an icon 31 high stored at top 100 sits at Top 215.5 on level 3 and saves as 100).
//
// Only the points in use are converted: area-of-operations vertices 1 .. aoo_count and path nodes
// 1 .. wpt_count (counts outside 0 .. 20 are clamped here; the loader refuses them anyway).

#include "model/unit.h"

#include <QPointF>
#include <QSizeF>

namespace vimra {

// Icon element 0 keeps the full icon size, which the loader's corrections use.
inline constexpr double kFullIconWidth = 29;
inline constexpr double kFullIconHeight = 31;

// Converts a copy that is about to be saved; its top and left are the icon's position rounded to
// whole pixels, `icon_size` the icon's size at this moment. False when a value would not fit its
// field (the copy is then partly converted and must not be written).
bool unit_to_base_scale(Unit& copy, QSizeF icon_size, int zoom_level, bool pref_small_units);

// Converts the points of a unit read from a file to the current zoom and gives its icon's top-left
// corner there (x = Left, y = Top, fractions kept). The record's top and left keep their base-scale
// values. False when a point would not fit 32 bits.
bool unit_to_current_zoom(Unit& u, int zoom_level, bool pref_small_units, QPointF& icon_top_left);

// Whether unit_to_current_zoom will succeed for `u`, without changing it.
bool fits_current_zoom(const Unit& u, int zoom_level);

}  // namespace vimra
