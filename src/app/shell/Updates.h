#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "UpdateFeed.h"

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace velmora {

// The updater. On this platform updates are installed by the package manager, so the updater
// only tells the user that a newer version exists, and only after the update feed's Ed25519
// signature checks out against the public key built into the program. Without a configured
// feed and key, and in every test or developer run, it is off: `canCheck` stays false.
class Updates : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool canCheck READ canCheck NOTIFY canCheckChanged)
    Q_PROPERTY(QString availableVersion READ availableVersion NOTIFY availableChanged)

public:
    struct Config {
        std::string feedURL;    // https; the signature sits at the same URL followed by ".sig"
        std::string publicKey;  // base64 of the 32-byte Ed25519 public key
        static Config builtIn();
    };
    struct Dependencies {
        Config config = Config::builtIn();
        QStringList arguments;                            // the launch arguments, program first
        std::function<bool(const char*)> environmentHas;  // empty: the process environment
        std::string currentVersion;                       // empty: the application's version
    };
    using Release = UpdateRelease;

    static Updates& shared();
    static void createShared(Dependencies dependencies);
    explicit Updates(Dependencies dependencies, QObject* parent = nullptr);
    ~Updates() override;

    bool isOn() const { return m_on; }
    bool canCheck() const { return m_canCheck; }
    QString availableVersion() const { return QString::fromStdString(m_available ? m_available->version : ""); }
    const std::optional<Release>& available() const { return m_available; }

    // The menu's "Kiểm tra cập nhật…": nothing when the updater is off or a check is running.
    Q_INVOKABLE void checkForUpdates();

    // True when `signature` is a valid Ed25519 signature of `message` by the base64 key.
    static bool verify(const QByteArray& message, const QByteArray& signature, const std::string& publicKeyBase64);
    // Dotted whole numbers compared piece by piece ("1.10" is newer than "1.9").
    static bool isNewer(const std::string& candidate, const std::string& current);

    // The interval of the scheduled background checks.
    static constexpr int kCheckIntervalMs = 24 * 3600 * 1000;

Q_SIGNALS:
    void canCheckChanged();
    void availableChanged();
    // A check ended: an error text, or empty when the feed was verified (newer or not).
    void checkFinished(const QString& error);

private:
    QCoro::Task<> runCheck();
    void setCanCheck(bool value);

    Dependencies m_dependencies;
    bool m_on = false;
    bool m_canCheck = false;
    std::optional<Release> m_available;
    QTimer m_schedule;
};

}  // namespace velmora
