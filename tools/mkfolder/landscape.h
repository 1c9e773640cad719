#pragma once

#include "grid.h"
#include "terrain.h"

#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <vector>

namespace vimra::mkfolder {

// The vector description of the sheet, in km from its top-left corner. Every map image
// is drawn from this one description, so the zoom levels agree with each other.

enum class SettlementSize { hamlet, village, town };

struct Settlement {
    QString name;
    QPointF centre;
    SettlementSize size = SettlementSize::village;
    double radius_km = 0.3;
};

enum class RoadKind { main, secondary, minor, street, track };

struct Road {
    std::vector<QPointF> points;
    RoadKind kind = RoadKind::minor;
};

struct Building {
    QPointF centre;
    double length_km = 0.03;
    double depth_km = 0.02;
    double angle_deg = 0;
    bool town = false;
};

struct SpotHeight {
    QPointF position;
    int height_m = 0;
    bool summit = false;  // drawn as a triangle, otherwise as a dot
};

enum class LabelKind { town, village, hamlet, water, river, height, spot };

struct Label {
    QString text;
    QPointF origin;  // left end of the text baseline
    double angle_deg = 0;
    double size_px = 12;  // at 50 pixels per km
    LabelKind kind = LabelKind::village;
    QRectF box;  // occupied area in km, for placing the others clear of it
};

struct Landscape {
    Terrain terrain;
    Grid<float> woods;  // positive inside woodland
    std::vector<Settlement> settlements;
    std::vector<Road> roads;
    std::vector<std::vector<QPointF>> railways;
    std::vector<QPointF> stations;
    std::vector<Building> buildings;
    std::vector<QPointF> churches;
    std::vector<QPointF> marsh;
    std::vector<SpotHeight> spot_heights;
    std::vector<Label> labels;

    double width_km() const { return terrain.width_km; }
    double height_km() const { return terrain.height_km; }
};

// Builds the whole sheet. Needs a running QGuiApplication for the label metrics.
Landscape build_landscape(double width_km, double height_km, std::uint64_t seed);

// Steps of build_landscape, each in its own file.
std::vector<Settlement> place_settlements(const Terrain& terrain, std::uint64_t seed);
Grid<float> grow_woods(const Terrain& terrain, const std::vector<Settlement>& settlements,
                       std::uint64_t seed);
void build_roads(Landscape& land, std::uint64_t seed);
void build_railways(Landscape& land);
void build_buildings(Landscape& land, std::uint64_t seed);
void place_heights_and_marsh(Landscape& land, std::uint64_t seed);
void place_labels(Landscape& land, std::uint64_t seed);

}  // namespace vimra::mkfolder
