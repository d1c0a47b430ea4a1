#include "render/RendererContext.h"

#include "image/GeometryNodes.h"
#include "image/Node.h"
#include "image/Parallel.h"
#include "image/Render.h"
#include "image/TableIndex.h"
#include "render/OutputEncoding.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <opencv2/core.hpp>
#include <vector>

namespace velmora {

int bytesPerPixel(PixelFormat format) {
    switch (format) {
    case PixelFormat::RGBA8: return 4;
    case PixelFormat::RGBAf: return 16;
    case PixelFormat::RGBA16:
    case PixelFormat::RGBAh: return 8;
    }
    return 8;
}

RendererEnvironment RendererEnvironment::read() {
    return {parseMemoryLimit(std::getenv("VELMORA_CIMEM")), parseTileSide(std::getenv("VELMORA_TILE"))};
}

std::optional<std::int64_t> RendererEnvironment::parseMemoryLimit(const char* text) {
    if (!text) return std::nullopt;
    const char* begin = text;
    const char* end = text + std::strlen(text);
    // from_chars takes a "-" but not a "+"; a sign must be followed by a digit either way.
    if (begin != end && *begin == '+') ++begin;
    else if (begin != end && *begin == '-' && begin + 1 != end) ++begin;
    if (begin == end || !std::isdigit(static_cast<unsigned char>(*begin))) return std::nullopt;
    if (begin != text && *text == '-') --begin;
    std::int64_t value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

double RendererEnvironment::parseTileSide(const char* text) {
    if (!text || !*text) return kDefaultTileSide;
    const char* end = text + std::strlen(text);
    double value = 0;
    const auto [stop, error] = std::from_chars(text, end, value);
    if (error != std::errc() || stop != end || std::isnan(value)) return kDefaultTileSide;
    return value;
}

std::string RendererEnvironment::parseTileMode(const char* text) { return text ? text : "shared"; }

namespace {
constexpr std::size_t kHugePage = std::size_t(2) << 20;
}  // namespace

void PixelMemoryRelease::operator()(std::uint8_t*) const { spares::put(block); }

PixelMemory allocatePixelMemory(std::size_t bytes, Clearing clearing) {
    if (bytes == 0 || bytes > std::numeric_limits<std::size_t>::max() - kHugePage) return {};
    // An impossible size fails here instead of when touched.
    spares::Block block;
    try {
        block = spares::takeOrAllocate(bytes + kHugePage);
    } catch (const std::bad_alloc&) {
        return {};
    }
    auto* aligned = reinterpret_cast<std::uint8_t*>(
        (reinterpret_cast<std::uintptr_t>(block.data.get()) + kHugePage - 1) & ~(kHugePage - 1));
    if (clearing == Clearing::Zeroed && !block.zeroed) std::memset(aligned, 0, bytes);  // as a fresh mapping reads
    return PixelMemory(aligned, PixelMemoryRelease{spares::release(std::move(block))});
}

std::optional<Bitmap> Bitmap::allocate(std::int64_t width, std::int64_t height, PixelFormat format,
                                       std::optional<ColorSpace> colorSpace, Clearing clearing) {
    constexpr std::int64_t kMaxSide = std::numeric_limits<int>::max();
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return std::nullopt;
    std::int64_t rowBytes = 0, total = 0;
    if (__builtin_mul_overflow(width, std::int64_t(bytesPerPixel(format)), &rowBytes) ||
        __builtin_mul_overflow(rowBytes, height, &total) || total > std::numeric_limits<std::ptrdiff_t>::max())
        return std::nullopt;
    PixelMemory memory = allocatePixelMemory(std::size_t(total), clearing);
    if (!memory) return std::nullopt;
    Bitmap bitmap;
    bitmap.width = int(width);
    bitmap.height = int(height);
    bitmap.format = format;
    bitmap.colorSpace = colorSpace;
    bitmap.rowBytes = std::size_t(rowBytes);
    bitmap.bytes = std::move(memory);
    return bitmap;
}

namespace {

using Transfer = OutputTransfer;

struct Encoding {
    const std::array<float, 9>* matrix = nullptr;  // linear sRGB to the space's linear primaries
    Transfer transfer = Transfer::Linear;
};

Encoding encodingOf(std::optional<ColorSpace> space) {
    if (!space) return {};
    switch (*space) {
    case ColorSpace::sRGB: return {nullptr, Transfer::SRGB};
    case ColorSpace::displayP3: return {&primariesMatrix(OutputPrimaries::DisplayP3), Transfer::SRGB};
    case ColorSpace::adobeRGB: return {&primariesMatrix(OutputPrimaries::AdobeRGB), Transfer::Gamma563};
    case ColorSpace::extendedLinearSRGB: return {};
    }
    return {};
}

float encode(float v, Transfer transfer) { return encodeTransfer(v, transfer); }

// One pixel in the output space, still premultiplied by its alpha.
inline float4 convert(float4 p, const Encoding& e) {
    float3 c = p.rgb();
    const bool straighten = e.transfer != Transfer::Linear && p.a > 0 && p.a < 1;
    if (straighten) c = {c.r / p.a, c.g / p.a, c.b / p.a};
    if (e.matrix) {
        const auto& m = *e.matrix;
        c = {m[0] * c.r + m[1] * c.g + m[2] * c.b, m[3] * c.r + m[4] * c.g + m[5] * c.b,
             m[6] * c.r + m[7] * c.g + m[8] * c.b};
    }
    if (e.transfer == Transfer::Linear) return withAlpha(c, p.a);
    c = {encode(c.r, e.transfer), encode(c.g, e.transfer), encode(c.b, e.transfer)};
    if (straighten) c = {c.r * p.a, c.g * p.a, c.b * p.a};
    return withAlpha(c, p.a);
}

void encodeBytes(const float4* src, int count, const Encoding& e, std::uint8_t* dst) {
    const std::uint8_t* codes = byteCodes(e.transfer);
    const bool plain = !e.matrix;
    for (int i = 0; i < count; ++i, dst += 4) {
        const float4 p = src[i];
        if (plain && p.a >= 1) {
            // The common case: opaque, no primaries to change, straight through the table.
            dst[0] = byteCode(codes, p.r);
            dst[1] = byteCode(codes, p.g);
            dst[2] = byteCode(codes, p.b);
            dst[3] = 255;
            continue;
        }
        const float4 q = convert(p, Encoding{e.matrix, Transfer::Linear});
        const float a = unitClamped(q.a);
        const auto code = [&](float v) {
            if (e.transfer == Transfer::Linear || a >= 1) return byteCode(codes, v);
            if (a <= 0) return std::uint8_t(0);
            return std::uint8_t(std::lround(unitClamped(encode(v / a, e.transfer)) * a * 255));
        };
        dst[0] = code(q.r), dst[1] = code(q.g), dst[2] = code(q.b);
        dst[3] = std::uint8_t(std::lround(a * 255));
    }
}

}  // namespace

void encodePixels(const float4* src, int count, PixelFormat format, std::optional<ColorSpace> colorSpace, void* dst) {
    const Encoding e = encodingOf(colorSpace);
    switch (format) {
    case PixelFormat::RGBA8: return encodeBytes(src, count, e, static_cast<std::uint8_t*>(dst));
    case PixelFormat::RGBA16: {
        auto* out = static_cast<std::uint16_t*>(dst);
        for (int i = 0; i < count; ++i, out += 4) {
            const float4 q = convert(src[i], e);
            const float a = unitClamped(q.a);
            for (int c = 0; c < 3; ++c)
                out[c] = std::uint16_t(std::lround(std::min(unitClamped((&q.r)[c]), a) * 65535));
            out[3] = std::uint16_t(std::lround(a * 65535));
        }
        return;
    }
    case PixelFormat::RGBAf:
    case PixelFormat::RGBAh: {
        // Extended range: nothing is clipped. Converted a span at a time through a stack buffer.
        constexpr int kChunk = 256;
        alignas(64) std::array<float4, kChunk> chunk;
        for (int start = 0; start < count; start += kChunk) {
            const int n = std::min(kChunk, count - start);
            for (int i = 0; i < n; ++i) chunk[std::size_t(i)] = convert(src[start + i], e);
            if (format == PixelFormat::RGBAf) {
                std::memcpy(static_cast<float4*>(dst) + start, chunk.data(), std::size_t(n) * sizeof(float4));
            } else {
                const cv::Mat floats(1, n * 4, CV_32F, chunk.data());
                cv::Mat halves(1, n * 4, CV_16F, static_cast<std::uint16_t*>(dst) + std::size_t(start) * 4);
                floats.convertTo(halves, CV_16F);
            }
        }
        return;
    }
    }
}

PixelSpan RenderScratch::span(const Rect& rect) {
    const std::size_t count = std::size_t(rect.pixelCount());
    if (count > m_capacity) {
        m_pixels = {};  // the old block goes back before a larger one is taken
        m_pixels = m_resources.pool().acquire(rect.integral());
        m_capacity = count;
    }
    return {m_pixels.span().data, rect, std::ptrdiff_t(rect.width)};
}

namespace {

// Encodes rows of working pixels (bottom-up) into the destination (top row first).
void encodeRows(const PixelView& view, const Rect& band, int firstRow, std::uint8_t* base, std::ptrdiff_t rowBytes,
                PixelFormat format, std::optional<ColorSpace> colorSpace) {
    const int rows = int(band.height), width = int(band.width);
    parallelRows(0, rows, width, [&](int i) {
        const int y = int(band.maxY()) - 1 - i;
        encodePixels(view.row(y) + int(band.x), width, format, colorSpace,
                     base + std::ptrdiff_t(firstRow + i) * rowBytes);
    });
}

// A part of a rectangle and the image that shows there: `area` in that image's coordinates, `at`
// in the rectangle's.
struct ShownPart {
    Image image;
    Rect area, at;
    bool inner = false;  // an inset's inner image, inside its rectangle
};

constexpr int kMostInsetLevels = 8;
constexpr std::size_t kMostShownParts = 64;

// The rectangle cut where insets at the top of the image (under whole-pixel shifts) change from
// their outer image to their inner one, each part with the image that shows there. False when the
// insets nest too deep or cut it too finely.
bool cutAtInsets(const Image& image, const Rect& area, const Rect& at, std::vector<ShownPart>& parts,
                 bool inner = false, int depth = 0) {
    const Node* node = image.node();
    if (const auto* shift = dynamic_cast<const ShiftNode*>(node))
        return cutAtInsets(node->inputs()[0], area.translated(-shift->dx(), -shift->dy()), at, parts, inner, depth);
    const auto* inset = dynamic_cast<const InsetNode*>(node);
    if (!inset) {
        parts.push_back({image, area, at, inner});
        return parts.size() <= kMostShownParts;
    }
    if (depth >= kMostInsetLevels) return false;
    const double dx = at.x - area.x, dy = at.y - area.y;
    for (const Rect& part : inset->around(area))
        if (!cutAtInsets(inset->inputs()[0], part, part.translated(dx, dy), parts, inner, depth + 1)) return false;
    const Rect box = area.intersected(inset->rect());
    return box.isEmpty() || cutAtInsets(inset->inputs()[1], box, box.translated(dx, dy), parts, true, depth + 1);
}

// The image's pixels over `rect` where they are in memory, read in place (a decoded photo, a flat
// stage).
std::optional<PixelView> inMemory(const Image& image, const Rect& rect) {
    if (!image.node() || !image.node()->extent().contains(rect)) return std::nullopt;
    return image.node()->view(rect);
}

}  // namespace

bool RenderContext::render(const Image& image, const Rect& rect, void* memory, std::ptrdiff_t rowBytes,
                           PixelFormat format, std::optional<ColorSpace> colorSpace, RenderScratch* scratch) const {
    if (rect.isEmpty() || rect.isInfinite()) return false;
    auto* base = static_cast<std::uint8_t*>(memory);
    // Pixels already in memory need no working copy.
    if (const auto view = inMemory(image, rect)) {
        encodeRows(*view, rect, 0, base, rowBytes, format, colorSpace);
        return true;
    }
    RenderScratch local;
    RenderScratch& working = scratch ? *scratch : local;
    // Steps confined to boxes over pixels in memory (checkpoints over a photo, a retouched face):
    // the boxes rendered each on its own, over just their rectangles as before, and the pixels in
    // memory round them encoded where they are instead of being copied into working pixels first.
    std::vector<ShownPart> parts;
    const auto aroundInMemory = [](const ShownPart& p) { return p.inner || inMemory(p.image, p.area); };
    if (rect.integral() == rect && cutAtInsets(image, rect, rect, parts) && parts.size() > 1 &&
        std::all_of(parts.begin(), parts.end(), aroundInMemory)) {
        for (const ShownPart& part : parts) {
            // Destination rows run down from the top of the rectangle, image rows up from its bottom.
            std::uint8_t* at = base + std::ptrdiff_t(rect.maxY() - part.at.maxY()) * rowBytes +
                               std::ptrdiff_t(part.at.x - rect.x) * bytesPerPixel(format);
            if (const auto view = inMemory(part.image, part.area)) {
                encodeRows(*view, part.area, 0, at, rowBytes, format, colorSpace);
            } else if (!render(part.image, part.area, at, rowBytes, format, colorSpace, &working)) {
                return false;
            }
        }
        return true;
    }
    const int width = int(rect.width), height = int(rect.height);
    int bandRows = height;
    if (m_options.memoryLimit && *m_options.memoryLimit > 0) {
        // Working pixels are 16 bytes; a band's own buffer stays within the limit.
        const double rows = double(*m_options.memoryLimit) * 1048576.0 / (double(width) * sizeof(float4));
        bandRows = int(std::clamp(rows, 1.0, double(height)));
    }
    try {
        for (int top = 0; top < height; top += bandRows) {
            const int rows = std::min(bandRows, height - top);
            // Working rows run bottom-up, destination rows top-down.
            const Rect band{rect.x, rect.maxY() - top - rows, double(width), double(rows)};
            const PixelSpan pixels = working.span(band);
            renderInto(image, pixels, working.resources());
            encodeRows(pixels.view(), band, top, base, rowBytes, format, colorSpace);
        }
    } catch (const std::exception&) {
        return false;  // working memory could not be had, or a filter's library failed
    }
    return true;
}

bool RenderContext::renderSafely(const Image& image, void* bitmap, std::ptrdiff_t rowBytes, const Rect& bounds,
                                 PixelFormat format, std::optional<ColorSpace> colorSpace,
                                 RenderScratch* scratch) const {
    const long width = std::lround(bounds.width), height = std::lround(bounds.height);
    if (width <= 0 || height <= 0 || !bitmap) return false;
    // The bounds' corner lands on the destination's origin, whatever its fraction.
    const Image placed = image.translated(-bounds.x, -bounds.y);
    return render(placed, Rect{0, 0, double(width), double(height)}, bitmap, rowBytes, format, colorSpace, scratch);
}

std::optional<Bitmap> RenderContext::createBitmap(const Image& image, const Rect& rect, PixelFormat format,
                                                  std::optional<ColorSpace> colorSpace) const {
    if (rect.isEmpty() || rect.isInfinite()) return std::nullopt;
    // Every row is written, or the bitmap is dropped: its memory need not be cleared first.
    auto bitmap = Bitmap::allocate(std::int64_t(rect.width), std::int64_t(rect.height), format, colorSpace,
                                   Clearing::Overwritten);
    if (!bitmap) return std::nullopt;
    if (!render(image, rect, bitmap->bytes.get(), std::ptrdiff_t(bitmap->rowBytes), format, colorSpace))
        return std::nullopt;
    return bitmap;
}

namespace {

// Half-float pixels of a bitmap (rows top first) as a source of the graph.
class HalfBitmapNode final : public Node {
public:
    HalfBitmapNode(Bitmap bitmap, double x, double y, std::string label)
        : m_bitmap(std::move(bitmap)),
          m_rect{x, y, double(m_bitmap.width), double(m_bitmap.height)},
          m_label(std::move(label)) {}

    std::string name() const override { return m_label; }
    Rect extent() const override { return m_rect; }

    void render(const Rect& out, const NodeInputs&, PixelSpan dst) const override {
        const int x0 = int(out.x), width = int(out.width), top = int(m_rect.maxY()) - 1;
        parallelRows(int(out.y), int(out.maxY()), width, [&](int y) {
            const auto* row = reinterpret_cast<const std::uint16_t*>(m_bitmap.row(top - y));
            const cv::Mat halves(1, width * 4, CV_16F,
                                 const_cast<std::uint16_t*>(row + std::size_t(x0 - int(m_rect.x)) * 4));
            cv::Mat floats(1, width * 4, CV_32F, dst.row(y) + x0);
            halves.convertTo(floats, CV_32F);
        });
    }

private:
    Bitmap m_bitmap;
    Rect m_rect;
    std::string m_label;
};

}  // namespace

Image imageFromHalfBitmap(Bitmap bitmap, double x, double y, const std::string& label) {
    if (bitmap.format != PixelFormat::RGBAh || bitmap.width <= 0 || bitmap.height <= 0) return {};
    return Image(std::make_shared<HalfBitmapNode>(std::move(bitmap), x, y, label));
}

}  // namespace velmora
