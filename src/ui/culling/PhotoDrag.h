#pragma once

#include <QString>

namespace velmora {
class PhotoItem;
class SelectionState;
}  // namespace velmora

namespace velmora::ui {

// What a drag of a photo from the grid or the filmstrip carries as plain text: every selected id
// when the photo is selected, else its own, as upper-case UUIDs joined by "," (in no set order).
QString photoDragText(const SelectionState& selection, const PhotoItem& photo);

}  // namespace velmora::ui
