#pragma once

namespace velmora::ui {

// Chooses the Qt Quick Controls style every view is drawn in, Basic, before any QML is loaded.
// Left unset, Qt picks one per platform and per process (Fusion for most controls on Linux, Basic
// for some, as the engine's loader threads happen to finish), and the user's environment can pick
// another; the views, their palette and their screenshots are made for Basic.
void useControlsStyle();

}  // namespace velmora::ui
