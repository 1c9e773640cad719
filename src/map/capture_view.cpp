#include "map/capture_view.h"

#include "map/map_view.h"
#include "platform/canvas/map_picture.h"

#include <QPainter>

namespace vimra {

QImage capture_map_view(const MapView& view) {
    MapPicture* map = view.picMap();
    // The map picture lies inside the viewport (the client area of picMainMap), moved by the
    // scroll values; the viewport's own background shows wherever the map does not reach.
    const QWidget* viewport = map->parentWidget();
    QImage image(viewport->size(), QImage::Format_RGB32);
    image.fill(viewport->palette().color(viewport->backgroundRole()));
    if (map->isHidden()) return image;

    // Painted straight from the picture rather than read back from the screen, so windows over
    // the view never appear in the capture.
    const QRect visible = QRect(-map->pos(), viewport->size()) & map->rect();
    if (visible.isEmpty()) return image;
    QPainter painter(&image);
    painter.translate(map->pos());
    map->paint_to(painter, QRegion(visible));
    return image;
}

}  // namespace vimra
