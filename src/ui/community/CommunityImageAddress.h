#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QUrl>

namespace velmora::ui {

// The community pictures come from other people: an address is loaded only when it is https
// (http only to this machine), or an inline JPEG or PNG within a byte cap. Anything else (file:,
// qrc:, other data) is refused, and the picture shows its failure look.
class CommunityImageAddress : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr qsizetype kMaxInlineBytes = 1'500'000;  // the text of a data: address

    using QObject::QObject;
    // The address to load, or an empty URL when it may not be loaded.
    Q_INVOKABLE static QUrl checked(const QString& address);
};

}  // namespace velmora::ui
