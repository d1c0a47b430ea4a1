#pragma once

#include <QList>
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

namespace velmora {

// One running app per user and defaults suite: the first launch listens on a local socket in
// the user's runtime folder; a later launch hands its files and links to it and ends.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    // The socket path: the user's runtime folder (private to the user), one per defaults suite.
    static QString defaultName();

    explicit SingleInstance(QString name = defaultName(), QObject* parent = nullptr);
    ~SingleInstance() override;

    // Becomes the running instance (true), or finds another one already running (false).
    bool claim();
    bool isPrimary() const { return m_server != nullptr; }
    // Stops listening so a new process can claim the name (a restart).
    void release();

    // Sends the URLs to the running instance; false when none answered.
    // The running app answers from its event loop, which may still be starting: allow for that.
    static bool forward(const QString& name, const QList<QUrl>& urls, int timeoutMs = 10000);

Q_SIGNALS:
    // URLs a later launch forwarded (possibly an empty list: it was launched without any).
    void received(const QList<QUrl>& urls);

private:
    void acceptConnection();

    QString m_name;
    std::unique_ptr<QLocalServer> m_server;
};

}  // namespace velmora
