/*
 * Checks that load_unit_graphics fills the normal and small picture lists at fixed indexes and
 * reacts as expected to missing, damaged or blocking files. Each test writes a complete program
 * folder, spoils parts of it, queues answers for the message boxes and then calls load(). The
 * outcome is read back from the returned status, the recorded messages, the list tags and the
 * colour of composed icons. Blue pictures are loaded before the red list is opened, so the order
 * of messages is part of what is checked.
 */
#include "units/unit_graphics_loader.h"

#include "platform/core/colour.h"
#include "platform/ui/scripted_ui_services.h"
#include "support/special_files.h"
#include "support/unit_pictures_folder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace vimra {
namespace {

using testing_units::kErrorNormal;
using testing_units::kErrorSmall;
using testing_units::ProgramFolder;
using testing_units::type_colour;

// The report text in the short list test spells this value out inside its literal, so the two have
// to change together.
const QString kSupport = QStringLiteral("help@example.invalid");
// Handed to compose_list_icon as the unit colour. It shows through where a type picture is blank
// or transparent, so reading it back means that no picture colour covers that pixel.
const std::int32_t kGreen = rgb(0, 200, 0);

// The colour an icon shows for type picture `index` alone, read at its top-left pixel.
QRgb shown(UnitGraphics& g, int index, bool small) {
    return g.compose_list_icon(index, 11, kGreen, small).pixel(0, 0);
}

// Messages show paths with the platform's own separators, so expected texts must be built the same
// way to match on Windows too.
QString native(const ProgramFolder& f, const QString& relative) {
    return QDir::toNativeSeparators(f.file(relative));
}

class UnitGraphicsLoader : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse: scoped needs script, and graphics
    // needs the folder's root. GoogleTest makes a new fixture for each test, so no files, answers
    // or pictures carry over.
    ProgramFolder folder;
    ScriptedUiServices script;
    ScopedUi scoped{script};
    UnitGraphics graphics{folder.root()};

    // Folder changes and queued answers must be in place before this call, because files are read
    // and questions asked while it runs.
    UnitGraphicsStatus load() { return load_unit_graphics(graphics, kSupport); }
};

// Blue item k belongs at index 12 + k and red item k at 103 + k. So b1 is at 13, b91 at 103, r1 at
// 104 and r91 at 194, which is also the count because indexes start at 1.
TEST_F(UnitGraphicsLoader, CompleteFolderFillsBothSidesAtTheirIndexesSilently) {
    // Items beyond the 91st are ignored: they must not push the Red Force pictures along.
    folder.write_complete({QStringLiteral("b1"), QStringLiteral("b2")});
    ASSERT_EQ(load(), UnitGraphicsStatus::Loaded);
    EXPECT_TRUE(script.records().empty());
    for (const bool small : {false, true}) {
        ImageList& list = graphics.list(small);
        ASSERT_EQ(list.count(), 194);
        EXPECT_EQ(list.tag(12), QStringLiteral("Battlegroup"));
        EXPECT_EQ(list.tag(13), QStringLiteral("b1"));
        EXPECT_EQ(list.tag(103), QStringLiteral("b91"));
        EXPECT_EQ(list.tag(104), QStringLiteral("r1"));
        EXPECT_EQ(list.tag(194), QStringLiteral("r91"));
        EXPECT_EQ(shown(graphics, 13, small), type_colour(true, 1, small));
        EXPECT_EQ(shown(graphics, 103, small), type_colour(true, 91, small));
        EXPECT_EQ(shown(graphics, 104, small), type_colour(false, 1, small));
        EXPECT_EQ(shown(graphics, 194, small), type_colour(false, 91, small));
    }
}

