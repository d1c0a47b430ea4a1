/*
 * Decodes a TIFF's first page into a StoredPicture, calling libtiff through a table of functions
 * found at run time. decodeFile reads the header, then turns down oversized, undecodable or
 * cut-short files before it reserves memory and allocates the picture. Plain grey and RGB samples
 * are copied at their own depth by readSamples; other layouts go through readThroughRgba and come
 * out as 8 bits. Either way the rows stay as stored, and the orientation is passed on for the
 * caller to apply.
 */
#include "io/Tiff.h"

#include "io/PictureProblem.h"
#include "io/PixelLimits.h"
#include "io/TiffLibrary.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace velmora::tiff {

namespace {

// Keeps libtiff quiet: failures are reported through the result.
void silence(const char*, const char*, va_list) {}

// Any layout of 8- or 16-bit samples, in strips or tiles, interleaved or one plane per channel:
// grey expanded to RGB, extra samples (alpha) dropped. False for a read error or a block size
// that does not hold what the header declares.
template <class Sample>
bool readSamples(TIFF* tif, StoredPicture& picture, int samplesPerPixel, bool grey, bool planar) {
    // The largest tile or row accepted, 256 MiB, so that a header cannot ask for a huge buffer.
    constexpr std::uint64_t kMaxBlock = std::uint64_t(1) << 28;
    const int width = picture.width, height = picture.height;
    // Grey needs only the first plane; for RGB, planes after the third hold extra samples and are
    // not read.
    const int planes = planar ? (grey ? 1 : 3) : 1;
    const int step = planar ? 1 : samplesPerPixel;  // samples from one pixel to the next in a block
    auto* out = reinterpret_cast<Sample*>(picture.data.data());
    // `count` pixels from column x0 of row y, from a block's samples (of one plane when planar).
    const auto place = [&](const Sample* src, int x0, int y, int count, int plane) {
        // The picture has three samples a pixel whatever the file has, so px advances by 3 while
        // src advances by step.
        Sample* px = out + (std::size_t(y) * width + std::size_t(x0)) * 3;
        for (int i = 0; i < count; ++i, src += step, px += 3) {
            // With separate planes each pass fills one channel, and the pixel is complete after
            // the third pass.
            if (grey) px[0] = px[1] = px[2] = src[0];
            else if (planar) px[plane] = src[0];
            else px[0] = src[0], px[1] = src[1], px[2] = src[2];
        }
    };
    if (api().TIFFIsTiled(tif)) {
        std::uint32_t tileWidth = 0, tileHeight = 0;
        api().TIFFGetField(tif, TIFFTAG_TILEWIDTH, &tileWidth);
        api().TIFFGetField(tif, TIFFTAG_TILELENGTH, &tileHeight);
        // What place will read from one tile: 256 × 256 pixels of interleaved 16-bit RGBA need 256
        // × 256 × 4 × 2 = 524288 bytes. libtiff's own tile size must cover that, as the buffer is
        // allocated from it.
        const std::uint64_t need = std::uint64_t(tileWidth) * tileHeight * std::uint64_t(step) * sizeof(Sample);
        const std::uint64_t size = std::uint64_t(api().TIFFTileSize64(tif));
        if (tileWidth == 0 || tileHeight == 0 || need == 0 || need > kMaxBlock || size < need) return false;
        std::vector<std::uint8_t> tile(size);
        const auto* samples = reinterpret_cast<const Sample*>(tile.data());
        for (int plane = 0; plane < planes; ++plane)
            for (std::uint32_t ty = 0; ty < std::uint32_t(height); ty += tileHeight)
                for (std::uint32_t tx = 0; tx < std::uint32_t(width); tx += tileWidth) {
                    if (api().TIFFReadTile(tif, tile.data(), tx, ty, 0, std::uint16_t(plane)) < 0) return false;
                    // Tiles at the right and bottom edges are padded to full size, and only the
                    // part inside the picture is copied. At width 1000 with tiles of 256, the tile
                    // at 768 gives 232 columns, though its rows still lie 256 pixels apart.
                    const int rows = int(std::min<std::uint32_t>(tileHeight, std::uint32_t(height) - ty));
                    const int columns = int(std::min<std::uint32_t>(tileWidth, std::uint32_t(width) - tx));
                    for (int r = 0; r < rows; ++r)
                        place(samples + std::size_t(r) * tileWidth * std::size_t(step), int(tx), int(ty) + r, columns,
                              plane);
                }
        return true;
    }
    const std::uint64_t need = std::uint64_t(width) * std::uint64_t(step) * sizeof(Sample);
    const std::uint64_t size = std::uint64_t(api().TIFFScanlineSize64(tif));
    if (need > kMaxBlock || size < need) return false;
    std::vector<std::uint8_t> line(size);
    // Plane by plane and top to bottom: libtiff's scanline reader does not offer random access to
    // compressed rows, so these loops cannot be swapped freely.
    for (int plane = 0; plane < planes; ++plane)
        for (int y = 0; y < height; ++y) {
            if (api().TIFFReadScanline(tif, line.data(), std::uint32_t(y), std::uint16_t(plane)) < 0) return false;
            place(reinterpret_cast<const Sample*>(line.data()), 0, y, width, plane);
        }
    return true;
}

// Why the file cannot hold the picture its directory states: a strip or tile that reaches past
// the end (a file cut short), or uncompressed data smaller than the picture (a header claiming
// far more than the file holds). Checked before anything is allocated for the picture.
std::optional<std::string> missingData(TIFF* tif, const std::filesystem::path& file, std::uint64_t pictureBytes) {
    std::error_code error;
    const std::uint64_t fileSize = std::filesystem::file_size(file, error);
    // A size that cannot be read is no proof of damage, so the decoding goes on and reports its
    // own errors. The same holds below for absent block tables.
    if (error) return std::nullopt;
    const bool tiled = api().TIFFIsTiled(tif);
    const std::uint32_t blocks = tiled ? api().TIFFNumberOfTiles(tif) : api().TIFFNumberOfStrips(tif);
    // Both arrays belong to libtiff and are valid while the file is open; they must not be freed
    // here.
    std::uint64_t* offsets = nullptr;
    std::uint64_t* counts = nullptr;
    if (!api().TIFFGetField(tif, tiled ? TIFFTAG_TILEOFFSETS : TIFFTAG_STRIPOFFSETS, &offsets) ||
        !api().TIFFGetField(tif, tiled ? TIFFTAG_TILEBYTECOUNTS : TIFFTAG_STRIPBYTECOUNTS, &counts) || !offsets ||
        !counts)
        return std::nullopt;
    std::uint64_t stored = 0;
    for (std::uint32_t i = 0; i < blocks; ++i) {
        // Written as a subtraction because offset plus count could overflow. In a file of 1000
        // bytes, a block at 900 with 200 bytes fails, as only 100 remain.
        if (offsets[i] > fileSize || counts[i] > fileSize - offsets[i])
            return "the TIFF is cut short: its pixel data runs past the end of the file";
        stored += counts[i];
    }
    std::uint16_t compression = COMPRESSION_NONE;
    api().TIFFGetFieldDefaulted(tif, TIFFTAG_COMPRESSION, &compression);
    // Only uncompressed strips can be held to the picture's size, since compressed data is
    // normally smaller. An 8-bit RGB picture of 100 × 100 needs 30000 bytes in its strips.
    if (compression == COMPRESSION_NONE && !tiled && stored < pictureBytes)
        return "the TIFF is cut short: " + std::to_string(stored) + " bytes of pixel data for a picture of " +
               std::to_string(pictureBytes);
    return std::nullopt;
}

// libtiff's general reader, asked for the file's own orientation so it turns nothing.
bool readThroughRgba(TIFF* tif, StoredPicture& picture, int orientation) {
    char message[1024] = {};
    TIFFRGBAImage reader{};
    if (!api().TIFFRGBAImageOK(tif, message) || !api().TIFFRGBAImageBegin(&reader, tif, 0, message)) return false;
    // Made only once Begin has succeeded, so that End releases the reader on each later return.
    const std::unique_ptr<TIFFRGBAImage, decltype(&::TIFFRGBAImageEnd)> end(&reader, api().TIFFRGBAImageEnd);
    // Begin puts its own default here, a bottom-up order, so this has to be set after Begin and
    // before Get.
    reader.req_orientation = std::uint16_t(orientation);
    std::vector<std::uint32_t> abgr(std::size_t(picture.width) * picture.height);
    if (!api().TIFFRGBAImageGet(&reader, abgr.data(), std::uint32_t(picture.width), std::uint32_t(picture.height)))
        return false;
    // Each 32-bit value packs four channels; the alpha is left behind.
    for (std::size_t i = 0; i < abgr.size(); ++i) {
        picture.data[i * 3] = std::uint8_t(TIFFGetR(abgr[i]));
        picture.data[i * 3 + 1] = std::uint8_t(TIFFGetG(abgr[i]));
        picture.data[i * 3 + 2] = std::uint8_t(TIFFGetB(abgr[i]));
    }
    return true;
}

}  // namespace

