// The commands that drive every kind of data file at once, through the File and Edit menus and
// the toolbar: which files they read and write, which dialogs and messages the user meets.

#include "annotations/lines/frm_line_style.h"
#include "app/frm_map.h"
#include "app/toolbar.h"
#include "files/unit_file.h"
#include "model/state.h"
#include "platform/ui/scripted_ui_services.h"
#include "support/dialog_unit.h"
#include "support/main_window.h"
#include "platform/canvas/image_control.h"
#include "units/frm_undelete.h"
#include "units/unit_commands.h"
#include "units/unit_layer.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace vimra {
namespace {

struct CampaignCommands : testing_units::MainWindowTest {
    QString unit_file(const QString& name, const QString& unit_name) {
        Unit u = testing_units::dialog_writes(*s, unit_name);
        u.top = 300;
        u.left = 400;
        const QString path = folder.file(name);
        const std::vector<Unit> units{u};
        EXPECT_TRUE(write_unit_file(path, units).ok());
        return path;
    }
    void run(const char* item) { w->action(item)->trigger(); }
    bool exists(const QString& name) const { return QFileInfo::exists(folder.file(name)); }
    void expect_modes_off() const {
        EXPECT_FALSE(s->named_mode);
        EXPECT_FALSE(s->load_any_mode);
    }
};

TEST_F(CampaignCommands, NamedSaveRightAfterStartWritesNoFileAndShowsNoMessage) {
    script.file(folder.file(QStringLiteral("week3")));
    run("mnuSaveNamed");
    EXPECT_TRUE(script.messages().isEmpty());
    EXPECT_FALSE(exists(QStringLiteral("week3.uni")));
    EXPECT_EQ(s->named_base, folder.file(QStringLiteral("week3")));
    expect_modes_off();
}

// The whole chosen name is the base: "week3.uni" gives "week3.uni.uni". The toolbar button runs
// the same command, and a named save asks nothing and sets the saved flag.
TEST_F(CampaignCommands, NamedSaveWritesEachKindBesideTheWholeChosenName) {
    script.file(unit_file(QStringLiteral("start.uni"), QStringLiteral("Alpha")));
    run("mnuLoadUnits");
    ASSERT_EQ(s->unit_count, 1);
    s->units_saved = false;

    script.file(folder.file(QStringLiteral("week3.uni")));
    w->button("cmdSaveAll")->click();
    EXPECT_TRUE(exists(QStringLiteral("week3.uni.uni")));
    EXPECT_TRUE(s->units_saved);
    EXPECT_TRUE(script.messages().isEmpty());
    ASSERT_EQ(script.records().size(), 2u);  // the load's dialog and the one named save dialog
    EXPECT_TRUE(script.records()[1].file.filter.isEmpty());
    expect_modes_off();
}

// Any file of the set gives the base; a name without a three-letter extension is the base as
// it stands, never the base of the set before.
TEST_F(CampaignCommands, NamedLoadTakesTheBaseFromTheChosenFile) {
    unit_file(QStringLiteral("week3.uni"), QStringLiteral("Alpha"));
    unit_file(QStringLiteral("week4.uni"), QStringLiteral("Bravo"));
    const struct {
        const char* chosen;
        const char* base;
        const char* loaded;
    } cases[] = {
        {"week3.obp", "week3", "Alpha"},
        {"week4", "week4", "Bravo"},
        {"week3.uni", "week3", "Alpha"},
    };
    int count = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        script.answer(MsgAnswer::OK).file(folder.file(QString::fromLatin1(c.chosen)));
        w->button("cmdLoadAll")->click();
        EXPECT_EQ(s->named_base, folder.file(QString::fromLatin1(c.base)));
        ASSERT_EQ(s->unit_count, ++count);
        EXPECT_EQ(s->units[count - 1].name, QString::fromLatin1(c.loaded));
        expect_modes_off();
    }
    ASSERT_FALSE(script.records().empty());
    EXPECT_EQ(script.records()[0].text,
              QStringLiteral("Select a file (or enter a filename)in the next window.\n"
                             "All Vimra2 files with the same name will be loaded "
                             "automatically.\nNB! All files MUST BE IN THE VIMRA2 FOLDER !!!"));
}

