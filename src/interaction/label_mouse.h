#pragma once
// The mouse and drag handlers of the label arrays on the map: the user labels lblUser, the
// objectives' name labels lblObject and the unit name tags lblUnitName. A press on a label works
// the map's tools at the point under the pointer and, when no tool waits for that click, starts
// dragging the label (user and objective labels only: a name tag is never dragged). Every label
// is a drop target: whatever is dropped on it lands at that point of the map, as on the icons.
// A double click opens the label's editor.
//
// The point of an event: with the label's Left L and Top T and the pointer's offset (x, y) inside
// it in pixels, P = (L + x, T + y); Q is P with the offset rounded down to whole pixels (the
// point most tools take); U is Q rounded to the nearest whole pixel (the point unit placing takes).

#include "platform/canvas/mouse_events.h"

#include <QPointF>
#include <functional>

namespace vimra {

class MapMouse;
class Control;
class LabelControl;
template <class T>
class ControlArray;

enum class MapLabelKind {
    User,       // lblUser
    Objective,  // lblObject: the objective and arrow tools take the exact point P
    NameTag,    // lblUnitName
};

class MapLabelMouse {
public:
    // Takes over the handlers of `labels`; shares the map's tools and rubber band.
    MapLabelMouse(MapMouse& map, ControlArray<LabelControl>& labels, MapLabelKind kind);
    // Gives the array's handlers back.
    ~MapLabelMouse();
    MapLabelMouse(const MapLabelMouse&) = delete;
    MapLabelMouse& operator=(const MapLabelMouse&) = delete;

    // The editor a double click opens (user and objective labels), given the label's index.
    std::function<void(int index)> open_editor = [](int) {};

    void MouseDown(int index, int button, int shift, double x, double y);
    void MouseMove(int index, int button, int shift, double x, double y);
    void DragOver(int index, Control& source, double x, double y, DragState state);
    void DragDrop(int index, Control& source, double x, double y);
    void DblClick(int index);

private:
    struct Points {
        QPointF p, q, u;
    };
    Points points(int index, double x_twips, double y_twips) const;
    void drawing_tools(int button, const Points& at);
    void draggable_down(int index, int button, const Points& at);
    void name_tag_down(int button, const Points& at);

    MapMouse& map_;
    ControlArray<LabelControl>& labels_;
    MapLabelKind kind_;
};

}  // namespace vimra
