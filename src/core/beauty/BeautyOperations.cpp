#include "beauty/BeautyOperations.h"

#include "image/AreaReduce.h"
#include "image/BoundedMaximum.h"
#include "image/GeometryNodes.h"
#include "image/Kernels.h"
#include "image/Parallel.h"
#include "image/Render.h"
#include "render/stages/GPUGate.h"
#include "render/stages/StageTools.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

namespace velmora::beauty {

namespace {

// How far past a gradient's outer radius, in its own pixels, a resampled gradient can still read
// a lit pixel: the bilinear taps, with a pixel to spare.
constexpr double kTapReach = 3;

}  // namespace

double faceWidth(const PhotoAnalysis& analysis, const Rect& extent) {
    double widest = 0;
    for (const auto& face : analysis.faces) widest = std::max(widest, face.bounds.width);
    return widest * extent.width;
}

Image scaled(const Image& mask, const std::optional<Image>& map) {
    if (!map) return mask;
    return Kernels::shared().color("scaleMask").apply(mask.extent(), {mask, *map, 2.0f});
}

Image times(const Image& a, const Image& b) {
    const Rect e = a.extent();
    return Kernels::shared().color("multiplyMasks").apply(e, {a, b, white(e)});
}

std::optional<Image> mapChannel(const MaskImage& map, int channel, const Rect& extent) {
    if (!map || map->empty() || channel < 0 || channel >= map->channels) return std::nullopt;
    auto grey = std::make_shared<Bitmap8>(map->width, map->height, 1);
    const std::size_t count = std::size_t(map->width) * std::size_t(map->height);
    for (std::size_t i = 0; i < count; ++i)
        grey->data[i] = map->data[i * std::size_t(map->channels) + std::size_t(channel)];
    return PhotoAnalysis::mask(grey, extent);
}

std::optional<Image> skinChannel(const PhotoAnalysis& analysis, int channel, const Rect& extent) {
    return mapChannel(analysis.skinParse, channel, extent);
}

namespace {

// The first and last lit values of a row of `n` values `step` bytes apart; first == n when none is.
// A grey row is read eight bytes at a time: most rows of a feature mask are black throughout.
std::pair<int, int> litSpan(const std::uint8_t* p, int n, std::size_t step) {
    int first = 0;
    if (step == 1) {
        for (std::uint64_t word = 0; first + 8 <= n; first += 8) {
            std::memcpy(&word, p + first, 8);
            if (word) break;
        }
    }
    while (first < n && !p[std::size_t(first) * step]) ++first;
    if (first == n) return {n, -1};
    int last = n - 1;
    if (step == 1) {
        for (std::uint64_t word = 0; last - 7 > first; last -= 8) {
            std::memcpy(&word, p + last - 7, 8);
            if (word) break;
        }
    }
    while (!p[std::size_t(last) * step]) --last;
    return {first, last};
}

// The first and last lit stored column and row of one channel of a mask, rows from the top;
// right < 0 when nothing is lit.
struct LitPixels {
    int left, right, top, bottom;
};

// Each row is read from both ends up to its first and last lit pixel, in bands on every core.
LitPixels scanLitPixels(const Bitmap8& m, int channel) {
    LitPixels lit{m.width, -1, m.height, -1};
    std::mutex merging;
    const std::size_t step = std::size_t(m.channels);
    parallelBands(0, m.height, m.width, [&](int first, int end) {
        LitPixels band{m.width, -1, m.height, -1};
        for (int row = first; row < end; ++row) {
            const auto [x, last] = litSpan(m.row(row) + channel, m.width, step);
            if (x == m.width) continue;
            band = {std::min(band.left, x), std::max(band.right, last), std::min(band.top, row),
                    std::max(band.bottom, row)};
        }
        const std::lock_guard lock(merging);
        lit = {std::min(lit.left, band.left), std::max(lit.right, band.right), std::min(lit.top, band.top),
               std::max(lit.bottom, band.bottom)};
    });
    return lit;
}

// A scan of each mask asked about lately, by mask serial and channel. A mask never changes once
// shared and its serial names it alone, so its scan holds for every later render: the passes ask
// this of analysis masks of millions of pixels a score of times a render, and a slider step would
// read them all again.
template <class Scan>
class MaskScanMemo {
public:
    using Result = std::invoke_result_t<Scan, const Bitmap8&, int>;

    explicit MaskScanMemo(Scan scan) : m_scan(scan) {}

