#pragma once

#include "service/Account.h"
#include "service/Api.h"
#include "service/AppConfig.h"
#include "service/CredentialStore.h"
#include "service/SessionStore.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace velmora {

class UserDefaults;

// The app's one account session: whether the user is signed in, the account record, and the
// session token every service call takes. Lives on the main thread; views observe the properties.
class AuthManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(Status status READ status NOTIFY stateChanged)
    Q_PROPERTY(QString email READ email NOTIFY stateChanged)
    Q_PROPERTY(QString errorMessage READ errorMessageText NOTIFY errorMessageChanged)
    Q_PROPERTY(QString signingIn READ signingInText NOTIFY signingInChanged)
    Q_PROPERTY(bool sessionInMemoryOnly READ sessionInMemoryOnly NOTIFY stateChanged)

public:
    enum class Status { SignedIn, Checking, SignedOut };
    Q_ENUM(Status)
    enum class Provider { Google, Apple };

    struct State {
        Status status = Status::Checking;
        std::optional<Account> account;  // set exactly when signed in
        friend bool operator==(const State&, const State&) = default;
    };

    // Hands a URL to the system browser; false when it cannot be opened.
    using UrlOpener = std::function<bool(const QUrl&)>;

    struct Dependencies {
        AppConfig config = AppConfig::builtIn();
        std::shared_ptr<CredentialStore> credentials;  // null: the system's (QtKeychain)
        UserDefaults* defaults = nullptr;              // null: UserDefaults::shared()
        std::filesystem::path legacyTokenFile = SessionStore::defaultLegacyTokenFile();
        UrlOpener openURL;  // empty: xdg-open
    };

    static constexpr const char* kTermsVersion = "2026-12-03";

    // Starts `checking`: the stored session is read from the credential store in the background
    // (once per run), then restored and refreshed.
    AuthManager();
    explicit AuthManager(Dependencies dependencies, QObject* parent = nullptr);
    ~AuthManager() override;

    const State& state() const { return m_state; }
    Status status() const { return m_state.status; }
    QString email() const;
    const std::optional<std::string>& errorMessage() const { return m_errorMessage; }
    std::optional<Provider> signingIn() const { return m_signingIn; }
    bool sessionInMemoryOnly() const { return m_store.tokenInMemoryOnly(); }

    // The session's token while signed in; absent otherwise. Kept in memory: no call reaches the
    // credential store.
    std::optional<std::string> sessionToken() const;

    QCoro::Task<> refresh();
    QCoro::Task<> acceptTerms(std::optional<bool> emailNews);
    QCoro::Task<> setEmailNews(bool on);
    QCoro::Task<bool> deleteAccount();
    void signOut();

    // Google: system browser, loopback redirect on 127.0.0.1, PKCE (S256).
    QCoro::Task<> signIn();
    // Apple: system browser; the service's callback redirects to a "velmora-auth:" link, which
    // the app hands to handleCallbackURL.
    QCoro::Task<> signInWithApple();
    // A "velmora-auth:" link opened by the desktop; true when a sign-in was waiting for it.
    bool handleCallbackURL(const QUrl& url);

    static std::string randomURLSafe(int length);
    static bool isExpired(const std::string& token);
    // The short version string, or "dev".
    static std::string appVersion();

Q_SIGNALS:
    void stateChanged();
    void errorMessageChanged();
    void signingInChanged();
    void callbackReceived(const QUrl& url);
    // A refresh's reply has been dealt with, whatever it said (also when a sign-out made it moot).
    void refreshFinished();

private:
    QCoro::Task<> restore();
    void availabilityChanged();
    void apply(const Account& user, const std::string& token);
    void setState(State state);
    void setErrorMessage(std::optional<std::string> message);
    void setSigningIn(std::optional<Provider> provider);
    void reportSignInFailure(const API::Error& error);
    QString errorMessageText() const;
    QString signingInText() const;

    // The flows proper: an error to report, or success (a sign-in, or one the user abandoned).
    QCoro::Task<API::Reply<void>> googleFlow();
    QCoro::Task<API::Reply<void>> appleFlow();
    QCoro::Task<API::Reply<std::string>> exchange(std::string code, std::string verifier, std::string redirectURI);

    AppConfig m_config;
    std::shared_ptr<CredentialStore> m_credentials;
    SessionStore m_store;
    UrlOpener m_openURL;
    State m_state;
    std::optional<std::string> m_errorMessage;
    std::optional<Provider> m_signingIn;
};

}  // namespace velmora
