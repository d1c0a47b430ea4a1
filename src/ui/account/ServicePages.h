#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QUrl>

namespace velmora::ui {

// The service's public pages the account views link to, all under the service's address: the
// terms of use, the privacy policy, and the hosts of the web app and the crew site (shown without
// a scheme). An address that is not a valid service address opens nothing.
class ServicePages : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QUrl terms READ terms CONSTANT)
    Q_PROPERTY(QUrl privacy READ privacy CONSTANT)
    Q_PROPERTY(QString webAppHost READ webAppHost CONSTANT)
    Q_PROPERTY(QString crewHost READ crewHost CONSTANT)

public:
    explicit ServicePages(QObject* parent = nullptr);
    static QUrl terms();
    static QUrl privacy();
    static QString webAppHost();
    static QString crewHost();
    // Opens a web page in the user's browser; false (and nothing opened) for anything else.
    Q_INVOKABLE static bool open(const QUrl& page);
};

}  // namespace velmora::ui
