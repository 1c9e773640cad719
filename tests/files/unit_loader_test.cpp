// The unit loader: placement at the current zoom, appending, capacity, the previous version and
// files that must be refused without changing anything.

#include "files/commands/unit_load_command.h"
#include "unit_test_support.h"

#include <limits>

namespace vimra {
namespace {

using test::full_unit;

// Everything but name, top and left comes from full_unit(1), so these units carry paths, texts and
// tagged values through the load as well. Top comes before left here, the reverse of a QPointF.
Unit plain(const QString& name, int top = 100, int left = 200) {
    Unit u = full_unit(1);
    u.name = name;
    u.top = static_cast<std::int16_t>(top);
    u.left = static_cast<std::int16_t>(left);
    return u;
}

std::vector<Unit> plain_units(int n) {
    std::vector<Unit> out;
    for (int i = 0; i < n; ++i) out.push_back(plain(QStringLiteral("L%1").arg(i)));
    return out;
}

// A load through the dialog needs its answer queued first; the helpers do that and then call
// load_units. They all act on the fixture's one state, so loads within a test add up unless it
// calls reset_state.
class UnitLoaderTest : public test::UnitFileFixture {
protected:
    UnitLoaderTest() { ui_.set_auto_ok(true); }

    UnitLoadResult load(const QString& file) {
        ui_.file(file);
        return load_units(s(), map_, dialog_);
    }
    UnitLoadResult load_bytes(const QByteArray& bytes) {
        test::put_on_disk(path(QStringLiteral("given.uni")), bytes);
        return load(path(QStringLiteral("given.uni")));
    }
    // A previous-version file, answering the conversion question.
    UnitLoadResult load_answering(const QByteArray& bytes, MsgAnswer answer) {
        test::put_on_disk(path(QStringLiteral("given.uni")), bytes);
        // Queued in the order the loader asks: the file dialog comes first, the question once the
        // file has been read.
        ui_.file(path(QStringLiteral("given.uni"))).answer(answer);
        return load_units(s(), map_, dialog_);
    }
    // ASSERT_TRUE returns from this helper only and needs it to be void; the calling test runs on
    // after a failed write.
    void write(const std::vector<Unit>& units, const QString& name = QStringLiteral("units.uni")) {
        ASSERT_TRUE(write_unit_file(path(name), units).ok());
    }
};

TEST_F(UnitLoaderTest, IconsAndPointsFollowTheCurrentZoom) {
    struct Case {
        int zoom;
        bool small;
        int top, left;
        QPointF icon;  // Left, Top
        int x5, x7, x3;
    };
    // An icon of 29 by 31 keeps its centre on the map point: at zoom 3 the centre 200 + 14.5
    // doubles to 429, and 429 - 14.5 gives 414.5; at zoom 1 it halves to 107.25, giving 92.75. The
    // small icon instead takes the halved corner with the fraction dropped, 203 to 101 and 101 to
    // 50. Path points round to the nearest whole number, with ties going to the even one.
    const Case cases[] = {
        {2, false, 100, 200, {200, 100}, 5, 7, 3},
        {3, false, 100, 200, {414.5, 215.5}, 10, 14, 6},
        {1, true, 101, 203, {101, 50}, 2, 4, 2},  // 2.5 -> 2, 3.5 -> 4, 1.5 -> 2
        {1, false, 100, 200, {92.75, 42.25}, 2, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << (c.small ? " small" : ""));
        reset_state();
        s().zoom_level = static_cast<std::int16_t>(c.zoom);
        s().pref_small_units = c.small;
        Unit u = plain(QStringLiteral("u"), c.top, c.left);
        // Points are counted from 1, so a count of 2 covers points 1 and 2. Point 3 lies past the
        // count and must come through unscaled at every zoom.
        u.aoo_count = 2;
        u.aoo_points[1] = {5, 7};
        u.aoo_points[2] = {3, 5};
        u.aoo_points[3] = {999, 999};
        u.wpt_count = 1;
        u.wpt_points[1] = {7, 3};
        u.wpt_points[2] = {999, 999};
        write({u});

        ASSERT_EQ(load(path()), UnitLoadResult::Loaded);
        EXPECT_EQ(map_.icons[0].top_left, c.icon);
        const Unit& got = s().units[0];
        EXPECT_EQ(got.top, c.top);  // base scale until the next save
        EXPECT_EQ(got.left, c.left);
        EXPECT_EQ(got.aoo_points[1], (MapPoint{c.x5, c.x7}));
        EXPECT_EQ(got.aoo_points[2], (MapPoint{c.x3, c.x5}));
        EXPECT_EQ(got.aoo_points[3], (MapPoint{999, 999}));
        EXPECT_EQ(got.wpt_points[1], (MapPoint{c.x7, c.x3}));
        EXPECT_EQ(got.wpt_points[2], (MapPoint{999, 999}));
    }
}

TEST_F(UnitLoaderTest, UnitsAreAppendedAfterThoseOnTheMap) {
    s().unit_count = 2;
    s().units[0].name = QStringLiteral("present 0");
    s().units[1].name = QStringLiteral("present 1");
    s().units_saved = false;
    write({plain(QStringLiteral("a")), plain(QStringLiteral("b")), plain(QStringLiteral("c"))});

    ASSERT_EQ(load(path()), UnitLoadResult::Loaded);
    EXPECT_EQ(s().unit_count, 5);
    EXPECT_EQ(s().cur_unit, 4);
    EXPECT_EQ(map_.placed, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(map_.placements_cancelled, 1);  // a placement waiting for its click gave way first
    EXPECT_EQ(s().units[1].name, QStringLiteral("present 1"));
    // Comparing whole records works only at a zoom that keeps the points as stored, as level 2
    // does in the table above; at level 1 or 3 the path points would differ.
    EXPECT_EQ(s().units[2], plain(QStringLiteral("a")));
    EXPECT_EQ(s().units[4], plain(QStringLiteral("c")));
    EXPECT_FALSE(s().units_saved);
    EXPECT_TRUE(ui_.messages().isEmpty());

    // Tried with both values, since a load has to leave the flag as it found it.
    s().units_saved = true;
    ASSERT_EQ(load(path()), UnitLoadResult::Loaded);  // a second load adds a second copy
    EXPECT_EQ(s().unit_count, 8);
    EXPECT_TRUE(s().units_saved);
}

TEST_F(UnitLoaderTest, CapacityIsAThousandUnits) {
    write(plain_units(5));
    // 996 + 5 is 1001, one over the limit, hence the 1 in the message; 995 + 5 is exactly 1000 and
    // fills slots 995 to 999. The check goes by unit_count, so the records below it need not be
    // filled.
    s().unit_count = 996;
    ASSERT_EQ(load(path()), UnitLoadResult::Refused);
    EXPECT_EQ(ui_.messages(), QStringList{QStringLiteral(
                                  "Too many units allready present. You must delete 1 befor loading.")});
    EXPECT_EQ(ui_.records().back().icon, MsgIcon::Exclamation);
    EXPECT_EQ(s().unit_count, 996);
    EXPECT_TRUE(map_.placed.empty());

    s().unit_count = 995;
    ASSERT_EQ(load(path()), UnitLoadResult::Loaded);
    EXPECT_EQ(s().unit_count, 1000);
    EXPECT_EQ(s().units[999].name, QStringLiteral("L4"));
}

TEST_F(UnitLoaderTest, EmptyFilesLoadNothingQuietlyAndANewNameIsToldAndNotCreated) {
    write({});
    EXPECT_EQ(load(path()), UnitLoadResult::NothingLoaded);
    // A negative count is treated like zero, even though a readable item follows it in the file.
    for (const std::int16_t count : {-1, -32768}) {
        SCOPED_TRACE(count);
        EXPECT_EQ(load_bytes(test::raw_unit_file(count, {test::item_bytes(full_unit(1))})),
                  UnitLoadResult::NothingLoaded);
    }
    // Checked before the missing name is tried, because that one does give a message.
    EXPECT_TRUE(ui_.messages().isEmpty());
    const QString typed = path(QStringLiteral("typed new name.uni"));
    EXPECT_EQ(load(typed), UnitLoadResult::NothingLoaded);
    EXPECT_FALSE(QFile::exists(typed));
    EXPECT_EQ(ui_.messages(), QStringList{QStringLiteral("Sorry, but I didn't find any file called ") +
                                          typed + QStringLiteral(" Continuing.")});
    EXPECT_EQ(s().unit_count, 0);
}

TEST_F(UnitLoaderTest, TheOpenDialogOffersUnitFilesAndCancelEndsQuietly) {
    ui_.file_cancel();
    EXPECT_EQ(load_units(s(), map_, dialog_), UnitLoadResult::NothingLoaded);
    ASSERT_EQ(ui_.records().size(), 1u);
    const FileRequest& request = ui_.records()[0].file;
    EXPECT_EQ(request.mode, FileRequest::Mode::Open);
    EXPECT_EQ(request.initial_folder, s().app_path);
    EXPECT_EQ(request.file_name, QStringLiteral("vimra unit file"));
    EXPECT_EQ(request.filter, QStringLiteral("uni|*.uni"));
}

TEST_F(UnitLoaderTest, NamedAndLoadAnyModesTakeTheirNameWithoutADialog) {
    s().named_mode = true;
    // In named mode the file name is named_base plus .uni, and the name used is left in
    // dialog_.file_name. In load-any mode that field is the input.
    s().named_base = path(QStringLiteral("set"));
    EXPECT_EQ(load_units(s(), map_, dialog_), UnitLoadResult::NothingLoaded);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("set.uni"))));  // a missing member of a set is not created

