#pragma once

#include "io/RgbImage.h"

#include <QImage>

namespace velmora::ui {

// A copy of the picture as a QImage for painting; a null image for an empty picture.
QImage toQImage(const RgbImage& picture);

}  // namespace velmora::ui
