/*
 * Tests the limits that keep a small file from claiming a huge picture: the size arithmetic, the
 * limit on a picture's pixels, the decode budget shared between threads, and the cap that holds
 * for a scope. For the decoders, helpers write a small valid PNG, TIFF or HEIF and then overwrite
 * only the size in its header, so the rest of the file gives no other reason to refuse it. The
 * same kinds of small picture are also read at their true size, to show that the refusals come
 * from the size.
 */
#include "io/PixelLimits.h"

#include "../render/LoadingFixtures.h"
#include "HostileFiles.h"
#include "TestEnvironment.h"
#include "io/Jpeg.h"
#include "io/PictureFile.h"
#include "util/FileIO.h"

#include <gmock/gmock.h>

#include <atomic>
#include <cstdint>
#include <limits>
#include <optional>
#include <thread>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

TEST(PixelLimits, CheckedBytesRefusesOverflowAndNegativeFactors) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    const struct {
        std::int64_t a, b, c;
        std::optional<std::size_t> want;
        const char* why;
    } cases[] = {
        {6000, 4000, 16, 384'000'000u, "an ordinary photo in working pixels"},
        {0, 4000, 16, 0u, "an empty side is zero bytes, not a failure"},
        {-1, 4000, 16, std::nullopt, "a negative side"},
        {kMax, kMax, 1, std::nullopt, "a product beyond size_t"},
        {std::int64_t(1) << 31, std::int64_t(1) << 31, std::int64_t(1) << 31, std::nullopt,
         "factors that overflow only together"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(checkedBytes(c.a, c.b, c.c), c.want);
    }
}

TEST(PixelLimits, PictureSizesAreCheckedAgainstOneLimit) {
    const struct {
        std::int64_t width, height;
        bool fits;
        const char* why;
    } cases[] = {
        {6000, 4000, true, "24 megapixels"},
        {20000, 12500, true, "exactly the pixel limit"},
        {20000, 12501, false, "one row beyond it"},
        {65535, 65535, false, "the largest JPEG header"},
        {0, 100, false, "no pixels"},
        {-5, 100, false, "a negative side"},
        {std::int64_t(1) << 40, std::int64_t(1) << 40, false, "a product that overflows"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(checkPictureSize(c.width, c.height, 3, "test").has_value(), c.fits);
    }
}

// PNG's chunk checksum, so a patched header still reads as intact.
std::uint32_t crc32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

// Overwrites four bytes in place, highest first, as PNG and HEIF store their numbers; the string
// must already reach to at + 4.
void putBig32(std::string& bytes, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + std::size_t(i)] = char(v >> (24 - 8 * i));
}

// A real PNG whose IHDR then claims `side` × `side`, its checksum recomputed.
fs::path pngClaimingSide(const fs::path& folder, std::uint32_t side) {
    const fs::path file = folder / "huge.png";
    test::writePng(test::quadrantPicture(8, 8), file);
    std::string bytes = files::read(file).value();
    // The signature takes 8 bytes, the chunk's length and type 4 each, so the width lies at 16 and
    // the height at 20.
    putBig32(bytes, 16, side);
    putBig32(bytes, 20, side);
    // Must come after both sides are written. The checksum covers the chunk's type and its 13
    // bytes of data, 17 bytes from offset 12, but not its length, and is stored right behind them
    // at 29.
    putBig32(bytes, 29, crc32(reinterpret_cast<const std::uint8_t*>(bytes.data()) + 12, 17));
    test::writeBytes(file, bytes);
    return file;
}

// A real little-endian TIFF whose first directory then claims 65535 × 65535.
fs::path tiffClaimingHugeSize(const fs::path& folder) {
    const fs::path file = folder / "huge.tif";
    test::writeTiff(test::quadrantPicture(8, 8), {}, file);
    std::string bytes = files::read(file).value();
    const auto u16 = [&](std::size_t at) {
        return unsigned(std::uint8_t(bytes[at])) | unsigned(std::uint8_t(bytes[at + 1])) << 8;
    };
    // The directory's offset is a 32-bit number at byte 4, put together from its two halves.
    const std::size_t ifd = u16(4) | std::size_t(u16(6)) << 16;
    for (std::size_t i = 0, count = u16(ifd); i < count; ++i) {
        const std::size_t entry = ifd + 2 + 12 * i;
        // Tags 256 and 257 are width and height. Their value starts at byte 8 of the entry, and
        // with a true side of 8 its upper bytes are zero, so setting the low two gives 65535
        // whether it is stored in 16 or 32 bits.
        if (u16(entry) == 256 || u16(entry) == 257) bytes[entry + 8] = bytes[entry + 9] = char(0xFF);
    }
    test::writeBytes(file, bytes);
    return file;
}