    write({plain(QStringLiteral("named"))}, QStringLiteral("set.uni"));
    EXPECT_EQ(load_units(s(), map_, dialog_), UnitLoadResult::Loaded);
    EXPECT_EQ(dialog_.file_name, path(QStringLiteral("set.uni")));

    s().named_mode = false;
    s().load_any_mode = true;
    dialog_.file_name = path(QStringLiteral("set.uni"));
    EXPECT_EQ(load_units(s(), map_, dialog_), UnitLoadResult::Loaded);
    // Covers all three loads: no dialog was opened, and the missing file gave no message here,
    // unlike a name typed into the dialog.
    EXPECT_TRUE(ui_.records().empty());
    EXPECT_EQ(s().unit_count, 2);
}

TEST_F(UnitLoaderTest, UnitsStoredOffTheMapMoveToTheCorner) {
    struct Case {
        int top, left;
        bool moved;
    };
    // The limits are top 1998 and left 2649 in stored coordinates, which is why the same table
    // holds at each zoom. One coordinate over its limit is enough to move both to 1, while -500
    // stays as it is.
    const Case cases[] = {{1998, 2649, false}, {1999, 10, true}, {10, 2650, true}, {-500, -500, false}};
    for (const int zoom : {1, 2, 3}) {
        for (const Case& c : cases) {
            reset_state();
            s().zoom_level = static_cast<std::int16_t>(zoom);
            ui_.clear_records();
            write({plain(QStringLiteral("Stray"), c.top, c.left)});
            ASSERT_EQ(load(path()), UnitLoadResult::Loaded);
            EXPECT_EQ(s().units[0].top, c.moved ? 1 : c.top) << zoom << " " << c.top << " " << c.left;
            EXPECT_EQ(s().units[0].left, c.moved ? 1 : c.left);
            EXPECT_EQ(ui_.messages(),
                      c.moved ? QStringList{QStringLiteral("Ooops! Unit Stray has teleported off-map!\n"
                                                           "Moving it to top-left corner.")}
                              : QStringList{});
        }
    }
}

