#pragma once
// The units on the map: each unit slot i owns the icon imgUnit(i) and the name tag
// lblUnitName(i) on the map picture and the marker shpUnit(i) on the overview map. This layer
// puts them there (place_unit_on_map), moves them (move_unit, and a drop on the overview),
// rescales them on a zoom step (zoom_units) and answers the unit file commands' questions about
// them (UnitMapView, UnitMapPlacer).
//
// A unit's position is its icon's: the record's top and left only note it at the last placement,
// move or save.

#include "files/commands/unit_map.h"
#include "platform/canvas/mouse_events.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <tuple>

namespace vimra {

struct State;
struct Unit;
class MapView;
class UnitGraphics;
class Control;
class ImageControl;
class LabelControl;
class ShapeControl;
template <class T>
class ControlArray;

class UnitLayer : public UnitMapView, public UnitMapPlacer {
public:
    // Creates imgUnit and lblUnitName on the view's map picture; shpUnit is the view's own.
    // `support_address` ends the report of a failed placement.
    UnitLayer(State& state, MapView& view, QString support_address);
    ~UnitLayer() override;
    UnitLayer(const UnitLayer&) = delete;
    UnitLayer& operator=(const UnitLayer&) = delete;

    // The unit pictures; composing an icon before they are set is run-time error 91.
    void set_graphics(UnitGraphics* graphics);

    ControlArray<ImageControl>& imgUnit() const { return *icons_; }
    ControlArray<LabelControl>& lblUnitName() const { return *tags_; }
    ControlArray<ShapeControl>& shpUnit() const;
    ImageControl& icon(int slot) const;
    LabelControl& tag(int slot) const;
    ShapeControl& marker(int slot) const;

    // --- what the add/edit dialog and the unit panel provide ---
    // The add/edit dialog's preview picUnit, the picture a unit without a tactical symbol is
    // placed with. Without it (or with a null picture) the icon is composed from the record.
    std::function<QImage()> preview_picture;
    // Fills and shows the unit information panel from cur_unit.
    std::function<void()> show_unit_info;
    std::function<bool()> unit_panel_visible;
    // The panel's position labels lblUIeastcoord / lblUInorthcoord.
    std::function<void(const QString& east, const QString& north)> show_unit_position;

    // --- placing and moving ---
    // Puts the unit written by the add/edit dialog on the map, centred on (x, y), and counts it.
    // A new unit always goes to slot unit_count (which becomes cur_unit), whatever was selected
    // since the dialog wrote it there. With editing_unit set it only rebuilds cur_unit's icon in
    // place.
    void place_unit_on_map(int x, int y);
    // The end of a drag of cur_unit's icon: its top-left corner goes to (x, y) less the grab
    // offset drag_dx, drag_dy; the name tag, the overview marker and path node 1 follow.
    void move_unit(int x, int y);
    // Moves cur_unit's overview marker to its icon's place.
    void update_overview_unit();
    // The rescaler of a zoom step to `level` (prev_zoom_level still the old level).
    void zoom_units(int level);

    // --- the overview map as a drop target ---
    void picOverviewMap_DragOver(Control& source, double x, double y, DragState state);
    void picOverviewMap_DragDrop(Control& source, double x, double y);

    // Places the name tag of `slot` centred 2 pixels below its icon.
    void place_name_tag(int slot);
    bool is_unit_icon(const Control& control) const;

    // --- UnitMapView ---
    bool is_deleted(int slot) const override;
    QPointF icon_top_left(int slot) const override;
    QSizeF icon_size(int slot) const override;
    // --- UnitMapPlacer ---
    bool place_loaded_unit(int slot, QPointF icon_top_left) override;
    void remove_loaded_unit(int slot) noexcept override;
    void cancel_pending_placement() override;

private:
    UnitGraphics& graphics() const;
    void load_elements(int slot, bool keep_existing);
    void place_new_or_redraw(int x, int y, bool retrying);
    void colour_marker(int slot);
    void place_marker(int slot);
    void zoom_slot(int slot, int from, int to);
    const QImage& zoom_icon(const Unit& u, bool small);
    void keep_zoom_icons(const Unit& u);
    bool shown_at_level(int slot, int level) const;
    QSizeF map_size() const;
    QSizeF overview_outer_size() const;

    State& s_;
    MapView& view_;
    QString support_address_;
    UnitGraphics* graphics_ = nullptr;
    ControlArray<ImageControl>* icons_ = nullptr;
    ControlArray<LabelControl>* tags_ = nullptr;
    // The icons zoom steps give units, by what they are made of (colour, type picture, echelon,
    // small, symbol size, symbol file; the numbers first, so that most comparisons end before a
    // text is compared). Placing a unit makes both sizes at once, so that no step has to compose
    // a thousand pictures; zooming back and forth recomposes none.
    using IconKey = std::tuple<std::int32_t, int, int, bool, QString, QString>;
    std::map<IconKey, QImage> zoom_icons_;
};

}  // namespace vimra
