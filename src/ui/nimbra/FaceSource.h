#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace velmora::ui::FaceSource {

// A face photo is a photo, never a video or a disk image: anything larger is refused unread.
inline constexpr qint64 kMaxBytes = 50LL * 1024 * 1024;

struct File {
    std::optional<QByteArray> bytes;  // exactly as stored; none when refused or unreadable
    bool tooLarge = false;
};

// Blocking: call it off the main thread.
File read(const QString& path);

}  // namespace velmora::ui::FaceSource
