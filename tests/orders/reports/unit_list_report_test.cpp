// The detailed unit lists line by line, from unit records and the state of their icons.

#include "map/grid_reference.h"
#include "model/state.h"
#include "orders/reports/unit_list_report.h"

#include <QStringList>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace vimra {
namespace {

// Builds the unit lists directly from state records and a map of icon states, with no window, and
// compares the text line by line. Adding a unit fills its record, its icon and the list of slots
// to describe together; the report helper hands all three to unit_list_text and splits the result
// at its line breaks. Expected positions are computed with pixel_to_grid instead of being spelled
// out. The closing test covers the time of writing on its own, over fixed and then all matching
// locales.
QStringList lines_of(const QString& text) {
    QStringList lines = text.split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.last(), QString());
    lines.removeLast();
    return lines;
}

QString rule() { return QString(81, u'-'); }

struct UnitList : ::testing::Test {
    std::unique_ptr<State> s = std::make_unique<State>();
    // Keyed by unit slot. The report looks icons up with at(), which throws for a slot that was
    // not added, so asking for a wrong slot fails the test.
    std::map<int, UnitIconState> icons;
    std::vector<int> described;

    // The default icon is centred on (200, 300): 185.5 + 29 / 2 = 200 and 284.5 + 31 / 2 = 300.
    // The tests therefore expect loc(200, 300) as the location of a unit added without a
    // rectangle.
    Unit& add(const QString& name, QRectF icon = QRectF(185.5, 284.5, 29, 31)) {
        const int slot = s->unit_count++;
        Unit& u = s->units[static_cast<std::size_t>(slot)];
        // Comes before the assignments, which it would otherwise undo. Fields not set here keep
        // the reset values, which the plain block shows as FOW level 0, North and no area of
        // operation.
        reset_unit(u);
        u.name = name;
        u.type_text = QStringLiteral("Infantry");
        u.experience = QStringLiteral("Regular");
        u.supply = 100;
        // An empty tag and a visible icon: the location line then carries no remark about the
        // unit's status.
        icons[slot] = {QString(), true, icon};
        described.push_back(slot);
        return u;
    }
    QStringList report(UnitListKind kind = UnitListKind::Detailed) {
        UnitListInput in;
        in.state = s.get();
        in.kind = kind;
        in.described = described;
        in.icon = [this](int slot) { return icons.at(slot); };
        // A fixed text instead of the clock, so the header line can be compared whole.
        in.compiled_at = QStringLiteral("1/2/40 10:00:00");
        return lines_of(unit_list_text(in));
    }
    QString loc(int x, int y) const {
        const GridText g = pixel_to_grid(*s, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
        return g.east + QStringLiteral(" - ") + g.north;
    }
};

TEST_F(UnitList, HeaderAndTheBlockOfAPlainUnit) {
    add(QStringLiteral("Alpha"));
    // The runs of blanks come from zones 14 columns wide. "UNIT: Alpha" has 11 characters and gets
    // 3 blanks to reach column 14, "EXPERIENCE: Regular" has 19 and gets 9 to reach 28, and
    // "North" ends at column 33 and gets 9 to reach 42.
    const QStringList expected{
        QString(27, u' ') + QStringLiteral("DETAILED OVERVIEW REPORT"),
        rule(),
        QStringLiteral("This report was compiled 1/2/40 10:00:00(local time, realtime)"),
        QString(),
        QStringLiteral("GAME TIME") + QString(5, u' ') + QStringLiteral("DATE: ") + QString(8, u' ') +
            QStringLiteral("TIME: "),
        QString(),
        rule(),
        QStringLiteral("UNIT: Alpha   TYPE: Infantry"),
        QStringLiteral("LOCATION: ") + loc(200, 300) + QString(5, u' '),
        QStringLiteral("EXPERIENCE: Regular") + QString(9, u' ') +
            QStringLiteral("SUPPLY: 100 % FOW LEVEL: 0 "),
        QStringLiteral("UNIT'S ORIENTATION IS: ") + QString(5, u' ') + QStringLiteral("North") +
            QString(9, u' ') + QStringLiteral("UNIT'S AREA OF OPERATION SAT: No"),
        QString(),
        rule(),
    };
    EXPECT_EQ(report(), expected);
    // 9 + 5 + 6 + 8 + 6 characters: DATE starts at column 14 and TIME at column 28, both with
    // nothing after them.
    EXPECT_EQ(expected[4].size(), 34);
    EXPECT_EQ(expected[8].size(), 28);
}

TEST_F(UnitList, NamesOfEveryLengthPlaceTheirType) {
    add(QStringLiteral("Bravo Co"));
    add(QString(34, u'M'));
    add(QString(35, u'N'));
    add(QString(36, u'L'));
    // The kind changes the title, while the units printed still follow the described list, so all
    // four appear under the single-unit title.
    const QStringList lines = report(UnitListKind::Single);
    // 34 characters: the zone advance leaves two blanks; 35: one blank and the type on the same
    // line, then the location.
    EXPECT_TRUE(
        lines.contains(QStringLiteral("UNIT: ") + QString(34, u'M') + QStringLiteral("  TYPE: Infantry")));
    const qsizetype exact = lines.indexOf(QStringLiteral("UNIT: ") + QString(35, u'N') +
                                          QStringLiteral(" TYPE: Infantry"));
    ASSERT_GE(exact, 0);
    EXPECT_TRUE(lines[exact + 1].startsWith(QStringLiteral("LOCATION: ")));
    EXPECT_EQ(lines[0], QString(27, u' ') + QStringLiteral("SINGLE UNIT DETAILED REPORT"));
    EXPECT_TRUE(lines.contains(QStringLiteral("UNIT: Bravo Co") + QString(14, u' ') +
                               QStringLiteral("TYPE: Infantry")));
    // "UNIT: Bravo Co" is exactly 14 long. A text that ends on a zone edge moves on by a whole
    // zone, hence 14 blanks and not none.
    EXPECT_EQ((QStringLiteral("UNIT: Bravo Co") + QString(14, u' ')).size(), 28);
    EXPECT_TRUE(
        lines.contains(QStringLiteral("UNIT: ") + QString(35, u'N') + QStringLiteral(" TYPE: Infantry")));
    // With 36 letters the line is 42 long and the type goes to a line of its own. indexOf compares
    // whole lines, so trailing blanks after the name would fail here too.
    const qsizetype long_name = lines.indexOf(QStringLiteral("UNIT: ") + QString(36, u'L'));
    ASSERT_GE(long_name, 0);
    EXPECT_EQ(lines[long_name + 1], QStringLiteral("TYPE: Infantry"));
}

TEST_F(UnitList, StatusOrientationAreaElementsAndOrders) {
    Unit& deleted = add(QStringLiteral("Gone"));
    deleted.orientation = 9;  // no word
    // A count of 3 is reported as Yes, while the 2 of the next unit gives No: the two sides of the
    // limit.
    deleted.aoo_count = 3;
    icons[0].tag = QStringLiteral("del");
    // This icon is both tagged as deleted and invisible, and the deleted remark must win over the
    // hidden one.
    icons[0].visible = false;
    Unit& hidden = add(QStringLiteral("Hidden"));
    hidden.orientation = 3;
    hidden.aoo_count = 2;
    hidden.force_count = 2;
    // Names of 13 and 14 characters lie on either side of a zone edge. One zone step would take
    // the first only to column 14 and the second to 28, yet QUANTITY must start at column 28 for
    // both.
    hidden.fe_name[0] = QString(13, u'a');
    hidden.fe_qty[0] = 3;
    hidden.fe_strength[0] = 100;
    hidden.fe_name[1] = QString(14, u'b');
    hidden.fe_qty[1] = 1;
    hidden.fe_strength[1] = 50;
    hidden.orders_combatmode = QStringLiteral("Assault");
    hidden.orders_speed = QStringLiteral("Normal");
    hidden.orders_endcoord = QStringLiteral("33.00 - 72.60");
    hidden.orders_end = TaggedValue::of_text(QStringLiteral("Jan 01 1940 12:00"));
    icons[1].visible = false;
    Unit& staying = add(QStringLiteral("Staying"));
    staying.orders_combatmode = QStringLiteral("Defend");
    // The end coordinate equals the unit's own location, so the orders read as holding the
    // position; the hidden unit's differs and gives a MOVE TO line.
    staying.orders_endcoord = loc(200, 300);

    const QStringList lines = report();
    const QString location = QStringLiteral("LOCATION: ") + loc(200, 300) + QString(5, u' ');
    EXPECT_TRUE(lines.contains(location + QStringLiteral("(unit is deleted)")));
    EXPECT_TRUE(lines.contains(location + QStringLiteral("(unit is hidden)")));
    // An orientation without a word still uses up its zone: the label and its blanks reach column
    // 28, and 14 more lead to 42. "South-east" ends at 38 and needs only 4 blanks to get to the
    // same column.
    EXPECT_TRUE(lines.contains(QStringLiteral("UNIT'S ORIENTATION IS: ") + QString(5 + 14, u' ') +
                               QStringLiteral("UNIT'S AREA OF OPERATION SAT: Yes")));
    EXPECT_TRUE(lines.contains(QStringLiteral("UNIT'S ORIENTATION IS: ") + QString(5, u' ') +
                               QStringLiteral("South-east    UNIT'S AREA OF OPERATION SAT: No")));
    const qsizetype fe = lines.indexOf(QStringLiteral("UNIT FORCE ELEMENTS:"));
    ASSERT_GE(fe, 0);
    EXPECT_EQ(lines[fe + 1], QString(13, u'a') + QString(15, u' ') + QStringLiteral("QUANTITY: 3    ") +
                                 QString(13, u' ') + QStringLiteral("STRENGTH:  100 %"));
    EXPECT_EQ(lines[fe + 2].indexOf(QStringLiteral("QUANTITY:")), 28);
    EXPECT_EQ(lines[fe + 1].indexOf(QStringLiteral("QUANTITY:")), 28);
    EXPECT_EQ(lines.mid(fe + 3, 5),
              (QStringList{QString(), QStringLiteral("UNIT ORDERS:"),
                           QStringLiteral("MOVE TO 33.00 - 72.60") + QString(7, u' ') +
                               QStringLiteral("ARRIVING AT Jan 01 1940 12:00"),
                           QStringLiteral("SPEED: Normal COMBATMODE: Assault"), QString()}));
    // This unit has no end time set, so the line stops after UNTIL and its blank. The line below
    // it then names the combat mode without a speed.
    const qsizetype stay = lines.indexOf(QStringLiteral("MAINTAIN CURRENT POSITION UNTIL "));
    ASSERT_GE(stay, 0);
    EXPECT_EQ(lines[stay + 1], QStringLiteral("COMBATMODE: Defend"));
    EXPECT_EQ(lines.last(), rule());
}

// The time of writing in the user's forms, but never with the time zone's name that many long
// time forms carry ("14:03:22 CET"), nor the brackets or comma that set it apart.
TEST(UnitListTime, TheTimeOfWritingCarriesNoTimeZone) {
    // The values keep the forms apart: day 31 cannot be taken for a month, 14 hours shows as 2 PM
    // in a twelve-hour form, and a December date in this zone has the abbreviation CET.
    const QDateTime at(QDate(2003, 12, 31), QTime(14, 3, 22), QTimeZone("Europe/Berlin"));
    const struct {
        QLocale locale;
        const char* text;
    } cases[] = {
        {QLocale::c(), "31 Dec 2003 14:03:22"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "12/31/03 2:03:22 PM"},
        {QLocale(QLocale::German, QLocale::Germany), "31.12.03 14:03:22"},
        {QLocale(QLocale::Finnish, QLocale::Finland), "31.12.2003 14.03.22"},
        {QLocale(QLocale::Swedish, QLocale::Sweden), "2003-12-31 14:03:22"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(time_of_writing(at, c.locale), QString::fromUtf8(c.text)) << c.locale.name().toStdString();
    }
    // Whatever form a locale has: its own date and time, no zone and no stray punctuation.
    for (const QLocale& l :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        const QString text = time_of_writing(at, l);
        EXPECT_TRUE(text.startsWith(l.toString(at.date(), QLocale::ShortFormat) + u' '))
            << l.name().toStdString();
        // A form may name the zone by its abbreviation or as an offset from GMT or UTC. The checks
        // on the ending catch a blank or comma left behind once the zone is gone.
        EXPECT_FALSE(text.contains(QStringLiteral("CET")) || text.contains(QStringLiteral("GMT")) ||
                     text.contains(QStringLiteral("UTC")) || text.contains(u'(') || text.contains(u'[') ||
                     text.endsWith(u' ') || text.endsWith(u','))
            << l.name().toStdString() << ": " << text.toStdString();
    }
}

}  // namespace
}  // namespace vimra
