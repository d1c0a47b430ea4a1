#pragma once

namespace velmora::ui {

// Chooses the Qt Quick Controls style every view is drawn in, Basic, before any QML is loaded.
// Left to Qt, the style depends on the platform (Fusion on Linux) and the user's environment, and
// QML compiled to byte code only drew some controls in one style and some in the other from run
// to run; the views and their palette are made for Basic.
void useControlsStyle();

}  // namespace velmora::ui
