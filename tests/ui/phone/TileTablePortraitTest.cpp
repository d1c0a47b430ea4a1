/*
 * Checks the portrait module's other groups: which tiles they hold, and what their sliders,
 * toggles and pickers write to the beauty settings. The pickers follow a common path: an option's
 * action stores a style or colour, often with a starting strength, and the rebuilt tile then marks
 * that option and offers a strength slider. Tiles are mostly fetched through small lambdas that
 * rebuild the group, since marks and sliders are settled when a tile is built. Some choices go to
 * both selected photos, which the tests watch through the host's other photo.
 */
#include "beauty/BeautyTables.h"
#include "phone/TileTable.h"

#include "TileTableHost.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velmora::ui {
namespace {
using namespace tiletest;

std::vector<EditTile> portrait(const TileTable& table, const char* group) {
    return table.group(EditModule::Portrait, QString::fromUtf8(group));
}

// Labels are what the user reads; onOptions returns ids instead, as these are what the tests use
// to name a choice.
QStringList optionLabels(const EditTile& tile) {
    QStringList out;
    for (const PickOption& option : tile.picker.options) out << option.label;
    return out;
}

QStringList onOptions(const EditTile& tile) {
    QStringList out;
    for (const PickOption& option : tile.picker.options)
        if (option.isOn) out << option.id;
    return out;
}

TEST(PortraitTiles, GroupTitlesInOrder) {
    const QStringList blemishes{"Xoá mụn",      "Xoá nốt ruồi", "Thâm đỏ",  "Bóng dầu", "Quầng thâm",
                                "Xoá bọng mắt", "Nếp trán",     "Giữa mày", "Vùng mắt", "Rãnh cười",
                                "Quanh miệng",  "Xoá nọng cằm", "Nếp cổ",   "Mỡ nách"};
    // The ai flag puts a single tile ahead of the blemish list and leaves the rest in order. The
    // last row shows that an unknown group gives an empty list, not an error.
    const struct {
        const char* group;
        bool ai;
        QStringList titles;
    } cases[] = {
        {"Khuyết điểm", false, blemishes},
        {"Khuyết điểm", true, QStringList{"AI xoá mụn"} + blemishes},
        {"Da",
         false,
         {"Mịn da", "Dodge & burn", "Đều màu da", "Sáng da", "Sáng mặt", "Hồng hào", "Độ ấm da", "Sắc da", "Kiểu da",
          "Tông da", "Kết cấu", "Độ nét", "Độ bóng", "Mịn da tay"}},
        {"Khuôn mặt", false, {"Thon mặt", "V-line",   "Gọn hàm", "Rõ viền hàm", "Gò má",      "Dài cằm",   "Nhỏ đầu",
                              "Trán",     "Cân đối",  "Mắt to",  "Cách mắt",    "Vị trí mắt", "Đuôi mắt",  "Nhỏ mũi",
                              "Nâng mũi", "Sống mũi", "Dài mũi", "Môi dày",     "Rộng miệng", "Trắng răng"}},
        {"Mắt", false, {"Sáng mắt", "Lòng trắng", "Nét mắt", "Loá kính", "Mắt đỏ", "Điểm sáng", "Lens"}},
        {"Trang điểm",
         false,
         {"Kiểu", "Son", "Má hồng", "Kiểu má", "Phấn mắt", "Bọng mắt", "Lông mày", "Tạo khối", "Kẻ mắt", "Lông mi"}},
        {"Tóc", false, {"Mượt tóc", "Bóng tóc", "Tóc con", "Màu tóc", "Tóc bạc", "Ngôi tóc", "Chân tóc"}},
        {"Nothing", false, {}},
    };
    for (const auto& c : cases) {
        // These groups list the same tiles with and without a photo, so the table has to cope with
        // a null settings pointer while it builds them.
        for (const bool photo : {true, false}) {
            TableHost host;
            host.ai = c.ai;
            if (!photo) host.photo.reset();
            const TileTable table(host);
            EXPECT_EQ(tableTitles(portrait(table, c.group)), c.titles) << c.group << (photo ? "" : ", no photo");
        }
    }
    TableHost host;
    const TileTable table(host);
    // Spot checks of ranges: "Sáng mặt" goes both ways from -100, while "Gọn hàm" starts at 0.
    EXPECT_EQ(tableTile(portrait(table, "Da"), "Sáng mặt").slider.from, -100);
    EXPECT_EQ(tableTile(portrait(table, "Da"), "Độ ấm da").slider.track.size(), 3u);
    EXPECT_EQ(tableTile(portrait(table, "Khuôn mặt"), "Gọn hàm").slider.from, 0);
    EXPECT_EQ(tableTile(portrait(table, "Khuyết điểm"), "Nếp cổ").icon, "line.3.horizontal.decrease");
}

TEST(PortraitTiles, SkinTextureToneAndFinish) {
    TableHost host;
    const TileTable table(host);
    // Returns a copy of the tile, so a call can be chained safely although the group behind it is
    // a temporary.
    const auto skin = [&](const char* title) { return tableTile(portrait(table, "Da"), title); };
    // The default texture is 0.6, so 60 on the slider is unmodified; 0.605 is half a slider unit
    // away and already counts.
    host.photo->beauty.skinTexture = 0.6;
    EXPECT_DOUBLE_EQ(skin("Kết cấu").slider.value(), 60);
    EXPECT_FALSE(skin("Kết cấu").modified);
    host.photo->beauty.skinTexture = 0.605;
    EXPECT_TRUE(skin("Kết cấu").modified);

    // With no tone chosen there is nothing to set a strength for, so the picker has no slider.
    EXPECT_EQ(onOptions(skin("Tông da")), QStringList{"tone-none"});
    EXPECT_FALSE(skin("Tông da").picker.slider);
    // The option for no tone comes first and shifts the rest by one: option 3 is entry 2 of
    // SkinTone::all(), labelled "03" but with the id tone2.
    ASSERT_EQ(skin("Tông da").picker.options.size(), SkinTone::all().size() + 1);
    EXPECT_EQ(skin("Tông da").picker.options[3].label, "03");
    skin("Tông da").picker.options[3].action();
    const Rgb third = SkinTone::all()[2];
    // The colour itself is stored, not its index. The marked option is found by comparing colours,
    // which is why a colour outside the list marks none and yet keeps the slider.
    EXPECT_EQ(host.photo->beauty.extra.toneTarget, (std::vector<double>{third[0], third[1], third[2]}));
    EXPECT_EQ(onOptions(skin("Tông da")), QStringList{"tone2"});
    ASSERT_TRUE(skin("Tông da").picker.slider);
    EXPECT_EQ(skin("Tông da").picker.slider->defaultValue, 40);
    EXPECT_EQ(skin("Tông da").picker.sliderTitle, "Mức chuyển tông");
    host.photo->beauty.extra.toneTarget = std::vector<double>{0.1, 0.2, 0.3};
    EXPECT_TRUE(onOptions(skin("Tông da")).isEmpty()) << "a tone of no entry";
    EXPECT_TRUE(skin("Tông da").picker.slider);

    host.other = EditSettings{};
    EXPECT_EQ(optionLabels(skin("Kiểu da")), (QStringList{"Trống", "Matte", "Satin", "Mềm mượt"}));
    // Goes through changeTargets, so the finish lands in both photos and is counted twice.
    skin("Kiểu da").picker.options[2].action();
    EXPECT_EQ(host.photo->beauty.extra.skinFinish, 2);
    EXPECT_EQ(host.other->beauty.extra.skinFinish, 2);
    EXPECT_EQ(host.targetChanges, 2) << "each target its own step";
    EXPECT_EQ(onOptions(skin("Kiểu da")), QStringList{"finish2"});
    EXPECT_TRUE(skin("Kiểu da").modified);
}

TEST(PortraitTiles, EyesCatchlightAndLens) {
    TableHost host;
    const TileTable table(host);
    const auto eyes = [&](const char* title) { return tableTile(portrait(table, "Mắt"), title); };
    EXPECT_EQ(optionLabels(eyes("Điểm sáng")),
              (QStringList{"Trống", "01", "02", "03", "04", "05", "06", "Studio 1", "Studio 2", "Studio 3"}));
    EXPECT_FALSE(eyes("Điểm sáng").picker.slider);
    // The stored number is a shape's code and not its position: the list has ten options, yet 12
    // is among them. Indexing the options with the stored value would run past the end.
    host.photo->beauty.extra.catchlight = 12;
    EXPECT_EQ(onOptions(eyes("Điểm sáng")), QStringList{"cl12"});
    ASSERT_TRUE(eyes("Điểm sáng").picker.slider);
    EXPECT_EQ(eyes("Điểm sáng").picker.slider->defaultValue, 80);
    // Option 0 takes the catchlight away by storing 0.
    eyes("Điểm sáng").picker.options[0].action();
    EXPECT_EQ(host.photo->beauty.extra.catchlight, 0);

    EXPECT_EQ(eyes("Lens").picker.options.size(), LensColor::all().size() + 1);
    EXPECT_FALSE(eyes("Lens").picker.slider);
    EXPECT_EQ(onOptions(eyes("Lens")), QStringList{"lensnone"});
    eyes("Lens").picker.options[1].action();
    // Here too the first option means none, so option 1 is the first entry of LensColor::all(),
    // and it is stored as three colour values.
    const Rgb first = LensColor::all()[0].rgb;
    EXPECT_EQ(host.photo->beauty.extra.lensColor, (std::vector<double>{first[0], first[1], first[2]}));
    ASSERT_TRUE(eyes("Lens").picker.slider);
    EXPECT_EQ(eyes("Lens").picker.slider->defaultValue, 50);
    // Lens ids are built from the colour's name, so renaming a colour changes its option's id.
    EXPECT_EQ(onOptions(eyes("Lens")), QStringList{"lens" + LensColor::all()[0].name});

    // The toggle writes at once, but the mark is read from a newly built tile.
    eyes("Mắt đỏ").toggleWrite(true);
    EXPECT_TRUE(host.photo->beauty.extra.redEye);
    EXPECT_TRUE(eyes("Mắt đỏ").isOn);
}

TEST(PortraitTiles, MakeupStylesContourAndSwatches) {
    TableHost host;
    const TileTable table(host);
    const auto makeup = [&](const char* title) { return tableTile(portrait(table, "Trang điểm"), title); };

    // A blush of 0.005 counts as off, so the stored style 2 is neither marked nor given a slider.
    host.photo->beauty.blush = 0.005;
    host.photo->beauty.extra.blushStyle = 2;
    EXPECT_FALSE(makeup("Kiểu má").picker.slider);
    EXPECT_TRUE(onOptions(makeup("Kiểu má")).isEmpty());
    host.photo->beauty.blush = 0;
    // Choosing a style with no blush would show nothing, so the strength starts at 0.5. A strength
    // of 0.3 that is already there is kept when another style is picked.
    makeup("Kiểu má").picker.options[1].action();
    EXPECT_EQ(host.photo->beauty.blush, 0.5);
    EXPECT_EQ(host.photo->beauty.extra.blushStyle, 1);
    host.photo->beauty.blush = 0.3;
    makeup("Kiểu má").picker.options[3].action();
    EXPECT_EQ(host.photo->beauty.blush, 0.3);
    EXPECT_EQ(onOptions(makeup("Kiểu má")), QStringList{"blushStyle3"});

    // This tile is kept across the changes below, which shows that its actions read the strength
    // when they run, not when the tile was built.
    const EditTile contour = makeup("Tạo khối");
    EXPECT_EQ(optionLabels(contour), (QStringList{"Trống", "01", "02", "03", "04", "05", "06"}));
    host.photo->beauty.contour = 0.7;
    contour.picker.options[3].action();
    EXPECT_EQ(host.photo->beauty.contour, 0.7);
    EXPECT_EQ(host.photo->beauty.extra.contourStyle, 3);
    // Contour differs from blush: a low strength of 0.2 is raised to 0.5 when a style is picked,
    // while the 0.7 above was kept.
    host.photo->beauty.contour = 0.2;
    contour.picker.options[3].action();
    EXPECT_EQ(host.photo->beauty.contour, 0.5);
    EXPECT_EQ(onOptions(makeup("Tạo khối")), QStringList{"contour3"});
    // Taking the contour off sets just the strength to 0; the style number is kept.
    makeup("Tạo khối").picker.options[0].action();
    EXPECT_EQ(host.photo->beauty.contour, 0);
    EXPECT_EQ(host.photo->beauty.extra.contourStyle, 3) << "the style stays";

    EXPECT_EQ(makeup("Lông mày").picker.options[0].id, "brow-none");
    // Brow and eyeliner options bring starting strengths of their own, 0.6 and 0.7 for the ones
    // picked here.
    makeup("Lông mày").picker.options[2].action();
    EXPECT_EQ(host.photo->beauty.browDarken, 0.6);
    makeup("Kẻ mắt").picker.options[1].action();
    EXPECT_EQ(host.photo->beauty.extra.eyeliner, 0.7);
    EXPECT_EQ(makeup("Kẻ mắt").picker.sliderTitle, "Độ đậm kẻ mắt");

    const struct {
        const char* tile;
        double first;
    } swatches[] = {{"Son", 0.5}, {"Má hồng", 0.5}, {"Phấn mắt", 0.4}};
    for (const auto& c : swatches) {
        // Replaces the whole photo, so the starting strength is not influenced by the makeup set
        // earlier in this test or by the previous row.
        host.photo = EditSettings::neutral();
        makeup(c.tile).picker.options[1].action();
        EXPECT_TRUE(makeup(c.tile).picker.slider) << c.tile;
        // Strengths are stored from 0 to 1 and shown as percent, so 0.4 reads 40; the tolerance
        // allows for rounding in the multiplication.
        EXPECT_NEAR(makeup(c.tile).picker.slider->value(), c.first * 100, 1e-9) << c.tile;
    }

    host.other = EditSettings{};
    // No shift here, unlike the tones and lenses: option 1 is entry 1 of MakeupLook::all().
    const MakeupLook& look = MakeupLook::all()[1];
    // A look is a bundle: one action writes its id together with the lip colour and the contour
    // style, and it reaches the other photo as well.
    makeup("Kiểu").picker.options[1].action();
    EXPECT_EQ(host.other->beauty.extra.makeupLook, look.id);
    EXPECT_EQ(host.photo->beauty.lipColor, look.lip);
    EXPECT_EQ(host.photo->beauty.extra.contourStyle, look.contourStyle);
}

TEST(PortraitTiles, HairColour) {
    TableHost host;
    const TileTable table(host);
    const auto colour = [&] { return tableTile(portrait(table, "Tóc"), "Màu tóc"); };
    EXPECT_EQ(colour().picker.options.size(), HairColor::all().size() + 1);
    EXPECT_FALSE(colour().picker.slider);
    colour().picker.options[2].action();
    ASSERT_TRUE(colour().picker.slider);
    EXPECT_EQ(colour().picker.slider->defaultValue, 60);
    EXPECT_TRUE(colour().modified);
    // Option 0 empties the stored colour, so no colour is told apart from any real one, black
    // included.
    colour().picker.options[0].action();
    EXPECT_FALSE(host.photo->beauty.extra.hairColor);
}

// Each picture option names its ready-made picture and carries the drawing shown without one;
// the colour names key their pictures without marks.
TEST(PortraitTiles, PickerOptionsCarryTheirArt) {
    // Keys made from a name are in lower case, without marks, and with hyphens for spaces, so "Đen
    // tự nhiên" gives den-tu-nhien. Đ has no Unicode decomposition, so removing combining marks
    // alone would not turn it into d. The lens option for none has an empty name and ends at the
    // hyphen. Brow and liner options have an empty key and rely on the drawing.
    const struct {
        const char* group;
        const char* tile;
        const char* option;
        const char* key;
        const char* kind;
    } cases[] = {
        {"Da", "Kiểu da", "finish2", "finish-2", "skin"},
        {"Mắt", "Điểm sáng", "cl12", "catch-12", "eye"},
        {"Mắt", "Lens", "lensnone", "lens-", "eye"},
        {"Mắt", "Lens", "lensĐen tự nhiên", "lens-den-tu-nhien", "eye"},
        {"Tóc", "Màu tóc", "hairNâu đỏ", "hair-nau-do", "face"},
        {"Trang điểm", "Kiểu", "look1", "look-1", "face"},
        {"Trang điểm", "Tạo khối", "contour3", "contour-3", "face"},
        {"Trang điểm", "Kiểu má", "blushStyle1", "blush-1", "face"},
        {"Trang điểm", "Lông mày", "browStyle2", "", "brow"},
        {"Trang điểm", "Kẻ mắt", "linerStyle1", "", "liner"},
    };
    TableHost host;
    const TileTable table(host);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        // Kept in a variable because tile and the iterator below both point into it; chaining the
        // calls would leave them dangling.
        const std::vector<EditTile> tiles = portrait(table, c.group);
        const EditTile& tile = tableTile(tiles, c.tile);
        const auto option = std::find_if(tile.picker.options.begin(), tile.picker.options.end(),
                                         [&](const PickOption& o) { return o.id == QString::fromUtf8(c.option); });
        // Must stop the test when the id is not found, since the end iterator may not be
        // dereferenced on the next lines.
        ASSERT_NE(option, tile.picker.options.end());
        EXPECT_EQ(option->artKey.toStdString(), c.key);
        EXPECT_EQ(option->art.value("kind").toString().toStdString(), c.kind);
    }
    // The drawing follows the option: the catchlight's shape, the hair's colour.
    const std::vector<EditTile> eyes = portrait(table, "Mắt");
    // The last option carries code 13 although it stands at index 9, so the drawing gets the
    // stored code and not the position.
    EXPECT_EQ(tableTile(eyes, "Điểm sáng").picker.options.back().art.value("catchlight").toInt(), 13);
    const std::vector<EditTile> hair = portrait(table, "Tóc");
    const std::vector<PickOption>& colours = tableTile(hair, "Màu tóc").picker.options;
    // Compares options 1 and 2, as option 0 stands for no colour.
    EXPECT_NE(colours[1].art.value("hair"), colours[2].art.value("hair"));
    // Tone options stay colour dots.
    const std::vector<EditTile> skin = portrait(table, "Da");
    for (const PickOption& option : tableTile(skin, "Tông da").picker.options)
        EXPECT_TRUE(option.art.isEmpty()) << option.id.toStdString();
}

}  // namespace
}  // namespace velmora::ui
