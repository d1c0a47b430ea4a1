#include "phone/LookPanelGeometry.h"

#include <algorithm>
#include <cmath>

namespace velmora::ui {

LookPanelGeometry lookPanelGeometry(double screenWidth, double screenHeight, bool sliderShown) {
    LookPanelGeometry geometry;
    const double inner = screenWidth - 2 * kLookGridInset;
    geometry.columns =
        std::max(1, static_cast<int>(std::floor((inner + kLookGridSpacing) / (kLookCellMinimum + kLookGridSpacing))));
    geometry.cell = (inner - (geometry.columns - 1) * kLookGridSpacing) / geometry.columns;
    // The slider row (or the folder row alone), one row of cells with its name line and gaps, the
    // action row and the bar's reserve.
    const double content =
        (sliderShown ? 90 : 52) + std::min(geometry.cell, kLookCellMaximum) + 6 + 3 + 14 + 10 + 28 + 64;
    const double third = screenHeight / 3;
    const double floorValue = third < 230 ? 184 : third - 46;
    geometry.height = std::min(screenHeight * 0.5, std::max(content, floorValue));
    return geometry;
}

double artPhotoY(double width, double height, double focusY, double aspect) {
    const double photoHeight = width * aspect;
    return std::min(0.0, std::max(height - photoHeight, 0.42 * height - focusY * photoHeight));
}

}  // namespace velmora::ui
