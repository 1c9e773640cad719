// The windows on a laptop's screen (a work area of 1366 x 728 above the task bar): every window,
// opened the way the user opens it, fits there with its frame and shows every button it has; Esc
// does what Cancel does; the unit types' captions show whole and the about box's texts stand clear
// of its artwork's lettering.

#include "app/frm_map.h"
#include "app/program_application.h"
#include "app/startup/frm_about.h"
#include "app/startup/frm_about_map.h"
#include "app/startup/frm_error.h"
#include "app/startup/frm_startup.h"
#include "app/toolbar.h"
#include "artwork.h"
#include "map/map_view.h"
#include "model/state.h"
#include "orders/dialog/frm_orders.h"
#include "platform/canvas/image_control.h"
#include "platform/canvas/map_picture.h"
#include "platform/core/run_time_error.h"
#include "platform/ui/forms.h"
#include "platform/ui/scripted_ui_services.h"
#include "support/dialog_unit.h"
#include "support/main_window.h"
#include "unit_types.h"
#include "units/frm_addunits.h"
#include "units/unit_info_panel.h"
#include "units/unit_layer.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

namespace vimra {
namespace {

// main() gives the offscreen screen exactly this size and measure() holds windows against it, so
// both follow when these numbers change.
constexpr QSize kWorkArea(1366, 728);

// What is kept of one window after it has closed; the test reads it when the window itself may
// already be gone.
struct Measured {
    // The outer size: the window's own size plus kWindowFrameAllowance, or just its own size when
    // it is frameless. It says nothing about the position.
    QSize frame;
    QRect geometry;            // without the frame
    bool on_screen = false;    // the window lies in the work area
    QStringList out_of_reach;  // buttons that lie outside the window
};

// Whether `w` lies in a strip wider than the window it scrolls in: its buttons are reached by
// scrolling, not by the window's size.
bool in_scrolled_strip(const QWidget* w, const QWidget* window) {
    for (; w != nullptr && w != window; w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        // A widget directly in the window is not counted, even when it is wider than the window:
        // the window itself does not scroll, so a button cut off there is truly out of reach. A
        // strip 2000 wide inside a 600 wide viewport further down does count.
        if (parent != nullptr && parent != window && w->width() > parent->width()) return true;
    }
    return false;
}

// The rectangle is handed in apart from the window so that the maximised main window can be
// measured by its restored geometry. The check of the buttons goes by the window's present size
// instead, since that is what their layout follows.
Measured measure(const QWidget& window, QRect geometry) {
    Measured m;
    const bool framed = !(window.windowFlags() & Qt::FramelessWindowHint);
    m.frame = framed ? geometry.size() + kWindowFrameAllowance : geometry.size();
    m.geometry = geometry;
    // The rectangle runs from 0 to 1365 across and from 0 to 727 down. A window 400 wide at x =
    // 966 ends at 1365 and lies inside; at x = 967 it does not.
    m.on_screen = QRect(QPoint(), kWorkArea).contains(geometry);
    const QRect inside(QPoint(), window.size());
    for (const QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
        // isVisibleTo asks whether the button would show once the window does, so buttons the
        // dialog has hidden on purpose are left out.
        if (!b->isVisibleTo(&window) || in_scrolled_strip(b, &window)) continue;
        // The button's corner is mapped up to the window because its own position is relative to
        // its parent. The whole button has to lie inside; one that is cut off by a single pixel is
        // reported by its object name.
        if (!inside.contains(QRect(b->mapTo(&window, QPoint()), b->size())))
            m.out_of_reach << b->objectName();
    }
    return m;
}

// One fixture serves a whole list of windows, so what one window leaves behind in the state, the
// toolbar or the map is there when the next one opens. The helpers therefore open a window, work
// on it and close it again before they return.
struct WindowsFit : testing_units::MainWindowTest {
    // Keyed by object name and filled by record(). A name that is absent after its opener has run
    // means that the window never came up; a second measurement replaces the first.
    std::map<QString, Measured> seen;

