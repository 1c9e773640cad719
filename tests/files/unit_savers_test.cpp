// The three unit savers and the single-unit export writer.

#include "files/commands/unit_save_commands.h"
#include "platform/core/conventions.h"
#include "platform/core/support_address.h"
#include "support/file_size_limit.h"
#include "unit_test_support.h"

#include <QDir>
#include <QFileInfo>

namespace vimra {
namespace {

using test::full_unit;

// Checks what the unit savers write to disk, what they leave in the live state and which prompts
// they raise, together with the single-unit writer and the arming of an export. A typical test
// puts units and icons in place, queues the scripted answers, saves and reads the file back in the
// current layout. Answers must be queued before the save, and a special icon position must be set
// after put_units, which derives positions from the records. State and map last for a whole test,
// so a later round of a loop starts with whatever the earlier one left unless it is set anew.
Unit named(const QString& name, const QString& side = QStringLiteral("bluefor")) {
    Unit u = full_unit(1, side);
    u.name = name;
    return u;
}

QStringList names(const std::vector<Unit>& units) {
    QStringList out;
    for (const Unit& u : units) out << u.name;
    return out;
}

class UnitSaverTest : public test::UnitFileFixture {
protected:
    // A test that expects the save dialog queues a file or a cancel first. Named mode, an empty
    // map and units that fail the early checks never reach the dialog, so those tests queue at
    // most a message answer.
    UnitSaveResult save(UnitSelection which = UnitSelection::All) {
        return save_units(s(), map_, dialog_, which);
    }
};

TEST_F(UnitSaverTest, CopiesAreConvertedToBaseScaleAtEveryZoom) {
    struct Case {
        int zoom;
        bool small;
        QPointF icon;  // Left, Top
        QSizeF size;
        int top, left;       // stored
        int x301, x303, y7;  // stored path and area points from live 301, 303, 7
    };
    // Level 3 halves and rounds before the icon offset comes off: 201 / 2 = 100.5 becomes 100, and
    // 100 - 31 / 4 = 92.25 is stored as 92. Level 1 with normal icons doubles and adds half the
    // icon: 2 x 60 + 29 / 2 = 134.5, stored as 134. Small icons at level 1 are only doubled, and
    // level 2 only rounds, 123.5 to 124 and 122.5 to 122. Path and area points take no icon
    // offset.
    const Case cases[] = {
        {2, false, {122.5, 123.5}, {29, 31}, 124, 122, 301, 303, 7},
        {3, false, {301, 201}, {29, 31}, 92, 143, 150, 152, 4},  // 92.25, 142.75; 150.5 -> 150, 3.5 -> 4
        {1, true, {60, 50}, {15, 16}, 100, 120, 602, 606, 14},
        {1, false, {60, 50}, {29, 31}, 116, 134, 602, 606, 14},  // 115.5 -> 116, 134.5 -> 134
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << (c.small ? " small" : ""));
        s().zoom_level = static_cast<std::int16_t>(c.zoom);
        s().pref_small_units = c.small;
        Unit u = full_unit(1);
        u.aoo_count = 2;
        u.aoo_points[1] = {301, 7};
        u.aoo_points[2] = {303, 7};
        u.aoo_points[3] = {999, 999};  // beyond aoo_count: stored as it is
        u.wpt_count = 1;
        u.wpt_points[1] = {303, 301};
        u.wpt_points[2] = {5, 5};
        put_units({u});
        map_.icons[0].top_left = c.icon;
        // The size enters the offset of the stored position, and put_units leaves it alone, so
        // each case has to set its own or it would use that of the case before.
        map_.icons[0].size = c.size;
        ui_.file(path());

        ASSERT_EQ(save(), UnitSaveResult::Saved);
        const std::vector<Unit> saved = test::units_in_file(path());
        ASSERT_EQ(saved.size(), 1u);
        EXPECT_EQ(saved[0].top, c.top);
        EXPECT_EQ(saved[0].left, c.left);
        EXPECT_EQ(saved[0].aoo_points[1], (MapPoint{c.x301, c.y7}));
        EXPECT_EQ(saved[0].aoo_points[2], (MapPoint{c.x303, c.y7}));
        EXPECT_EQ(saved[0].aoo_points[3], (MapPoint{999, 999}));
        EXPECT_EQ(saved[0].wpt_points[1], (MapPoint{c.x303, c.x301}));
        EXPECT_EQ(saved[0].wpt_points[2], (MapPoint{5, 5}));

        // The live record takes the icon's rounded position and keeps its current-zoom points.
        EXPECT_EQ(s().units[0].top, static_cast<int>(round_half_even(c.icon.y())));
        EXPECT_EQ(s().units[0].left, static_cast<int>(round_half_even(c.icon.x())));
        // The points stay unscaled in memory because the conversion works on copies. Scaling the
        // live record would move its points again with each further save.
        EXPECT_EQ(s().units[0].aoo_points[1], (MapPoint{301, 7}));
        EXPECT_TRUE(s().units_saved);
    }
}

TEST_F(UnitSaverTest, SelectionSkipsDeletedUnitsAndKeepsTheOrder) {
    struct Case {
        UnitSelection which;
        QStringList expected;
    };
    const Case cases[] = {
        {UnitSelection::All,
         {QStringLiteral("b1"), QStringLiteral("r1"), QStringLiteral("odd"), QStringLiteral("b3")}},
        {UnitSelection::Bluefor, {QStringLiteral("b1"), QStringLiteral("b3")}},
        {UnitSelection::Opfor,
         {QStringLiteral("r1")}},  // "OPFOR" and other sides are Red Force, but not "opfor"
    };
    for (const Case& c : cases) {
        put_units({named(QStringLiteral("b1")), named(QStringLiteral("b2")),
                   named(QStringLiteral("r1"), QStringLiteral("opfor")),
                   named(QStringLiteral("odd"), QStringLiteral("OPFOR")), named(QStringLiteral("b3")),
                   named(QStringLiteral("r2"), QStringLiteral("opfor"))});
        // put_units does not touch the deleted flags. Slots 1 and 5 are one unit of each side, so
        // every selection has to pass over a deleted unit that would otherwise match or sit among
        // its matches.
        map_.icons[1].deleted = true;
        map_.icons[5].deleted = true;
        ui_.file(path());
        ASSERT_EQ(save(c.which), UnitSaveResult::Saved);
        EXPECT_EQ(names(test::units_in_file(path())), c.expected);
    }
    // The work array holds the copies from index 1, as the last save left them.
    EXPECT_EQ(s().units_to_save.size(), 7u);
    // Six units on the map give seven places, with index 0 unused, even though the last case,
    // Opfor, copies only one unit. That unit comes from slot 2 and lands at index 1, so work
    // indexes do not follow slot numbers.
    EXPECT_EQ(s().units_to_save[1].name, QStringLiteral("r1"));
}

TEST_F(UnitSaverTest, UnitsSavedOnlyWhenTheFileHoldsEveryLiveUnit) {
    struct Case {
        UnitSelection which;
        std::vector<Unit> units;
        bool saved;
    };
    // What counts is whether the file covers the live units, not which saver ran. Bluefor with one
    // unit of each side writes one of two and leaves the flag false, while two bluefor units and
    // no others make the same saver set it. In the last case the deleted unit does not count, so
    // the one opfor unit is the whole set.
    const Case cases[] = {
        {UnitSelection::All,
         {named(QStringLiteral("b")), named(QStringLiteral("r"), QStringLiteral("opfor"))},
         true},
        {UnitSelection::Bluefor,
         {named(QStringLiteral("b")), named(QStringLiteral("r"), QStringLiteral("opfor"))},
         false},
        {UnitSelection::Bluefor,
         {named(QStringLiteral("r"), QStringLiteral("opfor"))},
         false},  // a file of 0 units
        {UnitSelection::Bluefor, {named(QStringLiteral("b1")), named(QStringLiteral("b2"))}, true},
        {UnitSelection::Opfor,
         {named(QStringLiteral("r"), QStringLiteral("opfor")), named(QStringLiteral("gone"))},
         true},  // QStringLiteral("gone") is deleted below
    };
    for (const Case& c : cases) {
        put_units(c.units);
        // Written in each round, true or false, since put_units would leave an old flag standing.
        // The size test comes first because one case has a single unit and no element 1.
        map_.icons[1].deleted = c.units.size() > 1 && c.units[1].name == QStringLiteral("gone");
        // Cleared before each save, as a true left by the previous case would pass for this one's
        // result.
        s().units_saved = false;
        ui_.file(path());
        ASSERT_EQ(save(c.which), UnitSaveResult::Saved);
        EXPECT_EQ(s().units_saved, c.saved) << c.units.size();
    }
    EXPECT_TRUE(ui_.messages().isEmpty());
}

TEST_F(UnitSaverTest, EveryUnitDeletedWritesAnEmptyFileWithoutAMessage) {
    put_units({named(QStringLiteral("a")), named(QStringLiteral("b"))});
    map_.icons[0].deleted = map_.icons[1].deleted = true;
    s().units_saved = false;
    ui_.file(path());
    // Deleted units still occupy slots, so the unit count is 2 and this is not the nothing-to-save
    // case: the dialog is asked and a file written. With no live unit left out, the units count as
    // saved.
    EXPECT_EQ(save(), UnitSaveResult::Saved);
    // The unit count is the first two bytes of the file.
    EXPECT_EQ(test::disk(path()).left(2), QByteArray::fromHex("0000"));
    EXPECT_TRUE(s().units_saved);
    EXPECT_TRUE(ui_.messages().isEmpty());
}

TEST_F(UnitSaverTest, NoUnitsToSaveAsksForNoFile) {
    for (UnitSelection which : {UnitSelection::All, UnitSelection::Bluefor, UnitSelection::Opfor}) {
        ui_.clear_records();
        s().units_saved = false;
        ui_.answer(MsgAnswer::OK);
        EXPECT_EQ(save(which), UnitSaveResult::NothingToSave);
        // One record means the message alone, with no request for a file.
        ASSERT_EQ(ui_.records().size(), 1u);
        EXPECT_EQ(ui_.records()[0].text, QStringLiteral("No units to save."));
        EXPECT_EQ(ui_.records()[0].icon, MsgIcon::Exclamation);
        EXPECT_FALSE(s().units_saved);
    }
    s().named_mode = true;
    s().named_base = path(QStringLiteral("set"));
    ui_.clear_records();
    // Named mode gives the same result but shows no message, and it leaves no empty file of the
    // set behind.
    EXPECT_EQ(save(), UnitSaveResult::NothingToSave);
    EXPECT_TRUE(ui_.records().empty());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("set.uni"))));
}

