// The sheet's description: water runs downhill, places stand on dry land and are
// joined by roads, and the names do not collide.

#include "geometry.h"
#include "map_set.h"
#include "sheet.h"

#include <QSet>

#include <gtest/gtest.h>

#include <cmath>
#include <deque>

using namespace vimra::mkfolder;

namespace {

// The slack is in kilometres: by default a point may lie up to 60 m outside the sheet, and passing
// 0 demands that it lies on it.
bool on_sheet(QPointF p, const Landscape& land, double slack = 0.06) {
    return p.x() >= -slack && p.y() >= -slack && p.x() <= land.width_km() + slack &&
           p.y() <= land.height_km() + slack;
}

TEST(Landscape, RiversRunDownhillOnTheSheet) {
    const Landscape& land = sheet();
    ASSERT_GT(land.terrain.rivers.size(), 50u);
    for (const River& r : land.terrain.rivers) {
        // The three lists run in parallel, one entry per point. A length mismatch ends the test
        // here, before the loop below could index past the end of the shorter one.
        ASSERT_EQ(r.points.size(), r.level_m.size());
        ASSERT_EQ(r.points.size(), r.flow_km2.size());
        for (size_t k = 0; k < r.points.size(); ++k) {
            EXPECT_TRUE(on_sheet(r.points[k], land));
            if (k > 0) {
                // Water level may stay flat but not rise from point to point, with 1e-9 absorbing
                // rounding. The flow may stay equal or grow, since a stream only gathers water on
                // its way down.
                EXPECT_LE(r.level_m[k], r.level_m[k - 1] + 1e-9);
                EXPECT_GE(r.flow_km2[k], r.flow_km2[k - 1]);
            }
        }
    }
}

TEST(Landscape, RiverBedsLieOnTheValleyFloor) {
    // Away from lakes the ground at a river point is no higher than a few metres above
    // the water, or the contours would climb across the stream.
    const Landscape& land = sheet();
    int checked = 0;
    int high = 0;
    for (const River& r : land.terrain.rivers)
        for (size_t k = 1; k + 1 < r.points.size(); k += 5) {
            const QPointF p = r.points[k];
            // Skips points where the terrain itself reports no river within 0.01, so that only
            // places with an actual stream are judged.
            if (land.terrain.river_distance(p.x(), p.y(), 1) > 0.01) continue;
            ++checked;
            high += land.terrain.height_at(p.x(), p.y()) > r.level_m[k] + 4.0;
        }
    ASSERT_GT(checked, 500);
    // Fewer than one point in fifty may stick out. With 501 points checked the integer division
    // gives 10, so 9 high points pass and 10 fail.
    EXPECT_LT(high, checked / 50);
}

TEST(Landscape, LakesHoldWaterAtTheirMiddle) {
    const Landscape& land = sheet();
    ASSERT_GE(land.terrain.lakes.size(), 2u);
    for (const Lake& l : land.terrain.lakes) {
        EXPECT_TRUE(land.terrain.is_lake(l.centre.x(), l.centre.y()));
        // The ground at the centre has to be strictly below the lake's level, otherwise the lake
        // would have no depth there.
        EXPECT_LT(land.terrain.height_at(l.centre.x(), l.centre.y()), l.level_m);
        EXPECT_GT(l.area_km2, 0.1);
    }
}

TEST(Landscape, SettlementsStandOnDryLandWithTheirOwnNames) {
    const Landscape& land = sheet();
    QSet<QString> names;
    int towns = 0;
    for (const Settlement& s : land.settlements) {
        EXPECT_FALSE(land.terrain.is_lake(s.centre.x(), s.centre.y())) << qPrintable(s.name);
        EXPECT_TRUE(on_sheet(s.centre, land, 0));
        names.insert(s.name);
        towns += s.size == SettlementSize::town;
    }
    // A set drops duplicates, so the counts agree only when no two settlements share a name.
    EXPECT_EQ(names.size(), static_cast<int>(land.settlements.size()));
    EXPECT_EQ(towns, 3);
    EXPECT_GE(land.settlements.size(), 60u);
}

TEST(Landscape, RoadsJoinEveryTownAndVillage) {
    // Roads drawn into a 50 m lattice; every town and village must have a road within
    // 100 m of its centre that is reachable from the first town along the lattice.
    const Landscape& land = sheet();
    const double step = 0.05;
    const int nx = static_cast<int>(land.width_km() / step) + 1;
    const int ny = static_cast<int>(land.height_km() / step) + 1;
    std::vector<char> road(static_cast<size_t>(nx) * ny, 0);
    // Turns a position into an index of the row-by-row lattice, rounding to the nearest node.
    // Clamping keeps points slightly off the sheet inside the array.
    auto cell = [&](QPointF p) {
        const int i = std::clamp(static_cast<int>(std::lround(p.x() / step)), 0, nx - 1);
        const int j = std::clamp(static_cast<int>(std::lround(p.y() / step)), 0, ny - 1);
        return j * nx + i;
    };
    for (const Road& r : land.roads)
        for (size_t k = 0; k + 1 < r.points.size(); ++k) {
            const double len = distance(r.points[k], r.points[k + 1]);
            // Samples each segment at a third of a cell so that no cell along it is skipped. A 0.5
            // km segment advances by about 0.033, one sample every 17 m. A segment shorter than
            // that, even one of zero length, advances by 1 and marks both ends; the 1e-9 prevents
            // a division by zero.
            for (double f = 0; f <= 1.0; f += std::min(1.0, step / 3 / std::max(len, 1e-9)))
                road[static_cast<size_t>(cell(r.points[k] + (r.points[k + 1] - r.points[k]) * f))] = 1;
        }
    const Settlement* first = nullptr;
    for (const Settlement& s : land.settlements)
        if (s.size == SettlementSize::town) first = &s;
    ASSERT_NE(first, nullptr);
    // Looks for a marked cell in the 5 by 5 block around a position, two cells or 100 m each way,
    // and returns its index or -1. Column and row are checked separately, because a bare index
    // running past the end of a row would land in the next one.
    auto near_road = [&](QPointF c, const std::vector<char>& marks) {
        const int k = cell(c);
        for (int b = -2; b <= 2; ++b)
            for (int a = -2; a <= 2; ++a) {
                const int i = k % nx + a;
                const int j = k / nx + b;
                if (i >= 0 && j >= 0 && i < nx && j < ny && marks[static_cast<size_t>(j) * nx + i])
                    return j * nx + i;
            }
        return -1;
    };
    // Flood fill over the road cells, counting diagonal neighbours as joined. A cell is marked
    // when it is queued, not when it is taken out, so it enters the queue only once.
    std::vector<char> seen(road.size(), 0);
    const int start = near_road(first->centre, road);
    ASSERT_GE(start, 0);
    std::deque<int> queue{start};
    seen[static_cast<size_t>(start)] = 1;
    while (!queue.empty()) {
        const int k = queue.front();
        queue.pop_front();
        const int i = k % nx;
        const int j = k / nx;
        for (int b = std::max(0, j - 1); b <= std::min(ny - 1, j + 1); ++b)
            for (int a = std::max(0, i - 1); a <= std::min(nx - 1, i + 1); ++a) {
                const size_t m = static_cast<size_t>(b) * nx + a;
                if (road[m] && !seen[m]) {
                    seen[m] = 1;
                    queue.push_back(static_cast<int>(m));
                }
            }
    }
    for (const Settlement& s : land.settlements) {
        if (s.size != SettlementSize::hamlet) {
            // Searches the cells reached by the fill, not all road cells, so a village beside an
            // isolated piece of road still fails.
            EXPECT_GE(near_road(s.centre, seen), 0) << qPrintable(s.name) << " is cut off";
        }
    }
}

TEST(Landscape, RailwayRunsThroughTheStationsAndOffTheSheet) {
    const Landscape& land = sheet();
    ASSERT_FALSE(land.railways.empty());
    const auto& main_line = land.railways.front();
    // Within 150 m of any side counts as the edge.
    auto at_edge = [&](QPointF p) {
        return p.x() < 0.15 || p.y() < 0.15 || p.x() > land.width_km() - 0.15 ||
               p.y() > land.height_km() - 0.15;
    };
    EXPECT_TRUE(at_edge(main_line.front()));
    EXPECT_TRUE(at_edge(main_line.back()));
    ASSERT_GE(land.stations.size(), 2u);
    for (const QPointF& s : land.stations) {
        double best = 1e9;
        // A station may belong to any of the railways, not just the main line, but has to lie
        // within 10 m of the nearest one.
        for (const auto& line : land.railways) best = std::min(best, distance(nearest_point_on(line, s), s));
        EXPECT_LT(best, 0.01);
    }
}

TEST(Landscape, LabelsKeepClearOfEachOtherAndNameEveryPlace) {
    const Landscape& land = sheet();
    const QRectF page(0, 0, land.width_km(), land.height_km());
    // Each pair is compared once, as b starts after a. Boxes that merely touch do not intersect
    // for QRectF, so labels may sit edge to edge.
    for (size_t a = 0; a < land.labels.size(); ++a) {
        EXPECT_TRUE(page.contains(land.labels[a].box)) << qPrintable(land.labels[a].text);
        for (size_t b = a + 1; b < land.labels.size(); ++b)
            EXPECT_FALSE(land.labels[a].box.intersects(land.labels[b].box))
                << qPrintable(land.labels[a].text) << " / " << qPrintable(land.labels[b].text);
    }
    QSet<QString> texts;
    for (const Label& l : land.labels) texts.insert(l.text);
    for (const Settlement& s : land.settlements) {
        // A hamlet may go without a label, for instance where no free room is left; towns and
        // villages may not.
        if (s.size != SettlementSize::hamlet) {
            EXPECT_TRUE(texts.contains(s.name)) << qPrintable(s.name);
        }
    }
}

TEST(Landscape, BuildingsStayOutOfTheWater) {
    const Landscape& land = sheet();
    ASSERT_GT(land.buildings.size(), 1000u);
    for (const Building& b : land.buildings) {
        EXPECT_FALSE(land.terrain.is_lake(b.centre.x(), b.centre.y()));
        // Keeps building centres more than 20 m from a river; only the centre is tested, not the
        // outline.
        EXPECT_GT(land.terrain.river_distance(b.centre.x(), b.centre.y(), 0.1), 0.02);
    }
}

TEST(Landscape, SameSeedGivesTheSameSheet) {
    const Landscape& a = sheet();
    // Builds a second landscape from the same arguments, because calling sheet() again would
    // return the same object and compare it with itself. Floating-point values are compared
    // exactly on purpose: any dependence on state outside the seed should show.
    const Landscape b = build_landscape(kSheetWidthKm, kSheetHeightKm, kSheetSeed);
    EXPECT_EQ(a.terrain.height.v, b.terrain.height.v);
    EXPECT_EQ(a.woods.v, b.woods.v);
    ASSERT_EQ(a.roads.size(), b.roads.size());
    for (size_t k = 0; k < a.roads.size(); ++k) EXPECT_EQ(a.roads[k].points, b.roads[k].points);
    ASSERT_EQ(a.labels.size(), b.labels.size());
    for (size_t k = 0; k < a.labels.size(); ++k) {
        EXPECT_EQ(a.labels[k].text, b.labels[k].text);
        EXPECT_EQ(a.labels[k].origin, b.labels[k].origin);
    }
    EXPECT_EQ(a.buildings.size(), b.buildings.size());
}

}  // namespace
