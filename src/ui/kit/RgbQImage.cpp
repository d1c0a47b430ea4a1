/*
 * Converts the app's RGB pixel buffer into a QImage that owns its pixels.
 */
#include "kit/RgbQImage.h"

namespace velmora::ui {

QImage toQImage(const RgbImage& picture) {
    if (picture.empty()) return {};
    // This constructor only wraps the buffer, so copy() is what lets the result outlive `picture`.
    // The explicit stride is needed because rows are packed at three bytes a pixel, where QImage
    // would otherwise expect 4-byte alignment.
    return QImage(picture.pixels.data(), picture.width, picture.height, picture.width * 3, QImage::Format_RGB888)
        .copy();
}

}  // namespace velmora::ui
