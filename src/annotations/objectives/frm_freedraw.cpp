/*
 * The settings chosen in this window become the record of the next map area, and the list below
 * them mirrors the areas already closed. Records 0 to map_area_count - 1 in the shared State are
 * closed areas, and list row i stands for record i; the slot at map_area_count is the one being
 * drawn. Start fills that slot and sets map_area_mode, corners are then added outside this window,
 * and area_closed lists the result once the count has been raised. Handlers that remove areas must
 * change records, count and list together. Whatever touches the map itself goes out through the
 * hooks.
 */
#include "annotations/objectives/frm_freedraw.h"

#include "annotations/objectives/map_areas.h"
#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/draw_modes.h"
#include "platform/canvas/map_picture.h"
#include "platform/canvas/shape_control.h"
#include "platform/canvas/system_colour.h"
#include "platform/core/colour.h"
#include "platform/core/conventions.h"
#include "platform/ui/colour_font_dialog.h"
#include "platform/ui/option_group.h"
#include "platform/ui/ui_services.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vimra {
namespace {

constexpr std::int32_t kRed = rgb(255, 0, 0);
constexpr std::int32_t kGrey = rgb(128, 128, 128);
constexpr std::int32_t kBlack = rgb(0, 0, 0);
// Height of a swatch in pixels; the colour sample is twice as wide, and pattern_row derives its
// column spacing from it.
constexpr int kSwatch = 22;

// Returns the widget it was given, so that creating, naming and storing it fit in one expression
// with its own type kept.
template <class W>
W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The swatches' fill styles, in the order of the pattern numbers 0 to 5.
constexpr int kPatternStyles[6] = {fill_style::kHorizontal,     fill_style::kVertical,
                                   fill_style::kUpwardDiagonal, fill_style::kDownwardDiagonal,
                                   fill_style::kCross,          fill_style::kDiagonalCross};

}  // namespace

// build() has to come first, because everything after it works on the widgets. The fd_ settings
// follow before fill_mode_chosen, which reads fd_color for the sample and, for patterns,
// fd_fillstyle for the option to select.
FrmFreedraw::FrmFreedraw(State& state, FreedrawHooks hooks, QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::FramelessWindowHint), s_(state), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("frmFreedraw"));
    setWindowTitle(kProgramTitle);
    setModal(false);
    build();
    move(8, 120);

    fd_color = kRed;
    show_swatch(fd_color);
    fd_drawmode = kDrawSemiTransparent;
    fd_fillmode = kFillColor;
    fd_fillstyle = 0;
    optTrans_->setChecked(true);
    optFillColor_->setChecked(true);
    fill_mode_chosen(kFillColor);  // its effects also when it was selected already
    fill_list();
    // Opening the window starts no drawing: clicks belong to an area only after Start has set this
    // flag, and while it is set Delete and Del. all do nothing.
    s_.map_area_mode = false;
}

FrmFreedraw::~FrmFreedraw() = default;

