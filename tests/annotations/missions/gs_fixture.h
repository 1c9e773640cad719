#pragma once
// A main window with the mission dialog driven as the user drives it: Tools > "Place general
// support missions...", typing into its boxes, clicking its options and buttons.

#include "annotations/missions/frm_gs.h"
#include "app/frm_map.h"
#include "map/map_view.h"
#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/image_control.h"
#include "platform/canvas/map_picture.h"
#include "platform/ui/option_group.h"
#include "platform/ui/scripted_ui_services.h"
#include "support/main_window.h"

#include <QAction>
#include <QApplication>
#include <QScrollBar>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace vimra::testing_missions {

// What the user puts into the dialog before pressing OK; a pattern or direction of -1 is not
// clicked.
struct Typed {
    const char* east = "4892";
    const char* north = "5860";
    int pattern = 0;
    int direction = -1;
    const char* length = "";
    const char* rate = "3";
    const char* shells = "24";
    const char* battery = "2nd Battery";
};

struct GsWindowTest : testing_units::MainWindowTest {
    MapPicture& map() const { return *w->view().picMap(); }
    ControlArray<ImageControl>& imgGS() const { return map().array<ImageControl>(QStringLiteral("imgGS")); }
    ImageControl& icon(int i) const { return imgGS()(i); }

    // Runs `act` in the dialog that the Tools menu opens; false when none opened.
    bool in_new_dialog(const std::function<void(FrmGS&)>& act) {
        return with_modal<FrmGS>([this] { w->action("mnuGS")->trigger(); }, act);
    }

    static QLineEdit* box(FrmGS& d, const char* name) {
        auto* b = d.findChild<QLineEdit*>(QString::fromLatin1(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    static void press(FrmGS& d, const QString& name) {
        auto* b = d.findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr) << name.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    }
    static void press(FrmGS& d, const char* name) { press(d, QString::fromLatin1(name)); }
    static void choose_pattern(FrmGS& d, int k) { press(d, QStringLiteral("optPattern(%1)").arg(k)); }
    static void choose_direction(FrmGS& d, int k) { press(d, QStringLiteral("optAngle(%1)").arg(k)); }

    static void type(FrmGS& d, const Typed& t) {
        box(d, "txtLongdata")->setText(QString::fromLatin1(t.east));
        box(d, "txtLatdata")->setText(QString::fromLatin1(t.north));
        box(d, "txtBattery")->setText(QString::fromLatin1(t.battery));
        if (t.pattern >= 0) choose_pattern(d, t.pattern);
        if (t.direction >= 0) choose_direction(d, t.direction);
        box(d, "txtLength")->setText(QString::fromLatin1(t.length));
        box(d, "txtRate")->setText(QString::fromLatin1(t.rate));
        box(d, "txtShells")->setText(QString::fromLatin1(t.shells));
    }
    // Types the mission and presses OK, then Exit.
    void place(const Typed& t) {
        ASSERT_TRUE(in_new_dialog([&](FrmGS& d) {
            type(d, t);
            press(d, "cmdUpdate");
            press(d, "cmdCancel");
        }));
    }

    // Brings map point (x, y) into the view, so that a click there reaches what lies there.
    void scroll_to(int x, int y) {
        w->view().scrlHmap()->setValue(std::max(0, x - 200));
        w->view().scrlVmap()->setValue(std::max(0, y - 200));
        QApplication::processEvents();
    }
    // A press and release at map pixel `at`, as the window system sends them.
    void press_map(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        const QPoint p = map().mapTo(w.get(), at);
        QTest::mousePress(w->windowHandle(), button, {}, p);
        QTest::mouseRelease(w->windowHandle(), button, {}, p);
        QApplication::processEvents();
    }
    // Runs `act` in the dialog that a press on mission i's icon opens; false when none opened.
    bool in_edit_dialog(int i, const std::function<void(FrmGS&)>& act,
                        Qt::MouseButton button = Qt::LeftButton) {
        const QPoint at = icon(i).geometry().center().toPoint();
        scroll_to(at.x(), at.y());
        return with_modal<FrmGS>([&] { press_map(at, button); }, act);
    }

    // Everything the map picture shows around `area`.
    QImage render(const QRect& area) {
        QImage image(map().size(), QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QPainter p(&image);
        map().paint_to(p, QRegion(area));
        return image;
    }
};

}  // namespace vimra::testing_missions
