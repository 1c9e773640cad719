/*
 * Turns unit records into file items and back. Items are packed without gaps, so packing and
 * unpacking have to name the same members in the same order: a member added, moved or retyped in
 * one list needs the same change in the other. The current layout is the old one with three
 * members appended, so the current pair calls the old pair first and then handles its own tail.
 * Saving packs every unit into its own writer before the record file gets the whole list.
 */
#include "files/unit_file.h"

#include "files/record_file.h"
#include "files/record_slots.h"

#include <vector>

namespace vimra {
namespace {

// The 1-based arrays without their unused slot 0.
template <typename T, std::size_t N>
std::span<const T> from_one(const std::array<T, N>& a) {
    // A view, not a copy: for an array of 21 it covers elements 1 to 20, and it is valid only as
    // long as the array itself.
    return std::span<const T>(a).subspan(1);
}
// Chosen when the record is not const, so that the reader fills the record's own array through the
// span.
template <typename T, std::size_t N>
std::span<T> from_one(std::array<T, N>& a) {
    return std::span<T>(a).subspan(1);
}

}  // namespace

void pack_old_unit(ItemWriter& w, const OldUnit& u) {
    w.write_text(u.side);
    w.write_i16(u.top);
    w.write_i16(u.left);
    w.write_text(u.name);
    w.write_text(u.type_text);
    w.write_i16(u.echelon);
    w.write_i16(u.type_picture);
    w.write_i32(u.color);
    w.write_i16(u.supply);
    w.write_i16(u.force_count);
    // The force-element arrays go out whole from element 0, whatever force_count says; the number
    // of fields in an item never depends on a count.
    w.write_texts(u.fe_name);
    w.write_i16s(u.fe_qty);
    w.write_i16s(u.fe_strength);
    w.write_texts(u.fe_exp);
    w.write_text(u.experience);
    w.write_i16(u.orientation);
    w.write_points(from_one(u.aoo_points));
    w.write_i16(u.aoo_count);
    w.write_points(from_one(u.wpt_points));
    w.write_i16(u.wpt_count);
    w.write_taggeds(from_one(u.wpt_datetime));
    w.write_taggeds(from_one(u.wpt_speed));
    w.write_tagged(u.orders_start);
    w.write_tagged(u.orders_end);
    w.write_text(u.free_text);
    w.write_text(u.orders_speed);
    w.write_text(u.orders_combatmode);
    w.write_i16(u.fow);
    w.write_i16(u.hidden);
    w.write_text(u.orders_endcoord);
    w.write_text(u.player_name);
    w.write_text(u.player_email);
    w.write_text(u.gm_name);
    w.write_text(u.gm_email);
    w.write_text(u.parent);
    w.write_texts(from_one(u.reserved_text));
    w.write_i16(u.reserved_text_count);
}

void pack_unit(ItemWriter& w, const Unit& u) {
    // A Unit passes as its OldUnit part here. The three members that follow account for the 6
    // bytes between the smallest items, 746 and 752.
    pack_old_unit(w, u);
    w.write_tagged(u.orders_color);
    w.write_text(u.symbol_size);
    w.write_text(u.symbol_file);
}

ItemWriter packed_unit(const Unit& u) {
    ItemWriter w;
    pack_unit(w, u);
    return w;
}

void unpack_old_unit(ItemReader& r, OldUnit& u) {
    // No file holds slot 0 of the 1-based arrays; a record read in place keeps none of its old ones.
    u.aoo_points[0] = {};
    u.wpt_points[0] = {};
    u.wpt_datetime[0] = TaggedValue{};
    u.wpt_speed[0] = TaggedValue{};
    u.reserved_text[0] = QString();
    u.side = r.read_text();
    u.top = r.read_i16();
    u.left = r.read_i16();
    u.name = r.read_text();
    u.type_text = r.read_text();
    u.echelon = r.read_i16();
    u.type_picture = r.read_i16();
    u.color = r.read_i32();
    u.supply = r.read_i16();
    u.force_count = r.read_i16();
    r.read_texts(u.fe_name);
    r.read_i16s(u.fe_qty);
    r.read_i16s(u.fe_strength);
    r.read_texts(u.fe_exp);
    u.experience = r.read_text();
    u.orientation = r.read_i16();
    r.read_points(from_one(u.aoo_points));
    // The count follows its points and plays no part in reading them; its range is left to the
    // unit checks.
    u.aoo_count = r.read_i16();
    r.read_points(from_one(u.wpt_points));
    u.wpt_count = r.read_i16();
    r.read_taggeds(from_one(u.wpt_datetime));
    r.read_taggeds(from_one(u.wpt_speed));
    u.orders_start = r.read_tagged();
    u.orders_end = r.read_tagged();
    u.free_text = r.read_text();
    u.orders_speed = r.read_text();
    u.orders_combatmode = r.read_text();
    u.fow = r.read_i16();
    u.hidden = r.read_i16();
    u.orders_endcoord = r.read_text();
    u.player_name = r.read_text();
    u.player_email = r.read_text();
    u.gm_name = r.read_text();
    u.gm_email = r.read_text();
    u.parent = r.read_text();
    r.read_texts(from_one(u.reserved_text));
    u.reserved_text_count = r.read_i16();
}

void unpack_unit(ItemReader& r, Unit& u) {
    unpack_old_unit(r, u);
    u.orders_color = r.read_tagged();
    u.symbol_size = r.read_text();
    u.symbol_file = r.read_text();
}

FileStatus write_unit_file(const QString& path, std::span<const Unit> units) {
    std::vector<ItemWriter> items;
    items.reserve(units.size());
    // Keeps the order of the span, so units[0] becomes item 1.
    for (const Unit& u : units) items.push_back(packed_unit(u));
    return write_record_file(path, kUnitSlotLength, items);
}

}  // namespace vimra
