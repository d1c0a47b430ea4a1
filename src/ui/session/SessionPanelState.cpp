#include "session/SessionPanelState.h"

#include "kit/LibraryBinding.h"
#include "library/BrowsingState.h"
#include "library/CameraUse.h"
#include "library/Library.h"
#include "library/PhotoCatalog.h"
#include "util/Localized.h"

namespace velmora::ui {

SessionPanelState::SessionPanelState(QObject* parent) : LibraryView(parent) {}

void SessionPanelState::setLibrary(Library* library) {
    if (!bindLibrary(m_library, library, this, {},
                     {.catalog = {&PhotoCatalog::albumsChanged, &PhotoCatalog::activeSessionIDChanged},
                      .browsing = {&BrowsingState::sourceChanged}},
                     [this] { Q_EMIT changed(); }))
        return;
    QObject::disconnect(m_tab);
    if (m_library)
        m_tab = connect(m_library->cameraUse(), &CameraUse::sessionTabChanged, this, &SessionPanelState::tabChanged);
    Q_EMIT libraryChanged();
    Q_EMIT changed();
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

bool SessionPanelState::liveOn() const {
    const Album* shown = project();
    return shown && shown->live && shown->live->on;
}

bool SessionPanelState::noticeShown() const {
    const Album* shown = project();
    return shown && m_library->catalog().activeSessionID() != shown->id;
}

QString SessionPanelState::noticeText() const {
    const Album* active = m_library ? m_library->browsing()->activeSession() : nullptr;
    const std::string name = active ? active->name : "—";
    return QString::fromStdString(localized(QT_TRANSLATE_NOOP("Velmora", "Ảnh chụp có dây đang vào “%@”"), {name}));
}

CameraUse::SessionTab SessionPanelState::tab() const {
    return m_library ? m_library->cameraUse()->sessionTab() : CameraUse::SessionTab::Camera;
}

void SessionPanelState::setTab(CameraUse::SessionTab tab) {
    if (m_library) m_library->cameraUse()->setSessionTab(tab);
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
    if (shown) m_library->setActiveSessionID(shown->id);
}

const Album* SessionPanelState::project() const { return m_library ? m_library->projects()->panelSession() : nullptr; }

}  // namespace velmora::ui

// Its moc output needs the whole Library: compiled here, beside the code that includes it anyway,
// and not in the module's shared moc unit.
#include "moc_SessionPanelState.cpp"
