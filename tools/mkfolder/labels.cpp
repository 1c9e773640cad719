/*
 * Places the map's text so that labels do not collide, working in km on the sheet. place_labels
 * goes through the features in order of importance, and Layout remembers the boxes taken so far,
 * so whatever comes first gets the best room and later labels must fit around it. place_near tries
 * the positions from around for point features, while rivers and lakes compute their own. Besides
 * filling land.labels, the pass shortens land.spot_heights to the marks whose number found room.
 */
#include "geometry.h"
#include "landscape.h"
#include "map_fonts.h"
#include "place_names.h"
#include "random.h"

#include <QTransform>

#include <algorithm>
#include <cmath>

namespace vimra::mkfolder {

namespace {

constexpr double kPxPerKm = 50.0;  // label sizes are given for the 50 % sheet

double base_size(LabelKind kind) {
    switch (kind) {
    case LabelKind::town: return 16.5;
    case LabelKind::village: return 12.0;
    case LabelKind::hamlet: return 9.5;
    case LabelKind::water: return 11.5;
    case LabelKind::river: return 11.0;
    case LabelKind::height: return 10.0;
    case LabelKind::spot: return 8.5;
    }
    return 10;
}

// Keeps labels from overlapping each other and the cores of the settlements.
class Layout {
public:
    Layout(const Landscape& land) : w_(land.width_km()), h_(land.height_km()) {
        // One box per settlement in list order, so an index into land.settlements is also the
        // index that free() takes as ignore_keep_out.
        for (const Settlement& s : land.settlements) {
            const double r = s.radius_km * (s.size == SettlementSize::hamlet ? 0.9 : 0.55);
            keep_out_.push_back(QRectF(s.centre.x() - r, s.centre.y() - r, 2 * r, 2 * r));
        }
    }

    // The label's text box, rotated about its origin, in km.
    static QRectF box_of(const Label& l) {
        const double s = l.size_px / kPxPerKm;
        // Text grows a little faster than the sheet on the 25 % image; leave room for it.
        const double width = text_width(l.text, l.kind, l.size_px) / kPxPerKm * 1.15;
        // The origin is the left end of the baseline and y grows downwards, so most of the box
        // lies at negative y. A 12 px label has s = 0.24 km and a box about 0.29 km high before
        // the margin.
        const QRectF local(0, -0.78 * s * 1.15, width, 1.05 * s * 1.15);
        QTransform tr;
        tr.translate(l.origin.x(), l.origin.y());
        tr.rotate(l.angle_deg);
        // mapRect returns the upright rectangle round the turned box, so a slanted label reserves
        // more room than its text covers.
        return tr.mapRect(local).adjusted(-0.02, -0.02, 0.02, 0.02);
    }

    bool free(const QRectF& box, int ignore_keep_out = -1) const {
        if (box.left() < 0.05 || box.top() < 0.05 || box.right() > w_ - 0.05 || box.bottom() > h_ - 0.05)
            return false;
        for (const QRectF& b : taken_)
            if (b.intersects(box)) return false;
        for (size_t k = 0; k < keep_out_.size(); ++k)
            if (static_cast<int>(k) != ignore_keep_out && keep_out_[k].intersects(box)) return false;
        return true;
    }

