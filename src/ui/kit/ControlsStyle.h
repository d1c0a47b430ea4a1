#pragma once

namespace velmora::ui {

// Chooses the Qt Quick Controls style every view is drawn in, Fusion, before any QML is loaded.
// Left to Qt, the style depends on the platform and on the user's environment
// (QT_QUICK_CONTROLS_STYLE); the views and their palette are made for Fusion.
void useControlsStyle();

}  // namespace velmora::ui
