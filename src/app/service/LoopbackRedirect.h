#pragma once

#include <QByteArray>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

#include <chrono>
#include <optional>
#include <string>

namespace velmora {

// The callback URL of an OAuth redirect request head ("GET /oauth2redirect?… HTTP/1.1"), made
// absolute on 127.0.0.1:`port`; absent for any other request. The head comes from any local
// process, so nothing in it is trusted beyond its shape.
std::optional<QUrl> redirectCallback(const QByteArray& head, quint16 port);

// The receiving end of a desktop OAuth redirect: an HTTP listener on 127.0.0.1 at a port the
// system picks. The browser lands on redirectURI() with the provider's answer in the query. Any
// local process can reach the port, so only a callback carrying this flow's `state` counts: it
// is answered with a short page and emitted; any other request is answered and the listener
// keeps waiting. A connection that does not finish its request head in time is closed.
class LoopbackRedirect : public QObject {
    Q_OBJECT
public:
    explicit LoopbackRedirect(std::string expectedState, QObject* parent = nullptr);

    bool listen();
    // "http://127.0.0.1:<port>/oauth2redirect"
    QString redirectURI() const;
    void setHeadTimeout(std::chrono::milliseconds timeout) { m_headTimeout = timeout; }

Q_SIGNALS:
    // Once, with this flow's callback.
    void received(const QUrl& callback);

private:
    void accept();

    QTcpServer m_server;
    std::string m_state;
    std::chrono::milliseconds m_headTimeout{5000};  // a browser sends its request at once
    bool m_done = false;
};

}  // namespace velmora
