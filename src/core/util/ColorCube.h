#pragma once

namespace velmora {

// Edge lengths of the colour cubes the cube filter accepts, and so the LUT files the store keeps:
// 65 and 129 are common sizes of graded looks.
inline constexpr int kMinCubeDimension = 2;
inline constexpr int kMaxCubeDimension = 129;

}  // namespace velmora
