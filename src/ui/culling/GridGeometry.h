#pragma once

namespace velmora::ui {

// The photo grid's measures in points: cells of the thumbnail size, 10 apart, 12 of padding.
inline constexpr double kGridSpacing = 10;
inline constexpr double kGridPadding = 12;

// How many cells of `cellSize` fit across `width` less the padding, with the spacing between
// neighbours; never fewer than one.
int gridColumnCount(double width, double cellSize);

// A photo cell's height for its width: the picture (0.82 of the width) and the 20-point caption.
double photoCellHeight(double cellSize);

}  // namespace velmora::ui
