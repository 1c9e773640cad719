/*
 * Exercises the unit record and the name helpers that go with it. One filler gives an old-format
 * record values away from the empty ones, and two tests build on it: the reset test compares the
 * result with a fresh Unit, and the conversion test compares the inherited part with its source
 * and then looks at the fields Unit adds. The remaining tests pin array extents, echelon tags and
 * the side check. No state is shared between the tests.
 */
#include "model/unit.h"
#include "model/unit_names.h"
#include "model/vb_bool.h"

#include <gtest/gtest.h>

namespace vimra {
namespace {

// Every field, every array slot included, away from its empty value.
void fill_old_fields(OldUnit& u) {
    u.side = QStringLiteral("bluefor");
    u.top = 1;
    u.left = 2;
    u.name = QStringLiteral("1st Bn");
    u.type_text = QStringLiteral("Blue Force Infantry Battalion");
    u.echelon = 7;
    u.type_picture = 13;
    u.color = 0x112233;
    u.supply = 100;
    u.force_count = 31;
    for (int i = 0; i < kMaxForceElements; ++i) {
        u.fe_name[i] = QString::number(i);
        // The quantities run from 1 to 31, so slot 0 is non-zero as well and a reset that skips it
        // would show.
        u.fe_qty[i] = static_cast<std::int16_t>(i + 1);
        u.fe_strength[i] = 50;
        u.fe_exp[i] = QStringLiteral("Green");
    }
    u.experience = QStringLiteral("Mixed");
    u.orientation = 3;
    // The bound is inclusive: the path arrays have slots 0 to 20, and slot 0 is filled too
    // although nodes count from 1.
    for (int k = 0; k <= kMaxPathNodes; ++k) {
        u.aoo_points[k] = {k + 1, k + 2};
        u.wpt_points[k] = {k + 3, k + 4};
        u.wpt_datetime[k] = TaggedValue::of_text(QStringLiteral("Jan 01 2000 00:00"));
        u.wpt_speed[k] = TaggedValue::of_single(4.5f);
        u.reserved_text[k] = QStringLiteral("r");
    }
    u.aoo_count = 20;
    u.wpt_count = 20;
    u.orders_start = TaggedValue::of_text(QStringLiteral(""));
    u.orders_end = TaggedValue::of_text(QStringLiteral("Jan 02 2000 00:00"));
    u.free_text = QStringLiteral("Hold the bridge");
    u.orders_speed = QStringLiteral("Normal");
    u.orders_combatmode = QStringLiteral("Defend");
    u.fow = 2;
    u.hidden = kTrue;
    u.orders_endcoord = QStringLiteral("53.12 - 74.02");
    u.player_name = QStringLiteral("p");
    u.player_email = QStringLiteral("p@x");
    u.gm_name = QStringLiteral("g");
    u.gm_email = QStringLiteral("g@x");
    u.parent = QStringLiteral("Bde");
    u.reserved_text_count = 20;
}

TEST(UnitRecord, ResetEmptiesEveryField) {
    Unit u;
    fill_old_fields(u);
    // The filler takes an OldUnit reference and reaches only the inherited part, so the fields
    // that Unit adds are set here.
    u.orders_color = TaggedValue::of_int(0xFF);
    u.symbol_size = QStringLiteral("Army");
    u.symbol_file = QStringLiteral("\\x.gif");
    // Proves that equality can tell a filled record from an empty one; without it the comparison
    // after the reset could pass for nothing.
    ASSERT_NE(u, Unit{});

    reset_unit(u);
    // This comparison alone would also pass if the reset and the default constructor agreed on a
    // wrong value, hence the direct checks that follow.
    EXPECT_EQ(u, Unit{});
    // The empty values themselves, at the edges of the arrays.
    EXPECT_TRUE(u.side.isEmpty());
    EXPECT_EQ(u.force_count, 0);
    EXPECT_TRUE(u.fe_name[30].isEmpty());
    EXPECT_EQ(u.fe_qty[30], 0);
    EXPECT_EQ(u.aoo_points[20], MapPoint{});
    EXPECT_EQ(u.wpt_points[0], MapPoint{});
    EXPECT_TRUE(u.wpt_speed[20].is_empty());
    EXPECT_TRUE(u.orders_start.is_empty());
    EXPECT_EQ(u.hidden, kFalse);
    EXPECT_TRUE(u.reserved_text[20].isEmpty());
    EXPECT_TRUE(u.orders_color.is_empty());
    EXPECT_TRUE(u.symbol_file.isEmpty());
}

TEST(UnitRecord, OldRecordConvertsWithBlackPathAndNoSymbol) {
    OldUnit old;
    fill_old_fields(old);
    const Unit u = unit_from_old(old);
    // The cast selects the comparison of the old part, leaving out the fields that the old record
    // lacks.
    EXPECT_EQ(static_cast<const OldUnit&>(u), old);
    // A converted record gets the integer 0, while a reset one has an empty tagged value here; the
    // two must not be mixed up.
    EXPECT_EQ(u.orders_color, TaggedValue::of_int(0));
    EXPECT_TRUE(u.symbol_size.isEmpty());
    EXPECT_TRUE(u.symbol_file.isEmpty());
}

TEST(UnitRecord, ArrayExtentsKeepTheProgramsIndices) {
    const Unit u;
    EXPECT_EQ(u.fe_name.size(), 31u);
    EXPECT_EQ(u.fe_qty.size(), 31u);
    EXPECT_EQ(u.fe_strength.size(), 31u);
    EXPECT_EQ(u.fe_exp.size(), 31u);
    EXPECT_EQ(u.aoo_points.size(), 21u);  // 1 to 20
    EXPECT_EQ(u.wpt_points.size(), 21u);
    EXPECT_EQ(u.wpt_datetime.size(), 21u);
    EXPECT_EQ(u.wpt_speed.size(), 21u);
    EXPECT_EQ(u.reserved_text.size(), 21u);
    // Consecutive x, y pairs, as the polygon drawing takes them.
    EXPECT_EQ(sizeof(u.aoo_points), 21 * 2 * sizeof(std::int32_t));
}

TEST(UnitNames, EchelonTags) {
    const struct {
        int echelon;
        const char* tag;
    } cases[] = {
        {1, "Armygroup"}, {2, "Army"},         {3, "Corps"},   {4, "Division"}, {5, "Brigade"},
        {6, "Regiment"},  {7, "Battalion"},    {8, "Company"}, {9, "Platoon"},  {10, "Squad"},
        {11, ""},         {12, "Battlegroup"}, {0, ""},        {13, ""},        {-1, ""},
    };
    // Number 11 lies inside the range but has no tag, and it gives the same empty text as 0, 13
    // and -1 outside it.
    for (const auto& c : cases) EXPECT_EQ(echelon_tag(c.echelon), QString::fromLatin1(c.tag)) << c.echelon;
}

TEST(UnitNames, AnySideButBlueforIsRedForce) {
    // The match is exact and case-sensitive: "Bluefor" with a capital already counts as the other
    // side.
    EXPECT_TRUE(is_bluefor(QStringLiteral("bluefor")));
    EXPECT_FALSE(is_bluefor(QStringLiteral("opfor")));
    EXPECT_FALSE(is_bluefor(QStringLiteral("Bluefor")));
    EXPECT_FALSE(is_bluefor(QStringLiteral("")));
}

}  // namespace
}  // namespace vimra
