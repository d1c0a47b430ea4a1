#include "phone/PhoneHomeState.h"

#include "kit/LibraryBinding.h"
#include "library/CameraUse.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "util/UserDefaults.h"

namespace velmora::ui {

void PhoneHomeState::setLibrary(Library* library) {
    if (!bindLibrary(m_library, library, this, {}, [] {})) return;
    if (m_library) {
        // The routes react to new values only; what is there already is for `appear`.
        connect(m_library->navigation(), &Navigation::screenChanged, this, &PhoneHomeState::screenMoved);
        connect(m_library->cameraUse(), &CameraUse::wizardStepRequestChanged, this, &PhoneHomeState::wizardRequested);
    }
    readStoredTab();
    Q_EMIT libraryChanged();
}

void PhoneHomeState::readStoredTab() {
    const PhoneTab stored = storedPhoneTab(Library::defaults().string(kPhoneTabKey));
    if (stored != m_tab) {
        m_tab = stored;
        Q_EMIT tabChanged();
    }
}

void PhoneHomeState::store(PhoneTab tab) {
    Library::defaults().setString(kPhoneTabKey, std::string(rawValue(tab)));
    if (tab != m_tab) {
        m_tab = tab;
        Q_EMIT tabChanged();
    }
}

void PhoneHomeState::setTab(PhoneTab tab) {
    if (tab == PhoneTab::Tether) {
        setTetherOpen(true);
        tab = PhoneTab::Projects;
    }
    store(tab);
}

void PhoneHomeState::setTetherOpen(bool open) {
    if (open == m_tetherOpen) return;
    m_tetherOpen = open;
    Q_EMIT tetherOpenChanged();
}

void PhoneHomeState::setArguments(const QStringList& arguments) {
    if (arguments == m_arguments) return;
    m_arguments = arguments;
    Q_EMIT argumentsChanged();
}

void PhoneHomeState::appear() {
    readStoredTab();
    if (m_library && m_library->navigation()->screen() == Screen::Nimbra) {
        store(PhoneTab::Cloud);
        m_library->navigation()->setScreen(Screen::Home);
    }
    if (m_tab == PhoneTab::Tether) setTab(PhoneTab::Tether);
    if (const std::optional<PhoneTab> asked = phoneTabArgument(m_arguments)) setTab(*asked);
}

void PhoneHomeState::openProjects() {
    setTetherOpen(false);
    store(PhoneTab::Projects);
}

void PhoneHomeState::screenMoved() {
    if (!m_library || m_library->navigation()->screen() != Screen::Nimbra) return;
    store(PhoneTab::Cloud);
    m_library->navigation()->setScreen(Screen::Home);
}

void PhoneHomeState::wizardRequested() {
    if (!m_library || !m_library->cameraUse()->wizardStepRequest()) return;
    setTetherOpen(true);
    store(PhoneTab::Projects);
}

}  // namespace velmora::ui
