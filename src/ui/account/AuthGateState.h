/*
 * Gathers sign-in, onboarding settings, warm-up, launch flags and configuration into one
 * GateInputs, lets decideGate turn it into a GateView and keeps the result for QML. A setter that
 * changes something emits inputsChanged, which leads to update(); that replaces and announces the
 * view only if it differs, then calls bindAccount().
 */
#pragma once

#include "account/GateDecision.h"
#include "account/WarmUpState.h"
#include "kit/HeldLibrary.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <optional>
#include <string>

namespace velmora {
class AuthManager;
class Library;
}  // namespace velmora

namespace velmora::ui {

// The root of the main window: what it shows (sign-in, wait, content) and what lies over the
// content (splash, badge, welcome and terms sheets), re-decided on every change of its inputs.
// Each change of the signed-in account binds the library to that account.
class AuthGateState : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("service/AuthManager.h")
    Q_MOC_INCLUDE("library/Library.h")
    QML_ELEMENT
    Q_PROPERTY(velmora::AuthManager* auth READ auth WRITE setAuth NOTIFY inputsChanged)
    Q_PROPERTY(velmora::Library* library READ library WRITE setLibrary NOTIFY inputsChanged)
    Q_PROPERTY(velmora::ui::WarmUpState* warmUp READ warmUp WRITE setWarmUp NOTIFY inputsChanged)
    Q_PROPERTY(QStringList arguments READ arguments WRITE setArguments NOTIFY inputsChanged)
    Q_PROPERTY(bool configured READ configured WRITE setConfigured NOTIFY inputsChanged)
    Q_PROPERTY(Root root READ root NOTIFY viewChanged)
    Q_PROPERTY(bool showsContent READ showsContent NOTIFY viewChanged)
    Q_PROPERTY(bool splash READ splash NOTIFY viewChanged)
    Q_PROPERTY(bool badge READ badge NOTIFY viewChanged)
    Q_PROPERTY(bool chooser READ chooser NOTIFY viewChanged)
    Q_PROPERTY(bool terms READ terms NOTIFY viewChanged)

public:
    // Mirrors GateView::Root value for value, because root() casts from one to the other; the
    // source file asserts that Content has the same number in both.
    enum class Root { SignIn, PassThrough, Waiting, Content };
    Q_ENUM(Root)

    explicit AuthGateState(QObject* parent = nullptr);

    AuthManager* auth() const;
    void setAuth(AuthManager* manager);
    Library* library() const;
    void setLibrary(Library* library);
    WarmUpState* warmUp() const { return m_warmUp; }
    void setWarmUp(WarmUpState* warmUp);
    QStringList arguments() const { return m_arguments; }
    void setArguments(const QStringList& arguments);
    bool configured() const { return m_configured; }
    void setConfigured(bool configured);

    const GateView& view() const { return m_view; }
    Root root() const { return Root(m_view.root); }
    bool showsContent() const { return root() == Root::PassThrough || root() == Root::Content; }
    bool splash() const { return m_view.splash; }
    bool badge() const { return m_view.badge; }
    bool chooser() const { return m_view.chooser; }
    bool terms() const { return m_view.terms; }

    // Built afresh on each call. Without a manager the status keeps its default, Checking.
    GateInputs inputs() const;

Q_SIGNALS:
    // More than a notification: the constructor connects it to update(), so emitting it decides
    // the view again.
    void inputsChanged();
    void viewChanged();

private:
    void update();
    void bindAccount();
    // Does nothing until library and warm-up are both set; both setters call it, so they may come
    // in either order.
    void installWarmUp();

    QPointer<AuthManager> m_auth;
    HeldLibrary m_library;
    QPointer<WarmUpState> m_warmUp;
    QStringList m_arguments;
    bool m_configured;
    GateView m_view;
    // An inner none means bound with nobody signed in. Signing out of "a" moves the value from "a"
    // to the inner none; a new library resets the outer one, so even the same id is bound again.
    std::optional<std::optional<std::string>> m_boundAccount;  // outer none: never bound
};

}  // namespace velmora::ui
