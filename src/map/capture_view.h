#pragma once
// A picture of what the map view shows at this moment: the visible part of the map picture with
// everything painted on it and its visible controls on top, the size of the view's client area
// (without its border). The screenshot takes it before its save dialog opens.

#include <QImage>

namespace vimra {

class MapView;

QImage capture_map_view(const MapView& view);

}  // namespace vimra