    // Gives the program enough content for the windows that need some: a unit on the map with a
    // force element and waypoints. The base class goes first because it provides the state and the
    // main window used below.
    void SetUp() override {
        testing_units::MainWindowTest::SetUp();
        script.set_auto_ok(true);
        testing_units::dialog_writes(*s, QStringLiteral("Alpha"));
        w->unit_layer().place_unit_on_map(200, 300);
        Unit& u = s->units[0];
        // A single force element, the row that double_click_element() hits. Its quantity of 3 is
        // also what the Esc test expects to find again after typing 7 into the edit dialog.
        u.force_count = 1;
        u.fe_name[0] = QStringLiteral("Rifle squad");
        u.fe_qty[0] = 3;
        u.fe_strength[0] = 100;
        // Only slot 2 gets a point and a time here; slot 1 keeps what placing the unit left in it.
        // The orders dialog needs a row in its waypoint list, because select_waypoint() picks row
        // 0.
        u.wpt_count = 2;
        u.wpt_points[2] = MapPoint{300, 300};
        u.wpt_datetime[2] = TaggedValue::of_text(QStringLiteral("Jan 01 1940 10:00"));
        s->default_datetime = TaggedValue::of_text(QStringLiteral("Jan 01 1940 08:00"));
        // The unit is made current and the panel filled last, after its fields are set; otherwise
        // the panel's list would lack the element that is double-clicked later.
        s->cur_unit = 0;
        w->unit_panel().show_unit_info();
    }

    void record(QWidget& window) {
        // Pending show and layout events have to run first, or the buttons would be measured where
        // they stood before the layout placed them.
        QApplication::processEvents();
        seen[window.objectName()] = measure(window, window.geometry());
    }
    // Clicks the first of the two buttons that is visible and enabled, then stops, so that a
    // window never gets both clicks. A window that has neither is not closed by this function.
    static void cancel(QDialog& d) {
        for (const char* name : {"cmdCancel", "cmdCont"}) {
            auto* b = d.findChild<QAbstractButton*>(QString::fromLatin1(name));
            if (b != nullptr && b->isVisible() && b->isEnabled()) {
                b->click();
                return;
            }
        }
    }
    // `open` shows a modal window; `act` runs on it (by default it is measured and cancelled).
    void modal(const std::function<void()>& open, const std::function<void(QDialog&)>& act = {}) {
        // Calls may be nested: `act` can open a further modal window through modal() while this
        // one is still up, as the openers for windows reached from another dialog do.
        const bool opened = with_modal<QDialog>(open, [&](QDialog& d) {
            if (act) {
                act(d);
            } else {
                record(d);
                cancel(d);
            }
        });
        // An expectation and not an assertion, so that one window that fails to open does not keep
        // the helper's caller from going on.
        EXPECT_TRUE(opened);
    }
    // Finds a window by object name among the visible ones only, since a closed window may live on
    // hidden under the same name. loaded() counts the hidden ones as well.
    static QWidget* top_level(const char* name) {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible() && t->objectName() == QLatin1String(name)) return t;
        return nullptr;
    }
    // `open` shows the window named `name` without waiting for it.
    void modeless(const std::function<void()>& open, const char* name) {
        open();
        QWidget* window = top_level(name);
        // The assertion leaves only this helper. The caller goes on, finds no entry in `seen` and
        // reports there that the window did not open.
        ASSERT_NE(window, nullptr) << name;
        record(*window);
        // Closed as the user closes it, so that no tool stays on for the next window.
        for (const char* close : {"cmdCancel", "cmdExit", "cmdOK"}) {
            auto* b = window->findChild<QAbstractButton*>(QString::fromLatin1(close));
            if (b != nullptr && b->isVisible() && b->isEnabled()) {
                b->click();
                break;
            }
        }
        // Covers a window that has none of the three buttons or stays open after the click; hiding
        // a hidden window does nothing. The pointer is used after the click, so a window opened
        // this way may delete itself only through a deferred deletion.
        window->hide();
    }
    // Triggers the action without going through the menu itself. A disabled action ignores the
    // trigger, so a tool that kept the menus disabled would show up as the next window not
    // opening.
    void menu(const char* name) { w->action(name)->trigger(); }
    QPushButton* panel_button(const char* name) { return w->unit_panel().button(name); }

