// Damaged JPEGs are refused, whole ones decode: libjpeg only warns where the scans do not
// decode, and a file that merely lacks its end marker is a whole picture.

#include "io/Jpeg.h"
#include "io/PictureProblem.h"

#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace velmora {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A photo-like picture: smooth gradients under fine texture, so every block carries coefficients.
RgbImage scene(int width, int height) {
    RgbImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = image.row(y) + x * 3;
            // The multiplications and the division bind tighter than the XOR, so the gradient is
            // computed first and then disturbed. With x = 512, width 1024 and y = 3 this is 127 ^
            // 15 = 112. The texture term is at most 35, so the result stays within a byte.
            p[0] = std::uint8_t(x * 255 / width ^ (y & 7) * 5);
            p[1] = std::uint8_t(y * 255 / height ^ (x & 3) * 9);
            p[2] = std::uint8_t((x * y / 7) % 256);
        }
    return image;
}

// Calls TurboJPEG directly, so that a test can choose between baseline and progressive. The
// picture's rows are taken as tightly packed (pitch 0).
Bytes encoded(const RgbImage& image, bool progressive) {
    std::unique_ptr<void, int (*)(tjhandle)> handle(tjInitCompress(), tjDestroy);
    // A null buffer makes tjCompress2 allocate the output itself; it is copied into the vector
    // below and must then be released with tjFree.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const int flags = TJFLAG_ACCURATEDCT | (progressive ? TJFLAG_PROGRESSIVE : 0);
    EXPECT_EQ(tjCompress2(handle.get(), image.pixels.data(), image.width, 0, image.height, TJPF_RGB, &buffer, &size,
                          TJSAMP_420, 90, flags),
              0);
    Bytes bytes(buffer, buffer + size);
    tjFree(buffer);
    return bytes;
}

// Where the entropy-coded data of the n-th scan begins (after its SOS segment).
std::size_t scanStart(const Bytes& bytes, int n) {
    int seen = 0;
    // Starts after the two-byte start marker. The segment length is big-endian and counts its own
    // two bytes, hence at + 2 + length: a scan of three components has length 12, so its data
    // begins 14 bytes after the 0xFF. The counter advances on SOS markers alone, because it is the
    // last operand of the condition.
    for (std::size_t at = 2; at + 4 < bytes.size(); ++at)
        if (bytes[at] == 0xFF && bytes[at + 1] == 0xDA && seen++ == n)
            return at + 2 + (std::size_t(bytes[at + 2]) << 8 | bytes[at + 3]);
    // Zero stands for "no such scan"; a found scan cannot start there, since the search begins at
    // 2.
    return 0;
}

// Where the n-th scan's data ends: at the first marker after it (stuffed zeros and restart
// markers belong to the data).
std::size_t scanEnd(const Bytes& bytes, int n) {
    // In a progressive file the marker found may open a Huffman table for the next scan as well as
    // the next SOS. If the n-th scan does not exist, the search starts at 0 and stops at once on
    // the file's own start marker.
    for (std::size_t at = scanStart(bytes, n); at + 1 < bytes.size(); ++at)
        if (bytes[at] == 0xFF && bytes[at + 1] != 0 && (bytes[at + 1] < 0xD0 || bytes[at + 1] > 0xD7)) return at;
    return bytes.size();
}

std::size_t scanCount(const Bytes& bytes) {
    int count = 0;
    while (scanStart(bytes, count) != 0) ++count;
    return std::size_t(count);
}

Bytes withRandomBytes(Bytes bytes, unsigned seed, bool insert) {
    // Centres the 3000 bytes on the midpoint between the first scan's data and the end of the
    // file. At least 3000 bytes must follow the start of the scan, or the noise would reach back
    // into the headers. In a progressive file the midpoint may lie in a later scan.
    const std::size_t from = scanStart(bytes, 0), middle = from + (bytes.size() - from) / 2 - 1500;
    // The output of mt19937 for a given seed is fixed by the C++ standard, so a failing seed gives
    // the same noise on every platform.
    std::mt19937 random(seed);
    Bytes noise(3000);
    for (auto& b : noise) b = std::uint8_t(random());
    // Inserting keeps the original bytes and shifts the later ones; overwriting keeps the length
    // and loses 3000 of them.
    if (insert) bytes.insert(bytes.begin() + std::ptrdiff_t(middle), noise.begin(), noise.end());
    else std::copy(noise.begin(), noise.end(), bytes.begin() + std::ptrdiff_t(middle));
    return bytes;
}

