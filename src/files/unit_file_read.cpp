#include "files/unit_file_read.h"

#include "files/unit_file.h"
#include "files/unit_item_check.h"

namespace vimra {
namespace {

template <typename Record, typename Unpack>
ReadFailure read_all(const RecordImage& image, std::vector<Record>& out, int n, Unpack unpack) {
    out.assign(static_cast<std::size_t>(n), Record{});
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

template <typename Record, typename Check>
int first_error(const std::vector<Record>& records, Check check) {
    for (const Record& u : records)
        if (const int e = check(u)) return e;
    return 0;
}

}  // namespace

UnitFileItems read_unit_items(const RecordImage& image, int n) {
    UnitFileItems out;
    const ReadFailure current = read_all(image, out.units, n, [](ItemReader& r, Unit& u) { unpack_unit(r, u); });
    if (current == ReadFailure::None) {
        out.error = first_error(out.units, unit_error);
        if (!out.ok()) out.units.clear();
        return out;
    }

    out.previous_layout = true;
    if (read_all(image, out.old_units, n, [](ItemReader& r, OldUnit& u) { unpack_old_unit(r, u); }) !=
        ReadFailure::None) {
        out.error = error_number(current);
        return out;
    }
    out.error = first_error(out.old_units, old_unit_error);
    if (!out.ok()) out.old_units.clear();
    return out;
}

}  // namespace vimra
