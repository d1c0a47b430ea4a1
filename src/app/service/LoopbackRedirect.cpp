#include "service/LoopbackRedirect.h"

#include "util/Localized.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

namespace velmora {
namespace {

constexpr qsizetype kMaxRequestHead = 16 * 1024;  // a redirect is one request line and a few headers
constexpr const char* kPath = "/oauth2redirect";

QByteArray response(int status, const QByteArray& reason, const QString& text) {
    const QByteArray body = "<!doctype html><meta charset=\"utf-8\"><p>" + text.toHtmlEscaped().toUtf8() + "</p>";
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason +
           "\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

}  // namespace

std::optional<QUrl> redirectCallback(const QByteArray& head, quint16 port) {
    const qsizetype lineEnd = head.indexOf("\r\n");
    const QList<QByteArray> requestLine = head.left(lineEnd < 0 ? head.size() : lineEnd).split(' ');
    if (requestLine.size() != 3 || requestLine[0] != "GET" || !requestLine[1].startsWith('/')) return std::nullopt;
    const QUrl callback = QUrl::fromEncoded("http://127.0.0.1:" + QByteArray::number(port) + requestLine[1]);
    if (!callback.isValid() || callback.path() != QLatin1String(kPath)) return std::nullopt;
    return callback;
}

LoopbackRedirect::LoopbackRedirect(std::string expectedState, QObject* parent)
    : QObject(parent), m_state(std::move(expectedState)) {
    connect(&m_server, &QTcpServer::newConnection, this, &LoopbackRedirect::accept);
}

bool LoopbackRedirect::listen() { return m_server.listen(QHostAddress::LocalHost, 0); }

QString LoopbackRedirect::redirectURI() const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(QLatin1String(kPath));
}

void LoopbackRedirect::accept() {
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // A request that never completes its head would hold its connection open for ever.
        QTimer::singleShot(m_headTimeout, socket, [socket = QPointer<QTcpSocket>(socket)] {
            if (socket && !socket->property("answered").toBool()) socket->abort();
        });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            if (socket->property("answered").toBool()) return;
            const QByteArray head = socket->peek(kMaxRequestHead);
            if (!head.contains("\r\n\r\n") && head.size() < kMaxRequestHead) return;
            socket->setProperty("answered", true);
            const auto callback = redirectCallback(head, m_server.serverPort());
            // Another flow's answer, or a page that guessed the port: this flow never sees it.
            const bool ours =
                callback && !m_done &&
                QUrlQuery(*callback).queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded).toStdString() ==
                    m_state;
            if (ours) {
                socket->write(response(200, "OK",
                                       QString::fromStdString(localized(QT_TRANSLATE_NOOP(
                                           "Velmora", "Đã nhận phản hồi đăng nhập. Bạn có thể đóng trang này.")))));
            } else if (callback) {
                socket->write(response(400, "Bad Request",
                                       QString::fromStdString(localized(QT_TRANSLATE_NOOP(
                                           "Velmora", "Phản hồi này không thuộc lần đăng nhập đang chờ.")))));
            } else {
                socket->write(response(404, "Not Found", QStringLiteral("404")));
            }
            socket->disconnectFromHost();
            if (ours) {
                m_done = true;
                Q_EMIT received(*callback);
            }
        });
    }
}

}  // namespace velmora
