/*
 * Checks the tile lists that TileTable builds for the colour module, then walks the groups of the
 * other modules in Vietnamese and in English. A test fills a TableHost, builds a TileTable over
 * it, and asks for tiles again after a change, because a tile's flags and range are fixed when the
 * tile is built while its slider bindings read and write the host's photo. The two walks switch
 * the shared AppLanguage to English and put Vietnamese back when they are done, so that later
 * tests start from the language they expect.
 */
#include "phone/TileTable.h"
#include "shell/AppLanguage.h"
#include "util/UserDefaults.h"

#include "ScreenTexts.h"
#include "TileTableHost.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <functional>

namespace velmora::ui {
namespace {
using namespace tiletest;

// The group titles hold Vietnamese letters, so the bytes are read as UTF-8; a Latin-1 conversion
// would give a title that matches no group.
std::vector<EditTile> colour(const TileTable& table, const char* group) {
    return table.group(EditModule::Color, QString::fromUtf8(group));
}

TEST(ColourTiles, ExposureRangeAndTheCLocaleFormats) {
    TableHost host;
    const TileTable table(host);
    // Builds the group anew on each call and returns the tile by value. The copy matters:
    // tableTile hands out a reference into its argument, which here is a temporary vector that is
    // gone after the return.
    const auto exposure = [&] { return tableTile(colour(table, "Ánh sáng"), "Phơi sáng"); };
    EXPECT_EQ(exposure().slider.from, -4);
    EXPECT_EQ(exposure().slider.to, 4);
    EXPECT_EQ(exposure().slider.step, 0.05);
    // The modified mark starts at half a slider step: the step is 0.05, so 0.024 still counts as
    // untouched and 0.025 does not. The text has two decimals and a sign in every row, so -0.001
    // reads -0.00 although it rounds to zero.
    const struct {
        double stored;
        bool modified;
        const char* text;
    } cases[] = {{0, false, "+0.00"},
                 {0.024, false, "+0.02"},
                 {0.025, true, "+0.03"},
                 {-0.001, false, "-0.00"},
                 {-1.5, true, "-1.50"}};
    for (const auto& c : cases) {
        host.photo->basic.exposure = c.stored;
        EXPECT_EQ(exposure().modified, c.modified) << c.stored;
        EXPECT_EQ(exposure().slider.text(c.stored), c.text) << c.stored;
    }
    // Rounding -0.2 to no decimals gives negative zero, and the C formats print its sign. Code
    // that compares such a text with "0" would miss this case.
    EXPECT_EQ(formatted("%.0f", -0.2), "-0") << "negative zero keeps its sign";
    EXPECT_EQ(formatted("%.0f%%", 12.4), "12%");
    EXPECT_EQ(formatted("%+.0f", 3), "+3");
}

TEST(ColourTiles, WhiteBalanceFollowsTheCamerasValuesOnARawPhoto) {
    TableHost host;
    const TileTable table(host);
    // Fetched again for each check, since the as-shot pair set below changes the range and the
    // step, not just the value.
    const auto tiles = [&] { return colour(table, "Màu"); };
    EXPECT_EQ(tableTitles(tiles()), (QStringList{"Nhiệt độ", "Sắc thái", "Độ rực", "Bão hòa"}));
    EXPECT_EQ(tiles()[0].slider.from, -100) << "the plain form without a RAW as-shot pair";

    // The table was built before this line, so the pair has to be looked up when the group is
    // requested, not when the table is constructed.
    host.asShot = PhotoAnalysis::AsShot{5200, 8};
    EditTile temperature = tableTile(tiles(), "Nhiệt độ");
    // With no temperature stored, the slider shows the camera's 5200 and counts as unmodified; the
    // as-shot value plays the part of the default.
    EXPECT_EQ(temperature.slider.value(), 5200);
    EXPECT_FALSE(temperature.modified);
    EXPECT_EQ(temperature.slider.from, 2000);
    EXPECT_EQ(temperature.slider.step, 50);
    // The fraction is cut off, not rounded: 5512.7 would otherwise read 5513 K.
    EXPECT_EQ(temperature.slider.text(5512.7), "5512 K");
    // Temperature and tint are stored as a pair. Writing one fills the other from the as-shot
    // values, so the tint becomes 8 although its slider was not moved.
    temperature.slider.set(6000);
    EXPECT_EQ(host.photo->basic.rawTemperature, 6000);
    EXPECT_EQ(host.photo->basic.rawTint, 8) << "the untouched tint keeps the camera's";
    EXPECT_TRUE(tableTile(tiles(), "Nhiệt độ").modified);

    // The same half-step rule, measured from the camera's value: with a step of 50, 5220 is 20
    // away from 5200 and unmodified, while 5225 is exactly 25 away and modified.
    host.photo->basic.rawTemperature = 5220;
    EXPECT_FALSE(tableTile(tiles(), "Nhiệt độ").modified);
    host.photo->basic.rawTemperature = 5225;
    EXPECT_TRUE(tableTile(tiles(), "Nhiệt độ").modified);

    // Both halves are cleared so that the tint slider meets an empty pair and has to fill in the
    // temperature, the mirror of the case above.
    host.photo->basic.rawTemperature.reset();
    host.photo->basic.rawTint.reset();
    const EditTile tint = tableTile(tiles(), "Sắc thái");
    EXPECT_EQ(tint.slider.from, -150);
    EXPECT_EQ(tint.slider.text(8), "+8");
    tint.slider.set(-20);
    EXPECT_EQ(host.photo->basic.rawTemperature, 5200);
    EXPECT_EQ(host.photo->basic.rawTint, -20);
}

TEST(ColourTiles, GradingHueOnAnUnsaturatedRangeStartsAt25) {
    TableHost host;
    const TileTable table(host);
    // Range 2 is the highlights, which is why the checks below read highHue and highSat.
    host.grade = 2;
    const auto hue = [&] { return table.gradingSliders()[0].second; };
    // A hue shows nothing at zero saturation, so setting it to 40 also lifts the saturation from 0
    // to 25. The second write, with the saturation at 10, must leave it alone.
    hue().set(40);
    EXPECT_EQ(host.photo->basic.extra.highHue, 40);
    EXPECT_EQ(host.photo->basic.extra.highSat, 25);
    host.photo->basic.extra.highSat = 10;
    hue().set(80);
    EXPECT_EQ(host.photo->basic.extra.highSat, 10) << "a set saturation stays";
    // The wheel passes its own saturation, and a 0 from it has to stay 0; the lift to 25 belongs
    // to the hue slider.
    table.setGradingWheel(120, 0);
    EXPECT_EQ(host.photo->basic.extra.highSat, 0) << "the wheel's own bindings are plain";
}

// Every group of every module, keyed by the same titles whatever the language: the titles are the
// tiles' ids, the translations only what they show.
TEST(TileTables, EveryGroupHasItsTilesInEitherLanguage) {
    const std::vector<std::pair<EditModule, std::vector<const char*>>> groups{
        {EditModule::Color, {"Ánh sáng", "Màu", "Trộn màu", "Chi tiết", "Color Grading", "Profile"}},
        {EditModule::Portrait, {"Khuyết điểm", "Da", "Khuôn mặt", "Mắt", "Trang điểm", "Tóc", "Từng người"}},
        {EditModule::Body, {"Thủ công", "Tự động", "__liquify", "__height", "__zoom", "__slim"}},
        {EditModule::Effects, {"Hạt film", "Hiệu ứng"}},
        {EditModule::Retouch, {"Xoá vết"}},
        {EditModule::Crop, {"Tỉ lệ", "Biến đổi"}},
        {EditModule::Local, {"Ánh sáng", "Màu", "Chi tiết"}},
    };
    // Returns 35 title lists: the 27 groups in the order above, then the top tiles of eight
    // modules. Both runs use the same order, so equal indices stand for the same table; 0 to 26
    // are groups and 27 to 34 are modules. Background has no group in the list and is covered by
    // the second part.
    const auto walk = [&] {
        TableHost host;
        // The Local groups are read with a mask present and selected, the state in which they are
        // expected to hold tiles.
        host.photo->local.emplace_back(MaskComponent::Kind::Brush);
        host.selected = host.photo->local.back().id;
        const TileTable table(host);
        std::vector<QStringList> out;
        int count = 0;
        for (const auto& [module, titles] : groups)
            for (const char* title : titles) {
                out.push_back(tableTitles(table.group(module, QString::fromUtf8(title))));
                EXPECT_FALSE(out.back().isEmpty()) << title;
                ++count;
            }
        // Pins the size of the list above, so a group dropped from it by accident fails here
        // instead of going unchecked.
        EXPECT_EQ(count, 27);
        for (EditModule module : {EditModule::Color, EditModule::Portrait, EditModule::Body, EditModule::Effects,
                                  EditModule::Retouch, EditModule::Crop, EditModule::Local, EditModule::Background})
            out.push_back(tableTitles(table.module(module)));
        return out;
    };
    // Taken before the language is touched, so this walk relies on the tests starting in
    // Vietnamese.
    const std::vector<QStringList> vietnamese = walk();
    // With the saved language keys removed, the start-up choice follows the list passed in, and
    // the assertion confirms that English is active before the second walk.
    UserDefaults::standard().remove(AppLanguage::kChoiceKey);
    UserDefaults::standard().remove(AppLanguage::kPreferredKey);
    ASSERT_EQ(AppLanguage::shared().applyAtStartUp({"en-US"}, VELMORA_TRANSLATIONS), AppLanguage::Choice::En);
    const std::vector<QStringList> english = walk();
    AppLanguage::shared().applyAtStartUp({"vi"}, VELMORA_TRANSLATIONS);
    // Has to stop the test on a difference, as the loop below indexes both vectors with one
    // counter.
    ASSERT_EQ(english.size(), vietnamese.size());
    for (std::size_t i = 0; i < english.size(); ++i)
        EXPECT_EQ(english[i].join(u'|').toStdString(), vietnamese[i].join(u'|').toStdString()) << i;
}

// In English every table shows English: the tiles' captions, the inner tiles, the pickers' options
// and slider titles, over a photo with two faces, a heal spot and a mask, with each body tool.
TEST(TileTables, EveryTableReadsEnglishInEnglish) {
    UserDefaults::standard().remove(AppLanguage::kChoiceKey);
    UserDefaults::standard().remove(AppLanguage::kPreferredKey);
    ASSERT_EQ(AppLanguage::shared().applyAtStartUp({"en-US"}, VELMORA_TRANSLATIONS), AppLanguage::Choice::En);
    // Qt returns the source text when a translation is missing, so an untranslated title comes
    // back in Vietnamese and is caught by the letter check.
    const auto shown = [](const QString& text) { return QCoreApplication::translate("PhoneTiles", text.toUtf8()); };
    // Findings are gathered with their path and reported together at the end, so one run lists
    // every untranslated text that the walk met.
    std::string vietnamese;
    int texts = 0;
    const auto check = [&](const QString& text, const std::string& where) {
        ++texts;
        if (test::hasVietnameseLetter(text)) vietnamese += "\n  \"" + text.toStdString() + "\" at " + where;
    };
    // A std::function, because the walk calls itself for nested tiles and a lambda held in an auto
    // variable cannot name itself in its own body.
    std::function<void(const std::vector<EditTile>&, const std::string&)> walk = [&](const std::vector<EditTile>& tiles,
                                                                                     const std::string& where) {
        for (const EditTile& tile : tiles) {
            const std::string at = where + " > " + tile.title.toStdString();
            // A label is taken as finished display text and checked as it is; without one, the
            // title is the source text and goes through the translation.
            check(tile.label ? *tile.label : shown(tile.title), at);
            if (tile.kind == TileKind::Tiles) walk(tile.tiles, at);
            if (tile.kind != TileKind::Picker) continue;
            check(shown(tile.picker.sliderTitle), at + " slider");
            for (const PickOption& option : tile.picker.options)
                check(shown(option.label), at + " option " + option.id.toStdString());
        }
    };
    // Each tool gets a fresh host, since the tiles offered may depend on the tool in use.
    for (const auto tool : {TileHost::RetouchTool::Height, TileHost::RetouchTool::Slim, TileHost::RetouchTool::Zoom,
                            TileHost::RetouchTool::Liquify}) {
        TableHost host;
        host.tool = tool;
        host.ai = true;
        host.faces = std::make_shared<PhotoAnalysis>();
        host.faces->faces.resize(2);
        host.faces->faces[0].bounds = {0.2, 0.3, 0.1, 0.1};
        host.faces->faces[1].bounds = {0.6, 0.3, 0.1, 0.1};
        host.photo->manual.heal.emplace_back();
        host.photo->local.emplace_back(MaskComponent::Kind::Brush);
        host.selected = host.photo->local.back().id;
        const TileTable table(host);
        walk(table.categories(false), "edit");
        walk(table.categories(true), "beauty");
        for (const auto& [module, raw] : enumStrings(EditModule{})) {
            const std::string name(raw);
            const std::vector<EditTile> top = table.module(module);
            walk(top, name);
            // A Level tile holds no tiles of its own, only the group it leads to, so walk would
            // stop there; the group is requested from the table and walked separately.
            for (const EditTile& tile : top)
                if (tile.kind == TileKind::Level && tile.target.kind == EditLevel::Kind::Group)
                    walk(table.group(module, tile.target.group), name + " > " + tile.title.toStdString());
        }
        // These inner groups are requested by their ids directly, so their texts are checked
        // whether or not a top tile leads to them.
        for (const char* inner : {"__liquify", "__height", "__zoom", "__slim"})
            walk(table.group(EditModule::Body, QString::fromLatin1(inner)), inner);
    }
    AppLanguage::shared().applyAtStartUp({"vi"}, VELMORA_TRANSLATIONS);
    // Guards against an empty pass: if the tables returned few or no tiles, the check for
    // Vietnamese letters would succeed without having looked at anything.
    EXPECT_GT(texts, 500);
    EXPECT_TRUE(vietnamese.empty()) << "Vietnamese in English:" << vietnamese;
}

}  // namespace
}  // namespace velmora::ui
