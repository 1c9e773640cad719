/*
 * Writes the selected units, or a single one for export, to a unit file. Each live record first
 * takes its position from its icon; a copy is then converted to base scale, so the records on the
 * map stay at the current zoom. save_units gathers its copies in units_to_save from index 1, which
 * makes the index of a copy also its item number in the file, and a fault can be traced back to
 * the unit's name. Copying, converting and packing all come before the file is chosen.
 */
#include "files/commands/unit_save_commands.h"

#include "files/commands/file_command_frame.h"
#include "files/record_file.h"
#include "files/record_slots.h"
#include "files/unit_file.h"
#include "files/unit_scale.h"
#include "model/unit_names.h"
#include "platform/core/conventions.h"
#include "platform/core/run_time_error.h"

#include <limits>
#include <vector>

namespace vimra {
namespace {

bool selected(const Unit& u, UnitSelection which) {
    switch (which) {
    case UnitSelection::All: return true;
    case UnitSelection::Bluefor: return u.side == kSideBluefor;
    case UnitSelection::Opfor: return u.side == kSideOpfor;
    }
    return false;
}

// The record's top and left become the icon's, rounded half to even. False, leaving the record as
// it was, when the icon lies where a 16-bit field cannot follow it.
bool refresh_from_icon(Unit& u, QPointF icon) {
    const double top = round_half_even(icon.y());
    const double left = round_half_even(icon.x());
    constexpr double lo = std::numeric_limits<std::int16_t>::min();
    constexpr double hi = std::numeric_limits<std::int16_t>::max();
    // Written as a negated range test so that a position that is not a number is refused too;
    // every comparison with it is false.
    if (!(top >= lo && top <= hi && left >= lo && left <= hi)) return false;
    u.top = static_cast<std::int16_t>(top);
    u.left = static_cast<std::int16_t>(left);
    return true;
}

void report_failure(const FileStatus& status, const QString& unit_name) {
    if (status.error == FileError::ItemTooLong) {
        ui().message_box(
            QStringLiteral("The unit ") + unit_name +
                QStringLiteral(" cannot be saved: its texts are too long for the unit file.\n"
                               "Shorten its orders or names and save again. No file was written."),
            MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    tell_save_error(unit_file_kind(), status.error_number());
}

}  // namespace

UnitSaveResult save_units(State& s, const UnitMapView& map, FileDialog& dialog, UnitSelection which) {
    // One element more than there are units, because index 0 stays unused. Copies from an earlier
    // save are wiped here, even when there is nothing to save.
    s.units_to_save.assign(static_cast<std::size_t>(s.unit_count) + 1, Unit{});
    if (s.unit_count <= 0) {
        tell_nothing_to_save(s, unit_file_kind());
        return UnitSaveResult::NothingToSave;
    }

    int j = 1;
    bool left_out_live_unit = false;
    FileStatus fault;
    for (int i = 0; i < s.unit_count; ++i) {
        Unit& live = s.units[i];
        // Done before the tests below, so deleted units and those of another side are brought up
        // to date as well. A failure counts only for a unit that is copied.
        const bool refreshed = refresh_from_icon(live, map.icon_top_left(i));
        if (map.is_deleted(i)) continue;
        if (!selected(live, which)) {
            left_out_live_unit = true;
            continue;
        }
        Unit& copy = s.units_to_save[j];
        copy = live;
        // Only the first fault is kept. Later units are still copied and refreshed, but no longer
        // converted.
        if (fault.ok() &&
            (!refreshed || !unit_to_base_scale(copy, map.icon_size(i), s.zoom_level, s.pref_small_units)))
            fault = {FileError::ItemUnwritable, j};
        ++j;
    }

    std::vector<ItemWriter> items;
    items.reserve(static_cast<std::size_t>(j - 1));
    for (int k = 1; k < j && fault.ok(); ++k) {
        items.push_back(packed_unit(s.units_to_save[k]));
        if (!items.back().ok() || items.back().size() > kUnitSlotLength) fault = {FileError::ItemTooLong, k};
    }
    if (!fault.ok()) {
        report_failure(fault, s.units_to_save[fault.item].name);
        return UnitSaveResult::Failed;
    }

    const std::optional<QString> path = file_to_save(s, dialog, unit_file_kind());
    if (!path) return UnitSaveResult::Cancelled;

    const FileStatus written = write_record_file(*path, kUnitSlotLength, items);
    if (!written.ok()) {
        // Item 0 means that the failure belongs to no particular unit, so there is no name to
        // give.
        report_failure(written, written.item > 0 ? s.units_to_save[written.item].name : QString());
        return UnitSaveResult::Failed;
    }
    // Saving Bluefor while one live Opfor unit exists leaves the flag as it was. Deleted units do
    // not hold it back, as they are passed over before the side is tested.
    if (!left_out_live_unit) s.units_saved = true;
    return UnitSaveResult::Saved;
}

void arm_export_unit(State& s) {
    ui().message_box(QStringLiteral("Click on the unit to export, then select file name.\n"
                                    "This file can then be loaded as a normal unit file."),
                     MsgButtons::OK, MsgIcon::None);
    s.export_unit_mode = true;
}

FileStatus write_single_unit_file(const QString& path, State& s, const UnitMapView& map, int slot) {
    if (slot < 0 || slot >= kUnitSlots) return {FileError::ItemUnwritable, 1};
    Unit& live = s.units[slot];
    if (!refresh_from_icon(live, map.icon_top_left(slot))) return {FileError::ItemUnwritable, 1};
    Unit copy = live;
    if (!unit_to_base_scale(copy, map.icon_size(slot), s.zoom_level, s.pref_small_units))
        return {FileError::ItemUnwritable, 1};
    return write_unit_file(path, std::span<const Unit>(&copy, 1));
}

}  // namespace vimra
