/*
 * Draws the mission mark and keeps one icon per mission on the map picture, in a control array
 * whose element 0 is the hidden template. An icon is created first, which clears its tag, and then
 * centred, which shows it; deletion only hides and tags it. The zoom step reads that tag and the
 * state's gs_shown to decide which icons come back into view.
 */
#include "annotations/missions/gs_icons.h"

#include "map/zoom_math.h"
#include "model/state.h"
#include "platform/canvas/map_picture.h"

#include <QPainter>
#include <QPen>

namespace vimra {
namespace {

const QString kDeleted = QStringLiteral("del");

}  // namespace

QImage mission_icon_picture() {
    QImage img(26, 27, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    // A ring with its crosshair, the shell bursts of a barrage around it.
    p.setPen(QPen(QColor(0, 0, 0), 2));
    p.drawEllipse(QRect(6, 6, 13, 13));
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.drawLine(12, 1, 12, 25);
    p.drawLine(0, 13, 24, 13);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 0, 0));
    for (const QPoint c : {QPoint(4, 4), QPoint(20, 4), QPoint(4, 21), QPoint(20, 21)})
        p.drawEllipse(c, 2, 2);
    return img;
}

GsIcons::GsIcons(MapPicture& map) : icons_(&map.add_array<ImageControl>(QStringLiteral("imgGS"), 0)) {
    ImageControl& model = (*icons_)(0);
    model.set_picture(mission_icon_picture());
    model.set_visible(false);
}

bool GsIcons::deleted(int i) const { return icons_->exists(i) && (*icons_)(i).tag() == kDeleted; }

ImageControl& GsIcons::create(int i) {
    if (!icons_->exists(i)) icons_->load(i);
    ImageControl& icon = (*icons_)(i);
    // Clearing the tag makes a slot that was marked deleted count as live again.
    icon.set_tag(QString());
    return icon;
}

void GsIcons::centre_on(int i, double x, double y) {
    ImageControl& icon = (*icons_)(i);
    icon.move(x - icon.width() / 2, y - icon.height() / 2);
    icon.set_visible(true);
}

void GsIcons::mark_deleted(int i) {
    if (!icons_->exists(i)) return;
    ImageControl& icon = (*icons_)(i);
    icon.set_visible(false);
    icon.set_tag(kDeleted);
}

void GsIcons::unload(int i) {
    if (i > 0 && icons_->exists(i)) icons_->unload(i);
}

void GsIcons::unload_all() { icons_->unload_all(); }

void GsIcons::zoom(const State& s, int level) {
    const bool halves = zoom_halves(level, s.prev_zoom_level);
    for (int i = 1; i <= s.gs_count; ++i) {
        if (!icons_->exists(i)) continue;
        ImageControl& icon = (*icons_)(i);
        icon.set_visible(false);
        const double w = icon.width();
        const double h = icon.height();
        // An icon moves with its centre but keeps its size, so the corner needs a correction by a
        // part of that size. With width 26 and left 87 the centre is 100: halving gives 43.5 - 6.5
        // = 37, whose centre is 50, and doubling gives 13 + 174 = 187, whose centre is 200.
        if (halves) {
            icon.move(icon.left() / 2 - w / 4, icon.top() / 2 - h / 4);
        } else {
            icon.move(w / 2 + 2 * icon.left(), h / 2 + 2 * icon.top());
        }
        if (icon.tag() != kDeleted && s.gs_shown) icon.set_visible(true);
    }
}

}  // namespace vimra