    void double_click_element() {
        QListWidget* list = w->unit_panel().lstUIforce();
        // visualItemRect is in the coordinates of the viewport, which is also where the list takes
        // its mouse events, so both clicks go there. The list must have at least one row.
        const QPoint p = list->visualItemRect(list->item(0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, p);
    }
    void control_click_unit() {
        const ImageControl& icon = w->unit_layer().icon(0);
        // The click goes to the main window's native window, not to a child widget. Five pixels
        // right of and below the icon's corner is a point on the unit rather than on its edge.
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, Qt::ControlModifier,
                          at(w->view().picMap(), QPoint(int(icon.left()) + 5, int(icon.top()) + 5)));
    }
    void place_label() {
        // The menu item only switches the label tool on; it is the click on the map that brings up
        // the dialog.
        menu("mnuAddLabel");
        click_map(300, 300);
    }
    // Runs `act` on a window that frmOrders opens.
    void from_orders(const std::function<void(FrmOrders&)>& act) {
        // `act` runs while the orders dialog is open and must have closed its own window when it
        // returns, because the orders dialog is cancelled straight after. The cast relies on this
        // button opening nothing but a FrmOrders.
        modal([&] { panel_button("cmdUnitOrders")->click(); },
              [&](QDialog& d) {
                  act(static_cast<FrmOrders&>(d));
                  cancel(d);
              });
    }
    void from_addunits(const std::function<void(FrmAddunits&)>& act) {
        modal([&] { menu("mnuUnits"); },
              [&](QDialog& d) {
                  // Anything `act` wants to know about the dialog it must read before it returns,
                  // as the Cancel that follows ends the dialog.
                  act(static_cast<FrmAddunits&>(d));
                  cancel(d);
              });
    }
    // Esc on the modal window `open` shows, after `prep`; it must close the window.
    void esc_modal(const std::function<void()>& open, const std::function<void(QDialog&)>& prep = {}) {
        modal(open, [&](QDialog& d) {
            // `prep` makes a change before the key is pressed, so that a case can tell a dropped
            // change from one that was taken over.
            if (prep) prep(d);
            // The key is sent to the dialog itself rather than to a field that `prep` has just
            // filled.
            QTest::keyClick(&d, Qt::Key_Escape);
            EXPECT_FALSE(d.isVisible()) << d.objectName().toStdString();
        });
    }
    void esc_modeless(const std::function<void()>& open, const char* name) {
        open();
        QWidget* window = top_level(name);
        ASSERT_NE(window, nullptr) << name;
        QTest::keyClick(window, Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible()) << name;
        // A window that deletes itself on closing is only marked for deletion at this point, and
        // without a running event loop it would stay. This carries the deletion out, which the
        // cases that ask loaded() depend on. `window` must not be used after it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Counts hidden windows too, so false means that the window has been destroyed and not merely
    // closed.
    static bool loaded(const char* name) {
        for (const QWidget* t : QApplication::topLevelWidgets())
            if (t->objectName() == QLatin1String(name)) return true;
        return false;
    }
    // The one button stands for the whole toolbar. It is how a case sees that a dialog has handed
    // control back to the main window.
    bool toolbar_enabled() const { return w->button("cmdAddUnits")->isEnabled(); }
    static void select_waypoint(FrmOrders& d) {
        d.lstWaypoints()->setCurrentRow(0);
        // Setting the row from code is not a click, so the handler that reacts to the user's click
        // is called by hand.
        d.lstWaypoints_Click();
    }
};

struct Opening {
    // The window's object name, under which `open` must leave a measurement in `seen`.
    const char* name;
    std::function<void(WindowsFit&)> open;
};

TEST_F(WindowsFit, EveryWindowFitsALaptopScreenWithItsFrameAndShowsAllItsButtons) {
    // The entries run in this order on one main window, each on top of what the earlier ones left
    // behind.
    const std::vector<Opening> openings = {
        {"frmMap",
         [](WindowsFit& t) {
             t.w->show_at_start();
             QApplication::processEvents();
             // Maximised it fills the work area; restored it must fit there too.
             t.seen[QStringLiteral("frmMap")] = measure(*t.w, t.w->normalGeometry());
             t.seen[QStringLiteral("frmMap")].out_of_reach << measure(*t.w, t.w->geometry()).out_of_reach;
         }},
        {"frmStartup",
         [](WindowsFit& t) {
             // The window lives only as long as this function; the copy of its measurements in
             // `seen` is what the checks use.
             FrmStartup splash(*t.s, t.folder.root(), QString());
             splash.show();
             t.record(splash);
         }},
        {"frmAbout", [](WindowsFit& t) { t.modal([&] { t.menu("mnuAbout"); }); }},
        {"frmAboutMap",
         [](WindowsFit& t) {
             FrmAboutMap about;  // no menu item opens it
             about.show();
             t.record(about);
         }},
        {"frmError",
         [](WindowsFit& t) {
             // The error is made up on the spot, so the window comes up without anything having
             // failed.
             t.modal([&] { show_error(*t.s, QStringLiteral("place_label"), RunTimeError(6), t.w.get()); });
         }},
        {"frmAddunits", [](WindowsFit& t) { t.modal([&] { t.menu("mnuUnits"); }); }},
        {"frmListUnits",
         [](WindowsFit& t) {
             // The chooser opens on top of the add/edit unit dialog. Only the inner window is
             // measured; the outer one is just cancelled.
             t.from_addunits([&](FrmAddunits& d) {
                 t.modal([&] { d.findChild<QPushButton*>(QStringLiteral("cmdParent"))->click(); });
             });
         }},
        {"frmGerTac",
         [](WindowsFit& t) {
             t.from_addunits([&](FrmAddunits& d) { t.modal([&] { d.choose_tactical_symbol(); }); });
         }},
        {"frmForceEdit", [](WindowsFit& t) { t.modal([&] { t.double_click_element(); }); }},
        {"frmUnitPlayerInfo",
         [](WindowsFit& t) {
             t.modeless(
                 [&] { QTest::mouseDClick(t.w->unit_panel().picUIunit(), Qt::LeftButton, {}, QPoint(5, 5)); },
                 "frmUnitPlayerInfo");
         }},
        {"frmFreetext", [](WindowsFit& t) { t.modal([&] { t.control_click_unit(); }); }},
        {"frmUndelete", [](WindowsFit& t) { t.modeless([&] { t.menu("mnuUndelete"); }, "frmUndelete"); }},
        {"frmOrders", [](WindowsFit& t) { t.modal([&] { t.panel_button("cmdUnitOrders")->click(); }); }},
        {"frmOrdersDateTime",
         [](WindowsFit& t) {
             t.from_orders([&](FrmOrders& d) { t.modal([&] { d.button("cmdEditStartDate")->click(); }); });
         }},
        {"frmWayptDateTimeSpeed",
         [](WindowsFit& t) {
             t.from_orders([&](FrmOrders& d) {
                 // The edit button works on the waypoint chosen in the list, so a row has to be
                 // chosen first.
                 select_waypoint(d);
                 t.modal([&] { d.button("cmdEditwpt")->click(); });
             });
         }},
        {"frmDateTime", [](WindowsFit& t) { t.modal([&] { t.menu("mnuDefaulDateTime"); }); }},
        {"frmEnterCoord", [](WindowsFit& t) { t.modal([&] { t.menu("mnuFindCoord"); }); }},
        {"frmPref", [](WindowsFit& t) { t.modal([&] { t.menu("mnuPref"); }); }},
        {"frmSaveMap", [](WindowsFit& t) { t.modal([&] { t.menu("mnuSaveMap"); }); }},
        {"frmDrawArrow", [](WindowsFit& t) { t.modeless([&] { t.menu("mnuArrows"); }, "frmDrawArrow"); }},
        {"frmDeleteArrows",
         [](WindowsFit& t) { t.modeless([&] { t.menu("mnuDelteArrows"); }, "frmDeleteArrows"); }},
        {"frmDrawPolyline",
         [](WindowsFit& t) { t.modeless([&] { t.menu("mnuDrawPolylines"); }, "frmDrawPolyline"); }},
        {"frmDeletePolylines",
         [](WindowsFit& t) { t.modeless([&] { t.menu("mnuDeletePolylines"); }, "frmDeletePolylines"); }},
        {"frmAddObj", [](WindowsFit& t) { t.modal([&] { t.menu("mnuObject"); }); }},
        {"frmFreedraw", [](WindowsFit& t) { t.modeless([&] { t.menu("mnuDrawMapArea"); }, "frmFreedraw"); }},
        {"frmNumTarget", [](WindowsFit& t) { t.modal([&] { t.menu("mnuNumTarg"); }); }},
        {"frmOP", [](WindowsFit& t) { t.modal([&] { t.menu("mnuOP"); }); }},
        {"frmGS", [](WindowsFit& t) { t.modal([&] { t.menu("mnuGS"); }); }},
        // Last: the label tool stays on after its dialog.
        {"frmUserlabel", [](WindowsFit& t) { t.modal([&] { t.place_label(); }); }},
    };
    for (const Opening& o : openings) {
        o.open(*this);
        const auto it = seen.find(QString::fromLatin1(o.name));
        // This ends the whole test at the first window that is missing, while the checks below let
        // the remaining windows be measured.
        ASSERT_NE(it, seen.end()) << o.name << " did not open";
        // Size alone, frame included: exactly 1366 by 728 still passes, wherever the window
        // stands.
        EXPECT_LE(it->second.frame.width(), kWorkArea.width()) << o.name;
        EXPECT_LE(it->second.frame.height(), kWorkArea.height()) << o.name;
        const QRect g = it->second.geometry;
        // Position matters as well. A window 400 wide at x = 1000 has a size that fits but ends at
        // 1399, beyond the last column 1365.
        EXPECT_TRUE(it->second.on_screen)
            << o.name << " at " << g.x() << ", " << g.y() << " (" << g.width() << " x " << g.height() << ")";
        EXPECT_TRUE(it->second.out_of_reach.isEmpty())
            << o.name << ": " << it->second.out_of_reach.join(QStringLiteral(" ")).toStdString();
    }
}

struct EscCase {
    const char* name;
    // Presses Esc on the window; true when what its Cancel does has been done.
    std::function<bool(WindowsFit&)> esc;
};

// The date/time dialogs bind Esc to neither of their buttons, and in the add/edit unit dialog it
// presses Update while that is enabled and Cancel otherwise: their own tests hold that.
TEST_F(WindowsFit, EscDoesWhatCancelDoesInEveryDialogWithACancel) {
    // That the window closes is checked inside the esc helpers. What a case returns is the further
    // trace that Cancel leaves: a flag in the state, an enabled toolbar, a tool that is off or a
    // value that did not change.
    const std::vector<EscCase> cases = {
        {"frmSaveMap",
         [](WindowsFit& t) {
             t.esc_modal([&] { t.menu("mnuSaveMap"); });
             return bool(t.s->savemap_canceled);
         }},
        {"frmEnterCoord",
         [](WindowsFit& t) {
             t.esc_modal([&] { t.menu("mnuFindCoord"); });
             return bool(t.s->entercoord_canceled);
         }},
        {"frmNumTarget",
         [](WindowsFit& t) {
             t.esc_modal([&] { t.menu("mnuNumTarg"); });
             return t.toolbar_enabled();
         }},
        {"frmOP",
         [](WindowsFit& t) {
             t.esc_modal([&] { t.menu("mnuOP"); });
             return t.toolbar_enabled();
         }},
        {"frmGS",
         [](WindowsFit& t) {
             t.esc_modal([&] { t.menu("mnuGS"); });
             return t.toolbar_enabled();
         }},
        {"frmOrders",
         [](WindowsFit& t) {
             // The answer is queued before the dialog opens because the question comes up in the
             // middle of the key press, when the test can no longer step in.
             t.script.answer(MsgAnswer::Yes);  // "Discard all changes and exit to main?"
             t.esc_modal([&] { t.panel_button("cmdUnitOrders")->click(); },
                         [](QDialog& d) {
                             d.findChild<QPlainTextEdit*>(QStringLiteral("txtFreetext"))
                                 ->setPlainText(QStringLiteral("changed"));
                         });
             // The unit had no free text to begin with, so an empty one here shows that "changed"
             // was thrown away.
             return t.s->units[0].free_text.isEmpty() && t.toolbar_enabled();
         }},
        {"frmFreetext",
         [](WindowsFit& t) {
             t.script.answer(MsgAnswer::Yes);  // "Discard all changes and exit?"
             t.esc_modal([&] { t.control_click_unit(); },
                         [](QDialog& d) {
                             d.findChild<QPlainTextEdit*>(QStringLiteral("txtFreetext"))
                                 ->setPlainText(QStringLiteral("changed"));
                         });
             // Asks for the message too: the text alone would also be empty if the dialog had
             // closed without asking.
             return t.script.messages().contains(QStringLiteral("Discard all changes and exit?")) &&
                    t.s->units[0].free_text.isEmpty();
         }},
        {"frmGerTac",
         [](WindowsFit& t) {
             bool dropped = false;
             t.from_addunits([&](FrmAddunits& d) {
                 // Set beforehand so that there is something for Esc to clear; with an empty
                 // symbol the check below would prove nothing.
                 d.cursymbol = QStringLiteral("\\tank.gif");
                 t.esc_modal([&] { d.choose_tactical_symbol(); });
                 // Read while the add/edit dialog is still open, for from_addunits() cancels it as
                 // soon as this function returns.
                 dropped = d.cursymbol.isEmpty();
             });
             return dropped;
         }},
        {"frmUndelete",
         [](WindowsFit& t) {
             t.esc_modeless([&] { t.menu("mnuUndelete"); }, "frmUndelete");
             return !t.s->undelete_mode;
         }},
        {"frmDrawArrow",
         [](WindowsFit& t) {
             t.esc_modeless([&] { t.menu("mnuArrows"); }, "frmDrawArrow");
             // A shaded button marks its tool as switched on, so after Esc it must not be shaded.
             return !is_shaded(t.w->button("cmdArrows"));
         }},
        {"frmDrawPolyline",
         [](WindowsFit& t) {
             t.esc_modeless([&] { t.menu("mnuDrawPolylines"); }, "frmDrawPolyline");
             return !is_shaded(t.w->button("cmdPolyline"));
         }},
        {"frmDeleteArrows",
         [](WindowsFit& t) {
             t.esc_modeless([&] { t.menu("mnuDelteArrows"); }, "frmDeleteArrows");
             // Passes only when the window object is gone, which takes the deferred deletion that
             // esc_modeless() carries out.
             return !loaded("frmDeleteArrows");
         }},
        {"frmDeletePolylines",
         [](WindowsFit& t) {
             t.esc_modeless([&] { t.menu("mnuDeletePolylines"); }, "frmDeletePolylines");
             return !loaded("frmDeletePolylines");
         }},
        {"frmAddObj",
         [](WindowsFit& t) {
             t.s->objective_mode = true;  // as the dialog reopens after a placement, still armed
             t.esc_modal([&] { t.menu("mnuObject"); });
             return !t.s->objective_mode;
         }},
        {"frmForceEdit",
         [](WindowsFit& t) {
             // Set to true so that an edit that slipped through would show twice, in the quantity
             // and in this flag.
             t.s->units_saved = true;
             t.esc_modal([&] { t.double_click_element(); },
                         [](QDialog& d) {
                             d.findChild<QLineEdit*>(QStringLiteral("txtQty"))->setText(QStringLiteral("7"));
                         });
             return t.s->units[0].fe_qty[0] == 3 && t.s->units_saved;
         }},
        {"frmListUnits",
         [](WindowsFit& t) {
             bool kept = false;
             t.from_addunits([&](FrmAddunits& d) {
                 t.esc_modal([&] { d.findChild<QPushButton*>(QStringLiteral("cmdParent"))->click(); },
                             [](QDialog& chooser) {
                                 QListWidget* list = chooser.findChild<QListWidget*>(
                                     QStringLiteral("lstUnits"));
                                 // A unit is picked first, so that Esc has a choice to drop; the
                                 // parent unit must still be empty afterwards.
                                 QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                                   list->visualItemRect(list->item(0)).center());
                             });
                 kept = d.parentunit.isEmpty();
             });
             return kept;
         }},
        {"frmUserlabel",  // last: the label tool stays on
         [](WindowsFit& t) {
             t.esc_modal([&] { t.place_label(); });
             // The click on the map opened the dialog, but no label may come of it once the dialog
             // is left with Esc.
             return t.s->label_count == 0;
         }},
    };
    for (const EscCase& c : cases) EXPECT_TRUE(c.esc(*this)) << c.name;
}

// The sample program folder's unit type names in both sides' lists, in place of the test names.
void write_sample_type_names(const testing_units::ProgramFolder& folder) {
    QStringList names;
    for (const mkfolder::UnitType& type : mkfolder::unit_types()) names << type.name;
    for (const bool blue : {true, false}) {
        const QString side = blue ? QStringLiteral("bluefor") : QStringLiteral("opfor");
        for (const QString& name : names) {
            // Each name gets a normal and a zoomed picture in the folder of its side. They are
            // plain blue squares, since the caption test looks at the names only.
            folder.write_picture(QStringLiteral("data/pictures/%1/%2.gif").arg(side, name),
                                 testing_units::solid(testing_units::kNormal, qRgb(0, 0, 128)));
            folder.write_picture(QStringLiteral("data/pictures/%1/zoom/%2.gif").arg(side, name),
                                 testing_units::solid(testing_units::kSmall, qRgb(0, 0, 128)));
        }
        // Names are parted by a comma and a line break, with nothing after the last one: two names
        // A and B give "A,", a line break and "B".
        folder.write_list(blue, names.join(QStringLiteral(",\r\n")));
    }
}

struct SampleTypeNames : testing_units::MainWindowTest {
    void SetUp() override {
        // Takes the place of the base class's SetUp, because the type lists have to be replaced
        // before the window under test reads them.
        build();
        write_sample_type_names(folder);
        // The old main window has to go first. Assigning the new one directly would build it while
        // the old one still exists.
        w.reset();
        w = std::make_unique<FrmMap>(*s, QStringLiteral("/nonexistent"));  // loads them
        ASSERT_TRUE(w->init_map());
        testing_units::show_main_window(*w);
    }
};

TEST_F(SampleTypeNames, EveryCaptionOfTheTypeStripShowsWhole) {
    // Comes before the loop because the loop indexes the list with k up to 90 without a check of
    // its own. Both places and the caption names depend on this count.
    ASSERT_EQ(mkfolder::unit_types().size(), 91u);
    const bool opened = with_modal<FrmAddunits>(
        [this] { w->action("mnuUnits")->trigger(); },
        [](FrmAddunits& d) {
            for (int k = 0; k < 91; ++k) {
                const auto* caption = d.findChild<QLabel*>(QStringLiteral("lblTypename(%1)").arg(k));
                ASSERT_NE(caption, nullptr);
                const QString name = mkfolder::unit_types()[k].name;
                EXPECT_EQ(caption->text(), name);
                // The rectangle is only a guide for the wrapping, and the result is not cut to it:
                // too many lines make it taller than the label and a single long word makes it
                // wider, and then the check below fails.
                const QRect needed = caption->fontMetrics().boundingRect(
                    QRect(QPoint(), caption->size()), int(caption->alignment()) | Qt::TextWordWrap, name);
                EXPECT_TRUE(QRect(QPoint(), caption->size()).contains(needed)) << name.toStdString();
            }
        });
    EXPECT_TRUE(opened);
}

// The lettering of the about box's artwork: whatever it paints below its window onto the map.
QRect lettering_of(const QImage& artwork) {
    // Starts out empty and stays so when no pixel is bright enough. Otherwise it grows to one
    // rectangle round them all, gaps included: bright pixels at (10, 280) and (50, 300) give
    // columns 10 to 50 and rows 280 to 300.
    QRect box;
    for (int y = 272; y < artwork.height(); ++y)
        for (int x = 0; x < artwork.width(); ++x)
            if (qGray(artwork.pixel(x, y)) > 24) box |= QRect(x, y, 1, 1);
    return box;
}

TEST_F(WindowsFit, TheAboutBoxsTextsStandClearOfTheArtworksLettering) {
    const QRect lettering = lettering_of(mkfolder::about_picture());
    // An empty rectangle intersects nothing, so without this the checks below would pass for
    // artwork in which no lettering was found.
    ASSERT_FALSE(lettering.isEmpty());
    const bool opened = with_modal<FrmAbout>(
        [this] { menu("mnuAbout"); },
        [&](FrmAbout& about) {
            int lines = 0;
            for (const QLabel* l : about.findChildren<QLabel*>()) {
                if (l->text().isEmpty()) continue;  // the artwork
                ++lines;
                // Sets label positions against artwork pixels directly, which is right as long as
                // the labels are direct children of the box and the artwork is drawn unscaled from
                // its corner.
                EXPECT_FALSE(l->geometry().intersects(lettering)) << l->objectName().toStdString();
            }
            // Makes sure that labels were really compared. A text line added to or taken from the
            // box has to be reflected here.
            EXPECT_EQ(lines, 6);
            about.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        });
    EXPECT_TRUE(opened);
}

}  // namespace
}  // namespace vimra

