/*
 * Tests the looks panel on a catalogue photo, from the folder lists to rendered cells and applied
 * looks. The fixture gives the photo a generated proxy, load() shows the panel at phone size, and
 * pictures() runs the event loop until the cells are drawn. Tests then tap, either by a real click
 * or through the state object, and check the photo, the cell flags and sampled pixels. The chosen
 * folder is kept in the library defaults, which are shared between tests, so it is cleared before
 * and after each one.
 */
#include "CatalogViewFixture.h"
#include "QmlHarness.h"
#include "analysis/PhotoAnalysis.h"
#include "image/PixelBuffer.h"
#include "library/BrowsingState.h"
#include "library/Library.h"
#include "library/PhotoItem.h"
#include "library/PresetUse.h"
#include "library/SelectionState.h"
#include "phone/LookFolders.h"
#include "phone/LookPanelState.h"
#include "presets/PresetGroups.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>

namespace velmora::test {
namespace {

using ui::LookCellModel;
using ui::LookPanelState;

// A generated proxy with colour in every channel, so each look changes it visibly.
Image lookPanelPhoto(int width, int height) {
    PixelBuffer pixels(Rect{0, 0, double(width), double(height)});
    const PixelSpan span = pixels.span();
    for (int y = 0; y < height; ++y) {
        float4* row = span.row(y);
        // Red rises from left to right and green from top to bottom while blue stays at 0.35. At
        // the middle of a 300 wide picture red is 0.15 + 0.7 * 0.5 = 0.5. The values stay away
        // from 0 and 1, which leaves a look room to move them either way.
        for (int x = 0; x < width; ++x)
            row[x] = {0.15f + 0.7f * float(x) / float(width), 0.4f * float(y) / float(height) + 0.2f, 0.35f, 1};
    }
    return Image::fromPixels(std::move(pixels));
}

TEST(LookFoldersTest, FoldersOfEachModeAndTheStoredOne) {
    // Even with no presets at all there are four folders, from the user's own to the imported
    // ones.
    const auto presets = ui::presetFolders({});
    ASSERT_EQ(presets.size(), 4u) << "no built-in group without presets";
    EXPECT_EQ(presets[0].key, "mine");
    EXPECT_EQ(presets[3].key, "imported");

    const LUTChoice builtIn{.ref = {"a", "A"}, .imported = std::nullopt, .builtIn = true};
    const LUTChoice inPreset{.ref = {"b", "B"}, .imported = std::nullopt, .builtIn = false};
    EXPECT_EQ(ui::lutFolders({builtIn}).size(), 4u);
    const auto withInPreset = ui::lutFolders({builtIn, inPreset});
    ASSERT_EQ(withInPreset.size(), 5u) << "a LUT only inside a preset brings its folder";
    EXPECT_EQ(withInPreset.back().key, "inPreset");

    // The stored key is looked up among the folders that exist now. If it is missing, the first
    // folder is shown, and the same key works again as soon as its folder returns.
    EXPECT_EQ(ui::shownFolder("inPreset", ui::lutFolders({builtIn})), "builtIn") << "a folder gone shows the first";
    EXPECT_EQ(ui::shownFolder("inPreset", withInPreset), "inPreset") << "and comes back with its LUT";
}

class LookPanelTest : public CatalogViewFixture {
protected:
    void SetUp() override {
        CatalogViewFixture::SetUp();
        // A folder left by an earlier test would change what the panel opens with, and the last
        // test relies on the defaults.
        Library::defaults().remove(ui::kPresetGroupKey);
        Library::defaults().remove(ui::kLUTGroupKey);
        browse(wedding);
        photo = library->browsing()->visible().front();
        // The proxy is set before the photo becomes current, so the panel has pixels to draw looks
        // on from its first render.
        photo->proxy = lookPanelPhoto(300, 200);
        photo->analysis = std::make_shared<PhotoAnalysis>();
        library->selectionState()->setCurrentID(photo->id);
    }
    void TearDown() override {
        Library::defaults().remove(ui::kPresetGroupKey);
        Library::defaults().remove(ui::kLUTGroupKey);
        CatalogViewFixture::TearDown();
    }

