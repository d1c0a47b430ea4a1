#pragma once

#include "image/Image.h"
#include "image/PixelBuffer.h"
#include "image/TemperatureTint.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "util/Error.h"

namespace velmora {

// Develops a camera RAW file with LibRaw into scene-linear sRGB floats, upright, at the origin:
// camera white balance, no automatic brightening, developed in camera space and taken to sRGB
// primaries through the camera's matrix in float, so colours outside sRGB keep their negative
// parts for wider output spaces. Pixels with a channel in the last tenth of its range keep their
// brightness, which may lie above 1, but fade to the colourfulness of their values cut at the
// lowest channel's white level: clipped photosites come out neutral (a blown sky stays white, not
// pink), while bright colours whose channels all carry data keep their values. The scale
// is the camera's: a white-balanced green photosite at the white level gives 1. Absent when
// LibRaw cannot open or develop the file.
// With `neededLongEdge` > 0 and at most half the sensor's longer side, a mosaic sensor is
// developed at half size (each 2 × 2 block of photosites one pixel, no interpolation): the same
// colours and scale at a quarter of the pixels, for proxies, analysis and small outputs.
// `reading` says where the developed values come from: LibRaw's working image, read in place
// where its layout allows, or always LibRaw's own 16-bit memory image (the same values, one more
// single-threaded copy; the reference the in-place reading is tested against).
enum class RawReading { InPlace, MemoryImage };
std::optional<PixelBuffer> decodeRawLinear(const std::filesystem::path& file, long long neededLongEdge = 0,
                                           RawReading reading = RawReading::InPlace);
// The same development as an image whose pixels are converted where a render reads them: no
// frame of floats is made up front, and LibRaw's developed values stay with the image.
std::optional<Image> developRaw(const std::filesystem::path& file, long long neededLongEdge = 0);

// How the error of developRawFile begins for a file LibRaw cannot open.
constexpr std::string_view kNotRaw = "Not a RAW file LibRaw reads: ";
// developRaw with the reason it failed; a file whose pixel data is cut short or does not decode
// fails as damaged (kDamagedPicture), never developed with made-up pixels.
Result<Image> developRawFile(const std::filesystem::path& file, long long neededLongEdge = 0);

class DevelopingLibRaw;

// A RAW file read and its photosites unpacked once, then developed from them at more than one
// size: the half size an analysis reads, then the size an export asks for. Each development has
// the pixels developRawFile gives at its size; the unpack, single-threaded, is not paid twice.
class UnpackedRaw {
public:
    // Fails as developRawFile does for a file LibRaw cannot open or whose pixel data is damaged.
    static Result<UnpackedRaw> unpack(const std::filesystem::path& file);
    UnpackedRaw(UnpackedRaw&&) noexcept;
    UnpackedRaw& operator=(UnpackedRaw&&) noexcept;
    ~UnpackedRaw();

    const std::filesystem::path& file() const { return m_file; }
    // Whether a development is still to come: false once developLast ran.
    bool holdsPhotosites() const { return m_raw != nullptr; }
    // What rawAsShotWhite gives for the file, read when it was opened for the unpack.
    const std::optional<whitebalance::Chromaticity>& asShotWhite() const { return m_asShotWhite; }

    // A development copied out of LibRaw, which keeps the photosites for the next one.
    Result<Image> develop(long long neededLongEdge = 0);
    // Where a last development's working image takes its pages: fresh from the system, or from the
    // spare blocks where they hold half of it or more (see DevelopingLibRaw), for a caller whose
    // spares would otherwise sit unused beside it.
    enum class WorkingPages { Fresh, FromSpares };
    // The last development: the image keeps LibRaw's working image and reads it in place; the
    // photosites go with it. Fails once nothing is held.
    Result<Image> developLast(long long neededLongEdge = 0, WorkingPages pages = WorkingPages::Fresh);

private:
    UnpackedRaw(std::filesystem::path file, std::unique_ptr<DevelopingLibRaw> raw);
    std::filesystem::path m_file;
    std::optional<whitebalance::Chromaticity> m_asShotWhite;
    std::unique_ptr<DevelopingLibRaw> m_raw;
};

// The white point of the light the camera balanced the shot for: its as-shot multipliers taken
// back through its colour matrix to CIE XYZ. A DNG with two colour matrices gets the blend of both
// that fits the white point's own temperature, as DNG readers do. Absent when LibRaw cannot open
// the file, or it carries no multipliers or no colour matrix.
std::optional<whitebalance::Chromaticity> rawAsShotWhite(const std::filesystem::path& file);

}  // namespace velmora