TEST_F(UnitSaverTest, TheSaveDialogOffersUnitFilesAndCancelEndsQuietly) {
    put_units({named(QStringLiteral("a"))});
    s().units_saved = false;
    ui_.file_cancel();
    EXPECT_EQ(save(), UnitSaveResult::Cancelled);
    // The single record is the dialog request itself, so cancelling brings up no message after it.
    ASSERT_EQ(ui_.records().size(), 1u);
    const FileRequest& request = ui_.records()[0].file;
    EXPECT_EQ(request.mode, FileRequest::Mode::Save);
    EXPECT_EQ(request.initial_folder, s().app_path);
    EXPECT_EQ(request.file_name, QStringLiteral("vimra unit file"));
    EXPECT_EQ(request.filter, QStringLiteral("uni|*.uni"));
    EXPECT_EQ(request.filter_index, 1);
    EXPECT_TRUE(request.overwrite_prompt);
    EXPECT_FALSE(s().units_saved);
    // The application folder is the test's temporary folder, so its being empty shows that the
    // cancelled save created nothing.
    EXPECT_TRUE(QDir(s().app_path).isEmpty());
}

TEST_F(UnitSaverTest, NamedModeWritesTheSetWithoutADialog) {
    put_units({named(QStringLiteral("a"))});
    s().named_mode = true;
    s().named_base = path(QStringLiteral("campaign"));
    // No answer is queued, because the path comes from named_base with .uni added.
    EXPECT_EQ(save(), UnitSaveResult::Saved);
    EXPECT_TRUE(ui_.records().empty());
    EXPECT_EQ(names(test::units_in_file(path(QStringLiteral("campaign.uni")))),
              QStringList{QStringLiteral("a")});
}

