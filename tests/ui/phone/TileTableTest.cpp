/*
 * Drives a TileTable over a TableHost, a test host whose photo and selections the tests change
 * directly, and checks the tiles the table returns. The table reads the host at each call, so one
 * const table can follow edits made after it was built. A tile's marks (isOn, modified) and its
 * optional picker slider are fixed when the tile is made, so the tests ask for the tiles again
 * after an edit. Slider setters and actions work the other way and write through to the host. Many
 * checks use fixed tile positions, so the order of tiles in a group matters here.
 */
#include "TileTableHost.h"
#include "edit/BasicExtras.h"
#include "edit/Creative.h"
#include "phone/EditRules.h"
#include "phone/TileTable.h"

#include <gtest/gtest.h>

#include <set>

namespace velmora::ui {
namespace {
using namespace tiletest;

QString qText(const std::string& text) { return QString::fromStdString(text); }

// Takes titles and order from kBackgroundModes, so the background cases below follow that table
// when a mode is renamed or moved.
QStringList modeTitles() {
    QStringList out;
    for (BackgroundSettings::Mode mode : kBackgroundModes) out << qText(title(mode));
    return out;
}

TEST(TileTable, ModuleOrders) {
    const QStringList colourBasic{"Ánh sáng", "Màu", "Trộn màu", "Chi tiết"};
    const QStringList colourAll =
        colourBasic + QStringList{"Đường cong", "Color Grading", "Profile", "Point Color", "Ống kính", "Hiệu chuẩn"};
    const QStringList cropBase{"Tỉ lệ", "Xoay trái", "Xoay phải", "Lật ngang", "Lật dọc", "Tự cân bằng", "Biến đổi"};
    const QStringList modes = modeTitles();
    // Returns a setup function that captures the mode by value, because the setup runs later, in
    // the loop, when this call's parameter is gone.
    const auto withMode = [](BackgroundSettings::Mode mode) {
        return [mode](TableHost& h) { h.photo->background.mode = mode; };
    };
    // A case may leave setup empty. The loop tests it before the call, since calling an empty
    // std::function throws.
    const struct {
        const char* name;
        EditModule module;
        std::function<void(TableHost&)> setup;
        QStringList expected;
    } cases[] = {
        {"colour, basic level", EditModule::Color, [](TableHost& h) { h.level = "basic"; }, colourBasic},
        {"colour, default level", EditModule::Color, {}, colourAll},
        {"portrait",
         EditModule::Portrait,
         {},
         {"Đồng bộ", "Khuyết điểm", "Da", "Khuôn mặt", "Trang điểm", "Mắt", "Tóc", "Từng người"}},
        {"body", EditModule::Body, {}, {"Tự động", "Thủ công"}},
        {"clothes", EditModule::Clothes, {}, {"Phẳng nếp"}},
        {"retouch", EditModule::Retouch, {}, {"Xoá vết"}},
        {"effects",
         EditModule::Effects,
         {},
         {"Tối góc", "Toả sáng", "Halation", "Hạt film", "Đèn flash", "Nắng", "Bóng đổ"}},
        {"looks", EditModule::Lut, {}, {}},
        {"crop, identity", EditModule::Crop, {}, cropBase},
        {"crop, cropped", EditModule::Crop, [](TableHost& h) { h.photo->crop.width = 0.5; },
         cropBase + QStringList{"Bỏ cắt"}},
        {"background, original", EditModule::Background, {}, modes + QStringList{"Sạch phông", "Bầu trời"}},
        {"background, transparent", EditModule::Background, withMode(BackgroundSettings::Mode::Transparent),
         modes + QStringList{"Mềm viền", "Sạch phông", "Bầu trời"}},
        {"background, blur", EditModule::Background, withMode(BackgroundSettings::Mode::Blur),
         modes + QStringList{"Mờ nền", "Mềm viền", "Sạch phông", "Bầu trời"}},
        {"background, colour", EditModule::Background, withMode(BackgroundSettings::Mode::Color),
         modes + QStringList{"Màu nền", "Mềm viền", "Sạch phông", "Bầu trời"}},
        {"local, a selected mask",
         EditModule::Local,
         [](TableHost& h) {
             // The mask has to exist before its id can be selected. With a valid selection the
             // module lists that mask's controls instead of the kinds of mask to add.
             h.photo->local.emplace_back(MaskComponent::Kind::Sky);
             h.selected = h.photo->local.back().id;
         },
         {"Danh sách", "Vùng đỏ", "Cường độ", "Ánh sáng", "Màu", "Chi tiết"}},
        {"local, a stale selection and no sky", EditModule::Local,
         [](TableHost& h) {
             // A random id matches no mask, so the module falls back to the tiles that add a mask.
             // Marking Sky unavailable must drop its tile from them.
             h.selected = Uuid::random();
             h.unavailable = {MaskComponent::Kind::Sky};
         },
         QStringList{"Danh sách"} +
             [] {
                 // Builds the list in place, in the order the table must show, with Sky left out.
                 // A new mask kind has to be added here by hand.
                 QStringList kinds;
                 for (auto kind : {MaskComponent::Kind::Subject, MaskComponent::Kind::Background,
                                   MaskComponent::Kind::Brush, MaskComponent::Kind::Linear, MaskComponent::Kind::Radial,
                                   MaskComponent::Kind::Color, MaskComponent::Kind::Luminance})
                     kinds << qText(MaskComponent::title(kind));
                 return kinds;
             }()},
    };
    for (const auto& c : cases) {
        // A fresh host per case keeps one case's mode, crop or selection from reaching the next.
        TableHost host;
        if (c.setup) c.setup(host);
        EXPECT_EQ(tableTitles(TileTable(host).module(c.module)), c.expected) << c.name;
    }
}

TEST(TileTable, ModifiedMarksOfTheModules) {
    TableHost host;
    // Built once, before the edits: each later call to module() has to see the photo as it is
    // then.
    const TileTable table(host);
    EXPECT_FALSE(tableTile(table.module(EditModule::Color), "Đường cong").modified);
    host.photo->basic.curveMaster = ToneCurve::identity();
    // Adds a point after the first one, at 0.5 in and 0.6 out, so the curve leaves the diagonal.
    // The insert needs a curve that already has a point, which the line before provides.
    host.photo->basic.curveMaster.insert(host.photo->basic.curveMaster.begin() + 1, {0.5, 0.6});
    EXPECT_TRUE(tableTile(table.module(EditModule::Color), "Đường cong").modified);
    host.photo->basic.curveMaster = ToneCurve::identity();
    EXPECT_FALSE(tableTile(table.module(EditModule::Color), "Đường cong").modified) << "set back to the identity";

    // The height amount of 0.3 alone does not mark the tile: the band from 0.4 to 0.405 is too
    // thin to count as an edit.
    host.photo->manual.height = {.top = 0.4, .bottom = 0.405, .amount = 0.3};
    EXPECT_FALSE(tableTile(table.module(EditModule::Body), "Thủ công").modified) << "a band of 0.005";
    // One default liquify entry is enough for the mark, while the thin height band is still in
    // place.
    host.photo->manual.liquify.emplace_back();
    EXPECT_TRUE(tableTile(table.module(EditModule::Body), "Thủ công").modified);

    // A stored ratio marks the tile even though the crop rectangle itself was not touched.
    host.photo->crop.aspect = 1.0;
    EXPECT_TRUE(tableTile(table.module(EditModule::Crop), "Tỉ lệ").modified);

    // With no photo the table must still return tiles. The loop checks those that are not levels,
    // plus the colour mix level, and passes over the other levels.
    host.photo.reset();
    for (const EditTile& t : table.module(EditModule::Color))
        if (t.kind != TileKind::Level || t.title == "Trộn màu") {
            EXPECT_FALSE(t.modified) << t.title.toStdString();
        }
}

TEST(TileTable, StrengthAndPickerBuilders) {
    TableHost host;
    const TileTable table(host);
    // The photo stores strength as a fraction and the slider shows percent: the default 0.85
    // becomes 85, and setting 40 stores 0.4 in the field the key names.
    const SliderSpec spec = table.strengthSpec("background.sky", 0.85);
    EXPECT_EQ(spec.from, 0);
    EXPECT_EQ(spec.to, 100);
    EXPECT_EQ(spec.defaultValue, 85);
    spec.set(40);
    EXPECT_DOUBLE_EQ(host.photo->background.sky, 0.4);

    // A picker counts as modified when the option that is on is not a "none" option. Here "a" is
    // both on and none, so no mark; below, "b" is on and the mark appears. Without a title of its
    // own the slider takes the picker's, "P".
    const EditTile none = TileTable::picker("P", "i", {{.id = "a", .isOn = true, .none = true}, {.id = "b"}});
    EXPECT_FALSE(none.modified);
    EXPECT_EQ(none.picker.sliderTitle, "P");
    EXPECT_FALSE(none.picker.slider);
    EXPECT_TRUE(TileTable::picker("P", "i", {{.id = "a", .none = true}, {.id = "b", .isOn = true}}).modified);
}

TEST(TileTable, HslTilesEditTheArrayOfTheirMode) {
    TableHost host;
    const TileTable table(host);
    std::vector<EditTile> tiles = table.group(EditModule::Color, "Trộn màu");
    // Three mode tiles come first, then eight colour bands, so band n sits at index 3 + n. The
    // indices below rely on that, and the assert stops the test before a short list is indexed.
    ASSERT_EQ(tiles.size(), 11u);
    EXPECT_EQ(tableTitles(tiles).mid(0, 3), (QStringList{"Sắc độ", "Bão hòa", "Độ sáng"}));
    EXPECT_TRUE(tiles[0].isOn);
    // Red is centred on hue 0 and its track reaches 0.08 to both sides, so the left end is 1 -
    // 0.08 = 0.92 instead of a negative hue.
    EXPECT_NEAR(tiles[3].slider.track.front().hueF(), 0.92, 0.005) << "red's hue track wraps";
    EXPECT_NEAR(tiles[3].slider.track.back().hueF(), 0.08, 0.005);

    tiles[7].slider.set(30);  // band 4
    // Comparing the whole array also proves that the seven other bands stayed at 0.
    EXPECT_EQ(host.photo->basic.hslHue, (std::vector<double>{0, 0, 0, 0, 30, 0, 0, 0}));

    // The action switches the mode in the host. The tiles must be fetched again, because the old
    // sliders were made for the hue array.
    tableTile(tiles, "Bão hòa").action();
    tiles = table.group(EditModule::Color, "Trộn màu");
    EXPECT_TRUE(tableTile(tiles, "Bão hòa").isOn);
    EXPECT_FALSE(tableTile(tiles, "Sắc độ").isOn);
    // 0.4 is stored but too small to be marked, while 0.5 is marked, so the limit lies above 0.4
    // and at or below 0.5.
    tiles[3].slider.set(0.4);
    EXPECT_FALSE(table.group(EditModule::Color, "Trộn màu")[3].modified);
    tiles[3].slider.set(0.5);
    EXPECT_TRUE(table.group(EditModule::Color, "Trộn màu")[3].modified);
    EXPECT_EQ(host.photo->basic.hslHue[0], 0) << "the hue array stays";
    EXPECT_EQ(host.photo->basic.hslSaturation[0], 0.5);

    host.photo->basic.hslLuminance = {1, 2};  // an old, short array
    // Selects the luminance array directly, without going through its mode tile.
    host.hsl = 2;
    tiles = table.group(EditModule::Color, "Trộn màu");
    // Index 10 is band 7, past the end of the two stored values. Reading gives 0, and writing
    // grows the array to eight, keeping 1 and 2 and filling the gap with zeros.
    EXPECT_EQ(tiles[10].slider.value(), 0);
    tiles[10].slider.set(5);
    EXPECT_EQ(host.photo->basic.hslLuminance, (std::vector<double>{1, 2, 0, 0, 0, 0, 0, 5}));
}

TEST(TileTable, ProfileTilesAndTheGreyMix) {
    TableHost host;
    const TileTable table(host);
    // 12 is beyond the eight profiles offered, which checks the fallback for a stored number the
    // table does not know.
    host.photo->basic.extra.profile = 12;
    std::vector<EditTile> tiles = table.group(EditModule::Color, kProfileGroup);
    // Eight profile tiles and the amount slider. A profile tile's position is also the number its
    // action stores, as the action of tile 2 shows.
    ASSERT_EQ(tiles.size(), 9u);
    EXPECT_TRUE(tiles[0].isOn) << "an unknown profile shows as standard";
    EXPECT_EQ(tiles[8].title, "Mức áp dụng");
    EXPECT_FALSE(tiles[8].label);
    tiles[2].action();
    EXPECT_EQ(host.photo->basic.extra.profile, 2);

    tiles[5].action();  // monochrome
    tiles = table.group(EditModule::Color, kProfileGroup);
    // Monochrome adds eight grey mix bands after the amount: 9 + 8 = 17, with the first band at
    // index 9. The amount keeps index 8 but gets another caption.
    ASSERT_EQ(tiles.size(), 17u);
    EXPECT_EQ(tiles[8].caption(), "Độ tương phản");
    EXPECT_FALSE(tiles[9].modified) << "a band at its default";
    // The mark depends on the distance from 100: 0.4 away is ignored, 0.5 away counts, as with the
    // colour bands.
    host.photo->basic.extra.profileAmount = 100.4;
    EXPECT_FALSE(table.group(EditModule::Color, kProfileGroup)[8].modified);
    host.photo->basic.extra.profileAmount = 99.5;
    EXPECT_TRUE(table.group(EditModule::Color, kProfileGroup)[8].modified);

    // Edits one band before leaving monochrome, so the last check can tell hidden sliders from
    // erased values.
    host.photo->basic.extra.grayMix[3] = 20;
    tiles[7].action();  // warm film
    EXPECT_EQ(table.group(EditModule::Color, kProfileGroup).size(), 9u);
    EXPECT_EQ(host.photo->basic.extra.grayMix[3], 20) << "the grey mix stays stored";
}

TEST(TileTable, GradingTilesShowTheirRangeSwatches) {
    TableHost host;
    const TileTable table(host);
    std::vector<EditTile> tiles = table.group(EditModule::Color, kGradingGroup);
    ASSERT_EQ(tableTitles(tiles), (QStringList{"Vùng tối", "Trung tính", "Vùng sáng", "Toàn ảnh", "Pha trộn"}));
    // One neutral grey for each of the first four tiles, from shadows to the whole photo. The
    // fifth, the blend tile, is left out of the loop because it is no tonal range.
    const double greys[] = {0.25, 0.55, 0.9, 0.65};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(tiles[std::size_t(i)].tint->redF(), greys[i], 0.01);
        EXPECT_FALSE(tiles[std::size_t(i)].modified);
    }
    EXPECT_TRUE(tiles[0].isOn);

