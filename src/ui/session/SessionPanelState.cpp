/*
 * Answers the panel's QML properties straight from four held library parts and caches none of
 * their data. Signals of the catalog and the browsing state are forwarded as changed, those of the
 * camera use as tabChanged, and QML then reads the getters again. The getters about the panel's
 * project start from project(), which gives null until the projects are set.
 */
#include "session/SessionPanelState.h"

#include "library/BrowsingState.h"
#include "library/CameraUse.h"
#include "library/PhotoCatalog.h"
#include "util/Localized.h"

namespace velmora::ui {

SessionPanelState::SessionPanelState(QObject* parent) : QObject(parent) {}

void SessionPanelState::setProjects(Projects* projects) {
    if (!m_projects.hold(projects)) return;
    Q_EMIT partsChanged();
    Q_EMIT changed();
}

void SessionPanelState::setCatalog(PhotoCatalog* catalog) {
    if (!m_catalog.hold(catalog)) return;
    m_catalog.follow({&PhotoCatalog::albumsChanged, &PhotoCatalog::activeSessionIDChanged}, this,
                     &SessionPanelState::changed);
    Q_EMIT partsChanged();
    Q_EMIT changed();
}

void SessionPanelState::setBrowsing(BrowsingState* browsing) {
    if (!m_browsing.hold(browsing)) return;
    m_browsing.follow({&BrowsingState::sourceChanged}, this, &SessionPanelState::changed);
    Q_EMIT partsChanged();
    Q_EMIT changed();
}

// Among the derived getters only tab() reads this part, so its setter raises tabChanged and leaves
// changed alone.
void SessionPanelState::setCameraUse(CameraUse* cameraUse) {
    if (!m_cameraUse.hold(cameraUse)) return;
    m_cameraUse.follow({&CameraUse::sessionTabChanged}, this, &SessionPanelState::tabChanged);
    Q_EMIT partsChanged();
    Q_EMIT tabChanged();
}

QString SessionPanelState::projectId() const {
    const Album* shown = project();
    return shown ? QString::fromStdString(shown->id.string()) : QString();
}

QString SessionPanelState::title() const {
    const Album* shown = project();
    return shown ? QString::fromStdString(shown->name)
                 : QString::fromStdString(localized(QT_TRANSLATE_NOOP("Velmora", "Chưa có phiên chụp")));
}

bool SessionPanelState::hasLive() const {
    const Album* shown = project();
    return shown && shown->live;
}

// An album that exists but is switched off gives hasLive() true and liveOn() false.
bool SessionPanelState::liveOn() const {
    const Album* shown = project();
    return shown && shown->live && shown->live->on;
}

bool SessionPanelState::noticeShown() const {
    const Album* shown = project();
    return shown && m_catalog && m_catalog->activeSessionID() != shown->id;
}

QString SessionPanelState::noticeText() const {
    const Album* active = m_browsing ? m_browsing->activeSession() : nullptr;
    const std::string name = active ? active->name : "—";
    return QString::fromStdString(localized(QT_TRANSLATE_NOOP("Velmora", "Ảnh chụp có dây đang vào “%@”"), {name}));
}

CameraUse::SessionTab SessionPanelState::tab() const {
    return m_cameraUse ? m_cameraUse->sessionTab() : CameraUse::SessionTab::Camera;
}

// The new tab is not signalled here: tabChanged arrives through the followed sessionTabChanged.
void SessionPanelState::setTab(CameraUse::SessionTab tab) {
    if (m_cameraUse) m_cameraUse->setSessionTab(tab);
}

QStringList SessionPanelState::tabTitles() const {
    QStringList titles;
    for (const auto tab :
         {CameraUse::SessionTab::Camera, CameraUse::SessionTab::Session, CameraUse::SessionTab::Deliver})
        titles << QString::fromStdString(CameraUse::title(tab));
    return titles;
}

void SessionPanelState::receiveShots() {
    const Album* shown = project();
    // A shown project implies that m_projects is set, since project() gives null without it; hence
    // no second check.
    if (shown) m_projects->setActiveSession(shown->id);
}

// Looked up on every call instead of stored, so no getter works with an album pointer left from
// before a library change.
const Album* SessionPanelState::project() const { return m_projects ? m_projects->panelSession() : nullptr; }

}  // namespace velmora::ui
