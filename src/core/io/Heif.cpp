#include "io/Heif.h"

#include <libheif/heif.h>

#include <cstring>
#include <memory>

namespace velmora::heif {

namespace {

struct ContextDeleter {
    void operator()(heif_context* c) const { heif_context_free(c); }
};
struct HandleDeleter {
    void operator()(heif_image_handle* h) const { heif_image_handle_release(h); }
};
struct ImageDeleter {
    void operator()(heif_image* i) const { heif_image_release(i); }
};

}  // namespace

Result<RgbImage> decodeFile(const std::filesystem::path& file) {
    const std::unique_ptr<heif_context, ContextDeleter> context(heif_context_alloc());
    if (heif_context_read_from_file(context.get(), file.c_str(), nullptr).code != heif_error_Ok)
        return failure("Not a HEIF file: " + file.string());
    heif_image_handle* rawHandle = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &rawHandle).code != heif_error_Ok)
        return failure("No primary image in " + file.string());
    const std::unique_ptr<heif_image_handle, HandleDeleter> handle(rawHandle);
    heif_image* rawImage = nullptr;
    if (heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB, heif_chroma_interleaved_RGB, nullptr).code !=
        heif_error_Ok)
        return failure("Unreadable HEIF file: " + file.string());
    const std::unique_ptr<heif_image, ImageDeleter> image(rawImage);
    const int width = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int height = heif_image_get_height(image.get(), heif_channel_interleaved);
    int stride = 0;
    const std::uint8_t* data = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    if (!data || width <= 0 || height <= 0) return failure("Unreadable HEIF file: " + file.string());
    RgbImage out(width, height);
    for (int y = 0; y < height; ++y) std::memcpy(out.row(y), data + std::size_t(y) * stride, std::size_t(width) * 3);
    return out;
}

}  // namespace velmora::heif