// Old items followed by bytes that the current layout cannot read as a path colour.
QByteArray previous_version_file(const std::vector<Unit>& units) {
    std::vector<QByteArray> items;
    for (const Unit& u : units) items.push_back(test::old_item_bytes(u));
    return test::raw_unit_file(static_cast<std::int16_t>(units.size()), items, '\x55');
}

TEST_F(UnitLoaderTest, APreviousVersionFileIsConvertedOnlyWhenTheUserAgrees) {
    std::vector<Unit> units{full_unit(1), full_unit(2, QStringLiteral("opfor"))};
    const QByteArray file = previous_version_file(units);

    EXPECT_EQ(load_answering(file, MsgAnswer::No), UnitLoadResult::Declined);
    ASSERT_EQ(ui_.messages().size(), 1);
    const auto& question = ui_.records()[1];
    EXPECT_TRUE(
        question.text.startsWith(QStringLiteral("This unit file was made with a previous version of Vimra.\n"
                                                "Shall Vimra try to convert it automatically?\n")));
    EXPECT_TRUE(question.text.contains(QStringLiteral("support@")));
    EXPECT_EQ(question.buttons, MsgButtons::YesNo);
    EXPECT_EQ(question.icon, MsgIcon::Question);
    EXPECT_EQ(s().unit_count, 0);
    EXPECT_TRUE(map_.placed.empty());

    ASSERT_EQ(load_answering(file, MsgAnswer::Yes), UnitLoadResult::Loaded);
    ASSERT_EQ(s().unit_count, 2);
    for (int j = 0; j < 2; ++j) {
        // The old bytes carry no orders_color, symbol_size or symbol_file, so the values full_unit
        // gave them are lost and conversion fills in integer 0 and empty texts.
        Unit expected = unit_from_old(units[j]);
        const Unit& got = s().units[j];
        EXPECT_EQ(got, expected);
        EXPECT_EQ(got.orders_color, TaggedValue::of_int(0));
        EXPECT_TRUE(got.symbol_size.isEmpty() && got.symbol_file.isEmpty());
    }
}

