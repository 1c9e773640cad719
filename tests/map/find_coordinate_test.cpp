// "Find coordinate": the grid-reference dialog's checks and their exact messages, the view
// centred on an accepted reference with the marker blinking there, and a cancel that changes
// nothing.

#include "map/find_coordinate.h"
#include "map/find_marker.h"
#include "map/frm_enter_coord.h"
#include "map/frm_enter_coord_check.h"
#include "platform/canvas/shape_control.h"

#include "map/find_fixture.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <functional>

namespace vimra {
namespace {

using testing_find::MapViewFixture;

// The case table below points at these strings, and the address of kOffMap also marks the refusals
// that must reset the boxes, so each message stays a separate object.
const QString kTwoDigits = QStringLiteral("Please enter at least two digits in each field.");
const QString kOnlyDigits = QStringLiteral("Please enter only digits in each field.");
const QString kOffMap = QStringLiteral("Please enter a coordinate within the map boundries.");

// Zeros go on at the right, so a short entry names the grid line itself: "05" is 0500, not 0005.
// Working on text keeps the leading zero.
TEST(CompleteReference, AppendsZerosToFourDigits) {
    EXPECT_EQ(complete_reference(QStringLiteral("05")), QStringLiteral("0500"));
    EXPECT_EQ(complete_reference(QStringLiteral("055")), QStringLiteral("0550"));
    EXPECT_EQ(complete_reference(QStringLiteral("0553")), QStringLiteral("0553"));
}

// The sample sheet at 50 %: grid line 29 at x = 4, line 74 at y = 30 (29.5 to even), 50 pixels
// a kilometre, the map 2650 x 2030.
TEST(GridEntryCheck, RefusesInOrderAndAcceptsUpToTheMapsEdges) {
    State s;
    // The grid extent is kept in the state and has to be computed before any entry is checked
    // against it.
    compute_grid_extent(s, 2650, 2030);
    struct Case {
        const char* east;
        const char* north;
        // Null means the entry is accepted. Only then are x and y compared, so the zeros in the
        // refused rows stand for nothing.
        const QString* refusal;
        int x, y;
    };
    // A hundred units of a completed reference are 50 pixels, so x = 4 + (east - 2900) / 2 and y =
    // 29.5 + (7400 - north) / 2, halves going to even. East 8192 gives 4 + 2646 = 2650; north 5500
    // gives 979.5, so 980. North 7460 gives -0.5, which rounds to 0 and is still on the map, while
    // 7462 gives -1.5, so -2, and is refused.
    const Case cases[] = {
        {"35", "74", nullptr, 304, 30},  // 3500 / 7400: line 35 on the top line
        {"50", "55", nullptr, 1054, 980},
        {"5", "55", &kTwoDigits, 0, 0},
        {"", "55", &kTwoDigits, 0, 0},
        {"ab", "5", &kTwoDigits, 0, 0},  // the length is checked first, in both boxes
        {"1.5", "55", &kOnlyDigits, 0, 0},
        {"50", "-12", &kOnlyDigits, 0, 0},
        {"50", "5 5", &kOnlyDigits, 0, 0},
        {"8192", "5500", nullptr, 2650, 980},  // x on the right edge is still on the map
        {"8194", "5500", &kOffMap, 0, 0},
        {"5000", "3400", nullptr, 1054, 2030},  // y on the bottom edge
        {"5000", "3396", &kOffMap, 0, 0},       // 2031.5, to even 2032
        {"5000", "7460", nullptr, 1054, 0},
        {"5000", "7462", &kOffMap, 0, 0},
        {"2892", "5500", nullptr, 0, 980},
        {"2890", "5500", &kOffMap, 0, 0},
        {"99", "99", &kOffMap, 0, 0},
    };
    for (const Case& c : cases) {
        const GridEntryResult r = check_grid_entry(s, QString::fromLatin1(c.east),
                                                   QString::fromLatin1(c.north), 2650, 2030);
        const QString where = QStringLiteral("%1 %2").arg(QString::fromLatin1(c.east),
                                                          QString::fromLatin1(c.north));
        if (c.refusal) {
            EXPECT_EQ(r.refusal, *c.refusal) << where.toStdString();
            // Only an off-map refusal asks for the boxes to be reset; after a length or digit
            // refusal the typed text stays.
            EXPECT_EQ(r.reset_boxes, c.refusal == &kOffMap) << where.toStdString();
        } else {
            EXPECT_TRUE(r.refusal.isEmpty()) << where.toStdString();
            EXPECT_EQ(r.position.x, c.x) << where.toStdString();
            EXPECT_EQ(r.position.y, c.y) << where.toStdString();
        }
    }
}

// The marker is declared before the find command that refers to it, so it is destroyed after it.
// Both go before the fixture's state and view, which they also refer to.
struct FindCoordinateTest : MapViewFixture {
    std::unique_ptr<FindMarker> marker;
    std::unique_ptr<FindCoordinate> find;

