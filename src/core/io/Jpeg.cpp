#include "io/Jpeg.h"

#include "io/JpegScans.h"
#include "io/PictureProblem.h"
#include "io/PixelLimits.h"
#include "util/FileIO.h"

#include <turbojpeg.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace velmora::jpeg {
namespace {

struct HandleDeleter {
    void operator()(void* handle) const { tjDestroy(handle); }
};
using Handle = std::unique_ptr<void, HandleDeleter>;

struct BufferDeleter {
    void operator()(unsigned char* buffer) const { tjFree(buffer); }
};

std::string lastError(void* handle) { return tjGetErrorStr2(handle); }

// The stored size from the headers. A warning about them (an odd JFIF version, a bad ICC marker)
// leaves the picture readable: only the scans decide whether it is damaged.
bool readHeader(void* handle, std::span<const std::uint8_t> bytes, int& width, int& height) {
    int subsampling = 0, colorspace = 0;
    if (tjDecompressHeader3(handle, bytes.data(), (unsigned long)bytes.size(), &width, &height, &subsampling,
                            &colorspace) == 0)
        return true;
    return tjGetErrorCode(handle) == TJERR_WARNING && width > 0 && height > 0;
}

// The frame's start-of-frame marker (0xC0 … 0xCF but the tables), 0 when none comes before the scan.
int frameMarker(std::span<const std::uint8_t> bytes) {
    std::size_t at = 2;
    while (at + 4 <= bytes.size() && bytes[at] == 0xFF) {
        const std::uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) return marker;
        if (marker == 0xDA || marker == 0xD9) return 0;
        at += 2 + (std::size_t(bytes[at + 2]) << 8 | bytes[at + 3]);
    }
    return 0;
}

// Whether the bytes are too few for the size the header states: with Huffman coding every 8 × 8
// block costs at least one bit (the first scan of a progressive picture; two in a sequential one),
// so a 4 KB file cannot hold a 15000 × 15000 picture. Checked before anything is allocated; half
// the bound leaves room for any file that holds the picture. Arithmetic coding has no such bound.
bool tooShortForItsSize(std::span<const std::uint8_t> bytes, int width, int height) {
    const int marker = frameMarker(bytes);
    const bool huffman = marker >= 0xC0 && marker <= 0xC7;
    const std::uint64_t blocks = (std::uint64_t(width) + 7) / 8 * ((std::uint64_t(height) + 7) / 8);
    return huffman && bytes.size() < blocks / 16;
}

}  // namespace

Result<RgbImage> decode(std::span<const std::uint8_t> bytes, int atLeast) {
    const Handle handle(tjInitDecompress());
    if (!handle) return failure("JPEG decoder unavailable");
    int width = 0, height = 0;
    if (!readHeader(handle.get(), bytes, width, height)) return failure("Not a JPEG: " + lastError(handle.get()));
    // The header alone against the absolute limit: a scaled decode allocates far less, and what it
    // allocates is checked against the limit in force below.
    if (width <= 0 || height <= 0 || std::int64_t(width) * height > PixelLimits::kMaxPixels)
        return failure(std::string(kTooLargePicture) + " to read (" + std::to_string(width) + " × " +
                       std::to_string(height) + "): JPEG");
    if (tooShortForItsSize(bytes, width, height))
        return failure(std::string(kDamagedPicture) + "the JPEG is cut short (" + std::to_string(bytes.size()) +
                       " bytes cannot hold " + std::to_string(width) + " × " + std::to_string(height) + " pixels)");
    int scaleCount = 0;
    const tjscalingfactor* factors = tjGetScalingFactors(&scaleCount);
    int outWidth = width, outHeight = height;
    tjscalingfactor scale{1, 1};
    if (atLeast > 0) {
        // Factors come largest first; keep the last (smallest) one that still reaches `atLeast`.
        for (int i = 0; i < scaleCount; ++i) {
            const tjscalingfactor f = factors[i];
            if (f.num > f.denom) continue;
            const int w = TJSCALED(width, f), h = TJSCALED(height, f);
            if (std::max(w, h) >= atLeast && std::int64_t(w) * h < std::int64_t(outWidth) * outHeight) {
                outWidth = w;
                outHeight = h;
                scale = f;
            }
        }
    }
    auto held = reservePicture(outWidth, outHeight, 3, "JPEG");
    if (!held) return tl::unexpected(held.error());
    RgbImage image(outWidth, outHeight);
    // The fast IDCT rounds visibly in smooth gradients: only for scaled-down previews.
    const ScanRequest request{.width = outWidth,
                              .height = outHeight,
                              .scaleNum = scale.num,
                              .scaleDenom = scale.denom,
                              .fastIdct = atLeast > 0};
    const ScanOutcome outcome = decodeScans(bytes, request, image.pixels.data());
    // libjpeg fills what it could not decode with grey: no photo to pass for a good one.
    if (outcome.kind == ScanOutcome::Kind::Damaged)
        return failure(std::string(kDamagedPicture) + "JPEG: " + outcome.message);
    if (outcome.kind == ScanOutcome::Kind::Failed) return failure("JPEG decode failed: " + outcome.message);
    return image;
}

