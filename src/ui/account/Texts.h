#pragma once

#include "util/Localized.h"

#include <QString>

namespace velmora::ui {

// A user text of these views in the current language; mark keys with QT_TRANSLATE_NOOP("Velmora", …).
inline QString text(const char* vietnameseKey) { return QString::fromStdString(localized(vietnameseKey)); }

}  // namespace velmora::ui
