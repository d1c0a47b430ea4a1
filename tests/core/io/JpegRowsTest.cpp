#include "io/JpegRows.h"

#include "io/JpegBands.h"

#include <gtest/gtest.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <cstdint>
#include <thread>
#include <utility>
#include <vector>

namespace velmora::jpeg {
namespace {

// Gradients with a fine checker, so every block's coefficients and both chroma planes matter.
std::vector<std::uint8_t> picture(int width, int height, int rowBytes) {
    std::vector<std::uint8_t> rgb(std::size_t(rowBytes) * height, 0x5A);  // the padding too
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = rgb.data() + std::size_t(y) * rowBytes + std::size_t(x) * 3;
            p[0] = std::uint8_t(x * 255 / std::max(1, width - 1));
            p[1] = std::uint8_t(y * 255 / std::max(1, height - 1));
            p[2] = std::uint8_t(((x / 3 + y / 2) % 2) * 200 + 20);
        }
    return rgb;
}

// Noise, which at a high quality takes many times the bytes a photo does.
std::vector<std::uint8_t> noise(int height, int rowBytes) {
    std::vector<std::uint8_t> rgb(std::size_t(rowBytes) * height);
    std::uint32_t state = 12345;
    for (auto& value : rgb) value = std::uint8_t((state = state * 1664525u + 1013904223u) >> 24);
    return rgb;
}

struct Case {
    int width, height, padding, quality;
    std::optional<ChromaSubsampling> chroma;
    bool noisy;
    const char* why;
};

// The encoder's bytes for rows handed over in uneven parts from another thread.
Result<std::vector<std::uint8_t>> encodedAsTheyCome(const std::vector<std::uint8_t>& rgb, const Case& c) {
    RowEncoder encoder(rgb.data(), c.width, c.height, c.width * 3 + c.padding, c.quality, c.chroma);
    std::thread maker([&] {
        for (int rows = 1, step = 1; rows < c.height; rows += step, step = step * 3 + 1) encoder.rowsReady(rows);
        encoder.rowsReady(c.height);
    });
    maker.join();
    return encoder.finish();
}

// The bytes of the picture cut into bands of `bandRows` rows, each coded on its own.
Result<std::vector<std::uint8_t>> encodedInBands(const std::vector<std::uint8_t>& rgb, const Case& c, int bandRows) {
    const CompressionSettings settings{c.width, c.height, c.quality, c.chroma.value_or(chromaSubsampling(c.quality))};
    struct Bands final : BandSource {
        std::vector<CodedBand> coded;
        int bandCount() const override { return int(coded.size()); }
        const CodedBand* band(int index) override { return &coded[std::size_t(index)]; }
    } bands;
    for (int top = 0; top < c.height; top += bandRows) {
        CodedBand& band = bands.coded.emplace_back();
        band.firstRow = top;
        band.rows = std::min(bandRows, c.height - top);
        if (const auto why = codeBand(rgb.data(), c.width * 3 + c.padding, settings, band)) return failure(*why);
    }
    return writeBands(settings, bands);
}

void expectTheWholePicturesBytes(const Case& c) {
    SCOPED_TRACE(c.why);
    const int rowBytes = c.width * 3 + c.padding;
    const auto rgb = c.noisy ? noise(c.height, rowBytes) : picture(c.width, c.height, rowBytes);
    const auto whole = encodeRows(rgb.data(), c.width, c.height, rowBytes, c.quality, c.chroma);
    ASSERT_TRUE(whole) << whole.error().message;
    const auto streamed = encodedAsTheyCome(rgb, c);
    ASSERT_TRUE(streamed) << streamed.error().message;
    EXPECT_TRUE(*streamed == *whole) << streamed->size() << " bytes against " << whole->size();
    // Whatever the encoder chose, bands of one MCU row and of three code to the same bytes.
    const int mcu = mcuRows(c.chroma.value_or(chromaSubsampling(c.quality)));
    for (const int bandRows : {mcu, 3 * mcu}) {
        SCOPED_TRACE(bandRows);
        const auto banded = encodedInBands(rgb, c, bandRows);
        ASSERT_TRUE(banded) << banded.error().message;
        EXPECT_TRUE(*banded == *whole) << banded->size() << " bytes against " << whole->size();
    }
}

// Small pictures are encoded in one piece; larger ones in bands of whole MCU rows (16 rows with halved
// chroma, 8 with full), whose edges, the picture's last partial MCU row and the blocks past its
// right edge must all come out as one encoder of the whole picture writes them.
TEST(JpegRows, RowsEncodedAsTheyComeGiveTheWholePicturesBytes) {
    const Case cases[] = {
        {640, 480, 0, 85, std::nullopt, false, "halved chroma, whole blocks"},
        {97, 61, 5, 92, std::nullopt, false, "full chroma from quality 90, partial blocks, padded rows"},
        {33, 17, 0, 100, std::nullopt, false, "the highest quality"},
        {75, 130, 3, 95, ChromaSubsampling::Half, false, "chroma asked for"},
        {1, 1, 0, 50, std::nullopt, false, "one pixel"},
        {700, 500, 0, 100, std::nullopt, true, "many more bytes than a photo's: the output grows as it is written"},
        {1001, 733, 0, 80, std::nullopt, false,
         "bands: an odd number of luma blocks a row, 13 rows in the last MCU row"},
        {1001, 733, 7, 90, std::nullopt, false, "bands with full chroma: the last block row 5 rows high"},
        {1283, 1041, 0, 1, std::nullopt, false, "the lowest quality"},
        {1280, 1024, 0, 60, ChromaSubsampling::Full, true, "full chroma asked for at a low quality"},
        {1920, 1080, 0, 75, std::nullopt, false, "a picture of whole bands but a last partial MCU row"},
        {16, 20000, 0, 85, std::nullopt, false, "one MCU a row"},
        {4095, 33, 0, 85, std::nullopt, false, "wide and low: bands of one MCU row"},
        {6000, 4000, 0, 85, std::nullopt, false, "24 MP with halved chroma"},
        {6000, 4000, 0, 95, std::nullopt, false, "24 MP with full chroma"},
    };
    for (const auto& c : cases) expectTheWholePicturesBytes(c);
}

// An arena of one thread, as a one-core export has, encodes in one piece; one of two, in bands
// that the thread handing the rows over makes too when it waits for the bytes.
TEST(JpegRows, ASmallArenaGivesTheSameBytes) {
    const Case c{1500, 1200, 0, 85, std::nullopt, false, "small arenas"};
    const auto rgb = picture(c.width, c.height, c.width * 3);
    const auto whole = encodeRows(rgb.data(), c.width, c.height, c.width * 3, c.quality, c.chroma);
    ASSERT_TRUE(whole);
    for (const int threads : {1, 2}) {
        SCOPED_TRACE(threads);
        tbb::task_arena arena(threads);
        arena.execute([&] {
            RowEncoder encoder(rgb.data(), c.width, c.height, c.width * 3, c.quality, c.chroma);
            for (int rows = 0; rows < c.height;) encoder.rowsReady(rows = std::min(c.height, rows + 100));
            const auto bytes = encoder.finish();
            ASSERT_TRUE(bytes) << bytes.error().message;
            EXPECT_TRUE(*bytes == *whole);
        });
    }
}

// Rows handed over out of order (the parts of a picture clear of a portrait's stages first, the
// rows across them last) give the same bytes; a gap anywhere is rows missing. In one piece too.
TEST(JpegRows, RowsHandedOverInAnyOrderGiveTheSameBytes) {
    for (const int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        const Case c{1500, 1200, 0, 85, std::nullopt, false, "out of order"};
        const auto rgb = picture(c.width, c.height, c.width * 3);
        const auto whole = encodeRows(rgb.data(), c.width, c.height, c.width * 3, c.quality, c.chroma);
        ASSERT_TRUE(whole);
        tbb::task_arena arena(threads);
        arena.execute([&] {
            // Parts that do not line up with the bands: bottom first, a middle run, then the rest.
            const std::pair<int, int> parts[] = {{1000, 200}, {0, 250}, {600, 400}, {250, 350}};
            RowEncoder encoder(rgb.data(), c.width, c.height, c.width * 3, c.quality, c.chroma);
            for (const auto& [first, count] : parts) encoder.rowsReady(first, count);
            const auto bytes = encoder.finish();
            ASSERT_TRUE(bytes) << bytes.error().message;
            EXPECT_TRUE(*bytes == *whole);

            RowEncoder gap(rgb.data(), c.width, c.height, c.width * 3, c.quality, c.chroma);
            gap.rowsReady(0, 500);
            gap.rowsReady(520, 680);
            const auto cut = gap.finish();
            ASSERT_FALSE(cut);
            EXPECT_NE(cut.error().message.find("rows missing"), std::string::npos) << cut.error().message;
        });
    }
}

TEST(JpegRows, RowsThatNeverComeAreAFailureAndAnUnfinishedEncoderStops) {
    // Small pictures are encoded in one piece, larger ones in bands as their rows come.
    for (const int side : {64, 1200}) {
        SCOPED_TRACE(side);
        const auto rgb = picture(side, side, side * 3);
        {
            RowEncoder encoder(rgb.data(), side, side, side * 3, 90);
            encoder.rowsReady(side * 2 / 3);
            const auto cut = encoder.finish();
            ASSERT_FALSE(cut);
            EXPECT_NE(cut.error().message.find("rows missing"), std::string::npos) << cut.error().message;
        }
        {
            RowEncoder abandoned(rgb.data(), side, side, side * 3, 90);
            abandoned.rowsReady(side / 2);
        }  // must not wait for the rows that will not come
    }
    const auto rgb = picture(64, 64, 64 * 3);
    RowEncoder empty(rgb.data(), 0, 64, 64 * 3, 90);
    EXPECT_FALSE(empty.finish());
}

}  // namespace
}  // namespace velmora::jpeg
