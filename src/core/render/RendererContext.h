#pragma once

#include "image/Image.h"
#include "image/Render.h"
#include "util/SpareMemory.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace velmora {

// Output pixel layouts, four channels each, alpha premultiplied last.
enum class PixelFormat { RGBA8, RGBA16, RGBAh, RGBAf };

// Bytes per pixel as the tile loop counts them: RGBA8 4, RGBAf 16, the others 8.
int bytesPerPixel(PixelFormat format);

// Colour spaces an output can be encoded in. Working pixels are extended linear sRGB; the float
// formats keep values outside 0…1, the integer formats clip them.
enum class ColorSpace { sRGB, displayP3, adobeRGB, extendedLinearSRGB };

// What the environment asks of a renderer, read once when the renderer is made.
struct RendererEnvironment {
    static constexpr double kDefaultTileSide = 1536;

    std::optional<std::int64_t> memoryLimit;     // VELMORA_CIMEM, megabytes
    double tileSide = kDefaultTileSide;          // VELMORA_TILE
    std::optional<std::size_t> localMaskBudget;  // bytes the masks of one render may take; else a standard share

    static RendererEnvironment read();
    // A signed decimal integer: an optional "+" or "-" and digits only, fitting 64 bits.
    static std::optional<std::int64_t> parseMemoryLimit(const char* text);
    // A floating-point number; the default when the text is absent or is not one.
    static double parseTileSide(const char* text);
    // VELMORA_TILEMODE: absent means "shared".
    static std::string parseTileMode(const char* text);
};

// Memory for pixels from the spare blocks, starting on a huge page; zero-filled unless the caller
// writes every byte. A fresh block is handed out by the system page by page as it is first
// written, and large blocks ask for huge pages: a fault per 4 KB page costs more than the rendering.
struct PixelMemoryRelease {
    spares::Held block;  // the spare block the pixels sit in, given back when they are dropped
    void operator()(std::uint8_t*) const;
};
using PixelMemory = std::unique_ptr<std::uint8_t[], PixelMemoryRelease>;
// Whether a block must read as zeros, or its every byte is written before it is read.
enum class Clearing { Zeroed, Overwritten };
// Absent when the system has no such block to give.
PixelMemory allocatePixelMemory(std::size_t bytes, Clearing clearing = Clearing::Zeroed);

// A rendered bitmap in caller-visible memory: rows top first, `rowBytes` apart.
struct Bitmap {
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::RGBA8;
    std::optional<ColorSpace> colorSpace;  // absent: working values, unconverted
    std::size_t rowBytes = 0;
    PixelMemory bytes;

    const std::uint8_t* row(int y) const { return bytes.get() + std::size_t(y) * rowBytes; }
    // Zero-filled memory for width × height pixels (or memory the caller overwrites whole);
    // absent when the size overflows or memory is short.
    static std::optional<Bitmap> allocate(std::int64_t width, std::int64_t height, PixelFormat format,
                                          std::optional<ColorSpace> colorSpace, Clearing clearing = Clearing::Zeroed);
};

// Working memory for rendering, reused from one render to the next: a fresh buffer per tile would
// pay for faulting its pages in every time.
class RenderScratch {
public:
    // Uninitialised working pixels over the whole-pixel rectangle; valid until the next call.
    PixelSpan span(const Rect& rect);
    // Pooled working memory and whole-input results shared by every band and tile rendered with it.
    RenderResources& resources() { return m_resources; }

private:
    RenderResources m_resources;
    // From the pool, so a render's working pixels reuse the last render's instead of faulting
    // fresh pages in each time; given back before the pool goes.
    PixelPool::Lease m_pixels;
    std::size_t m_capacity = 0;  // pixels
};

// Renders graphs into memory. Keeps no intermediate results between renders (caching is done
// explicitly, by the stage cache); with a memory limit it renders in row bands whose working
// pixels stay within it.
class RenderContext {
public:
    struct Options {
        std::string name;
        std::optional<std::int64_t> memoryLimit;  // megabytes
    };

    explicit RenderContext(Options options) : m_options(std::move(options)) {}

    const Options& options() const { return m_options; }

    // Renders the whole-pixel rectangle `rect` of the image into `memory` (its top row first), in
    // `format` and encoded for `colorSpace` (absent: working values). Pixels that already sit in
    // memory are encoded straight from it. False when the working memory could not be had; the
    // destination may then be partly written. `scratch` (optional) is reused working memory.
    bool render(const Image& image, const Rect& rect, void* memory, std::ptrdiff_t rowBytes, PixelFormat format,
                std::optional<ColorSpace> colorSpace, RenderScratch* scratch = nullptr) const;

    // Renders `bounds` into caller memory: width and height are the bounds' sizes rounded half away
    // from zero; false for an empty target or a failed render. Nothing is thrown.
    bool renderSafely(const Image& image, void* bitmap, std::ptrdiff_t rowBytes, const Rect& bounds, PixelFormat format,
                      std::optional<ColorSpace> colorSpace, RenderScratch* scratch = nullptr) const;

    // A new bitmap of the whole-pixel rectangle; absent when it cannot be allocated or rendered.
    std::optional<Bitmap> createBitmap(const Image& image, const Rect& rect, PixelFormat format,
                                       std::optional<ColorSpace> colorSpace) const;

private:
    Options m_options;
};

// Converts working pixels (premultiplied extended linear sRGB) of one row into `format`.
void encodePixels(const float4* src, int count, PixelFormat format, std::optional<ColorSpace> colorSpace, void* dst);

// An image backed by a half-float bitmap (RGBAh, working values), placed with its bottom-left
// corner at (x, y). `label` names the node ("bitmap" or "surface"), so tests see which path made it.
Image imageFromHalfBitmap(Bitmap bitmap, double x, double y, const std::string& label);

}  // namespace velmora
