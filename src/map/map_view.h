#pragma once
// The main window's view onto the map: the map picture inside its viewport, the two scroll bars
// that alone hold the scroll position, the rulers that slide with the map, and the overview map
// with its view box and unit markers. Zoom, panning, the overview and the keypad all move the
// view by setting a scroll value; the scroll bar's change handler then moves the map, the ruler
// and the view box.

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QFrame;
class QScrollBar;
class QStyle;

namespace vimra {

struct State;
class MapPicture;
class ShapeControl;
class DrawingSurface;
template <class T>
class ControlArray;

class MapView : public QObject {
    Q_OBJECT

public:
    // Builds the view's widgets as children of `client` (the main window's client area).
    MapView(State& state, QWidget* client);
    ~MapView() override;

    // --- widgets (object names as the program knows them) ---
    QFrame* picMainMap() const { return main_map_frame_; }
    MapPicture* picMap() const { return map_; }
    MapPicture* picOverviewMap() const { return overview_; }
    MapPicture* picHcoord() const { return hcoord_; }
    MapPicture* picVcoord() const { return vcoord_; }
    QWidget* picHcoordContainer() const { return hcoord_container_; }
    QWidget* picVcoordContainer() const { return vcoord_container_; }
    QScrollBar* scrlHmap() const { return scrl_h_; }
    QScrollBar* scrlVmap() const { return scrl_v_; }
    ShapeControl& shpOverviewbox() const;
    ControlArray<ShapeControl>& shpUnit() const;

    // --- geometry ---
    int view_width() const;   // outer width of picMainMap
    int view_height() const;  // outer height of picMainMap
    int map_width() const;
    int map_height() const;
    int overview_inner_width() const;
    int overview_inner_height() const;
    int overview_outer_width() const { return overview_inner_width() + 2; }
    int overview_outer_height() const { return overview_inner_height() + 2; }

    // The map set's pictures at start: the 50 % map and the overview (steps 3, 4, 6, 8, 15 of the
    // main window's initialisation).
    void init_geometry(int inner_width, int inner_height);

    // The main window's resize handler for a client area of this size.
    void layout(int inner_width, int inner_height);
    // Fits the view to the map picture and sets both scroll ranges.
    void fit_view();

    // --- scrolling ---
    void scrlHmap_Change();
    void scrlVmap_Change();
    // The keypad commands: key code 97..105 (keypad 1..9); returns whether it was one.
    bool scroll_by_key(int key_code);

    // --- zoom ---
    // Rescalers of the kinds of map content, run in the order added, with the new level.
    void add_rescaler(std::function<void(int level)> rescaler);
    void zoom_map(int level);

    // --- overview and panning ---
    void picOverviewMap_MouseMove(int button, int shift, double x, double y);
    void picOverviewMap_MouseUp(int button, int shift, double x, double y);
    void center_on_overview(double& x, double& y);
    void pan_map(double x, double y);

    // --- painting ---
    // Whether the map image is shown (the check mark of View > "Map").
    bool map_image_shown() const { return map_image_shown_; }
    void set_map_image_shown(bool shown);
    // The layers painted above the map image, grid and rulers (areas, paths, arrows, ...).
    void set_overlay_painter(std::function<void(DrawingSurface&)> painter) {
        overlay_painter_ = std::move(painter);
    }
    // Repaints the map picture now (and the rulers with it).
    void refresh();

    // --- hooks to the main window ---
    std::function<void(int panel, const QString& text)> set_status;  // panels 1..5
    std::function<void()> on_map_checked;     // zoom puts the check mark back on View > "Map"
    std::function<void(bool busy)> set_busy;  // the hourglass pointer during a zoom step

    // The picture of the current zoom level.
    const QImage& level_picture() const;

private:
    void paint_map(DrawingSurface& surface);
    void fit_scroll_range(QScrollBar* bar, bool fills_view, int map_extent, int view_extent);
    void scroll_changed(bool horizontal);
    void place_view_box();
    void show_level_picture();

    State& s_;
    QWidget* client_;
    QFrame* main_map_frame_ = nullptr;
    QWidget* main_map_viewport_ = nullptr;
    MapPicture* map_ = nullptr;
    QFrame* overview_frame_ = nullptr;
    MapPicture* overview_ = nullptr;
    QWidget* hcoord_container_ = nullptr;
    QWidget* vcoord_container_ = nullptr;
    MapPicture* hcoord_ = nullptr;
    MapPicture* vcoord_ = nullptr;
    QScrollBar* scrl_h_ = nullptr;
    QScrollBar* scrl_v_ = nullptr;
    ControlArray<ShapeControl>* view_box_ = nullptr;
    ControlArray<ShapeControl>* unit_markers_ = nullptr;
    std::unique_ptr<QStyle> scroll_bar_style_;

    int inner_width_ = 0;
    int inner_height_ = 0;
    bool map_image_shown_ = true;
    std::vector<std::function<void(int)>> rescalers_;
    std::function<void(DrawingSurface&)> overlay_painter_;
};

}  // namespace vimra
