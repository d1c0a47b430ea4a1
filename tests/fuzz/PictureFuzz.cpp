// Arbitrary bytes through one picture format's loading path, as a file from a card would take
// it: the decoder, then the conversion to working pixels with the file's colour profile. Built
// once per format (VELMORA_FUZZ_FORMAT). No crash, no allocation beyond the pixel limit.

#include "FuzzFile.h"
#include "io/Heif.h"
#include "io/Jpeg.h"
#include "io/PictureFile.h"
#include "io/Png.h"
#include "io/RawFile.h"
#include "io/Tiff.h"
#include "render/PictureConversion.h"
#include "render/RawDecode.h"

#include <cstddef>
#include <cstdint>
#include <span>

using namespace velmora;

namespace {

#define VELMORA_JPEG 1
#define VELMORA_PNG 2
#define VELMORA_TIFF 3
#define VELMORA_HEIF 4
#define VELMORA_RAW 5

// A header may claim up to the pixel limit, and decoding that much garbage takes seconds under the
// sanitizers; the full decode runs below this size, so the runs go to the parsers, not to memset.
constexpr long long kFullDecodePixels = 2'000'000;

void convert(const Result<StoredPicture>& picture) {
    if (picture && !picture->empty()) (void)linearPixels(*picture);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
#if VELMORA_FUZZ_FORMAT == VELMORA_JPEG
    (void)jpeg::pixelSize(bytes);
    (void)jpeg::iccProfile(bytes);
    (void)jpeg::decode(bytes, 256);
    if (const auto size = jpeg::pixelSize(bytes); !size || (long long)size->first * size->second > kFullDecodePixels)
        return 0;
    convert(jpeg::decode(bytes).map(
        [&](RgbImage image) { return storedPicture(std::move(image), jpeg::iccProfile(bytes)); }));
#elif VELMORA_FUZZ_FORMAT == VELMORA_PNG
    convert(png::decodeFile(fuzz::writeScratch(data, size, ".png")));
#elif VELMORA_FUZZ_FORMAT == VELMORA_TIFF
    convert(tiff::decodeFile(fuzz::writeScratch(data, size, ".tif")));
#elif VELMORA_FUZZ_FORMAT == VELMORA_HEIF
    convert(heif::decodeFile(fuzz::writeScratch(data, size, ".heic")));
#elif VELMORA_FUZZ_FORMAT == VELMORA_RAW
    const auto file = fuzz::writeScratch(data, size, ".dng");
    (void)readRawFacts(file);
    (void)rawEmbeddedPreview(file, 256);
    (void)rawAsShotWhite(file);
    (void)decodeRawLinear(file);
#else
#error "VELMORA_FUZZ_FORMAT names no picture format"
#endif
    return 0;
}
