/*
 * Drives the splash, the preferences dialog and the error window through their own widgets and
 * handlers, without a person or a real wait. The splash is loaded, then ticked by hand, and ends
 * in one of two callbacks: show the main window or end the program. The dialog works on a copy of
 * the preferences that reaches State and the file only through OK. Message boxes are answered by
 * the scripted services, while the modal error window is answered by a click queued before it
 * opens.
 */
#include "app/startup/frm_error.h"
#include "app/startup/frm_pref.h"
#include "app/startup/frm_startup.h"
#include "platform/core/support_address.h"
#include "model/state.h"
#include "platform/core/run_time_error.h"
#include "platform/ui/scripted_ui_services.h"
#include "program_folder.h"

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace vimra {
namespace {

class StartupWindows : public ::testing::Test {
protected:
    // app_path is left unset here: the splash has to set it itself in Form_Load, and the dialog
    // tests choose a folder that exists or one that does not.
    StartupWindows() : scope_(ui_) { ui_.set_auto_ok(true); }

    test::ProgramFolder folder_;
    ScriptedUiServices ui_;
    ScopedUi scope_;
    State state_;
};

// --- Splash ---------------------------------------------------------------------------------

struct SplashOutcome {
    // A count and a list instead of flags, so that a callback called twice, or both callbacks
    // called, would show.
    int main_shown = 0;
    std::vector<int> ended;
};

// Must run before the first tick, which may already call either callback. Both hold a reference to
// out, so out has to live as long as the splash can still tick.
void wire(FrmStartup& splash, SplashOutcome& out) {
    splash.set_show_main_window([&out] { ++out.main_shown; });
    splash.set_end_program([&out](int status) { out.ended.push_back(status); });
}

TEST_F(StartupWindows, SplashReadsTheConfigurationThenLoadsTheMapsOnItsFirstTick) {
    folder_.write_map_set();
    folder_.write_default_preferences();
    folder_.write(QStringLiteral("data/default.dat"),
                  QByteArray::fromHex("08001100") + "Jun 06 1944 05:30" + QByteArray(9, '\0'));
    // The logo path names a file that does not exist; the splash must start all the same.
    FrmStartup splash(state_, folder_.path(), folder_.file(QStringLiteral("no-logo.png")));
    SplashOutcome out;
    wire(splash, out);

    // Reads the configuration at once but leaves the maps to the timer, so that the window is
    // visible before the long loading begins.
    splash.Form_Load();
    EXPECT_TRUE(splash.isVisible());
    EXPECT_EQ(state_.app_path, folder_.path());
    EXPECT_EQ(state_.default_datetime_text, QStringLiteral("Jun 06 1944 05:30"));
    EXPECT_TRUE(splash.tmrTimer().running());
    EXPECT_EQ(splash.tmrTimer().interval(), 250);
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(out.main_shown, 0);  // nothing loads before the tick

    // Stands for the 250 ms running out. The whole loading happens inside this call, so its
    // results can be checked on the next lines.
    ASSERT_TRUE(splash.tmrTimer().tick());
    EXPECT_EQ(out.main_shown, 1);
    EXPECT_TRUE(out.ended.empty());
    EXPECT_EQ(splash.findChild<QProgressBar*>(QStringLiteral("pBar1"))->value(), 100);
    EXPECT_FALSE(splash.tmrTimer().enabled());
    // Qt keeps override cursors on a stack for the whole application, so one not taken back would
    // stay in force after the splash and reach the later tests.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(state_.pic_map100.isNull());
    EXPECT_TRUE(ui_.messages().isEmpty());
    EXPECT_FALSE(splash.tmrTimer().tick());  // the loading runs once
}

TEST_F(StartupWindows, SplashEndsTheProgramWhenTheMapSetIsIncomplete) {
    folder_.write_map_set();
    folder_.remove(QStringLiteral("map/overview.jpg"));
    folder_.write_default_preferences();
    FrmStartup splash(state_, folder_.path(), QString());
    SplashOutcome out;
    wire(splash, out);
    splash.Form_Load();
    splash.tmrTimer().tick();
    EXPECT_EQ(out.main_shown, 0);
    EXPECT_EQ(out.ended, std::vector<int>{FrmStartup::kMapSetFailedStatus});
    // Only the last message is compared, because default.dat was not written and its own message
    // comes first, during Form_Load.
    EXPECT_EQ(ui_.messages().back(),
              QStringLiteral("No mapset found! Cannot run VIMRA. Please contact ") + support_address());
    // The wait cursor has to be taken back on the failing path as well, or the message and what
    // follows would show under it.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// --- Preferences dialog -------------------------------------------------------------------

TEST_F(StartupWindows, PreferencesDialogShowsAndStoresThePreferences) {
    state_.app_path = folder_.path();
    // Option 0 stands for jpg and option 1 for bmp. Any text other than exactly "jpg" selects
    // option 1, so pressing OK turns this "JPG" into "bmp" without the user touching the option.
    state_.pref_map_file_type = QStringLiteral("JPG");  // typed by hand: not exactly "jpg"
    state_.pref_zoom_labels = false;
    FrmPref dialog(state_);
    EXPECT_TRUE(dialog.chkSmallUnits()->isChecked());
    EXPECT_FALSE(dialog.chkZoomLabels()->isChecked());
    EXPECT_FALSE(dialog.chkDisableWarning()->isChecked());
    EXPECT_TRUE(dialog.findChild<QPushButton*>(QStringLiteral("optMaptype(1)"))->isChecked());
    EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("optMaptype(0)"))->isChecked());

    dialog.chkDisableWarning()->setChecked(true);
    dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    EXPECT_TRUE(state_.pref_no_warnings);
    EXPECT_FALSE(state_.pref_zoom_labels);
    EXPECT_EQ(state_.pref_map_file_type, QStringLiteral("bmp"));
    // Shows the order of the items in the line: small units, zoom labels, no warnings, map file
    // type. Reading goes by position, so the order must be the same on both sides.
    EXPECT_EQ(folder_.read(QStringLiteral("data/vimra.prf")),
              QByteArrayLiteral("#TRUE#,#FALSE#,#TRUE#,\"bmp\"\r\n"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(ui_.messages().isEmpty());
}

TEST_F(StartupWindows, PreferencesDialogSelectsJpgOnlyForTheExactText) {
    state_.app_path = folder_.path();
    FrmPref dialog(state_);
    EXPECT_TRUE(dialog.optMaptype().is_selected(0));
    // Moves away and back, so that the text stored is the one of the last selection and not merely
    // the value State held before.
    dialog.optMaptype().select(1);
    dialog.optMaptype().select(0);
    dialog.cmdOK_Click();
    EXPECT_EQ(state_.pref_map_file_type, QStringLiteral("jpg"));
}

TEST_F(StartupWindows, ClosingThePreferencesDialogDiscardsTheChanges) {
    state_.app_path = folder_.path();
    FrmPref dialog(state_);
    dialog.show();
    dialog.chkSmallUnits()->setChecked(false);
    dialog.optMaptype().select(1);
    // Closing goes past the OK handler, the one place where the widgets are copied to State and
    // the file is written. Hence neither the check box nor the option has any effect.
    dialog.close();
    EXPECT_TRUE(state_.pref_small_units);
    EXPECT_EQ(state_.pref_map_file_type, QStringLiteral("jpg"));
    EXPECT_FALSE(folder_.exists(QStringLiteral("data/vimra.prf")));
}

TEST_F(StartupWindows, PreferencesThatCannotBeWrittenAreReportedAndStillUsed) {
    state_.app_path = folder_.file(QStringLiteral("nowhere"));
    FrmPref dialog(state_);
    dialog.chkSmallUnits()->setChecked(false);
    // State is changed even though the file cannot be written, and the dialog still ends as
    // accepted: a failed save costs the user the preferences at the next start, not in the running
    // program.
    dialog.cmdOK_Click();
    EXPECT_FALSE(state_.pref_small_units);
    EXPECT_EQ(ui_.messages(),
              QStringList{QStringLiteral("Error writing preference file!\n"
                                         "Your preferences are used until Vimra is closed.")});
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// --- Error window -------------------------------------------------------------------------

TEST_F(StartupWindows, ErrorTextNamesPlaceNumberAndDescription) {
    // The place is free text put between the quotes unchanged, blanks and slashes included; the
    // description is found from the number alone.
    EXPECT_EQ(error_text(QStringLiteral("place_label"), err::kOverflow),
              QStringLiteral("Error occured in: 'place_label'. Error number is: 6 (Overflow)"));
    EXPECT_EQ(error_text(QStringLiteral("write orders/ cmdEditWaypt_click"), err::kSubscriptOutOfRange),
              QStringLiteral("Error occured in: 'write orders/ cmdEditWaypt_click'. Error number is: 9 "
                             "(Subscript out of range)"));
}

TEST_F(StartupWindows, ShowErrorWaitsForContinueAndShowsOnlyTheLatestError) {
    QStringList seen;
    QObject scope;  // a call left waiting when no window shows dies with the test
    // show_error does not return until the window is closed, so the click has to be queued before
    // the call. The zero timer fires once the window runs its event loop, reads the text and
    // presses the button. This is a real QTimer, which the switch to manual timers in main does
    // not touch. scope is declared after seen and so destroyed first, which drops a waiting call
    // before seen is gone.
    const auto continue_when_shown = [&seen, &scope] {
        QTimer::singleShot(0, &scope, [&seen] {
            auto* window = qobject_cast<FrmError*>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr);
            seen << window->txtError()->toPlainText();
            window->findChild<QPushButton*>(QStringLiteral("cmdCont"))->click();
        });
    };
    continue_when_shown();
    show_error(state_, QStringLiteral("place_label"), RunTimeError(err::kOverflow));
    continue_when_shown();
    show_error(state_, QStringLiteral("picMap/mousedown"), RunTimeError(err::kSubscriptOutOfRange));
    // The second entry holds the second error alone, so the text is replaced and not appended to.
    EXPECT_EQ(seen, (QStringList{error_text(QStringLiteral("place_label"), 6),
                                 error_text(QStringLiteral("picMap/mousedown"), 9)}));
}

TEST_F(StartupWindows, ExitAsksFirstThenEndsWithoutSaving) {
    int ended = 0;
    // Replaces the real end of the program, which would take the test run with it. The function
    // refers to the local ended, so it is removed again on the last line of the test.
    set_error_exit([&ended] { ++ended; });
    state_.pic_map025 = QImage(4, 4, QImage::Format_RGB32);
    state_.pic_map100 = QImage(16, 16, QImage::Format_RGB32);
    state_.pic_overview = QImage(2, 2, QImage::Format_RGB32);
    // Unsaved units would be a reason for a further question; the count of records at the end
    // shows that none was asked.
    state_.units_saved = false;

    FrmError window(state_);
    window.txtError()->setPlainText(error_text(QStringLiteral("place_label"), 6));
    window.show();
    // The answers are used in the order given: No for the first click, Yes for the second.
    ui_.answer(MsgAnswer::No).answer(MsgAnswer::Yes);

    window.findChild<QPushButton*>(QStringLiteral("cmdExit"))->click();
    // After No everything is as before: the window stays open with its text, and the maps are
    // still there, so they may be released only after the answer.
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.txtError()->toPlainText(), error_text(QStringLiteral("place_label"), 6));
    EXPECT_FALSE(state_.pic_map025.isNull());

    window.findChild<QPushButton*>(QStringLiteral("cmdExit"))->click();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(state_.pic_map025.isNull());
    EXPECT_TRUE(state_.pic_map100.isNull());
    EXPECT_FALSE(state_.pic_overview.isNull());  // only the three map pictures are released
    // The only questions were the two confirmations: nothing asked about the unsaved units.
    ASSERT_EQ(ui_.records().size(), 2u);
    for (const auto& r : ui_.records()) {
        EXPECT_EQ(r.text, QStringLiteral("Do you really want to exit?"));
        EXPECT_EQ(r.buttons, MsgButtons::YesNo);
        EXPECT_EQ(r.icon, MsgIcon::Question);
    }
    set_error_exit({});
}

}  // namespace
}  // namespace vimra
