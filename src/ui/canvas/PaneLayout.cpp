/*
 * Computes a pane's layout from its input alone, in steps that build on each other: turn, room,
 * fitted size, drawn size, then the crop's placement. With the crop on screen the crop region is
 * fitted, and the whole photo's size follows from it.
 */
#include "canvas/PaneLayout.h"

#include <algorithm>

namespace velmora::ui::canvas {

SizeD fitInto(SizeD size, SizeD room) {
    if (!(size.width > 0) || !(size.height > 0)) return {};
    const double s = std::min(room.width / size.width, room.height / size.height);
    return {size.width * s, size.height * s};
}

PaneLayout layoutPane(const PaneInput& in) {
    PaneLayout out;
    const bool turning = in.main && (in.cropEditing || in.retouchEditing || in.maskEditing);
    // The remainder keeps its sign: −5 gives −1, so the turn is −90°. The odd test below therefore
    // compares with 0, not 1.
    out.quarterTurns = turning ? int(in.crop.quarterTurns % 4) : 0;
    const bool odd = out.quarterTurns % 2 != 0;
    out.fitBox = odd ? SizeD{in.box.height, in.box.width} : in.box;

    out.cropOnScreen = in.main && in.retouchEditing && in.cropOnScreen;
    out.cropFraction = out.cropOnScreen ? SizeD{in.crop.width, in.crop.height} : SizeD{1, 1};
    const SizeD room{std::max(out.fitBox.width - 2 * in.inset, 1.0), std::max(out.fitBox.height - 2 * in.inset, 1.0)};
    const SizeD region{in.picture.width * out.cropFraction.width, in.picture.height * out.cropFraction.height};
    out.bounds = fitInto(region, room);
    if (out.cropOnScreen) {
        const bool usable = out.cropFraction.width > 0 && out.cropFraction.height > 0;
        // Grows the fitted crop back to the whole photo: a crop half as wide as the photo, fitted
        // at 400 points, gives a photo 800 wide. A crop with no area gives an empty size instead
        // of a division by zero.
        out.fit = usable ? SizeD{out.bounds.width / out.cropFraction.width, out.bounds.height / out.cropFraction.height}
                         : SizeD{};
    } else {
        out.fit = fitInto(in.picture, room);
    }
    out.drawn = {out.fit.width * in.zoom, out.fit.height * in.zoom};

    if (out.cropOnScreen) {
        const double k = in.fillScale;
        out.scaleX = in.crop.flipH ? -k : k;
        out.scaleY = in.crop.flipV ? -k : k;
        out.cropAngle = in.crop.angle;
        // Moves the crop's centre to the pane's: x = 0.5 with width 0.5 has its centre at 0.75, so
        // the photo shifts left by a quarter of its drawn width.
        out.offset = {(0.5 - (out.cropFraction.width * 0.5 + in.crop.x)) * out.drawn.width,
                      (0.5 - (out.cropFraction.height * 0.5 + in.crop.y)) * out.drawn.height};
    }
    out.panEnabled = in.zoom > kZoomedThreshold && !in.cropEditing && !in.retouchEditing && !in.maskCanvasActive;
    return out;
}

}  // namespace velmora::ui::canvas
