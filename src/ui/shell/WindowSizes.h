#pragma once

#include <QSize>
#include <QStringList>

namespace velmora {

// The main window's minimum size from the launch arguments: phone-sized with "--phone" (which
// wins over "--window"), a small window with "--window", else the desktop size.
QSize mainWindowMinimumSize(const QStringList& arguments);

// The client window's size when it first opens.
inline constexpr QSize kClientWindowSize{1000, 700};

}  // namespace velmora
