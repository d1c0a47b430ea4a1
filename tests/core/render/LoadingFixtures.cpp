/*
 * Writes small JPEG, PNG, TIFF and HEIF files with known pixels, orientation tags and colour
 * profiles, for tests that load them again. Pictures come from quadrantPicture or are one flat
 * 16-bit colour, and adobeRgbProfile supplies profile bytes that the writers can embed. Each
 * writer reports trouble through fatal test assertions, which leave only the writer itself: the
 * calling test goes on unless it checks for the failure. Handles that libraries return are mostly
 * held by unique_ptr, so that such an early return still closes the file.
 */
#include "LoadingFixtures.h"

#include "io/Jpeg.h"

#include <gtest/gtest.h>
#include <lcms2.h>
#include <libheif/heif.h>
#include <png.h>
#include <tiffio.h>

#include <cstdio>
#include <fstream>
#include <memory>

namespace velmora::test {

RgbImage quadrantPicture(int width, int height) {
    RgbImage picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // With an odd size the extra column or row goes to the right or bottom: of 5 columns,
            // 0 and 1 are left and 2 to 4 are right.
            const bool right = x >= width / 2, bottom = y >= height / 2;
            std::uint8_t* p = picture.row(y) + std::size_t(x) * 3;
            // White at the bottom right needs all three channels, so that quadrant appears in each
            // of the three conditions.
            const std::uint8_t r = (!right && !bottom) || (right && bottom) ? 255 : 0;
            const std::uint8_t g = (right && !bottom) || (right && bottom) ? 255 : 0;
            const std::uint8_t b = (!right && bottom) || (right && bottom) ? 255 : 0;
            p[0] = r, p[1] = g, p[2] = b;
        }
    return picture;
}

std::vector<std::uint8_t> adobeRgbProfile() {
    const cmsCIExyY d65{0.3127, 0.3290, 1.0};
    const cmsCIExyYTRIPLE primaries{{0.64, 0.33, 1.0}, {0.21, 0.71, 1.0}, {0.15, 0.06, 1.0}};
    // 563 / 256 is 2.19921875, which a fixed-point number with 8 fraction bits holds exactly.
    cmsToneCurve* gamma = cmsBuildGamma(nullptr, 563.0 / 256.0);
    cmsToneCurve* curves[3] = {gamma, gamma, gamma};
    cmsHPROFILE profile = cmsCreateRGBProfile(&d65, &primaries, curves);
    // The three channels share one curve, so it is freed once, and only after the profile has been
    // made from it.
    cmsFreeToneCurve(gamma);
    cmsUInt32Number size = 0;
    // The first call has no buffer and only reports the size; the second one fills the bytes.
    cmsSaveProfileToMem(profile, nullptr, &size);
    std::vector<std::uint8_t> bytes(size);
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    cmsCloseProfile(profile);
    return bytes;
}

// Encodes the picture first and then splices the metadata segments in directly after the two-byte
// start marker, ahead of the rest of the encoder's output. The compressed pixels are not touched,
// so the orientation is only a tag: the stored picture is not turned.
void writeJpeg(const RgbImage& picture, int orientation, const std::filesystem::path& file,
               const std::vector<std::uint8_t>& iccProfile) {
    auto bytes = jpeg::encode(picture, 95);
    ASSERT_TRUE(bytes);
    std::vector<std::uint8_t> out(bytes->begin(), bytes->begin() + 2);  // SOI
    if (orientation > 0) {
        // APP1 "Exif": a big-endian TIFF header with one IFD holding only the orientation.
        const std::uint8_t app1[] = {0xFF, 0xE1, 0x00, 34,   'E', 'x', 'i', 'f', 0, 0,
                                     'M',  'M',  0x00, 0x2A, 0,   0,   0,   8,   0, 1,
                                     0x01, 0x12, 0,    3,    0,   0,   0,   1,   0, std::uint8_t(orientation),
                                     0,    0,    0,    0,    0,   0};
        out.insert(out.end(), std::begin(app1), std::end(app1));
    }
    if (!iccProfile.empty()) {
        // APP2 "ICC_PROFILE", chunk 1 of 1.
        const std::size_t length = 2 + 12 + 2 + iccProfile.size();
        // The length field has 16 bits, so a single chunk holds a profile of at most 65519 bytes.
        // A larger one would have to be split, which this writer does not do.
        ASSERT_LT(length, 65536u);
        const std::uint8_t head[] = {0xFF, 0xE2, std::uint8_t(length >> 8), std::uint8_t(length & 0xFF)};
        out.insert(out.end(), std::begin(head), std::end(head));
        const char signature[] = "ICC_PROFILE";
        // sizeof includes the terminating zero, which belongs to the signature.
        out.insert(out.end(), signature, signature + sizeof signature);
        out.insert(out.end(), {1, 1});
        out.insert(out.end(), iccProfile.begin(), iccProfile.end());
    }
    out.insert(out.end(), bytes->begin() + 2, bytes->end());
    // The stream is a temporary, so the file is flushed and closed by the end of this statement
    // and can be read as soon as the function returns.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
}

