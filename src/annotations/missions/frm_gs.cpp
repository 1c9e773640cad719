/*
 * Builds the general-support dialog and carries its entries to and from mission records. Update
 * takes one snapshot of the entries, has its texts checked, then the grid reference, and only then
 * hands a finished record to the owner. The pattern and direction live twice, as pressed buttons
 * in the option groups and as the chosen fields; the click handlers copy the first into the
 * second, and the checks read only the fields. In edit mode a successful Update or a confirmed
 * Delete closes the dialog, in new mode it stays open for the next mission.
 */
#include "annotations/missions/frm_gs.h"

#include "annotations/missions/gs_entry.h"
#include "annotations/missions/gs_missions.h"
#include "model/records.h"
#include "model/state.h"
#include "platform/ui/option_group.h"
#include "platform/ui/ui_services.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace vimra {
namespace {

// The options in the order the dialog shows them, each with its index.
struct PatternOption {
    int index;
    const char* caption;
};
// The index, not the position in the row, is what a mission stores: the first button, "Rad 100",
// has index 4. Reordering the row is harmless, renumbering changes the meaning of stored missions.
constexpr PatternOption kPatterns[] = {
    {4, "Rad 100"}, {0, "Rad 200"}, {1, "Rad 400"}, {3, "Rad 1000"}, {2, "Line"}};
// The position is the stored direction: 0 for N-S, 1 for E-W.
const char* const kDirections[] = {"N-S", "E-W"};

// Created without a parent; the box gets one when its layout is installed on a widget.
QLineEdit* text_box(const char* name, bool centred = false) {
    auto* t = new QLineEdit;
    t->setObjectName(QString::fromLatin1(name));
    if (centred) t->setAlignment(Qt::AlignCenter);
    return t;
}

QPushButton* push_option(const QString& name, const char* caption) {
    auto* b = new QPushButton(QString::fromLatin1(caption));
    b->setObjectName(name);
    b->setCheckable(true);
    // Qt makes push buttons in a dialog auto-default, so Enter could otherwise press a pattern or
    // direction by accident.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// Both choices start at kNothingChosen, which check_gs_entry recognises, so a fresh dialog cannot
// store a mission before a pattern is clicked.
FrmGS::FrmGS(State& state, bool& setgs, ToolFrameHooks frame, GsMissions& owner, QWidget* parent)
    : FireDialog(state, setgs, std::move(frame), parent),
      chosen_pattern(kNothingChosen),
      chosen_direction(kNothingChosen),
      owner_(owner) {
    setObjectName(QStringLiteral("frmGS"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title_label(QStringLiteral("General Support")));
    layout->addLayout(coordinate_rows());
    layout->addLayout(entry_rows());
    layout->addWidget(pattern_rows());
    layout->addLayout(button_row());
    // The layout holds the window at its size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdUpdate(), &QPushButton::clicked, this, [this] { cmdUpdate_Click(); });
    connect(cmdClear(), &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdDel(), &QPushButton::clicked, this, [this] { cmdDel_Click(); });
}

QLayout* FrmGS::entry_rows() {
    txtBattery_ = text_box("txtBattery");
    txtStart_ = text_box("txtStart");
    txtEnd_ = text_box("txtEnd");
    txtRate_ = text_box("txtRate", true);
    txtShells_ = text_box("txtShells", true);
    // Only the three free texts need this; rate and shells must read as numbers when Update checks
    // them.
    for (QLineEdit* box : {txtBattery_, txtStart_, txtEnd_}) refuse_double_quotes(box);

    auto* grid = new QGridLayout;
    grid->addWidget(caption_label("Label2", QStringLiteral("Battery:")), 0, 0);
    grid->addWidget(txtBattery_, 0, 1);
    grid->addWidget(caption_label("Label3", QStringLiteral("Barrage start:")), 1, 0);
    grid->addWidget(txtStart_, 1, 1);
    grid->addWidget(caption_label("Label6", QStringLiteral("Barrage end:")), 2, 0);
    grid->addWidget(txtEnd_, 2, 1);
    grid->addWidget(caption_label("Label4", QStringLiteral("Rate:")), 3, 0);
    grid->addWidget(txtRate_, 3, 1);
    grid->addWidget(caption_label("Label5", QStringLiteral("Total number of shells:")), 4, 0);
    grid->addWidget(txtShells_, 4, 1);
    return grid;
}

QWidget* FrmGS::pattern_rows() {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(caption_label("Label7", QStringLiteral("Select fire pattern:")));

    optPattern_ = new OptionGroup(this);
    auto* row = new QHBoxLayout;
    for (const PatternOption& p : kPatterns) {
        // The index goes into the object name as well as the group, so "optPattern(4)" is the
        // button that reports 4.
        QPushButton* b = push_option(QStringLiteral("optPattern(%1)").arg(p.index), p.caption);
        optPattern_->add(p.index, b);
        row->addWidget(b);
    }
    optPattern_->set_handler([this](int index) { optPattern_Click(index); });
    layout->addLayout(row);

    frmLine_ = new QGroupBox(QStringLiteral("Line pattern data"));
    frmLine_->setObjectName(QStringLiteral("frmLine"));
    auto* line = new QGridLayout(frmLine_);
    txtLength_ = text_box("txtLength", true);
    line->addWidget(caption_label("Label8", QStringLiteral("Length:")), 0, 0);
    line->addWidget(txtLength_, 0, 1);
    line->addWidget(caption_label("Label9", QStringLiteral("meters")), 0, 2);
    line->addWidget(caption_label("Label10", QStringLiteral("Line runing:")), 1, 0);
    optAngle_ = new OptionGroup(this);
    for (int k = 0; k < 2; ++k) {
        QPushButton* b = push_option(QStringLiteral("optAngle(%1)").arg(k), kDirections[k]);
        optAngle_->add(k, b);
        // Column 0 holds the caption, so directions 0 and 1 sit in columns 1 and 2.
        line->addWidget(b, 1, k + 1);
    }
    optAngle_->set_handler([this](int index) { optAngle_Click(index); });
    // The frame's room stays while it is hidden: the dialog keeps its size and the buttons below
    // stay under the pointer when a pattern click shows or hides it.
    QSizePolicy keep_room = frmLine_->sizePolicy();
    keep_room.setRetainSizeWhenHidden(true);
    frmLine_->setSizePolicy(keep_room);
    // Hidden until optPattern_Click receives the line pattern.
    frmLine_->setVisible(false);
    layout->addWidget(frmLine_);
    return box;
}

// The caller must pass a valid index into gs_missions; it is not checked here. Selecting the
// options, rather than setting the fields, keeps buttons, fields and the line frame in step.
void FrmGS::fill_for_edit(int index) {
    const GsMission& m = state().gs_missions[static_cast<std::size_t>(index)];
    set_edit_mode();
    txtLatdata()->setText(m.north);
    txtLongdata()->setText(m.east);
    txtBattery_->setText(m.battery);
    txtEnd_->setText(m.barrage_end);
    txtStart_->setText(m.barrage_start);
    txtLength_->setText(QString::number(m.line_length));
    txtRate_->setText(QString::number(m.rate));
    txtShells_->setText(QString::number(m.shells));
    // A mission without a line may have been stored with direction 999, as the check demands a
    // direction for the line pattern only. No direction button is selected for it.
    if (m.line_direction == 0 || m.line_direction == 1) optAngle_->select(m.line_direction);
    // Only an edited file could hold another pattern, and the loader refuses such a file.
    bool ok = false;
    const int pattern = m.pattern.toInt(&ok);
    // The record keeps its pattern as text; it is selected only if it reads as a number that has a
    // button.
    if (ok && optPattern_->button(pattern)) optPattern_->select(pattern);
    // Neither store nor delete_current is passed an index, so the number of the mission being
    // edited is left in the state.
    state().cur_gs = static_cast<std::int16_t>(index);
}

// Copies the texts as typed, with no conversion, so that check_gs_entry can judge exactly what the
// user sees.
GsEntry FrmGS::entry() const {
    GsEntry e;
    e.east = txtLongdata()->text();
    e.north = txtLatdata()->text();
    e.battery = txtBattery_->text();
    e.barrage_start = txtStart_->text();
    e.barrage_end = txtEnd_->text();
    e.rate = txtRate_->text();
    e.shells = txtShells_->text();
    e.length = txtLength_->text();
    e.chosen_pattern = chosen_pattern;
    e.chosen_direction = chosen_direction;
    return e;
}

// --- handlers ---------------------------------------------------------------------------------

void FrmGS::cmdUpdate_Click() {
    const GsEntry e = entry();
    // The first refusal is shown and the dialog stays as it is, so the user can correct the one
    // entry and press Update again.
    if (const auto refusal = check_gs_entry(e)) {
        ui().message_box(refusal->text, MsgButtons::OK,
                         refusal->warning ? MsgIcon::Exclamation : MsgIcon::None);
        return;
    }
    const std::optional<GridEntry> at = check_coordinates();
    if (!at) return;
    const bool editing = edit_mode();
    const State& s = state();
    // A false result leaves the dialog open with its entries intact. The last argument is true for
    // a new mission and false for an edited one.
    if (!owner_.store(gs_mission_of(e, at->east, at->north), s.coord_x, s.coord_y, !editing)) return;
    if (editing) {
        close_dialog();
        return;
    }
    // Only the coordinates are reset after a new mission; battery, times, rate, shells and pattern
    // remain, so a similar mission needs just a new place.
    reset_coordinates();
}

void FrmGS::cmdClear_Click() {
    empty_entries();
    optPattern_->clear();
    optAngle_->clear();
    // Clearing the buttons is not enough to rely on: entry() reports these fields, and an old
    // value would let Update pass without a new choice.
    chosen_pattern = kNothingChosen;
    chosen_direction = kNothingChosen;
}

void FrmGS::cmdDel_Click() {
    // Declining leaves both the entries and the mission untouched.
    if (!confirm_delete(QStringLiteral("Delete this general support target?"))) return;
    empty_entries();  // the pattern and direction stay for the next mission
    owner_.delete_current();
    if (edit_mode()) close_dialog();
}

void FrmGS::optPattern_Click(int index) {
    chosen_pattern = static_cast<std::int16_t>(index);
    // Hiding the frame does not erase the length typed in it, so it is there again when the user
    // returns to the line pattern.
    frmLine_->setVisible(index == kLinePattern);
}

void FrmGS::optAngle_Click(int index) { chosen_direction = static_cast<std::int16_t>(index); }

void FrmGS::showEvent(QShowEvent* event) {
    FireDialog::showEvent(event);
    // Moves the dialog whenever it is shown, 80 pixels right and 60 down from the corner of the
    // usable screen area: a corner at (0, 40) puts it at (80, 100). A position the user dragged it
    // to is not kept after hiding.
    if (const QScreen* sc = screen()) move(sc->availableGeometry().topLeft() + QPoint(80, 60));
}

// Shared by Clear and Delete. It leaves pattern and direction alone, which Clear then resets
// itself.
void FrmGS::empty_entries() {
    txtBattery_->clear();
    txtStart_->clear();
    txtEnd_->clear();
    txtShells_->clear();
    txtRate_->clear();
    txtLength_->clear();
    reset_coordinates();
}

}  // namespace vimra
