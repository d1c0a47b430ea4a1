#include "SingleInstance.h"

#include "InstanceMessage.h"
#include "util/Log.h"
#include "util/UserDefaults.h"

#include <QDir>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

namespace velmora {

QString SingleInstance::defaultName() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    QString suite = QString::fromStdString(UserDefaults::shared().suite());
    for (QChar& c : suite)
        if (!c.isLetterOrNumber()) c = u'-';
    return folder + QStringLiteral("/velmora-photo-") + suite + QStringLiteral(".socket");
}

SingleInstance::SingleInstance(QString name, QObject* parent) : QObject(parent), m_name(std::move(name)) {}

SingleInstance::~SingleInstance() { release(); }

bool SingleInstance::claim() {
    if (m_server) return true;
    // Two launches at the same moment: the lock lets exactly one of them take the name.
    QLockFile election(m_name + QStringLiteral(".lock"));
    election.setStaleLockTime(5000);
    election.lock();
    QLocalSocket probe;
    probe.connectToServer(m_name);
    if (probe.waitForConnected(1000)) return false;
    // Nobody answers: a socket file left by a crashed run is in the way.
    QLocalServer::removeServer(m_name);
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(m_name)) {
        Log::error("shell", "Cannot listen on " + m_name.toStdString() + ": " + server->errorString().toStdString());
        // Without the socket the app still runs; later launches just start their own copy.
        return true;
    }
    connect(server.get(), &QLocalServer::newConnection, this, &SingleInstance::acceptConnection);
    m_server = std::move(server);
    return true;
}

void SingleInstance::release() {
    if (!m_server) return;
    m_server->close();
    m_server.reset();
}

void SingleInstance::acceptConnection() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        const auto readMessage = [this, socket] {
            if (socket->bytesAvailable() > kMaxInstanceMessage) {
                socket->abort();
                return;
            }
            if (!socket->canReadLine()) return;
            const QList<QUrl> urls = decodeInstanceMessage(socket->readLine(kMaxInstanceMessage));
            socket->write("ok\n");
            socket->flush();
            Q_EMIT received(urls);
        };
        connect(socket, &QLocalSocket::readyRead, this, readMessage);
        // The message may have arrived before the connection was taken.
        readMessage();
    }
}

bool SingleInstance::forward(const QString& name, const QList<QUrl>& urls, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(timeoutMs)) return false;
    socket.write(encodeInstanceMessage(urls) + '\n');
    if (!socket.waitForBytesWritten(timeoutMs)) return false;
    // The answer says the running app has read the batch.
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(timeoutMs)) return false;
    return socket.readLine().startsWith("ok");
}

}  // namespace velmora
