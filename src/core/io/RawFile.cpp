/*
 * Recognises RAW files by extension and reads their header facts or embedded preview through
 * LibRaw. Both readers create their own LibRaw object, limit its memory before opening the file,
 * and translate its flip code into an EXIF orientation, which the facts merely report and the
 * preview is turned by. A file that does not open gives no facts in the one and an error in the
 * other.
 */
#include "io/RawFile.h"

#include "io/Jpeg.h"
#include "io/Orientation.h"
#include "io/PhotoFileKinds.h"
#include "io/PixelLimits.h"
#include "io/RawLimits.h"

#include <libraw/libraw.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>

namespace velmora {
namespace {

// LibRaw's flip codes in EXIF orientation terms.
int orientationOfFlip(int flip) {
    // Only the three rotations are mapped: 3 is a half turn, 5 and 6 are quarter turns. Any other
    // code counts as upright.
    switch (flip) {
    case 3: return 3;
    case 5: return 8;
    case 6: return 6;
    default: return 1;
    }
}

// Zero or less is taken as a value the file does not give, so it comes out absent.
std::optional<double> positive(float value) { return value > 0 ? std::optional<double>(value) : std::nullopt; }

// LibRaw allocates the thumbnail, so LibRaw has to free it.
struct ProcessedDeleter {
    void operator()(libraw_processed_image_t* image) const { LibRaw::dcraw_clear_mem(image); }
};

}  // namespace

bool isRawExtension(std::string_view extension) {
    // ".CR2" and "CR2" both become "cr2", so entries of the kinds table match only if they are
    // lower case without a dot, and count only if marked developed.
    if (extension.starts_with('.')) extension.remove_prefix(1);
    std::string lower(extension);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    const auto kinds = rawKinds();
    return std::any_of(kinds.begin(), kinds.end(),
                       [&](const RawKind& kind) { return kind.developed && kind.extension == lower; });
}

bool isRawFile(const std::filesystem::path& file) { return isRawExtension(file.extension().string()); }

std::optional<RawFacts> readRawFacts(const std::filesystem::path& file) {
    // LibRaw's state is far too large for the stack.
    const auto raw = std::make_unique<LibRaw>();
    limitRawMemory(*raw);
    if (raw->open_file(file.c_str()) != LIBRAW_SUCCESS) return std::nullopt;
    const auto& data = raw->imgdata;
    RawFacts facts;
    facts.width = data.sizes.width;
    facts.height = data.sizes.height;
    facts.orientation = orientationOfFlip(data.sizes.flip);
    facts.make = data.idata.make;
    facts.model = data.idata.model;
    facts.lens = data.lens.Lens;
    facts.iso = positive(data.other.iso_speed);
    facts.shutter = positive(data.other.shutter);
    facts.aperture = positive(data.other.aperture);
    facts.focal = positive(data.other.focal_len);
    if (data.other.timestamp > 0) facts.unixTime = double(data.other.timestamp);
    return facts;
}

Result<RgbImage> rawEmbeddedPreview(const std::filesystem::path& file, int atLeast) {
    const auto raw = std::make_unique<LibRaw>();
    limitRawMemory(*raw);
    if (raw->open_file(file.c_str()) != LIBRAW_SUCCESS) return failure("Not a RAW file: " + file.string());
    const int orientation = orientationOfFlip(raw->imgdata.sizes.flip);
    if (raw->unpack_thumb() != LIBRAW_SUCCESS) return failure("No embedded preview in " + file.string());
    int error = 0;
    const std::unique_ptr<libraw_processed_image_t, ProcessedDeleter> thumb(raw->dcraw_make_mem_thumb(&error));
    if (!thumb) return failure("Unreadable embedded preview in " + file.string());
    if (thumb->type == LIBRAW_IMAGE_JPEG)
        return jpeg::decode(std::span<const std::uint8_t>(thumb->data, thumb->data_size), atLeast)
            .map([orientation](const RgbImage& image) { return oriented(image, orientation); });
    // A bitmap preview keeps its stored size whatever `atLeast` asks; only 8-bit data of three
    // colours is taken.
    if (thumb->type == LIBRAW_IMAGE_BITMAP && thumb->colors == 3 && thumb->bits == 8) {
        if (auto fits = checkPictureSize(thumb->width, thumb->height, 3, file.string()); !fits)
            return tl::unexpected(fits.error());
        RgbImage image(thumb->width, thumb->height);
        // The smaller of the two lengths bounds the copy, so preview data shorter or longer than
        // the image overruns neither buffer.
        std::memcpy(image.pixels.data(), thumb->data, std::min<std::size_t>(image.pixels.size(), thumb->data_size));
        return oriented(image, orientation);
    }
    return failure("Unsupported embedded preview in " + file.string());
}

}  // namespace velmora