    Result of(const Bitmap8& m, int channel) {
        const std::pair key{m.serial.value(), channel};
        {
            const std::lock_guard lock(m_lock);
            if (const auto it = m_found.find(key); it != m_found.end()) return it->second;
        }
        Result found = m_scan(m, channel);
        const std::lock_guard lock(m_lock);
        if (m_found.emplace(key, found).second) {
            m_order.push_back(key);
            if (m_order.size() > kEntries) {
                m_found.erase(m_order.front());
                m_order.pop_front();
            }
        }
        return found;
    }

private:
    static constexpr std::size_t kEntries = 1024;  // a few dozen masks a photo
    const Scan m_scan;
    std::mutex m_lock;
    std::map<std::pair<std::uint64_t, int>, Result> m_found;
    std::deque<std::pair<std::uint64_t, int>> m_order;  // oldest first
};

// The bounds of each piece of one channel of a mask apart (lit pixels that touch, diagonally
// too, are one piece), in the order their first pixel comes row by row.
std::vector<LitPixels> scanLitPieces(const Bitmap8& m, int channel) {
    const auto lit = [&](int x, int y) { return m.row(y)[std::size_t(x) * m.channels + channel] != 0; };
    std::vector<bool> seen(std::size_t(m.width) * m.height);
    std::vector<std::pair<int, int>> pending;
    std::vector<LitPixels> pieces;
    for (int y0 = 0; y0 < m.height; ++y0)
        for (int x0 = 0; x0 < m.width; ++x0) {
            if (seen[std::size_t(y0) * m.width + x0] || !lit(x0, y0)) continue;
            LitPixels piece{x0, x0, y0, y0};
            seen[std::size_t(y0) * m.width + x0] = true;
            pending.push_back({x0, y0});
            while (!pending.empty()) {
                const auto [x, y] = pending.back();
                pending.pop_back();
                piece = {std::min(piece.left, x), std::max(piece.right, x), std::min(piece.top, y),
                         std::max(piece.bottom, y)};
                for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, m.height - 1); ++ny)
                    for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, m.width - 1); ++nx) {
                        const std::size_t at = std::size_t(ny) * m.width + nx;
                        if (seen[at] || !lit(nx, ny)) continue;
                        seen[at] = true;
                        pending.push_back({nx, ny});
                    }
            }
            pieces.push_back(piece);
        }
    return pieces;
}

auto& litPixelsMemo() {
    static MaskScanMemo memo(scanLitPixels);
    return memo;
}

auto& litPiecesMemo() {
    static MaskScanMemo memo(scanLitPieces);
    return memo;
}

}  // namespace

namespace {

// Where a stored mask whose lit pixels lie in columns [left, right] and rows [top, bottom] (top
// row first) can be non-zero once placed over the extent.
Rect placedBounds(const Bitmap8& m, int left, int right, int top, int bottom, const Rect& extent) {
    // Bilinear scaling reaches a little over one stored pixel past a lit one; a lit edge pixel
    // repeats to the extent's edge (the mask is clamped before it is scaled).
    const double sx = extent.width / m.width, sy = extent.height / m.height;
    const double minX = left == 0 ? extent.minX() : (left - 1) * sx - 1;
    const double maxX = right == m.width - 1 ? extent.maxX() : (right + 2) * sx + 1;
    const double minY = bottom == m.height - 1 ? extent.minY() : (m.height - 2 - bottom) * sy - 1;
    const double maxY = top == 0 ? extent.maxY() : (m.height + 1 - top) * sy + 1;
    const Rect r = Rect::fromEdges(minX, minY, maxX, maxY).integral().intersected(extent);
    return r.isEmpty() ? Rect{} : r;
}

}  // namespace

std::optional<Rect> maskBounds(const MaskImage& stored, int channel, const Rect& extent) {
    if (!stored || stored->empty() || channel < 0 || channel >= stored->channels) return std::nullopt;
    const Bitmap8& m = *stored;
    const auto [left, right, top, bottom] = litPixelsMemo().of(m, channel);
    if (right < 0) return Rect{};
    return placedBounds(m, left, right, top, bottom, extent);
}

std::vector<Rect> maskPartBounds(const MaskImage& stored, int channel, const Rect& extent) {
    if (!stored || stored->empty() || channel < 0 || channel >= stored->channels) return {};
    const Bitmap8& m = *stored;
    std::vector<Rect> parts;
    for (const auto& [left, right, top, bottom] : litPiecesMemo().of(m, channel))
        if (const Rect r = placedBounds(m, left, right, top, bottom, extent); !r.isEmpty()) parts.push_back(r);
    return parts;
}

