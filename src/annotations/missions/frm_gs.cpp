#include "annotations/missions/frm_gs.h"

#include "annotations/missions/gs_entry.h"
#include "annotations/missions/gs_missions.h"
#include "map/frm_enter_coord_check.h"
#include "map/map_view.h"
#include "model/records.h"
#include "model/state.h"
#include "platform/core/conventions.h"
#include "platform/ui/option_group.h"
#include "platform/ui/ui_services.h"

#include <QFont>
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

const QString kStartText = QStringLiteral("0000");

// The options in the order the dialog shows them, each with its index.
struct PatternOption {
    int index;
    const char* caption;
};
constexpr PatternOption kPatterns[] = {
    {4, "Rad 100"}, {0, "Rad 200"}, {1, "Rad 400"}, {3, "Rad 1000"}, {2, "Line"}};
const char* const kDirections[] = {"N-S", "E-W"};

QLabel* label(const char* name, const QString& caption) {
    auto* l = new QLabel(caption);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QLineEdit* text_box(const char* name, bool centred = false) {
    auto* t = new QLineEdit;
    t->setObjectName(QString::fromLatin1(name));
    if (centred) t->setAlignment(Qt::AlignCenter);
    return t;
}

QLineEdit* reference_box(const char* name) {
    QLineEdit* box = text_box(name);
    box->setMaxLength(4);
    box->setText(kStartText);
    return box;
}

QPushButton* button(const char* name, const QString& caption) {
    auto* b = new QPushButton(caption);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

QPushButton* push_option(const QString& name, const char* caption) {
    auto* b = new QPushButton(QString::fromLatin1(caption));
    b->setObjectName(name);
    b->setCheckable(true);
    b->setAutoDefault(false);
    return b;
}

// The texts go into the mission file, whose texts end at the next double quote: one typed there
// could never be read back, so it is taken out as it is typed.
void refuse_double_quotes(QLineEdit* box) {
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& text) {
        if (!text.contains(u'"')) return;
        const int cursor = box->cursorPosition() -
                           static_cast<int>(text.left(box->cursorPosition()).count(u'"'));
        QString kept = text;
        kept.remove(u'"');
        box->setText(kept);
        box->setCursorPosition(cursor);
        ui().message_box(
            QStringLiteral("A double quote (\") cannot be used in this text: the data file could "
                           "not read it back. Please use a single quote (') instead."),
            MsgButtons::OK, MsgIcon::Exclamation);
    });
}

}  // namespace

