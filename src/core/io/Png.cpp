#include "io/Png.h"

#include "io/PixelLimits.h"

#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora::png {

namespace {

[[noreturn]] void onError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void onWarning(png_structp, png_const_charp) {}

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

File openFile(const std::filesystem::path& file, const char* mode) {
    return File(std::fopen(file.c_str(), mode), &std::fclose);
}

// What libpng reads: an open file, or else bytes in memory.
struct Input {
    std::FILE* file = nullptr;
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

// Reading past the end of the bytes is an error, so a truncated PNG fails as a truncated file does.
void readBytes(png_structp png, png_bytep out, png_size_t size) {
    Input& input = *static_cast<Input*>(png_get_io_ptr(png));
    if (size > input.bytes.size() - input.at) png_error(png, "PNG data ends early");
    std::memcpy(out, input.bytes.data() + input.at, size);
    input.at += size;
}

// A decoder reading `input`; `info` is null when libpng could not make one.
struct ReadState {
    png_structp png = nullptr;
    png_infop info = nullptr;

    explicit ReadState(Input& input) {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
        if (!png) return;
        info = png_create_info_struct(png);
        if (input.file) png_init_io(png, input.file);
        else png_set_read_fn(png, &input, readBytes);
    }
    ~ReadState() { png_destroy_read_struct(&png, &info, nullptr); }
    ReadState(const ReadState&) = delete;
    ReadState& operator=(const ReadState&) = delete;
};

struct WriteState {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;