std::optional<Rect> skinWorkRect(const PhotoAnalysis& analysis, const Rect& extent, double faceW) {
    const RectD& skin = analysis.skinRect;
    if (!(skin.width > 0 && skin.height > 0)) return std::nullopt;
    const auto toPixels = [&](const RectD& r) {
        return Rect{extent.minX() + r.x * extent.width, extent.minY() + r.y * extent.height, r.width * extent.width,
                    r.height * extent.height};
    };
    Rect r = toPixels(skin);
    for (const auto& face : analysis.faces) r = r.united(toPixels(face.bounds));
    r = r.outset(faceW / 2).integral().intersected(extent);
    if (!(double(r.width) * r.height < 0.8 * extent.width * extent.height)) return std::nullopt;
    return r;
}

Image ellipse(PointD centre, double radiusX, double radiusY, double inner, const Rect& extent) {
    const Image circle = Image().applyingFilter("CIRadialGradient", {{"inputCenter", float2{0, 0}},
                                                                     {"inputRadius0", inner * radiusX},
                                                                     {"inputRadius1", radiusX},
                                                                     {"inputColor0", float4{1, 1, 1, 1}},
                                                                     {"inputColor1", float4{0, 0, 0, 1}}});
    const Affine place =
        Affine::scale(1, radiusY / std::max(radiusX, 1e-9)).then(Affine::translation(centre.x, centre.y));
    return circle.transformed(place).cropped(extent);
}

Rect ellipseReach(PointD centre, double radiusX, double radiusY, const Rect& extent) {
    // The gradient is laid out along x: its reach past the radius is in x's pixels, scaled in y.
    const double reach = radiusX + kTapReach, down = radiusY / std::max(radiusX, 1e-9);
    return Rect{centre.x - reach, centre.y - down * reach, 2 * reach, 2 * down * reach}.integral().intersected(
        extent.integral());
}

Rect discReach(const Disc& disc, double aspect, const Rect& extent) {
    const auto& [centre, radius] = disc;
    const double reach = radius + kTapReach;
    return Rect{centre.x - aspect * reach, centre.y - reach, 2 * aspect * reach, 2 * reach}.integral().intersected(
        extent.integral());
}

std::optional<Image> discs(const std::vector<Disc>& points, const Rect& extent, double soft, double aspect) {
    const double inner = 1 - std::min(soft, 0.99);
    std::optional<Image> unionOf;
    // The discs after the first, each inside its reach, made into the union at once: a group's
    // hands give it a thousand.
    std::vector<BoundedMaximumNode::Part> parts;
    for (const auto& [centre, radius] : points) {
        if (!(radius > 0.5)) continue;
        const Image circle = Image().applyingFilter("CIRadialGradient", {{"inputCenter", float2{0, 0}},
                                                                         {"inputRadius0", inner * radius},
                                                                         {"inputRadius1", radius},
                                                                         {"inputColor0", float4{1, 1, 1, 1}},
                                                                         {"inputColor1", float4{0, 0, 0, 1}}});
        const Image disc =
            circle.transformed(Affine::scale(aspect, 1).then(Affine::translation(centre.x, centre.y))).cropped(extent);
        if (!unionOf) {
            unionOf = disc;
            continue;
        }
        if (const Rect reach = discReach({centre, radius}, aspect, extent); !reach.isEmpty())
            parts.push_back({disc, reach});
    }
    if (!unionOf) return std::nullopt;
    return boundedMaximum(*unionOf, std::move(parts)).cropped(extent);
}

float3 tint(const std::vector<double>& values) {
    const auto at = [&](std::size_t i) { return i < values.size() ? float(values[i]) : 0.0f; };
    return {at(0), at(1), at(2)};
}

Image within(const Image& unchanged, const Image& changed, const std::optional<Rect>& bounds) {
    if (!bounds || bounds->contains(changed.extent())) return changed;
    if (bounds->isEmpty()) return unchanged;
    return Image(std::make_shared<InsetNode>(unchanged, changed, *bounds));
}

Image premultiplied(const Image& image, const Image& mask, const std::optional<Rect>& lit) {
    const Rect e = image.extent();
    return within(Image::constant({0, 0, 0, 0}).cropped(e),
                  Kernels::shared().color("premultiplyByMask").apply(e, {image, mask}), lit);
}

