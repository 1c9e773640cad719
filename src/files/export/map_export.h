#pragma once
// "Save complete map to file..." (Ctrl+M, cmdSavemap) and "Save snapshot to file..." (Ctrl+P,
// cmdSnapshot).
//
// The whole-map export switches the live view to zoom level 1, so that every record and control
// holds its zoom-1 place, draws the chosen layers from them over the 25 % map (export_layers.h)
// and writes the picture as a BMP. Whichever way it ends, the view comes back as it was: zoom
// level, scroll position, the map image's visibility, the pointer, and every record and control
// to the exact position it had (view_records.h).

#include "files/export/frm_save_map.h"
#include "platform/ui/forms.h"

#include <QImage>
#include <QString>
#include <functional>

class QWidget;

namespace vimra {

struct State;
class MapView;
class FileDialog;

inline const QString kPictureErrorText = QStringLiteral("Error while saving picture. Error number: ");

// What the commands use of the main window.
struct MapExportHost {
    State* state = nullptr;
    MapView* view = nullptr;
    FileDialog* comdialogMain = nullptr;
    QWidget* window = nullptr;  // parents the options dialog
    // The zoom commands of the View menu, with their menu items and buttons.
    std::function<void()> zoom_in;
    std::function<void()> zoom_out;
    // View > "Map" with its check mark.
    std::function<void(bool shown)> show_map;
    // The overlays are drawn again from the records put back.
    std::function<void()> records_replaced;
};

class MapExport {
public:
    explicit MapExport(MapExportHost host);
    ~MapExport();
    MapExport(const MapExport&) = delete;
    MapExport& operator=(const MapExport&) = delete;

    void mnuSaveMap_Click();
    void mnuSaveSnapshot_Click();

    // The export's work once the options and the file are chosen: zoom level 1, the picture,
    // the file, and the view put back. 0 when written, else the error number.
    int save_map_picture(const QString& path);

    // The options dialog while loaded (it stays loaded, hidden, between exports).
    FrmSaveMap* frmSaveMap() const { return options_.loaded(); }
    // The last screenshot (picScreenCap).
    const QImage& picScreenCap() const { return screen_cap_; }

private:
    bool ask_options();
    void tell_picture_error(int number) const;

    MapExportHost h_;
    FormSlot<FrmSaveMap> options_;
    QImage screen_cap_;
};

}  // namespace vimra
