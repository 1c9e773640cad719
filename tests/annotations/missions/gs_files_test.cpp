// The mission file through File > Save and File > Load: what the file holds byte for byte, the
// icons a load places, and hostile files that must change nothing.

#include "annotations/missions/gs_fixture.h"
#include "app/data_kinds.h"

#include <QFile>

namespace vimra {
namespace {

using testing_missions::GsWindowTest;
using testing_missions::Typed;

// One record, in file order: direction, battery, line length, pattern, rate, shells, start, end,
// east, north. 999 stands for no direction. The pattern is quoted because it is kept as text,
// while the other numbers are bare. A file puts a line with the number of records in front.
const QByteArray kExample = "999,\"2nd Battery\",0,\"1\",3,24,\"0600\",\"0630\",\"0530\",\"7420\"\r\n";
const QString kLoadError = QStringLiteral("An error occured while general support targets.");

// Drives saving and loading through the menu. The file name is queued before the menu item is
// triggered, because the file dialog asks for it during the trigger.
struct GsFiles : GsWindowTest {
    QString path(const QString& name) const { return folder.file(name); }
    void put(const QString& name, const QByteArray& bytes) const { folder.write_bytes(name, bytes); }
    QByteArray bytes(const QString& name) const {
        QFile f(path(name));
        // EXPECT, since an ASSERT cannot be used in a function that returns a value. A file that
        // does not open is reported here and then reads as empty.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        return f.readAll();
    }
    void save(const QString& name) {
        script.file(path(name));
        w->action("mnuSaveGS")->trigger();
    }
    void load(const QString& name) {
        script.file(path(name));
        w->action("mnuLoadGS")->trigger();
    }
    // The icons loaded beyond the template.
    int icons() const { return imgGS().count() - 1; }
};

TEST_F(GsFiles, TheExampleLoadsOnItsGridReferenceAndSavesByteForByte) {
    put(QStringLiteral("a.gsp"), "1\r\n" + kExample);
    load(QStringLiteral("a.gsp"));
    EXPECT_TRUE(script.messages().isEmpty()) << script.messages().join(u'|').toStdString();
    ASSERT_EQ(s->gs_count, 1);
    EXPECT_EQ(s->gs_missions[1].battery, QStringLiteral("2nd Battery"));
    // The file holds no pixel position, so the icon's place has to follow from the grid reference
    // at the current zoom.
    const PixelPoint at = grid_to_pixel(*s, QStringLiteral("0530"), QStringLiteral("7420"));
    EXPECT_EQ(icon(1).geometry().center(), QPointF(at.x, at.y));
    EXPECT_TRUE(icon(1).visible());

    save(QStringLiteral("b.gsp"));
    EXPECT_EQ(bytes(QStringLiteral("b.gsp")), "1\r\n" + kExample);
    // The save is the latest request, so the last record holds the name and filter it offered.
    const FileRequest& asked = script.records().back().file;
    EXPECT_EQ(asked.file_name, QStringLiteral("vimra GS file"));
    EXPECT_EQ(asked.filter, QStringLiteral("gsp|*.gsp"));
}

TEST_F(GsFiles, WhatTheDialogPlacedComesBackWithEveryField) {
    place(Typed{.pattern = 2, .direction = 1, .length = "2000", .rate = "4", .shells = "120"});
    place(Typed{.east = "48", .north = "58"});
    // This mission is deleted next and must not reach the file.
    place(Typed{.battery = "gone"});
    ASSERT_TRUE(in_new_dialog([&](FrmGS& d) {
        script.answer(MsgAnswer::Yes);
        press(d, "cmdDel");
        press(d, "cmdCancel");
    }));
    save(QStringLiteral("m.gsp"));
    // The count line says 2 although three slots are in use, because deleted missions are left out
    // of the count as well as the records. The short reference 48/58 is written in its filled-up
    // form.
    EXPECT_EQ(bytes(QStringLiteral("m.gsp")),
              QByteArray("2\r\n1,\"2nd Battery\",2000,\"2\",4,120,\"\",\"\",\"4892\",\"5860\"\r\n"
                         "999,\"2nd Battery\",0,\"0\",3,24,\"\",\"\",\"4800\",\"5800\"\r\n"));
    const GsMission first = s->gs_missions[1];
    load(QStringLiteral("m.gsp"));  // appended after the three slots in use
    // The deleted mission still holds slot 3, so the two loaded ones go to slots 4 and 5.
    ASSERT_EQ(s->gs_count, 5);
    EXPECT_EQ(s->gs_missions[4], first);
    EXPECT_EQ(icon(4).geometry().center(), QPointF(1000, 800));
}

TEST_F(GsFiles, NothingToSaveWhenEveryMissionIsDeleted) {
    script.answer(MsgAnswer::OK);
    // The first save runs with no mission at all, the second with one deleted mission whose slot
    // still counts; a count above zero is therefore not enough to save.
    w->action("mnuSaveGS")->trigger();
    place(Typed{});
    ASSERT_TRUE(in_new_dialog([&](FrmGS& d) {
        script.answer(MsgAnswer::Yes);
        press(d, "cmdDel");
        press(d, "cmdCancel");
    }));
    script.clear_records();
    script.answer(MsgAnswer::OK);
    w->action("mnuSaveGS")->trigger();
    EXPECT_EQ(script.messages(), QStringList{QStringLiteral("No general support targets to save!")});
}

TEST_F(GsFiles, AHostileFileChangesNothingAndTheNextGoodLoadWorks) {
    struct Case {
        const char* what;
        QByteArray bytes;
        QString message;
    };
    const QByteArray good = kExample;
    // The number in the "too many" message is what would exceed 500 with the one mission present:
    // 1 + 501 - 500 = 2, and 1 + 2147483647 - 500 = 2147483148. In the "pattern 9" row the first
    // record is good and only the second is bad, so it also shows that a load stores nothing until
    // the whole file has been accepted.
    const Case cases[] = {
        {"count -1", "-1\r\n" + good, kLoadError},
        {"count 501", "501\r\n" + good,
         QStringLiteral("Too many GS missions allready present. You must delete 2 befor loading.")},
        // The count and the one present would overflow a 32-bit sum.
        {"count 2147483647", "2147483647\r\n" + good,
         QStringLiteral("Too many GS missions allready present. You must delete 2147483148 befor loading.")},
        {"mission east 5x30", "1\r\n999,\"B\",0,\"1\",3,24,\"\",\"\",\"5x30\",\"7420\"\r\n", kLoadError},
        {"pattern 9", "2\r\n" + good + "999,\"B\",0,\"9\",3,24,\"\",\"\",\"0530\",\"7420\"\r\n", kLoadError},
        {"direction 5", "1\r\n5,\"B\",0,\"1\",3,24,\"\",\"\",\"0530\",\"7420\"\r\n", kLoadError},
        {"count 5 with 2 items", "5\r\n" + good + good, kLoadError},
        {"unterminated quote", "1\r\n999,\"2nd Battery,0,\"1\",3,24\r\n", kLoadError},
    };
    place(Typed{});  // one slot in use
    script.set_auto_ok(true);
    const GsMission before = s->gs_missions[1];
    put(QStringLiteral("good.gsp"), "1\r\n" + good);
    for (const Case& c : cases) {
        put(QStringLiteral("bad.gsp"), c.bytes);
        script.clear_records();
        load(QStringLiteral("bad.gsp"));
        ASSERT_FALSE(script.messages().isEmpty()) << c.what;
        // Only the first line of the message is compared, as more text may follow it.
        EXPECT_EQ(script.messages()[0].split(u'\n')[0], c.message) << c.what;
        EXPECT_EQ(s->gs_count, 1) << c.what;
        EXPECT_EQ(s->gs_missions[1], before) << c.what;
        // The slot a load would fill next must still be untouched, not merely left out of the
        // count.
        EXPECT_EQ(s->gs_missions[2], GsMission{}) << c.what;
        EXPECT_EQ(icons(), 1) << c.what;
    }
    script.clear_records();
    // Run after all the refused files, this shows that none of them left anything behind that
    // disturbs a later load: the mission goes straight into slot 2.
    load(QStringLiteral("good.gsp"));
    EXPECT_TRUE(script.messages().isEmpty());
    EXPECT_EQ(s->gs_count, 2);
    EXPECT_TRUE(icon(2).visible());
}

TEST_F(GsFiles, ClearEverythingTakesTheMissionsOff) {
    place(Typed{});
    place(Typed{});
    // Unlike Delete, which keeps the slot and hides the icon, this sets the count back to 0 and
    // removes the icons down to the template.
    w->data_kinds()[DataKind::Missions].clear();
    EXPECT_EQ(s->gs_count, 0);
    EXPECT_EQ(s->cur_gs, 0);
    EXPECT_EQ(icons(), 0);
    place(Typed{});  // and the slots fill from 1 again
    EXPECT_EQ(s->gs_count, 1);
    EXPECT_TRUE(icon(1).visible());
}

}  // namespace
}  // namespace vimra
