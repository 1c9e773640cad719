// Opening the orders dialog from the unit panel on a unit with 20 waypoints and closing it again
// (Cancel, nothing changed), against one repaint of the map view in the same main window, timed
// in alternation. Target: within 2 x the repaint.
//
// The main window runs on the program folder named by VIMRA_PROGRAM_DIR (default: the build
// tree's program folder, ../vimra beside this executable), over generated map pictures.

#include "app/frm_map.h"
#include "map/map_view.h"
#include "model/state.h"
#include "orders/dialog/frm_orders.h"
#include "platform/canvas/map_picture.h"
#include "platform/core/paths.h"
#include "platform/ui/scripted_ui_services.h"
#include "units/unit_info_panel.h"
#include "units/unit_layer.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using namespace vimra;

// A light pattern repeating every 32 pixels: red runs from 200 to 231 and green from 190 to 221.
// The pixel at (40, 33) gets 208, 191 and 160.
QImage land(QSize size) {
    QImage img(size, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) row[x] = qRgb(200 + (x & 31), 190 + (y & 31), 160);
    }
    return img;
}

// Fills waypoints 1 to 20, counted from 1, as a zigzag: the first at (615, 420), the second at
// (630, 400). The first gets a point but no time or speed.
void give_path(Unit& u) {
    u.wpt_count = 20;
    for (int k = 1; k <= 20; ++k) {
        const auto i = static_cast<std::size_t>(k);
        u.wpt_points[i] = MapPoint{600 + 15 * k, 400 + (k % 2) * 20};
        if (k < 2) continue;
        // The hour is padded to two digits, so waypoint 3 reads "Jan 01 1940 03:00"; the last, at
        // 20:00, is still on the same day.
        u.wpt_datetime[i] = TaggedValue::of_text(
            QStringLiteral("Jan 01 1940 %1:00").arg(k, 2, 10, QLatin1Char('0')));
        u.wpt_speed[i] = TaggedValue::of_text(QStringLiteral("4.50"));
    }
    u.orders_color = TaggedValue::of_int(0xFF);
}

// Takes a copy, so sorting leaves the caller's order alone. With an even count it returns the
// upper of the two middle values: for 100 values, the 51st smallest.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString folder = qEnvironmentVariable("VIMRA_PROGRAM_DIR");
    if (folder.isEmpty()) folder = QDir::cleanPath(executable_folder() + QStringLiteral("/../vimra"));
    if (!QFile::exists(folder + QStringLiteral("/data"))) {
        std::printf("No program folder at %s\n", qPrintable(folder));
        return 1;
    }
    ScriptedUiServices script;
    script.set_auto_ok(true);
    ScopedUi scoped(script);

    // Created before the window, which refers to it, and so destroyed after it.
    auto s = std::make_unique<State>();
    // The three map pictures are a quarter, half and the whole of 5300 x 4060.
    s->pic_map025 = land(QSize(1325, 1015));
    s->pic_map050 = land(QSize(2650, 2030));
    s->pic_map100 = land(QSize(5300, 4060));
    s->pic_overview = land(QSize(246, 188));
    s->app_path = folder;
    s->default_datetime = TaggedValue::of_text(QStringLiteral("Jan 01 1940 08:00"));
    s->waypts_shown = true;
    FrmMap w(*s, QStringLiteral("/nonexistent"));
    if (!w.init_map()) return 1;
    w.resize(1200, 800);
    w.show();
    QApplication::processEvents();

    Unit& u = s->units[0];
    reset_unit(u);
    u.side = QStringLiteral("bluefor");
    u.name = QStringLiteral("Alpha");
    u.type_text = QStringLiteral("Infantry");
    u.type_picture = 20;
    u.echelon = 7;
    u.color = 0x3366FF;
    s->cur_unit = 0;
    w.unit_layer().place_unit_on_map(600, 400);
    give_path(u);
    // give_path writes straight into the record, so the change has to be announced here.
    s->changes.notify(ChangeKind::unit_path, 0);
    w.unit_panel().show_unit_info();
    MapPicture* map = w.view().picMap();
    QPushButton* write_orders = w.unit_panel().button("cmdUnitOrders");

    auto open_and_close = [&] {
        // Queued before the click because the click does not return while the modal dialog is
        // open. The timer fires in the dialog's own event loop and presses Cancel; queued after
        // the click, it would come too late.
        QTimer::singleShot(0, [] {
            if (auto* d = qobject_cast<FrmOrders*>(QApplication::activeModalWidget()))
                d->button("cmdCancel")->click();
        });
        write_orders->click();
        QApplication::processEvents();  // the unloaded window is destroyed
    };
    for (int i = 0; i < 5; ++i) {  // first showing, caches
        open_and_close();
        map->repaint();
    }

    std::vector<double> ratios, dialog_ms, repaint_ms;
    for (int i = 0; i < 100; ++i) {
        QElapsedTimer t;
        t.start();
        // repaint() paints before it returns, unlike update(), so the timer covers the painting
        // itself.
        map->repaint();
        const double repaint = static_cast<double>(t.nsecsElapsed()) / 1e6;
        t.restart();
        open_and_close();
        const double dialog = static_cast<double>(t.nsecsElapsed()) / 1e6;
        repaint_ms.push_back(repaint);
        dialog_ms.push_back(dialog);
        // Each dialog time is divided by the repaint just before it, so a change in the machine's
        // load affects both sides of a ratio alike.
        ratios.push_back(repaint > 0 ? dialog / repaint : 0);
    }
    std::printf("one repaint of the map view: median %.2f ms\n", median(repaint_ms));
    std::printf("orders dialog opened on 20 waypoints and closed: median %.2f ms\n", median(dialog_ms));
    // The median of the 100 ratios, which need not equal the ratio of the two medians printed
    // above.
    const double ratio = median(ratios);
    std::printf("ratio (median of 100 alternations): %.2f x one repaint (limit 2): %s\n", ratio,
                ratio <= 2.0 ? "met" : "NOT met");
    // A missed limit shows only in the printed line; the exit code is 0 either way.
    return 0;
}
