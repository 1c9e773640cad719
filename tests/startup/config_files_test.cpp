/*
 * Runs the reading and saving of the default date file and the preference file against a temporary
 * program folder. Results are checked in three places: the messages shown, the values left in
 * State and the bytes left on disk. The date file has two recoveries. A readable value that is no
 * date gives one message and a reset to the year 2000; a record that cannot be read, or a file
 * that cannot be written, gives two messages and the year 2005. Bad preferences have one outcome,
 * all defaults, with or without a message.
 */
#include "app/startup/config_files.h"
#include "files/default_datetime_file.h"
#include "model/state.h"
#include "platform/ui/scripted_ui_services.h"
#include "app/startup/preference_file.h"
#include "program_folder.h"
#include "support/file_size_limit.h"
#include "support/special_files.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace vimra {
namespace {

// Both paths are relative to app_path, so a test redirects reading and saving alike by pointing
// app_path at another folder.
const QString kDat = QStringLiteral("data/default.dat");
const QString kPrf = QStringLiteral("data/vimra.prf");

// The value found in the file is put after the colon: a stored 1234 is shown as this text followed
// by 1234, while an empty value leaves the text as it stands, trailing blank included.
const QString kMsg1 = QStringLiteral("Error occured at #1. Date found to be: ");
const QString kMsgReadError = QStringLiteral(
    "Error reading default date/time file.\nSetting date & time to Jan 01 2005, 00:00");
const QString kMsg2 = QStringLiteral("Error occured at #2. Date found to be: ");
const QString kPrefMessage = QStringLiteral("Error reading preference file! Probably due to a new Vimra2\n"
                                            "version, but please check your preferences in the File menu.");

// Record 1 holding a text, as the program writes it.
QByteArray text_record(const QByteArray& text) {
    // The size is passed because the second byte is zero and would otherwise end the string. The
    // record is type code 8, a 16-bit length with the low byte first, the text, then zeros up to
    // 30 bytes. "Jan 01 2000 00:00" has 17 characters, so it becomes 08 00 11 00, the text and 9
    // zeros. With 4 bytes taken by the head, the text may have at most 26 characters.
    QByteArray r("\x08\x00", 2);
    r.append(static_cast<char>(text.size() & 0xFF)).append(static_cast<char>(text.size() >> 8)).append(text);
    r.append(30 - r.size(), '\0');
    return r;
}

class ConfigFiles : public ::testing::Test {
protected:
    // scope_ is built from ui_, so ui_ has to be declared before it: members are built in the
    // order of declaration and destroyed in reverse, which keeps ui_ alive as long as scope_.
    ConfigFiles() : scope_(ui_) {
        ui_.set_auto_ok(true);
        state_.app_path = folder_.path();
    }

    test::ProgramFolder folder_;
    ScriptedUiServices ui_;
    ScopedUi scope_;
    State state_;
};

// A missing file in an existing folder counts as an empty value, not as a read error: only the
// first message appears, with nothing after the colon, and the file is created as a full 30-byte
// record. Compare MissingDataFolderKeepsTheFallbackInMemory, where the file cannot be created
// either.
TEST_F(ConfigFiles, MissingDefaultDateIsReportedAndRecreated) {
    folder_.write_default_preferences();
    read_configuration(state_);
    EXPECT_EQ(ui_.messages(), QStringList{kMsg1});
    EXPECT_EQ(ui_.records().front().icon, MsgIcon::None);
    EXPECT_EQ(folder_.read(kDat), text_record("Jan 01 2000 00:00"));
    EXPECT_EQ(state_.default_datetime, TaggedValue::of_text(QStringLiteral("Jan 01 2000 00:00")));
    EXPECT_EQ(state_.default_datetime_text, QStringLiteral("Jan 01 2000 00:00"));
}

// The reset replaces the 30 bytes of the record and nothing else, so a file longer than one record
// keeps its length and its tail.
TEST_F(ConfigFiles, TextThatIsNoDateIsShownThenResetKeepingTheBytesAfterTheRecord) {
    folder_.write(kDat, text_record("my campaign") + "tail bytes");
    read_default_datetime(state_);
    EXPECT_EQ(ui_.messages(), QStringList{kMsg1 + QStringLiteral("my campaign")});
    EXPECT_EQ(folder_.read(kDat), text_record("Jan 01 2000 00:00") + "tail bytes");
    EXPECT_EQ(state_.default_datetime.text, QStringLiteral("Jan 01 2000 00:00"));
}

TEST_F(ConfigFiles, ValuesOfOtherKindsAreNoDates) {
    struct Case {
        QByteArray record;
        QString shown;
    };
    // Numbers are stored with the low byte first: d2 04 00 00 is 0x04D2, 1234, and 2e fb is
    // 0xFB2E, 64302, which as a signed 16-bit value is 64302 - 65536 = -1234. Most of these
    // records are shorter than 30 bytes; a value is readable as soon as the bytes its own type
    // needs are there.
    const Case cases[] = {
        {QByteArray(30, '\0'), QString()},                              // empty value
        {QByteArray::fromHex("0300d2040000"), QStringLiteral("1234")},  // 32-bit integer
        {QByteArray::fromHex("04000000c03f"), QStringLiteral("1.5")},   // single
        {QByteArray(), QString()},                                      // empty file
        // Kinds the program never writes, but valid values all the same: no date either.
        {QByteArray::fromHex("0100"), QString()},                              // null
        {QByteArray::fromHex("02002efb"), QStringLiteral("-1234")},            // 16-bit integer
        {QByteArray::fromHex("0500000000000000f83f"), QStringLiteral("1.5")},  // double
        {QByteArray::fromHex("0600983a000000000000"), QStringLiteral("1.5")},  // currency, 15000 / 10000
        {QByteArray::fromHex("0b00ffff"), QStringLiteral("True")},             // truth value
        {QByteArray::fromHex("110007"), QStringLiteral("7")},                  // byte
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.toHex().toStdString());
        ui_.clear_records();
        folder_.write(kDat, c.record);
        read_default_datetime(state_);
        EXPECT_EQ(ui_.messages(), QStringList{kMsg1 + c.shown});
        EXPECT_EQ(state_.default_datetime.text, QStringLiteral("Jan 01 2000 00:00"));
    }
}

