/*
 * Composes the tactical symbol pictures and writes them as GIF files, one folder per echelon with
 * a zoom subfolder and a list.txt. The echelon's position in symbol_echelons() picks the mark
 * above the frame and decides whether headquarters are offered; the symbol's name finds its marks
 * in a table and also becomes the file name. Each picture is built from the top down: echelon
 * mark, frame with staff, then the marks inside. Two round target icons are written beside the
 * folders.
 */
#include "symbol_pictures.h"

#include "gif_writer.h"
#include "output_folder.h"
#include "sprite.h"
#include "unit_types.h"

#include <cmath>

namespace vimra::mkfolder {

namespace {

// marks is a set of bits that can be combined; letters is text for the frame and may be empty.
struct SymbolType {
    const char* name;
    std::uint32_t marks;
    const char* letters;
};

// Each row yields a large and a small picture for every echelon that offers it, in this order in
// list.txt. The names must stay unique, as they are both lookup keys and file names.
const SymbolType kSymbols[] = {
    {"Infantry", mark::infantry, ""},
    {"Mech infantry", mark::infantry | mark::oval, ""},
    {"Motorised infantry", mark::infantry | mark::wheels, ""},
    {"Armour", mark::oval, ""},
    {"Recon", mark::recon, ""},
    {"Artillery", mark::dot, ""},
    {"SP artillery", mark::dot | mark::oval, ""},
    {"Anti-tank", mark::antitank, ""},
    {"Air defence", mark::air_def, ""},
    {"Engineers", mark::engineer, ""},
    {"Signals", mark::radio, ""},
    {"Supply", mark::supply, ""},
    {"Medical", mark::medical, ""},
    {"Headquarters", 0, "HQ"},
};

// Echelon marks as the program draws its own: rows 3 to 7 centred on column 14, or
// rows 2 to 4 centred on column 7 when small.
void echelon_mark(Sprite& s, int index, bool small) {
    const int c = small ? 7 : 14;
    const int top = small ? 2 : 3;
    const int size = small ? 2 : 4;  // an X spans size + 1 pixels
    auto crosses = [&](int n) {
        // Neighbouring crosses share a column. Five large ones start at 14 - 10 = 4 and end at
        // column 24; one small one covers columns 6 to 8.
        int x = c - n * size / 2;
        for (int k = 0; k < n; ++k, x += size) {
            s.line(x, top, x + size, top + size);
            s.line(x + size, top, x, top + size);
        }
    };
    auto bars = [&](int n, int apart) {
        // Three large bars, 3 apart, stand on columns 11, 14 and 17. A single bar needs no
        // spacing, so 0 is passed for it.
        int x = c - (n - 1) * apart / 2;
        for (int k = 0; k < n; ++k, x += apart) s.line(x, top, x, top + size);
    };
    auto dots = [&](int n) {
        const int apart = small ? 3 : 6;
        int x = c - (n - 1) * apart / 2;
        for (int k = 0; k < n; ++k, x += apart) {
            // At this size a dot is a plus sign of five pixels, set by hand.
            if (small) {
                s.line(x - 1, top + 1, x + 1, top + 1);
                s.set(x, top);
                s.set(x, top + 2);
            } else {
                // The radius of 2.4 gives a disc five pixels wide without its corners. At 6 apart,
                // one blank column remains between two discs.
                s.ellipse(x, top + 2, 2.4, 2.4, true);
            }
        }
    };
    // The cases follow the order of symbol_echelons(), so the two must be changed together.
    // Platoon is 8 and gets three dots; Squad falls to the default with one.
    switch (index) {
    case 0: crosses(5); break;
    case 1: crosses(4); break;
    case 2: crosses(3); break;
    case 3: crosses(2); break;
    case 4: crosses(1); break;
    case 5: bars(3, small ? 2 : 3); break;
    case 6: bars(2, small ? 2 : 4); break;
    case 7: bars(1, 0); break;
    case 8: dots(3); break;
    default: dots(1); break;
    }
}

const SymbolType* find_symbol(const QString& name) {
    for (const SymbolType& t : kSymbols)
        if (name == QLatin1String(t.name)) return &t;
    return nullptr;
}

}  // namespace

// The order carries meaning, from largest to smallest: other functions here work with the position
// in this list. The strings also serve as folder names.
QStringList symbol_echelons() {
    return {QStringLiteral("Army Group"), QStringLiteral("Army"),    QStringLiteral("Corps"),
            QStringLiteral("Division"),   QStringLiteral("Brigade"), QStringLiteral("Regiment"),
            QStringLiteral("Battalion"),  QStringLiteral("Company"), QStringLiteral("Platoon"),
            QStringLiteral("Squad")};
}

QStringList symbol_names(const QString& echelon) {
    // Headquarters symbols exist from the division upwards.
    const bool command = symbol_echelons().indexOf(echelon) <= 3;
    // Division is at position 3 and is the last to get the full list; Brigade at 4 gets the
    // thirteen names without the headquarters.
    QStringList names;
    for (const SymbolType& t : kSymbols)
        if (command || QLatin1String(t.name) != QLatin1String("Headquarters"))
            names << QString::fromLatin1(t.name);
    return names;
}

QImage symbol_picture(const QString& echelon, const QString& name, bool small) {
    // The odd widths give a true middle column, 7 or 14, on which the mark and the frame are
    // centred.
    Sprite s(small ? 15 : 29, small ? 16 : 31);
    echelon_mark(s, static_cast<int>(symbol_echelons().indexOf(echelon)), small);
    // The frame hangs like a flag from a staff at its lower left corner.
    if (small) {
        // The frame starts at row 6, clear of the small mark in rows 2 to 4, and the staff runs
        // down to the last row.
        s.rect(1, 6, 13, 13);
        s.line(1, 13, 1, 15);
    } else {
        // Two nested rectangles make a border two pixels thick, matched by a staff two columns
        // wide.
        s.rect(3, 10, 25, 26);
        s.rect(4, 11, 24, 25);
        s.line(3, 26, 3, 30);
        s.line(4, 26, 4, 30);
    }
    // An unknown name still gives a picture, with the echelon mark and an empty frame.
    if (const SymbolType* t = find_symbol(name)) {
        const UnitType type{name, t->marks, QString::fromLatin1(t->letters)};
        // (7, 9.5) is the middle of the small frame, halfway between rows 6 and 13; (14, 18) is
        // the middle of the large one.
        if (small) draw_marks(s, type, 7, 9.5, 5, 2.5, true, false);
        else draw_marks(s, type, 14, 18, 9, 6, false, true);
    }
    return s.image();
}

QImage target_icon(bool safe) {
    QImage img(17, 17, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    const QRgb ring = safe ? qRgb(0, 150, 40) : qRgb(215, 20, 20);
    const QRgb hair = qRgb(0, 0, 0);
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 17; ++x) {
            const double d = std::hypot(x - 8, y - 8);
            // Pixel centres from 5.2 to 7.4 away from (8, 8) form the ring. The hairs come second
            // and so cut across it, and they stop short of the centre: columns 6, 7, 9 and 10 of
            // the middle row stay transparent around the single centre pixel.
            if (d >= 5.2 && d <= 7.4) img.setPixel(x, y, ring);
            if ((x == 8 && (y <= 5 || y >= 11)) || (y == 8 && (x <= 5 || x >= 11)) || (x == 8 && y == 8))
                img.setPixel(x, y, hair);
        }
    return img;
}

// A failed write does not stop the rest; the log gathers the outcomes and decides the return
// value.
bool write_symbol_pictures(const QString& pictures_dir, QString* error) {
    WriteLog log;
    QString e;
    for (const QString& echelon : symbol_echelons()) {
        const QString dir = pictures_dir + QStringLiteral("/tacger/") + echelon + QLatin1Char('/');
        QStringList files;
        for (const QString& name : symbol_names(echelon)) {
            // The bare file name is listed once, since the large and the zoom picture share it and
            // differ only in folder.
            files << name + QStringLiteral(".gif");
            log.check(
                write_gif(dir + name + QStringLiteral(".gif"), symbol_picture(echelon, name, false), &e), e);
            log.check(write_gif(dir + QStringLiteral("zoom/") + name + QStringLiteral(".gif"),
                                symbol_picture(echelon, name, true), &e),
                      e);
        }
        log.check(write_file(dir + QStringLiteral("list.txt"), crlf_lines(files), &e), e);
    }
    log.check(write_gif(pictures_dir + QStringLiteral("/trpgreen.gif"), target_icon(true), &e), e);
    log.check(write_gif(pictures_dir + QStringLiteral("/trpred.gif"), target_icon(false), &e), e);
    // error may be null, and it is left untouched when the writes succeed.
    if (!log.ok() && error) *error = log.error();
    return log.ok();
}

}  // namespace vimra::mkfolder
