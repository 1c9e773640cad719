#pragma once
// The main window with the target status pictures in its program folder (21 x 21, a size apart
// from the templates', so that a misplaced icon shows), the scripted dialogs answering OK boxes
// by themselves, and helpers to reach the fire-support dialogs and icons.

#include "annotations/fire/frm_num_target.h"
#include "annotations/fire/frm_op.h"
#include "app/frm_map.h"
#include "app/main_menu.h"
#include "interaction/map_mouse.h"
#include "map/map_view.h"
#include "model/state.h"
#include "platform/canvas/control_array.h"
#include "platform/canvas/image_control.h"
#include "platform/canvas/map_picture.h"
#include "platform/canvas/shape_control.h"
#include "support/main_window.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace vimra::testing_fire {

inline const QRgb kGreen = qRgb(0, 160, 0);
inline const QRgb kRed = qRgb(200, 0, 0);
inline const QSize kStatusSize(21, 21);

inline void write_target_pictures(const testing_units::ProgramFolder& folder) {
    folder.write_picture(QStringLiteral("data/pictures/trpgreen.gif"),
                         testing_units::solid(kStatusSize, kGreen));
    folder.write_picture(QStringLiteral("data/pictures/trpred.gif"), testing_units::solid(kStatusSize, kRed));
}

struct FireTest : testing_units::MainWindowTest {
    void SetUp() override {
        write_target_pictures(folder);
        testing_units::MainWindowTest::SetUp();
        script.set_auto_ok(true);
    }

    MapPicture* map() const { return w->view().picMap(); }
    ImageControl& trp(int i) const { return map()->array<ImageControl>(QStringLiteral("imgTrp"))(i); }
    ImageControl& op(int i) const { return map()->array<ImageControl>(QStringLiteral("imgOP"))(i); }
    ShapeControl& circle(int i) const { return map()->array<ShapeControl>(QStringLiteral("shpOP"))(i); }
    QPointF centre(const Control& c) const { return c.geometry().center(); }

    // Tools > "Place artillery targets..." / "Place observation point...", then `act` on the dialog.
    bool in_new_target(const std::function<void(FrmNumTarget&)>& act) {
        return with_modal<FrmNumTarget>([this] { w->action("mnuNumTarg")->trigger(); }, act);
    }
    bool in_new_op(const std::function<void(FrmOP&)>& act) {
        return with_modal<FrmOP>([this] { w->action("mnuOP")->trigger(); }, act);
    }
    static void enter(FireDialog& d, const char* east, const char* north) {
        d.txtLongdata()->setText(QString::fromLatin1(east));
        d.txtLatdata()->setText(QString::fromLatin1(north));
    }

    // Brings map point (x, y) into the view, so that a click there reaches the map.
    void scroll_to(int x, int y) {
        w->view().scrlHmap()->setValue(std::max(0, x - 200));
        w->view().scrlVmap()->setValue(std::max(0, y - 200));
    }
    // A press and release at a map pixel that may hold fractions, as a high-density screen sends.
    void press_map(QPointF at, Qt::MouseButton button = Qt::LeftButton) {
        QMouseEvent down(QEvent::MouseButtonPress, at, map()->mapToGlobal(at), button, button,
                         Qt::NoModifier);
        QApplication::sendEvent(map(), &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, map()->mapToGlobal(at), button, Qt::NoButton,
                       Qt::NoModifier);
        QApplication::sendEvent(map(), &up);
    }
    // A modal dialog of type D opened by a press at `at`, `act` run on it.
    template <class D>
    bool press_opens(QPointF at, const std::function<void(D&)>& act,
                     Qt::MouseButton button = Qt::LeftButton) {
        return with_modal<D>([&] { press_map(at, button); }, act);
    }
};

}  // namespace vimra::testing_fire
