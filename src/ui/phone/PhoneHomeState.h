#pragma once

#include "community/CommunityStart.h"
#include "kit/HeldPart.h"
#include "library/CameraUse.h"
#include "library/Navigation.h"
#include "phone/PhoneTab.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QStringList>

namespace velmora::ui {

// The phone home's tab and its routes. The tab lives in the settings store under "phoneTab" and
// survives relaunches; the receive-shots page (`tetherOpen`) is view state. Opening the Nimbra
// screen lands on the Nimbra tab with the library kept home, and a request for the session
// wizard opens the projects tab with the page pushed.
class PhoneHomeState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::Navigation* navigation READ navigation WRITE setNavigation NOTIFY partsChanged)
    Q_PROPERTY(velmora::CameraUse* cameraUse READ cameraUse WRITE setCameraUse NOTIFY partsChanged)
    Q_PROPERTY(velmora::ui::PhoneTabs::Tab tab READ tab WRITE setTab NOTIFY tabChanged)
    Q_PROPERTY(bool tetherOpen READ tetherOpen WRITE setTetherOpen NOTIFY tetherOpenChanged)
    Q_PROPERTY(QStringList arguments READ arguments WRITE setArguments NOTIFY argumentsChanged)
    // The community sheet shown over the home; an empty start shows none.
    Q_PROPERTY(velmora::ui::CommunityStart community READ community WRITE setCommunity NOTIFY communityChanged)
    // The Nimbra tab's badge: albums whose client picks came in since they were last seen.
    Q_PROPERTY(int newPicks READ newPicks NOTIFY newPicksChanged)

public:
    explicit PhoneHomeState(QObject* parent = nullptr);

    Navigation* navigation() const { return m_navigation; }
    void setNavigation(Navigation* navigation);
    CameraUse* cameraUse() const { return m_cameraUse; }
    void setCameraUse(CameraUse* cameraUse);

    PhoneTab tab() const { return m_tab; }
    // "tether" becomes the projects tab with the page pushed; every other tab is stored as given.
    void setTab(PhoneTab tab);
    bool tetherOpen() const { return m_tetherOpen; }
    void setTetherOpen(bool open);
    const QStringList& arguments() const { return m_arguments; }
    void setArguments(const QStringList& arguments);
    const CommunityStart& community() const { return m_community; }
    void setCommunity(const CommunityStart& start);
    int newPicks() const { return m_newPicks; }

    // Each time the home comes on screen: a pending Nimbra screen, a stored "tether", then the
    // launch argument "--phone-tab" (applied every time, ignored when missing or unknown).
    Q_INVOKABLE void appear();
    // The feed's way to the project list: the page closes and the projects tab opens.
    Q_INVOKABLE void openProjects();
    // The feed's community card: the community tab, counted as a visit from the home.
    Q_INVOKABLE void openCommunityTab();
    Q_INVOKABLE void closeCommunity() { setCommunity({}); }

Q_SIGNALS:
    void partsChanged();
    void tabChanged();
    void tetherOpenChanged();
    void argumentsChanged();
    void communityChanged();
    void newPicksChanged();

private:
    void readStoredTab();
    void store(PhoneTab tab);
    void screenMoved();
    void wizardRequested();
    void countNewPicks();

    HeldPart<Navigation> m_navigation;
    HeldPart<CameraUse> m_cameraUse;
    PhoneTab m_tab = PhoneTab::Home;
    bool m_tetherOpen = false;
    QStringList m_arguments;
    CommunityStart m_community;
    int m_newPicks = 0;
};

}  // namespace velmora::ui
