/*
 * Loads a unit file and appends its units to those on the map. The path comes from the named set,
 * from the dialog's present file name or from asking the user; the image is then checked for its
 * count, its items and the current zoom before the state's records are touched. Placement comes
 * last and can still fail, so it undoes its own work. The unit count is raised only when every
 * unit has been placed.
 */
#include "files/unit_loader.h"

#include "app/startup/support_address.h"
#include "files/record_file.h"
#include "files/record_slots.h"
#include "files/unit_file.h"
#include "files/unit_file_read.h"
#include "files/unit_scale.h"
#include "platform/core/conventions.h"
#include "platform/core/run_time_error.h"

#include <QFileInfo>
#include <utility>
#include <vector>

namespace vimra {
namespace {

void report_load_error(int number) {
    ui().message_box(QStringLiteral("Error when loading files. Error number: ") + with_leading_blank(number) +
                         QStringLiteral("\nPlease report this to ") + support_address() + QStringLiteral("."),
                     MsgButtons::OK, MsgIcon::None);
}

// Only an explicit Yes returns true; any other answer leaves the file unconverted.
bool convert_previous_version() {
    const QString question =
        QStringLiteral("This unit file was made with a previous version of Vimra.\n"
                       "Shall Vimra try to convert it automatically?\n"
                       "If the conversion does not work, please send the file to ") +
        support_address() + QStringLiteral("\nso that the problem can be looked into.");
    return ui().message_box(question, MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::Yes;
}

// Puts the checked units into slots unit_count onward and onto the map, or takes every one of
// them back when one cannot be placed. Each record changes places with what its slot held, so that
// taking the load back puts the old records back unchanged.
UnitLoadResult place_units(State& s, UnitMapPlacer& placer, std::vector<Unit>& loaded, const QString& file_name) {
    // Stays fixed during the loop, because unit_count is not raised until the end.
    const int first = s.unit_count;
    const int n = static_cast<int>(loaded.size());
    const std::int16_t cur_before = s.cur_unit;
    // Undoes a load that failed at index `through`. That unit was never placed, so only the ones
    // below it are removed from the map, but its record was already swapped in and has to be
    // swapped back too. With first = 5 and through = 2, slots 6 and 5 are removed, then 7, 6 and 5
    // get their old records. Removal runs first, while the slots still hold the loaded units.
    auto take_back = [&](int through) {
        for (int k = through - 1; k >= 0; --k) placer.remove_loaded_unit(first + k);
        for (int k = through; k >= 0; --k) std::swap(s.units[first + k], loaded[static_cast<std::size_t>(k)]);
        s.cur_unit = cur_before;
    };

    for (int j = 0; j < n; ++j) {
        const int slot = first + j;
        s.cur_unit = static_cast<std::int16_t>(slot);
        Unit& u = s.units[slot];
        std::swap(u, loaded[static_cast<std::size_t>(j)]);
        if (u.top > kLastOnMapTop || u.left >= kFirstOffMapLeft) {
            ui().message_box(QStringLiteral("Ooops! Unit ") + u.name +
                                 QStringLiteral(" has teleported off-map!\nMoving it to top-left corner."),
                             MsgButtons::OK, MsgIcon::Exclamation);
            // These are base-scale values, so the correction has to come before the icon position
            // is worked out from them.
            u.top = u.left = 1;
        }
        QPointF icon_top_left;
        // The result can be ignored because load_unit_image has already put every unit through
        // fits_current_zoom; a new caller would have to do the same.
        unit_to_current_zoom(u, s.zoom_level, s.pref_small_units, icon_top_left);
        try {
            if (!placer.place_loaded_unit(slot, icon_top_left)) {
                // The state is put back before any message appears. A named load fails without a
                // message here and tells its caller only through the result.
                take_back(j);
                if (!s.named_mode) {
                    ui().message_box(QStringLiteral("Sorry, but I didn't find any file called ") + file_name +
                                         QStringLiteral(" Continuing."),
                                     MsgButtons::OK, MsgIcon::None);
                }
                return UnitLoadResult::Failed;
            }
        } catch (const RunTimeError& e) {
            // A run-time error during placement gets the same undo as a plain refusal, then its
            // number is shown.
            take_back(j);
            report_load_error(e.number());
            return UnitLoadResult::Failed;
        }
    }

    // The cast cannot overflow, as the caller has held first + n to kMaxUnits. On success cur_unit
    // stays at the last unit loaded.
    s.unit_count = static_cast<std::int16_t>(first + n);
    return UnitLoadResult::Loaded;
}

}  // namespace

UnitLoadResult load_units(State& s, UnitMapPlacer& placer, FileDialog& dialog) {
    QString path;
    if (s.named_mode) {
        path = s.named_base + kUnitFileExtension;
        dialog.file_name = path;
        // A named set need not have a unit file, so its absence ends the load without a message.
        if (!QFileInfo::exists(path)) return UnitLoadResult::NothingLoaded;
    } else if (s.load_any_mode) {
        path = dialog.file_name;
    } else {
        dialog.initial_folder = s.app_path;
        dialog.file_name = kUnitFileDefaultName;
        dialog.filter = kUnitFileFilter;
        dialog.filter_index = 1;
        // Makes Cancel arrive as a run-time error, which the handler below turns into
        // NothingLoaded; any other error goes on to the caller.
        dialog.cancel_error = true;
        try {
            dialog.show_open();
        } catch (const RunTimeError& e) {
            if (e.number() == err::kCancel) return UnitLoadResult::NothingLoaded;
            throw;
        }
        path = dialog.file_name;
    }

    // Opening a name that does not exist creates the file empty, as opening a record file does;
    // a named set is only ever read.
    const RecordFileContents file =
        read_record_file(path, kUnitSlotLength, s.named_mode ? MissingFile::Fail : MissingFile::Create);
    if (!file.ok()) {
        // In named mode the file can still vanish after the exists check above, and that stays
        // silent too.
        if (!(s.named_mode && file.status.error == FileError::NotFound)) report_load_error(file.status.error_number());
        return file.status.error == FileError::NotFound ? UnitLoadResult::NothingLoaded : UnitLoadResult::Refused;
    }
    return load_unit_image(s, placer, file.image, path);
}

UnitLoadResult load_unit_image(State& s, UnitMapPlacer& placer, const RecordImage& image,
                               const QString& file_name) {
    const int n = image.count();
    // No saver writes more units than the map can hold, so such a count only comes from damage.
    if (n < 0 || n > kMaxUnits) {
        report_load_error(err::kBadRecordNumber);
        return UnitLoadResult::Refused;
    }
    const int first = s.unit_count;
    // Uses the units already present plus the new ones. If the total is 3 over the limit, the
    // message asks for 3 to be deleted; nothing has been changed by then.
    if (first + n > kMaxUnits) {
        ui().message_box(QStringLiteral("Too many units allready present. You must delete ") +
                             QString::number(first + n - kMaxUnits) + QStringLiteral(" befor loading."),
                         MsgButtons::OK, MsgIcon::Exclamation);
        return UnitLoadResult::Refused;
    }
    if (n == 0) return UnitLoadResult::NothingLoaded;

    // Reads into a list of its own, so a refused file leaves the state's records alone.
    UnitFileItems items = read_unit_items(image, n);
    if (!items.ok()) {
        report_load_error(items.error);
        return UnitLoadResult::Refused;
    }
    if (items.previous_layout) {
        if (!convert_previous_version()) return UnitLoadResult::Declined;
        items.units.reserve(items.old_units.size());
        for (const OldUnit& old : items.old_units) items.units.push_back(unit_from_old(old));
    }

    // All units are checked before the first is placed, so one point too large for the zoom
    // refuses the file without any undo.
    for (const Unit& u : items.units) {
        if (!fits_current_zoom(u, s.zoom_level)) {
            report_load_error(err::kOverflow);
            return UnitLoadResult::Refused;
        }
    }

    return place_units(s, placer, items.units, file_name);
}

}  // namespace vimra
