/*
 * Paints the vector landscape over a finished ground image, one kind of feature after another, so
 * that later kinds cover earlier ones and the names end up on top. Each drawing function
 * multiplies positions in km by the pixels per km and takes its line widths from the level style,
 * which keeps thin lines visible on small sheets. In overview mode widths are instead mostly given
 * in final pixels times the supersample factor, and minor features are dropped. The functions
 * share one painter and leave pen and brush changed, so each has to set both before it draws.
 */
#include "map_features.h"

#include "geometry.h"
#include "map_fonts.h"
#include "noise.h"
#include "random.h"
#include "road_widths.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <cmath>

namespace vimra::mkfolder {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Width in pixels on the 50 pixels per km sheet, growing with the logarithm of the flow: 0.5 for
// no flow, 1.28 for 14.4 km2. The 1.9 that marks a broad river below is reached at about 98 km2.
double river_width(double flow_km2) { return 0.5 + 0.78 * std::log10(flow_km2 / 1.6 + 1.0); }

// Scales points from km to pixels by p. An empty list gives an empty path, and a single point
// gives a path without any line.
QPainterPath polyline_path(const std::vector<QPointF>& pts, double p) {
    QPainterPath path;
    if (pts.empty()) return path;
    path.moveTo(pts.front() * p);
    for (size_t k = 1; k < pts.size(); ++k) path.lineTo(pts[k] * p);
    return path;
}

QPen round_pen(const QColor& c, double width) {
    QPen pen(c, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// Corners of a building as a polygon, in pixels.
QPolygonF building_shape(const Building& b, double p, double grow_km) {
    // u runs along the length of the building and v across it. Since y points down, a positive
    // angle turns the building clockwise on the sheet. grow_km is added on every side, so length
    // and depth each grow by twice that amount.
    const double a = b.angle_deg * kPi / 180.0;
    const QPointF u(std::cos(a), std::sin(a));
    const QPointF v(-u.y(), u.x());
    const double hl = b.length_km / 2 + grow_km;
    const double hd = b.depth_km / 2 + grow_km;
    const QPointF c = b.centre;
    return QPolygonF({(c + u * hl + v * hd) * p, (c - u * hl + v * hd) * p, (c - u * hl - v * hd) * p,
                      (c + u * hl - v * hd) * p});
}

void draw_marsh(QPainter& g, const Landscape& land, const LevelStyle& st) {
    const double p = st.px_per_km;
    const double unit = st.width(1.0, 0.5);
    g.setPen(QPen(colors::marsh, st.width(0.55, 0.5), Qt::SolidLine, Qt::FlatCap));
    for (const QPointF& m : land.marsh) {
        const QPointF c = m * p;
        g.drawLine(QPointF(c.x() - 2.2 * unit, c.y()), QPointF(c.x() + 2.2 * unit, c.y()));
        g.drawLine(QPointF(c.x() - 1.3 * unit, c.y() - 1.6 * unit),
                   QPointF(c.x() + 1.3 * unit, c.y() - 1.6 * unit));
    }
}

// Tree marks on a jittered 100 m lattice well inside the woodland: open rings for
// broadleaf woods, small spikes for conifers, the two kinds in large patches.
void draw_trees(QPainter& g, const Landscape& land, const LevelStyle& st) {
    const double p = st.px_per_km;
    const double step = 0.1;
    const double r = st.width(0.9, 0.6);
    g.setPen(QPen(colors::tree, st.width(0.42, 0.4)));
    g.setBrush(Qt::NoBrush);
    const int nx = static_cast<int>(land.width_km() / step);
    const int ny = static_cast<int>(land.height_km() / step);
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            // The jitter is hashed from the cell indices instead of drawn from a running
            // generator, so a tree does not move with the scale or the drawing order.
            const std::uint64_t hsh = hash2(i, j, 0x7ee5u);
            // The low 16 bits give x and the next 16 give y, each up to 0.3 of a cell, or 30 m,
            // either way.
            const double jx = ((hsh & 0xffff) / 65535.0 - 0.5) * 0.6;
            const double jy = (((hsh >> 16) & 0xffff) / 65535.0 - 0.5) * 0.6;
            const double x = (i + 0.5 + jx) * step;
            // Odd columns sit half a cell lower to break up the rows. This can push the last row
            // past the bottom edge, which is why y is checked next and x is not.
            const double y = (j + 0.5 + jy + (i % 2) * 0.5) * step;
            if (y >= land.height_km() || land.woods.cubic(x, y) < 0.05) continue;
            const QPointF c(x * p, y * p);
            // Dividing by 2.5 stretches the noise over kilometres, so neighbouring trees mostly
            // get the same kind of mark.
            if (fbm(x / 2.5, y / 2.5, 0xc0f1u, 2) > 0.12) {
                g.drawLine(QPointF(c.x(), c.y() + r), QPointF(c.x(), c.y() - r * 1.3));
                g.drawLine(QPointF(c.x() - r * 0.8, c.y()), QPointF(c.x(), c.y() - r * 1.3));
                g.drawLine(QPointF(c.x() + r * 0.8, c.y()), QPointF(c.x(), c.y() - r * 1.3));
            } else {
                g.drawEllipse(c, r, r);
            }
        }
}

void draw_rivers(QPainter& g, const Landscape& land, const LevelStyle& st) {
    const double p = st.px_per_km;
    const double min_flow = st.overview ? 60.0 : 0.0;
    // Runs of nearly equal width are drawn as one line so the joins stay smooth.
    auto runs = [&](const River& r, auto draw) {
        // Starting at point k, a run ends at the first point at least 0.12 wider than its start,
        // or at the last point of the river. A run starting at 1.28 thus ends once the width
        // reaches 1.40, and is drawn with the mean of its two end widths. flow_km2 needs one entry
        // for each point.
        size_t k = 0;
        while (k + 1 < r.points.size()) {
            const double w0 = river_width(r.flow_km2[k]);
            size_t e = k + 1;
            while (e + 1 < r.points.size() && river_width(r.flow_km2[e]) - w0 < 0.12) ++e;
            // The end point is included and also starts the next run, so no gap opens between the
            // two.
            std::vector<QPointF> seg(r.points.begin() + static_cast<long>(k),
                                     r.points.begin() + static_cast<long>(e) + 1);
            draw(polyline_path(seg, p), (w0 + river_width(r.flow_km2[e])) / 2);
            k = e;
        }
    };
    g.setBrush(Qt::NoBrush);
    for (const River& r : land.terrain.rivers) {
        if (r.max_flow() < min_flow) continue;
        runs(r, [&](const QPainterPath& path, double w) {
            // The overview uses one base width for the whole river, from its largest flow: 0.475
            // final pixels at 60 km2, the smallest river shown there.
            const double px = st.overview
                                  ? (0.4 + 0.25 * std::log10(r.max_flow() / 60.0 + 1.0)) * st.supersample
                                  : st.width(w, 0.55);
            // Broad runs are widened here so that a bank line remains on both sides after the
            // water pass. With w = 2 at 50 pixels per km the line is 2.9 wide and the water 1.75,
            // which leaves about 0.6 pixels for each bank.
            g.setPen(round_pen(colors::water_line, px + (w > 1.9 ? st.width(0.9) : 0)));
            g.drawPath(path);
        });
    }
    // The water colour waits until the lines of all rivers are down. Filled river by river, a
    // tributary's line drawn later would cut across the open water.
    if (st.overview) return;
    // Broad rivers: water colour between the two bank lines.
    for (const River& r : land.terrain.rivers)
        runs(r, [&](const QPainterPath& path, double w) {
            if (w > 1.9) {
                g.setPen(round_pen(colors::water, st.width(w) - st.width(0.25)));
                g.drawPath(path);
            }
        });
}

void draw_roads(QPainter& g, const Landscape& land, const LevelStyle& st) {
    const double p = st.px_per_km;
    g.setBrush(Qt::NoBrush);
    // The overview shows only main and secondary roads, as plain coloured lines without casing.
    if (st.overview) {
        for (const Road& r : land.roads) {
            if (r.kind != RoadKind::main && r.kind != RoadKind::secondary) continue;
            g.setPen(round_pen(r.kind == RoadKind::main ? colors::road_main : colors::road_secondary,
                               (r.kind == RoadKind::main ? 1.2 : 0.8) * st.supersample));
            g.drawPath(polyline_path(r.points, p));
        }
        return;
    }
    for (const Road& r : land.roads)
        if (r.kind == RoadKind::track) {
            // Dash lengths count in pen widths, here 5 on and 3 off, so they scale with the line.
            // Flat caps keep the dashes from growing into the gaps.
            QPen pen(colors::track, st.width(road_width(r.kind).fill, 0.55), Qt::CustomDashLine, Qt::FlatCap);
            pen.setDashPattern({5.0, 3.0});
            g.setPen(pen);
            g.drawPath(polyline_path(r.points, p));
        }
    for (const Road& r : land.roads)
        if (r.kind != RoadKind::track) {
            // All casings go down before any fill. Drawn road by road, the casing of one road
            // would run across the fill of another at each junction.
            g.setPen(round_pen(colors::road_casing, st.width(road_width(r.kind).casing)));
            g.drawPath(polyline_path(r.points, p));
        }
    // More important roads are filled later, so a main road runs unbroken over its side roads.
    const RoadKind fill_order[] = {RoadKind::street, RoadKind::minor, RoadKind::secondary, RoadKind::main};
    for (RoadKind kind : fill_order) {
        const QColor c = kind == RoadKind::main        ? colors::road_main
                         : kind == RoadKind::secondary ? colors::road_secondary
                         : kind == RoadKind::minor     ? colors::road_minor
                                                       : QColor(255, 255, 255);
        // Keep a visible casing even where the widths floor out on the small sheet.
        const double casing = st.width(road_width(kind).casing);
        // Leaves at least 0.3 pixels of casing on either side of the fill.
        const double fill = std::min(st.width(road_width(kind).fill), casing - 0.6);
        g.setPen(round_pen(c, fill));
        for (const Road& r : land.roads)
            if (r.kind == kind) g.drawPath(polyline_path(r.points, p));
    }
}

void draw_railways(QPainter& g, const Landscape& land, const LevelStyle& st) {
    const double p = st.px_per_km;
    const double w = st.overview ? 0.9 * st.supersample : st.width(1.25, 0.8);
    g.setBrush(Qt::NoBrush);
    g.setPen(round_pen(colors::rail, w));
    for (const auto& line : land.railways) g.drawPath(polyline_path(line, p));
    if (st.overview) return;
    // Cross ticks at even spacing along the line.
    const double spacing = st.width(7.0, 4.0);
    const double half = st.width(2.2, 1.5);
    g.setPen(QPen(colors::rail, st.width(0.8, 0.6), Qt::SolidLine, Qt::FlatCap));
    for (const auto& line : land.railways) {
        // carry is the distance from the start of a segment to its next tick, which keeps the
        // spacing even across bends. With a spacing of 7, a first segment 10 long has a tick at
        // 3.5; the next would fall at 10.5, so 0.5 is carried into the following segment.
        double carry = spacing / 2;
        for (size_t k = 0; k + 1 < line.size(); ++k) {
            const QPointF a = line[k] * p;
            const QPointF b = line[k + 1] * p;
            const double len = distance(a, b);
            // Repeated points would divide by zero below; skipping them leaves carry as it was.
            if (len <= 0) continue;
            const QPointF dir = (b - a) / len;
            const QPointF n(-dir.y(), dir.x());
            double s = carry;
            for (; s < len; s += spacing) {
                const QPointF c = a + dir * s;
                g.drawLine(c - n * half, c + n * half);
            }
            carry = s - len;
        }
    }
    // Stations come after the ticks so that their white boxes cover the track beneath.
    for (const QPointF& s : land.stations) {
        const QPointF c = s * p;
        const double hw = st.width(3.2, 2.0);
        const double hh = st.width(1.6, 1.2);
        g.setPen(QPen(colors::rail, st.width(0.7, 0.6)));
        g.setBrush(Qt::white);
        g.drawRect(QRectF(c.x() - hw, c.y() - hh, 2 * hw, 2 * hh));
    }
}

void draw_buildings(QPainter& g, const Landscape& land, const LevelStyle& st) {
    const double p = st.px_per_km;
    g.setPen(Qt::NoPen);
    if (st.overview) {
        g.setBrush(colors::road_main.darker(130));
        for (const Settlement& s : land.settlements)
            if (s.size != SettlementSize::hamlet) {
                // The radius follows the settlement but never falls below 1.3 final pixels.
                const double r = std::max(1.3 * st.supersample, s.radius_km * p * 0.8);
                g.drawEllipse(s.centre * p, r, r);
            }
        return;
    }
    // Built-up ground round the town houses first, then the houses themselves.
    g.setBrush(colors::town);
    for (const Building& b : land.buildings)
        if (b.town) g.drawPolygon(building_shape(b, p, 0.022));
    g.setBrush(colors::building);
    // On the small sheet a house must still cover a whole pixel to be seen.
    const double grow = std::max(0.0, (0.9 / p - 0.012) / 2);
    for (const Building& b : land.buildings) g.drawPolygon(building_shape(b, p, grow));
}

void draw_symbols(QPainter& g, const Landscape& land, const LevelStyle& st) {
    const double p = st.px_per_km;
    // Churches: a ring with a cross on top.
    const double r = st.width(1.5, 1.0);
    for (const QPointF& c0 : land.churches) {
        const QPointF c = c0 * p;
        g.setPen(QPen(colors::text, st.width(0.6, 0.5)));
        g.setBrush(Qt::white);
        g.drawEllipse(c, r, r);
        g.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() - r * 2.6));
        g.drawLine(QPointF(c.x() - r * 0.7, c.y() - r * 1.9), QPointF(c.x() + r * 0.7, c.y() - r * 1.9));
    }
    for (const SpotHeight& s : land.spot_heights) {
        const QPointF c = s.position * p;
        if (s.summit) {
            const double a = st.width(2.8, 1.8);
            g.setPen(QPen(colors::text, st.width(0.6, 0.5)));
            g.setBrush(Qt::NoBrush);
            g.drawPolygon(QPolygonF({QPointF(c.x(), c.y() - a), QPointF(c.x() + a * 0.9, c.y() + a * 0.55),
                                     QPointF(c.x() - a * 0.9, c.y() + a * 0.55)}));
        }
        // The dot is drawn for summits too, inside their triangle.
        g.setPen(Qt::NoPen);
        g.setBrush(colors::text);
        const double d = st.width(0.75, 0.6);
        g.drawEllipse(c, d, d);
    }
}

