#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QUrl>

namespace velmora::ui {

// The application's artwork. The logo is looked for once per process; without it (missing or not
// decodable) the logo view draws its gradient square.
class Branding : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QUrl logoSource READ logoSource CONSTANT)

public:
    explicit Branding(QObject* parent = nullptr) : QObject(parent) {}
    static QUrl logoSource();
};

}  // namespace velmora::ui
