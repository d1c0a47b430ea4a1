#include "io/JpegRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <thread>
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
std::vector<std::uint8_t> noise(int width, int height, int rowBytes) {
    std::vector<std::uint8_t> rgb(std::size_t(rowBytes) * height);
    std::uint32_t state = 12345;
    for (auto& value : rgb) value = std::uint8_t((state = state * 1664525u + 1013904223u) >> 24);
    return rgb;
}

// Rows handed over in uneven parts from another thread give encodeRows's very bytes.
TEST(JpegRows, RowsEncodedAsTheyComeGiveTheWholePicturesBytes) {
    const struct {
        int width, height, padding, quality;
        std::optional<ChromaSubsampling> chroma;
        bool noisy;
        const char* why;
    } cases[] = {
        {640, 480, 0, 85, std::nullopt, false, "halved chroma, whole blocks"},
        {97, 61, 5, 92, std::nullopt, false, "full chroma from quality 90, partial blocks, padded rows"},
        {33, 17, 0, 100, std::nullopt, false, "the highest quality"},
        {75, 130, 3, 95, ChromaSubsampling::Half, false, "chroma asked for"},
        {1, 1, 0, 50, std::nullopt, false, "one pixel"},
        {700, 500, 0, 100, std::nullopt, true, "many more bytes than a photo's: the output grows as it is written"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const int rowBytes = c.width * 3 + c.padding;
        const auto rgb = c.noisy ? noise(c.width, c.height, rowBytes) : picture(c.width, c.height, rowBytes);
        const auto whole = encodeRows(rgb.data(), c.width, c.height, rowBytes, c.quality, c.chroma);
        ASSERT_TRUE(whole) << whole.error().message;

        RowEncoder encoder(rgb.data(), c.width, c.height, rowBytes, c.quality, c.chroma);
        std::thread maker([&] {
            for (int rows = 1, step = 1; rows < c.height; rows += step, step = step * 3 + 1) encoder.rowsReady(rows);
            encoder.rowsReady(c.height);
        });
        maker.join();
        const auto streamed = encoder.finish();
        ASSERT_TRUE(streamed) << streamed.error().message;
        EXPECT_TRUE(*streamed == *whole) << streamed->size() << " bytes against " << whole->size();
    }
}

TEST(JpegRows, RowsThatNeverComeAreAFailureAndAnUnfinishedEncoderStops) {
    const auto rgb = picture(64, 64, 64 * 3);
    {
        RowEncoder encoder(rgb.data(), 64, 64, 64 * 3, 90);
        encoder.rowsReady(40);
        const auto cut = encoder.finish();
        ASSERT_FALSE(cut);
        EXPECT_NE(cut.error().message.find("rows missing"), std::string::npos) << cut.error().message;
    }
    {
        RowEncoder abandoned(rgb.data(), 64, 64, 64 * 3, 90);
        abandoned.rowsReady(8);
    }  // must not wait for the rows that will not come
    RowEncoder empty(rgb.data(), 0, 64, 64 * 3, 90);
    EXPECT_FALSE(empty.finish());
}

}  // namespace
}  // namespace velmora::jpeg
