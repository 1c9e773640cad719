#pragma once
// The map controls of artillery targets and observation points: the icons imgTrp(i) and
// imgOP(i) with the range circles shpOP(i), element i showing record i of arty_targets or
// obs_points (i from 1; element 0 of each array is the hidden template). Placing, deleting,
// zooming and clearing them live here, for the dialogs and for the file loaders alike.
//
// A deleted item keeps its slot: its icon (and circle) hidden, the icon tagged "del".

#include <QImage>
#include <QString>
#include <functional>
#include <optional>

namespace vimra {

struct State;
class FrmMap;
class MapPicture;
class ImageControl;
class ShapeControl;
template <class T>
class ControlArray;

// The status pictures \data\pictures\trpgreen.gif (safe) and trpred.gif (anything else).
struct TargetPictures {
    QImage safe;
    QImage unsafe;
    // "SAFE" exactly (case-sensitive) is the green picture.
    const QImage& for_status(const QString& status) const;
};

// Reads both status pictures of the program folder; nullopt when either is missing or no
// picture, so that a caller can refuse before it makes any icon.
std::optional<TargetPictures> read_target_pictures(const QString& app_path);
// The relative name of a status picture ("\data\pictures\trpred.gif"), for messages.
QString target_picture_name(bool safe);

// The templates' own pictures, \data\pictures\ui\imgTrp.png and imgOP.png of the program folder;
// a program folder without them still gets icons, drawn here (17 x 17 and 17 x 16).
QImage target_template_picture(const QString& app_path);
QImage op_template_picture(const QString& app_path);

// A record's grid reference as the four-digit text the conversion takes (95 is "0095").
QString four_digit_reference(int value);

class FireIcons {
public:
    // Adds the three arrays to the map picture, their templates hidden: the target template with
    // `target_template`, the observation-point template with `op_picture`, which every point keeps.
    FireIcons(State& state, MapPicture& map, const QImage& target_template, const QImage& op_picture);
    FireIcons(const FireIcons&) = delete;
    FireIcons& operator=(const FireIcons&) = delete;

    ControlArray<ImageControl>& imgTrp() const { return *targets_; }
    ControlArray<ImageControl>& imgOP() const { return *ops_; }
    ControlArray<ShapeControl>& shpOP() const { return *circles_; }

    // --- targets ---
    // Icon `index` (loaded from the template when it is not there yet) takes `picture` first and
    // is then centred on (x, y) with that picture's size, and shown whatever targets_shown says.
    void show_target_at(int index, const QImage& picture, double x, double y);
    // A loaded record: its status picture, centred on its grid reference plus `offset` pixels
    // right and down (the target file's loader places its icons one pixel off centre).
    void place_target(int index, const TargetPictures& pictures, double offset = 0);
    void delete_target(int index);

    // --- observation points ---
    // Icon and circle `index` (loaded when not there) centred on (x, y), the circle `diameter`
    // pixels across; both shown whatever ops_shown says.
    void show_op_at(int index, double x, double y, double diameter);
    // A loaded record: on its grid reference, the circle for its range at the current scale.
    void place_op(int index);
    void delete_op(int index);

    // --- zoom: the centres follow the map, the sizes stay; circles scale with it ---
    void zoom_arty_targets(int level);
    void zoom_obs_points(int level);

    // --- "Clear everything": every icon and circle unloaded, counter and current index 0 ---
    void clear_targets();
    void clear_ops();
    // Run first by the clears: the kind's dialog is closed, with any coordinate it waits for.
    std::function<void()> close_target_dialog = [] {};
    std::function<void()> close_op_dialog = [] {};

private:
    ImageControl& target_icon(int index);
    double factor(int level) const;

    State& s_;
    ControlArray<ImageControl>* targets_ = nullptr;
    ControlArray<ImageControl>* ops_ = nullptr;
    ControlArray<ShapeControl>* circles_ = nullptr;
};

// The fire-support controls of the main window, made when the fire support was wired in.
FireIcons& fire_icons(FrmMap& w);

}  // namespace vimra
