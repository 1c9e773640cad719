/*
 * Renders the complete picture set for both sides by combining each entry of unit_types() with a
 * side and a size. Results are collected in one log shared by both passes, so a failed write does
 * not end the loop and the remaining pictures are still attempted.
 */
#include "unit_pictures.h"

#include "gif_writer.h"
#include "output_folder.h"
#include "unit_types.h"

#include <QStringList>

namespace vimra::mkfolder {

bool write_unit_pictures(const QString& pictures_dir, QString* error) {
    struct SideFolder {
        Side side;
        const char* folder;
    };
    const SideFolder sides[] = {{Side::blue, "bluefor"}, {Side::red, "opfor"}};
    WriteLog log;
    QString e;
    for (const SideFolder& sf : sides) {
        const QString dir = pictures_dir + QLatin1Char('/') + QLatin1String(sf.folder) + QLatin1Char('/');
        // Starts empty for each side and fills in table order, so the list file follows the
        // pictures just attempted; error.gif stays out of it.
        QStringList names;
        for (const UnitType& t : unit_types()) {
            names << t.name;
            log.check(write_gif(dir + t.name + QStringLiteral(".gif"), unit_picture(t, sf.side, false), &e),
                      e);
            log.check(write_gif(dir + QStringLiteral("zoom/") + t.name + QStringLiteral(".gif"),
                                unit_picture(t, sf.side, true), &e),
                      e);
        }
        log.check(write_file(dir + QLatin1String(sf.folder) + QStringLiteral("_unitlist.txt"),
                             crlf_lines(names), &e),
                  e);
        log.check(write_gif(dir + QStringLiteral("error.gif"), error_picture(sf.side, false), &e), e);
        log.check(write_gif(dir + QStringLiteral("zoom/error.gif"), error_picture(sf.side, true), &e), e);
    }
    // A null error pointer is allowed; the caller then gets only the result.
    if (!log.ok() && error) *error = log.error();
    return log.ok();
}

}  // namespace vimra::mkfolder
