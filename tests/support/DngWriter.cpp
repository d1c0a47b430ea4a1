/*
 * Renders a scene function into a 16-bit DNG through libtiff, either as a one-sample mosaic or
 * with three samples per pixel. The tags are set first, then the rows are written from top to
 * bottom, and closing the file writes the directory after the pixels. When the directory is wanted
 * first, the closed file is read back, rearranged in memory and written again. A separate function
 * computes the neutral values that a matrix gives for a light.
 */
#include "DngWriter.h"

#include <tiffio.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace velmora::test {
namespace {

constexpr std::uint16_t kLinearRaw = 34892;  // DNG's photometric interpretation for demosaiced data
constexpr std::uint16_t kD65 = 21;           // EXIF light source codes
constexpr std::uint16_t kStandardLightA = 17;

// RGGB: the colour of the photosite at (x, y).
int mosaicColour(int x, int y) { return (y & 1) == 0 ? ((x & 1) == 0 ? 0 : 1) : ((x & 1) == 0 ? 1 : 2); }

}  // namespace

namespace {

// Little-endian, lowest byte first: 10 02 00 00 in hex is 528. Each char goes through uint8_t
// because char may be signed, and a byte such as FF would otherwise spread ones over the higher
// bits.
std::uint32_t u32(const std::string& b, std::size_t at) {
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}
std::uint16_t u16(const std::string& b, std::size_t at) {
    return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}
// Overwrites bytes that are already there and never grows the string, so offsets worked out
// earlier stay valid.
void put32(std::string& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = char(v >> (8 * i));
}
void put16(std::string& b, std::size_t at, std::uint16_t v) {
    b[at] = char(v);
    b[at + 1] = char(v >> 8);
}

// libtiff writes the pixels first and the directory (with its long values) last; a camera writes
// the directory first. Moves the directory and what follows it to the front and the pixels after,
// fixing every offset. A little-endian file with one directory, as writeDng makes.
bool moveDirectoryFirst(const std::filesystem::path& file) {
    std::string bytes;
    {
        // The braces close this stream before the same file is opened again for writing.
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // "II" marks little-endian byte order, the only one the helpers above read; 8 bytes is the
    // length of the TIFF header.
    if (bytes.size() < 8 || bytes.compare(0, 2, "II") != 0) return false;
    // Bytes 4 to 7 of the header hold the offset of the directory. Everything between the header
    // and that offset is pixel data.
    const std::uint32_t directory = u32(bytes, 4);
    const std::string pixels = bytes.substr(8, directory - 8);
    std::string tail = bytes.substr(directory);
    // The two blocks swap places behind the 8-byte header. With 6144 bytes of pixels the directory
    // sits at 6152 and moves forward by 6144; with a tail of 400 bytes the pixels move back by
    // 400, from offset 8 to 408.
    const std::uint32_t toFront = directory - 8, toBack = std::uint32_t(tail.size());
    // Bytes per value for TIFF field types 1 to 12, indexed by type; type 0 is unused.
    static constexpr std::uint32_t kTypeSize[13] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8};
    const std::uint16_t count = u16(tail, 0);
    for (std::uint16_t i = 0; i < count; ++i) {
        // The directory starts with a 2-byte count, followed by entries of 12 bytes: tag, type,
        // number of values, then the values or their offset.
        const std::size_t entry = 2 + std::size_t(i) * 12;
        const std::uint16_t tag = u16(tail, entry), type = u16(tail, entry + 2);
        const std::uint32_t n = u32(tail, entry + 4);
        const std::uint32_t size = (type < 13 ? kTypeSize[type] : 1) * n;
        std::size_t values = entry + 8;  // inline
        // Values of up to 4 bytes sit in the entry itself; longer ones lie elsewhere in the tail
        // and the entry holds their file offset. An offset of 6400 becomes 256 in the example
        // above, which is index 248 in the tail, as the tail will start at 8.
        if (size > 4) {
            const std::uint32_t at = u32(tail, entry + 8) - toFront;
            put32(tail, entry + 8, at);
            values = at - 8;
        }
        // Strip offsets point at pixels, so they grow by the tail's length while the other offsets
        // shrink. The array of offsets may itself lie outside the entry, which is why its place is
        // settled first. Strip lengths do not change.
        if (tag == TIFFTAG_STRIPOFFSETS)
            for (std::uint32_t k = 0; k < n; ++k) {
                if (type == 3) put16(tail, values + 2 * k, std::uint16_t(u16(tail, values + 2 * k) + toBack));
                else put32(tail, values + 4 * k, u32(tail, values + 4 * k) + toBack);
            }
    }
    // The directory now follows the header directly.
    put32(bytes, 4, 8);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes.substr(0, 8) << tail << pixels;
    return true;
}

}  // namespace

// The file as libtiff lays it out: pixels first, the directory last.
static bool writeLaidOutByLibtiff(const DngSpec& spec, const std::filesystem::path& file);

// The first step has to return before the second starts: libtiff writes the directory when the
// file is closed, and that happens as the TIFF pointer goes out of scope.
bool writeDng(const DngSpec& spec, const std::filesystem::path& file) {
    if (!writeLaidOutByLibtiff(spec, file)) return false;
    return !spec.directoryFirst || moveDirectoryFirst(file);
}

