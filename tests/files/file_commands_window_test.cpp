// The unit file commands as the user meets them: through the File menu of the main window, with
// the add/edit dialog and the mouse, then what the map, the file and the messages show.

#include "app/frm_map.h"
#include "files/unit_file.h"
#include "map/map_view.h"
#include "model/state.h"
#include "platform/canvas/image_control.h"
#include "platform/canvas/map_picture.h"
#include "platform/ui/scripted_ui_services.h"
#include "support/dialog_unit.h"
#include "support/main_window.h"
#include "units/frm_addunits.h"
#include "units/unit_layer.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vimra {
namespace {

struct FileCommandsWindow : testing_units::MainWindowTest {
    // A unit file holding units as the dialog writes them, at `left` and `top`.
    QString unit_file(const QString& name, const std::vector<Unit>& units) {
        const QString path = folder.file(name);
        EXPECT_TRUE(write_unit_file(path, units).ok());
        return path;
    }
    Unit written(const QString& name) {
        Unit u = testing_units::dialog_writes(*s, name);
        u.top = 300;
        u.left = 400;
        return u;
    }
    void load(const QString& path) {
        script.file(path);
        w->action("mnuLoadUnits")->trigger();
    }
    const ImageControl& icon(int i) const { return w->unit_layer().icon(i); }
};

// F1, "Place unit and exit", then File > Load: the waiting placement is given up, so the next
// click places nothing, the loaded unit stays whole, and the next file loads after it.
TEST_F(FileCommandsWindow, LoadingUnitsGivesUpAPlacementThatWaitsForItsClick) {
    const QString file = unit_file(QStringLiteral("loaded.uni"), {written(QStringLiteral("Loaded"))});
    QTimer::singleShot(0, w.get(), [this] {  // dies with the window if no dialog shows
        ASSERT_NE(QApplication::activeModalWidget(), nullptr);
        w->frmAddunits().txtUnitID()->setText(QStringLiteral("Waiting"));
        w->frmAddunits().cmdPlaceExit()->click();
    });
    QTest::keyClick(w.get(), Qt::Key_F1);
    ASSERT_TRUE(s->place_exit);

    load(file);
    ASSERT_EQ(s->unit_count, 1);
    EXPECT_FALSE(s->place_exit);
    EXPECT_EQ(s->cur_unit, 0);

    click_map(QPoint(200, 300));
    EXPECT_EQ(s->unit_count, 1);
    EXPECT_EQ(s->units[0].name, QStringLiteral("Loaded"));
    EXPECT_DOUBLE_EQ(icon(0).left(), 400);
    EXPECT_TRUE(icon(0).visible());

    load(file);
    ASSERT_EQ(s->unit_count, 2);
    EXPECT_EQ(s->units[1].name, QStringLiteral("Loaded"));
    EXPECT_TRUE(script.messages().isEmpty());
}

// File > Exit, Yes to the units question, then a save dialog that is cancelled or a save that
// fails: the program keeps running with its units; a save that succeeds ends it.
TEST_F(FileCommandsWindow, ExitKeepsTheProgramWhenTheSaveOfYesDidNotHappen) {
    load(unit_file(QStringLiteral("start.uni"), {written(QStringLiteral("Kept"))}));
    ASSERT_EQ(s->unit_count, 1);
    s->units_saved = false;

    script.answer(MsgAnswer::Yes).file_cancel();
    w->action("mnuExit")->trigger();
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(s->units_saved);

    ASSERT_TRUE(QDir(folder.root()).mkdir(QStringLiteral("taken.uni")));
    script.answer(MsgAnswer::Yes).file(folder.file(QStringLiteral("taken.uni"))).answer(MsgAnswer::OK);
    w->action("mnuExit")->trigger();
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(s->units_saved);
    EXPECT_TRUE(
        script.messages().back().startsWith(QStringLiteral("Error when saving files. Error number: ")));

    script.answer(MsgAnswer::Yes).file(folder.file(QStringLiteral("saved.uni")));
    w->action("mnuExit")->trigger();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(s->units_saved);
    EXPECT_EQ(script.pending(), 0u);
}

// A tactical symbol whose folder or name is not in its documented form names no file that is
// read: the unit is loaded and shows the error picture, as one whose symbol picture is missing.
TEST_F(FileCommandsWindow, ASymbolNamedOutsideItsFormsLoadsWithTheErrorPicture) {
    std::vector<Unit> units;
    const std::pair<const char*, const char*> symbols[] = {{"Company", "\\gone.gif"},
                                                           {"..\\..", "\\x.gif"},
                                                           {"Ghost", "\\inf.gif"},
                                                           {"Company", "\\..\\..\\x.gif"}};
    for (const auto& [size, file] : symbols) {
        Unit u = written(QStringLiteral("Symbol"));
        u.symbol_size = QString::fromLatin1(size);
        u.symbol_file = QString::fromLatin1(file);
        units.push_back(u);
    }
    load(unit_file(QStringLiteral("symbols.uni"), units));
    ASSERT_EQ(s->unit_count, 4);
    EXPECT_TRUE(script.messages().isEmpty());
    ASSERT_FALSE(icon(0).picture().isNull());
    for (int i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(icon(i).picture(), icon(0).picture());
        EXPECT_EQ(s->units[i].symbol_size, units[static_cast<std::size_t>(i)].symbol_size);
    }
}

}  // namespace
}  // namespace vimra