TEST_F(CampaignCommands, NamedLoadEndsAtCancelOfItsQuestionOrDialogAndSkipsItsQuestionWithoutWarnings) {
    unit_file(QStringLiteral("week3.uni"), QStringLiteral("Alpha"));
    script.answer(MsgAnswer::Cancel);
    run("mnuLoadNamed");
    script.answer(MsgAnswer::OK).file_cancel();
    run("mnuLoadNamed");
    EXPECT_EQ(s->unit_count, 0);
    EXPECT_EQ(script.pending(), 0u);

    s->pref_no_warnings = true;
    script.file(folder.file(QStringLiteral("week3.lbl")));
    run("mnuLoadNamed");
    EXPECT_EQ(s->unit_count, 1);
    expect_modes_off();
}

// The ending is compared exactly: capitals load nothing and say nothing; a known ending goes
// to its loader, which asks for no second file.
TEST_F(CampaignCommands, LoadAnyHandsTheFileToTheLoaderOfItsExactEnding) {
    const QString upper = unit_file(QStringLiteral("week3.UNI"), QStringLiteral("Upper"));
    script.file(upper);
    run("mnuLoadAny");
    EXPECT_EQ(s->unit_count, 0);
    EXPECT_TRUE(script.messages().isEmpty());

    script.file(unit_file(QStringLiteral("week3.uni"), QStringLiteral("Alpha")));
    run("mnuLoadAny");
    ASSERT_EQ(s->unit_count, 1);
    EXPECT_EQ(script.records().size(), 2u);
    EXPECT_EQ(script.pending(), 0u);
    expect_modes_off();

    // Observation points come from their file without a second dialog; capitals load nothing.
    for (const char* name : {"week3.OBP", "week3.obp"}) {
        QFile f(folder.file(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("1\r\n\"OP North\",\"Church tower\",1500,4892,5860\r\n");
    }
    script.file(folder.file(QStringLiteral("week3.OBP")));
    run("mnuLoadAny");
    EXPECT_EQ(s->op_count, 0);
    script.file(folder.file(QStringLiteral("week3.obp")));
    run("mnuLoadAny");
    EXPECT_EQ(s->op_count, 1);
    EXPECT_EQ(script.records().size(), 4u);
    EXPECT_TRUE(script.messages().isEmpty());
    expect_modes_off();

    // A single-kind load afterwards shows its own dialog again.
    script.file_cancel();
    run("mnuLoadUnits");
    EXPECT_EQ(script.records().size(), 5u);
}

TEST_F(CampaignCommands, ClearEverythingAsksUnlessWarningsAreDisabledAndKeepsTheSavedFlags) {
    const QString file = unit_file(QStringLiteral("start.uni"), QStringLiteral("Alpha"));
    script.file(file);
    run("mnuLoadUnits");
    s->units_saved = false;

    script.answer(MsgAnswer::No);
    run("mnuClearAll");
    EXPECT_EQ(s->unit_count, 1);

    script.answer(MsgAnswer::Yes);
    run("mnuClearAll");
    EXPECT_EQ(s->unit_count, 0);
    EXPECT_EQ(script.messages().last(), QStringLiteral("Do you want to remove everything?"));

    s->pref_no_warnings = true;
    script.file(file);
    run("mnuLoadUnits");
    script.clear_records();
    run("mnuClearAll");
    EXPECT_TRUE(script.records().empty());
    EXPECT_EQ(s->unit_count, 0);
    EXPECT_FALSE(s->units_saved);
    EXPECT_FALSE(w->unit_layer().icon(0).visible());

    // The next unit takes slot 0 again.
    script.file(file);
    run("mnuLoadUnits");
    EXPECT_EQ(s->unit_count, 1);
    EXPECT_TRUE(w->unit_layer().icon(0).visible());
}

// The undelete list names slots that Clear everything empties: it closes with them.
TEST_F(CampaignCommands, ClearEverythingClosesTheUndeleteList) {
    script.file(unit_file(QStringLiteral("start.uni"), QStringLiteral("Alpha")));
    run("mnuLoadUnits");
    run("mnuUndelete");
    ASSERT_NE(w->unit_commands().frmUndelete(), nullptr);
    s->pref_no_warnings = true;
    run("mnuClearAll");
    EXPECT_EQ(w->unit_commands().frmUndelete(), nullptr);
}

// With everything saved the program ends at once, and no window stays open behind it.
TEST_F(CampaignCommands, ExitClosesEveryOtherWindow) {
    run("mnuUndelete");
    FrmUndelete* list = w->unit_commands().frmUndelete();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible());
    run("mnuExit");
    EXPECT_TRUE(script.records().empty());
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(w->unit_commands().frmUndelete() == nullptr ||
                !w->unit_commands().frmUndelete()->isVisible());
}

// A polyline drawn with the mouse: the tool's button, its dialog's Draw, two clicks and a right
// click on the map.
TEST_F(CampaignCommands, ExitAsksAboutEachChangedKindInTurnAndCancelKeepsTheProgram) {
    script.file(unit_file(QStringLiteral("start.uni"), QStringLiteral("Alpha")));
    run("mnuLoadUnits");
    s->units_saved = false;    // as after moving the unit
    script.set_auto_ok(true);  // the tool's hint
    w->button("cmdPolyline")->click();
    auto* tool = w->findChild<FrmLineStyle*>(QStringLiteral("frmDrawPolyline"));
    ASSERT_NE(tool, nullptr);
    tool->cmdDraw()->click();
    click_map(100, 40);
    click_map(150, 90);
    QTest::mouseClick(w->windowHandle(), Qt::RightButton, {}, at(w->view().picMap(), QPoint(150, 90)));
    ASSERT_FALSE(s->polylines_saved);
    script.clear_records();

    script.answer(MsgAnswer::No).answer(MsgAnswer::Cancel);
    run("mnuExit");
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(script.messages(),
              QStringList({QStringLiteral("Units changed after last save. Save before exit?"),
                           QStringLiteral("Polylines changed after last save. Save before exit?")}));

    // Yes to the polylines, whose save fails: the program stays.
    script.clear_records();
    script.answer(MsgAnswer::No).answer(MsgAnswer::Yes).file(QStringLiteral("/nonexistent/folder/lines.pol"));
    script.set_auto_ok(true);
    run("mnuExit");
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(s->polylines_saved);

    script.clear_records();
    script.answer(MsgAnswer::No).answer(MsgAnswer::Yes).file(folder.file(QStringLiteral("lines.pol")));
    run("mnuExit");
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(exists(QStringLiteral("lines.pol")));
}

// Every kind changed and nothing of any kind on the map: the six questions in their order, each
// Yes running the saver of its own kind, which finds nothing to save and says so; then the end.
TEST_F(CampaignCommands, ExitAsksTheSixQuestionsInOrderAndEachYesRunsItsOwnKindsSaver) {
    for (bool State::*flag : {&State::units_saved, &State::labels_saved, &State::arrows_saved,
                              &State::objectives_saved, &State::map_areas_saved, &State::polylines_saved})
        (*s).*flag = false;
    script.set_auto_ok(true);
    for (int i = 0; i < 6; ++i) script.answer(MsgAnswer::Yes);
    run("mnuExit");
    EXPECT_EQ(script.messages(),
              QStringList({QStringLiteral("Units changed after last save. Save before exit?"),
                           QStringLiteral("No units to save."),
                           QStringLiteral("Labels changed after last save. Save before exit?"),
                           QStringLiteral("No labels to save!"),
                           QStringLiteral("Arrows changed after last save. Save before exit?"),
                           QStringLiteral("No arrows to save"),
                           QStringLiteral("Objectives changed after last save. Save before exit?"),
                           QStringLiteral("No objectives to save!"),
                           QStringLiteral("Map area drawings changed after last save. Save before exit?"),
                           QStringLiteral("No map areas to save!"),
                           QStringLiteral("Polylines changed after last save. Save before exit?"),
                           QStringLiteral("No polylines to save!")}));
    for (std::size_t i = 0; i < script.records().size(); i += 2) {
        EXPECT_EQ(script.records()[i].buttons, MsgButtons::YesNoCancel) << i;
        EXPECT_EQ(script.records()[i].icon, MsgIcon::Question) << i;
    }
    EXPECT_FALSE(w->isVisible());
}

// The nine kinds in the batch order, by the filter of each kind's own dialog.
const QStringList kBatchFilters = {
    QStringLiteral("uni|*.uni"), QStringLiteral("lbl|*.lbl"), QStringLiteral("arw|*.arw"),
    QStringLiteral("obj|*.obj"), QStringLiteral("map|*.map"), QStringLiteral("pol|*.pol"),
    QStringLiteral("trg|*.trg"), QStringLiteral("obp|*.obp"), QStringLiteral("gsp|*.gsp"),
};

QStringList dialog_filters(const ScriptedUiServices& script) {
    QStringList filters;
    for (const auto& r : script.records())
        if (r.kind == ScriptedUiServices::Kind::File) filters << r.file.filter;
    return filters;
}

// Each loader shows its own open dialog in the batch order; a cancelled one leads to the next.
TEST_F(CampaignCommands, LoadAllFilesOpensTheNineKindsDialogsInOrder) {
    for (int i = 0; i < 9; ++i) script.file_cancel();
    run("mnuLoadAll");
    EXPECT_EQ(dialog_filters(script), kBatchFilters);
    for (const auto& r : script.records()) EXPECT_EQ(r.file.mode, FileRequest::Mode::Open);
    EXPECT_TRUE(script.messages().isEmpty());
    expect_modes_off();
}

// With nothing on the map every saver says so in turn, without a dialog.
TEST_F(CampaignCommands, SaveAllFilesRunsTheNineSaversInOrder) {
    script.set_auto_ok(true);
    run("mnuSaveAll");
    EXPECT_EQ(script.messages(),
              QStringList({QStringLiteral("No units to save."), QStringLiteral("No labels to save!"),
                           QStringLiteral("No arrows to save"), QStringLiteral("No objectives to save!"),
                           QStringLiteral("No map areas to save!"), QStringLiteral("No polylines to save!"),
                           QStringLiteral("No artillery targets to save!"),
                           QStringLiteral("No observation points to save!"),
                           QStringLiteral("No general support targets to save!")}));
}

// A named set whose nine files are all damaged: each loader reports its own in the batch order.
TEST_F(CampaignCommands, NamedLoadTakesTheNineKindsInOrder) {
    for (const QString& filter : kBatchFilters) {
        QFile f(folder.file(QStringLiteral("week3.") + filter.left(3)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\x01\x02\x03");
    }
    script.set_auto_ok(true);
    script.answer(MsgAnswer::OK).file(folder.file(QStringLiteral("week3.uni")));
    run("mnuLoadNamed");
    const QStringList kinds = {QStringLiteral("loading files"),
                               QStringLiteral("labels"),
                               QStringLiteral("arrows"),
                               QStringLiteral("objectives"),
                               QStringLiteral("map area"),
                               QStringLiteral("polylines"),
                               QStringLiteral("artillery targets"),
                               QStringLiteral("observation points"),
                               QStringLiteral("general support")};
    const QStringList messages = script.messages().mid(1);  // after the set's own notice
    ASSERT_EQ(messages.size(), kinds.size());
    for (int i = 0; i < kinds.size(); ++i)
        EXPECT_TRUE(messages[i].contains(kinds[i])) << messages[i].toStdString();
    expect_modes_off();
}

// The set commands and Load any offer no name of their own, whatever the shared dialog held.
TEST_F(CampaignCommands, TheSetCommandsAndLoadAnyOpenTheirDialogWithAnEmptyName) {
    const struct {
        const char* item;
        bool asks_first;  // the named load's notice comes before its dialog
    } commands[] = {{"mnuLoadNamed", true}, {"mnuSaveNamed", false}, {"mnuLoadAny", false}};
    for (const auto& c : commands) {
        script.file(unit_file(QStringLiteral("start.uni"), QStringLiteral("Alpha")));
        run("mnuLoadUnits");
        script.clear_records();
        if (c.asks_first) script.answer(MsgAnswer::OK);
        script.file_cancel();
        run(c.item);
        const auto& r = script.records().back();
        ASSERT_EQ(r.kind, ScriptedUiServices::Kind::File) << c.item;
        EXPECT_TRUE(r.file.file_name.isEmpty()) << c.item << ": " << r.file.file_name.toStdString();
    }
}

}  // namespace
}  // namespace vimra