    // Does no test of its own: the caller asks free() first, unless the label is forced.
    void take(Label& l, std::vector<Label>& out) {
        l.box = box_of(l);
        taken_.push_back(l.box);
        out.push_back(l);
    }

private:
    double w_;
    double h_;
    std::vector<QRectF> taken_;
    std::vector<QRectF> keep_out_;
};

// Candidate origins round a point feature of the given radius, best first.
std::vector<QPointF> around(QPointF c, double radius, double text_km, double size_km) {
    const double gap = radius + 0.05;
    // Lowers the baseline by about a third of the text size, which centres the text on the point's
    // height. Positions on the left also subtract the text width, since the origin is where the
    // text begins.
    const double mid = size_km * 0.35;
    return {
        {c.x() + gap, c.y() + mid},
        {c.x() + gap * 0.75, c.y() - gap * 0.75},
        {c.x() + gap * 0.75, c.y() + gap * 0.75 + size_km * 0.7},
        {c.x() - gap - text_km, c.y() + mid},
        {c.x() - text_km / 2, c.y() - gap - size_km * 0.15},
        {c.x() - text_km / 2, c.y() + gap + size_km * 0.8},
        {c.x() - gap * 0.75 - text_km, c.y() - gap * 0.75},
        {c.x() - gap * 0.75 - text_km, c.y() + gap * 0.75 + size_km * 0.7},
    };
}

// Takes the first position that is free. With force the first position is used even if it
// overlaps, so the label is never lost; without it the function returns false and adds nothing.
// own exempts one settlement's core from the test, so that its name may touch it, and -1 exempts
// none.
bool place_near(Layout& layout, std::vector<Label>& out, Label l, QPointF at, double radius, int own,
                bool force) {
    const double text_km = text_width(l.text, l.kind, l.size_px) / kPxPerKm;
    const double size_km = l.size_px / kPxPerKm;
    const std::vector<QPointF> spots = around(at, radius, text_km, size_km);
    for (const QPointF& o : spots) {
        l.origin = o;
        if (layout.free(Layout::box_of(l), own)) {
            layout.take(l, out);
            return true;
        }
    }
    if (!force) return false;
    l.origin = spots.front();
    layout.take(l, out);
    return true;
}

}  // namespace

void place_labels(Landscape& land, std::uint64_t seed) {
    Rng rng(seed);
    PlaceNames names(rng.next());
    Layout layout(land);
    std::vector<Label> out;

    // Towns go before villages and both are forced, so each gets its name. Hamlets wait until the
    // end.
    const SettlementSize order[] = {SettlementSize::town, SettlementSize::village};
    for (SettlementSize size : order)
        for (size_t i = 0; i < land.settlements.size(); ++i) {
            const Settlement& s = land.settlements[i];
            if (s.size != size) continue;
            Label l;
            l.text = s.name;
            l.kind = size == SettlementSize::town ? LabelKind::town : LabelKind::village;
            l.size_px = base_size(l.kind);
            place_near(layout, out, l, s.centre, s.radius_km * 0.75, static_cast<int>(i), true);
        }

    // Lakes carry their name in the middle of the water.
    for (const Lake& lake : land.terrain.lakes) {
        Label l;
        l.kind = LabelKind::water;
        // Larger lakes get larger text: 0.4 km2 gives a factor of 0.9 and 10.35 px, and from 1.4
        // km2 on the factor stays at 1.15.
        l.size_px = base_size(l.kind) * std::clamp(0.8 + 0.25 * lake.area_km2, 0.8, 1.15);
        l.text = (rng.chance(0.5) ? QStringLiteral("Lake ") + names.water()
                                  : names.water() + QStringLiteral(" Mere"));
        const double text_km = text_width(l.text, l.kind, l.size_px) / kPxPerKm;
        l.origin = lake.centre + QPointF(-text_km / 2, l.size_px / kPxPerKm * 0.35);
        if (layout.free(Layout::box_of(l))) layout.take(l, out);
        else place_near(layout, out, l, lake.centre, std::sqrt(lake.area_km2) * 0.6, -1, false);
    }

    // The larger rivers are named along a straight stretch, the text above the water.
    std::vector<const River*> rivers;
    for (const River& r : land.terrain.rivers)
        if (r.max_flow() > 40 && polyline_length(r.points) > 5) rivers.push_back(&r);
    std::stable_sort(rivers.begin(), rivers.end(),
                     [](const River* a, const River* b) { return a->max_flow() > b->max_flow(); });
    if (rivers.size() > 5) rivers.resize(5);
    for (const River* r : rivers) {
        Label l;
        l.kind = LabelKind::river;
        l.size_px = base_size(l.kind);
        l.text = names.water();
        const double text_km = text_width(l.text, l.kind, l.size_px) / kPxPerKm;
        const std::vector<QPointF>& pts = r->points;
        // Running length at each point, so a stretch of text can be found by its distance along
        // the river.
        std::vector<double> along(pts.size(), 0);
        for (size_t k = 1; k < pts.size(); ++k) along[k] = along[k - 1] + distance(pts[k - 1], pts[k]);
        int labelled = 0;
        const int wanted = along.back() > 25 ? 2 : 1;
        // Fractions of the river's length at which to centre the name. A river over 25 km may get
        // two labels with the same name; one without a suitable stretch gets none.
        for (double f : {0.35, 0.65, 0.5, 0.2, 0.8, 0.42, 0.58, 0.28, 0.72}) {
            if (labelled >= wanted) break;
            const double s0 = along.back() * f - text_km / 2;
            const double s1 = s0 + text_km;
            if (s0 < 0.3 || s1 > along.back() - 0.3) continue;
            const auto k0 = static_cast<size_t>(std::lower_bound(along.begin(), along.end(), s0) -
                                                along.begin());
            const auto k1 = static_cast<size_t>(std::lower_bound(along.begin(), along.end(), s1) -
                                                along.begin());
            // Skips bends: the straight line between the ends must be at least 94 % of the way
            // along the river. For 2 km of river that means 1.88 km.
            if (k1 >= pts.size() || distance(pts[k0], pts[k1]) < 0.94 * (along[k1] - along[k0])) continue;
            QPointF dir = pts[k1] - pts[k0];
            dir /= std::hypot(dir.x(), dir.y());
            // Turned so that the text runs from left to right and is never upside down: (-0.8,
            // 0.6) becomes (0.8, -0.6).
            if (dir.x() < 0) dir = -dir;
            // At right angles to dir, towards the top of the sheet: (1, 0) gives (0, -1), as y
            // grows downwards. The origin then moves back half the text length and 0.07 km off the
            // water.
            const QPointF up(dir.y(), -dir.x());
            const QPointF mid = (pts[k0] + pts[k1]) / 2;
            l.angle_deg = std::atan2(dir.y(), dir.x()) * 180.0 / 3.14159265358979;
            l.origin = mid - dir * (text_km / 2) + up * 0.07;
            if (layout.free(Layout::box_of(l))) {
                layout.take(l, out);
                ++labelled;
            }
        }
    }

    // Spot heights: the number beside the mark; a mark that finds no room is dropped.
    std::vector<SpotHeight> kept;
    int named = 0;
    for (const SpotHeight& s : land.spot_heights) {
        Label l;
        l.kind = LabelKind::spot;
        l.size_px = base_size(l.kind);
        l.text = QString::number(s.height_m);
        if (!place_near(layout, out, l, s.position, 0.02, -1, false)) continue;
        kept.push_back(s);
        // The name comes after its number has been taken, so the two cannot overlap. A summit
        // whose name does not fit keeps its number and leaves its share of the five names to a
        // later one.
        if (s.summit && named < 5) {
            Label n;
            n.kind = LabelKind::height;
            n.size_px = base_size(n.kind);
            n.text = names.height();
            const double text_km = text_width(n.text, n.kind, n.size_px) / kPxPerKm;
            n.origin = s.position + QPointF(-text_km / 2, -0.14);
            if (layout.free(Layout::box_of(n))) {
                layout.take(n, out);
                ++named;
            }
        }
    }
    // Replaced after the loop because the loop reads the same list.
    land.spot_heights = kept;

    for (size_t i = 0; i < land.settlements.size(); ++i) {
        const Settlement& s = land.settlements[i];
        if (s.size != SettlementSize::hamlet) continue;
        Label l;
        l.text = s.name;
        l.kind = LabelKind::hamlet;
        l.size_px = base_size(l.kind);
        // Not forced: a hamlet without room stays on the map unnamed.
        place_near(layout, out, l, s.centre, 0.08, static_cast<int>(i), false);
    }
    land.labels = std::move(out);
}

}  // namespace vimra::mkfolder
