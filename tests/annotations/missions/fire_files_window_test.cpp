// The target and observation-point files through File > Save and File > Load: the bytes written,
// the icons a load places with their pictures and circles, and hostile files that change nothing.

#include "annotations/fire/fire_fixture.h"
#include "map/grid_reference.h"
#include "platform/ui/scripted_ui_services.h"

#include "app/data_kinds.h"
#include "app/frm_map.h"
#include "support/special_files.h"

#include <QFile>
#include <QFileInfo>
#include <functional>

namespace vimra {
namespace {

using testing_fire::FireTest;

// A record is one line ended by CR LF, with texts in quotes and numbers bare: name, description,
// status, east and north here, and a range in place of the status for a point. Tests put the count
// line in front themselves.
const QByteArray kTarget = "\"T12\",\"Bridge at the river bend\",\"SAFE\",530,7420\r\n";
const QByteArray kPoint = "\"OP North\",\"Church tower\",1500,612,7388\r\n";

// Adds file access and menu runs to the fire fixture. Files are written and read as raw bytes,
// without text mode, because the tests compare line ends too.
struct FireFiles : FireTest {
    QString path(const QString& name) const { return folder.file(name); }
    void put(const QString& name, const QByteArray& bytes) const { folder.write_bytes(name, bytes); }
    QByteArray bytes(const QString& name) const {
        QFile f(path(name));
        // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a
        // value. If the file does not open, the result is empty and the caller's comparison fails
        // as well.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        return f.readAll();
    }
    // The answer to the file dialog has to be queued before the trigger, because the dialog is
    // asked for while the action runs.
    void run(const char* item, const QString& name) {
        script.file(path(name));
        w->action(item)->trigger();
    }
    // Element 0 of a control array is there without any item and items start at 1, so it is taken
    // off the count.
    int loaded(const char* array) const { return map()->find_array(QString::fromLatin1(array))->count() - 1; }
    // grid_to_pixel takes its coordinates as four-digit texts while records hold plain numbers, so
    // short ones are padded with zeros: 95 becomes "0095" and 612 becomes "0612".
    QPointF grid_point(int east, int north) const {
        const PixelPoint p = grid_to_pixel(*s, QStringLiteral("%1").arg(east, 4, 10, QLatin1Char('0')),
                                           QStringLiteral("%1").arg(north, 4, 10, QLatin1Char('0')));
        return QPointF(p.x, p.y);
    }
};

// The three records differ in status, and the picture follows an exact, case-sensitive match:
// "SAFE" gives green and the other two red. East 95 also shows that a coordinate of fewer than
// four digits loads, is placed properly and is saved without padding.
TEST_F(FireFiles, TargetsLoadWithTheirStatusPictureAndSaveByteForByte) {
    put(QStringLiteral("a.trg"),
        "3\r\n" + kTarget + "\"T13\",\"Ford\",\"safe\",95,7420\r\n\"T14\",\"\",\"Cancelled\",4892,5860\r\n");
    run("mnuLoadArtyTarget", QStringLiteral("a.trg"));
    EXPECT_TRUE(script.messages().isEmpty()) << script.messages().join(u'|').toStdString();
    ASSERT_EQ(s->target_count, 3);
    EXPECT_EQ(s->arty_targets[2].east, 95);
    EXPECT_EQ(trp(1).picture().pixel(10, 10), testing_fire::kGreen);
    EXPECT_EQ(trp(2).picture().pixel(10, 10), testing_fire::kRed);  // "safe" is not "SAFE"
    EXPECT_EQ(trp(3).picture().pixel(10, 10), testing_fire::kRed);
    // One pixel below and right of centred, on its grid square.
    EXPECT_EQ(centre(trp(3)), QPointF(1001, 801));
    EXPECT_EQ(centre(trp(2)), grid_point(95, 7420) + QPointF(1, 1));
    EXPECT_TRUE(trp(1).visible() && trp(2).visible() && trp(3).visible());

    // Saved under another name, so the bytes compared were written by the save and are not those
    // of the input file.
    run("mnuSaveArtyTarget", QStringLiteral("b.trg"));
    EXPECT_EQ(bytes(QStringLiteral("b.trg")),
              "3\r\n" + kTarget +
                  "\"T13\",\"Ford\",\"safe\",95,7420\r\n\"T14\",\"\",\"Cancelled\",4892,5860\r\n");
    // The last record is the save's own file request, which shows the suggested name and the
    // filter the user gets.
    const FileRequest& asked = script.records().back().file;
    EXPECT_EQ(asked.file_name, QStringLiteral("vimra arty target file"));
    EXPECT_EQ(asked.filter, QStringLiteral("trg|*.trg"));
}

// Unlike a target's icon, that of an observation point is centred exactly on its grid position,
// without the extra pixel, and its circle shares that centre.
TEST_F(FireFiles, ObservationPointsLoadWithTheirCirclesAndSaveByteForByte) {
    put(QStringLiteral("a.obp"), "1\r\n" + kPoint);
    run("mnuLoadOP", QStringLiteral("a.obp"));
    ASSERT_EQ(s->op_count, 1);
    EXPECT_EQ(centre(op(1)), grid_point(612, 7388));
    // The width is the diameter: range 1500 at 50 pixels per 1000 is a radius of 75, so 150.
    EXPECT_EQ(circle(1).width(), 150);
    EXPECT_EQ(centre(circle(1)), grid_point(612, 7388));
    EXPECT_TRUE(op(1).visible() && circle(1).visible());
    run("mnuSaveOP", QStringLiteral("b.obp"));
    EXPECT_EQ(bytes(QStringLiteral("b.obp")), "1\r\n" + kPoint);
    EXPECT_EQ(script.records().back().file.file_name, QStringLiteral("vimra OP file"));
}

// A description's line break is CR LF in the record and the file, a line feed in the box: a file
// opened and updated unchanged comes back byte for byte, and a line typed in the box is saved so.
TEST_F(FireFiles, ADescriptionsLineBreakIsCrLfThroughTheDialogAndTheFile) {
    // Lets one loop drive both dialogs. The callbacks hide which dialog class opens and hand over
    // its FireDialog base and its description box. typed_line is kept apart from file because a
    // new target is saved as "Cancelled", while the one in the file is "SAFE".
    struct Kind {
        const char* load;
        const char* save;
        const char* extension;
        QByteArray file;
        std::function<bool(QPointF, std::function<void(FireDialog&, QPlainTextEdit&)>)> open_icon;
        std::function<bool(std::function<void(FireDialog&, QPlainTextEdit&)>)> open_new;
        std::function<QPointF()> icon_centre;
        QByteArray typed_line;
    };
    const Kind kinds[] = {
        {"mnuLoadArtyTarget", "mnuSaveArtyTarget", "trg",
         "1\r\n\"T12\",\"Ford\r\nnorth\",\"SAFE\",4892,5860\r\n",
         [this](QPointF at, auto act) {
             return press_opens<FrmNumTarget>(at, [&](FrmNumTarget& d) { act(d, *d.txtDescr()); });
         },
         [this](auto act) { return in_new_target([&](FrmNumTarget& d) { act(d, *d.txtDescr()); }); },
         [this] { return centre(trp(1)); }, "\"T12\",\"Ford\r\nnorth\",\"Cancelled\",4892,5860\r\n"},
        {"mnuLoadOP", "mnuSaveOP", "obp", "1\r\n\"T12\",\"Ford\r\nnorth\",1500,4892,5860\r\n",
         [this](QPointF at, auto act) {
             return press_opens<FrmOP>(at, [&](FrmOP& d) { act(d, *d.txtDescr()); });
         },
         [this](auto act) {
             // The range is filled in here because the shared typing step below knows just the
             // fields both dialogs have. 1500 is the value typed_line expects.
             return in_new_op([&](FrmOP& d) {
                 d.txtRange()->setText(QStringLiteral("1500"));
                 act(d, *d.txtDescr());
             });
         },
         [this] { return centre(op(1)); }, "\"T12\",\"Ford\r\nnorth\",1500,4892,5860\r\n"},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.extension);
        // Both kinds are emptied so that the item loaded next is number 1, which icon_centre
        // relies on, and the saved count is 1.
        w->data_kinds()[DataKind::Targets].clear();
        w->data_kinds()[DataKind::ObsPoints].clear();
        const QString loaded = QStringLiteral("a.") + QLatin1String(k.extension);
        const QString saved = QStringLiteral("b.") + QLatin1String(k.extension);
        put(loaded, k.file);
        run(k.load, loaded);
        // The position is taken after the load, when the icon exists, and scrolled into view
        // before the press has to hit it.
        const QPointF at = k.icon_centre();
        scroll_to(static_cast<int>(at.x()), static_cast<int>(at.y()));
        // The box must show a bare line feed. Update is then pressed with nothing changed, which
        // still writes the description back through the conversion, so a doubled or lost CR would
        // show in the saved bytes.
        ASSERT_TRUE(k.open_icon(at, [](FireDialog& d, QPlainTextEdit& descr) {
            EXPECT_EQ(descr.toPlainText(), QStringLiteral("Ford\nnorth"));
            QTest::mouseClick(d.cmdUpdate(), Qt::LeftButton);
        }));
        run(k.save, saved);
        EXPECT_EQ(bytes(saved), k.file);

        // The same typed into a new one, Enter between the lines.
        w->data_kinds()[DataKind::Targets].clear();
        w->data_kinds()[DataKind::ObsPoints].clear();
        ASSERT_TRUE(k.open_new([](FireDialog& d, QPlainTextEdit& descr) {
            // Both dialogs name their number box txtTRPno, so it can be looked up through the base
            // class.
            d.findChild<QLineEdit*>(QStringLiteral("txtTRPno"))->setText(QStringLiteral("T12"));
            enter(d, "4892", "5860");
            descr.setFocus();
            QTest::keyClicks(&descr, QStringLiteral("Ford"));
            QTest::keyClick(&descr, Qt::Key_Return);
            QTest::keyClicks(&descr, QStringLiteral("north"));
            // Update stores the item and Cancel follows it. The save below still finds the item,
            // so Cancel takes back nothing that Update has stored.
            QTest::mouseClick(d.cmdUpdate(), Qt::LeftButton);
            QTest::mouseClick(d.cmdCancel(), Qt::LeftButton);
        }));
        run(k.save, saved);
        EXPECT_EQ(bytes(saved), "1\r\n" + k.typed_line);
    }
}

// The last values each loader lets through load, and save back as they were.
TEST_F(FireFiles, TheEdgesOfWhatARecordHoldsLoadAndSaveBack) {
    // count is a function because it has to be read after the load, not when the table is built.
    struct Case {
        const char* what;
        const char* load;
        const char* save;
        QString name;
        QByteArray bytes;
        std::function<int()> count;
    };
    // The values sit at the ends of their ranges: 0 and 9999 for the grid, 32767 as the largest
    // signed 16-bit number for a range. Missions keep their grid as quoted text, so "0530" and
    // "0000" must come back with their zeros, whereas targets and points hold bare numbers.
    const Case cases[] = {
        {"targets on grid 9999 and 0", "mnuLoadArtyTarget", "mnuSaveArtyTarget", QStringLiteral("edge.trg"),
         "2\r\n\"T1\",\"\",\"SAFE\",9999,9999\r\n\"T2\",\"\",\"UNSAFE\",0,0\r\n",
         [this] { return int{s->target_count}; }},
        {"observation points of range 0 on grid 9999", "mnuLoadOP", "mnuSaveOP", QStringLiteral("edge.obp"),
         "2\r\n\"OP1\",\"\",0,612,7388\r\n\"OP2\",\"\",32767,9999,0\r\n",
         [this] { return int{s->op_count}; }},
        {"missions of pattern 4 and 0, directions 0 and 1", "mnuLoadGS", "mnuSaveGS",
         QStringLiteral("edge.gsp"),
         "2\r\n0,\"B\",0,\"4\",3,24,\"\",\"\",\"0530\",\"7420\"\r\n"
         "1,\"B\",2000,\"0\",6,0,\"\",\"\",\"9999\",\"0000\"\r\n",
         [this] { return int{s->gs_count}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put(c.name, c.bytes);
        // Clears what earlier cases recorded, so that the check for no messages speaks for this
        // load alone.
        script.clear_records();
        run(c.load, c.name);
        EXPECT_TRUE(script.messages().isEmpty()) << script.messages().join(u'|').toStdString();
        EXPECT_EQ(c.count(), 2);
        run(c.save, QStringLiteral("back-") + c.name);
        EXPECT_EQ(bytes(QStringLiteral("back-") + c.name), c.bytes);
    }
    // Point 1 is still on the map from the second case, as the missions loaded later do not touch
    // it. Its circle has no extent, but the icon shows all the same.
    EXPECT_EQ(circle(1).width(), 0);  // range 0
    EXPECT_TRUE(op(1).visible());
}

// Deletes from the end, so target 1 keeps its number and can be deleted next. The file saved in
// between must hold a count of 1 and the record that is left, without a gap or an empty record.
TEST_F(FireFiles, DeletedTargetsAreNotSavedAndNoneLeftIsNothingToSave) {
    put(QStringLiteral("a.trg"), "2\r\n" + kTarget + "\"T14\",\"\",\"Cancelled\",4892,5860\r\n");
    run("mnuLoadArtyTarget", QStringLiteral("a.trg"));
    ASSERT_EQ(s->target_count, 2);
    const auto delete_target = [this](int i) {
        const QPointF at = centre(trp(i));
        scroll_to(static_cast<int>(at.x()), static_cast<int>(at.y()));
        // The answer to the delete question is queued first, since the question comes up while the
        // dialog is still open inside press_opens.
        script.answer(MsgAnswer::Yes);
        // A failed ASSERT leaves just this lambda, not the test, so the steps after the call would
        // still run.
        ASSERT_TRUE(press_opens<FrmNumTarget>(
            at, [](FrmNumTarget& d) { QTest::mouseClick(d.cmdDel(), Qt::LeftButton); }));
    };
    delete_target(2);
    run("mnuSaveArtyTarget", QStringLiteral("b.trg"));
    EXPECT_EQ(bytes(QStringLiteral("b.trg")), "1\r\n" + kTarget);
    delete_target(1);
    script.clear_records();
    // Triggered without a queued file, since with no targets the action should stop at its message
    // and not ask for a name.
    w->action("mnuSaveArtyTarget")->trigger();
    EXPECT_EQ(script.messages(), QStringList{QStringLiteral("No artillery targets to save!")});
}

// Starts from one target and one point on the map, runs each bad load against them, and checks
// after each that records, counts and icons are as before. The good loads at the end show that the
// failures left nothing behind that blocks a later one.
TEST_F(FireFiles, AHostileFileChangesNothingAndTheNextGoodLoadWorks) {
    struct Case {
        const char* what;
        const char* load_item;
        QString name;
        QByteArray bytes;
        QString first_line;
        // Set in the last two rows alone. remove_red takes the red target picture away, and
        // fifo_red then puts a FIFO in its place.
        bool remove_red = false;
        bool fifo_red = false;
    };
    const QString trg_error = QStringLiteral("An error occured while loading artillery targets.");
    const QString obp_error = QStringLiteral("An error occured while loading observation points.");
    // The number to delete is those present plus those in the file less the 500 allowed: 1 + 501 -
    // 500 = 2, and 1 + 2147483647 - 500 = 2147483148. Several rows begin with a good record and
    // fail later, such as the count of 5 with two items, so a loader that stored records as it
    // read them would be caught.
    const Case cases[] = {
        {"count -1", "mnuLoadArtyTarget", QStringLiteral("bad.trg"), "-1\r\n" + kTarget, trg_error},
        {"count 501", "mnuLoadArtyTarget", QStringLiteral("bad.trg"), "501\r\n" + kTarget,
         QStringLiteral("Too many numbered targets allready present. You must delete 2 befor loading.")},
        // The count and the one present would overflow a 32-bit sum.
        {"count 2147483647", "mnuLoadArtyTarget", QStringLiteral("bad.trg"), "2147483647\r\n" + kTarget,
         QStringLiteral(
             "Too many numbered targets allready present. You must delete 2147483148 befor loading.")},
        {"count 2147483647", "mnuLoadOP", QStringLiteral("bad.obp"), "2147483647\r\n" + kPoint,
         QStringLiteral(
             "Too many observation points allready present. You must delete 2147483148 befor loading.")},
        {"east 12345", "mnuLoadArtyTarget", QStringLiteral("bad.trg"),
         "2\r\n" + kTarget + "\"T\",\"\",\"SAFE\",12345,7420\r\n", trg_error},
        {"count 5 with 2 items", "mnuLoadArtyTarget", QStringLiteral("bad.trg"), "5\r\n" + kTarget + kTarget,
         trg_error},
        {"range -500", "mnuLoadOP", QStringLiteral("bad.obp"), "1\r\n\"OP\",\"\",-500,612,7388\r\n",
         obp_error},
        {"unterminated quote", "mnuLoadOP", QStringLiteral("bad.obp"),
         "1\r\n\"OP North,\"Church tower\",1500\r\n", obp_error},
        {"a missing trpred.gif", "mnuLoadArtyTarget", QStringLiteral("bad.trg"), "1\r\n" + kTarget, trg_error,
         true},
        // Read as the file is loaded, where a FIFO would make the load wait for ever.
        {"a trpred.gif that is a FIFO", "mnuLoadArtyTarget", QStringLiteral("bad.trg"), "1\r\n" + kTarget,
         trg_error, true, true},
    };
    // One of each already on the map.
    put(QStringLiteral("good.trg"), "1\r\n" + kTarget);
    put(QStringLiteral("good.obp"), "1\r\n" + kPoint);
    run("mnuLoadArtyTarget", QStringLiteral("good.trg"));
    run("mnuLoadOP", QStringLiteral("good.obp"));
    ASSERT_EQ(s->target_count, 1);
    ASSERT_EQ(s->op_count, 1);
    // Copies, not references, so that they still hold the old values if a load overwrites the
    // slots.
    const ArtyTarget target = s->arty_targets[1];
    const ObservationPoint point = s->obs_points[1];
    for (const Case& c : cases) {
        const QString red = path(QStringLiteral("data/pictures/trpred.gif"));
        // The row before the last has already removed the picture, so the last one finds no
        // regular file here and goes straight on to make the FIFO at the free path.
        if (c.remove_red && QFileInfo(red).isFile())
            folder.remove(QStringLiteral("data/pictures/trpred.gif"));
        if (c.fifo_red) VIMRA_MAKE_SPECIAL(red, test::Special::Fifo);
        put(c.name, c.bytes);
        script.clear_records();
        // All rows go through this wrapper, though the path is a FIFO in the last one only.
        test::without_waiting(red, [&] { run(c.load_item, c.name); });
        // ASSERT, because the next line reads the first message and an empty list has none.
        ASSERT_FALSE(script.messages().isEmpty()) << c.what;
        // Just the first line is compared, so whatever detail a message gives below it is left
        // open.
        EXPECT_EQ(script.messages()[0].split(u'\n')[0], c.first_line) << c.what;
        // Both kinds are checked whichever one was loaded, so a failed target load that disturbed
        // the points would show too.
        EXPECT_EQ(s->target_count, 1) << c.what;
        EXPECT_EQ(s->op_count, 1) << c.what;
        EXPECT_EQ(s->arty_targets[1], target) << c.what;
        // Slot 2 is where the first record of a bad file would go. It must still be at its
        // defaults, because a leftover there would go unnoticed by the count.
        EXPECT_EQ(s->arty_targets[2], ArtyTarget{}) << c.what;
        EXPECT_EQ(s->obs_points[1], point) << c.what;
        EXPECT_EQ(s->obs_points[2], ObservationPoint{}) << c.what;
        // The icons and circles are counted as well: a load that fails on its picture must not
        // leave behind a control without a record.
        EXPECT_EQ(loaded("imgTrp"), 1) << c.what;
        EXPECT_EQ(loaded("imgOP"), 1) << c.what;
        EXPECT_EQ(loaded("shpOP"), 1) << c.what;
    }
    // The FIFO has to go before the pictures are written again, because opening one for writing
    // would wait for a reader.
    QFile::remove(path(QStringLiteral("data/pictures/trpred.gif")));  // the FIFO
    testing_fire::write_target_pictures(folder);
    script.clear_records();
    run("mnuLoadArtyTarget", QStringLiteral("good.trg"));
    run("mnuLoadOP", QStringLiteral("good.obp"));
    EXPECT_TRUE(script.messages().isEmpty());
    // Loading adds to what is there, so the same good files give a second target and a second
    // point, and their controls take number 2.
    EXPECT_EQ(s->target_count, 2);
    EXPECT_EQ(s->op_count, 2);
    EXPECT_TRUE(trp(2).visible() && op(2).visible() && circle(2).visible());
}

}  // namespace
}  // namespace vimra