Image lowResBlurOfLit(const Image& weighted, const std::optional<Rect>& lit, double sigma, const Rect& extent) {
    return scaledUp(reducedBlurOfLit(weighted, lit, sigma), extent);
}

ReducedBlur reducedBlurOfLit(const Image& weighted, const std::optional<Rect>& lit, double sigma) {
    const ReducedBlur whole = reducedBlur(weighted, sigma);
    if (!lit || whole.scale >= 1) return whole;
    // As reducedBlur reduces and blurs, with the reduced pixels that read only clear ones known
    // clear: an area average or a bilinear read of them sums zeros by positive weights. Two
    // reduced pixels round the lit part's cover hold every footprint that reaches it.
    const double s = whole.scale;
    const Image small = scaledDown(weighted, s, s);
    const Rect reach = Rect::fromEdges(std::floor(lit->minX() * s) - 2, std::floor(lit->minY() * s) - 2,
                                       std::ceil(lit->maxX() * s) + 2, std::ceil(lit->maxY() * s) + 2);
    const Image held = within(Image::constant({0, 0, 0, 0}).cropped(small.extent()), small, reach);
    return {blurOfReduced(held, s, sigma), s};
}

Rect scaledRect(const Rect& r, double scale) {
    return Rect{r.x * scale, r.y * scale, r.width * scale, r.height * scale};
}

Image heldInTiles(const Image& image, const Rect& frame, double side) {
    const Rect whole = frame.integral();
    PixelBuffer pixels(whole);
    for (double y = whole.y; y < whole.maxY(); y += side)
        for (double x = whole.x; x < whole.maxX(); x += side) {
            // As every render of an export does: none while the application is in the background.
            GPUGate::waitForeground();
            renderInto(image, pixels.span().sub(Rect{x, y, side, side}.intersected(whole)));
        }
    return Image::fromPixels(std::move(pixels));
}

Image heldInput(Image image, bool hold) {
    const Rect e = image.extent().integral();
    if (!hold || !image.node() || e.isInfinite() || e.isEmpty() || image.node()->view(e)) return image;
    return heldInTiles(image, e);
}

Image heldLowResBlur(const Image& image, double sigma, const Rect& extent) {
    const double s = reducedBlurScale(sigma);
    if (s >= 1 || extent.isInfinite() || extent.isEmpty()) return scaledUp(reducedBlur(image, sigma), extent);
    // The reduced copy is held, and blurred from memory. Rendered whole, a group portrait's copy
    // read its full-size input over the whole frame in one go, every frame of the steps before it
    // at full size too: gigabytes. Blurred as it was rendered, each tile read the blur's reach
    // round it as well, and a wide blur's tiles each read most of the frame. In tiles of about
    // kHeldTileSide full-size pixels a side each tile reads its own area alone, with the same
    // pixels: an area reduction's pixel reads only the pixels it covers.
    const Image reduced = scaledDown(image, s, s);
    const Image heldReduced = heldInTiles(reduced, reduced.extent(), std::max(16.0, std::ceil(kHeldTileSide * s)));
    const Image blurred = blurOfReduced(heldReduced, s, sigma);
    // The reduced frame and the two pixels round it that the scaling up reads at the frame's edges.
    const Rect small = scaledRect(extent, s).outset(2).integral();
    PixelBuffer pixels(small);
    renderInto(blurred, pixels.span());
    return scaledUp({Image::fromPixels(std::move(pixels)).clampedToExtent(), s}, extent);
}

Image white(const Rect& extent) { return Image::constant({1, 1, 1, 1}).cropped(extent); }
Image black(const Rect& extent) { return Image::constant({0, 0, 0, 1}).cropped(extent); }

Image maximum(const Image& top, const Image& bottom, const Rect& extent) {
    return top.applyingFilter("CIMaximumCompositing", {{"inputBackgroundImage", bottom}}).cropped(extent);
}

Image maximumWithin(const Image& top, const Image& bottom, const Rect& bounds, const Rect& extent) {
    const Rect inside = bounds.integral().intersected(extent.integral());
    return inside.isEmpty() ? bottom : boundedMaximum(bottom, top, inside);
}

void uniteWithin(std::optional<Image>& into, const Image& shape, const Rect& bounds, const Rect& extent) {
    into = into ? maximumWithin(shape, *into, bounds, extent) : shape;
}

Image inverted(const Image& mask) { return mask.applyingFilter("CIColorInvert"); }

}  // namespace velmora::beauty