// The screen is the laptop's work area, without frames of its own: the allowance stands for them.
int main(int argc, char** argv) {
    // Declared before the application so that it is destroyed after it; the folder and the
    // configuration in it are removed at that moment.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly)) return 2;
    f.write(QStringLiteral(R"({"windowFrameMargins": false, "screens": [{"name": "laptop", "x": 0, "y": 0,
        "width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                .arg(vimra::kWorkArea.width())
                .arg(vimra::kWorkArea.height())
                .toUtf8());
    // Closing writes the buffered text out, so that the platform plugin finds the complete file
    // when the application starts.
    f.close();
    const QByteArray platform = "offscreen:configfile=" + config.toLocal8Bit();
    // A copy with two more arguments for Qt. The original list stays as it was and is the one
    // googletest reads its flags from.
    std::vector<char*> args(argv, argv + argc);
    char platform_flag[] = "-platform";
    args.push_back(platform_flag);
    // The argument points into `platform`, so that byte array must live as long as the
    // application. Given on the command line, the platform also takes precedence over
    // QT_QPA_PLATFORM.
    args.push_back(const_cast<char*>(platform.constData()));
    // A variable of its own because QApplication keeps a reference to the count, which has to stay
    // valid for the application's whole life.
    int count = static_cast<int>(args.size());
    vimra::ProgramApplication app(count, args.data());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
