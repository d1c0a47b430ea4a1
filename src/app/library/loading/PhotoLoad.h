#pragma once

#include "analysis/PhotoAnalysis.h"
#include "image/Image.h"
#include "library/PhotoItem.h"
#include "render/EditRenderer.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace velmora {

// What a photo load makes of its file, off the main thread: the working proxy, the picture of the
// unedited photo the canvas can show at once, and the analysis the edits need.
struct PhotoLoad {
    using Picture = std::shared_ptr<const Bitmap>;

    std::optional<Image> proxy;  // at most `maxSide` on its long side
    std::shared_ptr<const PhotoAnalysis> analysis;
    PhotoItem::Size fullSize;
    Picture display;      // 8-bit RGBA
    bool failed = false;  // the file could not be decoded at all
    std::string problem;  // then why, in a few localised words

    bool succeeded() const { return proxy && analysis && !failed; }

    // Decodes: an ordinary picture through its quick reduced decode, a RAW file at half size when
    // that still covers `maxSide`. `onDisplay` receives the display picture as soon as it exists,
    // before the slower analysis.
    static PhotoLoad decode(const std::filesystem::path& url, const EditRenderer& renderer, double maxSide,
                            const std::function<void(Picture)>& onDisplay = {});
    // Adds the analysis of the proxy (with a RAW file's as-shot white balance).
    void analyse(const std::filesystem::path& url);
};

// "Không đọc được ảnh: tệp bị cắt ngắn", the status of a photo whose file does not decode.
std::string unreadablePhoto(const std::string& problem);

}  // namespace velmora