FrmGS::FrmGS(GsMissions& owner, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      chosen_pattern(kNothingChosen),
      chosen_direction(kNothingChosen),
      owner_(owner) {
    setObjectName(QStringLiteral("frmGS"));
    setWindowTitle(kProgramTitle);

    QLabel* title = label("Label1", QStringLiteral("General Support"));
    QFont big = title->font();
    big.setPointSizeF(13.5);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);

    auto* grid = new QGridLayout;
    build_entries(grid);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(grid);
    layout->addWidget(build_patterns());
    layout->addWidget(build_buttons());
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void FrmGS::build_entries(QGridLayout* grid) {
    txtLongdata_ = reference_box("txtLongdata");
    txtLatdata_ = reference_box("txtLatdata");
    cmdSelectCoord_ = button("cmdSelectCoord", QStringLiteral("select coord. from map"));
    txtBattery_ = text_box("txtBattery");
    txtStart_ = text_box("txtStart");
    txtEnd_ = text_box("txtEnd");
    txtRate_ = text_box("txtRate", true);
    txtShells_ = text_box("txtShells", true);
    for (QLineEdit* box : {txtBattery_, txtStart_, txtEnd_}) refuse_double_quotes(box);

    grid->addWidget(label("lblLong", QStringLiteral("East:")), 0, 0);
    grid->addWidget(txtLongdata_, 0, 1);
    grid->addWidget(label("lblLat", QStringLiteral("North:")), 1, 0);
    grid->addWidget(txtLatdata_, 1, 1);
    grid->addWidget(cmdSelectCoord_, 0, 2, 2, 1);
    grid->addWidget(label("Label2", QStringLiteral("Battery:")), 2, 0);
    grid->addWidget(txtBattery_, 2, 1, 1, 2);
    grid->addWidget(label("Label3", QStringLiteral("Barrage start:")), 3, 0);
    grid->addWidget(txtStart_, 3, 1, 1, 2);
    grid->addWidget(label("Label6", QStringLiteral("Barrage end:")), 4, 0);
    grid->addWidget(txtEnd_, 4, 1, 1, 2);
    grid->addWidget(label("Label4", QStringLiteral("Rate:")), 5, 0);
    grid->addWidget(txtRate_, 5, 1);
    grid->addWidget(label("Label5", QStringLiteral("Total number of shells:")), 6, 0);
    grid->addWidget(txtShells_, 6, 1);
    connect(cmdSelectCoord_, &QPushButton::clicked, this, [this] { cmdSelectCoord_Click(); });
}

QWidget* FrmGS::build_patterns() {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label("Label7", QStringLiteral("Select fire pattern:")));

    optPattern_ = new OptionGroup(this);
    auto* row = new QHBoxLayout;
    for (const PatternOption& p : kPatterns) {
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
    line->addWidget(label("Label8", QStringLiteral("Length:")), 0, 0);
    line->addWidget(txtLength_, 0, 1);
    line->addWidget(label("Label9", QStringLiteral("meters")), 0, 2);
    line->addWidget(label("Label10", QStringLiteral("Line runing:")), 1, 0);
    optAngle_ = new OptionGroup(this);
    for (int k = 0; k < 2; ++k) {
        QPushButton* b = push_option(QStringLiteral("optAngle(%1)").arg(k), kDirections[k]);
        optAngle_->add(k, b);
        line->addWidget(b, 1, k + 1);
    }
    optAngle_->set_handler([this](int index) { optAngle_Click(index); });
    frmLine_->setVisible(false);
    layout->addWidget(frmLine_);
    return box;
}

QWidget* FrmGS::build_buttons() {
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    cmdUpdate_ = button("cmdUpdate", QStringLiteral("OK"));
    cmdClear_ = button("cmdClear", QStringLiteral("Clear"));
    cmdDel_ = button("cmdDel", QStringLiteral("Delete"));
    cmdCancel_ = button("cmdCancel", QStringLiteral("Exit"));
    for (QPushButton* b : {cmdUpdate_, cmdClear_, cmdDel_, cmdCancel_}) row->addWidget(b);
    connect(cmdUpdate_, &QPushButton::clicked, this, [this] { cmdUpdate_Click(); });
    connect(cmdClear_, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdDel_, &QPushButton::clicked, this, [this] { cmdDel_Click(); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    return box;
}

bool FrmGS::edit_mode() const { return cmdUpdate_->text() == QLatin1String("Update"); }

void FrmGS::set_new_mode() {
    cmdCancel_->setText(QStringLiteral("Exit"));
    cmdUpdate_->setText(QStringLiteral("OK"));
}

void FrmGS::set_edit_mode() {
    cmdCancel_->setText(QStringLiteral("Cancel"));
    cmdUpdate_->setText(QStringLiteral("Update"));
}

void FrmGS::fill_from(const GsMission& m) {
    txtLatdata_->setText(m.north);
    txtLongdata_->setText(m.east);
    txtBattery_->setText(m.battery);
    txtEnd_->setText(m.barrage_end);
    txtStart_->setText(m.barrage_start);
    txtLength_->setText(QString::number(m.line_length));
    txtRate_->setText(QString::number(m.rate));
    txtShells_->setText(QString::number(m.shells));
    if (m.line_direction == 0 || m.line_direction == 1) optAngle_->select(m.line_direction);
    bool ok = false;
    const int pattern = m.pattern.toInt(&ok);
    if (ok && optPattern_->button(pattern)) optPattern_->select(pattern);
}

GsEntry FrmGS::entry() const {
    GsEntry e;
    e.east = txtLongdata_->text();
    e.north = txtLatdata_->text();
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
    if (const auto refusal = check_gs_entry(e)) {
        ui().message_box(refusal->text, MsgButtons::OK,
                         refusal->warning ? MsgIcon::Exclamation : MsgIcon::None);
        return;
    }
    State& s = owner_.state();
    const GridEntryResult r = check_grid_entry(s, e.east, e.north, owner_.view().map_width(),
                                               owner_.view().map_height());
    if (!r.refusal.isEmpty()) {
        ui().message_box(r.refusal, MsgButtons::OK, MsgIcon::None);
        if (r.reset_boxes) reset_coordinates();
        return;
    }
    s.coord_x = r.position.x;
    s.coord_y = r.position.y;
    const bool new_mode = !edit_mode();
    const GsMission m = gs_mission_of(e, complete_reference(e.east), complete_reference(e.north));
    if (!owner_.store(m, s.coord_x, s.coord_y, new_mode)) return;
    reset_coordinates();
    if (!new_mode) owner_.close_dialog(false);
}

void FrmGS::cmdClear_Click() {
    empty_entries();
    optPattern_->clear();
    optAngle_->clear();
    chosen_pattern = kNothingChosen;
    chosen_direction = kNothingChosen;
}

void FrmGS::cmdDel_Click() {
    if (!owner_.state().pref_no_warnings &&
        ui().message_box(QStringLiteral("Delete this general support target?"), MsgButtons::YesNo,
                         MsgIcon::Question) == MsgAnswer::No)
        return;
    empty_entries();  // the pattern and direction stay for the next mission
    owner_.delete_current();
    if (edit_mode()) owner_.close_dialog(false);
}

void FrmGS::cmdCancel_Click() { owner_.close_dialog(!edit_mode()); }

void FrmGS::cmdSelectCoord_Click() {
    if (!owner_.state().pref_no_warnings)
        ui().message_box(QStringLiteral("Click on the map to set the coordinates."), MsgButtons::OK,
                         MsgIcon::None);
    owner_.select_coord();
    hide();
}

void FrmGS::optPattern_Click(int index) {
    chosen_pattern = static_cast<std::int16_t>(index);
    frmLine_->setVisible(index == kLinePattern);
}

void FrmGS::optAngle_Click(int index) { chosen_direction = static_cast<std::int16_t>(index); }

void FrmGS::reject() { cmdCancel_Click(); }

void FrmGS::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* sc = screen()) move(sc->availableGeometry().topLeft() + QPoint(80, 60));
}

void FrmGS::reset_coordinates() {
    txtLongdata_->setText(kStartText);
    txtLatdata_->setText(kStartText);
}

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
