/*
 * Builds the dialog that adds or edits a unit and puts it in its starting state. The constructor
 * first runs build, in which the build_ helpers create the widgets and wire them by lambdas to the
 * _Click members, and then init_addunits, which fills those widgets and so cannot run earlier.
 * State tells init_addunits whether a unit is being edited. From then on the enabled state of the
 * Update button marks the mode: enter_edit_mode and leave_edit_mode flip it, and reject reads it
 * to decide what Esc does. Closing the window cancels an armed placement and destroys the dialog.
 */
#include "units/frm_addunits.h"

#include "model/state.h"
#include "model/unit_names.h"
#include "platform/core/conventions.h"
#include "platform/ui/forms.h"
#include "platform/ui/option_group.h"
#include "platform/ui/ui_services.h"
#include "units/unit_graphics.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace vimra {

namespace {

// The index is the button index in optEchelon_, one less than the echelon stored in a unit:
// "Battalion" is entry 6 here and echelon 7 in Unit. Reordering the captions would give buttons
// the wrong echelon without any compile error.
const char* const kEchelonCaptions[] = {"Armygroup", "Army",     "Corps",     "Division",
                                        "Brigade",   "Regiment", "Battalion", "Company",
                                        "Platoon",   "Squad",    "None",      "Btl.group"};
// Object names by option index, parallel to kFexpNames below. Entries 0 to 5 go with
// kExperienceNames and entry 6 is the extra choice, mixed here and none there, so both arrays must
// keep seven entries in the same order.
const char* const kExpNames[] = {"optExpCons", "optExpGreen", "optExpReg", "optExpVet",
                                 "optExpCrc",  "optExpElit",  "optExpMix"};
const char* const kFexpNames[] = {"optFEXPcon", "optFEXPgrn", "optFEXPreg", "optFEXPvet",
                                  "optFEXPcrc", "optFEXPelt", "optFEXPnone"};
// Parallel to kCategoryCaptions and in the order of kForceCategories, whose file names belong to
// the same five options; a new category has to go into all three at the same place.
const char* const kCategoryNames[] = {"optInf", "optSupport", "optVehicle", "optArmor", "optArty"};
const char* const kCategoryCaptions[] = {"Infantry", "Support", "Vehicle", "Armor", "Artillery"};

// A type cell: the picture button and its caption below, wide enough for the longest word of a
// type name and tall enough for two lines of it, so that every caption shows whole.
constexpr int kCellButtonWidth = 72;
constexpr int kCellButtonHeight = 40;
constexpr int kCellLabelHeight = 26;
// Cells seen at once without scrolling: 16 * 72 makes the strip 1152 pixels wide. Since the dialog
// takes its size from its layout, this number largely sets the width of the whole dialog.
constexpr int kVisibleCells = 16;

// The button has no parent yet; it gets one when the layout it is put in belongs to a widget. A
// button made here and not added to a layout would be neither shown inside the dialog nor deleted
// with it.
QPushButton* push_option(const QString& caption, const char* name) {
    auto* b = new QPushButton(caption);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// The maximum counts characters and also cuts text set by code, so a default must fit: "100" just
// fills a box of 3. It checks neither digits nor range.
QLineEdit* text_box(const char* name, int max_length) {
    auto* t = new QLineEdit;
    t->setObjectName(QString::fromLatin1(name));
    t->setMaxLength(max_length);
    return t;
}

QLabel* bordered_label(const char* name) {
    auto* l = new QLabel;
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);  // a unit's name or type line, shown as it is
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(220);
    return l;
}

QPushButton* button(const QString& caption, const char* name) {
    auto* b = new QPushButton(caption);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

}  // namespace

// The services parameter is moved from in the initialiser list, so the body and everything after
// it must use services_. State and graphics are held by reference and have to outlive the dialog.
FrmAddunits::FrmAddunits(State& state, UnitGraphics& graphics, AddunitsServices services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      s_(state),
      graphics_(graphics),
      services_(std::move(services)) {
    setObjectName(QStringLiteral("frmAddunits"));
    setWindowTitle(kProgramTitle);
    build();
    init_addunits();
}

FrmAddunits::~FrmAddunits() = default;

void FrmAddunits::build() {
    // The groups must exist before the build_ helpers run, because those add their buttons to them
    // straight away.
    optSide_ = new OptionGroup(this);
    optEchelon_ = new OptionGroup(this);
    optType_ = new OptionGroup(this);
    optExp_ = new OptionGroup(this);
    optFEXP_ = new OptionGroup(this);
    optCategory_ = new OptionGroup(this);

    // Three columns over the type strip and the element list, so that the dialog is wider than
    // high and fits a laptop's screen with its buttons in reach.
    auto* top = new QHBoxLayout;
    top->addWidget(build_identity());
    auto* middle = new QVBoxLayout;
    middle->addWidget(build_echelons());
    middle->addWidget(build_colour_and_supply());
    middle->addStretch();
    top->addLayout(middle);
    top->addWidget(build_experience());

    // Installing this layout on the dialog makes the widgets added to it, directly or through top,
    // descendants of the dialog. The findChildren loop at the end depends on that and would miss
    // the buttons if it ran before the boxes were added.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(build_type_strip());
    layout->addWidget(build_elements());
    layout->addWidget(build_buttons());
    // Ties the dialog to the size its layout asks for, so the user cannot resize it and it follows
    // when the contents need more or less room.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Enter in a text box must not press whichever button had the focus last.
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
}

QWidget* FrmAddunits::build_identity() {
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);

    auto* frameSide = new QGroupBox(QStringLiteral("Nationality"));
    frameSide->setObjectName(QStringLiteral("frameSide"));
    auto* sides = new QHBoxLayout(frameSide);
    auto* blue = push_option(QStringLiteral("Blue Force"), "optSidebluefor");
    auto* red = push_option(QStringLiteral("Red Force"), "optSideopfor");
    // Index 0 is blue and 1 is red; init_addunits relies on this when it selects 0 together with
    // the blue defaults.
    optSide_->add(0, blue, [this] { optSidebluefor_Click(); });
    optSide_->add(1, red, [this] { optSideopfor_Click(); });
    sides->addWidget(blue);
    sides->addWidget(red);
    grid->addWidget(frameSide, 0, 0, 1, 3);

    int row = 1;
    // Adds one captioned row and moves on to the next. The field spans columns 1 and 2 unless an
    // extra widget needs column 2. The lambda captures row by reference, so code that fills a row
    // by itself, as for cmdParent, must advance row too or the next call would land on top of it.
    auto add_row = [&](const QString& caption, QWidget* field, QWidget* extra = nullptr) {
        grid->addWidget(new QLabel(caption), row, 0);
        grid->addWidget(field, row, 1, 1, extra ? 1 : 2);
        if (extra) grid->addWidget(extra, row, 2);
        ++row;
    };

    txtUnitID_ = text_box("txtUnitID", 50);
    add_row(QStringLiteral("Name/ID:"), txtUnitID_);

    lblParent_ = bordered_label("lblParent");
    auto* cmdClear = button(QStringLiteral("Clear"), "cmdClear");
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    add_row(QStringLiteral("Parent unit:"), lblParent_, cmdClear);
    auto* cmdParent = button(QStringLiteral("Select parent unit"), "cmdParent");
    connect(cmdParent, &QPushButton::clicked, this, [this] { cmdParent_Click(); });
    grid->addWidget(cmdParent, row++, 1);

    lblUnitType_ = bordered_label("lblUnitType");
    lblUnitType_->setAlignment(Qt::AlignCenter);
    add_row(QStringLiteral("Type:"), lblUnitType_);

    txtPlayerName_ = text_box("txtPlayerName", 50);
    txtPlayerEmail_ = text_box("txtPlayerEmail", 50);
    txtGMName_ = text_box("txtGMName", 50);
    txtGMEmail_ = text_box("txtGMEmail", 50);
    add_row(QStringLiteral("Player name:"), txtPlayerName_);
    add_row(QStringLiteral("Player email:"), txtPlayerEmail_);
    add_row(QStringLiteral("GM name:"), txtGMName_);
    add_row(QStringLiteral("GM email:"), txtGMEmail_);
    // By now row is the first unused one, 9. Giving it all the stretch keeps the fields together
    // at the top when the neighbouring columns are taller.
    grid->setRowStretch(row, 1);
    return box;
}

QWidget* FrmAddunits::build_echelons() {
    auto* frameEchelon = new QGroupBox(QStringLiteral("Echelon"));
    frameEchelon->setObjectName(QStringLiteral("frameEchelon"));
    auto* grid = new QGridLayout(frameEchelon);
    for (int k = 0; k < 12; ++k) {
        auto* b = new QPushButton(QString::fromLatin1(kEchelonCaptions[k]));
        b->setObjectName(QStringLiteral("optEchelon(%1)").arg(k));
        // k is captured by value because the lambda runs long after the loop has ended; a
        // reference would dangle.
        optEchelon_->add(k, b, [this, k] { optEchelon_Click(k); });
        // Three rows of four: button 6, "Battalion", goes to row 6 / 4 = 1, column 6 % 4 = 2.
        grid->addWidget(b, k / 4, k % 4);
    }
    return frameEchelon;
}

// Makes a scrolling strip from two nested widgets: picUnitTypeMain_ is the fixed window and clips
// its child picUnitType_, which carries the cells of one side in a single row. init_addunits later
// gives the child its full width and the scroll bar its range.
QWidget* FrmAddunits::build_type_strip() {
    auto* frameType = new QGroupBox(QStringLiteral("Unit type"));
    frameType->setObjectName(QStringLiteral("frameType"));
    auto* layout = new QVBoxLayout(frameType);

    picUnitTypeMain_ = new QWidget;
    picUnitTypeMain_->setObjectName(QStringLiteral("picUnitTypeMain"));
    picUnitTypeMain_->setFixedSize(kVisibleCells * kCellButtonWidth, kCellButtonHeight + kCellLabelHeight);
    picUnitType_ = new QWidget(picUnitTypeMain_);
    picUnitType_->setObjectName(QStringLiteral("picUnitType"));

    for (int k = 0; k < kPicturesPerSide; ++k) {
        auto* cell = new QToolButton(picUnitType_);
        cell->setObjectName(QStringLiteral("optType(%1)").arg(k));
        cell->setIconSize(kNormalIconSize);
        // Cells are placed by hand, not by a layout, since the strip is wider than its window and
        // must not be squeezed into it. Cell 3 starts at 3 * 72 = 216, with its caption at the
        // same x, 40 pixels down.
        cell->setGeometry(k * kCellButtonWidth, 0, kCellButtonWidth, kCellButtonHeight);
        optType_->add(k, cell, [this, k] { optType_Click(k); });
        auto* name = new QLabel(picUnitType_);
        name->setObjectName(QStringLiteral("lblTypename(%1)").arg(k));
        name->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        name->setWordWrap(true);
        name->setTextFormat(Qt::PlainText);  // the picture's name from the unit list file
        name->setGeometry(k * kCellButtonWidth, kCellButtonHeight, kCellButtonWidth, kCellLabelHeight);
        QFont small = name->font();
        small.setPointSizeF(small.pointSizeF() * 0.8);
        name->setFont(small);
        // type_cells_, type_names_ and cell_pictures_ share the index k, so all three must keep
        // kPicturesPerSide entries. init_addunits also takes the cell width from the first entry
        // and needs the list not to be empty.
        type_cells_.push_back(cell);
        type_names_.push_back(name);
    }
    cell_pictures_.resize(kPicturesPerSide);

    scrlUnitType_ = new QScrollBar(Qt::Horizontal);
    scrlUnitType_->setObjectName(QStringLiteral("scrlUnitType"));
    connect(scrlUnitType_, &QScrollBar::valueChanged, this, [this] { scrlUnitType_Change(); });

    layout->addWidget(picUnitTypeMain_);
    layout->addWidget(scrlUnitType_);
    return frameType;
}

QWidget* FrmAddunits::build_colour_and_supply() {
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);