// Widgets are created without a parent and get one when their layout is attached to a frame or to
// the dialog, which then owns them. The option groups and connections come last, since they need
// the finished buttons, including the six that pattern_row stores in optPattern_.
void FrmFreedraw::build() {
    auto* heading = named(new QLabel(QStringLiteral("Draw areas on the map")), "Label1");
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);

    auto* frame1 = named(new QGroupBox(QStringLiteral("Select fill mode")), "Frame1");
    optNone_ = named(new QRadioButton(QStringLiteral("No fill")), "optNone");
    optFillColor_ = named(new QRadioButton(QStringLiteral("Color")), "optFillColor");
    optFillPatt_ = named(new QRadioButton(QStringLiteral("Pattern")), "optFillPatt");
    auto* modes = new QVBoxLayout(frame1);
    for (QRadioButton* b : {optNone_, optFillColor_, optFillPatt_}) modes->addWidget(b);

    auto* frame2 = named(new QGroupBox(QStringLiteral("Select draw mode")), "Frame2");
    optOpaq_ = named(new QRadioButton(QStringLiteral("Opaque")), "optOpaq");
    optTrans_ = named(new QRadioButton(QStringLiteral("Semi-transparent")), "optTrans");
    auto* draw = new QVBoxLayout(frame2);
    draw->addWidget(optOpaq_);
    draw->addWidget(optTrans_);

    cmdColor_ = named(new QPushButton(QStringLiteral("Select color")), "cmdColor");
    picColor_ = named(new QLabel, "picColor");
    picColor_->setFixedSize(kSwatch * 2, kSwatch);
    // A label does not paint its background by itself; without this the colour that show_swatch
    // puts in the palette would stay invisible.
    picColor_->setAutoFillBackground(true);

    auto* frame3 = named(new QGroupBox(QStringLiteral("Select fill pattern")), "Frame3");
    auto* patterns = new QHBoxLayout(frame3);
    patterns->addWidget(pattern_row(), 0, Qt::AlignHCenter);

    auto* label2 = named(new QLabel(QStringLiteral("Name")), "Label2");
    txtName_ = named(new QLineEdit, "txtName");
    txtName_->setMaxLength(50);
    cmdStartDraw_ = named(new QPushButton(QStringLiteral("Start")), "cmdStartDraw");
    cmdClear_ = named(new QPushButton(QStringLiteral("Clear current")), "cmdClear");
    cmdExit_ = named(new QPushButton(QStringLiteral("Exit")), "cmdExit");
    lstDraw_ = named(new QListWidget, "lstDraw");
    lstDraw_->setMaximumHeight(128);  // the window stays within a laptop's screen beside the map
    cmdFind_ = named(new QPushButton(QStringLiteral("Find")), "cmdFind");
    cmdDelete_ = named(new QPushButton(QStringLiteral("Delete")), "cmdDelete");
    cmdDelAll_ = named(new QPushButton(QStringLiteral("Del. all")), "cmdDelAll");
    // Both act on the current list row, so they stay off until lstDraw_Click finds one.
    cmdFind_->setEnabled(false);
    cmdDelete_->setEnabled(false);

    auto* colour = new QHBoxLayout;
    colour->addWidget(cmdColor_);
    colour->addWidget(picColor_);
    auto* drawing = new QHBoxLayout;
    for (QPushButton* b : {cmdStartDraw_, cmdClear_, cmdExit_}) drawing->addWidget(b);
    auto* list_buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdFind_, cmdDelete_, cmdDelAll_}) list_buttons->addWidget(b);
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(frame1);
    layout->addWidget(frame2);
    layout->addLayout(colour);
    layout->addWidget(frame3);
    layout->addWidget(label2);
    layout->addWidget(txtName_);
    layout->addLayout(drawing);
    layout->addWidget(lstDraw_);
    layout->addLayout(list_buttons);
    // Ties the window to the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Push buttons in a QDialog are auto-default, so Enter typed in the name box would press one
    // of them.
    for (QPushButton* b : {cmdStartDraw_, cmdClear_, cmdExit_, cmdFind_, cmdDelete_, cmdDelAll_, cmdColor_})
        b->setAutoDefault(false);

    fill_modes_ = new OptionGroup(this);
    fill_modes_->add(optNone_, [this] { fill_mode_chosen(kFillNone); });
    fill_modes_->add(optFillColor_, [this] { fill_mode_chosen(kFillColor); });
    fill_modes_->add(optFillPatt_, [this] { fill_mode_chosen(kFillPattern); });
    draw_modes_ = new OptionGroup(this);
    draw_modes_->add(optOpaq_, [this] { fd_drawmode = kDrawOpaque; });
    draw_modes_->add(optTrans_, [this] { fd_drawmode = kDrawSemiTransparent; });
    patterns_ = new OptionGroup(this);
    // The option's position is the pattern number stored in the record; i is captured by value
    // because the handler runs long after the loop has ended.
    for (int i = 0; i < 6; ++i)
        patterns_->add(optPattern(i), [this, i] { fd_fillstyle = static_cast<std::int16_t>(i); });

    connect(cmdColor_, &QPushButton::clicked, this, [this] { cmdColor_Click(); });
    connect(cmdStartDraw_, &QPushButton::clicked, this, [this] { cmdStartDraw_Click(); });
    connect(cmdClear_, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdExit_, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    connect(lstDraw_, &QListWidget::itemClicked, this, [this] { lstDraw_Click(); });
    // An entry chosen with the arrow keys is chosen as a click chooses it.
    connect(lstDraw_, &QListWidget::itemSelectionChanged, this, [this] {
        // The signal also comes when a selection is removed, which must not enable the buttons. A
        // mouse click can reach lstDraw_Click by both connections; that does no harm, as it only
        // enables them.
        if (!lstDraw_->selectedItems().isEmpty()) lstDraw_Click();
    });
    connect(lstDraw_, &QListWidget::itemDoubleClicked, this, [this] { lstDraw_DblClick(); });
    connect(cmdFind_, &QPushButton::clicked, this, [this] { cmdFind_Click(); });
    connect(cmdDelete_, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(cmdDelAll_, &QPushButton::clicked, this, [this] { cmdDelAll_Click(); });
}

// Each option stands over its swatch, the centre of its round indicator on the swatch's centre,
// whatever width the style gives the indicator. Placed by hand: a layout centres a button's
// whole box, not its indicator.
QWidget* FrmFreedraw::pattern_row() {
    // 34 pixels per column. Column i has its centre at 34 * i + 17, and its swatch starts at 34 *
    // i + 6, so that 6 + 11 = 17 gives the same centre.
    constexpr int pitch = kSwatch + 12;
    auto* row = new QWidget;
    int options_height = 0;
    for (int i = 0; i < 6; ++i) {
        auto* option = new QRadioButton(row);
        option->setObjectName(QStringLiteral("optPattern"));
        option->setProperty("index", i);
        // The size must be settled before the style is asked, because initFrom copies the button's
        // rectangle and the indicator is placed within it.
        option->adjustSize();
        QStyleOptionButton look;
        look.initFrom(option);
        const QRect dot = option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &look, option);
        const double centre = i * pitch + pitch / 2.0;
        // With an indicator 13 wide at x = 0, option 0 goes to 17 - 6.5 = 10.5, rounded to the
        // even 10, and option 1 to 51 - 6.5 = 44.5, rounded to 44. The spacing of 34 is kept.
        option->move(static_cast<int>(round_half_even(centre - dot.x() - dot.width() / 2.0)), 0);
        options_height = std::max(options_height, option->height());
        optPattern_[static_cast<std::size_t>(i)] = option;
    }
    picPatterns_ = new MapPicture(row);
    picPatterns_->setObjectName(QStringLiteral("picPatterns"));
    picPatterns_->set_auto_size(false);
    // The picture starts below the tallest option; its 26 pixels of height leave 2 above and 2
    // below each swatch.
    picPatterns_->setGeometry(0, options_height + 2, 6 * pitch, kSwatch + 4);
    auto& swatches = picPatterns_->add_array<ShapeControl>(QStringLiteral("Shape1"), 0);
    for (int i = 0; i < 6; ++i) {
        ShapeControl& c = i == 0 ? swatches(0) : swatches.load(i);
        c.set_shape(shape_kind::kCircle);
        c.set_fill_style(kPatternStyles[i]);
        c.move(i * pitch + (pitch - kSwatch) / 2.0, 2, kSwatch, kSwatch);
        c.set_visible(true);
    }
    // QRect::bottom() is the last row inside the rectangle, so one more gives the height. The size
    // is fixed by hand because the row has no layout to report one.
    row->setFixedSize(6 * pitch, picPatterns_->geometry().bottom() + 1);
    return row;
}

