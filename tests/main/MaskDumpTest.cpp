#include "MaskDump.h"
#include "TestEnvironment.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

namespace velmora {
namespace {

namespace fs = std::filesystem;

QImage loaded(const fs::path& file) { return QImage(QString::fromStdString(file.string())); }

TEST(MaskDump, WritesTheStoredMasksAndTheRegionKinds) {
    PhotoAnalysis analysis;
    auto eyes = std::make_shared<Bitmap8>(40, 20, 1);
    eyes->row(5)[10] = 255;  // a pixel near the top left
    analysis.eyeMask = eyes;
    auto parse = std::make_shared<Bitmap8>(40, 20, 4);
    for (std::size_t i = 0; i < 40 * 20; ++i) parse->data[4 * i + 2] = 200, parse->data[4 * i + 3] = 255;  // all hair
    analysis.skinParse = parse;
    const fs::path folder = test::freshDirectory("mask-dump") / "masks";

    ASSERT_EQ(dumpMasks(analysis, Image::constant({0.5f, 0.5f, 0.5f, 1}).cropped({0, 0, 80, 40}), folder), "");
    const QImage stored = loaded(folder / "eyeMask.png");
    ASSERT_EQ(stored.size(), QSize(40, 20));
    EXPECT_EQ(qGray(stored.pixel(10, 5)), 255);
    EXPECT_EQ(qGray(stored.pixel(11, 5)), 0);
    EXPECT_EQ(qBlue(loaded(folder / "skinParse.png").pixel(0, 0)), 200);

    // Kinds at the photo's size: the eye pixel stretched to 2 × 2, the hair channel everywhere.
    const QImage kind = loaded(folder / "kind-eyes.png");
    ASSERT_EQ(kind.size(), QSize(80, 40));
    EXPECT_GT(qGray(kind.pixel(21, 11)), 100);
    EXPECT_EQ(qGray(kind.pixel(60, 30)), 0);
    EXPECT_NEAR(qGray(loaded(folder / "kind-hair.png").pixel(40, 20)), 200, 1);
    EXPECT_TRUE(fs::exists(folder / "kind-eyes-over.png"));
    EXPECT_FALSE(fs::exists(folder / "kind-lips.png")) << "no lips mask, no picture";
}

}  // namespace
}  // namespace velmora