// Zero filler reads as an empty tagged value and empty texts, so the current layout fits and no
// question is asked. An empty orders_color, not the integer 0 of a conversion, proves the path
// taken; the OldUnit part must still match in full.
TEST_F(UnitLoaderTest, AnOldFileWithZerosAfterItsItemsReadsAsCurrent) {
    const Unit u = full_unit(3);
    ASSERT_EQ(load_bytes(test::raw_unit_file(1, {test::old_item_bytes(u)})), UnitLoadResult::Loaded);
    EXPECT_TRUE(ui_.records().size() == 1);  // the dialog only
    EXPECT_TRUE(s().units[0].orders_color.is_empty());
    EXPECT_EQ(static_cast<const OldUnit&>(s().units[0]), static_cast<const OldUnit&>(u));
}

// Files that must be refused whole, with the message they give. A file whose items do not read in
// the current layout asks the previous-version question first (answered Yes here).
struct Hostile {
    const char* what;
    QByteArray file;
    QString message;
    // Set when neither layout fits: the question then adds a box, so the test expects two
    // messages, not one, and has to queue an answer.
    bool asks = false;
};

QByteArray one_unit_file(const Unit& u) { return test::raw_unit_file(1, {test::item_bytes(u)}); }

// The result differs from a loadable unit only by the edit, so a refusal can be put down to that
// member. The edits capture nothing, which lets a lambda pass as a plain function pointer.
Unit changed(void (*f)(Unit&)) {
    Unit u = full_unit(5);
    f(u);
    return u;
}

// An item whose first text claims all 6500 bytes of its slot: it reads in neither layout.
QByteArray unreadable_item() {
    QByteArray item = test::item_bytes(full_unit(5));
    // The first text starts with its length, low byte first: 0x64 and 0x19 make 0x1964, or 6500.
    // With the two length bytes before it, such a text runs past the end of its slot.
    item[0] = '\x64';
    item[1] = '\x19';
    return item;
}

