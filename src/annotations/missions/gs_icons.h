#pragma once
// The missions' icons imgGS on the map picture: element i shows mission i, element 0 is the
// hidden template whose picture every icon shows (a new element takes it as it is loaded, so an
// icon has its size before it is centred). A deleted mission keeps its element, hidden and tagged
// "del"; the painter reads that tag to skip its pattern.

#include "platform/canvas/control_array.h"
#include "platform/canvas/image_control.h"

#include <QImage>

namespace vimra {

struct State;
class MapPicture;

// The template's picture: a barrage mark of 26 x 27 pixels on a transparent ground.
QImage mission_icon_picture();

class GsIcons {
public:
    // Creates imgGS on the map picture, with its hidden template element 0.
    explicit GsIcons(MapPicture& map);

    ControlArray<ImageControl>& imgGS() const { return *icons_; }
    bool exists(int i) const { return icons_->exists(i); }
    bool deleted(int i) const;

    // Loads element i from the template when it is not there yet; nothing is shown.
    ImageControl& create(int i);
    // Centres icon i on (x, y) with its size at that moment and shows it.
    void centre_on(int i, double x, double y);
    // Hides icon i for good: its slot stays, tagged "del".
    void mark_deleted(int i);
    // Unloads every element but the template (Clear everything, a load taken back).
    void unload(int i);
    void unload_all();

    // zoom_gs_missions: each icon's centre scaled by the step, its size kept; shown again unless
    // it is deleted or missions are hidden.
    void zoom(const State& s, int level);

private:
    ControlArray<ImageControl>* icons_ = nullptr;
};

}  // namespace vimra
