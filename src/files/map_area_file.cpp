/*
 * Packs map areas into fixed slots and reads them back, refusing the whole image at the first bad
 * item. Reading takes the count, unpacks the name and numbers of each slot, then its nodes, whose
 * offset depends on the length of the name. Each item is checked before the next is read. Writing
 * packs every area in memory and passes them on in one call.
 */
#include "files/map_area_file.h"

#include "files/record_file.h"
#include "files/record_slots.h"
#include "files/zoom_safe.h"
#include "platform/core/codepage.h"
#include "platform/core/run_time_error.h"

#include <QtEndian>

namespace vimra {
namespace {

int map_area_error(const MapArea& a) {
    if (a.fill_mode < kFillNone || a.fill_mode > kFillPattern) return err::kInvalidPropertyValue;
    if (a.fill_mode == kFillPattern && (a.fill < 0 || a.fill > 5)) return err::kInvalidPropertyValue;
    if (a.draw_mode != kDrawOpaque && a.draw_mode != kDrawSemiTransparent) return err::kInvalidPropertyValue;
    // This range test must precede the loop, which uses next_node as its bound for indexing nodes.
    // next_node is one past the last corner in use: 1 means no corners, and 21 checks nodes 1 to
    // 20. Node 0 and unused nodes are not checked.
    if (a.next_node < 1 || a.next_node > kMaxNodes + 1) return err::kSubscriptOutOfRange;
    for (int j = 1; j < a.next_node; ++j) {
        const MapPoint& p = a.nodes[static_cast<std::size_t>(j)];
        if (!zoom_safe<32>(p.x) || !zoom_safe<32>(p.y)) return err::kOverflow;
    }
    return 0;
}

// The 21 nodes straight from the slot's bytes where the file holds them whole: they are most of an
// item, and taking them member by member costs a load several times the reading of the file.
void unpack_nodes(ItemReader& r, QByteArrayView slot, MapArea& a) {
    const int at = r.position();
    constexpr int kNodeBytes = 8 * (kMaxNodes + 1);
    // The fallback lets the reader run past the held bytes, so that ok() or within_data() reports
    // the shortage. The direct path leaves the reader's position before the nodes, so no further
    // member may be read from it afterwards.
    if (!r.ok() || at + kNodeBytes > slot.size()) {
        r.read_points(a.nodes);
        return;
    }
    const char* p = slot.data() + at;
    for (MapPoint& node : a.nodes) {
        node.x = qFromLittleEndian<qint32>(p);
        node.y = qFromLittleEndian<qint32>(p + 4);
        p += 8;
    }
}

void unpack_fixed(ItemReader& r, MapArea& a) {
    a.name = r.read_text();
    a.fill_mode = r.read_i16();
    a.draw_mode = r.read_i16();
    a.fill = r.read_i32();
    a.next_node = r.read_i16();
}

}  // namespace

// The fixed part is 12 bytes for the name's length and the four numbers, plus 21 nodes of 8 bytes:
// 180 of 300, leaving 120.
int map_area_name_room() { return kMapAreaSlotLength - kMapAreaItemFixedBytes; }

void pack_map_area(ItemWriter& w, const MapArea& a) {
    w.write_text(a.name);
    w.write_i16(a.fill_mode);
    w.write_i16(a.draw_mode);
    w.write_i32(a.fill);
    w.write_i16(a.next_node);
    w.write_points(a.nodes);
}

void unpack_map_area(ItemReader& r, MapArea& a) {
    unpack_fixed(r, a);
    r.read_points(a.nodes);
}

bool map_area_name_fits(const QString& name) { return to_ansi(name).size() <= map_area_name_room(); }

MapAreaFileItems read_map_area_items(const RecordImage& image) {
    MapAreaFileItems out;
    const int n = image.count();
    if (n < 0) {
        out.error = err::kBadRecordNumber;
        return out;
    }
    out.items.resize(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        const QByteArrayView slot = image.item_bytes(k + 1);
        // The array borrows the slot's bytes without copying them, so they must stay alive while
        // the reader is in use.
        ItemReader r(QByteArray::fromRawData(slot.data(), slot.size()), image.slot_length());
        MapArea& a = out.items[static_cast<std::size_t>(k)];
        unpack_fixed(r, a);
        unpack_nodes(r, slot, a);
        // The order matters: lost bytes read as zero, so a cut-off next_node would otherwise be
        // reported as a bad subscript instead of the end of the file.
        out.error = !r.ok()            ? error_number(r.failure())
                    : !r.within_data() ? err::kInputPastEndOfFile
                                       : map_area_error(a);
        if (out.error != 0) {
            out.items.clear();
            return out;
        }
    }
    return out;
}

FileStatus write_map_area_file(const QString& path, std::span<const MapArea> areas) {
    std::vector<ItemWriter> items(areas.size());
    for (std::size_t k = 0; k < areas.size(); ++k) pack_map_area(items[k], areas[k]);
    return write_record_file(path, kMapAreaSlotLength, items);
}

}  // namespace vimra
