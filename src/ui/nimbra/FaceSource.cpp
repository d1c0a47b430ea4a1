#include "nimbra/FaceSource.h"

#include <QFile>

namespace velmora::ui::FaceSource {

File read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    if (file.size() > kMaxBytes) return {.bytes = std::nullopt, .tooLarge = true};
    // One byte past the limit tells a file that grew since it was measured.
    QByteArray bytes = file.read(kMaxBytes + 1);
    if (bytes.size() > kMaxBytes) return {.bytes = std::nullopt, .tooLarge = true};
    if (file.error() != QFileDevice::NoError) return {};
    return {.bytes = std::move(bytes), .tooLarge = false};
}

}  // namespace velmora::ui::FaceSource
