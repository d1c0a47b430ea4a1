/*
 * Writes a finished bitmap to disk as JPEG, PNG, TIFF or HEIC, with its colour profile embedded.
 * writeExportBitmap picks the writer for the format, and each writer takes the rows top-down from
 * the bitmap. JPEG is built in memory by jpegFileBytes and then stored by writeFileBytes, so the
 * same bytes can also be had without a file. TIFF and HEIC go through libraries reached by a
 * function table, and both check that the library is there before they use it. Failures are
 * returned as errors, while a bitmap of the wrong layout for JPEG or HEIC is fatal.
 */
#include "render/ExportBitmap.h"

#include "io/HeifLibrary.h"
#include "io/Jpeg.h"
#include "io/Png.h"
#include "io/TiffLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace velmora {

namespace {

tl::unexpected<Error> writeFailure(const std::string& what, const std::filesystem::path& file) {
    return failure(what + ": " + file.string());
}

// ICC profiles ride in JPEG as APP2 "ICC_PROFILE" segments of at most 65519 profile bytes each.
std::vector<std::uint8_t> iccSegments(const std::vector<std::uint8_t>& icc) {
    // 65519 is what a segment's two-byte length leaves: 65535 less 2 for the length itself, 12 for
    // the tag and 2 for the numbering. A 70000-byte profile gives two segments, of 65519 and 4481
    // bytes; an empty profile gives none.
    constexpr std::size_t kChunk = 65519;
    std::vector<std::uint8_t> out;
    const std::size_t count = (icc.size() + kChunk - 1) / kChunk;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t size = std::min(kChunk, icc.size() - i * kChunk);
        // The length counts itself but not the two marker bytes before it, and is stored high byte
        // first. A 3144-byte profile gives 3160, stored as 0x0C 0x58.
        const std::size_t length = 2 + 12 + 2 + size;
        const std::uint8_t head[] = {0xFF, 0xE2, std::uint8_t(length >> 8), std::uint8_t(length & 0xFF)};
        out.insert(out.end(), std::begin(head), std::end(head));
        const char tag[] = "ICC_PROFILE";  // with its NUL: 12 bytes
        out.insert(out.end(), tag, tag + 12);
        // Segments are numbered from 1, and each carries the total, so that a reader can put the
        // profile together again.
        out.push_back(std::uint8_t(i + 1));
        out.push_back(std::uint8_t(count));
        out.insert(out.end(), icc.begin() + std::ptrdiff_t(i * kChunk),
                   icc.begin() + std::ptrdiff_t(i * kChunk + size));
    }
    return out;
}

Result<void> writeJpeg(const ExportBitmap& bitmap, double quality, const std::filesystem::path& file) {
    // Encoding ends before the file is opened, so a failed encode leaves an existing file
    // untouched.
    auto bytes = jpegFileBytes(bitmap, quality);
    if (!bytes) return tl::unexpected(bytes.error());
    return writeFileBytes(*bytes, file);
}

Result<void> writePng(const ExportBitmap& bitmap, const std::filesystem::path& file) {
    const png::WriteLayout layout{
        bitmap.width,    bitmap.height,    bitmap.channels, bitmap.bytesPerSample * 8, png::Compression::Smaller,
        bitmap.pngGamma, bitmap.iccProfile};
    // Rows are fetched one by one from the bitmap's own memory, so no second copy of the picture
    // is made here.
    return png::writeRows(file, layout, [&](int y) { return bitmap.row(y); });
}

