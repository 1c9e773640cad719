/*
 * Builds and runs the dialog that chooses what a map export draws. One table ties each check box
 * to a bool member of State, and its index also picks the slot in checks_ and the cell in the
 * grid. Form_Load copies the flags into the boxes and cmdSave_Click copies them back, so in
 * between the user edits only the boxes. Cancelling leaves those flags alone and raises
 * savemap_canceled instead.
 */
#include "files/export/frm_save_map.h"

#include "model/state.h"
#include "platform/canvas/point_font.h"
#include "platform/ui/ui_services.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace vimra {
namespace {

struct Choice {
    const char* name;
    const char* caption;
    // Pointer to member, applied to a live object as s_.*flag, so loading and saving can loop over
    // the table.
    bool State::*flag;
};

// Left column first, top to bottom, then the right column.
constexpr std::array<Choice, FrmSaveMap::kChoices> kChoiceTable{{
    {"chkUnits", "Units", &State::savemap_units},
    {"chkUnitNames", "Unit name", &State::savemap_unit_names},
    {"chkOrientation", "Unit orientation", &State::savemap_orientation},
    {"chkOperation", "Unit area of operation", &State::savemap_aoo},
    {"chkUnitWaypt", "Unit waypoints", &State::savemap_waypts},
    {"chkLabels", "Labels", &State::savemap_labels},
    {"chkArrows", "Arrows", &State::savemap_arrows},
    {"chkObj", "Objectives", &State::savemap_objectives},
    {"chkMapArea", "Map areas", &State::savemap_map_areas},
    {"chkGrid", "Map grid", &State::savemap_grid},
    {"chkPolyline", "Polylines", &State::savemap_polylines},
    {"chkTRP", "Num. targets", &State::savemap_targets},
    {"chkOP", "OP", &State::savemap_ops},
    {"chkGS", "GS", &State::savemap_gs},
}};

QPushButton* button(const char* name, const char* caption) {
    auto* b = new QPushButton(QString::fromLatin1(caption));
    b->setObjectName(QString::fromLatin1(name));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then click
    // one of them.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// Keeps a reference to the state, which must therefore outlive the dialog. Widgets made here
// without a parent get the dialog as theirs once the layouts are attached to it.
FrmSaveMap::FrmSaveMap(State& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      s_(state) {
    setObjectName(QStringLiteral("frmSaveMap"));
    setWindowTitle(kProgramTitle);

    auto* label = new QLabel(QStringLiteral("Select what to include in the picture"));
    label->setObjectName(QStringLiteral("Label1"));
    label->setAlignment(Qt::AlignCenter);
    label->setFont(make_font(FontSpec{QStringLiteral("MS Sans Serif"), 12}));

    auto* grid = new QGridLayout;
    for (int i = 0; i < kChoices; ++i) {
        const Choice& c = kChoiceTable[static_cast<std::size_t>(i)];
        auto* box = new QCheckBox(QString::fromLatin1(c.caption));
        box->setObjectName(QString::fromLatin1(c.name));
        checks_[static_cast<std::size_t>(i)] = box;
        // Fills downwards, seven rows to a column: index 9 (chkGrid) lands in row 2, column 1.
        grid->addWidget(box, i % 7, i / 7);
    }

    cmdSelect_ = button("cmdSelect", "Select all");
    cmdClear_ = button("cmdClear", "Clear all");
    cmdSave_ = button("cmdSave", "Save map");
    cmdCancel_ = button("cmdCancel", "Cancel");
    connect(cmdSelect_, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
    connect(cmdClear_, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdSave_, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdSelect_, cmdClear_, cmdSave_, cmdCancel_}) buttons->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Must follow the loop above, as it dereferences the pointers stored in checks_.
    Form_Load();
}

void FrmSaveMap::Form_Load() {
    for (int i = 0; i < kChoices; ++i)
        check(i)->setChecked(s_.*kChoiceTable[static_cast<std::size_t>(i)].flag);
}

void FrmSaveMap::cmdSelect_Click() {
    for (QCheckBox* box : checks_) box->setChecked(true);
}

void FrmSaveMap::cmdClear_Click() {
    for (QCheckBox* box : checks_) box->setChecked(false);
}

void FrmSaveMap::cmdSave_Click() {
    for (int i = 0; i < kChoices; ++i)
        s_.*kChoiceTable[static_cast<std::size_t>(i)].flag = check(i)->isChecked();
    accept();
}

void FrmSaveMap::cmdCancel_Click() {
    s_.savemap_canceled = true;
    // Qualified on purpose: the override below calls this method, so a virtual call would recurse
    // without end and mark a plain Cancel as a closed window.
    QDialog::reject();
}

void FrmSaveMap::reject() {
    // Closing the window must never start an export with choices the user did not confirm.
    closed_by_box_ = true;
    // Runs after the flag is set, since QDialog::reject emits its signals before returning and
    // their handlers may ask closed_by_box().
    cmdCancel_Click();
}

void FrmSaveMap::showEvent(QShowEvent* event) {
    closed_by_box_ = false;
    QDialog::showEvent(event);
    // Centred on the screen at every opening, wherever the main window stands.
    if (const QScreen* sc = screen()) {
        // move() positions the frame, title bar included, so the frame is what gets centred: 400 x
        // 300 in an available 1920 x 1040 at the origin goes to (760, 370).
        QRect frame = frameGeometry();
        frame.moveCenter(sc->availableGeometry().center());
        move(frame.topLeft());
    }
}

}  // namespace vimra
