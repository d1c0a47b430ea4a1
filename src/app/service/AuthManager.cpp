/*
 * Keeps the account session in step between the session store, the observable state and the
 * service. Construction starts a restore that moves the state out of Checking and, for a stored
 * session that has not expired, asks the service for the current account. Later operations take
 * the token and account from the store and, where they change the session, write the store before
 * the state. Coroutines that touch the manager after a wait check a QPointer first, since it may
 * have been destroyed meanwhile. Lines for the user, good news included, go through the one error
 * message.
 */
#include "service/AuthManager.h"

#include "service/KeychainCredentialStore.h"
#include "service/SessionToken.h"
#include "util/JsonFields.h"
#include "util/Localized.h"
#include "util/UserDefaults.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>

namespace velmora {
namespace {

constexpr double kAccountTimeout = 20;  // seconds
constexpr const char* kMemoryOnlyNotice = QT_TRANSLATE_NOOP(
    "Velmora", "Không tìm thấy kho mật khẩu của hệ thống: phiên đăng nhập chỉ được giữ đến khi thoát ứng dụng.");

std::shared_ptr<CredentialStore> orSystem(std::shared_ptr<CredentialStore> store) {
    return store ? std::move(store) : std::make_shared<KeychainCredentialStore>();
}

bool openWithDesktop(const QUrl& url) {
    // Only web addresses reach the desktop's opener; no shell is involved.
    if (url.scheme() != u"https" && url.scheme() != u"http") return false;
    // True means xdg-open was started, not that a page appeared. Full encoding keeps the escapes
    // in the query, such as those of a nested redirect address, as they were built.
    return QProcess::startDetached(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)});
}

struct MeResponse {
    Account user;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("user", &MeResponse::user);
    }
};
void from_json(const json::Json& j, MeResponse& reply) { json::readFields(j, reply); }
void to_json(json::Json& j, const MeResponse& reply) { json::writeFields(j, reply); }

struct EmailNewsReply {
    bool ok = false;
    bool emailNews = false;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("ok", &EmailNewsReply::ok);
        visit("emailNews", &EmailNewsReply::emailNews);
    }
};
void from_json(const json::Json& j, EmailNewsReply& reply) { json::readFields(j, reply); }
void to_json(json::Json& j, const EmailNewsReply& reply) { json::writeFields(j, reply); }

}  // namespace

// m_store is built from m_credentials, so the order in which the members are declared matters.
AuthManager::AuthManager(Dependencies dependencies, QObject* parent)
    : QObject(parent),
      m_config(std::move(dependencies.config)),
      m_credentials(orSystem(std::move(dependencies.credentials))),
      m_store(m_credentials, dependencies.defaults ? *dependencies.defaults : UserDefaults::shared(),
              std::move(dependencies.legacyTokenFile)),
      m_openURL(dependencies.openURL ? std::move(dependencies.openURL) : UrlOpener(openWithDesktop)) {
    // Installed before restore first touches the store, so a change during that first read can be
    // reported.
    m_store.setAvailabilityHandler([this] { availabilityChanged(); });
    // Not awaited: the coroutine runs on by itself, on this thread.
    [[maybe_unused]] auto task = restore();
}

AuthManager::AuthManager() : AuthManager(Dependencies{}) {}

AuthManager::~AuthManager() {
    // A session saved just before the app quits still reaches the credential store; the handler
    // would tell this half-gone manager.
    m_store.setAvailabilityHandler(nullptr);
    m_store.finishWrites(std::chrono::seconds(5));
}

QString AuthManager::email() const {
    return m_state.account ? QString::fromStdString(m_state.account->email) : QString();
}

QString AuthManager::errorMessageText() const {
    return m_errorMessage ? QString::fromStdString(*m_errorMessage) : QString();
}

QString AuthManager::signingInText() const {
    if (!m_signingIn) return {};
    return *m_signingIn == Provider::Google ? QStringLiteral("google") : QStringLiteral("apple");
}

std::string AuthManager::appVersion() {
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? "dev" : version.toStdString();
}

bool AuthManager::isExpired(const std::string& token) { return isSessionTokenExpired(token); }

// The signal fires only on a real change and after m_state is replaced, so a slot reads the new
// state. Setting an equal state, as a refresh with an unchanged account does, stays silent.
void AuthManager::setState(State state) {
    if (state == m_state) return;
    m_state = std::move(state);
    Q_EMIT stateChanged();
}

void AuthManager::setErrorMessage(std::optional<std::string> message) {
    if (message == m_errorMessage) return;
    m_errorMessage = std::move(message);
    Q_EMIT errorMessageChanged();
}

void AuthManager::setSigningIn(std::optional<Provider> provider) {
    if (provider == m_signingIn) return;
    m_signingIn = provider;
    Q_EMIT signingInChanged();
}

// Leaves Checking on each path unless the manager is gone or another operation has already set the
// status. An unconfigured build is signed out without reading the store.
QCoro::Task<> AuthManager::restore() {
    const auto signedOut = [this] { setState({Status::SignedOut, std::nullopt}); };
    if (!m_config.isConfigured()) co_return signedOut();
    QPointer<AuthManager> self(this);
    co_await m_store.load();
    // A sign-in or sign-out while the store was read has decided already.
    if (!self || m_state.status != Status::Checking) co_return;
    const auto token = m_store.token();
    if (!token) co_return signedOut();
    const auto account = m_store.account();
    // A token without its account record, or one past its expiry, is not restored. The store is
    // left as it is here, which is why sessionToken looks at the status as well as the store.
    if (!account || isExpired(*token)) co_return signedOut();
    setState({Status::SignedIn, account});
    // The user counts as signed in from the stored record at once, even offline; the refresh then
    // updates the account or ends the session.
    [[maybe_unused]] auto task = refresh();
}