Result<void> writeTiff(const ExportBitmap& bitmap, const std::filesystem::path& file) {
    if (!tiff::library()) return failure(std::string("TIFF support is not installed: ") + tiff::libraryProblem());
    // Mode "w" writes in the machine's byte order, which is the order of the bitmap's 16-bit
    // samples. The deleter closes the file on every return below.
    std::unique_ptr<TIFF, decltype(&::TIFFClose)> tif(tiff::api().TIFFOpen(file.c_str(), "w"), tiff::api().TIFFClose);
    if (!tif) return writeFailure("Cannot create", file);
    TIFF* t = tif.get();
    tiff::api().TIFFSetField(t, TIFFTAG_IMAGEWIDTH, std::uint32_t(bitmap.width));
    tiff::api().TIFFSetField(t, TIFFTAG_IMAGELENGTH, std::uint32_t(bitmap.height));
    tiff::api().TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, std::uint16_t(bitmap.channels));
    tiff::api().TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, std::uint16_t(bitmap.bytesPerSample * 8));
    tiff::api().TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    tiff::api().TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    tiff::api().TIFFSetField(t, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    tiff::api().TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_ADOBE_DEFLATE);
    // The predictor belongs to the Deflate codec, so libtiff knows this tag only once the
    // compression is set. It stores differences between neighbouring pixels, which pack smaller.
    tiff::api().TIFFSetField(t, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL);
    if (bitmap.channels == 4) {
        // Declares colours that are not multiplied by alpha, the form ExportColorConverter's rows
        // have.
        const std::uint16_t extra[] = {EXTRASAMPLE_UNASSALPHA};
        tiff::api().TIFFSetField(t, TIFFTAG_EXTRASAMPLES, 1, extra);
    }
    // libtiff works out the strip height from the size of a row, so width, channels and bit depth
    // have to be set before this.
    tiff::api().TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, tiff::api().TIFFDefaultStripSize(t, 0));
    if (!bitmap.iccProfile.empty())
        tiff::api().TIFFSetField(t, TIFFTAG_ICCPROFILE, std::uint32_t(bitmap.iccProfile.size()),
                                 bitmap.iccProfile.data());
    for (int y = 0; y < bitmap.height; ++y)
        if (tiff::api().TIFFWriteScanline(t, const_cast<std::uint8_t*>(bitmap.row(y)), std::uint32_t(y), 0) != 1)
            return writeFailure("Cannot write", file);
    // Flushed explicitly because TIFFClose returns nothing: a failure to write the last strip or
    // the directory would otherwise go unnoticed.
    if (!tiff::api().TIFFFlush(t)) return writeFailure("Cannot write", file);
    return {};
}

// Follows libheif's order: the image gets its pixels and profile, encoding it into the context
// yields a handle, the metadata is attached through that handle, and the context is written last.
// The deleters free the context, encoder and image on every return; the handle has no such owner.
Result<void> writeHeic(const ExportBitmap& bitmap, double quality, const std::filesystem::path& file) {
    if (bitmap.bytesPerSample != 1) fatal("HEIC export takes 8-bit samples");
    if (!heif::library()) return failure(std::string("HEIF support is not installed: ") + heif::libraryProblem());
    struct ContextDeleter {
        void operator()(heif_context* c) const { heif::api().heif_context_free(c); }
    };
    struct EncoderDeleter {
        void operator()(heif_encoder* e) const { heif::api().heif_encoder_release(e); }
    };
    struct ImageDeleter {
        void operator()(heif_image* i) const { heif::api().heif_image_release(i); }
    };
    const std::unique_ptr<heif_context, ContextDeleter> context(heif::api().heif_context_alloc());
    heif_encoder* rawEncoder = nullptr;
    if (heif::api().heif_context_get_encoder_for_format(context.get(), heif_compression_HEVC, &rawEncoder).code !=
        heif_error_Ok)
        return failure("No HEVC encoder for HEIC files");
    const std::unique_ptr<heif_encoder, EncoderDeleter> encoder(rawEncoder);
    // 0.9 becomes 90. Unlike jpegQuality, the range here includes 0.
    heif::api().heif_encoder_set_lossy_quality(encoder.get(), std::clamp(int(std::lround(quality * 100)), 0, 100));
    const bool alpha = bitmap.channels == 4;
    heif_image* rawImage = nullptr;
    if (heif::api()
            .heif_image_create(bitmap.width, bitmap.height, heif_colorspace_RGB,
                               alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, &rawImage)
            .code != heif_error_Ok)
        return failure("Cannot make a HEIC image");
    const std::unique_ptr<heif_image, ImageDeleter> image(rawImage);
    if (heif::api().heif_image_add_plane(image.get(), heif_channel_interleaved, bitmap.width, bitmap.height, 8).code !=
        heif_error_Ok)
        return failure("Cannot make a HEIC image");
    int stride = 0;
    std::uint8_t* plane = heif::api().heif_image_get_plane(image.get(), heif_channel_interleaved, &stride);
    // libheif may pad its rows, so `stride` can exceed rowBytes() and one copy of the whole
    // picture would shear it.
    for (int y = 0; y < bitmap.height; ++y)
        std::memcpy(plane + std::size_t(y) * stride, bitmap.row(y), bitmap.rowBytes());
    // "prof" marks an unrestricted ICC profile. It has to be on the image before encoding, which
    // carries it into the file.
    if (!bitmap.iccProfile.empty())
        heif::api().heif_image_set_raw_color_profile(image.get(), "prof", bitmap.iccProfile.data(),
                                                     bitmap.iccProfile.size());
    heif_image_handle* handle = nullptr;
    if (heif::api().heif_context_encode_image(context.get(), image.get(), encoder.get(), nullptr, &handle).code !=
        heif_error_Ok)
        return failure("HEIC encode failed");
    if (!bitmap.heicExif.empty() &&
        heif::api()
                .heif_context_add_exif_metadata(context.get(), handle, bitmap.heicExif.data(),
                                                int(bitmap.heicExif.size()))
                .code != heif_error_Ok) {
        // The handle is a bare pointer, so each failure after encoding has to release it before
        // returning.
        heif::api().heif_image_handle_release(handle);
        return failure("Cannot add Exif to a HEIC file");
    }
    if (!bitmap.heicXmp.empty() &&
        heif::api()
                .heif_context_add_XMP_metadata(context.get(), handle, bitmap.heicXmp.data(), int(bitmap.heicXmp.size()))
                .code != heif_error_Ok) {
        heif::api().heif_image_handle_release(handle);
        return failure("Cannot add XMP to a HEIC file");
    }
    // The encoded image and its metadata belong to the context, so the handle can go before the
    // file is written.
    heif::api().heif_image_handle_release(handle);
    if (heif::api().heif_context_write_to_file(context.get(), file.c_str()).code != heif_error_Ok)
        return writeFailure("Cannot write", file);
    return {};
}

}  // namespace