void draw_labels(QPainter& g, const Landscape& land, const LevelStyle& st) {
    const double p = st.px_per_km;
    for (const Label& l : land.labels) {
        const double size = st.text(l.size_px);
        QPainterPath text = text_outline(l.text, l.kind, size);
        // Qt applies the last transform first: the text turns about the left end of its baseline
        // and is then moved to its place.
        QTransform tr;
        tr.translate(l.origin.x() * p, l.origin.y() * p);
        tr.rotate(l.angle_deg);
        text = tr.map(text);
        const bool on_water = l.kind == LabelKind::water;
        const QColor ink = on_water || l.kind == LabelKind::river                     ? colors::water_text
                           : l.kind == LabelKind::height || l.kind == LabelKind::spot ? colors::height_text
                                                                                      : colors::text;
        // The halo is stroked along the glyph outline, so half of its width lies outside the
        // letters, and the ink filled in afterwards hides the inner half. Names on water get none,
        // since it would show as a paper-coloured patch there.
        if (!on_water) {
            QPen halo(QColor(colors::paper.red(), colors::paper.green(), colors::paper.blue(), 225),
                      std::max(1.6, size * 0.2));
            halo.setJoinStyle(Qt::RoundJoin);
            g.setPen(halo);
            g.setBrush(Qt::NoBrush);
            g.drawPath(text);
        }
        g.setPen(Qt::NoPen);
        g.setBrush(ink);
        g.drawPath(text);
    }
}

}  // namespace

void draw_features(QImage& img, const Landscape& land, const LevelStyle& style) {
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    // Tree marks are left out below 50 pixels per km.
    if (!style.overview) {
        draw_marsh(g, land, style);
        if (style.scale() >= 1.0) draw_trees(g, land, style);
    }
    draw_rivers(g, land, style);
    draw_roads(g, land, style);
    draw_railways(g, land, style);
    draw_buildings(g, land, style);
    if (!style.overview) {
        draw_symbols(g, land, style);
        draw_labels(g, land, style);
    }
}

}  // namespace vimra::mkfolder
