#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace velmora::ui {

// Fresh identifiers for view values that QML builds (menu entries).
class Ids : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit Ids(QObject* parent = nullptr) : QObject(parent) {}
    Q_INVOKABLE static QString random();
};

}  // namespace velmora::ui
