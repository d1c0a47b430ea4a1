#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>

namespace velmora {
class AuthManager;
}

namespace velmora::ui {

// The approval of a sign-in on the web app by its pair code: the code as typed, where the
// approval stands, and the one request that approves it with the app's session.
class WebSignInState : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("service/AuthManager.h")
    QML_ELEMENT
    Q_PROPERTY(velmora::AuthManager* auth READ auth WRITE setAuth NOTIFY authChanged)
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY codeChanged)
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(QString message READ message NOTIFY phaseChanged)  // the failure's text
    Q_PROPERTY(bool canApprove READ canApprove NOTIFY canApproveChanged)

public:
    enum class Phase { Idle, Sending, Done, Failed };
    Q_ENUM(Phase)

    static constexpr const char* kApprovePath = "/v1/crew/auth/pair/approve";

    explicit WebSignInState(QObject* parent = nullptr);

    AuthManager* auth() const;
    void setAuth(AuthManager* manager);
    QString code() const { return m_code; }
    void setCode(const QString& code);
    Phase phase() const { return m_phase; }
    QString message() const { return m_message; }
    bool canApprove() const { return m_phase != Phase::Sending && codeIsComplete(m_code); }

    // Sends the code exactly as typed; does nothing unless canApprove.
    Q_INVOKABLE void approve();

    // At least six letters or digits; dashes, spaces and the like do not count.
    static bool codeIsComplete(const QString& code);

Q_SIGNALS:
    void authChanged();
    void codeChanged();
    void phaseChanged();
    void canApproveChanged();

private:
    void setPhase(Phase phase, QString message = {});

    QPointer<AuthManager> m_auth;
    QString m_code;
    Phase m_phase = Phase::Idle;
    QString m_message;
};

}  // namespace velmora::ui
