#include "files/unit_file_read.h"

#include "files/unit_file.h"
#include "files/unit_item_check.h"

namespace vimra {
namespace {

template <typename Record, typename Unpack>
ReadFailure read_all(const RecordImage& image, std::vector<Record>& out, int n, Unpack unpack) {
    out.clear();
    out.resize(static_cast<std::size_t>(n));
    for (int k = 1; k <= n; ++k) {
        // The slot's bytes are read where the image holds them, not copied.
        const QByteArrayView slot = image.item_bytes(k);
        ItemReader r(QByteArray::fromRawData(slot.data(), slot.size()), image.slot_length());
        unpack(r, out[static_cast<std::size_t>(k) - 1]);
        if (!r.ok()) {
            out.clear();
            return r.failure();
        }
    }
    return ReadFailure::None;
}

int first_error(const std::vector<Unit>& records) {
    for (const Unit& u : records)
        if (const int e = unit_error(u)) return e;
    return 0;
}

void check_all(UnitFileItems& out) {
    out.error = first_error(out.units);
    if (out.error != 0) out.units.clear();
}

}  // namespace

UnitFileItems read_unit_items(const RecordImage& image, int n) {
    UnitFileItems out;
    if (read_all(image, out.units, n, [](ItemReader& r, Unit& u) { unpack_unit(r, u); }) !=
        ReadFailure::None) {
        out.needs_conversion = true;
        return out;
    }
    check_all(out);
    return out;
}

UnitFileItems read_previous_version_items(const RecordImage& image, int n) {
    UnitFileItems out;
    std::vector<OldUnit> old;
    if (const ReadFailure failure = read_all(image, old, n,
                                             [](ItemReader& r, OldUnit& u) { unpack_old_unit(r, u); });
        failure != ReadFailure::None) {
        out.error = error_number(failure);
        return out;
    }
    out.units.reserve(old.size());
    for (const OldUnit& u : old) out.units.push_back(unit_from_old(u));
    check_all(out);
    return out;
}

}  // namespace vimra
