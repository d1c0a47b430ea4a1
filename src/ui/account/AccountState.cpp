/*
 * Presents the account manager's state to QML as plain Qt values and forwards the account
 * operations to it. Nothing of the account is cached: the getters read the manager anew, and its
 * change signals are passed on as this object's own, so a binding reads again when they fire. The
 * manager is held by a guarded pointer; without one the getters give empty values and the
 * operations do nothing. Besides the configured flag, the only state kept here is the deletion's,
 * raised before its task starts and dropped when it ends.
 */
#include "account/AccountState.h"

#include "library/Navigation.h"
#include "service/AuthManager.h"

#include <qcoro/qcorotask.h>

namespace velmora::ui {
namespace {

// A missing text becomes an empty string, so QML needs no null check.
QString qt(const std::optional<std::string>& text) { return text ? QString::fromStdString(*text) : QString(); }

}  // namespace

AccountState::AccountState(QObject* parent) : QObject(parent), m_configured(AppConfig::builtIn().isConfigured()) {}

AuthManager* AccountState::auth() const { return m_auth.data(); }

void AccountState::setAuth(AuthManager* manager) {
    if (manager == m_auth) return;
    // Without this, later changes of the old manager would still be announced here as if they were
    // the new one's.
    if (m_auth) disconnect(m_auth, nullptr, this, nullptr);
    m_auth = manager;
    if (m_auth) {
        connect(m_auth, &AuthManager::stateChanged, this, &AccountState::accountChanged);
        connect(m_auth, &AuthManager::signingInChanged, this, &AccountState::signingInChanged);
        connect(m_auth, &AuthManager::errorMessageChanged, this, &AccountState::errorMessageChanged);
    }
    // Sent for a null manager too: the values are read through the manager, so a swap or a removal
    // can change them without any signal of its own.
    Q_EMIT authChanged();
    Q_EMIT accountChanged();
    Q_EMIT signingInChanged();
    Q_EMIT errorMessageChanged();
}

void AccountState::setConfigured(bool configured) {
    if (configured == m_configured) return;
    m_configured = configured;
    Q_EMIT configuredChanged();
}

bool AccountState::signedIn() const { return m_auth && m_auth->state().account.has_value(); }

QString AccountState::accountId() const {
    return signedIn() ? QString::fromStdString(m_auth->state().account->id) : QString();
}

QString AccountState::email() const {
    return signedIn() ? QString::fromStdString(m_auth->state().account->email) : QString();
}

QString AccountState::displayName() const {
    if (!signedIn()) return {};
    const Account& account = *m_auth->state().account;
    // Only a missing name falls back to the e-mail; a name that is present but empty is returned
    // as it is.
    return account.name ? QString::fromStdString(*account.name) : QString::fromStdString(account.email);
}

QString AccountState::picture() const { return signedIn() ? qt(m_auth->state().account->picture) : QString(); }

QVariant AccountState::emailNews() const {
    // The invalid QVariant keeps an unanswered choice apart from a refusal, which comes back as
    // false.
    if (!signedIn() || !m_auth->state().account->emailNews) return {};
    return *m_auth->state().account->emailNews;
}

QString AccountState::signingIn() const {
    if (!m_auth || !m_auth->signingIn()) return {};
    // Anything but Google is reported as "apple", so a further provider needs its own branch here.
    return *m_auth->signingIn() == AuthManager::Provider::Google ? QStringLiteral("google") : QStringLiteral("apple");
}

// Shown verbatim: the manager's texts are already localised, a server's are not looked up.
QString AccountState::errorMessage() const { return m_auth ? qt(m_auth->errorMessage()) : QString(); }

// The tasks run on by themselves on this thread; nothing here waits for them.
void AccountState::signIn() {
    if (!m_auth) return;
    [[maybe_unused]] auto task = m_auth->signIn();
}

void AccountState::signInWithApple() {
    if (!m_auth) return;
    [[maybe_unused]] auto task = m_auth->signInWithApple();
}

void AccountState::refresh() {
    if (!m_auth) return;
    [[maybe_unused]] auto task = m_auth->refresh();
}

void AccountState::signOut() {
    if (m_auth) m_auth->signOut();
}

void AccountState::setEmailNews(bool on) {
    if (!m_auth) return;
    [[maybe_unused]] auto task = m_auth->setEmailNews(on);
}

void AccountState::acceptTerms(bool emailNews) {
    if (!m_auth) return;
    [[maybe_unused]] auto task = m_auth->acceptTerms(emailNews);
}

void AccountState::deleteAccount() {
    if (!m_auth || m_deleting) return;
    setDeleting(true);
    // The lambda captures nothing and takes both pointers as parameters, because a coroutine keeps
    // copies of its parameters while captures die with the closure at the end of this statement.
    // The check of self comes after the wait, since this object may be destroyed while the
    // deletion runs.
    [[maybe_unused]] auto task = [](QPointer<AccountState> self, QPointer<AuthManager> auth) -> QCoro::Task<> {
        if (auth) co_await auth->deleteAccount();
        if (self) self->setDeleting(false);
    }(this, m_auth);
}

void AccountState::openNimbra(Navigation* navigation) {
    if (navigation) navigation->openNimbra(std::nullopt);
}

void AccountState::setDeleting(bool deleting) {
    if (deleting == m_deleting) return;
    m_deleting = deleting;
    Q_EMIT deletingChanged();
}

}  // namespace velmora::ui

// Its moc output needs the navigation: compiled here, beside the code that includes it anyway,
// and not in the module's shared moc unit.
#include "moc_AccountState.cpp"
