#pragma once

#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

namespace vimra::mkfolder {

// The marks a unit picture is composed of: one function mark and any number of
// modifiers, so related types share their family's look.
namespace mark {
enum : std::uint32_t {
    infantry = 1u << 0,   // crossed lines
    recon = 1u << 1,      // one diagonal
    oval = 1u << 2,       // armour; with another mark: tracked, self-propelled
    dot = 1u << 3,        // artillery
    antitank = 1u << 4,   // inverted V
    air_def = 1u << 5,    // dome at the bottom
    engineer = 1u << 6,   // bridge of three legs
    radio = 1u << 7,      // signals: lightning zigzag
    medical = 1u << 8,    // cross
    supply = 1u << 9,     // bar across the bottom
    repair = 1u << 10,    // beam with end plates
    rotor = 1u << 11,     // helicopter bow tie
    observer = 1u << 12,  // triangle with a dot
    mortar = 1u << 13,    // upward arrow on a dot
    wheels = 1u << 14,    // motorised
    bicycle = 1u << 15,   // two linked wheels
    wings = 1u << 16,     // airborne
    lift = 1u << 17,      // air assault: small rotor mast
    mountain = 1u << 18,  // small solid peak
    wave = 1u << 19,      // amphibious
    ski = 1u << 20,       // ski with upturned tip
    heavy = 1u << 21,     // bar under the top edge
    light = 1u << 22,     // tick down from the top edge
    missile = 1u << 23,   // small arrow at the top
    second = 1u << 24,    // a second parallel diagonal (cavalry)
    fuel = 1u << 25,      // small drop
};
}

struct UnitType {
    QString name;  // also the picture's file name without ".gif"
    std::uint32_t marks = 0;
    QString letters;  // letters shown in the frame, if any
};

// The 91 types of each side, in list order.
const std::vector<UnitType>& unit_types();

enum class Side { blue, red };

// A type picture: 29 x 31, or 15 x 16 when small. Rows above the frame stay white
// for the echelon marker the program draws over the picture.
QImage unit_picture(const UnitType& type, Side side, bool small);

class Sprite;

// Draws a type's marks into the box that the crossed lines of infantry span (centre
// cx, cy and half sizes hx, hy); tiny selects the simplified marks of small pictures.
void draw_marks(Sprite& s, const UnitType& type, double cx, double cy, double hx, double hy, bool tiny,
                bool large_letters);

// The picture put in place of a missing one: the side's frame holding a question mark.
QImage error_picture(Side side, bool small);

}  // namespace vimra::mkfolder
