#include "edit/BackgroundSettings.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(BackgroundSettings, EmptyObjectIsTheDefaultAndWritesNoOptionals) {
    const auto decoded = json::decode<BackgroundSettings>("{}");
    ASSERT_TRUE(decoded);
    const BackgroundSettings& b = *decoded;
    EXPECT_EQ(b, BackgroundSettings());
    EXPECT_EQ(b.mode, BackgroundSettings::Mode::Original);
    EXPECT_EQ(b.clean, 0);
    EXPECT_EQ(b.blur, 0.5);
    EXPECT_EQ(b.color, (std::vector<double>{1, 1, 1}));
    EXPECT_FALSE(b.imagePath);
    EXPECT_EQ(b.feather, 0.3);
    EXPECT_EQ(b.skyStyle, 0);
    EXPECT_EQ(b.sky, 0.85);
    EXPECT_FALSE(b.skyAI);

    const auto j = *json::toJson(b);
    EXPECT_EQ(j.size(), 7u);
    EXPECT_FALSE(j.contains("imagePath"));
    EXPECT_FALSE(j.contains("skyAI"));
    EXPECT_EQ(*json::fromJson<BackgroundSettings>(j), b);
}

TEST(BackgroundSettings, BadKeysFallBackOneByOne) {
    const auto b = json::decode<BackgroundSettings>(
        R"({"mode": "sepia", "blur": 0.8, "imagePath": null, "skyStyle": 2.5, "skyAI": 3, "color": [0, 0.5]})");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->mode, BackgroundSettings::Mode::Original);
    EXPECT_EQ(b->blur, 0.8);
    EXPECT_FALSE(b->imagePath);
    EXPECT_EQ(b->skyStyle, 0);
    EXPECT_FALSE(b->skyAI);
    EXPECT_EQ(b->color, (std::vector<double>{0, 0.5})) << "colours of any length are kept";
}

TEST(BackgroundSettings, EveryFieldRoundTripsAndTheSkyReferenceCounts) {
    BackgroundSettings b;
    b.mode = BackgroundSettings::Mode::Image;
    b.imagePath = "/photos/backdrop.jpg";
    b.skyStyle = 4;
    b.skyAI = AIResultRef{"sky-9", 0, 0.5, 1, 0.5, 2};
    EXPECT_EQ(*json::decode<BackgroundSettings>(*json::encode(b)), b);
    BackgroundSettings without = b;
    without.skyAI.reset();
    EXPECT_NE(without, b);

    const struct {
        BackgroundSettings::Mode mode;
        const char* text;
        const char* title;
    } rows[] = {
        {BackgroundSettings::Mode::Original, "original", "Giữ nguyên"},
        {BackgroundSettings::Mode::Blur, "blur", "Xóa phông"},
        {BackgroundSettings::Mode::Color, "color", "Màu trơn"},
        {BackgroundSettings::Mode::Image, "image", "Ảnh nền"},
        {BackgroundSettings::Mode::Transparent, "transparent", "Trong suốt"},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(kBackgroundModes[i], rows[i].mode);
        EXPECT_EQ(json::Codec<BackgroundSettings::Mode>::write(rows[i].mode), rows[i].text);
        EXPECT_EQ(title(rows[i].mode), rows[i].title);
    }
}

}  // namespace
}  // namespace velmora
