/*
 * Drives the phone's edit screen state against a real library, without any view. Tests move
 * between levels, tap tiles and set sliders, then check both what the state shows and what landed
 * in the current photo's settings or the library's tools. Control also runs the other way: a tool
 * or face chosen in the library must move the screen's level. The fixture selects a photo before
 * handing the library's parts to the state, and each test starts from there.
 */
#include "CatalogViewFixture.h"
#include "analysis/PhotoAnalysis.h"
#include "edit/Preset.h"
#include "library/BrowsingState.h"
#include "library/EditModuleRules.h"
#include "library/EditToolState.h"
#include "library/Editing.h"
#include "library/Library.h"
#include "library/PhotoItem.h"
#include "library/PresetUse.h"
#include "library/SelectionState.h"
#include "phone/PhoneEditState.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace velmora::test {
namespace {

using ui::EditCategory;
using ui::EditLevel;
using ui::PhoneEditState;

class PhoneEditStateTest : public CatalogViewFixture {
protected:
    void SetUp() override {
        CatalogViewFixture::SetUp();
        // The same catalog on a clock of the test's, so that steps of undo are told apart.
        library.reset();
        LibraryOptions options;
        // Reads `seconds` on every call, so a test moves the library's time by adding to that
        // field.
        options.clock = [this] { return Date{seconds}; };
        library = makeTestLibrary(std::move(options));
        browse(wedding);
        photos = library->browsing()->visible();
        // photos[0] is used right after this, so an empty catalog has to stop the setup here.
        ASSERT_FALSE(photos.empty());
        library->selectionState()->setCurrentID(photos[0]->id);
        // Collects the usage events in order; tests read events.back() straight after a tap to see
        // what that tap reported.
        state.setUsageCounter([this](const std::string& event) { events.push_back(event); });
        state.setSelectionState(library->selectionState());
        state.setEditing(library->editing());
        state.setEditTools(library->editTools());
        state.setEditOperations(library->editOperations());
        state.setPresetUse(library->presetUse());
        state.setWindowRequests(library->windowRequests());
    }

    PhotoRef current() const { return library->selectionState()->current(); }