// The two sizes fall back independently: b5 lacks its normal picture and r3 its small one, and the
// size that is present must still be used.
TEST_F(UnitGraphicsLoader, MissingPicturesAskAndTakeTheErrorPictureOfTheirSizeAndSide) {
    folder.write_complete();
    folder.remove(QStringLiteral("data/pictures/bluefor/b5.gif"));     // normal missing, small present
    folder.remove(QStringLiteral("data/pictures/opfor/zoom/r3.gif"));  // small missing, normal present
    script.answer(MsgAnswer::OK).answer(MsgAnswer::OK);
    ASSERT_EQ(load(), UnitGraphicsStatus::Loaded);

    // An assertion that stops the test is needed here, since the lines below index both records.
    ASSERT_EQ(script.records().size(), 2u);
    // The message is compared in full, so any change to its wording in the loader has to be
    // repeated here.
    const QString tail = QStringLiteral(
        "\"\nUsing defaul error image. Press OK to continue or Cancel if you want to exit Vimra.");
    EXPECT_EQ(script.records()[0].text, QStringLiteral("File not found: \"") +
                                            native(folder, QStringLiteral("data/pictures/bluefor/b5.gif")) +
                                            tail);
    EXPECT_EQ(script.records()[1].text,
              QStringLiteral("File not found: \"") +
                  native(folder, QStringLiteral("data/pictures/opfor/zoom/r3.gif")) + tail);
    for (const auto& r : script.records()) {
        EXPECT_EQ(r.buttons, MsgButtons::OKCancel);
        EXPECT_EQ(r.icon, MsgIcon::Exclamation);
    }

    // Index 17 is 12 + 5 for b5, and 106 is 103 + 3 for r3.
    EXPECT_EQ(shown(graphics, 17, false), kErrorNormal);
    EXPECT_EQ(shown(graphics, 17, true), type_colour(true, 5, true));
    EXPECT_EQ(shown(graphics, 106, false), type_colour(false, 3, false));
    EXPECT_EQ(shown(graphics, 106, true), kErrorSmall);
    // The tag keeps the name from the list even where the error picture stands in.
    EXPECT_EQ(graphics.normal().tag(17), QStringLiteral("b5"));
    EXPECT_EQ(graphics.small().tag(106), QStringLiteral("r3"));
    EXPECT_EQ(shown(graphics, 18, false), type_colour(true, 6, false));
}

// The missing files are on different sides. Cancelling at the blue one must return before the red
// side is reached, so one queued answer is enough.
TEST_F(UnitGraphicsLoader, CancelEndsTheProgramAtOnce) {
    folder.write_complete();
    folder.remove(QStringLiteral("data/pictures/bluefor/zoom/b2.gif"));
    folder.remove(QStringLiteral("data/pictures/opfor/r7.gif"));
    script.answer(MsgAnswer::Cancel);
    EXPECT_EQ(load(), UnitGraphicsStatus::EndProgram);
    ASSERT_EQ(script.records().size(), 1u);  // the second missing picture is never asked about
    EXPECT_TRUE(script.messages()[0].startsWith(QStringLiteral("File not found: \"")));
}

TEST_F(UnitGraphicsLoader, ShortListReportsEachMissingItemAndRepeatsTheLastName) {
    folder.write_complete();
    QStringList names;
    for (int k = 1; k <= 89; ++k) names << ProgramFolder::name(true, k);
    // Commas separate the names here, while the test with names leaving their folder uses line
    // breaks; the loader takes both.
    folder.write_list(true, names.join(u','));
    script.set_auto_ok(true);
    ASSERT_EQ(load(), UnitGraphicsStatus::Loaded);

    const QString report = QStringLiteral(
        "Error while loading unit graphics. Trying to force the program to continue.\n"
        "Please report this to help@example.invalid. The error number is 62");
    // Items 90 and 91 are missing, which gives two reports: one for each item, not one for each
    // picture size.
    EXPECT_EQ(script.messages(), (QStringList{report, report}));
    EXPECT_EQ(script.records()[0].buttons, MsgButtons::OK);
    EXPECT_EQ(script.records()[0].icon, MsgIcon::Exclamation);
    // Items 90 and 91 land at 12 + 90 = 102 and 12 + 91 = 103. Both reuse b89, the last name read,
    // together with its picture.
    for (const int index : {102, 103}) {
        EXPECT_EQ(graphics.normal().tag(index), QStringLiteral("b89"));
        EXPECT_EQ(shown(graphics, index, false), type_colour(true, 89, false));
    }
    // A short blue list must not pull the red pictures forward.
    EXPECT_EQ(graphics.normal().tag(104), QStringLiteral("r1"));
}

