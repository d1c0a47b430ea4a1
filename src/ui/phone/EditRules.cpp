/*
 * Decides how the phone editor's levels are laid out and linked: which tiles form tools with
 * options, where going back leads, which titles and icons appear, and what a swipe or slider drag
 * means. The functions keep no state; they return a value for the caller to apply. split is the
 * shared test behind opensInPlace and toolSplit. A caller should pass the same inPlace for a level
 * to toolSplit, parentOf and levelTitle, or its tiles, way back and title will disagree.
 */
#include "phone/EditRules.h"

#include "library/EditModuleRules.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace velmora::ui {

namespace {

bool isOption(TileKind kind) {
    return kind == TileKind::Slider || kind == TileKind::Toggle || kind == TileKind::Action;
}

}  // namespace

std::optional<ToolSplit> split(const std::vector<EditTile>& tiles) {
    const auto selects =
        std::count_if(tiles.begin(), tiles.end(), [](const EditTile& t) { return t.kind == TileKind::Select; });
    if (selects < 2) return std::nullopt;
    ToolSplit result;
    // Order is kept within each row: Select, Slider, Select, Toggle becomes two selects as tools
    // and the slider and toggle as options.
    for (const EditTile& tile : tiles) (isOption(tile.kind) ? result.options : result.tools).push_back(tile);
    // Only the options need this test, since the two or more selects have all gone to the tools.
    if (result.options.empty()) return std::nullopt;
    return result;
}

bool opensInPlace(const std::optional<std::vector<EditTile>>& candidate) {
    if (!candidate || candidate->empty()) return false;
    // One Level, Picker or Tiles tile rules the group out, even where split would succeed.
    for (const EditTile& tile : *candidate)
        if (tile.kind == TileKind::Level || tile.kind == TileKind::Picker || tile.kind == TileKind::Tiles) return false;
    return split(*candidate).has_value();
}

bool mayOpenInPlace(const EditCategory& category, const QString& group) {
    if (category.isPresets() || group == kGradingGroup) return false;
    // parentOf names the same three modules when it skips the category level, so the two lists
    // belong together.
    return !category.is(EditModule::Portrait) && !category.is(EditModule::Body) && !category.is(EditModule::Retouch);
}

std::optional<ToolSplit> toolSplit(const EditLevel& level, const std::vector<EditTile>& tiles, bool inPlace) {
    if (level.isGroupOf(EditModule::Body, kManualBodyGroup)) {
        ToolSplit result;
        // This group is cut by position, so the order of its tiles matters. Six tiles give 4 tools
        // and 2 options; three give 3 and none, so unlike split this can return empty options.
        const std::size_t cut = std::min<std::size_t>(4, tiles.size());
        result.tools.assign(tiles.begin(), tiles.begin() + std::ptrdiff_t(cut));
        result.options.assign(tiles.begin() + std::ptrdiff_t(cut), tiles.end());
        return result;
    }
    if (level.isCategories()) return std::nullopt;
    if (level.kind == EditLevel::Kind::Category && (level.category.isPresets() || level.category.is(EditModule::Lut)))
        return std::nullopt;
    if (level.kind == EditLevel::Kind::Group && inPlace) return std::nullopt;
    return split(tiles);
}

EditLevel parentOf(const EditLevel& level, bool inPlace) {
    switch (level.kind) {
    case EditLevel::Kind::Group: {
        const EditCategory& c = level.category;
        // These groups go straight back to the category list. For Body a category parent would not
        // work, because planGo turns that category into its automatic group again.
        if (inPlace || c.is(EditModule::Portrait) || c.is(EditModule::Body) || c.is(EditModule::Retouch))
            return EditLevel::categories();
        return EditLevel::categoryOf(c);
    }
    // Only the tile is dropped, so leaving a pick shows its group first.
    case EditLevel::Kind::Pick: return EditLevel::groupOf(level.category, level.group);
    case EditLevel::Kind::Category:
    case EditLevel::Kind::Categories: return EditLevel::categories();
    }
    return EditLevel::categories();
}

