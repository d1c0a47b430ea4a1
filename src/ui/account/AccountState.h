#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

namespace velmora {
class AuthManager;
class Navigation;
}  // namespace velmora

namespace velmora::ui {

// The account views' window on the account manager: who is signed in, the running sign-in and
// its message, and the account operations, each started as a task that never blocks the view.
class AccountState : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("service/AuthManager.h")
    Q_MOC_INCLUDE("library/Navigation.h")
    QML_ELEMENT
    Q_PROPERTY(velmora::AuthManager* auth READ auth WRITE setAuth NOTIFY authChanged)
    Q_PROPERTY(bool configured READ configured WRITE setConfigured NOTIFY configuredChanged)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY accountChanged)
    Q_PROPERTY(QString accountId READ accountId NOTIFY accountChanged)
    Q_PROPERTY(QString email READ email NOTIFY accountChanged)
    Q_PROPERTY(QString displayName READ displayName NOTIFY accountChanged)  // the name, else the e-mail
    Q_PROPERTY(QString picture READ picture NOTIFY accountChanged)
    Q_PROPERTY(QVariant emailNews READ emailNews NOTIFY accountChanged)   // null while never chosen
    Q_PROPERTY(QString signingIn READ signingIn NOTIFY signingInChanged)  // "google", "apple" or empty
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged)
    Q_PROPERTY(bool deleting READ deleting NOTIFY deletingChanged)

public:
    explicit AccountState(QObject* parent = nullptr);

    AuthManager* auth() const;
    void setAuth(AuthManager* manager);
    bool configured() const { return m_configured; }
    void setConfigured(bool configured);
    bool signedIn() const;
    QString accountId() const;
    QString email() const;
    QString displayName() const;
    QString picture() const;
    QVariant emailNews() const;
    QString signingIn() const;
    QString errorMessage() const;
    bool deleting() const { return m_deleting; }

    Q_INVOKABLE void signIn();
    Q_INVOKABLE void signInWithApple();
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void signOut();
    Q_INVOKABLE void setEmailNews(bool on);
    Q_INVOKABLE void acceptTerms(bool emailNews);
    // Runs after the user confirmed; a second call while one runs does nothing.
    Q_INVOKABLE void deleteAccount();
    // Leaves for the main window's Nimbra screen, the export queue hidden.
    Q_INVOKABLE static void openNimbra(Navigation* navigation);

Q_SIGNALS:
    void authChanged();
    void configuredChanged();
    void accountChanged();
    void signingInChanged();
    void errorMessageChanged();
    void deletingChanged();

private:
    void setDeleting(bool deleting);

    QPointer<AuthManager> m_auth;
    bool m_configured;
    bool m_deleting = false;
};

}  // namespace velmora::ui
