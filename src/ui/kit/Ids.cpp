/*
 * Turns a fresh random Uuid into text for QML.
 */
#include "kit/Ids.h"

#include "util/Uuid.h"

namespace velmora::ui {

QString Ids::random() { return QString::fromStdString(Uuid::random().string()); }

}  // namespace velmora::ui
