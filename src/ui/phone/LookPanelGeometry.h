#pragma once

namespace velmora::ui {

// The looks panel's grid and height on a screen of W × H points: columns of at least 76 with a
// spacing of 10 inside an inset of 16 a side, and a height between a third of the screen (less
// its bar) and half of it, enough for one row of cells under the strength slider when it shows.
struct LookPanelGeometry {
    int columns = 1;
    double cell = 0;
    double height = 0;
};

inline constexpr double kLookGridSpacing = 10;
inline constexpr double kLookGridInset = 16;
inline constexpr double kLookCellMinimum = 76;
inline constexpr double kLookCellMaximum = 120;

LookPanelGeometry lookPanelGeometry(double screenWidth, double screenHeight, bool sliderShown);

// Where a picture of height ÷ width `aspect` sits in a W × H frame: it fills the width, keeps its
// point of interest (`focusY`, 0 top … 1 bottom) near 42 % of the frame's height, never moves down
// and never leaves a gap below.
double artPhotoY(double width, double height, double focusY, double aspect);

}  // namespace velmora::ui
