/*
 * Checks the file, colour and font dialogs without opening a window, and the conversion of filter
 * texts into Qt's form. Answers are queued in the scripted UI in the order the dialogs will ask,
 * and each request is recorded there. The tests compare both sides: what a dialog asked for and
 * what its fields hold afterwards. Those fields carry over from one command to the next, and a
 * cancel leaves them alone.
 */
#include "platform/core/run_time_error.h"
#include "platform/ui/colour_font_dialog.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/file_filter.h"
#include "platform/ui/scripted_ui_services.h"

#include <gtest/gtest.h>

namespace vimra {
namespace {

// The script is declared before the scope that installs it, because members are built in that
// order and the scope needs a finished script.
class FileDialogTest : public ::testing::Test {
protected:
    FileDialogTest() : installed_(script_) {
        dialog_.initial_folder = QStringLiteral("/opt/vimra");
        dialog_.filter = QStringLiteral("uni|*.uni");
        dialog_.overwrite_prompt = true;
    }
    ScriptedUiServices script_;
    ScopedUi installed_;
    FileDialog dialog_;
};

TEST_F(FileDialogTest, ChosenNameAndFilterStayForTheNextCommand) {
    // Two answers are queued: the save command takes the first, the later open command is
    // cancelled.
    script_.file(QStringLiteral("campaign"), 2).file_cancel();
    dialog_.file_name = QStringLiteral("vimra unit file");
    ASSERT_TRUE(dialog_.show_save());
    // The bare name is joined to initial_folder. The filter *.uni does not add an ending to it.
    EXPECT_EQ(dialog_.file_name, QStringLiteral("/opt/vimra/campaign"));  // no extension added
    EXPECT_EQ(dialog_.file_title(), QStringLiteral("campaign"));
    EXPECT_EQ(dialog_.filter_index, 2);

    const FileRequest& asked = script_.records()[0].file;
    EXPECT_EQ(asked.mode, FileRequest::Mode::Save);
    // The request keeps the name as it was before the command, although file_name has been
    // replaced since.
    EXPECT_EQ(asked.file_name, QStringLiteral("vimra unit file"));
    EXPECT_TRUE(asked.overwrite_prompt);

    EXPECT_FALSE(dialog_.show_open());  // cancelled: silent, nothing changes
    EXPECT_EQ(dialog_.file_name, QStringLiteral("/opt/vimra/campaign"));
    const FileRequest& second = script_.records()[1].file;
    EXPECT_EQ(second.file_name, QStringLiteral("/opt/vimra/campaign"));
    EXPECT_EQ(second.filter_index, 2);
    // The dialog's own overwrite_prompt is still true here; the open command leaves it out of its
    // request.
    EXPECT_FALSE(second.overwrite_prompt);  // an open dialog never asks
}

TEST_F(FileDialogTest, CancelIsAnErrorWhenAskedFor) {
    script_.file_cancel();
    // By default a cancel just returns false. With this flag it is raised as a run-time error that
    // carries the cancel number.
    dialog_.cancel_error = true;
    try {
        dialog_.show_save();
        // Reached only if show_save returns normally, which would mean that the cancel went
        // unreported.
        FAIL();
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.number(), err::kCancel);
    }
}

TEST(ColourFontDialog, SharesTheLastColourBetweenColourAndFont) {
    ScriptedUiServices script;
    ScopedUi installed(script);
    FontChoice chosen{QStringLiteral("Arial"), 14, true, false, true, false, 0x0000FF};
    // The answers must follow the order of the three commands below: colour, font, then a
    // cancelled colour.
    script.colour(0x3366FF).font(chosen).colour_cancel();

    ColourFontDialog d;
    ASSERT_TRUE(d.show_colour());
    EXPECT_EQ(d.colour, 0x3366FF);
    d.font.name = QStringLiteral("Courier New");
    ASSERT_TRUE(d.show_font());
    EXPECT_EQ(script.records()[1].font.colour, 0x3366FF);  // offered the colour last chosen
    EXPECT_EQ(script.records()[1].font.name, QStringLiteral("Courier New"));
    EXPECT_EQ(d.font, chosen);
    // The font's colour becomes the dialog's colour as well, so the next colour command starts
    // from it.
    EXPECT_EQ(d.colour, 0x0000FF);
    EXPECT_FALSE(d.show_colour());
    EXPECT_EQ(script.records()[2].colour, 0x0000FF);
    EXPECT_EQ(d.colour, 0x0000FF);
}

TEST(FileFilter, PipeFormBecomesQtNameFilters) {
    // Texts alternate between a description and its patterns, and each pair becomes one Qt filter
    // with the patterns in brackets.
    EXPECT_EQ(qt_name_filters(QStringLiteral("uni|*.uni")), QStringList{QStringLiteral("uni (*.uni)")});
    // A description that already ends in its pattern must not get it a second time.
    EXPECT_EQ(qt_name_filters(QStringLiteral("Text (*.txt)|*.txt|All|*.*")),
              QStringList({QStringLiteral("Text (*.txt)"), QStringLiteral("All (*.*)")}));
    // Semicolons separate patterns in the pipe form, blanks in Qt's form.
    EXPECT_EQ(qt_name_filters(QStringLiteral("Pictures|*.bmp;*.gif")),
              QStringList{QStringLiteral("Pictures (*.bmp *.gif)")});
    EXPECT_EQ(qt_name_filters(QStringLiteral("Odd")),
              QStringList{QStringLiteral("Odd")});  // Qt form is passed through
    // A last description without a pattern is given * and so matches every file.
    EXPECT_EQ(qt_name_filters(QStringLiteral("A|*.a|B")),
              QStringList({QStringLiteral("A (*.a)"), QStringLiteral("B (*)")}));
    EXPECT_TRUE(qt_name_filters(QStringLiteral("")).isEmpty());
}

}  // namespace
}  // namespace vimra
