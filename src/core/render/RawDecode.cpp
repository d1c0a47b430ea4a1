#include "render/RawDecode.h"

#include <libraw/libraw.h>

#include <memory>

namespace velmora {

namespace {

struct ProcessedDeleter {
    void operator()(libraw_processed_image_t* image) const { LibRaw::dcraw_clear_mem(image); }
};

}  // namespace

std::optional<PixelBuffer> decodeRawLinear(const std::filesystem::path& file) {
    // LibRaw's state is far too large for the stack.
    const auto raw = std::make_unique<LibRaw>();
    auto& params = raw->imgdata.params;
    params.output_bps = 16;
    params.gamm[0] = 1.0;  // linear output
    params.gamm[1] = 1.0;
    params.no_auto_bright = 1;
    params.use_camera_wb = 1;
    params.output_color = 1;  // sRGB primaries
    params.highlight = 1;     // unclip: keep highlight detail above white
    params.bright = 0.5f;     // headroom for values above 1, restored below
    if (raw->open_file(file.c_str()) != LIBRAW_SUCCESS || raw->unpack() != LIBRAW_SUCCESS ||
        raw->dcraw_process() != LIBRAW_SUCCESS)
        return std::nullopt;
    int error = 0;
    const std::unique_ptr<libraw_processed_image_t, ProcessedDeleter> image(raw->dcraw_make_mem_image(&error));
    if (!image || image->type != LIBRAW_IMAGE_BITMAP || image->bits != 16 || image->colors != 3) return std::nullopt;

    const int width = image->width, height = image->height;
    PixelBuffer pixels(Rect{0, 0, double(width), double(height)});
    const auto* source = reinterpret_cast<const std::uint16_t*>(image->data);
    constexpr float kScale = 2.0f / 65535.0f;
    for (int top = 0; top < height; ++top) {
        // LibRaw's rows run top-down, the working space's bottom-up.
        float4* dst = pixels.span().row(height - 1 - top);
        const std::uint16_t* src = source + std::size_t(top) * width * 3;
        for (int x = 0; x < width; ++x, src += 3) dst[x] = {src[0] * kScale, src[1] * kScale, src[2] * kScale, 1.0f};
    }
    return pixels;
}

}  // namespace velmora
