#include "units/unit_graphics_loader.h"

#include "model/unit_names.h"
#include "platform/core/codepage.h"
#include "platform/core/paths.h"
#include "platform/core/regular_file.h"
#include "platform/core/run_time_error.h"
#include "platform/ui/ui_services.h"
#include "units/list_items.h"
#include "units/picture_file.h"
#include "units/symbol_path.h"

#include <QFile>
#include <optional>

namespace vimra {

QString missing_picture_question(const QString& path) {
    return QStringLiteral("File not found: \"") + path +
           QStringLiteral("\"\nUsing defaul error image. Press OK to continue or Cancel if you "
                          "want to exit Vimra.");
}

QString unit_graphics_error_message(const QString& support_address, int error_number) {
    return QStringLiteral("Error while loading unit graphics. Trying to force the program to "
                          "continue.\nPlease report this to ") +
           support_address + QStringLiteral(". The error number is ") + QString::number(error_number);
}

namespace {

// The sides in index order: Blue Force fills 13..103, Red Force 104..194.
struct Side {
    const char* folder;     // with its trailing backslash
    const char* list_file;  // in that folder
};

constexpr Side kSides[] = {
    {"\\data\\pictures\\bluefor\\", "bluefor_unitlist.txt"},
    {"\\data\\pictures\\opfor\\", "opfor_unitlist.txt"},
};

// Back to the twelve markers, so that the type pictures land at their indexes.
void keep_markers_only(ImageList& list) {
    while (list.count() > kLastEchelon) list.remove(list.count());
}

class Loader {
public:
    Loader(UnitGraphics& graphics, const QString& support_address)
        : graphics_(graphics), support_(support_address) {}

    bool load_side(const Side& side) {
        const QString folder = QString::fromLatin1(side.folder);
        std::optional<ListItems> items = open_list(path(folder + QString::fromLatin1(side.list_file)));
        QString name;
        for (int k = 0; k < kPicturesPerSide; ++k) {
            if (items) {
                if (auto item = items->next()) {
                    name = *item;
                } else {
                    report(err::kInputPastEndOfFile);
                }
            } else {
                report(err::kBadFileNameOrNumber);  // reading from a list that never opened
            }
            if (!add_picture(graphics_.normal(), folder, name)) return false;
            if (!add_picture(graphics_.small(), folder + QStringLiteral("zoom\\"), name)) return false;
        }
        return true;
    }

private:
    QString path(const QString& relative) const { return program_path(graphics_.app_path(), relative); }

    void report(int error_number) {
        ui().message_box(unit_graphics_error_message(support_, error_number), MsgButtons::OK,
                         MsgIcon::Exclamation);
    }

    std::optional<ListItems> open_list(const QString& file_path) {
        QFile file;
        if (const RegularFile opened = open_regular_file(file, file_path); opened != RegularFile::Ok) {
            report(opened == RegularFile::Missing ? err::kFileNotFound : err::kPathFileAccessError);
            return std::nullopt;
        }
        return ListItems(from_ansi(file.readAll()));
    }

    // Adds folder + name + ".gif" to `list`, or its folder's error.gif after the question. A
    // picture that fails to load still takes its position, as a blank image (the icon then shows
    // the unit colour), so that the indexes of all later pictures stay where the list file put
    // them. False when the user chose to end the program.
    bool add_picture(ImageList& list, const QString& folder, const QString& name) {
        const QString picture_path = path(folder + name + QStringLiteral(".gif"));
        // A name that would leave the folder names no picture in it.
        const bool there = is_plain_picture_name(name) && picture_file_exists(picture_path);
        LoadedPicture picture;
        if (there) {
            picture = load_picture(picture_path);
        } else {
            const MsgAnswer answer = ui().message_box(missing_picture_question(picture_path),
                                                      MsgButtons::OKCancel, MsgIcon::Exclamation);
            if (answer == MsgAnswer::Cancel) return false;
            picture = load_picture(path(folder + QStringLiteral("error.gif")));
        }
        if (!picture.ok()) report(picture.error);
        list.add(picture.ok() ? picture.image : blank_picture(list), name);
        return true;
    }

    static QImage blank_picture(const ImageList& list) {
        QImage blank(list.image_size(), QImage::Format_RGB32);
        blank.fill(Qt::white);
        return blank;
    }

    UnitGraphics& graphics_;
    const QString& support_;
};

}  // namespace

UnitGraphicsStatus load_unit_graphics(UnitGraphics& graphics, const QString& support_address) {
    keep_markers_only(graphics.normal());
    keep_markers_only(graphics.small());
    Loader loader(graphics, support_address);
    for (const Side& side : kSides) {
        if (!loader.load_side(side)) return UnitGraphicsStatus::EndProgram;
    }
    return UnitGraphicsStatus::Loaded;
}

}  // namespace vimra
