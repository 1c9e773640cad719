// "Save snapshot to file...": the visible view, less its border, as a BMP.

#include "export_fixture.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace vimra {
namespace {

using testing_export::ExportWindow;

TEST_F(ExportWindow, ASnapshotIsTheViewLessItsBorder) {
    // The layout takes 299 and 102 pixels for what surrounds the view; the two assertions confirm
    // that 600 by 400 remain, on which the size below depends.
    w->view().layout(600 + 299, 400 + 102);
    ASSERT_EQ(w->view().view_width(), 600);
    ASSERT_EQ(w->view().view_height(), 400);
    const QString path = folder.file(QStringLiteral("shot"));
    script.file(path);
    w->action("mnuSaveSnapshot")->trigger();
    const FileRequest& asked = script.records().at(0).file;
    EXPECT_EQ(asked.file_name, QStringLiteral("screenshot"));
    EXPECT_EQ(asked.filter, QStringLiteral("BMP|*.bmp"));
    EXPECT_TRUE(asked.overwrite_prompt);
    const QImage shot = read_bmp(path);  // written under the name exactly as typed
    // 600 by 400 less 2 pixels of border on each side gives 596 by 396.
    EXPECT_EQ(shot.size(), QSize(596, 396));
    // The picture starts inside the border, at the map's own corner, so equal coordinates show
    // equal pixels.
    EXPECT_EQ(shot.pixel(10, 10), s->pic_map050.pixel(10, 10));
    EXPECT_TRUE(script.messages().isEmpty());
}

TEST_F(ExportWindow, ASnapshotCancelledIsQuietOneThatCannotBeWrittenIsTold) {
    // Unlike the complete map export, which reports 32755 here, a cancelled snapshot says nothing.
    script.file_cancel();
    w->button("cmdSnapshot")->click();
    EXPECT_TRUE(script.messages().isEmpty());

    script.set_auto_ok(true);
    const QString path = folder.file(QStringLiteral("no such folder/shot.bmp"));
    script.file(path);
    w->action("mnuSaveSnapshot")->trigger();
    // Exactly one message also confirms that the cancelled attempt before it added none.
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_TRUE(
        script.messages()[0].startsWith(QStringLiteral("Error while saving picture. Error number: ")));
    EXPECT_FALSE(QFileInfo::exists(path));
}

}  // namespace
}  // namespace vimra
