/*
 * Builds the landscape on the first call; later calls return the same object.
 */
#include "sheet.h"

#include "map_set.h"

using namespace vimra::mkfolder;

const Landscape& sheet() {
    static const Landscape land = build_landscape(kSheetWidthKm, kSheetHeightKm, kSheetSeed);
    return land;
}