    // The panel at a phone's width, as the edit screen shows it.
    LookPanelState* load(QmlHarness& ui, bool lut) {
        // The QML below refers to testLibrary, so the library has to be exposed before the scene
        // is loaded.
        expose(ui);
        ui.load(QStringLiteral(R"(
            import Velmora.Phone
            Rectangle {
                color: Theme.window
                LookPanelState {
                    id: state
                    objectName: "state"
                    selectionState: testLibrary.selectionState
                    presetUse: testLibrary.presetUse
                    importer: testLibrary.importer
                    editing: testLibrary.editing
                    rendering: testLibrary.rendering
                    navigation: testLibrary.navigation
                    lutMode: %1
                    screenWidth: 390
                    screenHeight: 844
                }
                LookPanel { width: parent.width; height: state.panelHeight; looks: state }
            })")
                    .arg(lut ? "true" : "false"));
        // Gives null if the object is missing or of another type, which is why the tests assert on
        // the result before using it.
        return qobject_cast<LookPanelState*>(ui.object("state"));
    }
    // The cells' pictures once every one has come.
    std::vector<QImage> pictures(LookPanelState& state) {
        const auto all = [&] {
            for (int row = 0; row < state.cells()->count(); ++row)
                if (state.cells()->picture(row).isNull()) return false;
            // An empty model would pass the loop without a single picture, so at least one cell is
            // required.
            return state.cells()->count() > 0;
        };
        // The wait keeps the event loop running, which is what lets finished renders reach the
        // model.
        EXPECT_TRUE(QTest::qWaitFor(all, 30000)) << "every look is rendered";
        std::vector<QImage> images;
        for (int row = 0; row < state.cells()->count(); ++row) images.push_back(state.cells()->picture(row));
        return images;
    }
    // Finds the item the grid has created for a row, or null if there is none at the moment. It
    // goes by the index property because the order of the child items need not follow the rows.
    QQuickItem* cellAt(QmlHarness& ui, int row) {
        QQuickItem* grid = ui.item("lookGrid");
        auto* content = grid->property("contentItem").value<QQuickItem*>();
        for (QQuickItem* item : content->childItems())
            if (item->objectName() == "lookCell" && item->property("index").toInt() == row) return item;
        return nullptr;
    }
    // Compares every pair by image content, so one look drawn twice is caught wherever the two
    // cells are.
    static void expectAllDiffer(const std::vector<QImage>& images) {
        for (std::size_t a = 0; a < images.size(); ++a)
            for (std::size_t b = a + 1; b < images.size(); ++b)
                EXPECT_NE(images[a], images[b]) << "cells " << a << " and " << b << " show the same picture";
    }