std::optional<std::string> AuthManager::sessionToken() const {
    if (m_state.status != Status::SignedIn) return std::nullopt;
    return m_store.token();
}

void AuthManager::apply(const Account& user, const std::string& token) {
    // Saved before the state changes, so a slot on stateChanged that asks for sessionToken gets
    // the new token.
    m_store.save(token, user);
    setState({Status::SignedIn, user});
    if (m_store.tokenInMemoryOnly()) setErrorMessage(localized(kMemoryOnlyNotice));
}

// A write job found the credential store gone (or back): the session's reach changes with it.
void AuthManager::availabilityChanged() {
    // Emitted directly, because setState would see an equal state and stay silent, while
    // sessionInMemoryOnly notifies through this same signal.
    Q_EMIT stateChanged();
    if (m_store.tokenInMemoryOnly() && m_state.status == Status::SignedIn)
        setErrorMessage(localized(kMemoryOnlyNotice));
}

QCoro::Task<> AuthManager::refresh() {
    if (!m_config.isConfigured()) co_return;
    const auto token = m_store.token();
    if (!token) co_return;
    // The account as it stood when the request left; comparing it with the store later shows
    // whether the user changed something in between.
    const auto asSent = m_store.account();
    QPointer<AuthManager> self(this);
    const auto reply = co_await API::request<MeResponse>("/v1/me", token);
    if (!self) co_return;
    // From here on each way out emits refreshFinished, including the early returns below. The
    // returns above, with no configuration, no token or no manager left, do not emit it.
    const auto finished = qScopeGuard([this] { Q_EMIT refreshFinished(); });
    // A sign-out or a new sign-in while the reply was on its way wins over it.
    if (m_store.token() != token) co_return;
    if (reply) {
        // So does a change the user made meanwhile (e-mail news, terms): the reply may predate it.
        if (m_store.account() != asSent) co_return;
        co_return apply(reply->user, *token);
    }
    // Only a refusal of the token ends the session. A lost connection, a time-out, a status 500 or
    // an unreadable body leaves the user signed in with the stored account.
    if (const auto* failure = API::asFailure(reply.error());
        failure && failure->kind == API::Failure::Kind::Http && (failure->status == 401 || failure->status == 403)) {
        m_store.clear();
        setState({Status::SignedOut, std::nullopt});
        setErrorMessage(failure->message);
    }
}

// Records the acceptance in the store and the state first, then tells the service. An absent
// emailNews leaves the account's choice alone and is not sent either.
QCoro::Task<> AuthManager::acceptTerms(std::optional<bool> emailNews) {
    const auto token = m_store.token();
    auto account = m_store.account();
    if (!token || !account) co_return;
    account->termsVersion = kTermsVersion;
    if (emailNews) account->emailNews = emailNews;
    m_store.save(*token, *account);
    setState({Status::SignedIn, account});

    json::Json body{{"version", kTermsVersion}};
    if (emailNews) body["emailNews"] = *emailNews;
    // The acceptance already counts locally; the reply and any failure are ignored.
    co_await API::request<std::optional<API::OK>>("/v1/me/terms", "POST", token, body, kAccountTimeout);
}

QCoro::Task<> AuthManager::setEmailNews(bool on) {
    const auto token = m_store.token();
    const auto account = m_store.account();
    if (!token || !account) co_return;
    setErrorMessage(std::nullopt);
    QPointer<AuthManager> self(this);
    // Bodies are built before co_await: g++ 12 cannot keep an initializer list alive across it.
    const json::Json body{{"on", on}};
    const auto reply = co_await API::request<EmailNewsReply>("/v1/me/email-news", "PUT", token, body, kAccountTimeout);
    if (!self) co_return;
    if (!reply) {
        co_return setErrorMessage(
            API::describe(reply.error(), localized(QT_TRANSLATE_NOOP("Velmora", "Chưa lưu được lựa chọn nhận email"))));
    }
    // Re-read: another operation may have changed the account meanwhile.
    auto updated = m_store.account().value_or(*account);
    // The value the service reports is kept, not the one asked for, so the account shows what the
    // service answered.
    updated.emailNews = reply->emailNews;
    m_store.save(*token, updated);
    setState({Status::SignedIn, updated});
}

// The local session is cleared only after a 2xx reply that decodes; on any error the user stays
// signed in and sees why. Without a token it returns false with no message.
QCoro::Task<bool> AuthManager::deleteAccount() {
    const auto token = m_store.token();
    if (!token) co_return false;
    QPointer<AuthManager> self(this);
    const auto reply = co_await API::request<API::OK>("/v1/me", "DELETE", token, std::nullopt, kAccountTimeout);
    if (!self) co_return false;
    if (!reply) {
        setErrorMessage(
            API::describe(reply.error(), localized(QT_TRANSLATE_NOOP("Velmora", "Chưa xoá được tài khoản"))));
        co_return false;
    }
    m_store.clear();
    setState({Status::SignedOut, std::nullopt});
    setErrorMessage(localized(QT_TRANSLATE_NOOP("Velmora", "Đã xoá tài khoản và toàn bộ dữ liệu trên máy chủ.")));
    co_return true;
}

void AuthManager::signOut() {
    m_store.clear();
    setState({Status::SignedOut, std::nullopt});
    // Also removes a line left by an earlier operation, so the signed-out view starts without one.
    setErrorMessage(std::nullopt);
}

}  // namespace velmora
