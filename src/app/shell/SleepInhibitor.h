#pragma once

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>

#include <string>

namespace velmora {

// Keeps the system from sleeping when idle while held: an "idle" block lock of the login
// manager (org.freedesktop.login1), held as the file descriptor it hands out and released by
// closing it. The calls never block: a lock that arrives after its release is dropped at once.
// Where no login manager answers, nothing is held and the work goes on regardless.
class SleepInhibitor : public QObject {
    Q_OBJECT

public:
    // `bus`: where the login manager is asked; the system bus by default, a private one in tests.
    explicit SleepInhibitor(QDBusConnection bus = QDBusConnection::systemBus(), QObject* parent = nullptr);
    ~SleepInhibitor() override;

    // Asks for the lock (once while held) or gives it back.
    void hold(bool held, const std::string& reason);
    bool held() const { return m_wanted; }
    // The login manager's lock has arrived and is kept.
    bool locked() const { return m_lock.isValid(); }

Q_SIGNALS:
    void lockChanged();
    void refused();  // the login manager gave no lock

private:
    void ask(const std::string& reason);

    QDBusConnection m_bus;
    bool m_wanted = false;
    int m_asking = 0;  // a generation: an answer to an older request is released, not kept
    QDBusUnixFileDescriptor m_lock;
};

}  // namespace velmora