TEST_F(UnitSaverTest, FewerUnitsOverABiggerFileKeepItsOldSlots) {
    ASSERT_TRUE(test::write_units(path(), {named(QStringLiteral("1")), named(QStringLiteral("2")),
                                           named(QStringLiteral("3")), named(QStringLiteral("4")),
                                           named(QStringLiteral("5"))})
                    .ok());
    const QByteArray before = test::disk(path());
    put_units({named(QStringLiteral("x")), named(QStringLiteral("y")), named(QStringLiteral("z"))});
    ui_.file(path());
    ASSERT_EQ(save(), UnitSaveResult::Saved);
    const QByteArray after = test::disk(path());
    // Slot 0 holds the count and unit k stands in slot k. Three units rewrite slots 0 to 3, so the
    // comparison from slot 4 on covers the old fourth and fifth units. They remain as bytes, but
    // the count of 3 keeps readers from reaching them.
    EXPECT_EQ(after.mid(4 * kUnitSlotLength), before.mid(4 * kUnitSlotLength));
    EXPECT_EQ(names(test::units_in_file(path())),
              (QStringList{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")}));
}

TEST_F(UnitSaverTest, AUnitTooLongIsNamedBeforeAnyFileIsChosen) {
    ASSERT_TRUE(test::write_units(path(), {named(QStringLiteral("old"))}).ok());
    const QByteArray before = test::disk(path());
    Unit big = named(QStringLiteral("Big one"));
    // The long free text and the element names together make the packed unit larger than its slot.
    // It stands second, behind a unit that fits, so the check has to go through the whole set
    // before the dialog opens.
    big.free_text = QString(4000, QLatin1Char('o'));
    for (auto& n : big.fe_name) n = QString(80, QLatin1Char('n'));
    put_units({named(QStringLiteral("a")), big});
    s().units_saved = false;
    ui_.answer(MsgAnswer::OK);

    EXPECT_EQ(save(), UnitSaveResult::Failed);
    ASSERT_EQ(ui_.records().size(), 1u);  // the message, no dialog
    EXPECT_TRUE(ui_.records()[0].text.startsWith(QStringLiteral("The unit Big one cannot be saved")))
        << ui_.records()[0].text.toStdString();
    EXPECT_EQ(test::disk(path()), before);
    EXPECT_FALSE(s().units_saved);
}

TEST_F(UnitSaverTest, AFileThatCannotBeCreatedIsReported) {
    put_units({named(QStringLiteral("a"))});
    s().units_saved = false;
    const QString nowhere = path(QStringLiteral("no such folder/units.uni"));
    ui_.file(nowhere).answer(MsgAnswer::OK);
    EXPECT_EQ(save(), UnitSaveResult::Failed);
    // value(0) gives an empty text when no message was shown, so the checks below fail instead of
    // reading past the end of the list.
    const QString text = ui_.messages().value(0);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Error when saving files. Error number: ")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("support@"))) << text.toStdString();
    EXPECT_FALSE(s().units_saved);
    EXPECT_FALSE(QFile::exists(nowhere));
}

// A disk that fills up while one unit is saved over an older file: the new bytes would fit Qt's
// write buffer, so the failure comes only at the flush. The older file stays byte for byte (a
// saver writing in place would already have changed the start of its first slot), the user is
// told, and the units are still unsaved. So for the single-unit export's writer.
TEST_F(UnitSaverTest, AFullDiskKeepsTheOldFileAndTellsTheUser) {
    Unit old = named(QStringLiteral("old"));
    old.top = 7;
    ASSERT_TRUE(test::write_units(path(), {old}).ok());
    const QByteArray before = test::disk(path());
    put_units({named(QStringLiteral("new"))});
    s().units_saved = false;
    ui_.file(path()).answer(MsgAnswer::OK);
    {
        // The saved file needs two slots, one for the count and one for the unit, so the limit
        // cuts the write off 100 bytes into the unit. The braces lift the limit before the checks
        // that follow.
        const test::FileSizeLimit full_disk(kUnitSlotLength + 100);
        EXPECT_EQ(save(), UnitSaveResult::Failed);
        EXPECT_FALSE(write_single_unit_file(path(), s(), map_, 0).ok());
    }
    EXPECT_EQ(test::disk(path()), before);
    EXPECT_FALSE(s().units_saved);
    // Two writes failed but only one message appears: the single-unit writer returns its status
    // and leaves telling the user to its caller.
    ASSERT_EQ(ui_.messages().size(), 1);
    EXPECT_EQ(ui_.messages()[0], QStringLiteral("Error when saving files. Error number: ") +
                                     with_leading_blank(err::kDeviceIoError) +
                                     QStringLiteral("\nThe file was not changed. Please report this to ") +
                                     support_address() + QStringLiteral("."));
    // The old file has to be the only one in the folder, so a failed write may not leave a
    // temporary file beside it.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{QStringLiteral("units.uni")});
}

// As the superuser no permission keeps a file from being written, so a folder stands where the
// file should be: reported, nothing in its place.
TEST_F(UnitSaverTest, AFileThatCannotBeReplacedIsReportedAndStaysAsItWas) {
    put_units({named(QStringLiteral("a"))});
    s().units_saved = false;
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("taken.uni")));
    ui_.file(path(QStringLiteral("taken.uni"))).answer(MsgAnswer::OK);
    EXPECT_EQ(save(), UnitSaveResult::Failed);
    EXPECT_TRUE(
        ui_.messages().value(0).startsWith(QStringLiteral("Error when saving files. Error number: ")));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("taken.uni"))).isDir());
    EXPECT_FALSE(s().units_saved);
}

