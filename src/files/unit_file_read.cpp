/*
 * Reads all items into memory and accepts or refuses them together. Unpacking runs over every
 * record first and the range checks only after that, so an unreadable item is told apart from a
 * readable one with bad values.
 */
#include "files/unit_file_read.h"

#include "files/unit_file.h"
#include "files/unit_item_check.h"

#include <utility>

namespace vimra {
namespace {

template <typename Record, typename Unpack>
ReadFailure read_all(const RecordImage& image, std::span<Record> out, Unpack unpack) {
    // Record i comes from item i + 1. The first failure ends the loop, leaving later records
    // untouched.
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The slot's bytes are read where the image holds them, not copied.
        const QByteArrayView slot = image.item_bytes(static_cast<int>(i) + 1);
        ItemReader r(QByteArray::fromRawData(slot.data(), slot.size()), image.slot_length());
        unpack(r, out[i]);
        if (!r.ok()) return r.failure();
    }
    return ReadFailure::None;
}

int first_error(std::span<const Unit> records) {
    // Returns the first nonzero error in item order; an empty span gives 0.
    for (const Unit& u : records)
        if (const int e = unit_error(u)) return e;
    return 0;
}

}  // namespace

UnitFileItems read_unit_items_into(const RecordImage& image, std::span<Unit> dest) {
    UnitFileItems out;
    if (read_all(image, dest, [](ItemReader& r, Unit& u) { unpack_unit(r, u); }) != ReadFailure::None) {
        // The reader's own failure is dropped here, since the old layout may still read the file.
        out.needs_conversion = true;
        return out;
    }
    out.error = first_error(dest);
    return out;
}

UnitFileItems read_unit_items(const RecordImage& image, int n) {
    // n must not be negative: the cast would turn it into a huge size.
    std::vector<Unit> units(static_cast<std::size_t>(n));
    UnitFileItems out = read_unit_items_into(image, units);
    if (out.ok()) out.units = std::move(units);
    return out;
}

UnitFileItems read_previous_version_items(const RecordImage& image, int n) {
    UnitFileItems out;
    std::vector<OldUnit> old(static_cast<std::size_t>(n));
    if (const ReadFailure failure = read_all(image, std::span<OldUnit>(old),
                                             [](ItemReader& r, OldUnit& u) { unpack_old_unit(r, u); });
        failure != ReadFailure::None) {
        // No further layout is tried, so here the read failure becomes the error.
        out.error = error_number(failure);
        return out;
    }
    out.units.reserve(old.size());
    for (const OldUnit& u : old) out.units.push_back(unit_from_old(u));
    out.error = first_error(out.units);
    if (out.error != 0) out.units.clear();
    return out;
}

}  // namespace vimra
