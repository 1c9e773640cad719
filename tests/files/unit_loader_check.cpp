#include "unit_loader_check.h"

#include "files/record_slots.h"
#include "files/unit_item_check.h"
#include "files/commands/unit_load_command.h"
#include "platform/ui/ui_services.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace vimra::check {
namespace {

// Answers every box at once: OK, and Yes and No in turn to the conversion question.
class AnsweringUi : public UiServices {
public:
    int shown = 0;
    int asked = 0;
    bool yes = false;

    MsgAnswer message_box(const QString&, MsgButtons buttons, MsgIcon) override {
        ++shown;
        if (buttons != MsgButtons::YesNo) return MsgAnswer::OK;
        ++asked;
        // Flipped before it is returned, so the first question gets Yes, the second No, and the
        // turn carries on into the next run.
        yes = !yes;
        return yes ? MsgAnswer::Yes : MsgAnswer::No;
    }
    QString input_box(const QString&, const QString&) override { throw std::logic_error("input box"); }
    std::optional<FileAnswer> choose_file(const FileRequest&) override {
        throw std::logic_error("file dialog");
    }
    std::optional<std::int32_t> choose_colour(std::int32_t) override {
        throw std::logic_error("colour dialog");
    }
    std::optional<FontChoice> choose_font(const FontChoice&, FontFaces) override {
        throw std::logic_error("font dialog");
    }
};

class CountingPlacer : public UnitMapPlacer {
public:
    explicit CountingPlacer(const State& s) : state_(s) {}
    std::vector<int> placed;
    std::string fault;

    bool place_loaded_unit(int slot, QPointF) override {
        // The loader must point cur_unit at a slot before asking for that slot to be placed. A
        // breach is only noted here and reported after the load returns.
        if (state_.cur_unit != slot || slot < 0 || slot > kMaxUnits) fault = "placed a slot out of turn";
        placed.push_back(slot);
        return true;
    }
    // Placing never fails here, so the loader has no reason to undo a placement.
    void remove_loaded_unit(int) noexcept override { fault = "took back a unit that was placed"; }
    void cancel_pending_placement() override {
        if (!placed.empty()) fault = "gave up a waiting placement after placing";
    }

private:
    const State& state_;
};

}  // namespace

std::string check_unit_load(QByteArrayView input) {
    // One state for all runs: building 1001 records each time would dominate the run.
    static const std::unique_ptr<State> state = std::make_unique<State>();
    static AnsweringUi answers;
    static const ScopedUi scoped(answers);
    State& s = *state;

    // With 44 as first byte: 44 % 3 is 2, so zoom 3; 44 & 4 is set, so small icons; 44 >> 3 is 5
    // and 5 % 4 is 1, so 3 units are present; 44 & 32 is set, so units_saved starts true.
    const auto setup = input.isEmpty() ? 0u : static_cast<unsigned>(static_cast<std::uint8_t>(input[0]));
    s.zoom_level = static_cast<std::int16_t>(1 + setup % 3);
    s.pref_small_units = (setup & 4) != 0;
    static constexpr int kPresent[] = {0, 3, 990, 999};
    s.unit_count = static_cast<std::int16_t>(kPresent[(setup >> 3) % 4]);
    s.cur_unit = 2;
    s.units_saved = (setup & 32) != 0;
    const bool saved_before = s.units_saved;
    const int before = s.unit_count;
    // Only the slots a load may write need a known content.
    for (int i = before; i < std::min(before + 8, kMaxUnits + 1); ++i) s.units[i] = Unit{};
    // Must follow the reset above, which would wipe this marker from the first slot a load would
    // write.
    s.units[before].name = QStringLiteral("untouched");

    const RecordImage image(kUnitSlotLength, input.isEmpty() ? QByteArray() : input.sliced(1).toByteArray());
    CountingPlacer placer(s);
    const int shown_before = answers.shown;
    const int asked_before = answers.asked;
    const UnitLoadResult result = load_unit_image(s, placer, image, QStringLiteral("fuzz.uni"));
    const int shown = answers.shown - shown_before;

    if (!placer.fault.empty()) return placer.fault;
    if (s.units_saved != saved_before) return "units_saved changed";
    if (result == UnitLoadResult::Loaded) {
        const int n = s.unit_count - before;
        if (n < 1 || s.unit_count > kMaxUnits) return "loaded an impossible number of units";
        if (static_cast<int>(placer.placed.size()) != n) return "not every loaded unit was placed";
        if (s.cur_unit != s.unit_count - 1) return "cur_unit is not the last unit loaded";
        for (int i = before; i < s.unit_count; ++i)
            if (unit_error(s.units[i]) != 0) return "a loaded unit fails the unit checks";
        return {};
    }
    if (s.unit_count != before || s.cur_unit != 2) return "a load that did not happen changed the counters";
    if (!placer.placed.empty()) return "a refused file placed units";
    if (s.units[before].name != QStringLiteral("untouched")) return "a refused file changed a slot";
    // A file that does not read in the current layout asks first, then may be refused.
    const int asked = answers.asked - asked_before;
    if (asked > 1) return "the previous-version question was asked twice";
    if (result == UnitLoadResult::Declined && (asked != 1 || shown != 1)) return "a declined file said more";
    // The question counts as a shown box too: Yes followed by a refusal gives shown 2 and asked 1,
    // which leaves one message.
    if (result == UnitLoadResult::Refused && shown - asked != 1) return "a refused file must say why, once";
    if (result == UnitLoadResult::NothingLoaded && shown != 0) return "an empty file showed a message";
    return {};
}

}  // namespace vimra::check