Result<StoredPicture> decodeFile(const std::filesystem::path& file) {
    // Has to come before the first api() call, since without the library there are no functions to
    // call.
    if (!library()) return failure(std::string("TIFF support is not installed: ") + libraryProblem());
    // The handlers are global to libtiff and are set before the open, so that its complaints about
    // a bad file are silenced too.
    api().TIFFSetErrorHandler(silence);
    api().TIFFSetWarningHandler(silence);
    const std::unique_ptr<TIFF, decltype(&::TIFFClose)> tif(api().TIFFOpen(file.c_str(), "r"), api().TIFFClose);
    if (!tif) return failure("Not a TIFF file: " + file.string());
    std::uint32_t width = 0, height = 0;
    // TIFFGetField leaves a variable alone when its tag is absent, so these starting values count.
    // Photometric 0 means white is zero, which is neither grey nor rgb below, so a file without
    // that tag goes through readThroughRgba.
    std::uint16_t bits = 1, samples = 1, photometric = 0, planar = PLANARCONFIG_CONTIG, format = SAMPLEFORMAT_UINT;
    std::uint16_t orientation = ORIENTATION_TOPLEFT;
    api().TIFFGetField(tif.get(), TIFFTAG_IMAGEWIDTH, &width);
    api().TIFFGetField(tif.get(), TIFFTAG_IMAGELENGTH, &height);
    api().TIFFGetFieldDefaulted(tif.get(), TIFFTAG_BITSPERSAMPLE, &bits);
    api().TIFFGetFieldDefaulted(tif.get(), TIFFTAG_SAMPLESPERPIXEL, &samples);
    api().TIFFGetFieldDefaulted(tif.get(), TIFFTAG_PLANARCONFIG, &planar);
    api().TIFFGetFieldDefaulted(tif.get(), TIFFTAG_SAMPLEFORMAT, &format);
    api().TIFFGetFieldDefaulted(tif.get(), TIFFTAG_ORIENTATION, &orientation);
    api().TIFFGetField(tif.get(), TIFFTAG_PHOTOMETRIC, &photometric);
    if (samples == 0 || samples > 16) return failure("Unsupported TIFF samples in " + file.string());
    // Bytes for one decoded RGB pixel: 3 for 1-bit or 8-bit samples, 6 for 16-bit ones.
    const std::int64_t storedBytes = 3 * std::max<int>(bits, 8) / 8;
    if (auto fits = checkPictureSize(width, height, storedBytes, file.string()); !fits)
        return tl::unexpected(fits.error());
    // A scheme libtiff cannot decode would leave every pixel unread, however many the header claims.
    std::uint16_t compression = COMPRESSION_NONE;
    api().TIFFGetFieldDefaulted(tif.get(), TIFFTAG_COMPRESSION, &compression);
    if (!api().TIFFIsCODECConfigured(compression))
        return failure("Unsupported TIFF compression " + std::to_string(compression) + ": " + file.string());
    if (auto missing = missingData(tif.get(), file, std::uint64_t(width) * height * samples * bits / 8))
        return failure(std::string(kDamagedPicture) + *missing);
    // Kept in a local so that the reservation lasts through the decoding and ends on return.
    const auto held = reservePicture(width, height, storedBytes, file.string());
    if (!held) return tl::unexpected(held.error());
    // An invalid tag counts as upright, because the value goes both to libtiff's reader and to the
    // caller.
    if (orientation < 1 || orientation > 8) orientation = ORIENTATION_TOPLEFT;

    const bool grey = photometric == PHOTOMETRIC_MINISBLACK && samples >= 1;
    const bool rgb = photometric == PHOTOMETRIC_RGB && samples >= 3;
    // Palette, CMYK, white-is-zero, signed, floating-point and 12-bit pictures fail this test and
    // become 8-bit RGB. Tiling plays no part: a tiled 16-bit RGB picture keeps its 16 bits.
    const bool keepsDepth = (grey || rgb) && (bits == 8 || bits == 16) && format == SAMPLEFORMAT_UINT &&
                            (planar == PLANARCONFIG_CONTIG || planar == PLANARCONFIG_SEPARATE);
    StoredPicture picture(int(width), int(height), keepsDepth ? bits : 8);
    picture.orientation = orientation;
    std::uint32_t profileSize = 0;
    void* profile = nullptr;
    if (api().TIFFGetField(tif.get(), TIFFTAG_ICCPROFILE, &profileSize, &profile) && profile && profileSize > 0) {
        const auto* bytes = static_cast<const std::uint8_t*>(profile);
        // Copied because the profile's memory belongs to the open file and goes when it is closed.
        picture.iccProfile.assign(bytes, bytes + profileSize);
    }
    const bool separate = planar == PLANARCONFIG_SEPARATE;
    // The sample type must match the depth the picture was allocated with, as readSamples writes
    // through a pointer of that type.
    const bool read = !keepsDepth  ? readThroughRgba(tif.get(), picture, orientation)
                      : bits == 16 ? readSamples<std::uint16_t>(tif.get(), picture, samples, grey, separate)
                                   : readSamples<std::uint8_t>(tif.get(), picture, samples, grey, separate);
    if (!read) return failure("Unreadable TIFF file: " + file.string());
    return picture;
}

}  // namespace velmora::tiff
