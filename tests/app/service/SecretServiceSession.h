#pragma once

#include <QProcess>
#include <QProcessEnvironment>

#include <filesystem>
#include <optional>
#include <string>

namespace velmora::test {

// A private Secret Service for this test process: its own D-Bus session bus and a
// gnome-keyring daemon with a fresh, unlocked login keyring in the test sandbox. While it
// lives, DBUS_SESSION_BUS_ADDRESS of this process points at it. `error()` says why it could
// not start (the tests then skip).
class SecretServiceSession {
public:
    SecretServiceSession();
    ~SecretServiceSession();
    SecretServiceSession(const SecretServiceSession&) = delete;
    SecretServiceSession& operator=(const SecretServiceSession&) = delete;

    bool running() const { return m_error.empty(); }
    const std::string& error() const { return m_error; }

private:
    bool start();
    bool secretsServiceOwned(const QProcessEnvironment& environment);

    QProcess m_bus;
    QProcess m_keyring;
    std::optional<QByteArray> m_previousAddress;
    std::string m_error;
};

}  // namespace velmora::test
