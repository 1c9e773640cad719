#pragma once
// "Find coordinate" (Tools > "Find coordinate", mnuFindCoord, and the toolbar button
// cmdFindCoord): asks for a grid reference, centres the view on it and marks it with the blinking
// find marker.

class QWidget;

namespace vimra {

struct State;
class MapView;
class FindMarker;

class FindCoordinate {
public:
    // `parent` is the window the dialog is modal to (the main window).
    FindCoordinate(State& state, MapView& view, FindMarker& marker, QWidget* parent);

    void mnuFindCoord_Click();
    void cmdFindCoord_Click() { mnuFindCoord_Click(); }

private:
    State& s_;
    MapView& view_;
    FindMarker& marker_;
    QWidget* parent_;
};

}  // namespace vimra