void writePng(const RgbImage& picture, const std::filesystem::path& file) {
    png_image image{};
    // libpng's simplified interface needs the rest of the struct zeroed, which the empty braces
    // above do, and the version set before the call.
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(picture.width);
    image.height = png_uint_32(picture.height);
    image.format = PNG_FORMAT_RGB;
    // A row stride of 0 tells libpng that the rows follow each other without padding.
    ASSERT_TRUE(png_image_write_to_file(&image, file.c_str(), 0, picture.pixels.data(), 0, nullptr));
}

namespace {

// Kept apart from writePng16 because libpng reports errors by longjmp, which must not skip C++
// destructors. This function therefore owns nothing that needs one: the row buffer belongs to the
// caller, who also destroys the libpng structs whether the result is true or false.
bool writePng16Rows(std::FILE* out, png_structp png, png_infop info, int width, int height,
                    std::array<std::uint16_t, 3> colour, const std::vector<std::uint8_t>& iccProfile,
                    std::vector<std::uint8_t>& row) {
    // An error in any libpng call below lands here a second time, with a value other than 0.
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, out);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 16, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The profile has to be set before png_write_info, which writes the chunks that precede the
    // pixels.
    if (!iccProfile.empty())
        png_set_iCCP(png, info, "test", PNG_COMPRESSION_TYPE_BASE, iccProfile.data(), png_uint_32(iccProfile.size()));
    png_write_info(png, info);
    // PNG stores 16-bit samples big-endian.
    row.resize(std::size_t(width) * 6);
    for (int x = 0; x < width; ++x)
        for (int c = 0; c < 3; ++c) {
            // High byte first: a sample of 0x1234 becomes 0x12 0x34, and a pixel takes 6 bytes.
            row[std::size_t(x) * 6 + c * 2] = std::uint8_t(colour[std::size_t(c)] >> 8);
            row[std::size_t(x) * 6 + c * 2 + 1] = std::uint8_t(colour[std::size_t(c)] & 0xFF);
        }
    // The picture is flat, so one prepared row serves for every line.
    for (int y = 0; y < height; ++y) png_write_row(png, row.data());
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

void writePng16(int width, int height, std::array<std::uint16_t, 3> colour, const std::filesystem::path& file,
                const std::vector<std::uint8_t>& iccProfile) {
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> out(std::fopen(file.c_str(), "wb"), &std::fclose);
    ASSERT_TRUE(out);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::vector<std::uint8_t> row;
    const bool written = writePng16Rows(out.get(), png, info, width, height, colour, iccProfile, row);
    // Destroyed before the assertion, so that a failed write does not leak the structs.
    png_destroy_write_struct(&png, &info);
    ASSERT_TRUE(written);
}

void writeTiff(const RgbImage& picture, const TiffOptions& options, const std::filesystem::path& file) {
    // TIFFClose also writes out what is still pending, so the file is complete only once this
    // pointer goes out of scope, on each return path.
    const std::unique_ptr<TIFF, decltype(&TIFFClose)> tif(TIFFOpen(file.c_str(), "w"), &TIFFClose);
    ASSERT_TRUE(tif);
    // TIFFSetField takes variable arguments without type checks, so the casts must supply the type
    // that each tag expects.
    TIFFSetField(tif.get(), TIFFTAG_IMAGEWIDTH, std::uint32_t(picture.width));
    TIFFSetField(tif.get(), TIFFTAG_IMAGELENGTH, std::uint32_t(picture.height));
    TIFFSetField(tif.get(), TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tif.get(), TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tif.get(), TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tif.get(), TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif.get(), TIFFTAG_ORIENTATION, std::uint16_t(options.orientation));
    if (!options.iccProfile.empty())
        TIFFSetField(tif.get(), TIFFTAG_ICCPROFILE, std::uint32_t(options.iccProfile.size()),
                     options.iccProfile.data());
    if (!options.tiled) {
        // One strip holds the whole picture; its lines are written from top to bottom.
        TIFFSetField(tif.get(), TIFFTAG_ROWSPERSTRIP, std::uint32_t(picture.height));
        for (int y = 0; y < picture.height; ++y)
            ASSERT_EQ(TIFFWriteScanline(tif.get(), const_cast<std::uint8_t*>(picture.row(y)), std::uint32_t(y), 0), 1);
        return;
    }
    // TIFF requires tile sides to be multiples of 16, so this is the smallest tile allowed.
    constexpr int kTile = 16;
    TIFFSetField(tif.get(), TIFFTAG_TILEWIDTH, std::uint32_t(kTile));
    TIFFSetField(tif.get(), TIFFTAG_TILELENGTH, std::uint32_t(kTile));
    std::vector<std::uint8_t> tile(kTile * kTile * 3);
    for (int ty = 0; ty < picture.height; ty += kTile)
        for (int tx = 0; tx < picture.width; tx += kTile) {
            // Tiles are always written whole. Clearing the buffer fills the part beyond the
            // picture with black instead of leftovers of the previous tile: at a width of 20 the
            // second tile takes columns 16 to 19 and leaves 12 columns black.
            std::fill(tile.begin(), tile.end(), std::uint8_t(0));
            for (int y = ty; y < std::min(ty + kTile, picture.height); ++y)
                for (int x = tx; x < std::min(tx + kTile, picture.width); ++x)
                    std::copy_n(picture.row(y) + x * 3, 3, tile.data() + ((y - ty) * kTile + (x - tx)) * 3);
            // TIFFWriteTile returns a byte count, or −1 on failure, unlike TIFFWriteScanline,
            // which returns 1 on success.
            ASSERT_GE(TIFFWriteTile(tif.get(), tile.data(), std::uint32_t(tx), std::uint32_t(ty), 0, 0), 0);
        }
}

void writeHeif(const RgbImage& picture, const std::filesystem::path& file, const std::vector<std::uint8_t>& iccProfile,
               bool tenBits) {
    const std::unique_ptr<heif_context, decltype(&heif_context_free)> context(heif_context_alloc(), &heif_context_free);
    heif_image* rawImage = nullptr;
    ASSERT_EQ(heif_image_create(picture.width, picture.height, heif_colorspace_RGB,
                                tenBits ? heif_chroma_interleaved_RRGGBB_LE : heif_chroma_interleaved_RGB, &rawImage)
                  .code,
              heif_error_Ok);
    const std::unique_ptr<heif_image, decltype(&heif_image_release)> image(rawImage, &heif_image_release);
    ASSERT_EQ(
        heif_image_add_plane(image.get(), heif_channel_interleaved, picture.width, picture.height, tenBits ? 10 : 8)
            .code,
        heif_error_Ok);
    int stride = 0;
    std::uint8_t* plane = heif_image_get_plane(image.get(), heif_channel_interleaved, &stride);
    for (int y = 0; y < picture.height; ++y) {
        // Rows are stepped by the stride that libheif reports, which may be larger than the bytes
        // a row needs.
        std::uint8_t* dst = plane + std::size_t(y) * stride;
        const std::uint8_t* src = picture.row(y);
        for (int i = 0; i < picture.width * 3; ++i) {
            if (!tenBits) {
                dst[i] = src[i];
                continue;
            }
            // 100 becomes 402, stored as 0x92 0x01. The largest value, 255, becomes 1022 and still
            // fits in 10 bits.
            const unsigned v = unsigned(src[i]) * 4 + 2;  // little-endian 10-bit sample
            dst[2 * i] = std::uint8_t(v & 0xFF);
            dst[2 * i + 1] = std::uint8_t(v >> 8);
        }
    }
    if (!iccProfile.empty()) {
        ASSERT_EQ(heif_image_set_raw_color_profile(image.get(), "prof", iccProfile.data(), iccProfile.size()).code,
                  heif_error_Ok);
    }
    heif_encoder* rawEncoder = nullptr;
    ASSERT_EQ(heif_context_get_encoder_for_format(context.get(), heif_compression_HEVC, &rawEncoder).code,
              heif_error_Ok);
    const std::unique_ptr<heif_encoder, decltype(&heif_encoder_release)> encoder(rawEncoder, &heif_encoder_release);
    heif_encoder_set_lossless(encoder.get(), 1);
    heif_encoding_options* options = heif_encoding_options_alloc();
    options->save_two_colr_boxes_when_ICC_and_nclx_available = 0;
    const heif_error encoded = heif_context_encode_image(context.get(), image.get(), encoder.get(), options, nullptr);
    // The options have no owning pointer, so they are freed before the assertion that may return.
    heif_encoding_options_free(options);
    ASSERT_EQ(encoded.code, heif_error_Ok) << encoded.message;
    ASSERT_EQ(heif_context_write_to_file(context.get(), file.c_str()).code, heif_error_Ok);
}

void writeTiff16(int width, int height, std::array<std::uint16_t, 3> colour, const std::filesystem::path& file,
                 Tiff16Layout layout) {
    const std::unique_ptr<TIFF, decltype(&TIFFClose)> tif(TIFFOpen(file.c_str(), "w"), &TIFFClose);
    ASSERT_TRUE(tif);
    TIFFSetField(tif.get(), TIFFTAG_IMAGEWIDTH, std::uint32_t(width));
    TIFFSetField(tif.get(), TIFFTAG_IMAGELENGTH, std::uint32_t(height));
    TIFFSetField(tif.get(), TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tif.get(), TIFFTAG_BITSPERSAMPLE, 16);
    TIFFSetField(tif.get(), TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tif.get(), TIFFTAG_PLANARCONFIG, layout.planar ? PLANARCONFIG_SEPARATE : PLANARCONFIG_CONTIG);
    // Interleaved data is one plane with 3 samples per pixel; planar data is three planes with 1
    // each. The loops below run over both in the same way.
    const int perPixel = layout.planar ? 1 : 3, planes = layout.planar ? 3 : 1;
    // One block's samples of plane p: the colour, or its channel p.
    const auto block = [&](int pixels, int plane) {
        std::vector<std::uint16_t> samples(std::size_t(pixels) * perPixel);
        for (int i = 0; i < pixels; ++i)
            for (int c = 0; c < perPixel; ++c)
                samples[std::size_t(i * perPixel + c)] = colour[std::size_t(layout.planar ? plane : c)];
        return samples;
    };
    if (layout.tiled) {
        TIFFSetField(tif.get(), TIFFTAG_TILEWIDTH, 16u);
        TIFFSetField(tif.get(), TIFFTAG_TILELENGTH, 16u);
        for (int plane = 0; plane < planes; ++plane)
            for (int y = 0; y < height; y += 16)
                for (int x = 0; x < width; x += 16) {
                    // Tiles at the right and bottom edges are filled with the colour in full;
                    // readers cut them to the image size.
                    auto samples = block(16 * 16, plane);
                    ASSERT_GE(TIFFWriteTile(tif.get(), samples.data(), std::uint32_t(x), std::uint32_t(y), 0,
                                            std::uint16_t(plane)),
                              0);
                }
        return;
    }
    TIFFSetField(tif.get(), TIFFTAG_ROWSPERSTRIP, std::uint32_t(height));
    // Each plane is finished from its first line to its last before the next begins, since the
    // lines of a strip are written in order. The plane number in the write call picks the channel.
    for (int plane = 0; plane < planes; ++plane) {
        auto row = block(width, plane);
        for (int y = 0; y < height; ++y)
            ASSERT_EQ(TIFFWriteScanline(tif.get(), row.data(), std::uint32_t(y), std::uint16_t(plane)), 1);
    }
}

}  // namespace velmora::test
