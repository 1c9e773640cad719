#include "files/commands/unit_load_command.h"

#include "files/commands/file_command_frame.h"
#include "files/record_file.h"
#include "files/record_slots.h"
#include "files/unit_file_read.h"
#include "files/unit_scale.h"
#include "platform/core/run_time_error.h"
#include "platform/core/support_address.h"
#include "platform/ui/ui_services.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

namespace vimra {
namespace {

bool convert_previous_version() {
    const QString question = QStringLiteral("This unit file was made with a previous version of Vimra.\n"
                                            "Shall Vimra try to convert it automatically?\n"
                                            "If the conversion does not work, please send the file to ") +
                             support_address() + QStringLiteral("\nso that the problem can be looked into.");
    return ui().message_box(question, MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::Yes;
}

void tell_off_map(const Unit& u) {
    ui().message_box(QStringLiteral("Ooops! Unit ") + u.name +
                         QStringLiteral(" has teleported off-map!\nMoving it to top-left corner."),
                     MsgButtons::OK, MsgIcon::Exclamation);
}

// The slots a load fills, their records set aside so that taking the load back puts them back as
// they were. A slot holding a blank record, as slots past unit_count usually do, is only noted: the
// load then reads straight into the slot instead of building its records elsewhere and moving them.
class SetAsideSlots {
public:
    explicit SetAsideSlots(std::span<Unit> filled) : slots_(filled) {
        static const Unit blank{};
        for (std::size_t i = 0; i < slots_.size(); ++i)
            if (!(slots_[i] == blank)) held_.emplace_back(i, std::move(slots_[i]));
    }
    SetAsideSlots(const SetAsideSlots&) = delete;
    SetAsideSlots& operator=(const SetAsideSlots&) = delete;
    ~SetAsideSlots() { put_back(); }

    std::span<Unit> records() const { return slots_; }
    void keep() { settled_ = true; }
    void put_back() {
        if (settled_) return;
        settled_ = true;
        for (Unit& u : slots_) reset_unit(u);
        for (auto& [i, u] : held_) slots_[i] = std::move(u);
    }

private:
    std::span<Unit> slots_;
    std::vector<std::pair<std::size_t, Unit>> held_;
    bool settled_ = false;
};

// Places the checked units in slots unit_count onward on the map, or takes every one of them back
// when one cannot be placed.
UnitLoadResult place_units(State& s, UnitMapPlacer& placer, SetAsideSlots& aside, const QString& file_name) {
    const int first = s.unit_count;
    const int n = static_cast<int>(aside.records().size());
    const std::int16_t cur_before = s.cur_unit;
    auto take_back = [&](int through) {
        for (int k = through - 1; k >= 0; --k) placer.remove_loaded_unit(first + k);
        aside.put_back();
        s.cur_unit = cur_before;
    };

    for (int j = 0; j < n; ++j) {
        const int slot = first + j;
        s.cur_unit = static_cast<std::int16_t>(slot);
        Unit& u = s.units[slot];
        if (u.top > kLastOnMapTop || u.left >= kFirstOffMapLeft) {
            tell_off_map(u);
            u.top = u.left = 1;
        }
        QPointF icon_top_left;
        unit_to_current_zoom(u, s.zoom_level, s.pref_small_units, icon_top_left);
        try {
            if (!placer.place_loaded_unit(slot, icon_top_left)) {
                take_back(j);
                if (!s.named_mode) {
                    ui().message_box(QStringLiteral("Sorry, but I didn't find any file called ") + file_name +
                                         QStringLiteral(" Continuing."),
                                     MsgButtons::OK, MsgIcon::None);
                }
                return UnitLoadResult::Failed;
            }
        } catch (const RunTimeError& e) {
            take_back(j);
            tell_load_error(unit_file_kind(), e.number());
            return UnitLoadResult::Failed;
        }
    }

    aside.keep();
    s.unit_count = static_cast<std::int16_t>(first + n);
    return UnitLoadResult::Loaded;
}

UnitLoadResult refused(int error_number) {
    tell_load_error(unit_file_kind(), error_number);
    return UnitLoadResult::Refused;
}

}  // namespace

UnitLoadResult load_units(State& s, UnitMapPlacer& placer, FileDialog& dialog) {
    const std::optional<QString> path = file_to_load(s, dialog, unit_file_kind());
    if (!path) return UnitLoadResult::NothingLoaded;

    // A load creates no file: a name typed that does not exist is told, a named set's is not.
    const RecordFileContents file = read_record_file(*path, kUnitSlotLength);
    if (file.status.error == FileError::NotFound) {
        if (!s.named_mode) tell_text_file_missing(*path);
        return UnitLoadResult::NothingLoaded;
    }
    if (!file.ok()) return refused(file.status.error_number());
    return load_unit_image(s, placer, file.image, *path);
}

namespace {

// A refusal puts the slots back before it is told, so that nothing of the file is there meanwhile.
UnitLoadResult place_checked(State& s, UnitMapPlacer& placer, SetAsideSlots& aside, int error,
                             const QString& file_name) {
    const auto fits = [&s](const Unit& u) { return fits_current_zoom(u, s.zoom_level); };
    if (error == 0 && !std::ranges::all_of(aside.records(), fits)) error = err::kOverflow;
    if (error != 0) {
        aside.put_back();
        return refused(error);
    }
    // The slots from unit_count on are filled: a unit waiting for its placing click would otherwise
    // be placed from a slot that now holds a loaded unit.
    placer.cancel_pending_placement();
    return place_units(s, placer, aside, file_name);
}

std::span<Unit> slots_from(State& s, int first, int n) { return std::span<Unit>(s.units).subspan(first, n); }

}  // namespace

UnitLoadResult load_unit_image(State& s, UnitMapPlacer& placer, const RecordImage& image,
                               const QString& file_name) {
    const int n = image.count();
    if (!capacity_allows(unit_file_kind(), s.unit_count, n)) return UnitLoadResult::Refused;
    if (n < 1) return UnitLoadResult::NothingLoaded;

    {
        SetAsideSlots aside(slots_from(s, s.unit_count, n));
        const UnitFileItems items = read_unit_items_into(image, aside.records());
        if (!items.needs_conversion) return place_checked(s, placer, aside, items.error, file_name);
    }  // put back before the question is asked
    if (!convert_previous_version()) return UnitLoadResult::Declined;
    UnitFileItems items = read_previous_version_items(image, n);
    if (!items.ok()) return refused(items.error);
    SetAsideSlots aside(slots_from(s, s.unit_count, n));
    std::move(items.units.begin(), items.units.end(), aside.records().begin());
    return place_checked(s, placer, aside, 0, file_name);
}

}  // namespace vimra