std::optional<std::string> damage(std::span<const std::uint8_t> bytes) {
    // The smallest scale still decodes every coefficient the file holds, at a fraction of the work.
    const auto decoded = decode(bytes, 1);
    if (decoded || !velmora::isDamage(decoded.error())) return std::nullopt;
    return decoded.error().message.substr(kDamagedPicture.size());
}

Result<RgbImage> decodeFile(const std::filesystem::path& file, int atLeast) {
    const auto bytes = files::read(file);
    if (!bytes) return failure("Cannot read " + file.string());
    return decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()), atLeast);
}

std::optional<std::pair<int, int>> pixelSize(std::span<const std::uint8_t> bytes) {
    const Handle handle(tjInitDecompress());
    int width = 0, height = 0;
    if (!handle || !readHeader(handle.get(), bytes, width, height)) return std::nullopt;
    return std::pair{width, height};
}

Result<StoredPicture> decodeStored(const std::filesystem::path& file) {
    const auto bytes = files::read(file);
    if (!bytes) return failure("Cannot read " + file.string());
    const std::span<const std::uint8_t> span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
    return decode(span).map([&span](RgbImage image) { return storedPicture(std::move(image), iccProfile(span)); });
}

std::vector<std::uint8_t> iccProfile(std::span<const std::uint8_t> bytes) {
    static constexpr char kSignature[] = "ICC_PROFILE";  // with its terminating zero: 12 bytes
    std::vector<std::vector<std::uint8_t>> chunks;
    std::size_t at = 2;  // after SOI
    while (at + 4 <= bytes.size() && bytes[at] == 0xFF) {
        const std::uint8_t marker = bytes[at + 1];
        if (marker == 0xD9 || marker == 0xDA) break;  // end of image, start of scan: no more headers
        if (marker == 0xFF) {
            ++at;
            continue;
        }  // fill byte
        const std::size_t length = std::size_t(bytes[at + 2]) << 8 | bytes[at + 3];
        if (length < 2 || at + 2 + length > bytes.size()) break;
        const std::uint8_t* body = bytes.data() + at + 4;
        const std::size_t bodySize = length - 2;
        if (marker == 0xE2 && bodySize > 14 && std::memcmp(body, kSignature, sizeof kSignature) == 0) {
            const int sequence = body[12], count = body[13];
            if (count == 0 || sequence == 0 || sequence > count) return {};
            if (chunks.empty()) chunks.resize(std::size_t(count));
            if (chunks.size() != std::size_t(count)) return {};
            chunks[std::size_t(sequence - 1)].assign(body + 14, body + bodySize);
        }
        at += 2 + length;
    }
    std::vector<std::uint8_t> profile;
    for (const auto& chunk : chunks) {
        if (chunk.empty()) return {};
        profile.insert(profile.end(), chunk.begin(), chunk.end());
    }
    return profile;
}

Result<std::vector<std::uint8_t>> encode(const RgbImage& image, int quality, std::optional<ChromaSubsampling> chroma) {
    if (image.empty()) return failure("Cannot encode an empty picture");
    return encodeRows(image.pixels.data(), image.width, image.height, image.width * 3, quality, chroma);
}

Result<std::vector<std::uint8_t>> encodeRows(const std::uint8_t* rgb, int width, int height, int rowBytes, int quality,
                                             std::optional<ChromaSubsampling> chroma) {
    if (!rgb || width < 1 || height < 1 || rowBytes < width * 3) return failure("Cannot encode an empty picture");
    const Handle handle(tjInitCompress());
    if (!handle) return failure("JPEG encoder unavailable");
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const int status =
        tjCompress2(handle.get(), rgb, width, rowBytes, height, TJPF_RGB, &buffer, &size,
                    chroma.value_or(chromaSubsampling(quality)) == ChromaSubsampling::Full ? TJSAMP_444 : TJSAMP_420,
                    std::clamp(quality, 1, 100), TJFLAG_ACCURATEDCT);
    const std::unique_ptr<unsigned char, BufferDeleter> owned(buffer);
    if (status != 0) return failure("JPEG encode failed: " + lastError(handle.get()));
    return std::vector<std::uint8_t>(buffer, buffer + size);
}

Result<void> writeFile(const RgbImage& image, const std::filesystem::path& file, int quality) {
    return encode(image, quality).and_then([&file](const std::vector<std::uint8_t>& bytes) {
        return files::writeAtomically(file,
                                      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    });
}

}  // namespace velmora::jpeg