    double seconds = 800'000'000.0;
    std::vector<PhotoRef> photos;
    std::vector<std::string> events;
    PhoneEditState state;
};

TEST_F(PhoneEditStateTest, PhoneOpenLandsOnTheProfileAmount) {
    const struct {
        QStringList arguments;
        EditLevel want;
        const char* why;
    } cases[] = {
        {{"velmora", "--phone-open", "color:Profile"},
         EditLevel::groupOf(EditCategory::of(EditModule::Color), "Profile"),
         "module and group"},
        {{"velmora", "--phone-open", "color"},
         EditLevel::categoryOf(EditCategory::of(EditModule::Color)),
         "module alone"},
        {{"velmora", "--phone-open", "colour"}, EditLevel::categories(), "no module of that name"},
        {{"velmora", "--phone-open"}, EditLevel::categories(), "the flag last"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Leaves the level of the previous case first. Without it, the cases that expect the
        // category list could be judged on a level opened earlier.
        state.done();
        state.appear(c.arguments);
        EXPECT_EQ(state.level(), c.want);
    }
    // The last case ended on the category list, so the profile group is opened again before its
    // slider is read.
    state.appear({"velmora", "--phone-open", "color:Profile"});
    EXPECT_EQ(state.feature(), "Mức áp dụng");
    ASSERT_TRUE(state.slider()->shown());
    EXPECT_EQ(state.slider()->value(), 100);
    EXPECT_EQ(state.slider()->to(), 200);
    EXPECT_EQ(state.slider()->text(), "100");
}

TEST_F(PhoneEditStateTest, DiscardWritesTheEntrySnapshotBackWithUndo) {
    // A copy, not a reference, so it still holds the entry values after the slider has changed the
    // photo.
    const EditSettings before = current()->settings();
    state.go(EditLevel::categoryOf(EditCategory::of(EditModule::Color)), true);
    state.go(EditLevel::groupOf(EditCategory::of(EditModule::Color), "Ánh sáng"), true);
    // The tile's title also names the usage event: the tap reports "tool." followed by that title.
    state.tap(*ui::findTile(state.tilesAt(state.level()), "Tương phản"));
    EXPECT_EQ(events.back(), "tool.Tương phản");
    state.slider()->setValue(40);
    // Contrast is stored on the slider's own scale, 40 as 40, unlike the body and clothes amounts,
    // which are stored as fractions.
    EXPECT_EQ(current()->settings().basic.contrast, 40);

    state.leading();  // back to the module: not a first level, no question
    EXPECT_TRUE(state.discardQuestion().isEmpty());
    EXPECT_EQ(state.level(), EditLevel::categoryOf(EditCategory::of(EditModule::Color)));

    // This second step would leave the module for the category list with contrast at 40 instead of
    // its entry value, so the state asks first and stays where it is until answered.
    state.leading();
    EXPECT_EQ(state.discardQuestion(),
              QString("Bỏ chỉnh sửa trong “%1”?").arg(QString::fromStdString(title(EditModule::Color))));
    state.answerDiscard(false);
    EXPECT_EQ(current()->settings().basic.contrast, 40) << "Hủy keeps the edit";
    EXPECT_FALSE(state.level().isCategories());

    // Puts the restore at a later time than the slider edit, so the two stay separate undo steps.
    // If they were joined, the undo below would go past contrast 40.
    seconds += 5;
    state.leading();
    state.answerDiscard(true);
    EXPECT_TRUE(state.level().isCategories());
    EXPECT_EQ(current()->settings(), before);
    library->editing()->undo();
    EXPECT_EQ(current()->settings().basic.contrast, 40) << "the restore is one undo step";
}

TEST_F(PhoneEditStateTest, BackingOutUnchangedAsksNothing) {
    // Enters the module but edits nothing, so the photo still equals its entry settings and one
    // step back reaches the list directly.
    state.go(EditLevel::categoryOf(EditCategory::of(EditModule::Color)), true);
    state.leading();
    EXPECT_TRUE(state.discardQuestion().isEmpty());
    EXPECT_TRUE(state.level().isCategories());
}

TEST_F(PhoneEditStateTest, TilesOfTheListAndTheirTaps) {
    QStringList titles;
    for (const auto& tile : state.strip()->tiles()) titles << tile.title;
    EXPECT_EQ(titles.first(), "Tự động");
    EXPECT_EQ(titles.size(), 7);
    // Read before the tap because the tile flips the value; the test then holds whatever the photo
    // started with.
    const bool autoTone = current()->settings().basic.autoTone;
    state.tapStrip(0);
    EXPECT_EQ(current()->settings().basic.autoTone, !autoTone);
    EXPECT_EQ(events.back(), "tool.Tự động");

    state.switchMode();
    EXPECT_TRUE(state.beautyMode());
    // forward() tells the direction of the last switch: true on the way to the beauty side, false
    // on the way back.
    EXPECT_TRUE(state.forward());
    state.switchMode();
    EXPECT_FALSE(state.forward());
    EXPECT_EQ(events.back(), "mode.edit");

    state.go(EditLevel::categoryOf(EditCategory::of(EditModule::Body)), true);
    // No group was named, so the category itself lands on the automatic one, and that still counts
    // as a first level.
    EXPECT_EQ(state.bodyGroup(), "Tự động");
    EXPECT_TRUE(state.firstLevel());
    state.chooseBodyGroup("Thủ công");
    EXPECT_TRUE(library->editTools()->bodyManual());
    state.done();
    // The manual flag lives in the library's tools, not in this state, so leaving the editor has
    // to clear it there.
    EXPECT_FALSE(library->editTools()->bodyManual());
}

// The manual body group shows the library's tools: a tool's tap opens its slider, a mode's tap
// closes it, and the strip keeps the tools while the rest become chips.
TEST_F(PhoneEditStateTest, ManualBodyToolsFollowTheLibrary) {
    state.go(EditLevel::groupOf(EditCategory::of(EditModule::Body), "Thủ công"), true);
    // Entering the group already chose this tool; nothing has been tapped yet.
    EXPECT_EQ(library->editTools()->retouchTool(), EditToolState::RetouchTool::Height) << "heal gives height";
    EXPECT_EQ(state.feature(), "Kéo giãn");
    ASSERT_EQ(state.strip()->count(), 4);
    EXPECT_TRUE(state.slider()->shown());
    state.slider()->setValue(40);
    // The slider works in hundredths: 40 is stored as 0.4, and its text carries a sign, "+40".
    EXPECT_DOUBLE_EQ(current()->settings().manual.height.amount, 0.4);
    EXPECT_EQ(state.slider()->text(), "+40");

    // Rows are looked up by title at the moment of the tap, so the test does not depend on the
    // order of the tiles.
    state.tapStrip(state.strip()->rowOf("Thu phóng"));
    EXPECT_EQ(library->editTools()->retouchTool(), EditToolState::RetouchTool::Zoom);
    EXPECT_EQ(state.feature(), "Mức");
    EXPECT_GE(state.chips()->rowOf("Mức"), 0);

    // One chip tap sets two things in the library, the liquify tool and its twirl mode. It also
    // leaves no feature open, which the empty name shows.
    state.tapChip(state.chips()->rowOf("Xoáy trái"));
    EXPECT_EQ(library->editTools()->retouchTool(), EditToolState::RetouchTool::Liquify);
    EXPECT_EQ(library->editTools()->liquifyMode(), LiquifyStroke::Mode::TwirlLeft);
    EXPECT_EQ(state.feature(), "");
    EXPECT_GE(state.chips()->rowOf("Cỡ cọ"), 0) << "the liquify brush follows";
}

// A face chosen on the photo opens its person's level on the beauty side; deselecting it returns.
TEST_F(PhoneEditStateTest, TheChosenFaceOpensItsPerson) {
    auto analysis = std::make_shared<PhotoAnalysis>();
    analysis->faces.resize(2);
    analysis->faces[0].bounds = {0.2, 0.3, 0.1, 0.1};
    analysis->faces[1].bounds = {0.6, 0.3, 0.1, 0.1};
    // The analysis is set on the photo directly, so the two faces are known without running any
    // detection.
    current()->analysis = analysis;
    state.go(EditLevel::groupOf(EditCategory::of(EditModule::Portrait), "Từng người"), true);
    EXPECT_EQ(state.strip()->count(), 2 + 1 + 5) << "two faces, everyone, five groups";

    // Faces count from 0 in the tools and from 1 on screen, so person 1 opens "Người 2". The test
    // calls no go() here: the state has to follow the library's change by itself.
    library->editTools()->setBeautyPerson(1);
    EXPECT_TRUE(state.beautyMode());
    EXPECT_EQ(state.level(), EditLevel::pickOf(EditCategory::of(EditModule::Portrait), "Từng người", "Người 2"));
    EXPECT_EQ(state.levelTitle(), "Người 2");
    library->editTools()->setBeautyPerson(std::nullopt);
    EXPECT_EQ(state.level(), EditLevel::groupOf(EditCategory::of(EditModule::Portrait), "Từng người"));

    // The opposite direction: opening the level of "Người 1" must choose face 0 in the library.
    state.go(EditLevel::pickOf(EditCategory::of(EditModule::Portrait), "Từng người", "Người 1"), true);
    EXPECT_EQ(library->editTools()->beautyPerson(), 0) << "the level chooses the face";
    state.tapStrip(state.strip()->rowOf("Trẻ em"));
    EXPECT_EQ(current()->settings().beauty.faceTags.size(), 1u);
}

// Every level the top tiles reach, in both modes and with each manual body tool, opens something:
// a level shows tiles or the looks, a picker its options, a slider its row, a sheet one the screen
// draws. The clothes open on their one slider.
TEST_F(PhoneEditStateTest, NoTileOpensAnEmptySheetOrList) {
    auto analysis = std::make_shared<PhotoAnalysis>();
    analysis->faces.resize(2);
    analysis->faces[0].bounds = {0.2, 0.3, 0.1, 0.1};
    analysis->faces[1].bounds = {0.6, 0.3, 0.1, 0.1};
    current()->analysis = analysis;
    // Panel names accepted as drawn. A sheet tile that opens a panel outside this set fails the
    // walk below.
    const std::set<QString> drawnSheets{"local", "background", "retouch", "pointColor", "lens", "calibration"};
    std::set<QString> sheets;
    std::set<std::string> seen;
    int levels = 0;

    // Depth-first walk. It opens a level, checks that it shows something, then follows or taps its
    // tiles. Each deeper visit leaves the state on another level, so the branches that tap a tile
    // first go back to `level`.
    std::function<void(const EditLevel&, const std::string&)> visit = [&](const EditLevel& target,
                                                                          const std::string& path) {
        state.go(target, true);
        const EditLevel level = state.level();  // the body's category lands on a group
        // Built from the level actually reached rather than the one asked for, so two targets that
        // land on the same level share one key.
        const std::string key = std::to_string(int(level.kind)) + "|" +
                                (level.category.module ? std::string(rawValue(*level.category.module)) : "") + "|" +
                                level.group.toStdString() + "|" + level.tile.toStdString();
        // A level already seen ends the branch here, which keeps the recursion finite even when
        // tiles lead back to one another.
        if (!seen.insert(key).second) return;
        ++levels;
        SCOPED_TRACE(path);
        EXPECT_TRUE(state.looksShown() || state.strip()->count() > 0) << "an empty tile list";
        // Held by value for the whole loop, because the visits and taps inside it change the
        // state.
        const std::vector<ui::EditTile> tiles = state.tilesAt(level);
        for (const ui::EditTile& tile : tiles) {
            const std::string at = path + " > " + tile.title.toStdString();
            switch (tile.kind) {
            case ui::TileKind::Level: visit(tile.target, at); break;
            case ui::TileKind::Tiles:
                EXPECT_FALSE(tile.tiles.empty()) << at;
                // Only tiles inside a group are opened as a level of their own; elsewhere it is
                // enough that the tile has tiles in it.
                if (level.kind == EditLevel::Kind::Group)
                    visit(EditLevel::pickOf(level.category, level.group, tile.title), at);
                break;
            case ui::TileKind::Sheet:
                state.go(level, true);
                state.tap(tile);
                EXPECT_TRUE(drawnSheets.contains(state.panel()))
                    << at << " opens \"" << state.panel().toStdString() << "\"";
                sheets.insert(state.panel());
                // Closes the panel, so the next sheet tile cannot pass on a name left over from
                // this one.
                state.setPanel({});
                break;
            case ui::TileKind::Picker:
                state.go(level, true);
                state.tap(tile);
                EXPECT_GT(state.picker()->count(), 0) << at;
                break;
            case ui::TileKind::Slider:
                state.go(level, true);
                state.tap(tile);
                // Some groups show their sliders together in a row instead of the single one, and
                // either counts as opened.
                EXPECT_TRUE(state.slider()->shown() || state.rowSlidersShown()) << at;
                break;
            // Tiles of these kinds are not tapped: they have no level, panel or control whose
            // content could be checked.
            case ui::TileKind::Toggle:
            case ui::TileKind::Select:
            case ui::TileKind::Action: break;
            }
        }
    };
    for (const auto tool : {EditToolState::RetouchTool::Height, EditToolState::RetouchTool::Slim,
                            EditToolState::RetouchTool::Zoom, EditToolState::RetouchTool::Liquify}) {
        library->editTools()->setRetouchTool(tool);
        // The levels are walked afresh for each tool, since the manual body tiles depend on it.
        // `levels` is not reset, so it adds up over all four tools and both modes.
        seen.clear();
        for (const bool beauty : {false, true}) {
            state.done();
            // Switches only when needed, so the loop does not rely on which mode done() leaves
            // behind.
            if (state.beautyMode() != beauty) state.switchMode();
            for (const ui::EditTile& top : state.tilesAt(EditLevel::categories()))
                if (top.kind == ui::TileKind::Level) visit(top.target, top.title.toStdString());
        }
    }
    // Guards the walk itself: if it stopped early, the checks inside would pass simply by not
    // being reached.
    EXPECT_GT(levels, 100);
    EXPECT_TRUE(sheets.contains("retouch") && sheets.contains("local") && sheets.contains("lens")) << sheets.size();

    state.done();
    // Opens the category without tapping a tile, so a slider shown now was opened by the level
    // itself.
    state.go(EditLevel::categoryOf(EditCategory::of(EditModule::Clothes)), true);
    ASSERT_TRUE(state.slider()->shown()) << "the clothes open on their slider";
    EXPECT_EQ(state.slider()->title(), "Phẳng nếp");
    state.slider()->setValue(40);
    EXPECT_DOUBLE_EQ(current()->settings().beauty.clothesSmooth, 0.4);
}

TEST_F(PhoneEditStateTest, ResetOfAModifiedSliderTile) {
    state.go(EditLevel::groupOf(EditCategory::of(EditModule::Color), "Chi tiết"), true);
    state.tapStrip(state.strip()->rowOf("Rõ nét"));
    state.slider()->setValue(30);
    // Looked up again after the edit, since the strip's tiles may have been rebuilt with the new
    // value.
    const int row = state.strip()->rowOf("Rõ nét");
    ASSERT_TRUE(state.strip()->tiles()[std::size_t(row)].modified);
    EXPECT_TRUE(state.stripHasReset(row));
    // The reset writes the neutral value 0 back to the photo, not just to the slider.
    state.resetStrip(row);
    EXPECT_EQ(current()->settings().basic.clarity, 0);
    EXPECT_FALSE(state.stripHasReset(state.strip()->rowOf("Khử mù"))) << "unmodified: no reset";
}

TEST_F(PhoneEditStateTest, PresetNameSheetProposesAndTrims) {
    // The proposal is one more than the number of presets: 12 existing ones give "Preset 13".
    EXPECT_EQ(PhoneEditState::proposedPresetName(12), "Preset 13");
    EXPECT_EQ(PhoneEditState::confirmedName("  ab  "), QString("ab"));
    // A name of only spaces, tabs or line breaks gives no value at all rather than an empty
    // string.
    EXPECT_EQ(PhoneEditState::confirmedName(" \n\t "), std::nullopt);

    state.startSaving();
    EXPECT_EQ(state.namingId(), "save");
    // Taken before saving. The proposed name is checked against it, and so is the growth by
    // exactly one, which also shows that the blank attempt saved nothing.
    const std::size_t count = library->presetUse()->presets().size();
    EXPECT_EQ(state.namingName(), PhoneEditState::proposedPresetName(count));
    state.finishNaming("   ");
    EXPECT_EQ(state.namingId(), "save") << "a blank name keeps the sheet open";
    state.finishNaming("  ab  ");
    EXPECT_TRUE(state.namingId().isEmpty());
    ASSERT_EQ(library->presetUse()->presets().size(), count + 1);
    const auto& presets = library->presetUse()->presets();
    // Searches for "ab" without the typed spaces, so a name stored untrimmed would not be found.
    const auto saved = std::find_if(presets.begin(), presets.end(), [](const Preset& p) { return p.name == "ab"; });
    ASSERT_NE(saved, presets.end());

    const QString id = QString::fromStdString(saved->id.string());
    state.startRenaming(id);
    // The sheet's id carries the preset's id, which tells a rename from a save and says which
    // preset it is for. The field starts with the current name, not a proposal.
    EXPECT_EQ(state.namingId(), "rename-" + id);
    EXPECT_EQ(state.namingName(), "ab");
    EXPECT_EQ(state.namingButton(), "Đổi tên");
}

}  // namespace
}  // namespace velmora::test