QString categoryTitle(const EditCategory& category) {
    if (category.isPresets()) return QCoreApplication::translate("PhoneTiles", "Preset");
    if (category.is(EditModule::Clothes)) return QCoreApplication::translate("PhoneTiles", "Trang phục");
    // The presets have returned above, so module holds a value here.
    return QString::fromStdString(title(*category.module));
}

QString categoryIcon(const EditCategory& category) {
    if (category.isPresets()) return QStringLiteral("square.stack.3d.up");
    switch (*category.module) {
    case EditModule::Lut: return QStringLiteral("cube");
    case EditModule::Color: return QStringLiteral("slider.horizontal.3");
    case EditModule::Portrait: return QStringLiteral("face.smiling");
    case EditModule::Body: return QStringLiteral("figure.arms.open");
    case EditModule::Effects: return QStringLiteral("sparkles");
    case EditModule::Background: return QStringLiteral("person.crop.rectangle");
    case EditModule::Clothes: return QStringLiteral("tshirt");
    case EditModule::Retouch: return QStringLiteral("bandage");
    case EditModule::Crop: return QStringLiteral("crop.rotate");
    case EditModule::Local: return QStringLiteral("circle.dashed.rectangle");
    }
    // The switch has no default, so compiler warnings can point out a module that lacks an icon.
    return {};
}

QString levelTitle(const EditLevel& level, bool inPlace) {
    switch (level.kind) {
    case EditLevel::Kind::Categories: return {};
    case EditLevel::Kind::Category: return categoryTitle(level.category);
    case EditLevel::Kind::Group:
        if (inPlace) return categoryTitle(level.category);
        // The group's key is itself the source text; translate returns it unchanged when no
        // translation is found.
        return QCoreApplication::translate("PhoneTiles", level.group.toUtf8().constData());
    case EditLevel::Kind::Pick:
        if (level.category.is(EditModule::Portrait) && level.group == kPeopleGroup) {
            // A face's key carries its number; the shown title is the translated pattern.
            const QString prefix = QStringLiteral("Người ");
            bool number = false;
            const int n = level.tile.startsWith(prefix) ? level.tile.mid(prefix.size()).toInt(&number) : 0;
            // Keys count from 1 and indexes from 0: "Người 3" gives n = 3 and the caption of index
            // 2. Comparing with personTitle admits only the exact key; other texts that happen to
            // parse as a number go to the plain translation below.
            if (number && n > 0 && level.tile == personTitle(n - 1)) return personCaption(n - 1);
        }
        return QCoreApplication::translate("PhoneTiles", level.tile.toUtf8().constData());
    }
    return {};
}

std::optional<int> personIndex(const EditLevel& level, const PhotoAnalysis* analysis) {
    // Tiles of other levels are turned away before their text is read as a person's key.
    if (level.kind != EditLevel::Kind::Pick || !level.category.is(EditModule::Portrait) || level.group != kPeopleGroup)
        return std::nullopt;
    return personIndex(level.tile, analysis);
}

GoPlan planGo(const EditLevel& from, EditLevel target, EditToolState::RetouchTool tool) {
    using Tool = EditToolState::RetouchTool;
    // Rewritten before anything else reads the target, so the rest of the plan describes the
    // automatic group and not the category.
    if (target.kind == EditLevel::Kind::Category && target.category.is(EditModule::Body))
        target = EditLevel::groupOf(target.category, kAutoBodyGroup);
    GoPlan plan;
    // A move between two levels below the category list matches neither branch and leaves entry at
    // its default.
    if (target.isCategories()) plan.entry = GoPlan::Entry::Clear;
    else if (from.isCategories()) plan.entry = GoPlan::Entry::Take;
    // The category list and the presets have no module, so they set the colour flag and leave the
    // tab alone.
    if (const auto module = target.module()) plan.editTab = module;
    else plan.colourTabWhenTooling = true;
    if (target.kind == EditLevel::Kind::Group && target.category.is(EditModule::Retouch)) {
        plan.retouchTool = Tool::Heal;
        tool = Tool::Heal;
    }
    plan.bodyManual = target.isGroupOf(EditModule::Body, kManualBodyGroup);
    if (plan.bodyManual) {
        // The local tool is changed along with the plan because the feature below depends on it:
        // arriving with Heal selects Height and so opens "Kéo giãn".
        if (tool == Tool::Heal) {
            plan.retouchTool = Tool::Height;
            tool = Tool::Height;
        }
        if (tool == Tool::Slim) plan.feature = QStringLiteral("Mức thon");
        else if (tool == Tool::Height) plan.feature = QStringLiteral("Kéo giãn");
        else if (tool == Tool::Zoom) plan.feature = QStringLiteral("Mức");
    }
    if (target.isGroupOf(EditModule::Color, kProfileGroup)) plan.feature = QStringLiteral("Mức áp dụng");
    // The clothes module is one slider: its level opens with it, as the clothes panel does.
    if (target.kind == EditLevel::Kind::Category && target.category.is(EditModule::Clothes))
        plan.feature = QStringLiteral("Phẳng nếp");
    // Moved last, since the checks above still read target.
    plan.target = std::move(target);
    return plan;
}

