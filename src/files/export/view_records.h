#pragma once
// What a zoom round trip must give back to the pixel: every record held in map pixels and every
// control on the map and the overview, as they stood before the export's hidden zoom steps.
// Rescaling to zoom level 1 and back rounds positions twice; putting the kept values back
// makes the export leave the campaign exactly as it found it.

#include "model/records.h"
#include "model/unit.h"
#include "platform/canvas/control.h"
#include "platform/canvas/point_font.h"

#include <QLineF>
#include <QRectF>
#include <QString>
#include <array>
#include <memory>
#include <vector>

namespace vimra {

struct State;
class MapPicture;

class ViewRecords {
public:
    ViewRecords(const State& s, const MapPicture& map, const MapPicture& overview);
    ~ViewRecords();
    ViewRecords(const ViewRecords&) = delete;
    ViewRecords& operator=(const ViewRecords&) = delete;

    void put_back(State& s, MapPicture& map, MapPicture& overview) const;

private:
    struct Records;
    struct Place {
        QString array;
        int index = 0;
        ControlKind kind = ControlKind::Image;
        QRectF geometry;
        QLineF line;
        FontSpec font;
    };
    static std::vector<Place> places_of(const MapPicture& picture);
    static void put_back(MapPicture& picture, const std::vector<Place>& places);

    std::unique_ptr<Records> records_;
    std::vector<Place> map_places_;
    std::vector<Place> overview_places_;
};

}  // namespace vimra
