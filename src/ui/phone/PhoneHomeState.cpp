/*
 * Keeps the chosen tab in step between memory and the settings store, and turns outside events
 * into tab changes. Most routes end in store(), which writes the setting and then signals if the
 * tab differs; readStoredTab() goes the other way and writes nothing. The receive-shots page is a
 * separate flag that is never stored. Setters and counters signal only on a real change.
 */
#include "phone/PhoneHomeState.h"

#include "delivery/ClientSelection.h"
#include "library/CameraUse.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "service/Usage.h"
#include "util/UserDefaults.h"

namespace velmora::ui {

// The routes react to new values only; what is there already is for `appear`.
void PhoneHomeState::setNavigation(Navigation* navigation) {
    if (!m_navigation.hold(navigation)) return;
    m_navigation.follow({&Navigation::screenChanged}, this, &PhoneHomeState::screenMoved);
    readStoredTab();
    Q_EMIT partsChanged();
}

void PhoneHomeState::setCameraUse(CameraUse* cameraUse) {
    if (!m_cameraUse.hold(cameraUse)) return;
    m_cameraUse.follow({&CameraUse::wizardStepRequestChanged}, this, &PhoneHomeState::wizardRequested);
    readStoredTab();
    Q_EMIT partsChanged();
}

PhoneHomeState::PhoneHomeState(QObject* parent) : QObject(parent) {
    ClientSelection& selection = ClientSelection::shared();
    connect(&selection, &ClientSelection::galleriesChanged, this, &PhoneHomeState::countNewPicks);
    connect(&selection, &ClientSelection::seenSubmitsChanged, this, &PhoneHomeState::countNewPicks);
    countNewPicks();
}

// Runs once at construction and again whenever the galleries or the seen submits change, so the
// count is always recomputed in full rather than adjusted.
void PhoneHomeState::countNewPicks() {
    const int count = int(ClientSelection::shared().newSelections().size());
    if (count == m_newPicks) return;
    m_newPicks = count;
    Q_EMIT newPicksChanged();
}

void PhoneHomeState::setCommunity(const CommunityStart& start) {
    if (start == m_community) return;
    m_community = start;
    Q_EMIT communityChanged();
}

void PhoneHomeState::openCommunityTab() {
    setTab(PhoneTab::Community);
    Usage::shared().add("community.home");
}

void PhoneHomeState::readStoredTab() {
    const PhoneTab stored = storedPhoneTab(Library::defaults().string(kPhoneTabKey));
    if (stored != m_tab) {
        m_tab = stored;
        Q_EMIT tabChanged();
    }
}

void PhoneHomeState::store(PhoneTab tab) {
    // Written even when the tab in memory is already the same, so the setting cannot keep an older
    // value.
    Library::defaults().setString(kPhoneTabKey, std::string(rawValue(tab)));
    if (tab != m_tab) {
        m_tab = tab;
        Q_EMIT tabChanged();
    }
}

void PhoneHomeState::setTab(PhoneTab tab) {
    // The page is opened first and the projects tab stored in its place, so this path never writes
    // Tether to the settings.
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
    if (m_navigation && m_navigation->screen() == Screen::Nimbra) {
        store(PhoneTab::Cloud);
        m_navigation->setScreen(Screen::Home);
    }
    // readStoredTab() can load Tether straight into m_tab; passing it through setTab() turns it
    // into the projects tab with the page open.
    if (m_tab == PhoneTab::Tether) setTab(PhoneTab::Tether);
    // Comes last so that a valid launch argument wins over both the stored tab and a pending
    // screen.
    if (const std::optional<PhoneTab> asked = phoneTabArgument(m_arguments)) setTab(*asked);
}

void PhoneHomeState::openProjects() {
    setTetherOpen(false);
    store(PhoneTab::Projects);
}

void PhoneHomeState::screenMoved() {
    // Moving the screen to Home below changes the very value being followed; a nested call would
    // return here.
    if (!m_navigation || m_navigation->screen() != Screen::Nimbra) return;
    store(PhoneTab::Cloud);
    m_navigation->setScreen(Screen::Home);
}

void PhoneHomeState::wizardRequested() {
    // A change that leaves no step requested is ignored, so clearing the request does not move the
    // tab.
    if (!m_cameraUse || !m_cameraUse->wizardStepRequest()) return;
    setTetherOpen(true);
    store(PhoneTab::Projects);
}

}  // namespace velmora::ui
