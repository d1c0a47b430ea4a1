#include "io/Png.h"

#include "io/PixelLimits.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace velmora::png {

namespace {

[[noreturn]] void onError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void onWarning(png_structp, png_const_charp) {}

struct ReadState {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~ReadState() { png_destroy_read_struct(&png, &info, nullptr); }
};

// libpng reports errors by longjmp, so this frame holds nothing that needs destroying: the
// picture, the row pointers and the RGBA rows belong to the caller and are only filled here.
bool readInto(std::FILE* file, ReadState& state, StoredPicture& picture, std::vector<png_bytep>& rows,
              std::vector<std::uint8_t>& rgba) {
    if (setjmp(png_jmpbuf(state.png))) return false;
    png_init_io(state.png, file);
    // Ancillary chunks (text, profiles) of hostile files stay small; sides beyond the pixel
    // limit fail before the first row is read.
    png_set_user_limits(state.png, PixelLimits::kMaxPixels, PixelLimits::kMaxPixels);
    png_set_chunk_malloc_max(state.png, 64 << 20);
    png_read_info(state.png, state.info);
    png_set_expand(state.png);  // palette and low-depth grey to 8 bits, transparency to alpha
    png_set_gray_to_rgb(state.png);
    if (png_get_bit_depth(state.png, state.info) == 16) png_set_swap(state.png);  // big-endian in the file
    png_set_interlace_handling(state.png);
    png_read_update_info(state.png, state.info);
    const int depth = png_get_bit_depth(state.png, state.info);
    const int channels = png_get_channels(state.png, state.info);
    if ((channels != 3 && channels != 4) || (depth != 8 && depth != 16)) return false;
    const png_uint_32 width = png_get_image_width(state.png, state.info), height = png_get_image_height(state.png, state.info);
    if (!checkPictureSize(width, height, 3 * depth / 8, "PNG")) return false;
    picture = StoredPicture(int(width), int(height), depth);
    png_charp name = nullptr;
    int compression = 0;
    png_bytep profile = nullptr;
    png_uint_32 profileSize = 0;
    if (png_get_iCCP(state.png, state.info, &name, &compression, &profile, &profileSize) && profile && profileSize > 0)
        picture.iccProfile.assign(profile, profile + profileSize);
    rows.resize(height);
    if (channels == 3) {
        for (png_uint_32 y = 0; y < height; ++y) rows[y] = picture.row(int(y));
        png_read_image(state.png, rows.data());
        png_read_end(state.png, nullptr);
        return true;
    }
    // With alpha: read RGBA, then keep the colour and the coverage apart.
    const std::size_t bytes = std::size_t(depth / 8);
    rgba.resize(std::size_t(width) * height * 4 * bytes);
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = rgba.data() + std::size_t(y) * width * 4 * bytes;
    png_read_image(state.png, rows.data());
    png_read_end(state.png, nullptr);
    picture.alpha.resize(std::size_t(width) * height * bytes);
    for (std::size_t i = 0; i < std::size_t(width) * height; ++i) {
        std::memcpy(picture.data.data() + i * 3 * bytes, rgba.data() + i * 4 * bytes, 3 * bytes);
        std::memcpy(picture.alpha.data() + i * bytes, rgba.data() + (i * 4 + 3) * bytes, bytes);
    }
    return true;
}

}  // namespace

Result<StoredPicture> decodeFile(const std::filesystem::path& file) {
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!in) return failure("Cannot read " + file.string());
    ReadState state;
    state.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
    if (!state.png) return failure("PNG decoder unavailable");
    state.info = png_create_info_struct(state.png);
    if (!state.info) return failure("PNG decoder unavailable");
    StoredPicture picture;
    std::vector<png_bytep> rows;
    std::vector<std::uint8_t> rgba;
    if (!readInto(in.get(), state, picture, rows, rgba)) return failure("Not a readable PNG file: " + file.string());
    return picture;
}

}  // namespace velmora::png
