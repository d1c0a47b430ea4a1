#pragma once

// What a later launch hands the running app over the single-instance socket: one line of JSON,
// {"open": [address, …]}.

#include <QByteArray>
#include <QList>
#include <QUrl>

namespace velmora {

// A forwarded batch is a handful of paths; anything far larger is not ours.
inline constexpr qint64 kMaxInstanceMessage = 1 << 20;

QByteArray encodeInstanceMessage(const QList<QUrl>& urls);
// Anything but {"open": [text, …]} opens nothing; an entry that is no valid address, or not in the
// fully encoded form encodeInstanceMessage writes, is skipped.
QList<QUrl> decodeInstanceMessage(const QByteArray& message);

}  // namespace velmora
