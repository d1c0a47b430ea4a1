#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace velmora::ui {

// The key names of util/KeyNames.h for QML: texts and tooltips that show a shortcut write
// qsTr("Hoàn tác (%1)").arg(KeyNames.shortcut("Ctrl+Z")).
class KeyNames : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit KeyNames(QObject* parent = nullptr) : QObject(parent) {}
    // "Shift+Ctrl+S" → "Ctrl+Shift+S", "Ctrl+Return" → "Ctrl+Enter".
    Q_INVOKABLE static QString shortcut(const QString& portable);
    // One key alone: "Alt", "Shift", "Space".
    Q_INVOKABLE static QString key(const QString& name);
};

}  // namespace velmora::ui
