/*
 * Builds the localized messages for a data-in phase that was cut off, either for its size or
 * because the sink refused it.
 */
#include "camera/PtpTransport.h"

#include "util/Localized.h"

namespace velmora {

std::string tooMuchDataText(std::uint64_t bytes) {
    return localized(QT_TRANSLATE_NOOP("Velmora", "Máy ảnh gửi nhiều dữ liệu hơn dự kiến (%lld byte) — đã ngắt."),
                     {std::to_string(bytes)});
}

std::string sinkRefusedText() { return localized(QT_TRANSLATE_NOOP("Velmora", "Không ghi được dữ liệu từ máy ảnh")); }

}  // namespace velmora