ShapeControl& FrmFreedraw::Shape1(int index) const {
    return picPatterns_->array<ShapeControl>(QStringLiteral("Shape1"))(index);
}

// Takes a plain colour or a system colour such as kButtonFace; resolve_colour turns either into
// what the palette needs. The number as passed is kept in the "colour" property, since the palette
// holds only the resolved colour.
void FrmFreedraw::show_swatch(std::int32_t colour) {
    QPalette p = picColor_->palette();
    p.setColor(QPalette::Window, resolve_colour(colour));
    picColor_->setPalette(p);
    picColor_->setProperty("colour", colour);
}

// Switching off greys the swatches and clears the selected option but does not write fd_fillstyle,
// so switching on can select the remembered pattern again.
void FrmFreedraw::set_patterns(bool on) {
    for (int i = 0; i < 6; ++i) {
        optPattern(i)->setEnabled(on);
        Shape1(i).set_fill_colour(on ? kBlack : kGrey);
        Shape1(i).set_border_colour(on ? kBlack : kGrey);
    }
    if (on) {
        patterns_->select(fd_fillstyle);
    } else {
        patterns_->clear();
    }
}

// Colour button and draw modes are usable only with a colour fill, the patterns only with a
// pattern fill. Outside colour mode the sample shows the button face, while fd_color keeps the
// chosen colour for a later return.
void FrmFreedraw::fill_mode_chosen(int mode) {
    fd_fillmode = static_cast<std::int16_t>(mode);
    cmdColor_->setEnabled(mode == kFillColor);
    show_swatch(mode == kFillColor ? fd_color : syscolour::kButtonFace);
    set_patterns(mode == kFillPattern);
    optOpaq_->setEnabled(mode == kFillColor);
    optTrans_->setEnabled(mode == kFillColor);
}

