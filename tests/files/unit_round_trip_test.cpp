// Saving what was loaded, at the same zoom, puts every unit back where the file had it.

#include "files/commands/unit_load_command.h"
#include "files/commands/unit_save_commands.h"
#include "unit_test_support.h"

namespace vimra {
namespace {

using test::full_unit;

// Checks that unit positions and whole unit files survive a load followed by a save, although
// icons are held in coordinates of the current zoom while the file keeps base-scale ones. Each
// test writes a file with the support helpers, sets a zoom, loads through the scripted dialog and
// compares icons or saved bytes. The zoom has to stay the same between load and save, because both
// conversions read it from the shared state.
struct Zoom {
    int level;
    bool small;
};

class UnitRoundTrip : public test::UnitFileFixture {
protected:
    UnitRoundTrip() { ui_.set_auto_ok(true); }

    // The reset comes first because it replaces the whole state, zoom included. Loading adds to
    // the units already present, so without it a second round would save the units of the first as
    // well. The icons live in the map, outside the state, and are cleared separately.
    void at(Zoom z) {
        reset_state();
        map_.icons = {};
        s().zoom_level = static_cast<std::int16_t>(z.level);
        s().pref_small_units = z.small;
    }
    UnitLoadResult load(const QString& file) {
        ui_.file(file);
        return load_units(s(), map_, dialog_);
    }
    UnitSaveResult save(const QString& file) {
        ui_.file(file);
        return save_all_units(s(), map_, dialog_);
    }
};

TEST_F(UnitRoundTrip, IconPositionsThroughLoadAndSave) {
    struct Case {
        Zoom zoom;
        int stored;   // top in the file
        double icon;  // icon Top after loading
        int saved;    // top after saving again
    };
    // The save rounds the icon half to even before scaling back. At level 3, 101 loads as 202 +
    // 15.5 = 217.5, is rounded to 218, and returns as 109 - 7.75 = 101.25, stored as 101. At level
    // 1 with small icons, 101 halves to 50.5, becomes 50 and returns as 100.
    const Case cases[] = {
        {{2, false}, 77, 77, 77},
        {{3, false}, 100, 215.5, 100},  // 2 x 100 + 31 / 2; saved from 216: 108 - 7.75
        {{3, false}, 101, 217.5, 101},
        {{1, true}, 100, 50, 100},
        {{1, true}, 101, 50, 100},      // the small icons keep only even positions
        {{1, false}, 100, 42.25, 100},  // 50 - 31 / 4; saved from 42: 84 + 15.5 -> 100
        {{1, false}, 116, 50.25, 116},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "zoom " << c.zoom.level << (c.zoom.small ? " small" : "") << " top " << c.stored);
        at(c.zoom);
        Unit u = full_unit(1);
        u.top = static_cast<std::int16_t>(c.stored);
        ASSERT_TRUE(test::write_units(path(QStringLiteral("in.uni")), {u}).ok());
        ASSERT_EQ(load(path(QStringLiteral("in.uni"))), UnitLoadResult::Loaded);
        EXPECT_EQ(map_.icons[0].top_left.y(), c.icon);
        ASSERT_EQ(save(path(QStringLiteral("out.uni"))), UnitSaveResult::Saved);
        EXPECT_EQ(test::units_in_file(path(QStringLiteral("out.uni"))).at(0).top, c.saved);
    }
}

TEST_F(UnitRoundTrip, ALoadedFileSavesBackByteForByteAtEveryZoom) {
    // Even positions and points: halving them at level 1 loses nothing.
    std::vector<Unit> units;
    for (int i = 0; i < 5; ++i)
        units.push_back(full_unit(i, i % 2 ? QStringLiteral("opfor") : QStringLiteral("bluefor")));
    units[2].symbol_size.clear();
    units[2].symbol_file.clear();
    // Only points within the count are scaled on saving, so raising the counts from 5 and 4 sends
    // twenty of each through the conversion.
    units[3].aoo_count = 20;
    units[3].wpt_count = 20;
    ASSERT_TRUE(test::write_units(path(QStringLiteral("in.uni")), units).ok());
    const QByteArray original = test::disk(path(QStringLiteral("in.uni")));

    for (const Zoom z : {Zoom{2, false}, Zoom{3, false}, Zoom{1, true}, Zoom{1, false}}) {
        SCOPED_TRACE(testing::Message() << "zoom " << z.level << (z.small ? " small" : ""));
        at(z);
        ASSERT_EQ(load(path(QStringLiteral("in.uni"))), UnitLoadResult::Loaded);
        // A save over an existing file can keep old bytes, so a leftover from the previous zoom
        // could hide something this save failed to write.
        QFile::remove(path(QStringLiteral("out.uni")));
        ASSERT_EQ(save(path(QStringLiteral("out.uni"))), UnitSaveResult::Saved);
        EXPECT_TRUE(test::disk(path(QStringLiteral("out.uni"))) == original);
    }
}

TEST_F(UnitRoundTrip, AnExportedUnitLoadsBackWhereItWas) {
    at({3, false});
    ASSERT_TRUE(test::write_units(path(QStringLiteral("in.uni")), {full_unit(1), full_unit(2)}).ok());
    ASSERT_EQ(load(path(QStringLiteral("in.uni"))), UnitLoadResult::Loaded);
    const QPointF icon = map_.icons[1].top_left;

    ASSERT_TRUE(write_single_unit_file(path(QStringLiteral("one.uni")), s(), map_, 1).ok());
    ASSERT_EQ(load(path(QStringLiteral("one.uni"))), UnitLoadResult::Loaded);
    // The exported unit joins the two already loaded, taking slot 2.
    EXPECT_EQ(s().unit_count, 3);
    // Unit 2 has top 104, so its icon stands at 208 + 15.5 = 223.5. The export rounds that to 224
    // and stores 112 - 7.75 = 104.25 as 104, which loads at 223.5 again.
    EXPECT_EQ(map_.icons[2].top_left, icon);
    EXPECT_EQ(test::units_in_file(path(QStringLiteral("one.uni"))).at(0), full_unit(2));
}

}  // namespace
}  // namespace vimra
