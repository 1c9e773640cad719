#pragma once
// Filling the unit image lists with the type pictures of both sides, once, while the main window
// loads.

#include "units/unit_graphics.h"

#include <QString>

namespace vimra {

enum class UnitGraphicsStatus {
    Loaded,      // all 194 positions of both lists are filled (error picture or blank where needed)
    EndProgram,  // the user chose Cancel at a missing picture: run File > Exit and show nothing
};

// Reads \data\pictures\bluefor\bluefor_unitlist.txt and \data\pictures\opfor\opfor_unitlist.txt
// under graphics.app_path() and adds each named picture, normal and small, as images 13..103 and
// 104..194. A missing picture asks whether to use the error picture; any other failure is
// reported with `support_address` and loading goes on. Positions keep their indexes whatever
// fails, so a unit's type_picture always names the picture its list file put there.
// Type pictures already in the lists are replaced.
UnitGraphicsStatus load_unit_graphics(UnitGraphics& graphics, const QString& support_address);

// The two messages, exposed for the tests that assert them word for word.
QString missing_picture_question(const QString& path);
QString unit_graphics_error_message(const QString& support_address, int error_number);

}  // namespace vimra