    void SetUp() override {
        MapViewFixture::SetUp();
        // Refusals raise message boxes while a test is clicking OK; the script answers them, so no
        // test waits for a user, and keeps their texts for messages().
        script.set_auto_ok(true);
        marker = std::make_unique<FindMarker>(*s, *view);
        find = std::make_unique<FindCoordinate>(*s, *view, *marker, &client);
    }

    // Runs the find command; `act` plays the user in the dialog once it is up.
    void run_find(const std::function<void(FrmEnterCoord&)>& act) {
        bool acted = false;
        QObject scope;  // a call left waiting when no dialog shows dies with this frame
        // Queued before the command starts, because the command does not return until the modal
        // dialog closes; the call runs inside the dialog's own event loop.
        QTimer::singleShot(0, &scope, [&] {
            auto* dialog = qobject_cast<FrmEnterCoord*>(QApplication::activeModalWidget());
            // A failed ASSERT leaves only this lambda, with acted still false, so the check after
            // the command reports it too.
            ASSERT_NE(dialog, nullptr);
            acted = true;
            act(*dialog);
            if (dialog->isVisible()) dialog->cmdCancel()->click();  // never leave it hanging
        });
        find->mnuFindCoord_Click();
        EXPECT_TRUE(acted) << "the dialog was not shown";
    }
    static void type(FrmEnterCoord& d, const QString& east, const QString& north) {
        d.txtLongdata()->setText(east);
        d.txtLatdata()->setText(north);
    }
    // Holds only while no find has succeeded in the test: with real timers off, a started blink
    // would stay enabled until ticked by hand.
    void expect_untouched(int h, int v) const {
        EXPECT_EQ(view->scrlHmap()->value(), h);
        EXPECT_EQ(view->scrlVmap()->value(), v);
        EXPECT_FALSE(marker->shpFindgrid().visible());
        EXPECT_FALSE(marker->tmrTimer().enabled());
    }
};

TEST_F(FindCoordinateTest, CentresTheViewOnTheTypedReferenceAndBlinksThere) {
    run_find([](FrmEnterCoord& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("frmEnterCoord"));
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Vimra"));
        EXPECT_EQ(d.txtLongdata()->text(), QStringLiteral("0000"));
        EXPECT_EQ(d.txtLatdata()->text(), QStringLiteral("0000"));
        EXPECT_EQ(d.txtLongdata()->selectedText(), QStringLiteral("0000"));  // typing replaces it
        EXPECT_EQ(d.txtLongdata()->maxLength(), 4);
        type(d, QStringLiteral("50"), QStringLiteral("55"));
        d.cmdOK()->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_FALSE(s->entercoord_canceled);
    EXPECT_EQ(s->coord_x, 1054);
    EXPECT_EQ(s->coord_y, 980);
    // Half the 715 x 592 view is taken off the point: 1054 - 357.5 = 696.5, to even 696, and 980 -
    // 296 = 684.
    EXPECT_EQ(view->scrlHmap()->value(), 696);
    EXPECT_EQ(view->scrlVmap()->value(), 684);
    // The circle's 33-pixel box starts 16 pixels left of and above the point, which puts the point
    // on its middle pixel.
    EXPECT_EQ(marker->shpFindgrid().geometry(), QRectF(1038, 964, 33, 33));
    EXPECT_TRUE(marker->shpFindgrid().visible());
    EXPECT_TRUE(marker->tmrTimer().running());
    EXPECT_TRUE(script.messages().isEmpty());

    // The dialog is made afresh for each find: its boxes start at "0000" again.
    run_find([](FrmEnterCoord& d) {
        EXPECT_EQ(d.txtLongdata()->text(), QStringLiteral("0000"));
        type(d, QStringLiteral("8192"), QStringLiteral("3400"));
        d.cmdOK()->click();
    });
    // This reference is the map's bottom right corner, (2650, 2030). It cannot be centred, so both
    // bars stop at their ends.
    EXPECT_EQ(view->scrlHmap()->value(), view->scrlHmap()->maximum());
    EXPECT_EQ(view->scrlVmap()->value(), view->scrlVmap()->maximum());
}

TEST_F(FindCoordinateTest, WrongEntriesKeepTheDialogOpenAndCancelChangesNothing) {
    s->coord_x = 1054;  // left by an earlier conversion
    s->coord_y = 980;
    view->scrlHmap()->setValue(120);
    run_find([](FrmEnterCoord& d) {
        // Both boxes are wrong here, but "ab" is long enough and "5" is not, so the length message
        // comes first.
        type(d, QStringLiteral("5"), QStringLiteral("ab"));
        d.cmdOK()->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.txtLatdata()->text(), QStringLiteral("ab"));

        type(d, QStringLiteral("1.5"), QStringLiteral("12"));
        d.cmdOK()->click();
        EXPECT_TRUE(d.isVisible());

        // East 9000 gives x = 4 + 3050 = 3054, past the 2650 pixels of the map.
        type(d, QStringLiteral("9000"), QStringLiteral("5000"));
        d.cmdOK()->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.txtLongdata()->text(), QStringLiteral("0000"));
        EXPECT_EQ(d.txtLatdata()->text(), QStringLiteral("0000"));

        d.cmdCancel()->click();
        EXPECT_FALSE(d.isVisible());
    });
    // One message for each press of OK, in that order; Cancel adds none.
    EXPECT_EQ(script.messages(), (QStringList{kTwoDigits, kOnlyDigits, kOffMap}));
    EXPECT_TRUE(s->entercoord_canceled);
    // The refused reference was never stored.
    EXPECT_EQ(s->coord_x, 1054);
    EXPECT_EQ(s->coord_y, 980);
    // The bar was set to 120 beforehand so that a view sent back to 0 would be noticed.
    expect_untouched(120, 0);
}

TEST_F(FindCoordinateTest, TheCloseBoxIsACancel) {
    s->coord_x = 1054;
    s->coord_y = 980;
    run_find([](FrmEnterCoord& d) {
        // A valid reference, so that only the way the dialog is closed can keep it from being
        // stored.
        type(d, QStringLiteral("35"), QStringLiteral("74"));
        d.close();
    });
    EXPECT_TRUE(s->entercoord_canceled);
    EXPECT_EQ(s->coord_x, 1054);
    expect_untouched(0, 0);
}

// East 2892 falls on x = 0, the map's left edge. The entry is accepted and stored, yet an x of 0
// counts as no position: the view stays and no marker appears.
TEST_F(FindCoordinateTest, AReferenceAtXZeroFindsNothing) {
    view->scrlHmap()->setValue(500);
    view->scrlVmap()->setValue(300);
    run_find([](FrmEnterCoord& d) {
        type(d, QStringLiteral("2892"), QStringLiteral("5500"));
        d.cmdOK()->click();
    });
    EXPECT_FALSE(s->entercoord_canceled);
    EXPECT_EQ(s->coord_x, 0);
    EXPECT_EQ(s->coord_y, 980);
    expect_untouched(500, 300);
}

TEST_F(FindCoordinateTest, EitherBoxSelectsItsTextOnFocus) {
    run_find([](FrmEnterCoord& d) {
        // As a click gives it: the press that follows the focus would place the cursor.
        QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(d.txtLatdata(), &focus);
        // Stands in for the mouse press, which clears a selection made during the focus event
        // itself. The text must therefore be selected by a call that runs later, from the event
        // loop.
        d.txtLatdata()->deselect();
        QApplication::processEvents();
        EXPECT_EQ(d.txtLatdata()->selectedText(), QStringLiteral("0000"));
    });
}

}  // namespace
}  // namespace vimra
