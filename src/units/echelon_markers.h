#pragma once
// The twelve echelon markers of the unit image lists. They are drawn by the program, not read
// from files: black marks on an all-white image, so that overlaying a marker on a type picture
// leaves everything but the marks transparent.

#include <QImage>
#include <QString>

namespace vimra {

// Image sizes of the two unit image lists.
inline constexpr int kNormalIconWidth = 29;
inline constexpr int kNormalIconHeight = 31;
inline constexpr int kSmallIconWidth = 15;
inline constexpr int kSmallIconHeight = 16;

// Marker 1 to 12 at list size (29 x 31, or 15 x 16 when small). Any other index gives the
// all-white image of marker 11.
QImage echelon_marker(int echelon, bool small);

// The tag the marker carries in its list: the echelon name, "" for marker 11; the small list
// spells marker 8 "company".
QString echelon_marker_tag(int echelon, bool small);

}  // namespace vimra
