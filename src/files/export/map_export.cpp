/*
 * Both commands write a BMP and report a non-zero error number in the same message box. The
 * whole-map command asks for options, then a file name, and only then lets save_map_picture step
 * the live view down, draw and write, while two scope guards undo the pointer and the view on
 * return or exception. The snapshot command captures the view as it stands and needs no zooming.
 * They share one file dialog, so each sets up its fields before showing it.
 */
#include "files/export/map_export.h"

#include "files/export/bmp_file.h"
#include "files/export/export_layers.h"
#include "files/export/view_records.h"
#include "map/capture_view.h"
#include "map/map_view.h"
#include "model/state.h"
#include "platform/canvas/map_picture.h"
#include "platform/core/run_time_error.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/ui_services.h"

#include <QApplication>
#include <QScrollBar>
#include <new>

namespace vimra {
namespace {

// The hourglass for the whole application while it lives.
class BusyPointer {
public:
    // Qt keeps override cursors on a stack, so each set needs exactly one restore; a copy of this
    // object would pop one too many.
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

// The view as the export found it, put back when this goes, whichever way the export ends.
class ViewRestorer {
public:
    // Must be built before the first zoom step, since it keeps the values of that moment. It holds
    // the host by reference, so the host has to outlive it.
    explicit ViewRestorer(const MapExportHost& h)
        : h_(h),
          level_(h.state->zoom_level),
          scroll_h_(h.view->scrlHmap()->value()),
          scroll_v_(h.view->scrlVmap()->value()),
          map_shown_(h.view->map_image_shown()),
          records_(*h.state, *h.view->picMap(), *h.view->picOverviewMap()) {}
    ~ViewRestorer() {
        try {
            restore();
        } catch (...) {
            // The positions below still go back; a rescaler that fails here already reported.
        }
    }
    ViewRestorer(const ViewRestorer&) = delete;
    ViewRestorer& operator=(const ViewRestorer&) = delete;

private:
    // The order matters: the zoom steps rescale records and controls, so the kept values go in
    // after them, and the scroll bars clamp to their current range, so they follow too. From level
    // 3, the export zooms out twice and the first loop zooms in twice. Each zoom call must change
    // zoom_level or its loop never ends. Painting is switched on again only when everything is in
    // place.
    void restore() {
        MapView& view = *h_.view;
        while (h_.state->zoom_level < level_) h_.zoom_in();
        while (h_.state->zoom_level > level_) h_.zoom_out();
        records_.put_back(*h_.state, *view.picMap(), *view.picOverviewMap());
        view.scrlHmap()->setValue(scroll_h_);
        view.scrlVmap()->setValue(scroll_v_);
        if (view.map_image_shown() != map_shown_) h_.show_map(map_shown_);
        if (h_.records_replaced) h_.records_replaced();
        view.picMap()->setUpdatesEnabled(true);
        view.refresh();
    }

    const MapExportHost& h_;
    int level_;
    int scroll_h_;
    int scroll_v_;
    bool map_shown_;
    ViewRecords records_;
};

}  // namespace

// The factory reads h_ through this whenever the slot makes a dialog, so the object must stay at
// its address; h_ is also declared before options_.
MapExport::MapExport(MapExportHost host)
    : h_(std::move(host)), options_([this] { return std::make_unique<FrmSaveMap>(*h_.state, h_.window); }) {}

MapExport::~MapExport() = default;

// The flag is cleared first because the dialog only ever sets it; an earlier cancel would
// otherwise refuse this export too.
bool MapExport::ask_options() {
    h_.state->savemap_canceled = false;
    FrmSaveMap& dialog = options_.get();
    show_modal(dialog);
    if (dialog.closed_by_box()) options_.unload();
    return !h_.state->savemap_canceled;
}

void MapExport::tell_picture_error(int number) const {
    ui().message_box(kPictureErrorText + QString::number(number), MsgButtons::OK, MsgIcon::None);
}

// The file is written before the locals are destroyed, so the layers are read at level 1. The
// restorer goes before the busy pointer, which keeps the hourglass up until the view is back.
// Exceptions pass to the caller after both have run.
int MapExport::save_map_picture(const QString& path) {
    State& s = *h_.state;
    BusyPointer busy;
    ViewRestorer restorer(h_);
    // The hidden zoom steps need not show: the view is put back before anything repaints.
    h_.view->picMap()->setUpdatesEnabled(false);
    while (s.zoom_level > 1) h_.zoom_out();
    const QImage picture = render_map_export(s, ExportControls::from_map(*h_.view->picMap()), s.pic_map025);
    return write_bmp_file(path, picture);
}

// savemap_active covers the dialogs as well as the drawing. Failures arrive either as a returned
// number or as an exception, and both end in number, where 0 means nothing to report.
void MapExport::mnuSaveMap_Click() {
    State& s = *h_.state;
    s.savemap_active = true;
    int number = 0;
    try {
        if (!ask_options()) {
            s.savemap_active = false;
            return;
        }
        FileDialog& dialog = *h_.comdialogMain;
        dialog.cancel_error = true;
        dialog.file_name = QStringLiteral("vimra map");
        dialog.initial_folder = s.app_path;
        dialog.filter = QStringLiteral("BMP|*.bmp");
        dialog.filter_index = 1;
        dialog.title.clear();
        dialog.overwrite_prompt = true;
        // The result is not tested here; a RunTimeError thrown by the dialog skips the export and
        // goes to the handler below.
        dialog.show_save();
        number = save_map_picture(dialog.file_name);
    } catch (const RunTimeError& e) {
        number = e.number();
    } catch (const std::bad_alloc&) {
        number = err::kOutOfMemory;
    }
    s.savemap_active = false;
    if (number != 0) tell_picture_error(number);
}

void MapExport::mnuSaveSnapshot_Click() {
    // Taken before the dialog opens, so the dialog is never part of the picture.
    screen_cap_ = capture_map_view(*h_.view);
    FileDialog& dialog = *h_.comdialogMain;
    dialog.cancel_error = false;
    dialog.file_name = QStringLiteral("screenshot");
    dialog.initial_folder = h_.state->app_path;
    dialog.filter = QStringLiteral("BMP|*.bmp");
    dialog.filter_index = 1;
    dialog.title.clear();
    dialog.overwrite_prompt = true;
    // Leaving here writes no file, but screen_cap_ already holds the new capture.
    if (!dialog.show_save()) return;
    if (const int number = write_bmp_file(dialog.file_name, screen_cap_); number != 0)
        tell_picture_error(number);
}

}  // namespace vimra