TEST_F(UnitSaverTest, AnIconBeyondTheReachOfAPositionIsReported) {
    put_units({named(QStringLiteral("far"))});
    // Positions are stored in 16 bits, which end at 32767, so 40000 cannot be held.
    map_.icons[0].top_left = QPointF(10, 40000);
    ui_.answer(MsgAnswer::OK);
    EXPECT_EQ(save(), UnitSaveResult::Failed);
    EXPECT_TRUE(ui_.messages().value(0).startsWith(QStringLiteral("Error when saving files.")));
    // The message is the only record, so the position is checked before a file is asked for.
    EXPECT_EQ(ui_.records().size(), 1u);
}

TEST_F(UnitSaverTest, ExportIsArmedAfterItsHint) {
    ui_.answer(MsgAnswer::OK);
    arm_export_unit(s());
    // Arming shows the hint and sets the mode. No file is asked for at this point, as the hint
    // tells the user to click a unit first.
    EXPECT_TRUE(s().export_unit_mode);
    ASSERT_EQ(ui_.records().size(), 1u);
    EXPECT_EQ(ui_.records()[0].text, QStringLiteral("Click on the unit to export, then select file name.\n"
                                                    "This file can then be loaded as a normal unit file."));
    EXPECT_EQ(ui_.records()[0].icon, MsgIcon::None);
}

