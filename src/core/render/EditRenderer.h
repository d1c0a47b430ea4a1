#pragma once

#include "edit/CropSettings.h"
#include "image/Image.h"
#include "io/RgbImage.h"
#include "render/TemperatureTint.h"
#include "util/Geometry.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmora {

// Turns a photo and its edit into pixels: file loading and the render pipeline.
class EditRenderer {
public:
    // Lower-case extensions of the files developed as camera RAW.
    static const std::set<std::string>& rawExtensions();
    // Every extension accepted as a photo: the RAW ones and the common image formats.
    static const std::set<std::string>& imageExtensions();
    static bool isRAW(const std::filesystem::path& file);

    // The decoded photo in linear sRGB, upright, with its extent starting at (0, 0); absent when
    // the file cannot be decoded. RAW files are developed by LibRaw; when that fails (or the file
    // only has a RAW name) the content is read by the ordinary image readers, 8 or 16 bits, with
    // an embedded colour profile converted to linear sRGB.
    static std::optional<Image> load(const std::filesystem::path& file);

    // An upright thumbnail whose longer side is at most `maxSide` (never enlarged), and the
    // upright pixel size of the whole photo. Absent for RAW files (without opening them) and for
    // anything unreadable. JPEGs are decoded at a reduced DCT scale.
    struct QuickPicture {
        RgbImage picture;
        int fullWidth = 0;
        int fullHeight = 0;
    };
    static std::optional<QuickPicture> quickPicture(const std::filesystem::path& file, double maxSide);

    // The image scaled down to fit `maxSide` (never enlarged) and rendered now into half-float
    // linear pixels at the origin, so values above 1 survive. Absent when nothing can be rendered.
    std::optional<Image> proxy(const Image& image, double maxSide) const;
    // An 8-bit sRGB picture as half-float linear pixels at the origin.
    std::optional<Image> proxy(const RgbImage& picture) const;

    // A RAW file's as-shot white balance, in the temperature and tint of whitebalance::; absent
    // for files that are not RAW or that LibRaw cannot open.
    static std::optional<whitebalance::TemperatureTint> rawAsShot(const std::filesystem::path& file);

    // The default tone look of scene-linear RAW pixels: the kernel "rawLook" over the extent.
    static Image rawLook(const Image& image);

    // The crop settings as the last geometric stage: perspective, stretch, scale and offset,
    // straightening with automatic fill, flips, the crop rectangle and quarter turns. Identity
    // settings return the very same image; the result starts at (0, 0).
    Image crop(const Image& image, const CropSettings& settings) const;
    // Where the corners of a width × height frame go under the settings' perspective, flips,
    // stretch, scale, offset and rotation (and, with `constrain`, the zoom that keeps the frame
    // covered): relative to the centre, y up, in the order bottom-left, bottom-right, top-right,
    // top-left of the untransformed frame.
    static std::array<PointD, 4> transformCorners(const CropSettings& settings, double width, double height);
    // Turned by quarter turns clockwise (taken modulo 4, so −1 is 3), moved to start at (0, 0).
    static Image turned(const Image& image, std::int64_t quarterTurns);
};

// Whether the quadrilateral `corners` (at least four, in order), scaled by `scale`, contains every
// point, within a tolerance of 0.000001 × width × height; the crop geometry's cover test.
bool quadrilateralCovers(const std::vector<PointD>& corners, const std::vector<PointD>& points, double scale,
                         double width, double height);

}  // namespace velmora
