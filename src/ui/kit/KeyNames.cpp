/*
 * Wraps the key name functions of util for QML, converting QString to std::string and back.
 */
#include "kit/KeyNames.h"

#include "util/KeyNames.h"

namespace velmora::ui {

QString KeyNames::shortcut(const QString& portable) {
    return QString::fromStdString(shortcutName(portable.toStdString()));
}

QString KeyNames::key(const QString& name) { return QString::fromStdString(keyName(name.toStdString())); }

}  // namespace velmora::ui
