#pragma once
// Slot lengths of the five record files. A slot's length is part of the file format: item k
// always starts at byte k * length, so these values can never change.

namespace vimra {

inline constexpr int kUnitSlotLength = 6500;      // .uni
inline constexpr int kArrowSlotLength = 100;      // .arw
inline constexpr int kObjectiveSlotLength = 200;  // .obj
inline constexpr int kMapAreaSlotLength = 300;    // .map
inline constexpr int kPolylineSlotLength = 300;   // .pol

// Bounds accepted by the container; the first slot must at least hold the 2-byte count.
inline constexpr int kMinSlotLength = 2;
inline constexpr int kMaxSlotLength = 1 << 20;

}  // namespace vimra