Bytes withoutEndMarker(Bytes bytes) {
    // Confirms that the two bytes about to go are the end marker and not picture data.
    EXPECT_EQ(bytes[bytes.size() - 2], 0xFF);
    EXPECT_EQ(bytes[bytes.size() - 1], 0xD9);
    bytes.resize(bytes.size() - 2);
    return bytes;
}

const RgbImage& picture() {
    // Built on first use and shared by the tests, which only read it.
    static const RgbImage image = scene(1024, 768);
    return image;
}

TEST(JpegDamage, RandomBytesInTheScanAreDamageAtEveryScale) {
    for (const bool progressive : {false, true})
        for (const bool insert : {false, true})
            for (unsigned seed = 1; seed <= 6; ++seed) {
                SCOPED_TRACE(testing::Message()
                             << "progressive " << progressive << ", inserted " << insert << ", seed " << seed);
                const Bytes damaged = withRandomBytes(encoded(picture(), progressive), seed, insert);
                const auto full = jpeg::decode(damaged);
                ASSERT_FALSE(full) << "a picture with 3000 random bytes in its scan decoded";
                // Being refused is not enough: the error must also be classed as damage, apart
                // from other reasons for failing.
                EXPECT_TRUE(isDamage(full.error())) << full.error().message;
                // Asking for 200 takes the scaled path: 1/8 of 1024 is 128, too small, so the
                // decode runs at 2/8.
                EXPECT_FALSE(jpeg::decode(damaged, 200)) << "the preview decode";
                EXPECT_TRUE(jpeg::damage(damaged)) << "the import's check";
            }
}

TEST(JpegDamage, WholePicturesDecodeWithOrWithoutTheirEndMarker) {
    for (const bool progressive : {false, true}) {
        SCOPED_TRACE(progressive ? "progressive" : "baseline");
        const Bytes whole = encoded(picture(), progressive);
        const auto reference = jpeg::decode(whole);
        ASSERT_TRUE(reference) << reference.error().message;
        Bytes padded = whole;
        padded.insert(padded.end() - 2, {0x00, 0x11, 0x22});  // stray bytes before the end marker
        Bytes header = whole;
        // Byte 11 is the major version: two bytes of start marker, two of APP0 marker, two of
        // length and the five of "JFIF" with its zero come before it.
        header[11] = 2;  // a JFIF version libjpeg warns about: the picture data is untouched
        for (const Bytes& variant : {withoutEndMarker(whole), padded, header}) {
            const auto decoded = jpeg::decode(variant);
            ASSERT_TRUE(decoded) << decoded.error().message;
            EXPECT_EQ(decoded->pixels, reference->pixels);
            EXPECT_FALSE(jpeg::damage(variant));
        }
    }
}

TEST(JpegDamage, AFileCutShortIsDamageEvenBetweenTwoScans) {
    const Bytes progressive = encoded(picture(), true);
    // The cuts below fall in or after the third scan, so at least a fourth must exist for the
    // second of them to lose picture data.
    ASSERT_GE(scanCount(progressive), 4u);
    const Bytes baseline = encoded(picture(), false);
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // This cut ends cleanly on a scan boundary, so no code is broken off and the scans that remain
    // decode. It resembles a file that lacks just its end marker, which must be accepted, but here
    // later scans are gone too.
    const Bytes betweenScans(progressive.begin(), progressive.begin() + std::ptrdiff_t(scanEnd(progressive, 2)));
    const Bytes inAScan(progressive.begin(), progressive.begin() + std::ptrdiff_t(scanStart(progressive, 2) + 500));
    const Bytes half(baseline.begin(), baseline.begin() + std::ptrdiff_t(baseline.size() / 2));
    for (const Case& c :
         {Case{"progressive, cut after its third scan", betweenScans},
          Case{"progressive, cut inside its third scan", inAScan}, Case{"baseline, cut in half", half}}) {
        SCOPED_TRACE(c.name);
        const auto decoded = jpeg::decode(c.bytes);
        ASSERT_FALSE(decoded);
        EXPECT_TRUE(isDamage(decoded.error())) << decoded.error().message;
        // The wording must be the same wherever the cut falls, between scans or inside one.
        EXPECT_EQ(pictureProblem(decoded.error()), "tệp bị cắt ngắn") << decoded.error().message;
    }
}

}  // namespace
}  // namespace velmora