TEST_F(UnitSaverTest, ASingleUnitIsWrittenAsTheSaversWouldWriteIt) {
    s().zoom_level = 3;
    put_units({named(QStringLiteral("a")), named(QStringLiteral("b")), named(QStringLiteral("c"))});
    map_.icons[1].top_left = QPointF(301, 201);
    ui_.file(path(QStringLiteral("all.uni")));
    ASSERT_EQ(save(), UnitSaveResult::Saved);
    // The full save has just set the flag, so it is cleared here to let the last check show that
    // exporting one unit does not mark the set as saved.
    s().units_saved = false;

    ASSERT_TRUE(test::write_units(path(), {named(QStringLiteral("1")), named(QStringLiteral("2")),
                                           named(QStringLiteral("3")), named(QStringLiteral("4"))})
                    .ok());
    const QByteArray before = test::disk(path());
    ASSERT_TRUE(write_single_unit_file(path(), s(), map_, 1).ok());

    const QByteArray after = test::disk(path());
    // The count is stored low byte first, so 0100 is one unit.
    EXPECT_EQ(after.left(2), QByteArray::fromHex("0100"));
    // The export fills slots 0 and 1 only. The old units 2 to 4, from slot 2 on, stay as they
    // were.
    EXPECT_EQ(after.mid(2 * kUnitSlotLength), before.mid(2 * kUnitSlotLength));
    // Slot 1 of the map is the second unit, b, which is also element 1 of the full save. Comparing
    // whole records covers the converted points as well as the position.
    EXPECT_EQ(test::units_in_file(path()),
              std::vector<Unit>{test::units_in_file(path(QStringLiteral("all.uni")))[1]});
    // The live record has the icon's own 201, while the file holds the base-scale 92.
    EXPECT_EQ(s().units[1].top, 201);
    EXPECT_FALSE(s().units_saved);
}

}  // namespace
}  // namespace vimra