// A valid date must leave the file byte for byte as it was. That matters for the number form,
// which is turned into text for default_datetime_text but must not be written back as text.
TEST_F(ConfigFiles, DatesAreKeptWithoutMessageOrRewrite) {
    // A text in the date/time form, and a date stored as a number (Jan 01 2000 18:00).
    const QByteArray serial = QByteArray::fromHex("0700") + QByteArray::fromHex("00000000d8d5e140");
    // The eight bytes of serial are the double 36526.75: day 36526 counted from Dec 30 1899 is Jan
    // 01 2000, and 0.75 of a day is 18:00. Type code, double and 20 zeros make up the 30 bytes.
    const std::pair<QByteArray, QString> cases[] = {
        {text_record("Mar 15 1944 06:30"), QStringLiteral("Mar 15 1944 06:30")},
        {serial + QByteArray(20, '\0'), QStringLiteral("Jan 01 2000 18:00")},
    };
    for (const auto& [record, text] : cases) {
        SCOPED_TRACE(text.toStdString());
        folder_.write(kDat, record);
        folder_.write_default_preferences();
        read_configuration(state_);
        EXPECT_TRUE(ui_.messages().isEmpty());
        EXPECT_EQ(state_.default_datetime_text, text);
        EXPECT_EQ(folder_.read(kDat), record);
    }
}

TEST_F(ConfigFiles, UnreadableRecordsTakeTheSecondRecovery) {
    // The limits worked out: a length of 0x1B is 27, and 4 + 27 = 31 bytes exceeds the record of
    // 30. The last record holds the double 3000000, while Dec 31 9999 is day 2958465, so the
    // number is well formed but out of range as a date.
    const QByteArray cases[] = {
        QByteArray::fromHex("0800ffff") + QByteArray(26, 'x'),  // length far past the record
        QByteArray::fromHex("08001b00") + QByteArray(26, 'x'),  // 27 characters: one too many
        QByteArray::fromHex("080011"),                          // 3 bytes: cut inside the length
        QByteArray::fromHex("08001100") + "Jan 01",             // text cut by the end of the file
        QByteArray::fromHex("0900") + QByteArray(28, '\0'),     // a type code not read here
        QByteArray::fromHex("0500") + QByteArray(4, '\0'),      // a double cut by the end of the file
        QByteArray::fromHex("0200"),                            // an integer without its bytes
        QByteArray::fromHex("0700") + QByteArray::fromHex("0000000060e34641"),  // date past 9999
    };
    for (const QByteArray& record : cases) {
        SCOPED_TRACE(record.toHex().toStdString());
        ui_.clear_records();
        // Without this the date left by the previous round would already be Jan 01 2005, and the
        // check of the value would pass even if the recovery had set nothing.
        state_.default_datetime = TaggedValue::empty();
        folder_.write(kDat, record);
        read_default_datetime(state_);
        EXPECT_EQ(ui_.messages(), (QStringList{kMsgReadError, kMsg2}));
        EXPECT_EQ(state_.default_datetime.text, QStringLiteral("Jan 01 2005 00:00"));
        // first(30) needs a file of at least 30 bytes, so a short input such as the two-byte one
        // must have grown to a whole record.
        EXPECT_EQ(folder_.read(kDat).first(30), text_record("Jan 01 2005 00:00"));
    }
}

