/*
 * The constructor copies the record arrays and lists the place of each control in both pictures'
 * z-order; put_back writes the records first and then the controls. Controls are remembered by
 * array name and index, not by pointer, so one that has since gone is skipped. The copies are not
 * changed by putting them back.
 */
#include "files/export/view_records.h"

#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/label_control.h"
#include "platform/canvas/line_control.h"
#include "platform/canvas/map_picture.h"

namespace vimra {

// The constructor fills this by position, so a new field must be added at the same place there and
// also in put_back. Swapping coord_x and coord_y would still compile.
struct ViewRecords::Records {
    std::array<Unit, kUnitSlots> units;
    std::array<Arrow, kMaxArrows + 1> arrows;
    std::array<Objective, kMaxObjectives + 1> objectives;
    std::array<MapArea, kMaxMapAreas + 1> map_areas;
    std::array<Polyline, kMaxPolylines + 1> polylines;
    std::array<ArtyTarget, kMaxArtyTargets + 1> arty_targets;
    std::array<ObservationPoint, kMaxObsPoints + 1> obs_points;
    std::array<GsMission, kMaxGsMissions + 1> gs_missions;
    std::int16_t coord_x = 0;
    std::int16_t coord_y = 0;
};

ViewRecords::ViewRecords(const State& s, const MapPicture& map, const MapPicture& overview)
    : records_(new Records{s.units, s.arrows, s.objectives, s.map_areas, s.polylines, s.arty_targets,
                           s.obs_points, s.gs_missions, s.coord_x, s.coord_y}),
      map_places_(places_of(map)),
      overview_places_(places_of(overview)) {}

// Defined here because unique_ptr needs the complete Records type to delete it.
ViewRecords::~ViewRecords() = default;

// Call it after the last zoom step, or that step rescales the values just put back.
void ViewRecords::put_back(State& s, MapPicture& map, MapPicture& overview) const {
    const Records& r = *records_;
    s.units = r.units;
    s.arrows = r.arrows;
    s.objectives = r.objectives;
    s.map_areas = r.map_areas;
    s.polylines = r.polylines;
    s.arty_targets = r.arty_targets;
    s.obs_points = r.obs_points;
    s.gs_missions = r.gs_missions;
    s.coord_x = r.coord_x;
    s.coord_y = r.coord_y;
    put_back(map, map_places_);
    put_back(overview, overview_places_);
}

std::vector<ViewRecords::Place> ViewRecords::places_of(const MapPicture& picture) {
    std::vector<Place> places;
    places.reserve(picture.z_order().size());
    for (const Control* c : picture.z_order()) {
        Place p{c->name(), c->index(), c->kind(), c->geometry(), {}, {}};
        if (c->kind() == ControlKind::Line) {
            const auto* line = static_cast<const LineControl*>(c);
            // Endpoints are kept because a rectangle loses the slope: lines from (10,5) to (40,20)
            // and from (10,20) to (40,5) span the same box.
            p.line = QLineF(line->x1(), line->y1(), line->x2(), line->y2());
        } else if (c->kind() == ControlKind::Label) {
            p.font = static_cast<const LabelControl*>(c)->font();
        }
        places.push_back(std::move(p));
    }
    return places;
}

void ViewRecords::put_back(MapPicture& picture, const std::vector<Place>& places) {
    for (const Place& p : places) {
        ControlArrayBase* array = picture.find_array(p.array);
        if (!array || !array->exists(p.index)) continue;
        Control& c = array->element(p.index);
        // The kind selects the casts below, so an element of another kind under the same name and
        // index is left alone.
        if (c.kind() != p.kind) continue;
        if (p.kind == ControlKind::Line) {
            static_cast<LineControl&>(c).set_points(p.line.x1(), p.line.y1(), p.line.x2(), p.line.y2());
            continue;
        }
        if (p.kind == ControlKind::Label) {
            auto& label = static_cast<LabelControl&>(c);
            // The font goes in before the box, so the kept rectangle has the last word whatever a
            // font change does to the label's size.
            if (!(label.font() == p.font)) label.set_font(p.font);
        }
        auto& box = static_cast<BoxControl&>(c);
        // QRectF compares approximately, so a difference at the limit of double precision does not
        // cause a move.
        if (box.geometry() != p.geometry) {
            box.move(p.geometry.left(), p.geometry.top(), p.geometry.width(), p.geometry.height());
        }
    }
}

}  // namespace vimra
