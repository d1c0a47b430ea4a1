/*
 * Decodes the primary image of a HEIF file into packed RGB rows of 8 or 16 bits, with its ICC
 * profile if there is one. The work runs from context to handle to decoded image, and the size
 * limits are set along the way: a general one before parsing, then one derived from the header's
 * size before decoding. Calls to libheif go through api(), so the library check has to come first.
 * Failures return an error, and the deleters release whatever was acquired so far.
 */
#include "io/Heif.h"

#include "io/HeifLibrary.h"
#include "io/HevcDecoder.h"
#include "io/PixelLimits.h"

#include <cstring>
#include <memory>

namespace velmora::heif {

namespace {

struct ContextDeleter {
    void operator()(heif_context* c) const { api().heif_context_free(c); }
};
struct HandleDeleter {
    void operator()(heif_image_handle* h) const { api().heif_image_handle_release(h); }
};
struct ImageDeleter {
    void operator()(heif_image* i) const { api().heif_image_release(i); }
};

// Only the two ICC kinds yield bytes. Another kind of colour description, an empty profile or a
// failed read gives an empty vector, which does not fail the decoding.
std::vector<std::uint8_t> iccProfileOf(const heif_image_handle* handle) {
    const auto type = api().heif_image_handle_get_color_profile_type(handle);
    if (type != heif_color_profile_type_prof && type != heif_color_profile_type_rICC) return {};
    std::vector<std::uint8_t> profile(api().heif_image_handle_get_raw_color_profile_size(handle));
    if (profile.empty() || api().heif_image_handle_get_raw_color_profile(handle, profile.data()).code != heif_error_Ok)
        return {};
    return profile;
}

// libheif's own limit is on a side; the pixel count is checked once the handle is open.
constexpr int kMaxSide = 65535;

}  // namespace

Result<StoredPicture> decodeFile(const std::filesystem::path& file) {
    if (!library()) return failure(std::string("HEIF support is not installed: ") + libraryProblem());
    // Declared before the handle and the image, so it is destroyed after them.
    const std::unique_ptr<heif_context, ContextDeleter> context(api().heif_context_alloc());
    api().heif_context_set_maximum_image_size_limit(context.get(), kMaxSide);
    useBoundedHevcDecoder(context.get());
    if (api().heif_context_read_from_file(context.get(), file.c_str(), nullptr).code != heif_error_Ok)
        return failure("Not a HEIF file: " + file.string());
    heif_image_handle* rawHandle = nullptr;
    if (api().heif_context_get_primary_image_handle(context.get(), &rawHandle).code != heif_error_Ok)
        return failure("No primary image in " + file.string());
    // Takes ownership only after the call has succeeded; from here on each return releases the
    // handle.
    const std::unique_ptr<heif_image_handle, HandleDeleter> handle(rawHandle);
    const int statedWidth = api().heif_image_handle_get_width(handle.get());
    const int statedHeight = api().heif_image_handle_get_height(handle.get());
    // Runs on the header's size, before pixels are decoded, and `held` stays in scope until the
    // function returns.
    const auto held = reservePicture(statedWidth, statedHeight, 6, file.string());
    if (!held) return tl::unexpected(held.error());
    const int bits = api().heif_image_handle_get_luma_bits_per_pixel(handle.get());
    // Depths from 9 to 16 take the 16-bit path; anything else asks libheif for 8 bits. The lower
    // bound also keeps the shift by 2 · bits − 16 below from going negative.
    const bool deep = bits > 8 && bits <= 16;
    // A grid states its composite's size apart from the header, and libheif checks that size
    // only against this limit, so a small file could make it allocate gigabytes.
    api().heif_context_set_maximum_image_size_limit(context.get(), codedSideBound(statedWidth, statedHeight));
    const CodedSizeBound codedSize(statedWidth, statedHeight);
    heif_image* rawImage = nullptr;
    if (api()
            .heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB,
                               deep ? heif_chroma_interleaved_RRGGBB_LE : heif_chroma_interleaved_RGB, nullptr)
            .code != heif_error_Ok)
        return failure("Unreadable HEIF file: " + file.string());
    const std::unique_ptr<heif_image, ImageDeleter> image(rawImage);
    const int width = api().heif_image_get_width(image.get(), heif_channel_interleaved);
    const int height = api().heif_image_get_height(image.get(), heif_channel_interleaved);
    int stride = 0;
    const std::uint8_t* data = api().heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    // The coded stream can state another size than the file's header, which was the one checked.
    const bool asStated = width == statedWidth && height == statedHeight;
    // The stride may exceed the pixel bytes because of padding, but a smaller one would make the
    // row loop read past its row. A deep row 4000 pixels wide needs at least 24,000 bytes.
    if (!data || !asStated || stride < 0 || std::size_t(stride) < std::size_t(width) * 3 * (deep ? 2 : 1))
        return failure("Unreadable HEIF file: " + file.string());
    StoredPicture picture(width, height, deep ? 16 : 8);
    picture.iccProfile = iccProfileOf(handle.get());
    for (int y = 0; y < height; ++y) {
        // Steps by the source's stride, while the copy covers the pixel bytes alone, so padding is
        // left behind.
        const std::uint8_t* src = data + std::size_t(y) * stride;
        if (!deep) {
            std::memcpy(picture.row(y), src, picture.rowBytes());
            continue;
        }
        // Little-endian samples of `bits` bits, stretched to the full 16 (x86 is little-endian).
        auto* dst = reinterpret_cast<std::uint16_t*>(picture.row(y));
        for (int i = 0; i < width * 3; ++i) {
            const unsigned v = unsigned(src[2 * i]) | unsigned(src[2 * i + 1]) << 8;
            // Repeats the top bits in the freed low ones, so that full scale stays full scale: at
            // 10 bits, 1023 becomes 65472 | 63 = 65535, and 0 stays 0. A plain shift would stop at
            // 65472. At 16 bits the value is unchanged.
            dst[i] = std::uint16_t(v << (16 - bits) | v >> (2 * bits - 16));
        }
    }
    return picture;
}

}  // namespace velmora::heif
