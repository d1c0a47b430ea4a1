/*
 * Moves pictures between linear float images and 8-bit bitmaps. Image rows count upwards from the
 * bottom and bitmap rows downwards from the top, so each copy loop here mirrors the row index.
 * Colour passes through the sRGB curve, while masks and class maps are scaled by 255 alone. The
 * renders first round their rectangle to whole pixels, and scaledRGBA8 falls back on renderRGBA8
 * when its banded shortcut does not apply.
 */
#include "analysis/AnalysisImage.h"

#include "image/AreaShrink.h"
#include "image/Node.h"
#include "image/Render.h"
#include "util/Srgb.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <optional>

namespace velmora::PhotoAnalyzer {

namespace {

// storeRGBA8 reinterprets a row of pixels as plain floats; padding inside float4 would shift the
// channels.
static_assert(sizeof(float4) == 4 * sizeof(float), "a row of pixels is a run of floats");

void storeRGBA8(const float4* src, int width, std::uint8_t* dst) {
    linearRGBAToSrgb8(reinterpret_cast<const float*>(src), width, dst);
}

}  // namespace

Bitmap8 renderRGBA8(const Image& image, const Rect& rect) {
    const Rect r = rect.integral();
    const PixelBuffer pixels = render(image, r);
    Bitmap8 picture(pixels.width(), pixels.height(), 4);
    const PixelView view = pixels.view();
    // With y0 = 10 and a height of 4, top 0 reads image row 13 and top 3 reads row 10. Row
    // pointers are indexed by absolute x, hence the added x0.
    for (int top = 0; top < picture.height; ++top)
        storeRGBA8(view.row(view.y0() + picture.height - 1 - top) + view.x0(), picture.width, picture.row(top));
    return picture;
}

Bitmap8 scaledRGBA8(const Image& image, float scale) {
    // Rows a band holds: a few hundred kilobytes of floats, read back while they are in cache.
    constexpr int kBandRows = 16;
    const Image scaled = image.applyingFilter("CILanczosScaleTransform", {{"inputScale", scale}});
    const Rect from = image.extent(), to = scaled.extent();
    // Pixels in place at the origin that shrink by area: each band of rows is encoded as it is
    // made, where the render would write a frame of floats and the encoding read it all again.
    const bool atOrigin = from.x == 0 && from.y == 0 && from == from.integral() && to.x == 0 && to.y == 0;
    // Without an image node, or when the node offers no view of its pixels, this stays empty and
    // the general render at the end does the work.
    const std::optional<PixelView> pixels = atOrigin && image.node() ? image.node()->view(from) : std::nullopt;
    if (pixels) {
        Bitmap8 picture(int(to.width), int(to.height), 4);
        const int width = picture.width, height = picture.height;
        const bool shrunk =
            shrinkRowsInBands(*pixels, width, height, kBandRows, [&](int first, int end, const float4* rows) {
                // Bands come in image order, bottom row first: in a picture 40 rows high, output
                // rows 0 to 15 fill bitmap rows 39 down to 24.
                for (int o = first; o < end; ++o)
                    storeRGBA8(rows + std::size_t(o - first) * std::size_t(width), width, picture.row(height - 1 - o));
            });
        // A refused shrink drops this bitmap, and the picture is rendered whole instead.
        if (shrunk) return picture;
    }
    return renderRGBA8(scaled, to);
}

void forEachRGBA8Row(const Image& image, const Rect& rect, const RGBA8RowSink& row) {
    constexpr int kBandRows = 64;
    const Rect r = rect.integral();
    if (r.isEmpty() || r.isInfinite()) return;
    const int width = int(r.width), height = int(r.height);
    // One row, overwritten for the next: a sink that wants to keep the pixels must copy them
    // before it returns.
    std::vector<std::uint8_t> encoded(std::size_t(width) * 4);
    RenderResources resources;
    for (int band = 0; band < height; band += kBandRows) {
        // The last band takes what is left: 150 rows go as 64, 64 and 22.
        const int rows = std::min(kBandRows, height - band);
        // Bands are counted from the top but placed from the bottom: with r.y = 0 and 150 rows,
        // they start at y = 86, 22 and 0.
        PixelPool::Lease pixels = resources.pool().acquire({r.x, r.maxY() - band - rows, r.width, double(rows)});
        renderInto(image, pixels.span(), resources);
        const PixelView view = pixels.view();
        for (int k = 0; k < rows; ++k) {
            storeRGBA8(view.row(view.y0() + rows - 1 - k) + view.x0(), width, encoded.data());
            row(band + k, encoded.data());
        }
    }
}

Image imageFromRGBA8(const Bitmap8& picture) {
    // The table serves the colour channels only; alpha carries no transfer curve and is just
    // divided by 255.
    const auto& linear = srgbToLinearTable();
    PixelBuffer pixels(Rect{0, 0, double(picture.width), double(picture.height)});
    for (int top = 0; top < picture.height; ++top) {
        const std::uint8_t* src = picture.row(top);
        float4* dst = pixels.span().row(picture.height - 1 - top);
        for (int x = 0; x < picture.width; ++x, src += 4)
            dst[x] = {linear[src[0]], linear[src[1]], linear[src[2]], src[3] / 255.0f};
    }
    return Image::fromPixels(std::move(pixels));
}

Bitmap8 renderGrey8(const Image& image, const Rect& rect) {
    const Rect r = rect.integral();
    const PixelBuffer pixels = render(image, r);
    Bitmap8 mask(pixels.width(), pixels.height(), 1);
    const PixelView view = pixels.view();
    for (int top = 0; top < mask.height; ++top) {
        const float4* src = view.row(view.y0() + mask.height - 1 - top) + view.x0();
        std::uint8_t* dst = mask.row(top);
        // Adding 0.5 before the cut rounds to nearest: 0.5 becomes 128. The clamp comes first
        // because a value outside 0…255 would not fit the byte.
        for (int x = 0; x < mask.width; ++x) dst[x] = std::uint8_t(std::clamp(src[x].r, 0.0f, 1.0f) * 255 + 0.5f);
    }
    return mask;
}

Image imageOfMap(const Bitmap8& map) {
    PixelBuffer pixels(Rect{0, 0, double(map.width), double(map.height)});
    const int c = map.channels;
    for (int top = 0; top < map.height; ++top) {
        const std::uint8_t* src = map.row(top);
        float4* dst = pixels.span().row(map.height - 1 - top);
        for (int x = 0; x < map.width; ++x, src += c) {
            const float r = src[0] / 255.0f;
            // Alpha is set to 1 even for a four-channel map, whose fourth score is dropped.
            dst[x] = c >= 3 ? float4{r, src[1] / 255.0f, src[2] / 255.0f, 1} : float4{r, r, r, 1};
        }
    }
    return Image::fromPixels(std::move(pixels));
}

Bitmap8 stretchedMask(const Bitmap8& mask, int width, int height) {
    Bitmap8 out(width, height, 1);
    // An empty mask gives a mask of the requested size filled with zeros.
    if (mask.empty() || width <= 0 || height <= 0) return out;
    // A header over the mask's own bytes, without a copy; the cast only satisfies cv::Mat, as the
    // source is just read.
    const cv::Mat source(mask.height, mask.width, CV_8UC(mask.channels), const_cast<std::uint8_t*>(mask.data.data()));
    cv::Mat grey;
    if (mask.channels == 1) grey = source;
    else cv::extractChannel(source, grey, 0);
    // Wraps the result's memory. Size and type already match what resize would make, so it writes
    // straight into `out` and does not allocate.
    cv::Mat dst(height, width, CV_8UC1, out.data.data());
    cv::resize(grey, dst, dst.size(), 0, 0, cv::INTER_LINEAR);
    return out;
}

}  // namespace velmora::PhotoAnalyzer