    WriteState() = default;
    ~WriteState() { png_destroy_write_struct(&png, &info); }
    WriteState(const WriteState&) = delete;
    WriteState& operator=(const WriteState&) = delete;
};

// Ancillary chunks (text, profiles) of hostile files stay small; sides beyond the pixel limit fail
// before the first row is read.
void limitSizes(png_structp png) {
    png_set_user_limits(png, PixelLimits::kMaxPixels, PixelLimits::kMaxPixels);
    png_set_chunk_malloc_max(png, 64 << 20);
}

// libpng reports errors by longjmp, so this frame holds nothing that needs destroying: the
// picture, the row pointers and the RGBA rows belong to the caller and are only filled here.
bool readInto(ReadState& state, StoredPicture& picture, std::vector<png_bytep>& rows, std::vector<std::uint8_t>& rgba,
              std::optional<DecodeBudget::Hold>& held) {
    if (setjmp(png_jmpbuf(state.png))) return false;
    limitSizes(state.png);
    png_read_info(state.png, state.info);
    png_set_expand(state.png);  // palette and low-depth grey to 8 bits, transparency to alpha
    png_set_gray_to_rgb(state.png);
    if (png_get_bit_depth(state.png, state.info) == 16) png_set_swap(state.png);  // big-endian in the file
    png_set_interlace_handling(state.png);
    png_read_update_info(state.png, state.info);
    const int depth = png_get_bit_depth(state.png, state.info);
    const int channels = png_get_channels(state.png, state.info);
    if ((channels != 3 && channels != 4) || (depth != 8 && depth != 16)) return false;
    const png_uint_32 width = png_get_image_width(state.png, state.info),
                      height = png_get_image_height(state.png, state.info);
    if (auto hold = reservePicture(width, height, 3 * depth / 8, "PNG")) held.emplace(std::move(*hold));
    else return false;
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

Result<StoredPicture> decodeStored(Input& input, const std::string& unreadable) {
    ReadState state(input);
    if (!state.info) return failure("PNG decoder unavailable");
    StoredPicture picture;
    std::vector<png_bytep> rows;
    std::vector<std::uint8_t> rgba;
    std::optional<DecodeBudget::Hold> held;  // outside the frame libpng may jump out of
    if (!readInto(state, picture, rows, rgba, held)) return failure(unreadable);
    return picture;
}

// As readInto, keeping the channels the file has rather than making RGB of them.
bool readBitmapInto(ReadState& state, Bitmap& bitmap, std::vector<png_bytep>& rows,
                    std::optional<DecodeBudget::Hold>& held) {
    if (setjmp(png_jmpbuf(state.png))) return false;
    limitSizes(state.png);
    png_read_info(state.png, state.info);
    const int colourType = png_get_color_type(state.png, state.info);
    const bool transparent = (colourType & PNG_COLOR_MASK_ALPHA) || png_get_valid(state.png, state.info, PNG_INFO_tRNS);
    png_set_expand(state.png);  // palette to RGB, grey below 8 bits to 8, a transparent colour to alpha
    if (!(colourType & PNG_COLOR_MASK_COLOR) && transparent) png_set_gray_to_rgb(state.png);  // grey with alpha as RGBA
    if (png_get_bit_depth(state.png, state.info) == 16) png_set_swap(state.png);              // big-endian in the file
    png_set_interlace_handling(state.png);
    png_read_update_info(state.png, state.info);
    const int depth = png_get_bit_depth(state.png, state.info);
    const int channels = png_get_channels(state.png, state.info);
    if ((channels != 1 && channels != 3 && channels != 4) || (depth != 8 && depth != 16)) return false;
    const png_uint_32 width = png_get_image_width(state.png, state.info),
                      height = png_get_image_height(state.png, state.info);
    if (auto hold = reservePicture(width, height, channels * depth / 8, "PNG")) held.emplace(std::move(*hold));
    else return false;
    bitmap = Bitmap(int(width), int(height), channels, depth);
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = bitmap.row(int(y));
    png_read_image(state.png, rows.data());
    png_read_end(state.png, nullptr);
    return true;
}

int colourTypeOf(int channels) {
    return channels == 1 ? PNG_COLOR_TYPE_GRAY : channels == 3 ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA;
}

// As readInto: nothing in this frame needs destroying when libpng jumps out of it.
bool writeInto(WriteState& state, std::FILE* file, const WriteLayout& layout,
               const std::function<const std::uint8_t*(int)>& row) {
    if (setjmp(png_jmpbuf(state.png))) return false;
    png_init_io(state.png, file);
    if (layout.compression == Compression::Faster) {
        png_set_filter(state.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
        png_set_compression_level(state.png, Z_BEST_SPEED);
        png_set_compression_strategy(state.png, Z_RLE);
    } else {
        png_set_compression_level(state.png, 6);
    }
    png_set_IHDR(state.png, state.info, png_uint_32(layout.width), png_uint_32(layout.height), layout.bitsPerSample,
                 colourTypeOf(layout.channels), PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Readers that ignore the profile (libpng's simplified API takes 16-bit data without gAMA as
    // linear) still decode the values right with the curve's gamma beside it.
    if (layout.gamma > 0) png_set_gAMA(state.png, state.info, 1.0 / layout.gamma);
    if (!layout.iccProfile.empty())
        png_set_iCCP(state.png, state.info, "ICC Profile", PNG_COMPRESSION_TYPE_BASE, layout.iccProfile.data(),
                     png_uint_32(layout.iccProfile.size()));
    png_write_info(state.png, state.info);
    if (layout.bitsPerSample == 16) png_set_swap(state.png);  // PNG stores 16-bit samples big-endian
    for (int y = 0; y < layout.height; ++y) png_write_row(state.png, row(y));
    png_write_end(state.png, state.info);
    return true;
}

}  // namespace

bool Bitmap::isValid() const {
    return width > 0 && height > 0 && (channels == 1 || channels == 3 || channels == 4) &&
           (bitsPerSample == 8 || bitsPerSample == 16) && data.size() == std::size_t(height) * rowBytes();
}

Result<StoredPicture> decodeFile(const std::filesystem::path& file) {
    const File in = openFile(file, "rb");
    if (!in) return failure("Cannot read " + file.string());
    Input input{in.get()};
    return decodeStored(input, "Not a readable PNG file: " + file.string());
}

Result<StoredPicture> decode(std::span<const std::uint8_t> bytes) {
    Input input{nullptr, bytes};
    return decodeStored(input, "Not a readable PNG");
}

Result<void> writeRows(const std::filesystem::path& file, const WriteLayout& layout,
                       const std::function<const std::uint8_t*(int)>& row) {
    const bool drawable = layout.width > 0 && layout.height > 0 &&
                          (layout.channels == 1 || layout.channels == 3 || layout.channels == 4) &&
                          (layout.bitsPerSample == 8 || layout.bitsPerSample == 16);
    if (!drawable) return failure("Not a picture PNG stores: " + file.string());
    File out = openFile(file, "wb");
    if (!out) return failure("Cannot create: " + file.string());
    WriteState state;
    if (!state.info) return failure("PNG encoder unavailable");
    if (!writeInto(state, out.get(), layout, row) || std::fflush(out.get()) != 0)
        return failure("Cannot write: " + file.string());
    if (std::fclose(out.release()) != 0) return failure("Cannot write: " + file.string());
    return {};
}

Result<void> writeFile(const Bitmap& bitmap, const std::filesystem::path& file) {
    if (!bitmap.isValid()) return failure("Not a picture PNG stores: " + file.string());
    const WriteLayout layout{
        bitmap.width, bitmap.height, bitmap.channels, bitmap.bitsPerSample, Compression::Faster, 0, {}};
    return writeRows(file, layout, [&](int y) { return bitmap.row(y); });
}

Result<Bitmap> decodeBitmapFile(const std::filesystem::path& file) {
    const File in = openFile(file, "rb");
    if (!in) return failure("Cannot read " + file.string());
    Input input{in.get()};
    ReadState state(input);
    if (!state.info) return failure("PNG decoder unavailable");
    Bitmap bitmap;
    std::vector<png_bytep> rows;
    std::optional<DecodeBudget::Hold> held;
    if (!readBitmapInto(state, bitmap, rows, held)) return failure("Not a readable PNG file: " + file.string());
    return bitmap;
}

}  // namespace velmora::png
