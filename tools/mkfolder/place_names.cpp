/*
 * Builds names by joining randomly picked syllables and hands out each one once. A public call
 * passes its maker to one shared retry loop, which draws until the name is new. Draws come from
 * the seed and a running counter, so the names depend on the order of the calls, and rejected
 * tries advance the counter too.
 */
#include "place_names.h"

#include "random.h"

#include <iterator>

namespace vimra::mkfolder {

namespace {

const char* const kHeads[] = {"Ast",  "Bel",  "Brun", "Dal", "Eld",  "Fal",  "Gor",  "Hal", "Ilm",  "Kar",
                              "Lin",  "Mar",  "Nor",  "Ost", "Pel",  "Ros",  "Sal",  "Tor", "Ulm",  "Vel",
                              "Wen",  "Yr",   "Zel",  "Ber", "Kel",  "Mor",  "Fen",  "Har", "Lod",  "Tam",
                              "Grev", "Holt", "Aus",  "Ced", "Drom", "Ever", "Quen", "Rav", "Stan", "Wil"};
// A repeated entry is drawn more often: one listed three times has three chances in ten.
const char* const kLinks[] = {"", "", "", "a", "e", "en", "er", "in", "o", "el"};
const char* const kTails[] = {"by",   "stad", "holm", "ham",    "wick",  "ford", "ley",
                              "mund", "berg", "feld", "hausen", "ton",   "vik",  "mere",
                              "dal",  "rode", "bach", "heim",   "brook", "stow", "thorp",
                              "beck", "wald", "hof",  "dorf",   "bury",  "ness", "more"};
const char* const kWaterHeads[] = {"Ald", "Vess", "Mol", "Tren", "Sav", "Id", "Rhen", "Or",
                                   "Lys", "Bren", "Ems", "Kav",  "Nid", "Ul", "Dov"};
const char* const kWaterTails[] = {"a", "e", "ra", "na", "ia", "ssa", "lde", "ne"};
const char* const kHeightWords[] = {"Hill", "Ridge", "Heights", "Knoll", "Down"};

// The length comes from the array type, so a table can grow without other edits, though this
// changes the names a seed gives. With 40 heads, r = 83 picks index 3, "Dal".
template <size_t N>
const char* pick(const char* const (&list)[N], std::uint64_t r) {
    return list[r % N];
}

}  // namespace

std::uint64_t PlaceNames::draw() { return mix64(seed_ ^ mix64(++counter_)); }

// Settlements, waters and heights share one set, so a river cannot take a town's name. The loop
// ends only on an unused name, so requests must stay within the supply: 15 heads and 8 tails allow
// 120 water names.
QString PlaceNames::unique(QString (PlaceNames::*make)()) {
    for (;;) {
        const QString name = (this->*make)();
        if (!used_.contains(name)) {
            used_.insert(name);
            return name;
        }
    }
}

// One draw per statement fixes the order as head, link, tail.
QString PlaceNames::make_settlement() {
    QString name = QString::fromLatin1(pick(kHeads, draw()));
    name += QString::fromLatin1(pick(kLinks, draw()));
    name += QString::fromLatin1(pick(kTails, draw()));
    return name;
}

QString PlaceNames::make_water() {
    return QString::fromLatin1(pick(kWaterHeads, draw())) + QString::fromLatin1(pick(kWaterTails, draw()));
}

QString PlaceNames::make_height() {
    QString base = QString::fromLatin1(pick(kHeads, draw())) + QString::fromLatin1(pick(kTails, draw()));
    return base + QLatin1Char(' ') + QString::fromLatin1(pick(kHeightWords, draw()));
}

QString PlaceNames::settlement() { return unique(&PlaceNames::make_settlement); }
QString PlaceNames::water() { return unique(&PlaceNames::make_water); }
QString PlaceNames::height() { return unique(&PlaceNames::make_height); }

}  // namespace vimra::mkfolder
