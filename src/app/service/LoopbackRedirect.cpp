#include "service/LoopbackRedirect.h"

#include "util/Localized.h"

#include <QTcpSocket>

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

LoopbackRedirect::LoopbackRedirect(QObject* parent) : QObject(parent) {
    connect(&m_server, &QTcpServer::newConnection, this, &LoopbackRedirect::accept);
}

bool LoopbackRedirect::listen() { return m_server.listen(QHostAddress::LocalHost, 0); }

QString LoopbackRedirect::redirectURI() const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(QLatin1String(kPath));
}

void LoopbackRedirect::accept() {
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            if (socket->property("answered").toBool()) return;
            const QByteArray head = socket->peek(kMaxRequestHead);
            if (!head.contains("\r\n\r\n") && head.size() < kMaxRequestHead) return;
            socket->setProperty("answered", true);
            const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
            const QByteArray target = requestLine.size() == 3 ? requestLine[1] : QByteArray();
            const QUrl callback =
                QUrl::fromEncoded("http://127.0.0.1:" + QByteArray::number(m_server.serverPort()) + target);
            const bool isRedirect =
                requestLine.value(0) == "GET" && callback.isValid() && callback.path() == QLatin1String(kPath);
            if (isRedirect) {
                socket->write(response(200, "OK",
                                       QString::fromStdString(localized(QT_TRANSLATE_NOOP(
                                           "Velmora", "Đã nhận phản hồi đăng nhập. Bạn có thể đóng trang này.")))));
            } else {
                socket->write(response(404, "Not Found", QStringLiteral("404")));
            }
            socket->disconnectFromHost();
            if (isRedirect) Q_EMIT received(callback);
        });
    }
}

}  // namespace velmora
