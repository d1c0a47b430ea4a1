#include "account/AuthGateState.h"

#include "account/OnboardingSettings.h"
#include "account/WarmUpState.h"
#include "library/CatalogKeeper.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoLoading.h"
#include "library/Screens.h"
#include "presets/PresetSync.h"
#include "service/AuthManager.h"

namespace velmora::ui {

static_assert(int(AuthGateState::Root::Content) == int(GateView::Root::Content));

AuthGateState::AuthGateState(QObject* parent) : QObject(parent), m_configured(AppConfig::builtIn().isConfigured()) {
    connect(&OnboardingSettings::shared(), &OnboardingSettings::changed, this, &AuthGateState::update);
    connect(this, &AuthGateState::inputsChanged, this, &AuthGateState::update);
    update();
}

AuthManager* AuthGateState::auth() const { return m_auth.data(); }

void AuthGateState::setAuth(AuthManager* manager) {
    if (manager == m_auth) return;
    if (m_auth) disconnect(m_auth, nullptr, this, nullptr);
    m_auth = manager;
    if (m_auth) connect(m_auth, &AuthManager::stateChanged, this, &AuthGateState::update);
    Q_EMIT inputsChanged();
}

Library* AuthGateState::library() const { return m_library.get(); }

void AuthGateState::setLibrary(Library* library) {
    Library* model = library;
    if (model == m_library) return;
    m_library = model;
    m_boundAccount.reset();  // a new library is bound afresh
    installWarmUp();
    Q_EMIT inputsChanged();
}

// The splash's warm-up is the library's: its engine and models, under the models' signature.
void AuthGateState::installWarmUp() {
    if (!m_warmUp || !m_library) return;
    HeldLibrary library = m_library;
    m_warmUp->setSignature(QString::fromStdString(PhotoLoading::modelsSignature()));
    m_warmUp->setWork([library](WarmUpState& state) {
        if (!library) return state.done();
        QPointer<WarmUpState> shown = &state;
        library->loading()->warmUp(
            [shown](const std::string& title, double progress) {
                if (shown) shown->step(QString::fromStdString(title), progress);
            },
            [shown] {
                if (shown) shown->done();
            });
    });
}

void AuthGateState::setWarmUp(WarmUpState* warmUp) {
    if (warmUp == m_warmUp) return;
    if (m_warmUp) disconnect(m_warmUp, nullptr, this, nullptr);
    m_warmUp = warmUp;
    if (m_warmUp) connect(m_warmUp, &WarmUpState::changed, this, &AuthGateState::update);
    installWarmUp();
    Q_EMIT inputsChanged();
}

void AuthGateState::setArguments(const QStringList& arguments) {
    if (arguments == m_arguments) return;
    m_arguments = arguments;
    Q_EMIT inputsChanged();
}

void AuthGateState::setConfigured(bool configured) {
    if (configured == m_configured) return;
    m_configured = configured;
    Q_EMIT inputsChanged();
}

GateInputs AuthGateState::inputs() const {
    const OnboardingSettings& settings = OnboardingSettings::shared();
    GateInputs in;
    in.arguments = m_arguments;
    in.configured = m_configured;
    if (m_auth) {
        in.status = m_auth->state().status;
        in.account = m_auth->state().account;
    }
    in.uiLevel = settings.uiLevel();
    in.consent = settings.consent();
    in.onboardedAccounts = settings.onboardedAccounts();
    in.showSplash = m_warmUp && m_warmUp->showSplash();
    in.warmingUp = m_warmUp && m_warmUp->hasStep();
    return in;
}

void AuthGateState::update() {
    const GateView view = decideGate(inputs());
    if (!(view == m_view)) {
        m_view = view;
        Q_EMIT viewChanged();
    }
    bindAccount();
}

// Runs once per change of the account id (none included): the account's catalog and a fresh
// navigation, then a preset sync with the account's session token (none once the account model
// is gone).
void AuthGateState::bindAccount() {
    if (!m_library) return;
    std::optional<std::string> id;
    if (m_auth && m_auth->state().account) id = m_auth->state().account->id;
    if (m_boundAccount && *m_boundAccount == id) return;
    m_boundAccount = id;
    if (id) {
        m_library->catalogKeeper()->useCatalog(*id);
        Library::defaults().setString("phoneTab", "home");
        m_library->navigation()->setViewMode(ViewMode::Grid);
        m_library->navigation()->setScreen(Screen::Home);
    }
    PresetSync& sync = PresetSync::of(*m_library->presetUse());
    sync.setToken([auth = m_auth] { return auth ? auth->sessionToken() : std::nullopt; });
    [[maybe_unused]] auto syncing = sync.syncPresets();  // runs on; its outcome is the sync's note
}

}  // namespace velmora::ui

// Its moc output needs the whole Library: compiled here, beside the code that includes it anyway,
// and not in the module's shared moc unit.
#include "moc_AuthGateState.cpp"
