/*
 * Looks up an echelon's tag in a fixed table indexed by marker number.
 */
#include "model/unit_names.h"

namespace vimra {

QString echelon_tag(int echelon) {
    static constexpr std::array<const char*, kLastEchelon + 1> kTags{
        "",          "Armygroup", "Army",    "Corps", "Division", "Brigade",    "Regiment",
        "Battalion", "Company",   "Platoon", "Squad", "",         "Battlegroup"};
    // Tested before indexing, because the table ends at slot 12.
    if (echelon < kFirstEchelon || echelon > kLastEchelon) return QString();
    return QString::fromLatin1(kTags[static_cast<std::size_t>(echelon)]);
}

}  // namespace vimra
