#pragma once
// Data files of every kind as the program's own writers make them, with items that pass every
// check of their loader at each zoom level: the starting point of the tests that cut or spoil a
// file and of the loaders' fuzzers.

#include "files/label_file.h"
#include "model/records.h"
#include "model/unit.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace vimra::samples {

// In the order of the batch commands; `kinds` lists them all.
enum class Kind { Units, Labels, Arrows, Objectives, MapAreas, Polylines, Targets, ObsPoints, Missions };
inline constexpr Kind kinds[] = {Kind::Units,      Kind::Labels,    Kind::Arrows,
                                 Kind::Objectives, Kind::MapAreas,  Kind::Polylines,
                                 Kind::Targets,    Kind::ObsPoints, Kind::Missions};

QString extension(Kind kind);  // with its point: ".arw"
const char* name(Kind kind);   // "arrows", for messages and file names

struct SampleFile {
    QByteArray bytes;
    // Just after the last item's packed fields: a record file may end there (its last slot cut
    // short) and still hold every item whole. The whole file for the text kinds.
    int end = 0;
};

// A file of `n` sample items of `kind` at base scale, written by the kind's own writer.
SampleFile sample_file(Kind kind, int n);

// A file of the given records (at base scale) by the kind's own writer, their values unchecked.
QByteArray file_of(const std::vector<Arrow>& arrows);
QByteArray file_of(const std::vector<Objective>& objectives);
QByteArray file_of(const std::vector<MapArea>& areas);
QByteArray file_of(const std::vector<Polyline>& polylines);

// Item i of each kind; every field differs from its neighbours, so an exchange of two shows.
Unit sample_unit(int i);
LabelFileItem sample_label(int i);
Arrow sample_arrow(int i);
Objective sample_objective(int i);
MapArea sample_map_area(int i);
Polyline sample_polyline(int i);
ArtyTarget sample_target(int i);
ObservationPoint sample_obs_point(int i);
GsMission sample_mission(int i);

}  // namespace vimra::samples
