#pragma once

namespace velmora {
class EditToolState;
}

namespace velmora::ui {

// Which on-image tool the canvas lays over the photo in the retouch or body tab: "heal" only in
// the retouch tab; in the body tab nothing unless its manual mode is on; "" for none (also
// outside those tabs and while the unedited photo is shown).
const char* retouchToolOverlay(const EditToolState& tools);

}  // namespace velmora::ui
