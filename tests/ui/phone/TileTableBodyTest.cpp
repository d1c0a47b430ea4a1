/*
 * Checks the tiles that TileTable offers for the body module: which titles appear, which are on,
 * and what their sliders, toggles and actions write. TableHost takes the editor's place, holding
 * the tool, brushes, selected areas and photo and counting changes. The titles and states of a
 * group are fixed when group() builds it, so the tests ask again after a change, while the
 * callbacks of older tiles still act on the host. Sliders work in whole numbers and the host keeps
 * fractions.
 */
#include "edit/Creative.h"
#include "phone/EditRules.h"
#include "phone/TileTable.h"

#include "TileTableHost.h"

#include <gtest/gtest.h>

namespace velmora::ui {
namespace {
using namespace tiletest;
using Tool = TileHost::RetouchTool;

// Three tools, then the seven liquify modes, in the order of the tiles. The comparisons check
// order as well as content.
const QStringList kToolsAndModes{"Chiều cao", "Cơ thể",    "Thu phóng", "Đẩy",      "Phình to",
                                 "Thu nhỏ",   "Xoáy phải", "Xoáy trái", "Làm mượt", "Khôi phục"};

TEST(BodyTiles, ManualGroupAppendsTheSelectedToolsTiles) {
    // The mode counts only while the tool is Liquify: four cases carry Push, yet its tile "Đẩy" is
    // on in none of them. Heal has no tile in this group, so nothing is on and the slim tile
    // serves as the hint.
    const struct {
        const char* name;
        Tool tool;
        LiquifyStroke::Mode mode;
        QStringList inner;
        // Toggles are listed along with tools, so height has two titles: the tool itself and "Giữ
        // khuôn mặt", which is on by default.
        QStringList on;
    } cases[] = {
        {"heal shows the slim hint", Tool::Heal, LiquifyStroke::Mode::Push, {"Mức thon"}, {}},
        {"slim", Tool::Slim, LiquifyStroke::Mode::Push, {"Mức thon"}, {"Cơ thể"}},
        {"height",
         Tool::Height,
         LiquifyStroke::Mode::Push,
         {"Kéo giãn", "Giữ khuôn mặt"},
         {"Chiều cao", "Giữ khuôn mặt"}},
        {"zoom", Tool::Zoom, LiquifyStroke::Mode::Push, {"Mức"}, {"Thu phóng"}},
        {"liquify, twirl left",
         Tool::Liquify,
         LiquifyStroke::Mode::TwirlLeft,
         {"Cỡ cọ", "Lực", "Mật độ"},
         {"Xoáy trái"}},
    };
    for (const auto& c : cases) {
        TableHost host;
        host.tool = c.tool;
        host.liquify = c.mode;
        const std::vector<EditTile> tiles = TileTable(host).group(EditModule::Body, kManualBodyGroup);
        EXPECT_EQ(tableTitles(tiles), kToolsAndModes + c.inner) << c.name;
        EXPECT_EQ(onTitles(tiles), c.on) << c.name;
    }
    TableHost host;
    host.tool = Tool::Liquify;
    host.liquify = LiquifyStroke::Mode::TwirlLeft;
    const TileTable table(host);
    const std::vector<EditTile> tiles = table.group(EditModule::Body, kManualBodyGroup);
    EXPECT_EQ(tableTile(tiles, "Xoáy trái").icon, "arrow.counterclockwise");
    EXPECT_EQ(tableTile(tiles, "Chiều cao").icon, "arrow.up.and.down.text.horizontal");

    // A mode's tile writes the mode and keeps Liquify as the tool; a tool's tile then replaces the
    // tool. Both tiles were built while twirl left was on, and still act on the host.
    tableTile(tiles, "Làm mượt").action();
    EXPECT_EQ(host.tool, Tool::Liquify);
    EXPECT_EQ(host.liquify, LiquifyStroke::Mode::Smooth);
    tableTile(tiles, "Thu phóng").action();
    EXPECT_EQ(host.tool, Tool::Zoom);

    // The modes do not count as tools one by one: the ten leading tiles come down to four tools.
    const auto cut = toolSplit(EditLevel::groupOf(EditCategory::of(EditModule::Body), kManualBodyGroup),
                               table.group(EditModule::Body, kManualBodyGroup), false);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->tools.size(), 4u);
}

TEST(BodyTiles, LiquifyBrushAndStrokeCommands) {
    TableHost host;
    const TileTable table(host);
    std::vector<EditTile> tiles = table.group(EditModule::Body, "__liquify");
    ASSERT_EQ(tableTitles(tiles), (QStringList{"Cỡ cọ", "Lực", "Mật độ"})) << "no strokes, no commands";
    EXPECT_DOUBLE_EQ(tiles[0].slider.value(), 80);
    EXPECT_FALSE(tiles[0].modified);
    // The two scales differ: size is in thousandths, 120 giving 0.12, and strength in hundredths,
    // 70 giving 0.7.
    tiles[0].slider.set(120);
    EXPECT_DOUBLE_EQ(host.brushes[0], 0.12);
    tiles[1].slider.set(70);
    EXPECT_DOUBLE_EQ(host.brushes[1], 0.7);
    EXPECT_EQ(tiles[1].slider.from, 5);

    // Different radii tell the strokes apart: once the last is removed, 0.2 still stands at index
    // 1.
    host.photo->manual.liquify.resize(3);
    host.photo->manual.liquify[0].radius = 0.1;
    host.photo->manual.liquify[1].radius = 0.2;
    // Asked for again because the stroke commands exist only when the group is built with strokes
    // present.
    tiles = table.group(EditModule::Body, "__liquify");
    tableTile(tiles, "Bỏ nét cuối").action();
    ASSERT_EQ(host.photo->manual.liquify.size(), 2u);
    EXPECT_EQ(host.photo->manual.liquify[1].radius, 0.2);
    // Still one, although two brush sliders were moved earlier: brush settings are the host's and
    // do not count as a change to the photo.
    EXPECT_EQ(host.changes, 1);
    tableTile(tiles, "Xoá hết").action();
    EXPECT_TRUE(host.photo->manual.liquify.empty());
}

TEST(BodyTiles, HeightKeepsTheBandAndResets) {
    TableHost host;
    const TileTable table(host);
    // Builds the group anew at each use, so each check sees the photo as it is at that moment.
    const auto height = [&] { return table.group(EditModule::Body, "__height"); };
    EXPECT_EQ(tableTitles(height()), (QStringList{"Kéo giãn", "Giữ khuôn mặt"})) << "the default band";
    EXPECT_TRUE(height()[1].isOn);

    tableTile(height(), "Kéo giãn").slider.set(30);
    EXPECT_EQ(host.photo->manual.height, (HeightStretch{.top = 0.3, .bottom = 0.9, .amount = 0.3}))
        << "the band the overlay shows, with the new amount";
    EXPECT_EQ(tableTile(height(), "Kéo giãn").slider.text(30), "+30");

    // Either flag alone turns the tile on. Switching it off therefore has to clear both, or the
    // locked head would keep it on; the write also fills in the band from 0.3 to 0.9 and the
    // amount 0.2.
    host.photo->manual.height = {.lockHead = true, .keepFace = false};
    EXPECT_TRUE(tableTile(height(), "Giữ khuôn mặt").isOn) << "a locked head counts as kept";
    tableTile(height(), "Giữ khuôn mặt").toggleWrite(false);
    EXPECT_EQ(host.photo->manual.height,
              (HeightStretch{.top = 0.3, .bottom = 0.9, .amount = 0.2, .lockHead = false, .keepFace = false}));

    host.photo->manual.height = {.keepFace = false};
    ASSERT_EQ(tableTitles(height()).size(), 3) << "keep face off shows the reset";
    tableTile(height(), "Đặt lại").action();
    // The reset restores the whole default value, keepFace included, and with nothing left to
    // reset its own tile disappears.
    EXPECT_EQ(host.photo->manual.height, HeightStretch{});
    EXPECT_EQ(height().size(), 2u);

    host.photo.reset();
    EXPECT_EQ(tableTitles(height()), (QStringList{"Kéo giãn", "Giữ khuôn mặt"}));
    tableTile(height(), "Giữ khuôn mặt").toggleWrite(false);
    // The three are the slider, the toggle and the reset. Values assigned directly by the test are
    // not counted, and the toggle without a photo adds nothing.
    EXPECT_EQ(host.changes, 3) << "nothing is stored without a photo";
}

TEST(BodyTiles, ZoomAndSlimAreas) {
    // Zoom and slim follow the same rules on separate lists, so one body runs for both and the
    // trace names the one that failed.
    for (const bool zoom : {true, false}) {
        SCOPED_TRACE(zoom ? "zoom" : "slim");
        TableHost host;
        const TileTable table(host);
        const char* group = zoom ? "__zoom" : "__slim";
        const QString amount = zoom ? "Mức" : "Mức thon";
        const auto tiles = [&] { return table.group(EditModule::Body, group); };
        ASSERT_EQ(tableTitles(tiles()), QStringList{amount}) << "no area";
        EXPECT_EQ(tiles()[0].caption(), "Chạm vào ảnh");
        EXPECT_EQ(tiles()[0].icon, "hand.tap");

        if (zoom) host.photo->manual.zoom.resize(2);
        else host.photo->manual.slim.resize(2);
        // Having areas is not enough for a slider: until one is selected the first tile stays an
        // action, and only the command that clears them all joins it.
        EXPECT_EQ(tableTitles(tiles()), (QStringList{amount, "Xoá hết"})) << "areas, none selected";
        EXPECT_EQ(tiles()[0].kind, TileKind::Action);

        // The second area is selected so that a write to the wrong one shows: -20 has to give -0.2
        // at index 1 and leave index 0 at 0.
        const Uuid second = zoom ? host.photo->manual.zoom[1].id : host.photo->manual.slim[1].id;
        (zoom ? host.zoomArea : host.slimArea) = second;
        EXPECT_EQ(tableTitles(tiles()), (QStringList{amount, "Thêm vùng", "Xoá vùng", "Xoá hết"}));
        tableTile(tiles(), amount.toUtf8().constData()).slider.set(-20);
        EXPECT_DOUBLE_EQ(zoom ? host.photo->manual.zoom[1].amount : host.photo->manual.slim[1].amount, -0.2);
        EXPECT_DOUBLE_EQ(zoom ? host.photo->manual.zoom[0].amount : host.photo->manual.slim[0].amount, 0);
        EXPECT_EQ(tableTile(tiles(), amount.toUtf8().constData()).slider.text(-20), "-20");
        tableTile(tiles(), "Thêm vùng").action();
        tableTile(tiles(), "Xoá vùng").action();
        EXPECT_EQ(host.areasAdded, 1);
        EXPECT_EQ(host.areasDeleted, 1);

        // The tile is copied while there are still areas to clear, since the group offers it only
        // then. The copy keeps its action usable after the photo is gone.
        const EditTile clear = tableTile(tiles(), "Xoá hết");
        host.photo.reset();
        clear.action();
        EXPECT_FALSE(host.selectedArea(zoom)) << "the selection clears even without a photo";
    }
}

TEST(BodyTiles, AutomaticGroup) {
    TableHost host;
    const TileTable table(host);
    const std::vector<EditTile> tiles = table.group(EditModule::Body, kAutoBodyGroup);
    EXPECT_EQ(tableTitles(tiles), (QStringList{"Cao hơn", "Dài chân", "Mảnh mai", "Vòng ngực", "Thon eo", "Thon chân",
                                               "Hông", "Thon tay", "Vai", "Dài cổ", "Thon cổ"}));
    // The waist slider works both ways from its middle, while the height slider starts at 0 and
    // can only add.
    EXPECT_EQ(tableTile(tiles, "Thon eo").slider.from, -100);
    EXPECT_EQ(tableTile(tiles, "Cao hơn").slider.from, 0);
    // Automatic shaping is written to the photo's beauty settings, not to the manual ones the
    // other tests use.
    tableTile(tiles, "Thon cổ").slider.set(-30);
    EXPECT_DOUBLE_EQ(host.photo->beauty.extra.neckSlim, -0.3);
    // An unknown group name gives an empty list.
    EXPECT_TRUE(table.group(EditModule::Body, "__nothing").empty());
}

}  // namespace
}  // namespace velmora::ui