TEST_F(UnitGraphicsLoader, MissingListFileReportsTheOpenAndTheReadThenAsksForTheEmptyName) {
    folder.write_complete();
    folder.remove(QStringLiteral("data/pictures/bluefor/bluefor_unitlist.txt"));
    script.set_auto_ok(true);
    // The two error reports are acknowledged automatically, which leaves this answer for the
    // question about the picture. Were it spent on a report, loading would not end at the third
    // message.
    script.answer(MsgAnswer::Cancel);
    EXPECT_EQ(load(), UnitGraphicsStatus::EndProgram);
    const QStringList m = script.messages();
    ASSERT_EQ(m.size(), 3);
    EXPECT_TRUE(m[0].endsWith(QStringLiteral("The error number is 53")));
    EXPECT_TRUE(m[1].endsWith(QStringLiteral("The error number is 52")));
    // With no name read, the path is just the folder and the extension. It lacks the zoom folder
    // because the normal size is tried first.
    EXPECT_TRUE(m[2].startsWith(QStringLiteral("File not found: \"") +
                                native(folder, QStringLiteral("data/pictures/bluefor/.gif")) +
                                QStringLiteral("\"")));
}

// A FIFO in place of a list or a picture would hold the start for ever: it is reported as a file
// that cannot be read, and the loading goes on.
TEST_F(UnitGraphicsLoader, AListOrAPictureThatIsAFifoIsReportedNotWaitedOn) {
    folder.write_complete();
    const QString list = folder.file(QStringLiteral("data/pictures/opfor/opfor_unitlist.txt"));
    const QString picture = folder.file(QStringLiteral("data/pictures/bluefor/b4.gif"));
    // The ordinary files go first because a FIFO cannot be created at a path that already exists.
    folder.remove(QStringLiteral("data/pictures/opfor/opfor_unitlist.txt"));
    folder.remove(QStringLiteral("data/pictures/bluefor/b4.gif"));
    VIMRA_MAKE_SPECIAL(list, test::Special::Fifo);
    VIMRA_MAKE_SPECIAL(picture, test::Special::Fifo);
    script.set_auto_ok(true);
    script.answer(MsgAnswer::Cancel);  // the empty name read from the list that never opened
    // Opening a FIFO for reading normally blocks until a writer appears, so a loader that simply
    // opened these paths would hang instead of failing a check.
    test::without_waiting({list, picture}, [this] { EXPECT_EQ(load(), UnitGraphicsStatus::EndProgram); });
    const QStringList m = script.messages();
    ASSERT_EQ(m.size(), 4);
    EXPECT_TRUE(m[0].endsWith(QStringLiteral("The error number is 481")));  // b4.gif
    EXPECT_TRUE(m[1].endsWith(QStringLiteral("The error number is 75")));
    EXPECT_TRUE(m[2].endsWith(QStringLiteral("The error number is 52")));
    EXPECT_TRUE(m[3].startsWith(QStringLiteral("File not found: ")));
    // The entry after the unreadable b4 is still at 12 + 5, although loading ended later at the
    // red list.
    EXPECT_EQ(graphics.normal().tag(17), QStringLiteral("b5"));
}

TEST_F(UnitGraphicsLoader, DamagedPicturesAreReportedAndKeepTheirPlace) {
    folder.write_complete();
    // The file exists, so its failure is reported by number and no question is asked; the error
    // picture is not used for it.
    folder.write_bytes(QStringLiteral("data/pictures/bluefor/b4.gif"), "GIF89a this is not a picture");
    script.answer(MsgAnswer::OK);  // missing normal picture r2, whose error picture is gone too
    folder.remove(QStringLiteral("data/pictures/opfor/r2.gif"));
    // With the fallback gone as well, answering OK to the question about r2 leads to a second
    // message, error 53.
    folder.remove(QStringLiteral("data/pictures/opfor/error.gif"));
    script.set_auto_ok(true);
    ASSERT_EQ(load(), UnitGraphicsStatus::Loaded);

    const QStringList m = script.messages();
    ASSERT_EQ(m.size(), 3);
    EXPECT_TRUE(m[0].endsWith(QStringLiteral("The error number is 481")));
    EXPECT_TRUE(m[1].startsWith(QStringLiteral("File not found: ")));
    EXPECT_TRUE(m[2].endsWith(QStringLiteral("The error number is 53")));
    // A blank image holds each failed place: the icon shows the unit colour, and every later
    // picture stays at its own index.
    EXPECT_EQ(shown(graphics, 16, false), to_qcolor(kGreen).rgb());
    EXPECT_EQ(graphics.normal().tag(16), QStringLiteral("b4"));
    EXPECT_EQ(shown(graphics, 17, false), type_colour(true, 5, false));
    EXPECT_EQ(shown(graphics, 105, false), to_qcolor(kGreen).rgb());
    EXPECT_EQ(shown(graphics, 106, false), type_colour(false, 3, false));
    // Failed pictures still count, otherwise everything after them would shift down by one.
    EXPECT_EQ(graphics.normal().count(), 194);
}

