/*
 * Puts a fixed set of retouching or mask edits on the current photo through the library's edit
 * operations, then reads the photo's settings back and prints what arrived as one result line.
 * Words among the launch arguments choose the variations. The mask steps depend on their order:
 * each update acts on the mask or component the step before it left selected, so moving one
 * changes what receives the values. Nothing here judges the result or ends the process.
 */
#include "LibrarySelfTests.h"
#include "library/EditOperations.h"
#include "library/EditToolState.h"
#include "library/Library.h"
#include "library/SelectionState.h"

namespace velmora {
namespace {

using Kind = MaskComponent::Kind;
using Op = MaskComponent::Op;

// Indexed by the numeric value of a component's kind, so the order must follow the enumerators of
// Kind, and a new kind needs its name at the same position.
constexpr const char* kKindNames[] = {"subject", "sky",    "background", "faceSkin", "bodySkin", "skin",
                                      "hair",    "brows",  "eyes",       "lips",     "clothes",  "brush",
                                      "linear",  "radial", "color",      "luminance"};

std::string opName(Op op) { return op == Op::Add ? "add" : op == Op::Subtract ? "subtract" : "intersect"; }

// A subject component added and a face skin one subtracted give
// name[add:subject,subtract:faceSkin]. An adjustment without a name of its own shows the title of
// its area.
std::string maskText(const LocalAdjustment& adjustment) {
    std::string text = adjustment.name.value_or(MaskComponent::title(adjustment.area())) + "[";
    for (std::size_t i = 0; i < adjustment.components.size(); ++i) {
        const MaskComponent& component = adjustment.components[i];
        text += (i ? "," : "") + opName(component.op) + ":" + kKindNames[std::size_t(component.kind)];
    }
    return text + "]";
}

}  // namespace

void runRetouchSetUp(const SelfTestContext& context) {
    Library& library = context.library;
    EditOperations& edits = *library.editOperations();
    if (context.has("liquify")) library.editTools()->setRetouchTool(EditToolState::RetouchTool::Liquify);
    edits.addHealPath({{0.3, 0.6}, {0.33, 0.66}, {0.36, 0.7}});
    edits.addHealSpot(0.52, 0.32);
    if (const PhotoRef photo = library.selectionState()->current()) {
        // Copied after the heal calls so that the copy holds their strokes; one taken earlier
        // would write the old settings back over them.
        EditSettings settings = photo->settings();
        LiquifyStroke stroke;
        stroke.mode = LiquifyStroke::Mode::Push;
        stroke.radius = 0.1;
        stroke.pressure = 0.8;
        stroke.density = 0.5;
        stroke.points = {{0.7, 0.62}, {0.64, 0.62}};
        settings.manual.liquify.push_back(stroke);
        library.setSettings(settings, photo, true);
    }
    if (context.has("--visualize")) {
        edits.setHealVisualize(true);
        edits.refreshVisualize();
    }
    const PhotoRef photo = library.selectionState()->current();
    // Without a photo both counts print as -1, which tells that case from a photo with no strokes,
    // 0.
    const auto count = [&](std::size_t n) { return photo ? std::to_string(n) : std::string("-1"); };
    printResult("manual: " + count(photo ? photo->settings().manual.heal.size() : 0) + " " +
                count(photo ? photo->settings().manual.liquify.size() : 0));
}

void runMaskSetUp(const SelfTestContext& context) {
    Library& library = context.library;
    EditOperations& edits = *library.editOperations();
    edits.addMask(Kind::Subject);
    edits.addComponent(Kind::FaceSkin, Op::Subtract);
    edits.updateMask([](LocalAdjustment& mask) {
        mask.exposure = 0.6;
        mask.saturation = -30;
    });
    // Brush wins when both words are given; with neither, the second mask is radial.
    if (context.has("brush")) {
        edits.addMask(Kind::Brush);
        edits.updateComponent(library.editTools()->selectedComponentID(), [](MaskComponent& component) {
            MaskStroke stroke{
                .erase = false, .radius = 0.05, .feather = 0.5, .flow = 1.0, .autoMask = true, .points = {}};
            // Thirteen points on a straight line, from (0.2, 0.25) at k = 0 to (0.56, 0.37) at k =
            // 12.
            for (int k = 0; k <= 12; ++k) stroke.points.push_back({0.2 + 0.03 * k, 0.25 + 0.01 * k});
            component.strokes = {stroke};
        });
        edits.updateMask([](LocalAdjustment& mask) { mask.temperature = 50; });
    } else if (context.has("color")) {
        edits.addMask(Kind::Color);
        edits.updateComponent(library.editTools()->selectedComponentID(), [](MaskComponent& component) {
            component.samples = {{0.5, 0.3}};
        });
        edits.updateMask([](LocalAdjustment& mask) { mask.saturation = 60; });
    } else {
        edits.addMask(Kind::Radial);
        edits.updateMask([](LocalAdjustment& mask) {
            mask.exposure = 0.5;
            mask.temperature = 30;
        });
    }
    std::vector<std::string> masks;
    if (const PhotoRef photo = library.selectionState()->current())
        for (const LocalAdjustment& adjustment : photo->settings().local) masks.push_back(maskText(adjustment));
    printResult("masks: " + quotedList(masks));
}

}  // namespace velmora
