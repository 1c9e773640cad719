#pragma once

#include <QSet>
#include <QString>

#include <cstdint>

namespace vimra::mkfolder {

// Invents place names from syllables; the same seed gives the same names, and no
// name is handed out twice.
class PlaceNames {
public:
    explicit PlaceNames(std::uint64_t seed) : seed_(seed) {}

    QString settlement();
    QString water();   // a river or lake name: short, ending in a vowel
    QString height();  // a named hill or ridge, with its feature word

private:
    QString unique(QString (PlaceNames::*make)());
    QString make_settlement();
    QString make_water();
    QString make_height();
    std::uint64_t draw();

    std::uint64_t seed_;
    std::uint64_t counter_ = 0;
    QSet<QString> used_;
};

}  // namespace vimra::mkfolder
