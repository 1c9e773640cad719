/*
 * Builds the objective dialog and keeps a live preview from which an objective's design is read.
 * The shape, transparency, colour, name and size inputs write to the preview at once, and design()
 * reads only the preview, so that and not the input widgets holds the current settings. The dialog
 * is either adding, where Place sets objective_mode in the shared state, or editing the objective
 * whose index open_for_editing stored in cur_objective. Update, Delete and Cancel return it to
 * adding before hiding it, because the same instance is shown again later.
 */
#include "annotations/objectives/frm_add_obj.h"

#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/label_control.h"
#include "platform/canvas/map_picture.h"
#include "platform/canvas/shape_control.h"
#include "platform/core/colour.h"
#include "platform/core/conventions.h"
#include "platform/ui/option_group.h"
#include "platform/ui/ui_services.h"

#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace vimra {
namespace {

constexpr std::int32_t kDefaultFill = rgb(192, 0, 0);

// Returns the widget it was given, so creation and naming fit into one initialiser.
template <class W>
W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QScrollBar* size_bar(const char* name, int minimum, int maximum, int start) {
    auto* bar = named(new QScrollBar(Qt::Horizontal), name);
    // The range must be set before the value: a new QScrollBar ends at 99 and would cut a start
    // value of 160 down to that.
    bar->setRange(minimum, maximum);
    bar->setSingleStep(1);
    bar->setPageStep(10);
    bar->setValue(start);
    return bar;
}

// The clamp comes before the cast because converting a double beyond the range of int is
// undefined. Halves go to the even neighbour, so 100.5 gives 100 and 101.5 gives 102.
int nearest(double v) { return static_cast<int>(std::clamp(round_half_even(v), -1e9, 1e9)); }

}  // namespace

QImage preview_excerpt(const QImage& map050) {
    const QRect wanted(1000, 800, FrmAddObj::kPreviewWidth, FrmAddObj::kPreviewHeight);
    // The wanted rectangle needs a map of at least 1375 x 1037 pixels. On a smaller one a
    // rectangle of the same size is taken from the top left corner instead, and QImage::copy fills
    // what lies beyond the map with zero pixels.
    const QRect inside = map050.rect().contains(wanted) ? wanted : wanted.translated(-wanted.topLeft());
    return map050.copy(inside);
}

