/*
 * Packs objectives into fixed slots and reads them back as a complete list or an error number.
 * Each slot is unpacked through a reader, then tested for a reader failure, for missing bytes and
 * for bad values, in that order. Writing packs all objectives before a single call creates the
 * file.
 */
#include "files/objective_file.h"

#include "files/record_file.h"
#include "files/record_slots.h"
#include "files/zoom_safe.h"
#include "platform/core/codepage.h"
#include "platform/core/run_time_error.h"

namespace vimra {
namespace {

int objective_error(const Objective& o) {
    if (o.shape != kShapeRectangle && o.shape != kShapeOval) return err::kInvalidPropertyValue;
    if (o.draw_mode != kDrawOpaque && o.draw_mode != kDrawSemiTransparent) return err::kInvalidPropertyValue;
    if (o.width < 0 || o.height < 0) return err::kInvalidPropertyValue;
    // Sizes and positions are 16-bit, so they are held to the narrower zoom limit. Negative sizes
    // have already been refused above, while top and left may be negative.
    for (const std::int16_t v : {o.width, o.height, o.top, o.left})
        if (!zoom_safe<16>(v)) return err::kOverflow;
    return 0;
}

}  // namespace

// The name's 2-byte length, six 2-byte numbers and the 4-byte colour make 18 bytes, leaving 182 of
// 200.
int objective_name_room() { return kObjectiveSlotLength - kObjectiveItemFixedBytes; }

void pack_objective(ItemWriter& w, const Objective& o) {
    w.write_text(o.name);
    w.write_i16(o.width);
    w.write_i16(o.height);
    w.write_i32(o.fill_color);
    w.write_i16(o.shape);
    w.write_i16(o.draw_mode);
    w.write_i16(o.top);
    w.write_i16(o.left);
}

// No field carries a tag, so this order must match pack_objective exactly; a swap would shift or
// exchange values without a reader failure.
void unpack_objective(ItemReader& r, Objective& o) {
    o.name = r.read_text();
    o.width = r.read_i16();
    o.height = r.read_i16();
    o.fill_color = r.read_i32();
    o.shape = r.read_i16();
    o.draw_mode = r.read_i16();
    o.top = r.read_i16();
    o.left = r.read_i16();
}

bool objective_name_fits(const QString& name) { return to_ansi(name).size() <= objective_name_room(); }

ObjectiveFileItems read_objective_items(const RecordImage& image) {
    ObjectiveFileItems out;
    const int n = image.count();
    if (n < 0) {
        out.error = err::kBadRecordNumber;
        return out;
    }
    out.items.resize(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        const QByteArrayView slot = image.item_bytes(k + 1);
        ItemReader r(QByteArray::fromRawData(slot.data(), slot.size()), image.slot_length());
        Objective& o = out.items[static_cast<std::size_t>(k)];
        unpack_objective(r, o);
        // An item with a 5-byte name takes 23 bytes. If the file holds 23 the item is whole; with
        // 22 the last byte of left would read as zero, and within_data() catches it.
        out.error = !r.ok()            ? error_number(r.failure())
                    : !r.within_data() ? err::kInputPastEndOfFile
                                       : objective_error(o);
        if (out.error != 0) {
            // Items already accepted are dropped too, so a caller never sees part of a refused
            // file.
            out.items.clear();
            return out;
        }
    }
    return out;
}

FileStatus write_objective_file(const QString& path, std::span<const Objective> objectives) {
    std::vector<ItemWriter> items(objectives.size());
    for (std::size_t k = 0; k < objectives.size(); ++k) pack_objective(items[k], objectives[k]);
    return write_record_file(path, kObjectiveSlotLength, items);
}

}  // namespace vimra
