/*
 * Checks the phone editor's rules as plain functions, with no window and no library. Small
 * builders make tiles of each kind, and most tests run a table of cases through one rule: how
 * tiles split into tools and options, where a level leads back to, what a move between levels
 * plans, what a drag means and how the big slider turns a position into a value. The texts in the
 * tables are the ones shown to the user, in Vietnamese.
 */
#include "library/EditModuleRules.h"
#include "phone/EditRules.h"
#include "phone/EditTile.h"

#include <gtest/gtest.h>

namespace velmora::ui {
namespace {

using Tool = EditToolState::RetouchTool;

// The read function returns a fixed value, so the tile's modified flag depends on nothing but the
// value and step given here.
EditTile slider(const char* title, double value = 0, double step = 1) {
    SliderSpec spec;
    spec.read = [value] { return value; };
    spec.step = step;
    return EditTile::makeSlider(QString::fromUtf8(title), {}, spec);
}
EditTile select(const char* title, bool on = false) {
    return EditTile::makeSelect(QString::fromUtf8(title), {}, on, {});
}
EditTile level(const char* title) {
    return EditTile::makeLevel(QString::fromUtf8(title), {},
                               EditLevel::categoryOf(EditCategory::of(EditModule::Color)));
}
EditTile picker(const char* title) { return EditTile::makePicker(QString::fromUtf8(title), {}, {}); }

// Reduces tiles to their titles, so a failed comparison prints readable names and also checks the
// order.
QStringList titles(const std::vector<EditTile>& tiles) {
    QStringList out;
    for (const EditTile& tile : tiles) out << tile.title;
    return out;
}

const EditCategory kColour = EditCategory::of(EditModule::Color);
const EditCategory kBody = EditCategory::of(EditModule::Body);

TEST(EditTile, DerivesItsFlagsFromItsKind) {
    EXPECT_FALSE(slider("a", 0.49).modified) << "under half a step";
    EXPECT_TRUE(slider("a", 0.5).modified) << "exactly half a step";
    EXPECT_TRUE(slider("a", -0.03, 0.05).modified);
    EXPECT_FALSE(slider("a", 0.02, 0.05).modified);
    // The state passed last says off, yet the tile is on: for a select the explicit choice wins.
    EXPECT_TRUE(EditTile::makeSelect("s", {}, true, {}, {.isOn = false}).isOn) << "a select shows its own choice";
    EXPECT_FALSE(level("l").modified);
    EXPECT_TRUE(EditTile::makeLevel("l", {}, {}, {.modified = true}).modified);
    // A label replaces the caption but leaves the title, which other code can still match on.
    const EditTile labelled = slider("a").withLabel("12");
    EXPECT_EQ(labelled.caption(), "12");
    EXPECT_EQ(labelled.title, "a");
}

// A split needs at least two selects and something left over as options. Once it happens, a level
// tile goes with the tools: a, L, x, b gives the tools a, L, b and the option x.
TEST(EditRules, SplitsToolsFromOptions) {
    const struct {
        std::vector<EditTile> tiles;
        bool splits;
        QStringList tools, options;
        const char* why;
    } cases[] = {
        {{select("a"), slider("x"), slider("y")}, false, {}, {}, "one select is no split"},
        {{select("a"), select("b")}, false, {}, {}, "no options"},
        {{select("a"), level("L"), slider("x"), select("b")}, true, {"a", "L", "b"}, {"x"}, "list order kept"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto result = split(c.tiles);
        ASSERT_EQ(result.has_value(), c.splits);
        // A case without a split has no result to read, so the loop moves on before the optional
        // is dereferenced.
        if (!result) continue;
        EXPECT_EQ(titles(result->tools), c.tools);
        EXPECT_EQ(titles(result->options), c.options);
    }
    // Opening in place takes a list that splits and holds no picker. The same three tiles pass
    // without the picker and fail with it; an absent or an empty list fails too.
    EXPECT_FALSE(opensInPlace(std::nullopt));
    EXPECT_FALSE(opensInPlace(std::vector<EditTile>{}));
    EXPECT_TRUE(opensInPlace(std::vector{select("a"), select("b"), slider("x")}));
    EXPECT_FALSE(opensInPlace(std::vector{select("a"), select("b"), slider("x"), picker("p")})) << "a picker never";
    // These checks look at category and group name alone, before any tiles are known.
    EXPECT_FALSE(mayOpenInPlace(kColour, kGradingGroup));
    EXPECT_FALSE(mayOpenInPlace(EditCategory::of(EditModule::Portrait), "Da"));
    EXPECT_TRUE(mayOpenInPlace(EditCategory::of(EditModule::Effects), "Hạt film"));
}

// The manual body group is cut by position, not by tile kind: the first four tiles are the tools
// and the rest the options. With three tiles all are tools and the options are empty, but a result
// still comes back, where the general split would give none.
TEST(EditRules, ToolSplitOfTheManualBodyGroupCutsAfterFour) {
    const EditLevel manual = EditLevel::groupOf(kBody, kManualBodyGroup);
    const std::vector six{select("1"), select("2"), select("3"), select("4"), slider("5"), slider("6")};
    const auto cut = toolSplit(manual, six, false);
    ASSERT_TRUE(cut);
    EXPECT_EQ(titles(cut->tools), QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(titles(cut->options), QStringList({"5", "6"}));
    const auto three = toolSplit(manual, {select("1"), select("2"), select("3")}, false);
    ASSERT_TRUE(three);
    EXPECT_EQ(three->tools.size(), 3U);
    EXPECT_TRUE(three->options.empty());

    // The general rule would split these tiles, so each refusal below comes from the level or from
    // the in-place flag. The last two lines differ in that flag alone.
    const std::vector splitting{select("a"), select("b"), slider("x")};
    EXPECT_FALSE(toolSplit(EditLevel::categories(), splitting, false));
    EXPECT_FALSE(toolSplit(EditLevel::categoryOf(EditCategory::of(EditModule::Lut)), splitting, false));
    EXPECT_FALSE(toolSplit(EditLevel::groupOf(kColour, "X"), splitting, true)) << "in place: chips instead";
    EXPECT_TRUE(toolSplit(EditLevel::groupOf(kColour, "X"), splitting, false));
}

// A group normally goes back to its category. Body and Retouch groups go straight back to the
// category list, and so does a group opened in place, which also takes its category's title
// instead of its own. A pick goes back to the group it was opened from.
TEST(EditRules, ParentAndTitleOfEachLevel) {
    const struct {
        EditLevel level;
        bool inPlace;
        EditLevel parent;
        QString title;
    } cases[] = {
        {EditLevel::categories(), false, EditLevel::categories(), ""},
        {EditLevel::categoryOf(EditCategory::presets()), false, EditLevel::categories(), "Preset"},
        {EditLevel::categoryOf(EditCategory::of(EditModule::Clothes)), false, EditLevel::categories(), "Trang phục"},
        {EditLevel::groupOf(kColour, "Ánh sáng"), false, EditLevel::categoryOf(kColour), "Ánh sáng"},
        {EditLevel::groupOf(kColour, "X"), true, EditLevel::categories(),
         QString::fromStdString(title(EditModule::Color))},
        {EditLevel::groupOf(kBody, kAutoBodyGroup), false, EditLevel::categories(), "Tự động"},
        {EditLevel::groupOf(EditCategory::of(EditModule::Retouch), "Xoá vết"), false, EditLevel::categories(),
         "Xoá vết"},
        {EditLevel::pickOf(kColour, "G", "T"), false, EditLevel::groupOf(kColour, "G"), "T"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        EXPECT_EQ(parentOf(c.level, c.inPlace), c.parent);
        EXPECT_EQ(levelTitle(c.level, c.inPlace), c.title);
    }
    // Two picks in the same group are different levels when their titles differ, and the preset
    // category is not the LUT category.
    EXPECT_NE(EditLevel::pickOf(kColour, "G", "a"), EditLevel::pickOf(kColour, "G", "b"));
    EXPECT_NE(EditLevel::categoryOf(EditCategory::presets()), EditLevel::categoryOf(EditCategory::of(EditModule::Lut)));
    // A name without a panel gives an empty optional, not a default panel.
    EXPECT_FALSE(editPanel("Calibration"));
    EXPECT_EQ(editPanel("pointColor"), EditPanel::PointColor);
}

// The snapshot entry follows from the two ends of the move. Leaving the category list takes one,
// moving between deeper levels keeps it, and arriving at the list clears it. The plan only
// describes the move, so the expected values are read straight from it.
TEST(EditRules, GoPlansTheSnapshotToolsAndOpenSlider) {
    const struct {
        EditLevel from, to;
        Tool tool;
        EditLevel target;
        // The target can differ from the level asked for: the body category is replaced by its
        // automatic group.
        GoPlan::Entry entry;
        std::optional<QString> feature;
        // Empty means the current tool stays. In the manual body group Slim is kept but Heal is
        // replaced by Height; in a Retouch group Liquify is replaced by Heal.
        std::optional<Tool> setTool;
        bool manual;
        const char* why;
    } cases[] = {
        {EditLevel::categories(), EditLevel::categoryOf(kBody), Tool::Heal, EditLevel::groupOf(kBody, kAutoBodyGroup),
         GoPlan::Entry::Take, std::nullopt, std::nullopt, false, "the body category enters its automatic group"},
        {EditLevel::groupOf(kBody, kAutoBodyGroup), EditLevel::groupOf(kBody, kManualBodyGroup), Tool::Heal,
         EditLevel::groupOf(kBody, kManualBodyGroup), GoPlan::Entry::Keep, QString("Kéo giãn"), Tool::Height, true,
         "manual with heal gives height"},
        {EditLevel::categories(), EditLevel::groupOf(kBody, kManualBodyGroup), Tool::Slim,
         EditLevel::groupOf(kBody, kManualBodyGroup), GoPlan::Entry::Take, QString("Mức thon"), std::nullopt, true,
         "manual keeps slim"},
        {EditLevel::categoryOf(kColour), EditLevel::groupOf(kColour, kProfileGroup), Tool::Heal,
         EditLevel::groupOf(kColour, kProfileGroup), GoPlan::Entry::Keep, QString("Mức áp dụng"), std::nullopt, false,
         "the profile opens its amount"},
        {EditLevel::categories(), EditLevel::categoryOf(EditCategory::of(EditModule::Clothes)), Tool::Heal,
         EditLevel::categoryOf(EditCategory::of(EditModule::Clothes)), GoPlan::Entry::Take, QString("Phẳng nếp"),
         std::nullopt, false, "the clothes open their one slider"},
        {EditLevel::categories(), EditLevel::groupOf(EditCategory::of(EditModule::Retouch), "Xoá vết"), Tool::Liquify,
         EditLevel::groupOf(EditCategory::of(EditModule::Retouch), "Xoá vết"), GoPlan::Entry::Take, std::nullopt,
         Tool::Heal, false, "retouch groups heal"},
        {EditLevel::groupOf(kColour, "Màu"), EditLevel::categories(), Tool::Heal, EditLevel::categories(),
         GoPlan::Entry::Clear, std::nullopt, std::nullopt, false, "the list clears the snapshot"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const GoPlan plan = planGo(c.from, c.to, c.tool);
        EXPECT_EQ(plan.target, c.target);
        EXPECT_EQ(plan.entry, c.entry);
        EXPECT_EQ(plan.feature, c.feature);
        EXPECT_EQ(plan.retouchTool, c.setTool);
        EXPECT_EQ(plan.bodyManual, c.manual);
    }
    EXPECT_EQ(planGo({}, EditLevel::categoryOf(kColour), Tool::Heal).editTab, EditModule::Color);
    EXPECT_TRUE(planGo(EditLevel::categoryOf(kColour), {}, Tool::Heal).colourTabWhenTooling);
}

TEST(EditRules, SwipeNeedsDistanceAndADominantAxis) {
    const struct {
        QPointF drag;
        SwipeGuards guards;
        // Vertical swipes depend on this: up acts while the strip is hidden, and down is tested
        // while it is shown.
        bool stripShown;
        SwipeAction want;
        const char* why;
    } cases[] = {
        {{80, 50}, {}, false, SwipeAction::None, "diagonal: neither axis twice the other"},
        {{80, 30}, {}, false, SwipeAction::PreviousPhoto, "to the right: previous"},
        {{-80, 30}, {}, false, SwipeAction::NextPhoto, "to the left: next"},
        {{60, 0}, {}, false, SwipeAction::None, "exactly 60 is not past it"},
        {{-80, 0}, {.zoom = 1.5}, false, SwipeAction::None, "zoomed in"},
        {{-80, 0}, {.showBefore = true}, false, SwipeAction::None, "before view held"},
        {{-80, 0}, {.splitCompare = true}, false, SwipeAction::None, "split compare"},
        {{-80, 0}, {.zoom = 1.001}, false, SwipeAction::NextPhoto, "zoom at 1.001 still swipes"},
        {{0, -80}, {}, false, SwipeAction::ShowStrip, "up shows the strip"},
        {{0, -80}, {}, true, SwipeAction::None, "up with the strip shown does nothing"},
        {{0, 80}, {}, true, SwipeAction::HideStrip, "down hides it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(swipeAction(c.drag, c.guards, c.stripShown), c.want);
    }
}

// The grab offset is knob minus press when the press is near the knob, otherwise zero. Pressing
// 110 with the knob at 100 gives -10, so the value comes from 100 of 200, the middle of -4 to 4.
// Pressing 119 is too far: 119 / 200 of the range gives 0.76, which rounds to 0.75 in steps of
// 0.05. Results are held inside the range.
TEST(EditRules, BigSliderArithmetic) {
    const struct {
        double pointer, start, knob, width, from, to, step, want;
        const char* why;
    } cases[] = {
        {150, 150, 0, 200, 0, 100, 1, 75, "a press far from the knob jumps to it"},
        {151, 150, 0, 200, 0, 100, 1, 76, "75.5 rounds away from zero"},
        {110, 110, 100, 200, -4, 4, 0.05, 0, "a press 10 right of the knob holds it"},
        {119, 119, 100, 200, -4, 4, 0.05, 0.75, "19 away jumps"},
        {-50, -50, 0, 200, 0, 100, 1, 0, "held at the low end"},
        {999, 999, 0, 200, 0, 100, 1, 100, "held at the high end"},
        {0.5, 0.5, 99, 1, 0, 100, 1, 50, "a track of 1 point takes the pointer as the fraction"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The offset is taken once from where the press began and then applied to the current
        // pointer, so a held knob does not jump when the drag starts.
        const double grab = bigslider::grabOffset(c.start, c.knob);
        EXPECT_NEAR(bigslider::value(c.pointer, grab, c.width, c.from, c.to, c.step), c.want, 1e-9);
    }
    EXPECT_EQ(bigslider::grabOffset(110, 100), -10);
    // With equal ends the position would divide by zero, so it is set to the start of the track.
    EXPECT_EQ(bigslider::knobX(50, 0, 0, 200), 0) << "a range of no width";
    // Each axis is measured by itself: 3.9 both ways is about 5.5 along the diagonal and still
    // counts as a tap.
    EXPECT_TRUE(bigslider::isTap({3.9, -3.9}));
    EXPECT_FALSE(bigslider::isTap({4, 0})) << "exactly 4 is a drag";
}

// The C locale writes a decimal point, where a Vietnamese one would write a comma. The sign comes
// from the pattern, and the degree sign is added by the caller.
TEST(EditRules, ValueTextsUseTheCLocale) {
    EXPECT_EQ(formatted("%+.2f", 0.35), "+0.35");
    EXPECT_EQ(formatted("%.0f", -12), "-12");
    EXPECT_EQ(formatted("%+.1f", 2.5) + QStringLiteral("°"), QStringLiteral("+2.5°"));
}

}  // namespace
}  // namespace velmora::ui
