/*
 * Holds the five members that serve as indexes or counts to their ranges, both ends included, and
 * reports a single error number whichever of them fails.
 */
#include "files/unit_item_check.h"

#include "model/unit_names.h"
#include "platform/core/run_time_error.h"

namespace vimra {
namespace {

bool within(int v, int low, int high) { return v >= low && v <= high; }

constexpr int kLastTypePicture = kFirstOpforPicture + kPicturesPerSide - 1;  // 194

}  // namespace

int old_unit_error(const OldUnit& u) {
    const bool ok = within(u.echelon, kFirstEchelon, kLastEchelon) &&
                    within(u.type_picture, kFirstBlueforPicture, kLastTypePicture) &&
                    within(u.force_count, 0, kMaxForceElements) && within(u.aoo_count, 0, kMaxAooPoints) &&
                    within(u.wpt_count, 0, kMaxPathNodes);
    return ok ? 0 : err::kSubscriptOutOfRange;
}

// The three members added since the old layout have no range to check.
int unit_error(const Unit& u) { return old_unit_error(u); }

}  // namespace vimra