static bool writeLaidOutByLibtiff(const DngSpec& spec, const std::filesystem::path& file) {
    // unique_ptr does not call its deleter on null, so a failed open needs no cleanup, and every
    // later return closes the file.
    const std::unique_ptr<TIFF, decltype(&TIFFClose)> tif(TIFFOpen(file.c_str(), "w"), &TIFFClose);
    if (!tif) return false;
    TIFF* t = tif.get();
    const int samples = spec.mosaic ? 1 : 3;
    static const std::uint8_t version[4] = {1, 4, 0, 0};
    // libtiff reads these tags from float arrays, and TIFFSetField takes variable arguments that
    // are not converted, so the doubles are copied to float first.
    std::array<float, 9> matrix{};
    std::transform(spec.colorMatrix1.begin(), spec.colorMatrix1.end(), matrix.begin(),
                   [](double v) { return float(v); });
    std::array<float, 3> neutral{};
    std::transform(spec.asShotNeutral.begin(), spec.asShotNeutral.end(), neutral.begin(),
                   [](double v) { return float(v); });
    const std::uint32_t white = std::uint32_t(spec.whiteLevel);
    const float black = float(spec.blackLevel);

    // The chain stops at the first tag that is refused. With rowsPerStrip 0, a mosaic 64 wide gets
    // 65536 / 64 = 1024 rows per strip, more than its 48 rows, so one strip holds the image; very
    // wide images still get at least one row.
    bool ok =
        TIFFSetField(t, TIFFTAG_SUBFILETYPE, 0) && TIFFSetField(t, TIFFTAG_IMAGEWIDTH, std::uint32_t(spec.width)) &&
        TIFFSetField(t, TIFFTAG_IMAGELENGTH, std::uint32_t(spec.height)) &&
        TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, 16) && TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, samples) &&
        TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_NONE) &&
        TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG) &&
        TIFFSetField(t, TIFFTAG_ORIENTATION, std::uint16_t(spec.orientation)) &&
        TIFFSetField(t, TIFFTAG_MAKE, "Velmora") && TIFFSetField(t, TIFFTAG_MODEL, "Test Camera") &&
        TIFFSetField(t, TIFFTAG_DNGVERSION, version) && TIFFSetField(t, TIFFTAG_DNGBACKWARDVERSION, version) &&
        TIFFSetField(t, TIFFTAG_UNIQUECAMERAMODEL, "Velmora Test Camera") &&
        TIFFSetField(t, TIFFTAG_COLORMATRIX1, 9, matrix.data()) &&
        TIFFSetField(t, TIFFTAG_CALIBRATIONILLUMINANT1, kD65) &&
        TIFFSetField(t, TIFFTAG_ASSHOTNEUTRAL, 3, neutral.data()) && TIFFSetField(t, TIFFTAG_WHITELEVEL, 1, &white) &&
        TIFFSetField(t, TIFFTAG_BLACKLEVEL, 1, &black) &&
        TIFFSetField(
            t, TIFFTAG_ROWSPERSTRIP,
            std::uint32_t(spec.rowsPerStrip > 0 ? spec.rowsPerStrip : std::max(1, 65536 / (spec.width * samples))));
    if (spec.colorMatrix2) {
        std::array<float, 9> second{};
        std::transform(spec.colorMatrix2->begin(), spec.colorMatrix2->end(), second.begin(),
                       [](double v) { return float(v); });
        ok = ok && TIFFSetField(t, TIFFTAG_COLORMATRIX2, 9, second.data()) &&
             TIFFSetField(t, TIFFTAG_CALIBRATIONILLUMINANT2, kStandardLightA);
    }
    if (spec.mosaic) {
        static const std::uint16_t dimensions[2] = {2, 2};
        // Red, green, green, blue, read row by row. It has to agree with mosaicColour, which picks
        // the channel stored at each photosite; otherwise a decoder would swap colours.
        static const std::uint8_t pattern[4] = {0, 1, 1, 2};
        ok = ok && TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_CFA) &&
             TIFFSetField(t, TIFFTAG_CFAREPEATPATTERNDIM, dimensions) &&
             TIFFSetField(t, TIFFTAG_CFAPATTERN, 4, pattern);
    } else {
        ok = ok && TIFFSetField(t, TIFFTAG_PHOTOMETRIC, kLinearRaw);
    }
    if (!ok) return false;

    const double range = spec.whiteLevel - spec.blackLevel;
    std::vector<std::uint16_t> row(std::size_t(spec.width) * samples);
    for (int y = 0; y < spec.height; ++y) {
        for (int x = 0; x < spec.width; ++x)
            for (int s = 0; s < samples; ++s) {
                const int c = spec.mosaic ? mosaicColour(x, y) : s;
                // The scene is clamped first, so values outside 0…1 land on the black or white
                // level. With black 512, white 16383 and a scene of 0.2 this is 512 + 0.2 × 15871
                // = 3686.2, stored as 3686.
                const double value = spec.blackLevel + std::clamp(spec.scene(x, y, c), 0.0, 1.0) * range;
                row[std::size_t(x) * samples + s] = std::uint16_t(std::lround(value));
            }
        if (TIFFWriteScanline(t, row.data(), std::uint32_t(y), 0) != 1) return false;
    }
    return true;
}

// Multiplies the row-major matrix by the XYZ column, then scales the result so that green is 1:
// (0.5, 0.8, 0.4) becomes (0.625, 1, 0.5). The light must give a green value other than zero.
std::array<double, 3> cameraNeutral(const std::array<double, 9>& m, const std::array<double, 3>& xyz) {
    std::array<double, 3> camera{};
    for (int i = 0; i < 3; ++i) camera[i] = m[i * 3] * xyz[0] + m[i * 3 + 1] * xyz[1] + m[i * 3 + 2] * xyz[2];
    // Copied before the loop, which overwrites camera[1] with 1 on its way; blue would otherwise
    // be left unscaled.
    const double green = camera[1];
    for (double& v : camera) v /= green;
    return camera;
}

}  // namespace velmora::test