    picUnit_ = new QLabel;
    picUnit_->setObjectName(QStringLiteral("picUnit"));
    picUnit_->setFixedSize(kNormalIconSize);
    // Without this a child label leaves its background unpainted, and a background colour put in
    // its palette would not show.
    picUnit_->setAutoFillBackground(true);
    picUnit_->setVisible(false);
    picCurrentBackcolor_ = new QLabel;
    picCurrentBackcolor_->setObjectName(QStringLiteral("picCurrentBackcolor"));
    picCurrentBackcolor_->setFixedSize(kNormalIconSize);
    picCurrentBackcolor_->setAutoFillBackground(true);
    picCurrentBackcolor_->setFrameShape(QFrame::Box);

    cmdSelectColor_ = button(QStringLiteral("Select unit color"), "cmdSelectColor");
    cmdDefaultColor_ = button(QStringLiteral("Default unit color"), "cmdDefaultColor");
    // Both colour buttons start out disabled, and neither build nor enter_edit_mode enables them.
    cmdSelectColor_->setEnabled(false);
    cmdDefaultColor_->setEnabled(false);
    connect(cmdSelectColor_, &QPushButton::clicked, this, [this] { cmdSelectColor_Click(); });
    connect(cmdDefaultColor_, &QPushButton::clicked, this, [this] { cmdDefaultColor_Click(); });

