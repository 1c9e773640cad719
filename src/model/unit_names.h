#pragma once
// Fixed texts of the unit record: the two side codes, the echelon markers' tags and the
// experience names.

#include <QLatin1String>
#include <QString>
#include <array>

namespace vimra {

inline constexpr QLatin1String kSideBluefor{"bluefor"};
inline constexpr QLatin1String kSideOpfor{"opfor"};

// Any side other than "bluefor" counts as Red Force.
inline bool is_bluefor(const QString& side) { return side == kSideBluefor; }

inline constexpr int kFirstEchelon = 1;
inline constexpr int kLastEchelon = 12;
inline constexpr int kEchelonNone = 11;         // the dialog's "None": a marker without a tag
inline constexpr int kEchelonBattlegroup = 12;  // the dialog's "Btl.group"

// The tag of echelon marker 1 to 12; "" for marker 11 and for any index outside 1 to 12.
QString echelon_tag(int echelon);

inline constexpr int kFirstBlueforPicture = 13;  // 13 to 103
inline constexpr int kFirstOpforPicture = 104;   // 104 to 194
inline constexpr int kPicturesPerSide = 91;

// The six experience grades, in the order of the dialogs' options 0 to 5.
inline constexpr std::array<QLatin1String, 6> kExperienceNames{
    QLatin1String{"Conscripts"}, QLatin1String{"Green"}, QLatin1String{"Regular"},
    QLatin1String{"Veteran"},    QLatin1String{"Crack"}, QLatin1String{"Elite"}};
inline constexpr QLatin1String kExperienceMixed{"Mixed"};      // a unit whose elements differ
inline constexpr QLatin1String kExperienceDefault{"Regular"};  // a new unit's grade

}  // namespace vimra
