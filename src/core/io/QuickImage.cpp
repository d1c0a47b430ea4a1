/*
 * Picks the reader by the file's extension and shrinks its result to `maxEdge`. JPEGs are then
 * turned by their EXIF orientation; RAW previews already arrive upright, and errors pass through
 * unchanged.
 */
#include "io/QuickImage.h"

#include "io/Jpeg.h"
#include "io/Orientation.h"
#include "io/RawFile.h"
#include "io/Resample.h"

namespace velmora {

Result<RgbImage> quickImage(const std::filesystem::path& file, int maxEdge) {
    if (isRawFile(file))
        return rawEmbeddedPreview(file, maxEdge).map([maxEdge](const RgbImage& image) {
            return fitWithin(image, maxEdge);
        });
    return jpeg::decodeFile(file, maxEdge).map([&file, maxEdge](const RgbImage& image) {
        return oriented(fitWithin(image, maxEdge), exifOrientation(file));
    });
}

}  // namespace velmora
