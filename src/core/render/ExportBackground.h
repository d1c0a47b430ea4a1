#pragma once

#include "edit/BackgroundSettings.h"
#include "image/Image.h"
#include "render/Exporter.h"

#include <optional>

namespace velmora::Exporter {

// The replacement picture an edit's background names, decoded for an export whose photo fills
// `frame`: none when the edit shows no picture; upright linear pixels no larger than what fills
// the frame, else. A path that is no regular picture file, or a file that does not decode within
// the photo limits, fails with CannotRead naming that file. Blocking: call it on the export's thread.
ExportResult<std::optional<Image>> backgroundPicture(const BackgroundSettings& background, const Rect& frame);

}  // namespace velmora::Exporter