    // Four edits with different effects: saturation with hue recolours the shadow swatch,
    // luminance marks the midtones but leaves their swatch grey, and a balance of 0.4 is too small
    // to mark the blend tile.
    host.photo->basic.extra.shadowsSat = 30;
    host.photo->basic.extra.shadowsHue = 200;
    host.photo->basic.extra.midLum = -10;
    host.photo->basic.extra.gradeBalance = 0.4;
    tiles = table.group(EditModule::Color, kGradingGroup);
    // Qt gives hue as a fraction of the circle, so 200 degrees is about 0.556.
    EXPECT_NEAR(tiles[0].tint->hsvHueF(), 200.0 / 360, 0.003);
    EXPECT_NEAR(tiles[0].tint->hsvSaturationF(), 0.495, 0.005);
    EXPECT_TRUE(tiles[0].modified);
    EXPECT_NEAR(tiles[1].tint->redF(), 0.55, 0.01) << "an unsaturated range keeps its grey";
    EXPECT_TRUE(tiles[1].modified);
    EXPECT_FALSE(tiles[4].modified);
    // A tile's action stores its index as the grading tile in use, so the blend tile gives 4.
    tiles[4].action();
    EXPECT_EQ(host.grade, 4);
}

TEST(TileTable, SkyPicker) {
    TableHost host;
    const TileTable table(host);
    const std::vector<std::string>& skies = SkyStyle::titles();
    // Guards the fixed option indices below, the highest of which is 5.
    ASSERT_EQ(skies.size(), 6u);
    EditTile sky = tableTile(table.module(EditModule::Background), "Bầu trời");
    EXPECT_FALSE(sky.modified);
    EXPECT_FALSE(sky.picker.slider);
    EXPECT_TRUE(sky.picker.options[0].none);
    EXPECT_TRUE(sky.picker.options[0].icon.isEmpty());
    // The id carries the option's index as well as its picture name.
    EXPECT_TRUE(sky.picker.options[2].id.endsWith("-2-cloud"));

    // Any style but 0 brings the strength slider. It shows 85 because the photo's sky strength,
    // not touched here, is 0.85.
    host.photo->background.skyStyle = 3;
    sky = tableTile(table.module(EditModule::Background), "Bầu trời");
    EXPECT_TRUE(sky.modified);
    EXPECT_EQ(sky.picker.sliderTitle, "Mức thay trời");
    ASSERT_TRUE(sky.picker.slider);
    EXPECT_EQ(sky.picker.slider->value(), 85);
    // Changing from one sky to another must replace the style and leave the strength alone.
    sky.picker.options[5].action();
    EXPECT_EQ(host.photo->background.skyStyle, 5);
    EXPECT_EQ(host.photo->background.sky, 0.85);
}

TEST(TileTable, LightEffectPickers) {
    TableHost host;
    const TileTable table(host);
    // Without a photo each light picker shows its first option as on, with no slider and no mark.
    host.photo.reset();
    for (const EditTile& light : table.lightEffectTiles()) {
        EXPECT_TRUE(light.picker.options.front().isOn);
        EXPECT_FALSE(light.picker.slider);
        EXPECT_FALSE(light.modified);
    }
    host.photo = EditSettings{};
    // Fetches the tile anew at each use, since the slider's presence and the marks belong to the
    // moment a tile is made.
    const auto flash = [&] { return tableTile(table.module(EditModule::Effects), "Đèn flash"); };
    flash().picker.options[2].action();
    EXPECT_EQ(host.photo->basic.extra.flashStyle, 2);
    EXPECT_EQ(host.photo->basic.extra.flash, 60) << "a first style starts at 60";
    EXPECT_TRUE(flash().modified);
    ASSERT_TRUE(flash().picker.slider);
    // A small but nonzero strength separates "no strength yet", which gets 60, from a value the
    // user has set, which a new style must keep.
    host.photo->basic.extra.flash = 0.5;
    flash().picker.options[3].action();
    EXPECT_EQ(host.photo->basic.extra.flash, 0.5) << "0.5 is kept";
    // Option 0 turns the effect off through the style alone. The strength of 0.5 stays stored, yet
    // slider and mark must go.
    flash().picker.options[0].action();
    EXPECT_EQ(host.photo->basic.extra.flashStyle, 0);
    EXPECT_EQ(host.photo->basic.extra.flash, 0.5);
    EXPECT_FALSE(flash().picker.slider);
    EXPECT_FALSE(flash().modified);

    // 7 lies past the last option. The mark looks for an option that is on, the slider for a style
    // other than 0, so the two disagree here.
    host.photo->basic.extra.sunStyle = 7;
    const EditTile sun = tableTile(table.module(EditModule::Effects), "Nắng");
    EXPECT_FALSE(sun.modified) << "no option is on";
    EXPECT_TRUE(sun.picker.slider) << "the index is not 0";
    EXPECT_NE(sun.picker.options[1].id, sun.picker.options[2].id);
    EXPECT_EQ(tableTitles(table.group(EditModule::Effects, TileTable::grainGroup())),
              (QStringList{"Hạt film", "Cỡ hạt", "Độ thô"}));
}

TEST(TileTable, EveryBeautyGroupEditsItsOwnFields) {
    TableHost host;
    const TileTable table(host);
    // Collects the groups from the portrait module's own level tiles, so a group added there is
    // tested without a change here. The automatic body group is added by name.
    std::vector<std::pair<EditModule, QString>> groups;
    for (const EditTile& t : table.module(EditModule::Portrait))
        if (t.kind == TileKind::Level) groups.emplace_back(EditModule::Portrait, t.title);
    groups.emplace_back(EditModule::Body, kAutoBodyGroup);
    for (const auto& [module, title] : groups) {
        SCOPED_TRACE(title.toStdString());
        host.photo = EditSettings::neutral();
        const std::vector<EditTile> tiles = table.group(module, title);
        ASSERT_FALSE(tiles.empty());
        for (const EditTile& t : tiles) {
            if (t.kind != TileKind::Slider) continue;
            // Starts over for each slider; otherwise the previous tile's write would already make
            // the photo differ from neutral and hide a setter that does nothing.
            host.photo = EditSettings::neutral();
            // The skin texture's tile centres on 60 while an unedited photo keeps 80.
            if (t.title != "Kết cấu") {
                EXPECT_FALSE(t.modified) << t.title.toStdString() << " with no edit";
            }
            // 37 differs enough from the defaults that one write must change the photo, read back
            // as 37 and set the mark on a newly made tile.
            t.slider.set(37);
            EXPECT_NE(*host.photo, EditSettings::neutral()) << t.title.toStdString();
            EXPECT_NEAR(t.slider.value(), 37, 1e-9) << t.title.toStdString();
            EXPECT_TRUE(tableTile(table.group(module, title), t.title.toUtf8().constData()).modified);
        }
    }
    host.photo = EditSettings::neutral();
    // eyeEnlargeR is an optional value for the right eye alone. Moving the common slider has to
    // clear it, or the right eye would keep 0.3 while the other gets 0.4.
    host.photo->beauty.extra.eyeEnlargeR = 0.3;
    tableTile(table.group(EditModule::Portrait, "Khuôn mặt"), "Mắt to").slider.set(40);
    EXPECT_DOUBLE_EQ(host.photo->beauty.eyeEnlarge, 0.4);
    EXPECT_FALSE(host.photo->beauty.extra.eyeEnlargeR) << "the right side follows again";
    // The mark goes by size, whatever the sign: -0.004 is still ignored and -0.005 counts.
    host.photo->beauty.faceSlim = -0.004;
    EXPECT_FALSE(tableTile(table.group(EditModule::Portrait, "Khuôn mặt"), "Thon mặt").modified);
    host.photo->beauty.faceSlim = -0.005;
    EXPECT_TRUE(tableTile(table.group(EditModule::Portrait, "Khuôn mặt"), "Thon mặt").modified);
}

TEST(TileTable, MakeupSwatches) {
    TableHost host;
    const TileTable table(host);
    const auto lips = [&] { return tableTile(table.group(EditModule::Portrait, "Trang điểm"), "Son"); };
    // Sets a colour but no amount. The amount decides whether makeup is on, so the "none" option
    // stays on and there is no slider.
    host.photo->beauty.lipTint = {0.86, 0.32, 0.38};
    EXPECT_TRUE(lips().picker.options[0].isOn) << "no amount: none is on whatever the colour";
    EXPECT_FALSE(lips().picker.slider);
    // The first pick sets colour and amount together, and the amount starts at 0.5.
    lips().picker.options[2].action();
    EXPECT_EQ(host.photo->beauty.lipColor, 0.5);
    EXPECT_EQ(lips().picker.sliderTitle, "Son môi");
    EXPECT_TRUE(lips().picker.options[2].isOn);
    EXPECT_EQ(lips().picker.options[2].label, "02");
    host.photo->beauty.lipColor = 0.7;
    lips().picker.options[1].action();
    EXPECT_EQ(host.photo->beauty.lipColor, 0.7) << "an amount set stays";
    // "None" writes an amount of 0 and leaves the colour of option 1, picked just before, in
    // place.
    lips().picker.options[0].action();
    EXPECT_EQ(host.photo->beauty.lipColor, 0);
    EXPECT_EQ(host.photo->beauty.lipTint, (std::vector<double>{0.8, 0.16, 0.25})) << "the colour stays";
    host.photo->beauty.lipColor = 0.5;
    host.photo->beauty.lipTint = {0.8, 0.16, 0.25, 1};
    EXPECT_FALSE(lips().picker.options[1].isOn) << "four values never match";
}

TEST(TileTable, HealGroupBrushAndCommands) {
    TableHost host;
    const TileTable table(host);
    std::vector<EditTile> tiles = table.group(EditModule::Retouch, "Xoá vết");
    EXPECT_EQ(tableTitles(tiles), (QStringList{"Cỡ cọ", "Mềm viền", "Hiện vết", "Vết đang chọn"}))
        << "no commands without spots";
    EXPECT_EQ(tiles.back().panel, EditPanel::Retouch);
    // The slider counts in thousandths of the stored brush size: setting 40 stores 0.04.
    EXPECT_EQ(tiles[0].slider.value(), 20);
    tiles[0].slider.set(40);
    EXPECT_DOUBLE_EQ(host.heal, 0.04);
    host.photo->manual.heal.resize(3);
    // A copy, since the actions below shrink the vector it comes from.
    const HealSpot second = host.photo->manual.heal[1];
    tiles = table.group(EditModule::Retouch, "Xoá vết");
    EXPECT_EQ(tableTitles(tiles),
              (QStringList{"Cỡ cọ", "Mềm viền", "Hiện vết", "Bỏ vết cuối", "Xoá hết", "Vết đang chọn"}));
    tableTile(tiles, "Bỏ vết cuối").action();
    EXPECT_EQ(host.photo->manual.heal.size(), 2u);
    EXPECT_EQ(host.photo->manual.heal[1], second);
    // Clearing empties the spots and also tells the host, which removing the last spot is not
    // checked for.
    tableTile(tiles, "Xoá hết").action();
    EXPECT_TRUE(host.photo->manual.heal.empty());
    EXPECT_TRUE(host.healCleared);
}

TEST(TileTable, CropTurnsRatiosAndRemoval) {
    TableHost host;
    const TileTable table(host);
    tableTile(table.module(EditModule::Crop), "Xoay trái").action();
    // Turns are counted to the right and wrap at four: one to the left from 0 is 3, and one to the
    // right from 3 is 0 again.
    EXPECT_EQ(host.photo->crop.quarterTurns, 3);
    tableTile(table.module(EditModule::Crop), "Xoay phải").action();
    EXPECT_EQ(host.photo->crop.quarterTurns, 0);

    // The expected values belong to a 3:2 photo, aspect 1.5. For 1:1 the width is 1 / 1.5 = 2/3,
    // centred at x = 1/6. 16:9 is wider than the photo, so the height shrinks to 1.5 / (16/9) =
    // 0.84375, with y = 0.078125.
    const struct {
        const char* ratio;
        double aspect, x, y, width, height;
    } ratios[] = {
        {"1:1", 1, 1.0 / 6, 0, 2.0 / 3, 1},
        {"4:5", 0.8, (1 - 0.8 / 1.5) / 2, 0, 0.8 / 1.5, 1},
        {"16:9", 16.0 / 9, 0, 0.078125, 1, 0.84375},
        {"Gốc", 1.5, 0, 0, 1, 1},
    };
    for (const auto& r : ratios) {
        // The ratios are applied one after another to the same photo. 16:9 gets its full width
        // back after 4:5, so the rectangle is computed from the whole frame, not from the last
        // crop.
        tableTile(table.group(EditModule::Crop, "Tỉ lệ"), r.ratio).action();
        const CropSettings& crop = host.photo->crop;
        ASSERT_TRUE(crop.aspect) << r.ratio;
        EXPECT_NEAR(*crop.aspect, r.aspect, 1e-9) << r.ratio;
        EXPECT_NEAR(crop.x, r.x, 1e-9) << r.ratio;
        EXPECT_NEAR(crop.y, r.y, 1e-9) << r.ratio;
        EXPECT_NEAR(crop.width, r.width, 1e-9) << r.ratio;
        EXPECT_NEAR(crop.height, r.height, 1e-9) << r.ratio;
    }
    const std::vector<EditTile> group = table.group(EditModule::Crop, "Tỉ lệ");
    EXPECT_EQ(tableTitles(group),
              (QStringList{"Tự do", "Gốc", "1:1", "4:5", "5:4", "2:3", "3:2", "3:4", "16:9", "9:16"}));
    // The last ratio applied was the original, 1.5, which equals 3:2. Tiles compare the stored
    // number, so both are on.
    EXPECT_TRUE(tableTile(group, "Gốc").isOn);
    EXPECT_TRUE(tableTile(group, "3:2").isOn);
    EXPECT_FALSE(tableTile(group, "Tự do").isOn);

    // Adds a flip first, to show that removing the crop resets the flip and the ratio too, not
    // just the rectangle.
    tableTile(table.module(EditModule::Crop), "Lật ngang").toggleWrite(true);
    tableTile(table.module(EditModule::Crop), "Bỏ cắt").action();
    EXPECT_EQ(host.photo->crop, CropSettings{});

    const std::vector<EditTile> transform = table.group(EditModule::Crop, "Biến đổi");
    EXPECT_EQ(tableTitles(transform),
              (QStringList{"Dọc", "Ngang", "Kéo dãn", "Thu phóng", "Lệch X", "Lệch Y", "Giới hạn cắt"}));
    // 0.8001 is 0.0001 away from 4:5. Its inverse, 5:4 or 1.25, must not be taken for a match.
    host.photo->crop.aspect = 0.8001;
    EXPECT_TRUE(tableTile(table.group(EditModule::Crop, "Tỉ lệ"), "4:5").isOn) << "within 0.001";
    EXPECT_FALSE(tableTile(table.group(EditModule::Crop, "Tỉ lệ"), "5:4").isOn);
    EXPECT_EQ(tableTile(transform, "Thu phóng").slider.text(120), "120%");
    EXPECT_FALSE(tableTile(transform, "Thu phóng").modified) << "scale 100 is its default";
}

TEST(TileTable, MaskSlidersEditTheSelectedMaskOnly) {
    TableHost host;
    const TileTable table(host);
    host.photo->local.emplace_back(MaskComponent::Kind::Sky);
    host.photo->local.emplace_back(MaskComponent::Kind::Subject);
    host.selected = host.photo->local.back().id;
    // The percent slider writes 0.35 to the selected second mask, while the first keeps its full
    // amount of 1.
    tableTile(table.module(EditModule::Local), "Cường độ").slider.set(35);
    EXPECT_DOUBLE_EQ(host.photo->local[1].amount, 0.35);
    EXPECT_DOUBLE_EQ(host.photo->local[0].amount, 1);
    // Exposure is stored in the slider's own unit, so 0.5 stays 0.5 and is not divided by 100.
    tableTile(table.group(EditModule::Local, "Ánh sáng"), "Phơi sáng").slider.set(0.5);
    EXPECT_EQ(host.photo->local[1].exposure, 0.5);
    EXPECT_EQ(host.photo->local[0].exposure, 0);
    EXPECT_TRUE(tableTile(table.module(EditModule::Local), "Ánh sáng").modified);

    // Once the selection is stale the group still builds, but its slider reads 0 instead of the
    // 0.5 stored in the second mask.
    host.selected = Uuid::random();
    EXPECT_EQ(tableTile(table.group(EditModule::Local, "Ánh sáng"), "Phơi sáng").slider.value(), 0);
    // Kept in a variable so that the pointer from c_str() stays valid while the tile is looked up.
    const std::string brush = MaskComponent::title(MaskComponent::Kind::Brush);
    tableTile(table.module(EditModule::Local), brush.c_str()).action();
    EXPECT_EQ(host.added, std::vector{MaskComponent::Kind::Brush});
}

}  // namespace
}  // namespace velmora::ui
