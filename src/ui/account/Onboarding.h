#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>

namespace velmora {
class AuthManager;
}

namespace velmora::ui {

// QML's side of the onboarding settings: the interface level the toggle shows and sets, and the
// welcome screen's start.
class Onboarding : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("service/AuthManager.h")
    QML_ELEMENT
    Q_PROPERTY(velmora::AuthManager* auth READ auth WRITE setAuth NOTIFY authChanged)
    Q_PROPERTY(QString level READ level NOTIFY levelChanged)
    Q_PROPERTY(bool basic READ basic NOTIFY levelChanged)

public:
    explicit Onboarding(QObject* parent = nullptr);

    AuthManager* auth() const;
    void setAuth(AuthManager* manager);
    QString level() const;
    // Only "basic" is the simple interface; "pro" and the unset level are professional.
    bool basic() const { return level() == u"basic"; }

    Q_INVOKABLE void setUILevel(const QString& level);
    Q_INVOKABLE void start(bool agreed, bool emailNews);

Q_SIGNALS:
    void authChanged();
    void levelChanged();

private:
    QPointer<AuthManager> m_auth;
};

}  // namespace velmora::ui