namespace velmora::test {
namespace {

TEST_F(PhoneEditStateTest, ControlRowPrecedence) {
    const EditCategory colour = EditCategory::of(EditModule::Color);
    const EditCategory effects = EditCategory::of(EditModule::Effects);

    // The grading group: the wheel and three compact sliders of the chosen range; the blend has two.
    state.go(EditLevel::categoryOf(colour), true);
    state.go(EditLevel::groupOf(colour, "Color Grading"), true);
    EXPECT_TRUE(state.wheelShown());
    ASSERT_TRUE(state.rowSlidersShown());
    EXPECT_EQ(state.rowSliders()[0]->title(), "Sắc độ");
    EXPECT_TRUE(state.rowSliders()[2]->shown());
    EXPECT_FALSE(state.slider()->shown());
    state.rowSliders()[0]->setValue(40);
    // No range was chosen, so the hue goes to the shadows. Moving it to 40 also lifts their
    // saturation to 25, as a hue without saturation would change nothing visible.
    EXPECT_EQ(current()->settings().basic.extra.shadowsHue, 40);
    EXPECT_EQ(current()->settings().basic.extra.shadowsSat, 25) << "a hue on an unsaturated range shows";
    // Range 4 is the blend. It has no hue to pick, so the wheel goes and the third slider of the
    // row is hidden.
    state.setGradeRange(4);
    EXPECT_FALSE(state.wheelShown());
    EXPECT_EQ(state.rowSliders()[0]->title(), "Hoà trộn");
    EXPECT_FALSE(state.rowSliders()[2]->shown());

    // The grain group shows its sliders together.
    state.done();
    state.go(EditLevel::categoryOf(effects), true);
    state.go(EditLevel::groupOf(effects, "Hạt film"), true);
    EXPECT_EQ(state.rowSliders()[1]->title(), "Cỡ hạt");
    EXPECT_FALSE(state.wheelShown());

    // A picker: its strip and, once a style is chosen, its slider.
    state.go(EditLevel::categoryOf(effects), false);
    const int flashRow = state.strip()->rowOf("Đèn flash");
    ASSERT_GE(flashRow, 0);
    state.tapStrip(flashRow);
    // The row sliders of the grain group must give way once a picker opens; the two are not shown
    // together.
    EXPECT_FALSE(state.rowSlidersShown());
    EXPECT_EQ(state.picker()->count(), 5);
    // Row 0 is chosen at the start and has no slider; the slider appears only after another style
    // is picked.
    EXPECT_EQ(state.picker()->chosenRow(), 0);
    EXPECT_FALSE(state.slider()->shown());
    state.picker()->choose(2);
    EXPECT_EQ(current()->settings().basic.extra.flashStyle, 2);
    EXPECT_EQ(state.picker()->chosenRow(), 2);
    ASSERT_TRUE(state.slider()->shown());
    // Picking the style also sets a strength, so the slider opens at 60 and the effect shows at
    // once.
    EXPECT_EQ(state.slider()->value(), 60);
}

}  // namespace
}  // namespace velmora::test
