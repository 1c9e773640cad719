/*
 * Places rectangular buildings around every settlement and records a church position for each one
 * that is not a hamlet. build_buildings proposes positions, sizes and angles from a seeded
 * generator, and Placer accepts or refuses each proposal. Placer checks the map edge, water, roads
 * and railways through RoadIndex, and the buildings already standing. Accepted buildings go
 * straight into the landscape and block later ones, so the order of proposals matters: street
 * fronts and their back buildings first, then infill, then the church. Roads, railways and terrain
 * must be complete beforehand, since the index is built once at the start.
 */
#include "geometry.h"
#include "landscape.h"
#include "random.h"
#include "road_widths.h"

#include <algorithm>
#include <cmath>

namespace vimra::mkfolder {

namespace {

// Road segments bucketed by area, so that a house can be kept off every road nearby.
class RoadIndex {
public:
    // The extra cell in each direction gives a point exactly on the far edge a valid cell. The
    // members are initialised in declaration order, and buckets_ needs nx_ and ny_ before it.
    explicit RoadIndex(const Landscape& land)
        : w_(land.width_km()),
          nx_(static_cast<int>(w_ / kCell) + 1),
          ny_(static_cast<int>(land.height_km() / kCell) + 1),
          buckets_(static_cast<size_t>(nx_) * ny_) {
        for (size_t r = 0; r < land.roads.size(); ++r) {
            const Road& road = land.roads[r];
            for (size_t k = 0; k + 1 < road.points.size(); ++k) {
                const QPointF m = (road.points[k] + road.points[k + 1]) / 2;
                // A segment is stored once, under the cell of its midpoint, with half the road's
                // width.
                buckets_[bucket(m)].push_back({road.points[k], road.points[k + 1], road_half_km(road.kind)});
            }
        }
        // Railways count as roads with a half width of 0.03 km, so houses keep off them too.
        for (const auto& line : land.railways)
            for (size_t k = 0; k + 1 < line.size(); ++k)
                buckets_[bucket((line[k] + line[k + 1]) / 2)].push_back({line[k], line[k + 1], 0.03});
    }

    // True when p lies within clearance of the edge of any road.
    bool near_road(QPointF p, double clearance) const {
        // Searching the neighbouring cells covers at least kCell around p. As segments are filed
        // by midpoint, one is sure to be found only while half its length plus half plus clearance
        // stays within kCell. Keep that in mind when changing the cell size or the spacing of road
        // points.
        const int bi = static_cast<int>(p.x() / kCell);
        const int bj = static_cast<int>(p.y() / kCell);
        for (int j = std::max(0, bj - 1); j <= std::min(ny_ - 1, bj + 1); ++j)
            for (int i = std::max(0, bi - 1); i <= std::min(nx_ - 1, bi + 1); ++i)
                for (const Segment& s : buckets_[static_cast<size_t>(j) * nx_ + i]) {
                    const QPointF q = nearest_point_on({s.a, s.b}, p);
                    if (distance(p, q) < s.half + clearance) return true;
                }
        return false;
    }

private:
    static constexpr double kCell = 0.25;
    struct Segment {
        QPointF a, b;
        double half;
    };
    size_t bucket(QPointF p) const {
        // Clamping files segments whose midpoint is off the map under the nearest edge cell.
        const int i = std::clamp(static_cast<int>(p.x() / kCell), 0, nx_ - 1);
        const int j = std::clamp(static_cast<int>(p.y() / kCell), 0, ny_ - 1);
        return static_cast<size_t>(j) * nx_ + i;
    }
    double w_;
    int nx_;
    int ny_;
    std::vector<std::vector<Segment>> buckets_;
};

class Placer {
public:
    // The index is a snapshot of the roads, while land_ is a live reference through which new
    // buildings are added.
    Placer(Landscape& land) : land_(land), roads_(land) {}