// With no folder to write to, the date is still set in State, and reading goes on to the
// preferences. The order of the messages shows that the date file is handled first.
TEST_F(ConfigFiles, MissingDataFolderKeepsTheFallbackInMemory) {
    state_.app_path = folder_.file(QStringLiteral("nowhere"));
    read_configuration(state_);
    EXPECT_EQ(ui_.messages(), (QStringList{kMsgReadError, kMsg2, kPrefMessage}));
    EXPECT_EQ(state_.default_datetime_text, QStringLiteral("Jan 01 2005 00:00"));
}

TEST_F(ConfigFiles, RandomDefaultFilesNeverEscapeTheDocumentedRecoveries) {
    // The fixed seed gives the same 500 inputs on each run, so a failure can be repeated from the
    // bytes printed with it.
    QRandomGenerator random(20250101);
    for (int round = 0; round < 500; ++round) {
        QByteArray bytes(static_cast<int>(random.bounded(0, 64)), '\0');
        for (char& b : bytes) b = static_cast<char>(random.bounded(256));
        // Plausible type codes, so that the decoding paths are reached and not only refused.
        if (bytes.size() >= 2 && round % 2 == 0) {
            // Picks one of the five codes 0, 3, 4, 7 and 8 as the low byte; the next line clears
            // the high byte. Odd rounds keep their random code, and inputs under two bytes have no
            // room for one.
            bytes[0] = "\x00\x03\x04\x07\x08"[random.bounded(5)];
            bytes[1] = 0;
        }
        ui_.clear_records();
        // Starting from a value that is no date makes the last check of the round meaningful: the
        // date must come from this file or from a recovery.
        state_.default_datetime = TaggedValue::empty();
        folder_.write(kDat, bytes);
        read_default_datetime(state_);
        const QStringList shown = ui_.messages();
        const bool documented = shown.isEmpty() || (shown.size() == 1 && shown[0].startsWith(kMsg1)) ||
                                shown == QStringList{kMsgReadError, kMsg2};
        EXPECT_TRUE(documented) << bytes.toHex().toStdString();
        EXPECT_TRUE(is_date_value(state_.default_datetime)) << bytes.toHex().toStdString();
    }
}

TEST_F(ConfigFiles, PreferenceFiles) {
    const Preferences defaults;
    // Differs from the defaults in all four fields, so a single field left over from before, or
    // read from a file that should be refused, shows up in the comparison.
    const Preferences chosen{false, false, true, QStringLiteral("bmp")};
    struct Case {
        const char* name;
        QByteArray content;
        bool message;
        Preferences expected;
    };
    // Commas and line ends both separate items, letter case and blanks around an item do not
    // matter, and text after the fourth item is ignored. Fewer than four items give the defaults
    // silently; a truth value that cannot be read gives the message. Either way no item is taken
    // over singly: the bad second item also discards the good first one.
    const Case cases[] = {
        {"as written", "#FALSE#,#FALSE#,#TRUE#,\"bmp\"\r\n", false, chosen},
        {"loosely written", " #false# ,#False#\n#TRUE#, bmp \r\nmore", false, chosen},
        {"two items: all defaults", "#FALSE#,#FALSE#", false, defaults},
        {"three items and a blank line", "#FALSE#,#FALSE#,#TRUE#\r\n\r\n", false, defaults},
        {"empty", "", false, defaults},
        {"a word for a truth value", "#FALSE#,maybe,#TRUE#,\"bmp\"\r\n", true, defaults},
        {"an empty item", "#FALSE#,,#TRUE#,\"bmp\"\r\n", true, defaults},
        {"a number for a truth value", "0,#FALSE#,#TRUE#,\"bmp\"\r\n", true, defaults},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui_.clear_records();
        apply_preferences(state_, chosen);  // whatever was there before does not survive a failure
        folder_.write(kPrf, c.content);
        read_preferences(state_);
        EXPECT_EQ(ui_.messages(), c.message ? QStringList{kPrefMessage} : QStringList{});
        EXPECT_EQ(preferences_of(state_), c.expected);
    }
}