std::vector<Hostile> hostile_files() {
    const QString damaged = QStringLiteral("Error when loading files. Error number: ");
    // The first item is fine here: a loader that stored items as it read them would leave it
    // behind.
    QByteArray second_bad = test::raw_unit_file(
        2, {test::item_bytes(full_unit(1)), test::item_bytes(changed([](Unit& u) { u.echelon = 0; }))});
    // The messages depend on the state the test sets up: 3 units present and zoom 3. A count of 3
    // with one item asks for slots past the end of the file.
    return {
        // 3 present + 30000 - 1000
        {"count 30000", test::raw_unit_file(30000, {test::item_bytes(full_unit(1))}),
         QStringLiteral("Too many units allready present. You must delete 29003 befor loading.")},
        {"count beyond the slots", test::raw_unit_file(3, {test::item_bytes(full_unit(1))}),
         damaged + QStringLiteral(" 9")},
        {"echelon 99", one_unit_file(changed([](Unit& u) { u.echelon = 99; })),
         damaged + QStringLiteral(" 9")},
        {"second item bad", second_bad, damaged + QStringLiteral(" 9")},
        {"type picture 12", one_unit_file(changed([](Unit& u) { u.type_picture = 12; })),
         damaged + QStringLiteral(" 9")},
        {"type picture 195", one_unit_file(changed([](Unit& u) { u.type_picture = 195; })),
         damaged + QStringLiteral(" 9")},
        {"force_count 500", one_unit_file(changed([](Unit& u) { u.force_count = 500; })),
         damaged + QStringLiteral(" 9")},
        {"force_count -1", one_unit_file(changed([](Unit& u) { u.force_count = -1; })),
         damaged + QStringLiteral(" 9")},
        {"aoo count 500", one_unit_file(changed([](Unit& u) { u.aoo_count = 500; })),
         damaged + QStringLiteral(" 9")},
        {"wpt count 21", one_unit_file(changed([](Unit& u) { u.wpt_count = 21; })),
         damaged + QStringLiteral(" 9")},
        {"6500-byte text", test::raw_unit_file(1, {unreadable_item()}), damaged + QStringLiteral(" 59"),
         true},
        {"point that cannot be doubled at level 3", one_unit_file(changed([](Unit& u) {
             // Point 2 is within full_unit's wpt_count of 4, so it is scaled, and twice 2147483647
             // does not fit in 32 bits. At zoom 1 or 2 nothing is doubled.
             u.wpt_points[2].x = std::numeric_limits<std::int32_t>::max();
         })),
         damaged + QStringLiteral(" 6")},
    };
}

TEST_F(UnitLoaderTest, DamagedFilesChangeNothingAndDoNotBlockTheNextLoad) {
    write({plain(QStringLiteral("good"))}, QStringLiteral("good.uni"));
    s().zoom_level = 3;
    s().unit_count = 3;
    s().cur_unit = 1;
    s().units_saved = false;
    // Names go into the free slots 3 to 5 as well as the used ones, so a write past unit_count
    // shows up too when the arrays are compared.
    for (int i = 0; i < 6; ++i) s().units[i].name = QStringLiteral("slot %1").arg(i);
    // Taken once, after the setup, and used for all cases: the state is not reset between them, so
    // a change left by one refusal would show in the later cases as well.
    const std::unique_ptr<State> before = std::make_unique<State>(*state_);

    for (const Hostile& h : hostile_files()) {
        SCOPED_TRACE(h.what);
        ui_.clear_records();
        EXPECT_EQ(h.asks ? load_answering(h.file, MsgAnswer::Yes) : load_bytes(h.file),
                  UnitLoadResult::Refused);
        const QStringList shown = ui_.messages();
        ASSERT_EQ(shown.size(), h.asks ? 2 : 1) << shown.join(QStringLiteral("|")).toStdString();
        if (h.asks) {
            EXPECT_TRUE(shown[0].startsWith(
                QStringLiteral("This unit file was made with a previous version of Vimra.")));
        }
        EXPECT_EQ(shown.back(), h.message);
        EXPECT_EQ(s().unit_count, before->unit_count);
        EXPECT_EQ(s().cur_unit, before->cur_unit);
        EXPECT_FALSE(s().units_saved);
        EXPECT_TRUE(s().units == before->units);
        EXPECT_TRUE(s().tmp_units == before->tmp_units);
        EXPECT_TRUE(map_.placed.empty());
        // A placement waiting for its click survives a refused file: the loader gives it up only
        // once the file is accepted.
        EXPECT_EQ(map_.placements_cancelled, 0);
    }
    ASSERT_EQ(load(path(QStringLiteral("good.uni"))), UnitLoadResult::Loaded);
    EXPECT_EQ(s().unit_count, 4);
    EXPECT_EQ(s().units[3].name, QStringLiteral("good"));
}

