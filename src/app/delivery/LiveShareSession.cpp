/*
 * Supplies the wall clock, monotonic time and timers an upload engine runs on, and ties that
 * engine to a sign-in. The token and account are worked out on each call, from an override first
 * and the auth manager otherwise. Changing either source announces tokenChanged and pumps the
 * queue, so waiting jobs are looked at again with the new credentials.
 */
#include "delivery/LiveShare.h"

#include "delivery/ClientSelection.h"
#include "service/AuthManager.h"
#include "service/CatalogLocation.h"
#include "util/Paths.h"

#include <QCoreApplication>
#include <QTimer>

#include <chrono>

namespace velmora {
namespace {

class SystemUploadClock final : public UploadClock {
public:
    explicit SystemUploadClock(QObject* context) : m_context(context) {}
    Date now() override { return Date::now(); }
    double monotonic() override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    void after(double seconds, std::function<void()> wake) override {
        // The delay is cut to whole milliseconds: 1.2345 s waits 1234 ms. The wake is dropped if
        // the context object is destroyed first.
        QTimer::singleShot(std::chrono::milliseconds(qint64(seconds * 1000)), Qt::PreciseTimer, m_context,
                           std::move(wake));
    }

private:
    QObject* m_context;
};

}  // namespace

LiveShare& LiveShare::shared() {
    // The first call must come after the QCoreApplication is built, since instance() is null
    // before that.
    static LiveShare* engine = new LiveShare(Dependencies{}, QCoreApplication::instance());  // owned by the app
    return *engine;
}

std::filesystem::path LiveShare::defaultQueueFile() {
    return catalog::catalogPath(std::nullopt).parent_path() / "nimbra-queue.json";
}

std::filesystem::path LiveShare::defaultTemporaryFolder() { return paths::temporary() / "VelmoraUploads"; }

std::unique_ptr<UploadClock> makeSystemUploadClock(QObject* context) {
    return std::make_unique<SystemUploadClock>(context);
}

std::optional<std::string> LiveShare::token() const {
    if (m_tokenOverride) return m_tokenOverride;
    return m_auth ? m_auth->sessionToken() : std::nullopt;
}

std::optional<std::string> LiveShare::account() const {
    // An override wins over a signed-in account, so its uploads are not filed under that account's
    // id.
    if (m_auth && m_auth->state().account && !m_tokenOverride) return m_auth->state().account->id;
    if (m_tokenOverride) return std::string("override");
    return std::nullopt;
}

void LiveShare::setTokenOverride(std::optional<std::string> token) {
    m_tokenOverride = std::move(token);
    Q_EMIT tokenChanged();
    pump();
}

AuthManager* LiveShare::auth() const { return m_auth; }

void LiveShare::setAuth(AuthManager* auth) {
    m_auth = auth;
    if (auth) {
        // UniqueConnection keeps a second call with the same manager from doubling both reactions.
        connect(auth, &AuthManager::stateChanged, this, &LiveShare::pump, Qt::UniqueConnection);
        connect(auth, &AuthManager::stateChanged, this, &LiveShare::tokenChanged, Qt::UniqueConnection);
    }
    Q_EMIT tokenChanged();
    pump();
}

}  // namespace velmora