    txtSupply_ = text_box("txtSupply", 3);
    txtSupply_->setAlignment(Qt::AlignCenter);
    txtSupply_->setFixedWidth(48);

    grid->addWidget(new QLabel(QStringLiteral("Preview")), 0, 0);
    grid->addWidget(picUnit_, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Current unit color")), 0, 1);
    grid->addWidget(picCurrentBackcolor_, 1, 1);
    grid->addWidget(cmdSelectColor_, 0, 2);
    grid->addWidget(cmdDefaultColor_, 1, 2);
    auto* supply = new QHBoxLayout;
    supply->addWidget(new QLabel(QStringLiteral("Initial supply:")));
    supply->addWidget(txtSupply_);
    supply->addWidget(new QLabel(QStringLiteral("%")));
    supply->addStretch();
    grid->addLayout(supply, 2, 0, 1, 3);
    return box;
}

// Builds the force element box. The category index k passed to optCategory_Click is the position
// in kCategoryNames, and cboForce_ offers names while still taking one typed by hand.
QWidget* FrmAddunits::build_elements() {
    auto* frame = new QGroupBox(QStringLiteral("Select force elements (optional)"));
    frame->setObjectName(QStringLiteral("framForceElemet"));
    // The choosing controls on the left, the list they fill on the right.
    auto* columns = new QHBoxLayout(frame);
    auto* layout = new QVBoxLayout;
    columns->addLayout(layout);

    auto* categories = new QHBoxLayout;
    for (int k = 0; k < 5; ++k) {
        auto* b = push_option(QString::fromLatin1(kCategoryCaptions[k]), kCategoryNames[k]);
        optCategory_->add(k, b, [this, k] { optCategory_Click(k); });
        categories->addWidget(b);
    }
    layout->addLayout(categories);

    cboForce_ = new QComboBox;
    cboForce_->setObjectName(QStringLiteral("cboForce"));
    cboForce_->setEditable(true);
    // Enter in an editable combo box would otherwise add the typed text to the drop-down list,
    // mixing it with the names offered there.
    cboForce_->setInsertPolicy(QComboBox::NoInsert);
    layout->addWidget(cboForce_);

    txtQuantity_ = text_box("txtQuantity", 3);
    txtForceelementStr_ = text_box("txtForceelementStr", 3);
    auto* numbers = new QHBoxLayout;
    numbers->addWidget(new QLabel(QStringLiteral("Quantity:")));
    numbers->addWidget(txtQuantity_);
    numbers->addWidget(new QLabel(QStringLiteral("Strength:")));
    numbers->addWidget(txtForceelementStr_);
    numbers->addWidget(new QLabel(QStringLiteral("%")));
    layout->addLayout(numbers);

    lstForce_ = new QListWidget;
    lstForce_->setObjectName(QStringLiteral("lstForce"));
    lstForce_->setMinimumWidth(560);
    lstForce_->setFixedHeight(130);
    // The signal's item argument is dropped, so lstForce_DblClick is not told which row was hit.
    // The same form of lambda drops the checked flag of the clicked signals.
    connect(lstForce_, &QListWidget::itemDoubleClicked, this, [this] { lstForce_DblClick(); });
    columns->addWidget(lstForce_, 1);

    auto* add = button(QStringLiteral("Add element"), "cmdAddforce");
    auto* remove = button(QStringLiteral("Remove element"), "cmdRemoveforce");
    auto* remove_all = button(QStringLiteral("Remove all"), "cmdRemoveall");
    connect(add, &QPushButton::clicked, this, [this] { cmdAddforce_Click(); });
    connect(remove, &QPushButton::clicked, this, [this] { cmdRemoveforce_Click(); });
    connect(remove_all, &QPushButton::clicked, this, [this] { cmdRemoveall_Click(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addWidget(remove_all);
    layout->addLayout(buttons);
    layout->addStretch();
    return frame;
}

// Fills two groups in one loop, as their first six options share captions. Option 6 differs:
// "None" for the force elements, the mixed experience for the unit.
QWidget* FrmAddunits::build_experience() {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* frameFEXp = new QGroupBox(QStringLiteral("Force element experience (optional)"));
    frameFEXp->setObjectName(QStringLiteral("frameFEXp"));
    auto* fexp = new QGridLayout(frameFEXp);
    auto* frameExp = new QGroupBox(QStringLiteral("Experience"));
    frameExp->setObjectName(QStringLiteral("frameExp"));
    auto* exp = new QGridLayout(frameExp);
    for (int k = 0; k < 7; ++k) {
        // The test on k keeps index 6 away from kExperienceNames, as the seventh option takes its
        // caption from elsewhere.
        const QString caption = k < 6 ? QString(kExperienceNames[static_cast<std::size_t>(k)]) : QString();
        auto* f = push_option(k < 6 ? caption : QStringLiteral("None"), kFexpNames[k]);
        optFEXP_->add(k, f, [this, k] { optFEXP_Click(k); });
        fexp->addWidget(f, k / 4, k % 4);
        auto* e = push_option(k < 6 ? caption : QString(kExperienceMixed), kExpNames[k]);
        optExp_->add(k, e, [this, k] { optExp_Click(k); });
        if (k < 6) {
            exp->addWidget(e, k / 3, k % 3);
        } else {
            // The mixed option stands apart from the six levels: they fill rows 0 and 1 in threes,
            // the line takes row 2 across all columns, and the option goes to row 3.
            auto* line = new QFrame;
            line->setFrameShape(QFrame::HLine);
            exp->addWidget(line, 2, 0, 1, 3);
            exp->addWidget(e, 3, 0);
        }
    }
    layout->addWidget(frameFEXp);
    layout->addWidget(frameExp);
    layout->addStretch();
    return box;
}

QWidget* FrmAddunits::build_buttons() {
    auto* box = new QWidget;
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    cmdPlaceCont_ = button(QStringLiteral("Place unit and continue"), "cmdPlaceCont");
    cmdPlaceExit_ = button(QStringLiteral("Place unit and exit"), "cmdPlaceExit");
    auto* reset = button(QStringLiteral("Reset"), "cmdReset");
    cmdUpdate_ = button(QStringLiteral("Update"), "cmdUpdate");
    // Starts in the state for a new unit, with both Place buttons enabled and Update not. reject
    // takes this enabled state as the sign of the mode, so disabling Update for another reason
    // would turn Esc into Cancel.
    cmdUpdate_->setEnabled(false);
    cmdCancel_ = button(QStringLiteral("Cancel"), "cmdCancel");
    for (QPushButton* b : {cmdPlaceCont_, cmdPlaceExit_, reset, cmdUpdate_, cmdCancel_}) layout->addWidget(b);
    connect(cmdPlaceCont_, &QPushButton::clicked, this, [this] { cmdPlaceCont_Click(); });
    connect(cmdPlaceExit_, &QPushButton::clicked, this, [this] { cmdPlaceExit_Click(); });
    connect(reset, &QPushButton::clicked, this, [this] { cmdReset_Click(); });
    connect(cmdUpdate_, &QPushButton::clicked, this, [this] { cmdUpdate_Click(); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    return box;
}

// Sets the blue defaults first and then, for an edit, selects over them what the unit holds. The
// edit part must stay last, or the default selections would replace the unit's own.
void FrmAddunits::init_addunits() {
    first_picture_ = kFirstBlueforPicture;
    bluefor = true;
    opfor = false;
    sel_echelon_ = kEchelonNone;
    sel_picture_ = kFirstBlueforPicture;
    base_color_ = side_default(true);
    set_current_color(base_color_);
    preview_back_ = base_color_;

    // Reads back the geometry set in build_type_strip, 72, so the width of the strip and the
    // scroll steps follow the real cells.
    cell_width_ = to_int16(type_cells_.front()->width());
    picUnitType_->setFixedSize(kPicturesPerSide * cell_width_, kCellButtonHeight + kCellLabelHeight);

    side_key_ = kSideBluefor;
    unit_exp_ = kExperienceDefault;
    element_exp_.clear();

    // The flag alone is not enough: cur_unit must also lie within 0 to kMaxUnits, both included,
    // before it is used as an index. Otherwise u is null and the dialog opens as for a new unit.
    const bool edited = s_.editing_unit && s_.cur_unit >= 0 && s_.cur_unit <= kMaxUnits;
    const Unit* u = edited ? &s_.units[static_cast<std::size_t>(s_.cur_unit)] : nullptr;
    parentunit = u ? u->parent : QString();
    lblParent_->setText(parentunit);
    cursymbol = u ? u->symbol_file : QString();
    cursize = u ? u->symbol_size : QString();

    graphics_.normal().set_background_colour(base_color_);
    set_cell_back(base_color_);
    fill_type_pictures();

    // The range is what the window cannot show at once, so the strip must have its full width
    // already. With 30 cells it would be 30 * 72 - 1152 = 1008, which brings the last cell to the
    // right edge. An arrow moves one cell, a page four.
    scrlUnitType_->setMaximum(to_int16(picUnitType_->width() - picUnitTypeMain_->width()));
    scrlUnitType_->setSingleStep(cell_width_);
    scrlUnitType_->setPageStep(4 * cell_width_);

    txtSupply_->setText(QStringLiteral("100"));
    txtQuantity_->setText(QStringLiteral("1"));
    txtForceelementStr_->setText(QStringLiteral("100"));

    optSide_->select(0);
    optExp_->select(2);
    optEchelon_->select(0);
    optType_->select(0);
    // Option 6 is "None": force elements start without an experience, matching the cleared
    // element_exp_ above.
    optFEXP_->select(6);

    // Loaded for an edit: the opener fills the rest.
    if (u != nullptr) {
        enter_edit_mode();
        // A unit with a symbol file of its own skips this and keeps the first type cell and first
        // echelon selected above.
        if (u->symbol_file.isEmpty()) {
            // type_picture counts through the pictures of both sides, while cells count from 0
            // within one. If a side began at picture 40, picture 43 would be cell 3. A result
            // outside the strip, as from a picture of the other side, leaves cell 0 selected.
            const int cell = u->type_picture -
                             (is_bluefor(u->side) ? kFirstBlueforPicture : kFirstOpforPicture);
            if (cell >= 0 && cell < kPicturesPerSide) optType_->select(cell);
            // Echelons count from kFirstEchelon and buttons from 0, so echelon 7 selects button 6,
            // "Battalion". A value out of range leaves button 0 selected.
            if (u->echelon >= kFirstEchelon && u->echelon <= kLastEchelon)
                optEchelon_->select(u->echelon - 1);
        }
    }
}

void FrmAddunits::enter_edit_mode() {
    cmdPlaceCont_->setEnabled(false);
    cmdPlaceExit_->setEnabled(false);
    cmdUpdate_->setEnabled(true);
}

// Exact reverse of enter_edit_mode; a button added to one must be added to the other, or it would
// keep the wrong state after the mode changes.
void FrmAddunits::leave_edit_mode() {
    cmdPlaceCont_->setEnabled(true);
    cmdPlaceExit_->setEnabled(true);
    cmdUpdate_->setEnabled(false);
}

// Works for a dialog that was hidden, not for one that was closed, since closeEvent schedules its
// deletion.
void FrmAddunits::show_again() { show_modeless(*this); }

// Does not call QDialog::closeEvent on purpose of behaviour: the base version calls reject on a
// visible dialog, and here that would press Update during an edit instead of abandoning it.
void FrmAddunits::closeEvent(QCloseEvent* event) {
    // The close box unloads the dialog: a placement it armed can no longer be served, and an
    // edit ends without storing, as with Cancel.
    cancel_pending_placement(s_);
    if (s_.editing_unit) s_.addunits_canceled = true;
    // deleteLater waits for the event loop, because the dialog is still handling its own event and
    // deleting it at once would pull the object from under the caller. Pointers to the dialog kept
    // elsewhere are dead after that.
    event->accept();
    deleteLater();
}

// Esc presses Update while it is enabled, as the edit mode has it; a new unit has no Update, and
// there Esc does what Cancel does rather than nothing.
void FrmAddunits::reject() {
    // QDialog::reject is not called, so Esc by itself neither hides the dialog nor sets a result;
    // whatever happens comes from the chosen handler.
    if (cmdUpdate_->isEnabled()) {
        cmdUpdate_Click();
    } else {
        cmdCancel_Click();
    }
}

// Passes the error on through the callback given in AddunitsServices, so the dialog itself does
// not decide how it is shown; place says where it arose.
void FrmAddunits::report(const QString& place, const RunTimeError& error) const {
    report_error(services_.report_error, place, error);
}

}  // namespace vimra
