#include "platform/core/run_time_error.h"
#include "platform/ui/colour_font_dialog.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/file_filter.h"
#include "platform/ui/scripted_ui_services.h"

#include <gtest/gtest.h>

namespace vimra {
namespace {

class FileDialogTest : public ::testing::Test {
protected:
    FileDialogTest() : installed_(script_) {
        dialog_.initial_folder = "/opt/vimra";
        dialog_.filter = "uni|*.uni";
        dialog_.overwrite_prompt = true;
    }
    ScriptedUiServices script_;
    ScopedUi installed_;
    FileDialog dialog_;
};

TEST_F(FileDialogTest, ChosenNameAndFilterStayForTheNextCommand) {
    script_.file("campaign", 2).file_cancel();
    dialog_.file_name = "vimra unit file";
    ASSERT_TRUE(dialog_.show_save());
    EXPECT_EQ(dialog_.file_name, "/opt/vimra/campaign");  // no extension added
    EXPECT_EQ(dialog_.file_title(), "campaign");
    EXPECT_EQ(dialog_.filter_index, 2);

    const FileRequest& asked = script_.records()[0].file;
    EXPECT_EQ(asked.mode, FileRequest::Mode::Save);
    EXPECT_EQ(asked.file_name, "vimra unit file");
    EXPECT_TRUE(asked.overwrite_prompt);

    EXPECT_FALSE(dialog_.show_open());  // cancelled: silent, nothing changes
    EXPECT_EQ(dialog_.file_name, "/opt/vimra/campaign");
    const FileRequest& second = script_.records()[1].file;
    EXPECT_EQ(second.file_name, "/opt/vimra/campaign");
    EXPECT_EQ(second.filter_index, 2);
    EXPECT_FALSE(second.overwrite_prompt);  // an open dialog never asks
}

TEST_F(FileDialogTest, CancelIsAnErrorWhenAskedFor) {
    script_.file_cancel();
    dialog_.cancel_error = true;
    try {
        dialog_.show_save();
        FAIL();
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.number(), err::kCancel);
    }
}

TEST(ColourFontDialog, SharesTheLastColourBetweenColourAndFont) {
    ScriptedUiServices script;
    ScopedUi installed(script);
    FontChoice chosen{"Arial", 14, true, false, true, false, 0x0000FF};
    script.colour(0x3366FF).font(chosen).colour_cancel();

    ColourFontDialog d;
    ASSERT_TRUE(d.show_colour());
    EXPECT_EQ(d.colour, 0x3366FF);
    d.font.name = "Courier New";
    ASSERT_TRUE(d.show_font());
    EXPECT_EQ(script.records()[1].font.colour, 0x3366FF);  // offered the colour last chosen
    EXPECT_EQ(script.records()[1].font.name, "Courier New");
    EXPECT_EQ(d.font, chosen);
    EXPECT_EQ(d.colour, 0x0000FF);
    EXPECT_FALSE(d.show_colour());
    EXPECT_EQ(script.records()[2].colour, 0x0000FF);
    EXPECT_EQ(d.colour, 0x0000FF);
}

TEST(FileFilter, PipeFormBecomesQtNameFilters) {
    EXPECT_EQ(qt_name_filters("uni|*.uni"), QStringList{"uni (*.uni)"});
    EXPECT_EQ(qt_name_filters("Text (*.txt)|*.txt|All|*.*"), QStringList({"Text (*.txt)", "All (*.*)"}));
    EXPECT_EQ(qt_name_filters("Pictures|*.bmp;*.gif"), QStringList{"Pictures (*.bmp *.gif)"});
    EXPECT_EQ(qt_name_filters("Odd"), QStringList{"Odd"});  // Qt form is passed through
    EXPECT_EQ(qt_name_filters("A|*.a|B"), QStringList({"A (*.a)", "B (*)"}));
    EXPECT_TRUE(qt_name_filters("").isEmpty());
}

}  // namespace
}  // namespace vimra
