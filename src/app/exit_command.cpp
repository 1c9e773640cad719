/*
 * Walks a fixed table of six kinds, passes over those whose saved flag is set, and stops at the
 * first Cancel or unsuccessful save.
 */
#include "app/exit_command.h"

#include "model/state.h"
#include "platform/ui/ui_services.h"

#include <QString>

namespace vimra {

bool ask_to_save_before_exit(State& s, const ExitSavers& savers) {
    struct Kind {
        bool saved;
        const char* question;
        const std::function<bool()>& saver;
    };
    // The flags are copied before the first question, so a saver that changes another kind's flag
    // does not alter which questions follow.
    const Kind kinds[] = {
        {s.units_saved, "Units changed after last save. Save before exit?", savers.units},
        {s.labels_saved, "Labels changed after last save. Save before exit?", savers.labels},
        {s.arrows_saved, "Arrows changed after last save. Save before exit?", savers.arrows},
        {s.objectives_saved, "Objectives changed after last save. Save before exit?", savers.objectives},
        {s.map_areas_saved, "Map area drawings changed after last save. Save before exit?", savers.map_areas},
        {s.polylines_saved, "Polylines changed after last save. Save before exit?", savers.polylines},
    };
    for (const Kind& kind : kinds) {
        if (kind.saved) continue;
        // Asked whatever "Disable warning messages" says.
        const MsgAnswer answer = ui().message_box(QString::fromLatin1(kind.question), MsgButtons::YesNoCancel,
                                                  MsgIcon::Question);
        if (answer == MsgAnswer::Cancel) return false;
        // No goes on to the next kind, as does Yes with an empty saver. Saves already made stay
        // made when a later question is cancelled.
        if (answer == MsgAnswer::Yes && kind.saver && !kind.saver()) return false;
    }
    return true;
}

}  // namespace vimra