    PhotoRef photo;
};

TEST_F(LookPanelTest, PresetCellsShowEachLookOnThePhotoAndATapMovesTheRing) {
    QmlHarness ui({390, 844});
    LookPanelState* state = load(ui, false);
    ASSERT_NE(state, nullptr);
    // The first built-in group with at least three presets.
    std::string group;
    // The check for an empty name keeps the first match while the loop runs on. Three presets and
    // the cell for none make the four cells compared below.
    for (const ShownGroup& shown : shownGroups(library->presetUse()->presets()))
        if (group.empty() && shown.group != PresetGroup::Mine && shown.presets.size() >= 3)
            group = std::string(rawValue(shown.group));
    ASSERT_FALSE(group.empty()) << "the app ships built-in presets";
    state->openFolder(QString::fromStdString(group));
    ASSERT_GE(state->cells()->count(), 4);
    const std::vector<QImage> images = pictures(*state);
    std::vector<QImage> firstFour(images.begin(), images.begin() + 4);
    expectAllDiffer(firstFour);
    EXPECT_TRUE(state->thumbs()->lastRenderOffThread()) << "looks render on their own queue";
    EXPECT_TRUE(state->cells()->cell(0).on) << "no preset yet: the none cell is on";

    ui.settle();
    QQuickItem* second = cellAt(ui, 2);
    ASSERT_NE(second, nullptr);
    // Half the width is used for both coordinates, so the click lands in the square at the top of
    // the cell.
    ui.click(second, QPointF(second->width() / 2, second->width() / 2));
    ASSERT_EQ(photo->presetID, state->cells()->cell(2).preset) << "the tap applies the cell's preset";
    EXPECT_TRUE(state->cells()->cell(2).on);
    EXPECT_FALSE(state->cells()->cell(0).on);
    // The ring has to be redrawn before its colour is sampled.
    ui.settle();
    QQuickItem* ring = ui.item(second, "lookRing");
    // One pixel in from the left edge at half height lies on the ring itself, not on the picture
    // inside it. The comparison allows 40 for blending at the edge.
    const QColor accent = ui.pixel(ring, QPointF(1, ring->height() / 2));
    EXPECT_TRUE(near(accent, ui.evaluate("Theme.accent").value<QColor>(), 40))
        << "the applied look has the accent ring: " << accent.name().toStdString();
    QQuickItem* noneRing = ui.item(cellAt(ui, 0), "lookRing");
    EXPECT_FALSE(
        near(ui.pixel(noneRing, QPointF(1, noneRing->height() / 2)), ui.evaluate("Theme.accent").value<QColor>(), 40))
        << "and the none cell lost it";
    ui.screenshot("phone-looks-presets");
}

TEST_F(LookPanelTest, AnImportedCubeIsALookOfItsOwnInTheLUTMode) {
    // A cube of size 2 lists eight colours with red changing fastest. The first line answers black
    // with white and the second answers pure red with 0 1 1, so each channel is inverted and the
    // result clearly differs from the untouched photo. The stream is a temporary, so the file is
    // closed before the import reads it.
    const auto cube = folder / "Invert.cube";
    std::ofstream(cube) << "TITLE \"Invert\"\nLUT_3D_SIZE 2\n1 1 1\n0 1 1\n1 0 1\n0 0 1\n1 1 0\n0 1 0\n1 0 0\n0 0 0\n";
    library->presetUse()->importPresets({cube});
    QmlHarness ui({390, 844});
    LookPanelState* state = load(ui, true);
    ASSERT_NE(state, nullptr);
    state->openFolder("imported");
    // The import may still be running when the folder opens, so the test waits for the second
    // cell.
    ASSERT_TRUE(QTest::qWaitFor([&] { return state->cells()->count() == 2; }, 20000)) << "none and the imported cube";
    const std::vector<QImage> images = pictures(*state);
    expectAllDiffer(images);
    EXPECT_EQ(state->cells()->cell(1).name, "Invert");

    state->tap(1);
    ASSERT_TRUE(photo->settings().basic.extra.lut);
    EXPECT_EQ(photo->settings().basic.extra.lut->id, state->cells()->cell(1).lut->id);
    EXPECT_TRUE(state->sliderShown()) << "\"Độ đậm\" for the applied LUT";
    EXPECT_EQ(state->slider()->title(), "Độ đậm");
    // The slider writes through to the LUT on the photo, not just to the panel's own state.
    state->slider()->setValue(40);
    EXPECT_DOUBLE_EQ(photo->settings().basic.extra.lut->amount, 40);
    state->tap(0);
    EXPECT_FALSE(photo->settings().basic.extra.lut) << "the none cell takes the LUT off";
    ui.screenshot("phone-looks-luts");
}

// The looks still waiting on a renderer the panel lets go of are drawn by the one it gets next:
// the first renderer's answers never come.
TEST_F(LookPanelTest, LooksWaitingOnARendererLetGoAreDrawnByTheNextOne) {
    // Declared before the state and therefore destroyed after it, so the second renderer outlives
    // the object that uses it.
    const TestLibrary other = makeTestLibrary();
    LookPanelState state;
    state.setSelectionState(library->selectionState());
    state.setPresetUse(library->presetUse());
    state.setRendering(library->rendering());
    // Makes sure there were looks waiting on the first renderer when it is replaced.
    ASSERT_GT(state.cells()->count(), 0);
    state.setRendering(other->rendering());  // before the event loop could bring the first answers
    // This is the first time the event loop runs after the switch, so the pictures it collects
    // have to be drawn for the second renderer.
    const std::vector<QImage> images = pictures(state);
    EXPECT_EQ(int(images.size()), state.cells()->count());
    EXPECT_GT(state.thumbs()->renderCount(), 0) << "the new renderer drew them";
}

TEST_F(LookPanelTest, TheStoredFolderOfEachModeAndTheCommunityActions) {
    QmlHarness ui({390, 844});
    LookPanelState* state = load(ui, false);
    // Nothing is stored at this point, so the first preset folder is shown.
    EXPECT_EQ(state->folder(), "mine");
    state->openFolder("downloaded");
    EXPECT_EQ(Library::defaults().string(ui::kPresetGroupKey), "downloaded");
    EXPECT_EQ(state->emptyHint(), "Tìm preset ở Cộng đồng") << "nothing downloaded yet";
    // Reads the rows anew at each call, so it reflects the folder and mode at that moment.
    const auto commands = [&] {
        QStringList list;
        for (const QVariant& row : state->actions()->rows()) list.append(row.toMap().value("command").toString());
        return list;
    };
    EXPECT_EQ(commands(), (QStringList{"savePreset", "importPreset", "share"}));
    // The LUT mode has its own key, still unset, so it shows its first folder. Switching back
    // finds the preset folder stored above.
    state->setLutMode(true);
    EXPECT_EQ(state->folder(), "builtIn") << "each mode keeps its own folder";
    state->setLutMode(false);
    EXPECT_EQ(state->folder(), "downloaded");
}

}  // namespace
}  // namespace velmora::test
