#include "files/unit_item_check.h"

#include "model/unit_names.h"
#include "platform/core/run_time_error.h"

#include <array>

namespace vimra {
namespace {

bool within(int v, int low, int high) { return v >= low && v <= high; }

constexpr int kLastTypePicture = kFirstOpforPicture + kPicturesPerSide - 1;  // 194

const std::array<QLatin1String, 10> kSymbolFolders{
    QLatin1String{"Army Group"}, QLatin1String{"Army"},     QLatin1String{"Corps"},
    QLatin1String{"Division"},   QLatin1String{"Brigade"},  QLatin1String{"Regiment"},
    QLatin1String{"Battalion"},  QLatin1String{"Company"},  QLatin1String{"Platoon"},
    QLatin1String{"Squad"}};

bool is_symbol_folder(const QString& s) {
    for (const QLatin1String folder : kSymbolFolders)
        if (s == folder) return true;
    return false;
}

bool is_symbol_file(const QString& f) {
    static const QString kSuffix = QStringLiteral(".gif");
    if (f.size() <= 1 + kSuffix.size() || !f.startsWith(u'\\') || !f.endsWith(kSuffix)) return false;
    const QString name = f.mid(1, f.size() - 1 - kSuffix.size());
    if (name.contains(QStringLiteral(".."))) return false;
    for (const QChar c : name)
        if (c == u'\\' || c == u'/' || c == u':' || c.unicode() < 0x20) return false;
    return true;
}

}  // namespace

bool is_loadable_symbol(const QString& symbol_size, const QString& symbol_file) {
    if (symbol_size.isEmpty() && symbol_file.isEmpty()) return true;
    return is_symbol_folder(symbol_size) && is_symbol_file(symbol_file);
}

int old_unit_error(const OldUnit& u) {
    const bool ok = within(u.echelon, kFirstEchelon, kLastEchelon) &&
                    within(u.type_picture, kFirstBlueforPicture, kLastTypePicture) &&
                    within(u.force_count, 0, kMaxForceElements) &&
                    within(u.orientation, 0, kOrientationGeneral) &&
                    within(u.aoo_count, 0, kMaxAooPoints) && within(u.wpt_count, 0, kMaxPathNodes) &&
                    within(u.reserved_text_count, 0, kMaxReservedTexts);
    return ok ? 0 : err::kSubscriptOutOfRange;
}

int unit_error(const Unit& u) {
    if (const int e = old_unit_error(u)) return e;
    return is_loadable_symbol(u.symbol_size, u.symbol_file) ? 0 : err::kBadFileNameOrNumber;
}

}  // namespace vimra
