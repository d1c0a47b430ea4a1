#pragma once

#include "edit/EditSettings.h"

#include <optional>
#include <string>

namespace velmora::WorkStatus {

// A short phrase naming what differs between two documents, in the photographer's words
// ("Phơi sáng", "Vùng tối, Làm mịn da", "Phơi sáng, Tương phản +1"); none when nothing it
// examines differs. The preset source is not examined.
std::optional<std::string> changes(const EditSettings& from, const EditSettings& to);

}  // namespace velmora::WorkStatus
