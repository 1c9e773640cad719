#pragma once
// Checks the item reader against a plain model of the packing rules, for the deterministic
// randomized test and the coverage-guided fuzzer alike.

#include <QByteArrayView>
#include <cstdint>
#include <span>
#include <string>

namespace vimra::check {

enum class Member : std::uint8_t { I16, I32, Text, Tagged, Point };
inline constexpr int kMemberKinds = 5;

// Reads `members` from one slot (what the file holds of it) and compares every value, the
// failure and its position with the model; a successfully read prefix must also pack back to the
// same bytes. Returns a description of the first disagreement, or an empty string.
std::string check_slot(QByteArrayView slot, int slot_length, std::span<const Member> members);

// One fuzz input: byte 0 picks a slot length, byte 1 the number of members and the next bytes
// their kinds; the rest is a whole file image, whose first few items are checked.
std::string check_input(QByteArrayView input);

}  // namespace vimra::check
