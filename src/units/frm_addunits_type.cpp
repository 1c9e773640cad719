// The add/edit unit dialog: side, type strip, echelon, colour and preview.

#include "model/state.h"
#include "model/unit_names.h"
#include "platform/core/colour.h"
#include "platform/ui/option_group.h"
#include "units/frm_addunits.h"
#include "units/unit_graphics.h"

#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

namespace vimra {

namespace {

void paint_back(QWidget* w, std::int32_t colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, to_qcolor(colour));
    w->setPalette(p);
}

QImage colour_alone(std::int32_t colour) {
    QImage img(kNormalIconSize, QImage::Format_RGB32);
    img.fill(to_qcolor(colour));
    return img;
}

}  // namespace

std::int32_t FrmAddunits::side_default(bool blue) const {
    const TaggedValue& v = blue ? s_.bluefor_color : s_.opfor_color;
    if (v.kind == TaggedValue::Kind::Int32) return v.i;
    return blue ? kBlueforDefault : kOpforDefault;
}

QString FrmAddunits::image_tag(int index) const {
    const ImageList& list = graphics_.normal();
    return index >= 1 && index <= list.count() ? list.tag(index) : QString();
}

QString FrmAddunits::type_line() const {
    if (!cursymbol.isEmpty()) {
        // "\" + name + ".gif": the name alone.
        QString name = cursymbol.startsWith(u'\\') ? cursymbol.mid(1) : cursymbol;
        name.chop(4);
        return (bluefor ? QStringLiteral("Blue Force  ") : QStringLiteral("Red Force  ")) + name +
               QStringLiteral("  ") + cursize;
    }
    return picture_type_line();
}

QString FrmAddunits::picture_type_line() const {
    return (bluefor ? QStringLiteral("Blue Force ") : QStringLiteral("Red Force ")) +
           image_tag(sel_picture_) + u' ' + image_tag(sel_echelon_);
}

void FrmAddunits::set_preview(const QImage& picture, std::int32_t back_color) {
    preview_ = picture;
    preview_back_ = back_color;
    paint_back(picUnit_, back_color);
    picUnit_->setPixmap(QPixmap::fromImage(picture));
}

void FrmAddunits::compose_preview() {
    const std::int32_t back = graphics_.normal().background_colour();
    set_preview(graphics_.compose_list_icon(sel_picture_, sel_echelon_, back, false), back);
}

void FrmAddunits::set_current_color(std::int32_t colour) {
    current_color_ = colour;
    paint_back(picCurrentBackcolor_, colour);
}

void FrmAddunits::set_cell_back(std::int32_t colour) { cell_back_ = colour; }

void FrmAddunits::fill_type_pictures() {
    const ImageList& list = graphics_.normal();
    for (int k = 0; k < kPicturesPerSide; ++k) {
        const int index = first_picture_ + k;
        const bool held = index <= list.count();
        QImage picture = held ? list.overlay(index, index, cell_back_) : colour_alone(cell_back_);
        type_cells_[static_cast<std::size_t>(k)]->setIcon(QPixmap::fromImage(picture));
        cell_pictures_[static_cast<std::size_t>(k)] = std::move(picture);
        type_names_[static_cast<std::size_t>(k)]->setText(image_tag(index));
    }
}

void FrmAddunits::apply_side_color() {
    graphics_.normal().set_background_colour(base_color_);
    set_current_color(base_color_);
    set_cell_back(base_color_);
    fill_type_pictures();
    move_picture_to_side();
    if (!cursymbol.isEmpty()) {
        set_preview(preview_, base_color_);
    } else {
        compose_preview();
    }
}

void FrmAddunits::select_side(bool blue) {
    base_color_ = side_default(blue);
    first_picture_ = blue ? kFirstBlueforPicture : kFirstOpforPicture;
    bluefor = blue;
    opfor = !blue;
    side_key_ = blue ? QString(kSideBluefor) : QString(kSideOpfor);
    apply_side_color();
    if (!s_.editing_unit) lblUnitType_->setText(type_line());
}

// The selected cell keeps its place in the strip, showing the picture of the dialog's side.
void FrmAddunits::move_picture_to_side() {
    if (bluefor && sel_picture_ >= kFirstOpforPicture) sel_picture_ -= kPicturesPerSide;
    if (!bluefor && sel_picture_ < kFirstOpforPicture) sel_picture_ += kPicturesPerSide;
}

void FrmAddunits::optSidebluefor_Click() { select_side(true); }
void FrmAddunits::optSideopfor_Click() { select_side(false); }

// What a type cell and an echelon both do: the preview shows the picture with its marker and the
// colour buttons become usable.
void FrmAddunits::picture_chosen_common() {
    compose_preview();
    cmdSelectColor_->setEnabled(true);
    cmdDefaultColor_->setEnabled(true);
}

void FrmAddunits::optType_Click(int k) {
    if (bluefor) {
        sel_picture_ = static_cast<std::int16_t>(kFirstBlueforPicture + k);
    } else {
        sel_picture_ = static_cast<std::int16_t>(kFirstOpforPicture + k);
        if (sel_echelon_ >= kFirstEchelon && sel_echelon_ <= kLastEchelon)
            optEchelon_->select(sel_echelon_ - 1);
    }
    // Only a type cell makes the unit one drawn from the image lists: a tactical symbol taken
    // over from an edited unit goes here, and an echelon chosen afterwards keeps it.
    cursize.clear();
    cursymbol.clear();
    picture_chosen_common();
    picUnit_->setVisible(true);
    if (!s_.editing_unit) lblUnitType_->setText(type_line());
}

void FrmAddunits::optEchelon_Click(int k) {
    sel_echelon_ = static_cast<std::int16_t>(k + 1);
    if (!bluefor) {
        const int cell = sel_picture_ - kFirstOpforPicture;
        if (cell >= 0 && cell < kPicturesPerSide) optType_->select(cell);
    }
    picture_chosen_common();
    // In its picture form even for a unit that keeps a tactical symbol.
    if (picUnit_->isVisibleTo(this)) lblUnitType_->setText(picture_type_line());
}

void FrmAddunits::scrlUnitType_Change() { picUnitType_->move(-scrlUnitType_->value(), 0); }

void FrmAddunits::show_preview_after_colour(std::int32_t colour) {
    if (!cursymbol.isEmpty()) {
        set_preview(preview_, colour);
    } else {
        compose_preview();
    }
}

void FrmAddunits::cmdSelectColor_Click() {
    if (!common_dialog_.show_colour()) return;
    const std::int32_t colour = common_dialog_.colour;
    graphics_.normal().set_background_colour(colour);
    set_current_color(colour);
    if (s_.editing_unit && s_.cur_unit >= 0 && s_.cur_unit <= kMaxUnits) {
        sel_picture_ = s_.units[static_cast<std::size_t>(s_.cur_unit)].type_picture;
        // The edited unit's own picture, but of the side the dialog now shows: a unit switched
        // to the other side must not take back a picture of its old one.
        move_picture_to_side();
    }
    show_preview_after_colour(colour);
}

void FrmAddunits::cmdDefaultColor_Click() {
    base_color_ = side_default(bluefor);
    graphics_.normal().set_background_colour(base_color_);
    set_current_color(base_color_);
    show_preview_after_colour(base_color_);
}

}  // namespace vimra