TEST_F(UnitGraphicsLoader, ANameThatLeavesItsFolderNamesNoPicture) {
    folder.write_complete();
    // b1 names a real picture of the other side through "..": it must not be read.
    QStringList names{QStringLiteral("..\\opfor\\r1"), QStringLiteral("../opfor/r2")};
    // Starting at 3 keeps the list at 91 names, so no report about missing items mixes with the
    // questions.
    for (int k = 3; k <= 91; ++k) names << ProgramFolder::name(true, k);
    folder.write_list(true, names.join(u'\n'));
    // Two names in two sizes make four questions.
    script.answer(MsgAnswer::OK).answer(MsgAnswer::OK).answer(MsgAnswer::OK).answer(MsgAnswer::OK);
    ASSERT_EQ(load(), UnitGraphicsStatus::Loaded);
    ASSERT_EQ(script.records().size(), 4u);
    EXPECT_TRUE(script.messages()[0].startsWith(QStringLiteral("File not found: ")));
    EXPECT_EQ(shown(graphics, 13, false), kErrorNormal);
    EXPECT_EQ(shown(graphics, 13, true), kErrorSmall);
    // The normal size is the telling case: from the bluefor folder this name would reach the
    // existing red r2.gif, so the error colour shows that it was refused.
    EXPECT_EQ(shown(graphics, 14, false), kErrorNormal);
    EXPECT_EQ(graphics.normal().tag(13), QStringLiteral("..\\opfor\\r1"));
}

// A 2 x 1 GIF: pixel 0 black but fully transparent, pixel 1 red.
QByteArray transparent_gif() {
    static const unsigned char kBytes[] = {'G',  'I',  'F',  '8',  '9', 'a', 2, 0, 1, 0,
                                           0x80, 0,    0,                   // screen, 2-entry colour table
                                           0,    0,    0,    0xFF, 0,   0,  // black, red
                                           0x21, 0xF9, 4,    1,    0,   0,   0, 0,  // colour 0 is transparent
                                           0x2C, 0,    0,    0,    0,   2,   0, 1, 0, 0,  // the image
                                           2,    2,    0x44, 0x0A, 0,                     // pixels 0, 1
                                           0x3B};
    // The size is passed explicitly because the data contains zero bytes, and a length found by
    // searching for a terminator would stop at the first one.
    return QByteArray(reinterpret_cast<const char*>(kBytes), sizeof kBytes);
}

TEST_F(UnitGraphicsLoader, TransparentGifPixelsShowTheUnitColourLikeWhite) {
    folder.write_complete();
    folder.write_bytes(QStringLiteral("data/pictures/opfor/r1.gif"), transparent_gif());
    ASSERT_EQ(load(), UnitGraphicsStatus::Loaded);
    ASSERT_TRUE(script.records().empty());
    // Stretched to 29 x 31: the left half came from the transparent pixel, the right from red.
    const QImage icon = graphics.compose_list_icon(104, 11, kGreen, false);
    // The centres of the two source pixels fall near columns 7 and 21. Columns 3 and 25 lie
    // outside them, so smoothing between the pixels would not alter the colours read here.
    EXPECT_EQ(icon.pixel(3, 15), to_qcolor(kGreen).rgb());
    EXPECT_EQ(icon.pixel(25, 15), qRgb(255, 0, 0));
}

TEST_F(UnitGraphicsLoader, ReloadingReplacesTheTypePictures) {
    folder.write_complete();
    ASSERT_EQ(load(), UnitGraphicsStatus::Loaded);
    ASSERT_EQ(load(), UnitGraphicsStatus::Loaded);
    // The count is what reveals appending: a second set of 2 x 91 = 182 pictures would make it
    // 376, while b1 would still be found at 13.
    EXPECT_EQ(graphics.normal().count(), 194);
    EXPECT_EQ(graphics.small().tag(13), QStringLiteral("b1"));
}

}  // namespace
}  // namespace vimra