TEST_F(UnitLoaderTest, AFileReadInNeitherLayoutAsksFirstAndNoSaysNothingMore) {
    EXPECT_EQ(load_answering(test::raw_unit_file(1, {unreadable_item()}), MsgAnswer::No),
              UnitLoadResult::Declined);
    ASSERT_EQ(ui_.messages().size(), 1);
    EXPECT_EQ(ui_.records()[1].buttons, MsgButtons::YesNo);
    EXPECT_EQ(s().unit_count, 0);
}

// Members that index nothing are taken as the file holds them; so is a tactical symbol that names
// no picture in its documented form (its unit shows the error picture). The last picture of each
// side is a picture of the list.
TEST_F(UnitLoaderTest, MembersThatIndexNothingLoadAsTheyAre) {
    // Each edit is loaded alone and must come back unchanged, odd counts and paths included. For
    // type_picture, 13 and 194 load although their neighbours 12 and 195 are refused above.
    const std::vector<void (*)(Unit&)> edits{
        [](Unit& u) { u.orientation = 9; },
        [](Unit& u) { u.orientation = -1; },
        [](Unit& u) { u.reserved_text_count = 21; },
        [](Unit& u) { u.reserved_text_count = -5; },
        [](Unit& u) { u.symbol_size = QStringLiteral("..\\.."); },
        [](Unit& u) { u.symbol_size = QStringLiteral("squad"); },
        [](Unit& u) { u.symbol_size = QStringLiteral(""); },
        [](Unit& u) { u.symbol_file = QStringLiteral("\\..\\..\\x.gif"); },
        [](Unit& u) { u.symbol_file = QStringLiteral("\\C:x.gif"); },
        [](Unit& u) { u.symbol_file = QStringLiteral("\\x.bmp"); },
        [](Unit& u) { u.type_picture = 103; },
        [](Unit& u) { u.type_picture = 194; },
        [](Unit& u) { u.type_picture = 13; },
    };
    for (std::size_t i = 0; i < edits.size(); ++i) {
        SCOPED_TRACE(i);
        reset_state();
        const Unit u = changed(edits[i]);
        ASSERT_EQ(load_bytes(one_unit_file(u)), UnitLoadResult::Loaded);
        EXPECT_EQ(s().units[0], u);
    }
    EXPECT_TRUE(ui_.messages().isEmpty());
}

TEST_F(UnitLoaderTest, AUnitThatCannotBePlacedTakesTheWholeLoadBack) {
    write(plain_units(4));
    // One unit is present, so the four of the file go to slots 1 to 4. Slot 2 is free but named,
    // to show that the load puts back even records past unit_count that it had overwritten.
    s().unit_count = 1;
    s().units[2].name = QStringLiteral("was in slot 2");
    for (const bool missing : {false, true}) {
        SCOPED_TRACE(missing ? "picture missing" : "placing fails");
        ui_.clear_records();
        map_.placed.clear();
        map_.removed.clear();
        // Slots 1 and 2 are placed before slot 3 fails. They are removed last first, and slot 3 is
        // not removed, since it was never placed.
        map_.fail_slot = 3;
        // True makes the map return false, which the loader reports as a file not found, giving
        // the unit file's path; false makes it throw, which gives the error number.
        map_.picture_missing = missing;

        EXPECT_EQ(load(path()), UnitLoadResult::Failed);
        EXPECT_EQ(map_.placed, (std::vector<int>{1, 2}));
        EXPECT_EQ(map_.removed, (std::vector<int>{2, 1}));
        EXPECT_EQ(s().unit_count, 1);
        // The placements moved cur_unit on, so it has to be set back along with unit_count.
        EXPECT_EQ(s().cur_unit, 0);
        EXPECT_EQ(s().units[2].name, QStringLiteral("was in slot 2"));
        EXPECT_EQ(ui_.messages(),
                  QStringList{missing ? QStringLiteral("Sorry, but I didn't find any file called ") + path() +
                                            QStringLiteral(" Continuing.")
                                      : QStringLiteral("Error when loading files. Error number:  481")});
    }
    // No slot is -1, so placing works again; 1 present plus 4 loaded gives 5, so the failed loads
    // left nothing behind in the count.
    map_.fail_slot = -1;
    ASSERT_EQ(load(path()), UnitLoadResult::Loaded);
    EXPECT_EQ(s().unit_count, 5);
}

}  // namespace
}  // namespace vimra
