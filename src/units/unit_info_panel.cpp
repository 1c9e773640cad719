#include "units/unit_info_panel.h"

#include "map/frm_enter_coord.h"
#include "map/grid_reference.h"
#include "map/map_view.h"
#include "model/force_element.h"
#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/image_control.h"
#include "platform/core/conventions.h"
#include "platform/ui/option_group.h"
#include "units/frm_force_edit.h"
#include "units/frm_unit_player_info.h"
#include "units/place_unit.h"
#include "units/unit_layer.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>

namespace vimra {

namespace {

QColor rgb(std::int32_t colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

}  // namespace

UnitInfoPanel::UnitInfoPanel(State& state, MapView& view, UnitLayer& units, QWidget* picUnitInfo)
    : QObject(picUnitInfo), s_(state), view_(view), units_(units), panel_(picUnitInfo), player_info_([this] {
          return std::make_unique<FrmUnitPlayerInfo>(panel_->window());
      }) {
    pick_element = [this](int element) { record_pick(element); };
    build();
}

UnitInfoPanel::~UnitInfoPanel() = default;

QPushButton* UnitInfoPanel::button(const char* name) const {
    return panel_->findChild<QPushButton*>(QString::fromLatin1(name));
}

void UnitInfoPanel::show_unit_info() {
    // While a new unit waits for its placing click cur_unit names its slot, which has nothing on
    // the map yet: the panel goes on showing its own unit (a zoom step refreshes it meanwhile).
    const int slot = placement_pending(s_) ? shown_unit_ : s_.cur_unit;
    if (slot < 0 || slot > kMaxUnits || !units_.imgUnit().exists(slot)) return;
    const Unit& u = s_.units[static_cast<std::size_t>(slot)];
    const ImageControl& icon = units_.icon(slot);
    shown_unit_ = slot;

    QPalette palette = picUIunit_->palette();
    palette.setColor(QPalette::Window, rgb(u.color));
    picUIunit_->setPalette(palette);
    picUIunit_->setPixmap(QPixmap::fromImage(icon.picture()));
    if (!icon.picture().isNull()) picUIunit_->resize(icon.picture().size());

    txtUIname_->setText(u.name);
    lblUItype_->setText(u.type_text);
    lblUIsupplytext_->setText(QString::number(u.supply));
    lblUIexptext_->setText(u.experience);
    lblFOWvalue_->setText(QString::number(u.fow));

    lstUIforce_->clear();
    for (int i = 0; i < std::min<int>(u.force_count, kMaxForceElements); ++i)
        lstUIforce_->addItem(panel_line(u, i));

    // The position is the icon's: the record's top and left may still be those of another zoom.
    const auto x = to_int16(round_half_even(icon.left() + icon.width() / 2));
    const auto y = to_int16(round_half_even(icon.top() + icon.height() / 2));
    const GridText grid = pixel_to_grid(s_, x, y);
    show_position(grid.east, grid.north);

    // Showing the record's orientation is not choosing one: the option's handler must not run
    // its edit here. A value no option stands for (from a damaged file) shows none.
    filling_ = true;
    if (u.orientation >= 0 && u.orientation <= 8) optOrientation_->select(u.orientation);
    else optOrientation_->clear();
    filling_ = false;

    panel_->show();
    enable_edit_unit();
}

bool UnitInfoPanel::take_shown_unit() {
    cancel_pending_placement(s_);
    const int slot = shown_unit_;
    if (slot < 0 || slot >= s_.unit_count || !units_.imgUnit().exists(slot)) return false;
    s_.cur_unit = static_cast<std::int16_t>(slot);
    return true;
}

void UnitInfoPanel::show_position(const QString& east, const QString& north) {
    lblUIeastcoord_->setText(east);
    lblUInorthcoord_->setText(north);
}

void UnitInfoPanel::disable_transfer() { button("cmdTransfer")->setEnabled(false); }

void UnitInfoPanel::lstUIforce_Click() {
    const QListWidgetItem* line = lstUIforce_->currentItem();
    if (line == nullptr || line->text().isEmpty() || !take_shown_unit()) return;
    button("cmdTransfer")->setEnabled(true);
    pick_element(lstUIforce_->row(line));
}

void UnitInfoPanel::record_pick(int element) {
    if (s_.cur_unit < 0 || s_.cur_unit > kMaxUnits || element < 0 || element >= kMaxForceElements) return;
    const Unit& u = s_.units[static_cast<std::size_t>(s_.cur_unit)];
    const auto i = static_cast<std::size_t>(element);
    s_.transfer_index = static_cast<std::int16_t>(element);
    s_.transfer_name = u.fe_name[i];
    s_.transfer_qty = QString::number(u.fe_qty[i]);
    s_.transfer_strength = QString::number(u.fe_strength[i]);
    s_.transfer_exp = u.fe_exp[i];
}

void UnitInfoPanel::lstUIforce_DblClick() {
    const QListWidgetItem* line = lstUIforce_->currentItem();
    if (line == nullptr || !take_shown_unit()) return;
    const int i = lstUIforce_->row(line);
    if (i < 0 || i >= kMaxForceElements) return;
    const Unit& u = s_.units[static_cast<std::size_t>(s_.cur_unit)];
    const auto k = static_cast<std::size_t>(i);
    s_.forceedit_source = 1;
    {
        FrmForceEdit editor(s_, panel_->window());
        editor.txtForce()->setText(u.fe_name[k]);
        editor.txtQty()->setText(QString::number(u.fe_qty[k]));
        editor.txtStr()->setText(QString::number(u.fe_strength[k]));
        editor.exp = u.fe_exp[k];
        const int option = FrmForceEdit::experience_option(u.fe_exp[k]);
        if (option >= 0) editor.optXP().select(option);
        editor.panel_selection = [this] { return lstUIforce_->currentRow(); };
        show_modal(editor);
    }
    show_unit_info();
}

void UnitInfoPanel::optOrientation_Click(int index) {
    if (filling_ || !take_shown_unit()) return;
    s_.units[static_cast<std::size_t>(s_.cur_unit)].orientation = static_cast<std::int16_t>(index);
    s_.changes.notify(ChangeKind::unit_orientation, s_.cur_unit);
    s_.units_saved = false;
    view_.refresh();  // the orientation arcs follow
}

bool UnitInfoPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picUIunit_ && event->type() == QEvent::MouseButtonDblClick) {
        picUIunit_DblClick();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void UnitInfoPanel::picUIunit_DblClick() {
    if (!take_shown_unit()) return;
    FrmUnitPlayerInfo& window = player_info_.get();
    window.fill(s_.units[static_cast<std::size_t>(s_.cur_unit)]);
    show_modeless(window);
}

void UnitInfoPanel::cmdEnterCoord_Click() {
    if (!take_shown_unit() || !ask_grid_reference(s_, view_, panel_->window())) return;
    const ImageControl& icon = units_.icon(s_.cur_unit);
    s_.drag_dx = 0;
    s_.drag_dy = 0;
    s_.coord_x = to_int16(round_half_even(s_.coord_x - icon.width() / 2));
    s_.coord_y = to_int16(round_half_even(s_.coord_y - icon.height() / 2));
    units_.move_unit(s_.coord_x, s_.coord_y);
}

// While the area of operations or the waypoints of the selected unit are being drawn, clicks on
// unit icons belong to that tool: an orders dialog or an element transfer started then would
// overwrite the backup the waypoint entry returns to, or select the receiving unit and send the
// tool's remaining clicks to it. The same holds for as long as an orders dialog is loaded.
bool UnitInfoPanel::unit_tool_running() const { return s_.aoo_mode || s_.waypt_mode || s_.orders_open; }

void UnitInfoPanel::cmdUnitOrders_Click() {
    if (unit_tool_running() || !take_shown_unit()) return;
    // A pending transfer would take the waypoint entry's clicks on unit icons.
    s_.transfer_mode = false;
    s_.unit_backup = s_.units[static_cast<std::size_t>(s_.cur_unit)];
    open_orders(s_.cur_unit);
}

void UnitInfoPanel::cmdTransfer_Click() {
    if (unit_tool_running() || !take_shown_unit()) return;
    s_.transfer_mode = true;
}

void UnitInfoPanel::cmdDrawArea_Click() {
    if (!take_shown_unit()) return;
    // As for the orders: a pending transfer would take the tool's clicks on unit icons.
    s_.transfer_mode = false;
    start_aoo();
}

}  // namespace vimra
