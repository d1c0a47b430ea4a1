#pragma once

#include "io/RgbImage.h"
#include "io/StoredPicture.h"
#include "util/Error.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora::jpeg {

// Decodes a JPEG. With `atLeast` > 0 the decoder scales by the smallest DCT factor (1/8 .. 1)
// that keeps the longer side at least `atLeast` pixels, which is far faster than a full decode.
// A damaged picture fails (kDamagedPicture and why) rather than coming out with grey where data is missing.
Result<RgbImage> decode(std::span<const std::uint8_t> bytes, int atLeast = 0);
// Why the picture is damaged, found by decoding it at the smallest scale; absent when it is whole
// (or no JPEG at all).
std::optional<std::string> damage(std::span<const std::uint8_t> bytes);
Result<RgbImage> decodeFile(const std::filesystem::path& file, int atLeast = 0);
// The stored width and height from the header, without decoding; absent when it is not a JPEG.
std::optional<std::pair<int, int>> pixelSize(std::span<const std::uint8_t> bytes);
// The whole picture with its embedded colour profile (orientation left at 1 for the caller).
Result<StoredPicture> decodeStored(const std::filesystem::path& file);
// The ICC profile carried in a JPEG's APP2 "ICC_PROFILE" markers, reassembled; empty when there is
// none or its chunks are incomplete.
std::vector<std::uint8_t> iccProfile(std::span<const std::uint8_t> bytes);

// Full colour resolution at high quality, where halved chroma shows on red and blue edges.
enum class ChromaSubsampling { Full, Half };  // 4:4:4, 4:2:0
constexpr ChromaSubsampling chromaSubsampling(int quality) {
    return quality >= 90 ? ChromaSubsampling::Full : ChromaSubsampling::Half;
}

// Encodes 8-bit RGB; quality 1-100, subsampled as chromaSubsampling says unless `chroma` is given.
Result<std::vector<std::uint8_t>> encode(const RgbImage& image, int quality,
                                         std::optional<ChromaSubsampling> chroma = std::nullopt);
// The same from rows of packed RGB, `rowBytes` apart.
Result<std::vector<std::uint8_t>> encodeRows(const std::uint8_t* rgb, int width, int height, int rowBytes, int quality,
                                             std::optional<ChromaSubsampling> chroma = std::nullopt);
// Writes through a temporary file in the same folder, so readers never see half a picture.
Result<void> writeFile(const RgbImage& image, const std::filesystem::path& file, int quality);

}  // namespace velmora::jpeg
