/*
 * Names the style in code, which outranks the environment variable.
 */
#include "kit/ControlsStyle.h"

#include <QQuickStyle>
#include <QString>

namespace velmora::ui {

void useControlsStyle() { QQuickStyle::setStyle(QStringLiteral("Fusion")); }

}  // namespace velmora::ui
