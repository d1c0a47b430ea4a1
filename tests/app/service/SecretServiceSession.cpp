/*
 * Starts a D-Bus daemon and a keyring daemon as child processes and points this process's session
 * bus address at them. The order is fixed: the bus prints its address, the keyring is started with
 * it, and the process's own environment changes only once the keyring owns its name on the bus. A
 * failure along the way stops both children and leaves the reason in m_error. The waits block, as
 * no event loop is needed here.
 */
#include "SecretServiceSession.h"

#include "TestEnvironment.h"

#include <gio/gio.h>

#include <QDeadlineTimer>
#include <QStandardPaths>
#include <QThread>

namespace velmora::test {
namespace {

// Asks politely first and kills after 3 seconds. A process that never started returns at once, so
// a start that failed halfway can call this for both.
void stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

}  // namespace

SecretServiceSession::SecretServiceSession() {
    // Kept as an optional to tell an unset variable from an empty one: the destructor unsets the
    // first and restores the second.
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) m_previousAddress = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (!start()) {
        // The keyring goes first because it is a client of the bus.
        stop(m_keyring);
        stop(m_bus);
    }
}

SecretServiceSession::~SecretServiceSession() {
    // libsecret's bus connection ends the whole process when its bus goes away (GDBus's
    // exit-on-close); this bus is ours to stop, so its connection must outlive it quietly.
    if (running())
        if (GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr)) {
            // g_bus_get_sync returns the connection shared by the whole process, so the flag set
            // here also holds for libsecret's use of it.
            g_dbus_connection_set_exit_on_close(bus, FALSE);
            g_object_unref(bus);
        }
    stop(m_keyring);
    stop(m_bus);
    if (m_previousAddress) qputenv("DBUS_SESSION_BUS_ADDRESS", *m_previousAddress);
    else qunsetenv("DBUS_SESSION_BUS_ADDRESS");
}

// Each `return false` sets m_error first, since running() looks at nothing else.
bool SecretServiceSession::start() {
    const QString busDaemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    const QString keyringDaemon = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
    if (busDaemon.isEmpty() || keyringDaemon.isEmpty()) {
        m_error = "dbus-daemon or gnome-keyring-daemon is not installed";
        return false;
    }

    // `--nofork` keeps the daemon as our direct child, which stop() can end; the address goes to
    // descriptor 1, its standard output.
    m_bus.start(busDaemon,
                {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!m_bus.waitForStarted(5000)) {
        m_error = "dbus-daemon did not start";
        return false;
    }
    // Output may arrive in pieces. The loop ends with a full line, or when 5 seconds bring nothing
    // or the daemon exits; an empty line is then caught below.
    while (!m_bus.canReadLine() && m_bus.waitForReadyRead(5000)) {}
    const QByteArray address = m_bus.readLine().trimmed();
    if (address.isEmpty()) {
        m_error = "dbus-daemon printed no address";
        return false;
    }

    const auto runtime = freshDirectory("secret-service-runtime");
    // The XDG rules want a runtime directory that only its owner can enter.
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromUtf8(address));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(runtime.string()));
    m_keyring.setProcessEnvironment(environment);
    m_keyring.start(keyringDaemon, {QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                                    QStringLiteral("--components=secrets")});
    if (!m_keyring.waitForStarted(5000)) {
        m_error = "gnome-keyring-daemon did not start";
        return false;
    }
    // The login keyring is only created with a non-empty password; this throwaway one guards a
    // keyring that lives in the test sandbox and dies with the test.
    m_keyring.write("velmora-test");
    m_keyring.waitForBytesWritten(5000);  // no event loop runs here to flush it
    // The daemon reads the password up to the end of its input, so closing the channel completes
    // it.
    m_keyring.closeWriteChannel();

    const QDeadlineTimer deadline(10000);
    // A started process does not yet serve requests, so the bus is asked every 50 ms until the
    // name has an owner.
    while (!secretsServiceOwned(environment)) {
        if (deadline.hasExpired() || m_keyring.state() == QProcess::NotRunning) {
            m_error = "gnome-keyring-daemon did not take the Secret Service name (" +
                      std::string(m_keyring.state() == QProcess::NotRunning ? "exited" : "still running") +
                      "): " + m_keyring.readAllStandardError().toStdString() +
                      m_keyring.readAllStandardOutput().toStdString();
            return false;
        }
        QThread::msleep(50);
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    return true;
}

// NameHasOwner only asks the bus and does not start the service. If dbus-send is missing or hangs,
// the answer counts as no.
bool SecretServiceSession::secretsServiceOwned(const QProcessEnvironment& environment) {
    QProcess query;
    query.setProcessEnvironment(environment);
    query.start(
        QStringLiteral("dbus-send"),
        {QStringLiteral("--session"), QStringLiteral("--print-reply"), QStringLiteral("--dest=org.freedesktop.DBus"),
         QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus.NameHasOwner"),
         QStringLiteral("string:org.freedesktop.secrets")});
    return query.waitForFinished(5000) && query.readAllStandardOutput().contains("boolean true");
}

}  // namespace velmora::test
