#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace velmora::ui {

// The PIN rule and the automatic PIN, for the PIN fields of the album forms.
class AlbumPin : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE static bool valid(const QString& pin);
    Q_INVOKABLE static QString random();
};

}  // namespace velmora::ui