TEST(PixelLimits, DecodersRefuseHeadersClaimingHugePicturesBeforeAllocating) {
    const fs::path folder = test::freshDirectory("pixel-limits");
    const auto jpegBytes = test::jpegClaimingSize(65000, 65000);
    const auto jpegResult = jpeg::decode(jpegBytes);
    ASSERT_FALSE(jpegResult);
    EXPECT_THAT(jpegResult.error().message, HasSubstr("too large"));
    test::writeBytes(folder / "huge.jpg", jpegBytes);

    for (const fs::path& file : {folder / "huge.jpg", pngClaimingSide(folder, 100'000), tiffClaimingHugeSize(folder)}) {
        SCOPED_TRACE(file.filename().string());
        EXPECT_FALSE(readStoredPicture(file));
    }
    // The same small files at their true size still read.
    test::writePng(test::quadrantPicture(8, 8), folder / "fine.png");
    EXPECT_TRUE(readStoredPicture(folder / "fine.png"));
}

TEST(PixelLimits, OneBudgetServesEveryDecodeOfTheProcess) {
    DecodeBudget budget(100);
    // Runs on the test's only thread: if this call waited, the test would hang.
    EXPECT_FALSE(budget.reserve(101, "alone too large")) << "never waits for what can never fit";
    auto first = budget.reserve(60, "first");
    ASSERT_TRUE(first);
    EXPECT_EQ(budget.inUse(), 60);

    // A second decode waits while the first holds the budget, and goes on once it is done.
    std::atomic<bool> reserved = false;
    std::thread second([&] {
        // 60 + 60 exceeds 100, so this returns only once the first hold is gone. The second hold
        // ends with the lambda, before join returns, which is why the budget is back at 0 below.
        auto hold = budget.reserve(60, "second");
        reserved = bool(hold);
    });
    // Moved into an optional so that reset can end the hold at a chosen point rather than at the
    // end of the test.
    std::optional<DecodeBudget::Hold> releasing(std::move(*first));
    // Needs no pause: whether the thread is already waiting or has not yet started, it cannot have
    // reserved while this hold lives.
    EXPECT_FALSE(reserved) << "no room beside the first";
    releasing.reset();
    second.join();
    EXPECT_TRUE(reserved);
    EXPECT_EQ(budget.inUse(), 0);

    // One thread may reserve again inside its own decode without waiting for itself.
    auto outer = budget.reserve(80, "outer");
    // Together 160 of a budget of 100. Waiting here would never end, since the outer hold is
    // released only after this call returns.
    auto inner = budget.reserve(80, "inner");
    EXPECT_TRUE(outer && inner);
}

TEST(PixelLimits, AThumbnailsCapKeepsItsDecodesSmall) {
    const auto bytes = jpeg::encode(test::quadrantPicture(400, 300), 90).value();
    const PixelCap cap(20'000);
    EXPECT_THAT(jpeg::decode(bytes).error().message, HasSubstr("too large")) << "120,000 pixels whole";
    const auto scaled = jpeg::decode(bytes, 60);  // 1/4: 100 × 75
    ASSERT_TRUE(scaled) << "a scaled decode allocates only what it makes";
    EXPECT_EQ(scaled->width, 100);
    {
        // The scaled picture has 100 × 75 = 7,500 pixels: within the outer cap of 20,000, but
        // beyond this one.
        const PixelCap tighter(1'000);
        EXPECT_FALSE(jpeg::decode(bytes, 60));
    }
    EXPECT_TRUE(jpeg::decode(bytes, 60)) << "the cap ends with its scope";
}

// A real HEIF whose image header then states `width` × `height`, smaller than its coded stream.
fs::path heifStatingSize(const fs::path& folder, std::uint32_t width, std::uint32_t height) {
    const fs::path file = folder / "understated.heic";
    test::writeHeif(test::quadrantPicture(640, 480), file);
    std::string bytes = files::read(file).value();
    const std::size_t ispe = bytes.find("ispe");
    // The file then keeps its true size, and a test that expects a refusal fails instead of
    // passing unnoticed.
    if (ispe == std::string::npos) return file;
    putBig32(bytes, ispe + 8, width);  // after the box type, version and flags
    putBig32(bytes, ispe + 12, height);
    test::writeBytes(file, bytes);
    return file;
}

TEST(PixelLimits, HeifStreamsLargerThanTheirHeaderAreRefused) {
    const fs::path folder = test::freshDirectory("pixel-limits-heif");
    // Goes through the same patching with unchanged numbers, so the refusals below are due to the
    // sizes and not to the rewriting.
    EXPECT_TRUE(readStoredPicture(heifStatingSize(folder, 640, 480))) << "the true size reads";
    const struct {
        std::uint32_t width, height;
        const char* why;
    } cases[] = {
        {40, 30, "the stream states a picture far beyond the header: refused before decoding"},
        {600, 480, "a little beyond: decoded, then refused for not matching"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto picture = readStoredPicture(heifStatingSize(folder, c.width, c.height));
        ASSERT_FALSE(picture);
        // Both cases end in the same message, so this check does not tell at which stage the file
        // was refused.
        EXPECT_THAT(picture.error().message, HasSubstr("Unreadable HEIF"));
    }
}

}  // namespace
}  // namespace velmora
