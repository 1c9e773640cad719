#pragma once

#include "landscape.h"

#include <QImage>
#include <QString>

#include <cstdint>

namespace vimra::mkfolder {

// The sheet's extent: 53 x 40.6 km, so that the 50 % image (50 pixels per km) is
// 2650 x 2030 and the other levels are exact halves and doubles of it.
constexpr double kSheetWidthKm = 53.0;
constexpr double kSheetHeightKm = 40.6;
constexpr int kOverviewWidth = 246;
constexpr int kOverviewHeight = 188;
constexpr std::uint64_t kSheetSeed = 20240601;

// One map image at the given scale, full sheet.
QImage render_map(const Landscape& land, double px_per_km);

// The small overview picture of the whole sheet, generalised.
QImage render_overview(const Landscape& land);

// Builds the sheet and writes map025.jpg, map050.jpg, map100.jpg and overview.jpg
// into the map folder.
bool write_map_set(const QString& map_dir, QString* error);

}  // namespace vimra::mkfolder