    // Adds b to the landscape and returns true, or changes nothing and returns false. It draws no
    // random numbers, so a refusal does not shift the generator.
    bool try_place(const Building& b) {
        const Terrain& t = land_.terrain;
        const QPointF c = b.centre;
        if (c.x() < 0.02 || c.y() < 0.02 || c.x() > land_.width_km() - 0.02 ||
            c.y() > land_.height_km() - 0.02)
            return false;
        // Half the longer side stands for the building at any angle, so water is kept 0.02 km
        // beyond that circle.
        const double reach = std::max(b.length_km, b.depth_km) / 2;
        if (t.is_lake(c.x(), c.y()) || t.river_distance(c.x(), c.y(), 0.1) < reach + 0.02) return false;
        // The clearance is a little under half the depth, so a house set parallel to its own
        // street passes: with depth 0.02 it needs 0.009 km from the road's edge and is placed at
        // least 0.016 away.
        if (roads_.near_road(c, b.depth_km * 0.45)) return false;
        // The 0.08 box is a cheap test before the exact distance. Lengths of 0.04 and 0.05 need
        // 0.09 * 0.55 + 0.006 = 0.0555 km between centres. Two of the longest houses made here,
        // 0.06 each, need 0.072, still inside the box; much longer buildings would need a larger
        // one.
        for (const Building& o : land_.buildings)
            if (std::fabs(o.centre.x() - c.x()) < 0.08 && std::fabs(o.centre.y() - c.y()) < 0.08 &&
                distance(o.centre, c) <
                    (std::max(o.length_km, o.depth_km) + std::max(b.length_km, b.depth_km)) * 0.55 + 0.006)
                return false;
        land_.buildings.push_back(b);
        return true;
    }

private:
    Landscape& land_;
    RoadIndex roads_;
};

}  // namespace

// Houses line the roads near each settlement's centre, densest in the middle; towns
// get larger blocks. Hamlets are a farmstead of a few buildings round a yard.
void build_buildings(Landscape& land, std::uint64_t seed) {
    // All choices come from this one sequence, so adding or removing a draw changes the buildings
    // that follow it.
    Rng rng(seed);
    Placer placer(land);
    for (const Settlement& s : land.settlements) {
        if (s.size == SettlementSize::hamlet) {
            const double base = rng.range(0, 180);
            const int count = 2 + rng.below(3);
            for (int k = 0; k < count; ++k) {
                // Buildings stand at quarter turns round the centre, each with its long side
                // across the line to the yard. Neighbours can be refused as too close, so a hamlet
                // may end up with fewer than count.
                const double a = (base + k * 90.0) * 3.14159265358979 / 180.0;
                Building b;
                b.centre = s.centre + QPointF(std::cos(a), std::sin(a)) * rng.range(0.025, 0.04);
                b.length_km = rng.range(0.032, 0.05);
                b.depth_km = rng.range(0.018, 0.026);
                b.angle_deg = base + k * 90.0 + 90.0;
                placer.try_place(b);
            }
            continue;
        }
        const bool town = s.size == SettlementSize::town;
        const double spacing = town ? 0.042 : 0.05;
        const double density = town ? 0.95 : 0.8;
        for (const Road& road : land.roads) {
            if (road.kind == RoadKind::track) continue;
            const double half = road_half_km(road.kind);
            for (size_t k = 0; k + 1 < road.points.size(); ++k) {
                const QPointF a = road.points[k];
                const QPointF b = road.points[k + 1];
                const double len = distance(a, b);
                // A zero length would break the division below. The extra 0.2 km keeps segments
                // that start outside the settlement and run into it; the test on d makes the exact
                // cut.
                if (len <= 0 || distance(a, s.centre) > s.radius_km + 0.2) continue;
                const QPointF dir = (b - a) / len;
                const QPointF normal(-dir.y(), dir.x());
                const double angle = std::atan2(dir.y(), dir.x()) * 180.0 / 3.14159265358979;
                // Spacing is the distance between attempts, not between houses, as try_place
                // refuses those that crowd a neighbour.
                for (double along = rng.range(0, spacing); along < len;
                     along += spacing * rng.range(0.8, 1.3)) {
                    const QPointF p = a + dir * along;
                    const double d = distance(p, s.centre) / s.radius_km;
                    for (int side = -1; side <= 1; side += 2) {
                        // The chance falls with the square of the distance: in a town 0.95 at the
                        // centre, about 0.71 at half the radius and nothing at the edge.
                        if (d >= 1 || !rng.chance(density * (1 - d * d))) continue;
                        Building h;
                        h.town = town;
                        h.length_km = town ? rng.range(0.034, 0.06) : rng.range(0.03, 0.048);
                        h.depth_km = town ? rng.range(0.024, 0.034) : rng.range(0.02, 0.028);
                        // Measured from the road's middle line: half the road, a 0.006 km strip,
                        // half the house, then a random setback that is smaller in towns.
                        const double offset = half + 0.006 + h.depth_km / 2 +
                                              rng.range(0, town ? 0.004 : 0.012);
                        h.centre = p + normal * (side * offset);
                        h.angle_deg = angle + rng.range(-6, 6);
                        // The result is ignored on purpose of the flow below: a back building may
                        // be tried even when the front house was refused.
                        placer.try_place(h);
                        // Back buildings and yards behind the front row.
                        if (rng.chance(town ? 0.55 : 0.25)) {
                            Building back = h;
                            back.centre = p +
                                          normal * (side * (offset + h.depth_km + rng.range(0.012, 0.03)));
                            back.length_km *= rng.range(0.6, 1.0);
                            back.angle_deg += rng.chance(0.5) ? 90 : 0;
                            placer.try_place(back);
                        }
                    }
                }
            }
        }
        // Farmsteads and yards fill in between the streets near the middle.
        const int infill = town ? 160 : 14;
        for (int k = 0; k < infill; ++k) {
            const double a = rng.range(0, 2 * 3.14159265358979);
            // The square root spreads points evenly over the area; without it they would crowd the
            // centre. A draw of 0.25 lands halfway out.
            const double d = s.radius_km * 0.7 * std::sqrt(rng.uniform());
            Building b;
            b.town = town;
            b.centre = s.centre + QPointF(std::cos(a), std::sin(a)) * d;
            b.length_km = rng.range(0.03, 0.05);
            b.depth_km = rng.range(0.02, 0.028);
            b.angle_deg = rng.range(0, 180);
            placer.try_place(b);
        }
        // The church stands near the middle, beside the main street.
        QPointF best = s.centre;
        // If all twenty tries fail, the settlement's centre is recorded as the church position and
        // no church building is added.
        for (int attempt = 0; attempt < 20; ++attempt) {
            const QPointF p = s.centre + QPointF(rng.range(-0.08, 0.08), rng.range(-0.08, 0.08));
            Building church;
            church.centre = p;
            church.length_km = 0.045;
            church.depth_km = 0.024;
            church.angle_deg = rng.range(0, 180);
            if (placer.try_place(church)) {
                best = p;
                break;
            }
        }
        land.churches.push_back(best);
    }
}

}  // namespace vimra::mkfolder
