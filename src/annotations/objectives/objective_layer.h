#pragma once
// The objectives on the map: objective i is drawn by shpObject(i), a filled rectangle or oval,
// and lblObject(i), its name label in front of it. Element 0 of both arrays exists from the start
// (hidden) and serves objective 0; elements 1 and up are loaded as objectives need them. The
// records objectives(0 .. objective_count - 1) and the two arrays stay parallel, and between two
// zoom steps the records hold the label's position and the shape's size at the current zoom.

#include "model/records.h"

#include <QString>
#include <cstdint>

namespace vimra {

struct State;
class MapPicture;
class LabelControl;
class ShapeControl;
template <class T>
class ControlArray;

// What the objective dialog's preview shows: the shape at its size for zoom level 2 and the name.
struct ObjectiveDesign {
    double width = 160;
    double height = 100;
    std::int32_t fill_color = 0;
    std::int16_t shape = kShapeOval;
    std::int16_t draw_mode = kDrawSemiTransparent;
    QString name;
};

// The label's size at zoom level 2, the unscaled design size.
inline constexpr double kObjectiveFontPoints = 14.25;
// What the objective loader starts a label from instead.
inline constexpr double kLoadedObjectiveFontPoints = 14;

// Gives a label the look of an objective's name: Arial, centred, a single border, the window
// colours, sized to its text. The dialog's preview label looks the same.
void style_objective_label(LabelControl& label);

class ObjectiveLayer {
public:
    // Puts the two arrays with their hidden element 0 on the map picture.
    ObjectiveLayer(State& state, MapPicture& map);
    ObjectiveLayer(const ObjectiveLayer&) = delete;
    ObjectiveLayer& operator=(const ObjectiveLayer&) = delete;

    ShapeControl& shape(int index) const;
    LabelControl& label(int index) const;
    ControlArray<ShapeControl>& shpObject() const { return *shapes_; }
    ControlArray<LabelControl>& lblObject() const { return *labels_; }
    bool is_label(const class Control& control) const;

    // A new objective objective_count from the design, centred on (x, y); objectives_saved False.
    // Its label has 14.25 points at zoom level 2, scaled with the zoom, whatever element 0 holds.
    void place(double x, double y, const ObjectiveDesign& design);
    // The label of objective `index` was dropped: its shape follows it, the record takes its place.
    void move(int index);
    // Objective `index` takes the design; its label keeps its top-left corner.
    void update(int index, const ObjectiveDesign& design);
    // Removes objective `index`; the later ones move down by one.
    void remove(int index);
    // What the loader read into objectives(index), at the current zoom, onto the map.
    void place_loaded(int index);
    // Every objective off the map: counters at 0, element 0 hidden; the saved flag stays.
    void clear();

    // zoom_map's rescaler: labels, fonts and shapes by the step's factor, the records after them.
    void zoom_objectives();

private:
    void ensure_elements(int index);
    void centre_shape_on_label(int index);
    void record(int index);

    State& s_;
    ControlArray<ShapeControl>* shapes_ = nullptr;
    ControlArray<LabelControl>* labels_ = nullptr;
};

}  // namespace vimra
