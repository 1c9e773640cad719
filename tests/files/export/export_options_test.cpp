// The export options dialog frmSaveMap: what it shows at each opening, and what Save map,
// Cancel and the close box leave in the flags.

#include "export_fixture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

namespace vimra {
namespace {

using testing_export::ExportWindow;

// Units and unit names on, the rest off: what this fixture starts with. Slots 0 and 1 are the
// first two entries of flags() and the first two check boxes, so one vector serves to check
// either.
std::vector<bool> only_units_and_names() {
    std::vector<bool> v(FrmSaveMap::kChoices, false);
    v[0] = v[1] = true;
    return v;
}

// Lists the flags in the order of the dialog's boxes: entry 3 is savemap_aoo and check(3) is
// chkOperation. A new option needs the same place in both, and the list must stay kChoices long or
// the comparisons fail.
std::vector<bool> flags(const State& s) {
    return {s.savemap_units,     s.savemap_unit_names, s.savemap_orientation, s.savemap_aoo,
            s.savemap_waypts,    s.savemap_labels,     s.savemap_arrows,      s.savemap_objectives,
            s.savemap_map_areas, s.savemap_grid,       s.savemap_polylines,   s.savemap_targets,
            s.savemap_ops,       s.savemap_gs};
}

TEST_F(ExportWindow, TheDialogShowsTheFlagsAndNamesItsControls) {
    QStringList names;
    QStringList captions;
    with_modal<FrmSaveMap>([this] { w->action("mnuSaveMap")->trigger(); },
                           [&](FrmSaveMap& d) {
                               EXPECT_EQ(d.objectName(), QStringLiteral("frmSaveMap"));
                               EXPECT_EQ(d.windowTitle(), QStringLiteral("Vimra"));
                               for (int i = 0; i < FrmSaveMap::kChoices; ++i) {
                                   names << d.check(i)->objectName();
                                   captions << d.check(i)->text();
                               }
                               d.cmdCancel()->click();
                           });
    // The order matters as much as the spelling, because other tests reach a box by its index.
    EXPECT_EQ(names, (QStringList{QStringLiteral("chkUnits"), QStringLiteral("chkUnitNames"),
                                  QStringLiteral("chkOrientation"), QStringLiteral("chkOperation"),
                                  QStringLiteral("chkUnitWaypt"), QStringLiteral("chkLabels"),
                                  QStringLiteral("chkArrows"), QStringLiteral("chkObj"),
                                  QStringLiteral("chkMapArea"), QStringLiteral("chkGrid"),
                                  QStringLiteral("chkPolyline"), QStringLiteral("chkTRP"),
                                  QStringLiteral("chkOP"), QStringLiteral("chkGS")}));
    EXPECT_EQ(captions[3], QStringLiteral("Unit area of operation"));
    EXPECT_EQ(captions[11], QStringLiteral("Num. targets"));
    EXPECT_EQ(boxes_shown(), only_units_and_names());
    EXPECT_TRUE(script.records().empty());  // Cancel: no save dialog, no message
    EXPECT_FALSE(s->savemap_active);
}

// Centred on the screen, not over the main window, at every opening.
TEST_F(ExportWindow, TheDialogOpensCentredOnTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Moves the window's centre well away from the screen's. On an 800 x 600 screen at (0, 0) the
    // window's centre is (209, 159) and the screen's (399, 299), so a dialog centred over the
    // window fails.
    w->setGeometry(screen.left() + 10, screen.top() + 10, screen.width() / 2, screen.height() / 2);
    // The second pass reopens a dialog that Cancel only hid, so it must be centred again and not
    // just when first built.
    for (int opening = 0; opening < 2; ++opening) {
        QPoint centre;
        ASSERT_TRUE(with_modal<FrmSaveMap>([this] { w->action("mnuSaveMap")->trigger(); },
                                           [&](FrmSaveMap& d) {
                                               centre = d.frameGeometry().center();
                                               d.cmdCancel()->click();
                                           }));
        // The Manhattan length adds both offsets, which leaves one pixel in total for rounding the
        // centres to whole pixels.
        EXPECT_LE((centre - screen.center()).manhattanLength(), 1) << opening;
    }
}

TEST_F(ExportWindow, SelectAllThenCancelKeepsTheFlagsButNotTheBoxes) {
    export_map([](FrmSaveMap& d) {
        d.cmdSelect()->click();
        d.cmdCancel()->click();
    });
    EXPECT_TRUE(script.records().empty());
    EXPECT_EQ(flags(*s), only_units_and_names());
    EXPECT_TRUE(s->savemap_canceled);

    // The dialog was only hidden: it shows the cancelled choices; Save map now stores them.
    script.set_auto_ok(true);
    // Save map goes on to the file dialog, so its answer is queued beforehand. Cancelling there
    // gives the message below, but the flags have been stored by then.
    script.file_cancel();
    export_map([](FrmSaveMap& d) {
        for (int i = 0; i < FrmSaveMap::kChoices; ++i) EXPECT_TRUE(d.check(i)->isChecked()) << i;
        d.cmdSave()->click();
    });
    EXPECT_EQ(flags(*s), std::vector<bool>(FrmSaveMap::kChoices, true));
    EXPECT_EQ(script.messages(),
              QStringList{QStringLiteral("Error while saving picture. Error number: 32755")});

    // Clear all, Save map: every flag off.
    script.clear_records();
    script.file_cancel();
    export_map([](FrmSaveMap& d) {
        d.cmdClear()->click();
        d.cmdSave()->click();
    });
    EXPECT_EQ(flags(*s), std::vector<bool>(FrmSaveMap::kChoices, false));
}

TEST_F(ExportWindow, TheCloseBoxCountsAsCancelAndUnloadsTheDialog) {
    export_map([](FrmSaveMap& d) {
        d.cmdSelect()->click();
        d.close();
    });
    EXPECT_TRUE(script.records().empty());  // no save dialog: nothing is exported
    EXPECT_EQ(flags(*s), only_units_and_names());
    // Qt carries out deleteLater() through a posted event, and no event loop runs here to deliver
    // it. Without this call findChild could still return the closed dialog.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w->findChild<FrmSaveMap*>(), nullptr);
    // A newly built dialog reads the flags. Had the closed one been reused, the boxes would still
    // all be ticked from Select all.
    EXPECT_EQ(boxes_shown(), only_units_and_names());
}

}  // namespace
}  // namespace vimra