FrmAddObj::FrmAddObj(State& state, ObjectiveLayer& objectives, const QImage& excerpt, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      s_(state),
      objectives_(objectives) {
    setObjectName(QStringLiteral("frmAddObj"));
    setWindowTitle(kProgramTitle);

    auto* heading = named(new QLabel(QStringLiteral("Add objectives")), "Label1");
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);

    auto* frame1 = named(new QGroupBox(QStringLiteral("Select shape")), "Frame1");
    optOval_ = named(new QRadioButton(QStringLiteral("Circle/oval")), "optOval");
    optRect_ = named(new QRadioButton(QStringLiteral("Rectangle")), "optRect");
    auto* shapes = new QVBoxLayout(frame1);
    shapes->addWidget(optOval_);
    shapes->addWidget(optRect_);
    auto* frame2 = named(new QGroupBox(QStringLiteral("Select transparency")), "Frame2");
    optOpaq_ = named(new QRadioButton(QStringLiteral("Opaque")), "optOpaq");
    optTransp_ = named(new QRadioButton(QStringLiteral("Semi transparent")), "optTransp");
    auto* transparency = new QVBoxLayout(frame2);
    transparency->addWidget(optOpaq_);
    transparency->addWidget(optTransp_);

    cmdColor_ = named(new QPushButton(QStringLiteral("Select color")), "cmdColor");
    auto* label2 = named(new QLabel(QStringLiteral("Enter object name")), "Label2");
    txtObjName_ = named(new QLineEdit(QStringLiteral("OBJECT 1")), "txtObjName");
    txtObjName_->setAlignment(Qt::AlignCenter);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(12);
    txtObjName_->setFont(arial);
    auto* label3 = named(new QLabel(QStringLiteral("Set width")), "Label3");
    scrlWidth_ = size_bar("scrlWidth", 50, 350, 160);
    auto* label4 = named(new QLabel(QStringLiteral("Set height")), "Label4");
    scrlHeight_ = size_bar("scrlHeight", 50, 230, 100);

    // The preview has to exist before the option groups are set up, since their callbacks reach
    // the shape inside it.
    build_preview(excerpt);

    cmdPlace_ = named(new QPushButton(QStringLiteral("Place on map")), "cmdPlace");
    cmdUpdate_ = named(new QPushButton(QStringLiteral("Update")), "cmdUpdate");
    cmdDel_ = named(new QPushButton(QStringLiteral("Delete")), "cmdDel");
    cmdCancel_ = named(new QPushButton(QStringLiteral("Cancel")), "cmdCancel");
    chkReturn_ = named(new QCheckBox(QStringLiteral("Return here after placing the objective on the map.")),
                       "chkReturn");

    // The widgets were made without a parent; they become children of the dialog, which then
    // deletes them, when these layouts are nested into the one built on it.
    auto* left = new QVBoxLayout;
    left->addWidget(frame1);
    left->addWidget(frame2);
    left->addWidget(cmdColor_);
    left->addWidget(label2);
    left->addWidget(txtObjName_);
    left->addWidget(label3);
    left->addWidget(scrlWidth_);
    left->addWidget(label4);
    left->addWidget(scrlHeight_);
    left->addStretch();
    auto* middle = new QHBoxLayout;
    middle->addLayout(left);
    middle->addWidget(picPrev_, 0, Qt::AlignTop);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdPlace_, cmdUpdate_, cmdDel_, cmdCancel_}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(middle);
    layout->addWidget(chkReturn_);
    layout->addLayout(buttons);
    // The dialog takes the size its contents ask for and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    shape_options_ = new OptionGroup(this);
    shape_options_->add(optOval_, [this] { preview_shape().set_shape(kShapeOval); });
    shape_options_->add(optRect_, [this] { preview_shape().set_shape(kShapeRectangle); });
    transparency_options_ = new OptionGroup(this);
    transparency_options_->add(optOpaq_, [this] { preview_shape().set_draw_mode(kDrawOpaque); });
    transparency_options_->add(optTransp_, [this] { preview_shape().set_draw_mode(kDrawSemiTransparent); });
    optOval_->setChecked(true);
    optTransp_->setChecked(true);

    // The signals are connected after the start values are in place, so no handler has run for
    // them; the two size handlers are therefore called directly below. The name needs no such call
    // because build_preview wrote the same text.
    connect(cmdColor_, &QPushButton::clicked, this, [this] { cmdColor_Click(); });
    connect(txtObjName_, &QLineEdit::textChanged, this, [this] { txtObjName_Change(); });
    connect(scrlWidth_, &QScrollBar::valueChanged, this, [this] { scrlWidth_Change(); });
    connect(scrlHeight_, &QScrollBar::valueChanged, this, [this] { scrlHeight_Change(); });
    connect(cmdPlace_, &QPushButton::clicked, this, [this] { cmdPlace_Click(); });
    connect(cmdUpdate_, &QPushButton::clicked, this, [this] { cmdUpdate_Click(); });
    connect(cmdDel_, &QPushButton::clicked, this, [this] { cmdDel_Click(); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    // The load step: the preview centred, the scroll bars' start values sizing the shape.
    scrlWidth_Change();
    scrlHeight_Change();
    set_adding_mode();
}

FrmAddObj::~FrmAddObj() = default;

void FrmAddObj::build_preview(const QImage& excerpt) {
    picPrev_ = new MapPicture;
    picPrev_->setObjectName(QStringLiteral("picPrev"));
    picPrev_->set_auto_size(false);
    picPrev_->set_picture(excerpt);
    picPrev_->setFixedSize(kPreviewWidth, kPreviewHeight);

    LabelControl& caption = picPrev_->add_array<LabelControl>(QStringLiteral("Label5"), 0)(0);
    caption.set_font(FontSpec{QStringLiteral("MS Sans Serif"), 8.25, true});
    caption.set_fore_colour(rgb(0, 0, 128));
    caption.set_back_style(label_style::kTransparent);
    caption.set_auto_size(true);
    caption.set_caption(QStringLiteral("PREVIEW"));
    caption.move(8, 8);

    // The shape starts with the same oval, semi-transparent setting that the constructor then
    // checks in the option groups.
    ShapeControl& shape = picPrev_->add_array<ShapeControl>(QStringLiteral("shpObject"), 0)(0);
    shape.set_shape(kShapeOval);
    shape.set_draw_mode(kDrawSemiTransparent);
    shape.set_fill_colour(kDefaultFill);
    shape.set_fill_style(fill_style::kSolid);
    LabelControl& label = picPrev_->add_array<LabelControl>(QStringLiteral("lblObject"), 0)(0);
    style_objective_label(label);
    label.set_caption(QStringLiteral("OBJECT 1"));
    label.move((kPreviewWidth - label.width()) / 2, (kPreviewHeight - label.height()) / 2);
    // The name has to lie above the shape, or an opaque fill would cover it.
    label.bring_to_front();
}

ShapeControl& FrmAddObj::preview_shape() const {
    return picPrev_->array<ShapeControl>(QStringLiteral("shpObject"))(0);
}
LabelControl& FrmAddObj::preview_label() const {
    return picPrev_->array<LabelControl>(QStringLiteral("lblObject"))(0);
}

// Reads the preview because, after open_for_editing, the name box and the options may still show
// older values than those of the objective being edited.
ObjectiveDesign FrmAddObj::design() const {
    const ShapeControl& shape = preview_shape();
    return ObjectiveDesign{shape.width(),
                           shape.height(),
                           shape.fill_colour(),
                           static_cast<std::int16_t>(shape.shape()),
                           static_cast<std::int16_t>(shape.draw_mode()),
                           preview_label().caption()};
}

void FrmAddObj::set_adding_mode() {
    cmdPlace_->setEnabled(true);
    cmdUpdate_->setEnabled(false);
    cmdDel_->setEnabled(false);
}

void FrmAddObj::open_for_editing(int index) {
    const ShapeControl& map_shape = objectives_.shape(index);
    // Map sizes depend on the zoom, while a design is kept at 50 pixels per km. With pixperkm at
    // 100, a shape 320 wide on the map becomes 160 wide in the preview.
    const double to_design = 50.0 / s_.pixperkm;
    ShapeControl& shape = preview_shape();
    shape.move(shape.left(), shape.top(), map_shape.width() * to_design, map_shape.height() * to_design);
    shape.set_fill_colour(map_shape.fill_colour());
    shape.set_shape(map_shape.shape());
    shape.set_draw_mode(map_shape.draw_mode());
    preview_label().set_caption(objectives_.label(index).caption());
    // A size outside the bars' ranges (only an edited file holds one) shows at the nearest end.
    scrlHeight_->setValue(nearest(shape.height()));
    scrlWidth_->setValue(nearest(shape.width()));
    // A bar calls its handler only when its value changes, so a size equal to the value it already
    // had would leave the shape off centre without these two calls.
    centre_shape_horizontally();
    centre_shape_vertically();
    cmdDel_->setEnabled(true);
    cmdUpdate_->setEnabled(true);
    cmdPlace_->setEnabled(false);
    // Update and Delete take their target from here.
    s_.cur_objective = static_cast<std::int16_t>(index);
}

void FrmAddObj::centre_shape_horizontally() {
    ShapeControl& shape = preview_shape();
    shape.set_left((kPreviewWidth - shape.width()) / 2);
}

void FrmAddObj::centre_shape_vertically() {
    ShapeControl& shape = preview_shape();
    shape.set_top((kPreviewHeight - shape.height()) / 2);
}

void FrmAddObj::cmdColor_Click() {
    CommonDialog1_.colour = preview_shape().fill_colour();
    if (CommonDialog1_.show_colour()) preview_shape().set_fill_colour(CommonDialog1_.colour);
}

void FrmAddObj::txtObjName_Change() {
    LabelControl& label = preview_label();
    label.set_caption(txtObjName_->text());
    // Centred again after each change, since the label's width is read with the new caption in it.
    label.set_left((kPreviewWidth - label.width()) / 2);
}

void FrmAddObj::scrlWidth_Change() {
    preview_shape().set_width(scrlWidth_->value());
    centre_shape_horizontally();
}

void FrmAddObj::scrlHeight_Change() {
    preview_shape().set_height(scrlHeight_->value());
    centre_shape_vertically();
}

void FrmAddObj::cmdPlace_Click() {
    // At the limit the dialog stays open and nothing is armed.
    if (s_.objective_count >= kMaxObjectives) {
        ui().message_box(QStringLiteral("No more than 200 objectives allowed. You must delete some first."),
                         MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    // Nothing is added to the map here: the flag arms the placement, and the preview keeps the
    // design while the dialog is hidden.
    s_.objective_mode = true;
    s_.objectives_saved = false;
    hide();
}

void FrmAddObj::cmdUpdate_Click() {
    objectives_.update(s_.cur_objective, design());
    set_adding_mode();
    s_.objectives_saved = false;
    hide();
}

void FrmAddObj::cmdDel_Click() {
    objectives_.remove(s_.cur_objective);
    set_adding_mode();
    s_.objectives_saved = false;
    hide();
}

// Also withdraws an armed placement. objectives_saved stays as it was, because cancelling changes
// no objective.
void FrmAddObj::cmdCancel_Click() {
    s_.objective_mode = false;
    set_adding_mode();
    hide();
}

// The base version is not called, because hide() in the handler already ends a modal exec() loop.
void FrmAddObj::reject() { cmdCancel_Click(); }

}  // namespace vimra
