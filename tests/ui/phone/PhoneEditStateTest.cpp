#include "CatalogViewFixture.h"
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
        options.clock = [this] { return Date{seconds}; };
        library = makeTestLibrary(std::move(options));
        browse(wedding);
        photos = library->browsing()->visible();
        ASSERT_FALSE(photos.empty());
        library->selectionState()->setCurrentID(photos[0]->id);
        state.setUsageCounter([this](const std::string& event) { events.push_back(event); });
        state.setLibrary(library.get());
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
        state.done();
        state.appear(c.arguments);
        EXPECT_EQ(state.level(), c.want);
    }
    state.appear({"velmora", "--phone-open", "color:Profile"});
    EXPECT_EQ(state.feature(), "Mức áp dụng");
    ASSERT_TRUE(state.slider()->shown());
    EXPECT_EQ(state.slider()->value(), 100);
    EXPECT_EQ(state.slider()->to(), 200);
    EXPECT_EQ(state.slider()->text(), "100");
}

TEST_F(PhoneEditStateTest, DiscardWritesTheEntrySnapshotBackWithUndo) {
    const EditSettings before = current()->settings();
    state.go(EditLevel::categoryOf(EditCategory::of(EditModule::Color)), true);
    state.go(EditLevel::groupOf(EditCategory::of(EditModule::Color), "Ánh sáng"), true);
    state.tap(*ui::findTile(state.tilesAt(state.level()), "Tương phản"));
    EXPECT_EQ(events.back(), "tool.Tương phản");
    state.slider()->setValue(40);
    EXPECT_EQ(current()->settings().basic.contrast, 40);

    state.leading();  // back to the module: not a first level, no question
    EXPECT_TRUE(state.discardQuestion().isEmpty());
    EXPECT_EQ(state.level(), EditLevel::categoryOf(EditCategory::of(EditModule::Color)));

    state.leading();
    EXPECT_EQ(state.discardQuestion(),
              QString("Bỏ chỉnh sửa trong “%1”?").arg(QString::fromStdString(title(EditModule::Color))));
    state.answerDiscard(false);
    EXPECT_EQ(current()->settings().basic.contrast, 40) << "Hủy keeps the edit";
    EXPECT_FALSE(state.level().isCategories());

    seconds += 5;
    state.leading();
    state.answerDiscard(true);
    EXPECT_TRUE(state.level().isCategories());
    EXPECT_EQ(current()->settings(), before);
    library->editing()->undo();
    EXPECT_EQ(current()->settings().basic.contrast, 40) << "the restore is one undo step";
}

TEST_F(PhoneEditStateTest, BackingOutUnchangedAsksNothing) {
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
    const bool autoTone = current()->settings().basic.autoTone;
    state.tapStrip(0);
    EXPECT_EQ(current()->settings().basic.autoTone, !autoTone);
    EXPECT_EQ(events.back(), "tool.Tự động");

    state.switchMode();
    EXPECT_TRUE(state.beautyMode());
    EXPECT_TRUE(state.forward());
    state.switchMode();
    EXPECT_FALSE(state.forward());
    EXPECT_EQ(events.back(), "mode.edit");

    state.go(EditLevel::categoryOf(EditCategory::of(EditModule::Body)), true);
    EXPECT_EQ(state.bodyGroup(), "Tự động");
    EXPECT_TRUE(state.firstLevel());
    state.chooseBodyGroup("Thủ công");
    EXPECT_TRUE(library->editTools()->bodyManual());
    state.done();
    EXPECT_FALSE(library->editTools()->bodyManual());
}

TEST_F(PhoneEditStateTest, ResetOfAModifiedSliderTile) {
    state.go(EditLevel::groupOf(EditCategory::of(EditModule::Color), "Chi tiết"), true);
    state.tapStrip(state.strip()->rowOf("Rõ nét"));
    state.slider()->setValue(30);
    const int row = state.strip()->rowOf("Rõ nét");
    ASSERT_TRUE(state.strip()->tiles()[std::size_t(row)].modified);
    EXPECT_TRUE(state.stripHasReset(row));
    state.resetStrip(row);
    EXPECT_EQ(current()->settings().basic.clarity, 0);
    EXPECT_FALSE(state.stripHasReset(state.strip()->rowOf("Khử mù"))) << "unmodified: no reset";
}

TEST_F(PhoneEditStateTest, PresetNameSheetProposesAndTrims) {
    EXPECT_EQ(PhoneEditState::proposedPresetName(12), "Preset 13");
    EXPECT_EQ(PhoneEditState::confirmedName("  ab  "), QString("ab"));
    EXPECT_EQ(PhoneEditState::confirmedName(" \n\t "), std::nullopt);

    state.startSaving();
    EXPECT_EQ(state.namingId(), "save");
    const std::size_t count = library->presetUse()->presets().size();
    EXPECT_EQ(state.namingName(), PhoneEditState::proposedPresetName(count));
    state.finishNaming("   ");
    EXPECT_EQ(state.namingId(), "save") << "a blank name keeps the sheet open";
    state.finishNaming("  ab  ");
    EXPECT_TRUE(state.namingId().isEmpty());
    ASSERT_EQ(library->presetUse()->presets().size(), count + 1);
    const auto& presets = library->presetUse()->presets();
    const auto saved = std::find_if(presets.begin(), presets.end(), [](const Preset& p) { return p.name == "ab"; });
    ASSERT_NE(saved, presets.end());

    const QString id = QString::fromStdString(saved->id.string());
    state.startRenaming(id);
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
    EXPECT_EQ(current()->settings().basic.extra.shadowsHue, 40);
    EXPECT_EQ(current()->settings().basic.extra.shadowsSat, 25) << "a hue on an unsaturated range shows";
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
    EXPECT_FALSE(state.rowSlidersShown());
    EXPECT_EQ(state.picker()->count(), 5);
    EXPECT_EQ(state.picker()->chosenRow(), 0);
    EXPECT_FALSE(state.slider()->shown());
    state.picker()->choose(2);
    EXPECT_EQ(current()->settings().basic.extra.flashStyle, 2);
    EXPECT_EQ(state.picker()->chosenRow(), 2);
    ASSERT_TRUE(state.slider()->shown());
    EXPECT_EQ(state.slider()->value(), 60);
}

}  // namespace
}  // namespace velmora::test