SwipeAction swipeAction(QPointF translation, const SwipeGuards& guards, bool stripShown) {
    // The small margin lets a zoom that differs from 1 only by rounding still count as unzoomed.
    if (guards.showBefore || guards.zoom > 1.001 || guards.splitCompare) return SwipeAction::None;
    const double dx = translation.x(), dy = translation.y();
    // A swipe needs more than 60 along one axis and more than twice the movement on the other:
    // (-80, 30) goes to the next photo, while (-80, 50) does nothing because 80 is not above 100.
    if (std::abs(dx) > 60 && std::abs(dx) > 2 * std::abs(dy))
        return dx < 0 ? SwipeAction::NextPhoto : SwipeAction::PreviousPhoto;
    if (std::abs(dy) > 60 && std::abs(dy) > 2 * std::abs(dx)) {
        const bool up = dy < 0;
        // Swiping up with the strip shown, or down with it hidden, asks for what is already so.
        if (up == stripShown) return SwipeAction::None;
        return up ? SwipeAction::ShowStrip : SwipeAction::HideStrip;
    }
    return SwipeAction::None;
}

namespace bigslider {

namespace {

double fraction(double ratio) {
    // Dividing by a zero width gives infinity or NaN, and clamp would let a NaN through to the
    // knob's position.
    if (!std::isfinite(ratio)) return 0;  // a range of no width
    return std::clamp(ratio, 0.0, 1.0);
}

}  // namespace

double knobX(double value, double from, double to, double width) {
    // With a range of 0 to 100 and a width of 200, a value of 25 puts the knob at 50; values
    // outside the range stay at the ends.
    return fraction((value - from) / (to - from)) * width;
}

double grabOffset(double startX, double knobX) {
    // A touch near the knob keeps its distance during the drag: knob at 100 and touch at 95 give
    // 5, if that is within kGrabDistance, which value() adds back. A touch farther away gives 0,
    // so the knob jumps to the finger.
    return std::abs(startX - knobX) <= kGrabDistance ? knobX - startX : 0;
}

double value(double pointerX, double grabOffset, double width, double from, double to, double step) {
    const double p = pointerX + grabOffset;
    // A width of 1 or less is not used as a divisor, which also avoids dividing by zero before
    // layout has given one.
    const double f = std::clamp(width > 1 ? p / width : p, 0.0, 1.0);
    const double raw = from + f * (to - from);
    // Steps are counted from 0 and not from the start of the range, so a snapped value may lie
    // outside it: from -5 to 5 with step 2, a raw 5 becomes 6 and is held at 5 below.
    const double snapped = step > 0 ? std::round(raw / step) * step : raw;  // std::round: halves away from zero
    // Unlike std::clamp, this pair is also defined when from is greater than to; the result is
    // then to.
    return std::min(std::max(snapped, from), to);
}

bool isTap(QPointF translation) {
    // Both axes must stay under the limit; a movement of exactly kTapMovement is no longer a tap.
    return std::abs(translation.x()) < kTapMovement && std::abs(translation.y()) < kTapMovement;
}

}  // namespace bigslider

}  // namespace velmora::ui
