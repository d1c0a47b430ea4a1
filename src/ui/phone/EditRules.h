#pragma once

#include "analysis/PhotoAnalysis.h"
#include "library/EditToolState.h"
#include "phone/EditLevel.h"
#include "phone/EditTile.h"

#include <QPointF>
#include <QString>

#include <optional>
#include <vector>

namespace velmora::ui {

// The phone editor's pure rules: how a level's tiles split into strip tools and option chips,
// which groups open in place, where back leads, a level's title, and what a move does.

// Fixed group titles the rules test.
inline const QString kManualBodyGroup = QStringLiteral("Thủ công");
inline const QString kAutoBodyGroup = QStringLiteral("Tự động");
inline const QString kGradingGroup = QStringLiteral("Color Grading");
inline const QString kProfileGroup = QStringLiteral("Profile");
inline const QString kPeopleGroup = QStringLiteral("Từng người");

struct ToolSplit {
    std::vector<EditTile> tools;
    std::vector<EditTile> options;
};

// Tools (select, level, sheet, picker, tiles) and options (slider, toggle, action), each in list
// order; none with fewer than two selects or no options.
std::optional<ToolSplit> split(const std::vector<EditTile>& tiles);
// A group's tiles open in place under its module's strip: options and selects only, and a split.
bool opensInPlace(const std::optional<std::vector<EditTile>>& candidate);
// Whether a group of that category may open in place at all (its tiles are then the candidate).
bool mayOpenInPlace(const EditCategory& category, const QString& group);
// The strip tools and chips of a level, given its tiles and whether it is a group open in place.
std::optional<ToolSplit> toolSplit(const EditLevel& level, const std::vector<EditTile>& tiles, bool inPlace);

// Where back leads from a level; `inPlace` says whether a group level opens in place.
EditLevel parentOf(const EditLevel& level, bool inPlace);
// The title a category's tile and the tool bar show, in the user's language.
QString categoryTitle(const EditCategory& category);
QString categoryIcon(const EditCategory& category);
// The tool bar's title of a level, in the user's language; empty at the category list.
QString levelTitle(const EditLevel& level, bool inPlace);

// The per-person link: a face's tile key ("Người 2" for index 1), its shown title, and the face a
// key names in the analysis (none without the analysis or for a key past its faces).
QString personTitle(int face);
QString personCaption(int face);
std::optional<int> personIndex(const QString& title, const PhotoAnalysis* analysis);
// The face a level stands for: a pick in the portrait's people group naming an analysed face.
std::optional<int> personIndex(const EditLevel& level, const PhotoAnalysis* analysis);

// What one move of the editor does beyond setting the level.
struct GoPlan {
    enum class Entry { Keep, Take, Clear };
    EditLevel target;
    Entry entry = Entry::Keep;
    std::optional<QString> feature;                         // the slider opened at once
    std::optional<EditModule> editTab;                      // the edit tab to select
    bool colourTabWhenTooling = false;                      // back to the colour tab if crop, retouch or masks are on
    std::optional<EditToolState::RetouchTool> retouchTool;  // the tool to select
    bool bodyManual = false;
};
GoPlan planGo(const EditLevel& from, EditLevel target, EditToolState::RetouchTool tool);

// The photo swipe: what a drag of `translation` points does once it ends.
enum class SwipeAction { None, NextPhoto, PreviousPhoto, ShowStrip, HideStrip };
struct SwipeGuards {
    bool showBefore = false;
    double zoom = 1;
    bool splitCompare = false;
};
SwipeAction swipeAction(QPointF translation, const SwipeGuards& guards, bool stripShown);

// The big touch slider's arithmetic. Positions are points from the track's leading edge.
namespace bigslider {
inline constexpr double kGrabDistance = 18;  // a press this near the knob holds it where it is
inline constexpr double kTapMovement = 4;    // a press that moved less is a tap
inline constexpr double kDoubleTapSeconds = 0.35;

double knobX(double value, double from, double to, double width);
double grabOffset(double startX, double knobX);
// The value under the pointer, snapped to the step (halves away from zero) and held in range.
double value(double pointerX, double grabOffset, double width, double from, double to, double step);
bool isTap(QPointF translation);
inline bool isTapMove(double dx, double dy) { return isTap({dx, dy}); }
}  // namespace bigslider

}  // namespace velmora::ui
