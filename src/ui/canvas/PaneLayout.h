#pragma once

#include "edit/CropSettings.h"
#include "util/Geometry.h"

#include <cstdint>

namespace velmora::ui::canvas {

// Where one image pane of the editor canvas draws its photo. All lengths are in points of the
// pane; the photo is laid out at `drawn` size, centred, then scaled (flips, fill scale), turned by
// the crop angle, moved by `offset` plus the library's pan and turned by `turnAngle` about its
// centre.
struct PaneInput {
    SizeD box;         // the pane
    double inset = 0;  // room kept free around the fitted photo
    SizeD picture;     // the picture's own size
    bool main = true;  // the pane of the edited photo, which hosts the tools
    bool cropEditing = false;
    bool retouchEditing = false;
    bool maskEditing = false;
    bool maskCanvasActive = false;
    bool cropOnScreen = false;  // the library keeps this crop on screen for the retouch tools
    CropSettings crop;
    double fillScale = 1;  // of the crop's angle, when the crop is on screen
    double zoom = 1;
};

struct PaneLayout {
    int quarterTurns = 0;  // -3…3, with the sign of the stored count
    SizeD fitBox;          // the pane, sides exchanged for an odd quarter turn
    SizeD fit;             // the photo's size at zoom 1
    SizeD bounds;          // the visible region's size at zoom 1 (the crop's when on screen)
    SizeD drawn;           // fit × zoom
    bool cropOnScreen = false;
    SizeD cropFraction{1, 1};
    double scaleX = 1, scaleY = 1;  // fill scale, negative when flipped
    double cropAngle = 0;           // degrees
    PointD offset;                  // centring of the crop, before the pan
    bool panEnabled = false;

    double turnAngle() const { return quarterTurns * 90.0; }
};

// A zoom above this counts as zoomed in.
inline constexpr double kZoomedThreshold = 1.001;

PaneLayout layoutPane(const PaneInput& in);

// The size fitted into `room` keeping the shape of `size`; nothing for an empty size.
SizeD fitInto(SizeD size, SizeD room);

}  // namespace velmora::ui::canvas
