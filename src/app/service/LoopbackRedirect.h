#pragma once

#include <QObject>
#include <QTcpServer>
#include <QUrl>

namespace velmora {

// The receiving end of a desktop OAuth redirect: a one-shot HTTP listener on 127.0.0.1 at a port
// the system picks. The browser lands on redirectURI() with the provider's answer in the query;
// the listener answers with a short page and emits the full callback URL.
class LoopbackRedirect : public QObject {
    Q_OBJECT
public:
    explicit LoopbackRedirect(QObject* parent = nullptr);

    bool listen();
    // "http://127.0.0.1:<port>/oauth2redirect"
    QString redirectURI() const;

Q_SIGNALS:
    void received(const QUrl& callback);

private:
    void accept();

    QTcpServer m_server;
};

}  // namespace velmora
