#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace velmora::ui {

// The links the service hands out (guest pages, selection pages): copied as they are, shown
// without their scheme, and opened in the browser only when secure (http only on a loopback host).
class LinkActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE static void copy(const QString& link);
    Q_INVOKABLE static bool canOpen(const QString& link);
    // False when the link may not be opened (or the browser could not be asked).
    Q_INVOKABLE static bool open(const QString& link);
    Q_INVOKABLE static QString withoutScheme(const QString& link);
};

}  // namespace velmora::ui
