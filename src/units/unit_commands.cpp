/*
 * Copies, deletes and hides units and opens the list for undeleting or unhiding them. A unit is
 * spread over a record in s_.units and three controls with the same index (icon, marker and name
 * tag), and the commands have to keep these in step. Deleting marks the icon and hiding marks the
 * record; neither frees the slot. Emptying the map ends in unit_slots_replaced, which needs the
 * new count in place before it stops a running blink.
 */
#include "units/unit_commands.h"

#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/image_control.h"
#include "platform/canvas/label_control.h"
#include "platform/canvas/shape_control.h"
#include "platform/ui/ui_services.h"
#include "units/frm_undelete.h"
#include "units/place_unit.h"
#include "units/unit_blink.h"
#include "units/unit_layer.h"

#include <QPushButton>

namespace vimra {

UnitCommands::UnitCommands(State& state, UnitLayer& layer, MapView& view, QWidget* window)
    : s_(state),
      layer_(layer),
      view_(view),
      window_(window),
      blink_(std::make_unique<UnitBlink>(state, layer, view)),
      undelete_([this] {
          auto form = std::make_unique<FrmUndelete>(s_, layer_, window_);
          form->unload = [this] { undelete_.unload(); };
          return form;
      }) {}

// Defined here because the header only declares UnitBlink and FrmUndelete, and destroying the
// members that own them needs the full types.
UnitCommands::~UnitCommands() = default;

bool UnitCommands::slot_placed(int slot) const {
    return slot >= 0 && slot < s_.unit_count && layer_.imgUnit().exists(slot);
}

void UnitCommands::hide_panel() {
    if (hide_unit_panel) hide_unit_panel();
}

// --- copying ------------------------------------------------------------------------------------

void UnitCommands::copy_unit() {
    cancel_pending_placement(s_);
    const int o = s_.cur_unit;
    // The copy goes just past the last counted slot. The test below requires o to be less than n,
    // so source and copy are different slots; n equal to kMaxUnits still passes, making that the
    // last slot a copy can fill.
    const int n = s_.unit_count;
    // With no unit in use slot 0's controls serve the empty slot, and past the last slot there
    // is nowhere to copy to: both give nothing to do.
    if (!slot_placed(o) || n > kMaxUnits) return;

    ControlArrayBase* arrays[] = {&layer_.imgUnit(), &layer_.shpUnit(), &layer_.lblUnitName()};
    for (ControlArrayBase* array : arrays) {
        if (!array->exists(n)) array->load(n);  // a failed placement may have left some behind
    }

    Unit& copy = s_.units[static_cast<std::size_t>(n)];
    copy = s_.units[static_cast<std::size_t>(o)];
    // These fields are not taken over from the source: both counts go back to 1 and the texts to
    // empty, while the rest of the record stays as assigned above.
    copy.aoo_count = 1;
    copy.wpt_count = 1;
    copy.orders_combatmode.clear();
    copy.orders_speed.clear();
    copy.free_text.clear();

    const ImageControl& src_icon = layer_.icon(o);
    ImageControl& img = layer_.icon(n);
    img.set_picture(src_icon.picture());
    img.move(src_icon.left() + 10, src_icon.top() + 10);
    // A reused element could still hold a tag, and "del" is the one delete_unit marks with.
    img.set_tag(QString());
    img.set_visible(true);

    const ShapeControl& src_marker = layer_.marker(o);
    ShapeControl& marker = layer_.marker(n);
    marker.move(src_marker.left() + 1, src_marker.top() + 1);
    marker.set_fill_colour(src_marker.fill_colour());
    marker.set_border_colour(src_marker.border_colour());
    marker.set_visible(true);

    LabelControl& tag = layer_.tag(n);
    tag.set_caption(layer_.tag(o).caption());
    layer_.place_name_tag(n);
    tag.set_visible(s_.unit_names_shown);

    // Raised only after the record and controls are filled, so a throw above leaves the slot
    // uncounted; elements already loaded are found by the exists check on the next try.
    s_.unit_count = static_cast<std::int16_t>(n + 1);
    s_.units_saved = false;
    s_.changes.notify(ChangeKind::unit_record, n);
}

// --- deleting and hiding -------------------------------------------------------------------------

void UnitCommands::delete_unit() {
    cancel_pending_placement(s_);
    const int c = s_.cur_unit;
    if (layer_.imgUnit().exists(c)) {
        ImageControl& img = layer_.icon(c);
        // The deletion mark sits on the icon alone: the record, unit_count and cur_unit stay as
        // they were.
        img.set_tag(QStringLiteral("del"));
        img.set_visible(false);
    }
    hide_panel();
    if (layer_.shpUnit().exists(c)) layer_.marker(c).set_visible(false);
    if (layer_.lblUnitName().exists(c)) layer_.tag(c).set_visible(false);
    s_.units_saved = false;
    s_.changes.notify(ChangeKind::unit_shown, c);
}

void UnitCommands::hide_unit() {
    cancel_pending_placement(s_);
    const int c = s_.cur_unit;
    if (!slot_placed(c)) return;
    layer_.icon(c).set_visible(false);
    layer_.tag(c).set_visible(false);
    layer_.marker(c).set_visible(false);
    // unit_shown_on_map accepts only 0, so -1 keeps the icon away when a blink of this slot ends
    // later.
    s_.units[static_cast<std::size_t>(c)].hidden = -1;
    s_.changes.notify(ChangeKind::unit_shown, c);
    hide_panel();
}

void UnitCommands::delete_all_units() {
    if (!s_.pref_no_warnings &&
        ui().message_box(QStringLiteral("If you delete all units, they cannot be undeleted!") + QChar(10) +
                             QStringLiteral("Are you sure you want to delete all units?"),
                         MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::No)
        return;
    remove_all_units();
}

void UnitCommands::remove_all_units() {
    cancel_pending_placement(s_);

    // Every run-time element goes, also any a failed placement left beyond unit_count.
    ControlArrayBase* arrays[] = {&layer_.imgUnit(), &layer_.shpUnit(), &layer_.lblUnitName()};
    for (ControlArrayBase* array : arrays) {
        for (int i : array->indices()) {
            // Element 0 stays loaded to serve the empty map and is only made invisible below.
            if (i > 0) array->unload(i);
        }
        if (array->exists(0)) array->element(0).set_visible(false);
    }
    if (layer_.lblUnitName().exists(0)) layer_.tag(0).set_caption(QString());
    // The count has to be 0 before unit_slots_replaced, whose finish_now asks unit_shown_on_map:
    // even slot 0, whose icon still exists, then fails the range test and stays invisible.
    s_.unit_count = 0;
    s_.cur_unit = 0;
    hide_panel();
    unit_slots_replaced();
}

// --- the undelete and unhide lists ----------------------------------------------------------------

FrmUndelete* UnitCommands::frmUndelete() const { return undelete_.loaded(); }

void UnitCommands::open_undelete_list(bool unhide) {
    // One mode at a time, and a list built for it: opening the other list while one is open
    // builds the window afresh rather than showing the old lines under the new caption.
    cancel_pending_placement(s_);
    undelete_.unload();
    // Exactly one mode is on, set before get() builds the form: unhide true gives undelete_mode
    // false and unhide_mode true.
    s_.undelete_mode = !unhide;
    s_.unhide_mode = unhide;
    FrmUndelete& form = undelete_.get();
    form.cmdUndelete()->setText(unhide ? QStringLiteral("Unhide selected")
                                       : QStringLiteral("Undelete selected"));
    show_modeless(form);
}

// --- the generation of the slots -------------------------------------------------------------------

void UnitCommands::unit_slots_replaced() {
    // Raised before the notice goes out, so a listener reading slots_generation() already sees the
    // new number.
    ++generation_;
    s_.changes.notify(ChangeKind::unit_record);
    if (undelete_.loaded()) {
        s_.undelete_mode = false;
        s_.unhide_mode = false;
        undelete_.unload();
    }
    blink_->finish_now();
}

}  // namespace vimra