// 0.9 gives 90, 0 gives 1 and anything above 1 gives 100.
int jpegQuality(double quality) { return std::clamp(int(std::lround(quality * 100)), 1, 100); }

Result<std::vector<std::uint8_t>> jpegFileBytes(const ExportBitmap& bitmap, double quality) {
    if (bitmap.channels != 3 || bitmap.bytesPerSample != 1) fatal("JPEG export takes 8-bit RGB");
    // `quality` counts only when the rows are encoded here; a bitmap with its own encoding has its
    // pixels compressed by that encoder, and finish() hands over the bytes.
    auto bytes = bitmap.encoding ? bitmap.encoding->finish()
                                 : jpeg::encodeRows(bitmap.pixels.data(), bitmap.width, bitmap.height,
                                                    int(bitmap.rowBytes()), jpegQuality(quality));
    if (!bytes) return bytes;
    const std::uint8_t* buffer = bytes->data();
    const std::size_t size = bytes->size();
    // The profile goes right after the JFIF header (SOI + APP0), where readers look for it: put in
    // place, within the room the encoder's vector has to spare, not in a copy of the file.
    std::size_t at = std::min<std::size_t>(2, size);
    // The APP0 length starts at byte 4 and includes its own two bytes, so the segment ends at 4
    // plus that length: 20 for the usual 16-byte header. Without APP0 the profile goes right after
    // SOI, at 2. The minimum keeps the place inside the data.
    if (size > 5 && buffer[2] == 0xFF && buffer[3] == 0xE0)
        at = std::min(size, 4 + ((std::size_t(buffer[4]) << 8) | buffer[5]));
    const auto segments = iccSegments(bitmap.iccProfile);
    // The insertion may move the vector's memory, so `buffer` must not be read after it.
    bytes->insert(bytes->begin() + std::ptrdiff_t(at), segments.begin(), segments.end());
    return bytes;
}

Result<void> writeFileBytes(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& file) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return writeFailure("Cannot create", file);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    // fclose is called first so that the file is closed even after a short write. Its result
    // matters too: buffered bytes may reach the disk only then, and a full disk can show up here.
    if (std::fclose(out) != 0 || !written) return writeFailure("Cannot write", file);
    return {};
}

Result<void> writeExportBitmap(const ExportBitmap& bitmap, ExportSettings::Format format, double quality,
                               const std::filesystem::path& file) {
    switch (format) {
    case ExportSettings::Format::Jpeg: return writeJpeg(bitmap, quality, file);
    case ExportSettings::Format::Png: return writePng(bitmap, file);
    case ExportSettings::Format::Tiff: return writeTiff(bitmap, file);
    case ExportSettings::Format::Heic: return writeHeic(bitmap, quality, file);
    }
    // Reached only by a value outside the enumeration, since each case returns. With no default
    // case, a compiler can warn when a new format has no writer.
    return failure("Unknown export format");
}

}  // namespace velmora