void FrmFreedraw::cmdColor_Click() {
    ColourFontDialog dialog;
    dialog.colour = fd_color;
    // A cancelled dialog leaves both the setting and the sample as they were.
    if (!dialog.show_colour()) return;
    fd_color = dialog.colour;
    show_swatch(fd_color);
}

// Prepares the slot behind the closed areas without raising map_area_count; the area counts as
// closed only later. The limit is checked first, so a full table gives its message even when
// another tool would block the start.
void FrmFreedraw::cmdStartDraw_Click() {
    if (s_.map_area_count >= kMaxMapAreas) {
        ui().message_box(QStringLiteral("No more than 100 map area drawings possible.\n"
                                        "You must delete some before drawing new ones."),
                         MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    if (s_.map_area_count < 0 || !hooks_.may_start()) return;
    MapArea& area = s_.map_areas[static_cast<std::size_t>(s_.map_area_count)];
    // Corners are numbered from 1 and next_node is the number the next one gets, so 1 means no
    // corner yet.
    area.next_node = 1;
    // One field serves both kinds of fill: a colour or a pattern number from 0 to 5, told apart by
    // fill_mode. With no fill neither line runs and the field keeps its former value.
    if (fd_fillmode == kFillColor) area.fill = fd_color;
    if (fd_fillmode == kFillPattern) area.fill = fd_fillstyle;
    area.draw_mode = fd_drawmode;
    area.fill_mode = fd_fillmode;
    area.name = txtName_->text();
    // Start and Exit stay off until area_closed, so a drawing can be neither begun twice nor left
    // through this window halfway.
    cmdStartDraw_->setEnabled(false);
    cmdExit_->setEnabled(false);
    s_.draw_point_no = 1;
    cmdFind_->setEnabled(false);
    cmdDelete_->setEnabled(false);
    s_.map_area_mode = true;
    s_.map_areas_saved = false;
    hooks_.changed();
}

// The question is skipped when warnings are switched off. Only the slot at map_area_count is
// reset, so closed areas are untouched, and its settings from Start remain in force.
void FrmFreedraw::cmdClear_Click() {
    if (!s_.pref_no_warnings && ui().message_box(QStringLiteral("Clear current drawing and restart?"),
                                                 MsgButtons::YesNo, MsgIcon::Question) != MsgAnswer::Yes)
        return;
    if (s_.map_area_count >= 0 && s_.map_area_count <= kMaxMapAreas)
        s_.map_areas[static_cast<std::size_t>(s_.map_area_count)].next_node = 1;
    // The corner counter and the remaining-corners read-out start over with the area.
    s_.draw_point_no = 1;
    hooks_.restarted();
    hooks_.changed();
}

void FrmFreedraw::cmdExit_Click() { hooks_.exit(); }

void FrmFreedraw::lstDraw_Click() {
    if (lstDraw_->currentRow() < 0) return;
    cmdFind_->setEnabled(true);
    cmdDelete_->setEnabled(true);
}

void FrmFreedraw::lstDraw_DblClick() {
    const int i = lstDraw_->currentRow();
    // The row must stand for a closed record; currentRow is -1 when there is none.
    if (i < 0 || i >= s_.map_area_count) return;
    const QString name = ui().input_box(QStringLiteral("Enter a new name for this are."),
                                        QStringLiteral("new name here"));
    s_.map_areas[static_cast<std::size_t>(i)].name = name;
    // Entries count from 1 and rows from 0, so row 2 becomes "3: Lake".
    lstDraw_->item(i)->setText(map_area_entry(i + 1, name));
    s_.map_areas_saved = false;
}

// The last corner stands for the area's place: with next_node 4, corners 1 to 3 exist and the
// marker goes to nodes[3].
void FrmFreedraw::cmdFind_Click() {
    const int i = lstDraw_->currentRow();
    if (i < 0 || i >= s_.map_area_count) return;
    const MapArea& area = s_.map_areas[static_cast<std::size_t>(i)];
    // An area closed before its first corner has no place to find.
    const int last = area.next_node - 1;
    if (last < 1 || last > kMaxNodes) return;
    const MapPoint& p = area.nodes[static_cast<std::size_t>(last)];
    hooks_.find(p.x, p.y);
}

void FrmFreedraw::cmdDelete_Click() {
    const int i = lstDraw_->currentRow();
    // A click in the list can enable the button during a drawing, so the mode is checked here too:
    // a lower count would make another slot the one being drawn.
    if (s_.map_area_mode || i < 0 || i >= s_.map_area_count) return;
    // Closes the gap by moving later records down one: of four areas with row 1 deleted, record 2
    // goes to 1 and 3 to 2, and the count becomes 3.
    for (int k = i; k < s_.map_area_count - 1; ++k)
        s_.map_areas[static_cast<std::size_t>(k)] = s_.map_areas[static_cast<std::size_t>(k) + 1];
    s_.map_area_count = static_cast<std::int16_t>(s_.map_area_count - 1);
    // takeItem removes the entry from the list but hands its ownership to the caller, so it has to
    // be deleted here.
    delete lstDraw_->takeItem(i);
    s_.map_areas_saved = false;
    hooks_.changed();
}

void FrmFreedraw::cmdDelAll_Click() {
    if (lstDraw_->count() == 0 || s_.map_area_mode) return;
    if (!s_.pref_no_warnings && ui().message_box(QStringLiteral("Please confirm delete all map areas!"),
                                                 MsgButtons::YesNo, MsgIcon::Question) != MsgAnswer::Yes)
        return;
    // The count alone decides which records are areas; the old contents stay in the array until a
    // new drawing overwrites them.
    s_.map_area_count = 0;
    lstDraw_->clear();
    cmdFind_->setEnabled(false);
    cmdDelete_->setEnabled(false);
    s_.map_areas_saved = false;
    hooks_.changed();
}

// Expects map_area_count to include the new area already: with a count of 1 it reads record 0 and
// appends entry 1. Appending keeps row and record index equal. Find and Delete are left to the
// next choice in the list.
void FrmFreedraw::area_closed() {
    cmdStartDraw_->setEnabled(true);
    cmdExit_->setEnabled(true);
    const int n = s_.map_area_count;
    lstDraw_->addItem(map_area_entry(n, s_.map_areas[static_cast<std::size_t>(n) - 1].name));
}

// Rebuilding drops the selection, so Find and Delete go off with it.
void FrmFreedraw::fill_list() {
    lstDraw_->clear();
    for (int i = 0; i < s_.map_area_count; ++i)
        lstDraw_->addItem(map_area_entry(i + 1, s_.map_areas[static_cast<std::size_t>(i)].name));
    cmdFind_->setEnabled(false);
    cmdDelete_->setEnabled(false);
}

}  // namespace vimra