TEST_F(ConfigFiles, MissingOrHugePreferenceFileIsReportedWithDefaults) {
    read_preferences(state_);
    EXPECT_EQ(ui_.messages(), QStringList{kPrefMessage});
    EXPECT_EQ(preferences_of(state_), Preferences{});
    EXPECT_FALSE(folder_.exists(kPrf));  // only the dialog writes it

    ui_.clear_records();
    // 1 << 20 is 1048576 bytes. An empty file passes without a message, so it is not the lack of
    // items that is reported here.
    folder_.write(kPrf, QByteArray(1 << 20, ' '));
    read_preferences(state_);
    EXPECT_EQ(ui_.messages(), QStringList{kPrefMessage});
}

TEST_F(ConfigFiles, PreferencesAreWrittenAsOneLineAndReadBack) {
    EXPECT_EQ(preference_line(Preferences{}), QByteArrayLiteral("#TRUE#,#TRUE#,#FALSE#,\"jpg\"\r\n"));
    const Preferences chosen{false, true, true, QStringLiteral("bmp")};
    apply_preferences(state_, chosen);
    ASSERT_TRUE(save_preferences(state_));
    EXPECT_EQ(folder_.read(kPrf), QByteArrayLiteral("#FALSE#,#TRUE#,#TRUE#,\"bmp\"\r\n"));
    // Puts the defaults back between saving and reading, so that the chosen values can only come
    // from the file.
    apply_preferences(state_, Preferences{});
    read_preferences(state_);
    EXPECT_EQ(preferences_of(state_), chosen);

    state_.app_path = folder_.file(QStringLiteral("nowhere"));
    EXPECT_FALSE(save_preferences(state_));
}

// A FIFO named default.dat or vimra.prf once hung the start; a save replaced a device or a link
// with a file. Each goes its file's recovery now, unread, and stays what it was.
TEST_F(ConfigFiles, ConfigurationFilesThatAreNoRegularFilesAreNeitherReadNorReplaced) {
    for (const test::Special special : test::kSpecials) {
        SCOPED_TRACE(test::special_name(special));
        // A new folder for each kind, hiding the fixture's, so that nothing made in one round
        // stands in the way of the next.
        const test::ProgramFolder folder;
        state_.app_path = folder.path();
        const QString dat = folder.file(kDat);
        const QString prf = folder.file(kPrf);
        VIMRA_MAKE_SPECIAL(dat, special);
        VIMRA_MAKE_SPECIAL(prf, special);

        ui_.clear_records();
        state_.default_datetime = TaggedValue::empty();
        // Opening a FIFO for reading normally blocks until something opens it for writing, hence
        // the wrapper around each call that touches the file.
        test::without_waiting(dat, [this] { read_default_datetime(state_); });
        EXPECT_EQ(ui_.messages(), (QStringList{kMsgReadError, kMsg2}));
        EXPECT_EQ(state_.default_datetime.text, QStringLiteral("Jan 01 2005 00:00"));

        ui_.clear_records();
        apply_preferences(state_, Preferences{false, false, true, QStringLiteral("bmp")});
        test::without_waiting(prf, [this] { read_preferences(state_); });
        EXPECT_EQ(ui_.messages(), QStringList{kPrefMessage});
        EXPECT_EQ(preferences_of(state_), Preferences{});
        test::without_waiting(prf, [this] { EXPECT_FALSE(save_preferences(state_)); });

        // The date recovery normally rewrites default.dat and the save writes vimra.prf, so both
        // had a reason to replace the entry at their path.
        EXPECT_TRUE(test::still_special(dat, special));
        EXPECT_TRUE(test::still_special(prf, special));
    }
}

// A disk that fills up under the small writes of the two configuration files: the write fails at
// the flush, and the file keeps its old bytes (a writer in place would have changed its start).
TEST_F(ConfigFiles, AFullDiskKeepsTheOldConfigurationFiles) {
    folder_.write(kDat, text_record("Mar 15 1944 06:30"));
    folder_.write(kPrf, QByteArrayLiteral("#FALSE#,#FALSE#,#TRUE#,\"bmp\"\r\n"));
    const QByteArray dat = folder_.read(kDat);
    const QByteArray prf = folder_.read(kPrf);
    {
        // The 30-byte record and the preference line are both longer than 5 bytes, so neither
        // fits. The block ends the limit before the files are read back. The writers are called
        // directly because their return values tell the failure, which the reading functions would
        // turn into messages.
        const test::FileSizeLimit full_disk(5);
        EXPECT_EQ(
            write_default_file(folder_.file(kDat), TaggedValue::of_text(QStringLiteral("Jan 01 2000 00:00"))),
            DefaultFileError::CannotWrite);
        EXPECT_FALSE(write_preference_file(folder_.file(kPrf), Preferences{}));
    }
    EXPECT_EQ(folder_.read(kDat), dat);
    EXPECT_EQ(folder_.read(kPrf), prf);
}

}  // namespace
}  // namespace vimra
