#include "account/WebSignInState.h"

#include "account/Texts.h"

#include "service/Api.h"
#include "service/AuthManager.h"

#include <QCoreApplication>

#include <algorithm>

namespace velmora::ui {

WebSignInState::WebSignInState(QObject* parent) : QObject(parent) {}

AuthManager* WebSignInState::auth() const { return m_auth.data(); }

void WebSignInState::setAuth(AuthManager* manager) {
    if (manager == m_auth) return;
    m_auth = manager;
    Q_EMIT authChanged();
}

void WebSignInState::setCode(const QString& code) {
    if (code == m_code) return;
    const bool could = canApprove();
    m_code = code;
    Q_EMIT codeChanged();
    if (could != canApprove()) Q_EMIT canApproveChanged();
}

bool WebSignInState::codeIsComplete(const QString& code) {
    return std::count_if(code.begin(), code.end(), [](QChar c) { return c.isLetterOrNumber(); }) >= 6;
}

void WebSignInState::setPhase(Phase phase, QString message) {
    const bool could = canApprove();
    m_phase = phase;
    m_message = std::move(message);
    Q_EMIT phaseChanged();
    if (could != canApprove()) Q_EMIT canApproveChanged();
}

void WebSignInState::approve() {
    if (!canApprove()) return;
    const auto token = m_auth ? m_auth->sessionToken() : std::nullopt;
    if (!token) return setPhase(Phase::Failed, text(QT_TRANSLATE_NOOP("Velmora", "Hãy đăng nhập app trước")));
    setPhase(Phase::Sending);
    [[maybe_unused]] auto task = [](QPointer<WebSignInState> self, std::string token,
                                    std::string code) -> QCoro::Task<> {
        const json::Json body{{"code", code}};
        const auto reply = co_await API::request<API::OK>(kApprovePath, "POST", token, body, 20);
        if (!self) co_return;
        // A decoded reply is success whatever "ok" says.
        if (reply) self->setPhase(Phase::Done);
        else self->setPhase(Phase::Failed, QString::fromStdString(API::describe(reply.error())));
    }(this, *token, m_code.toStdString());
}

}  // namespace velmora::ui
