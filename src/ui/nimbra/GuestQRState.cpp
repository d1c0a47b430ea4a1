/*
 * Answers each property read by looking the project up anew in the catalog and combining it with
 * the client albums and the studio profile; of the shown values only the project id is stored
 * here. A change in one of these sources comes out as the single `changed` signal, on which QML
 * reads the getters again. Replacing a source runs watch(), which moves the connections to the
 * sources now in force.
 */
#include "nimbra/GuestQRState.h"

#include "delivery/ClientSelection.h"
#include "delivery/GuestSettings.h"
#include "delivery/LiveGallery.h"
#include "service/Studio.h"

namespace velmora::ui {

GuestQRState::GuestQRState(QObject* parent) : QObject(parent) {}

GuestQRState::~GuestQRState() {
    for (const auto& watch : m_watches) QObject::disconnect(watch);
}

// A QPointer turns null when its object is destroyed, so a read after that falls back to the
// shared object.
ClientSelection& GuestQRState::selection() const { return m_selection ? *m_selection : ClientSelection::shared(); }
Studio& GuestQRState::studioModel() const { return m_studio ? *m_studio : Studio::shared(); }

void GuestQRState::setSelection(ClientSelection* selection) {
    m_selection = selection;
    watch();
}

void GuestQRState::setStudio(Studio* studio) {
    m_studio = studio;
    watch();
}

void GuestQRState::setCatalog(PhotoCatalog* catalog) {
    if (!m_catalog.hold(catalog)) return;
    m_catalog.follow({&PhotoCatalog::albumsChanged}, this, &GuestQRState::changed);
    watch();
    Q_EMIT catalogChanged();
}

void GuestQRState::watch() {
    // Without this a second call would leave the earlier connections in place, and one event would
    // emit `changed` twice.
    for (const auto& watch : m_watches) QObject::disconnect(watch);
    m_watches.clear();
    const auto redraw = [this] { Q_EMIT changed(); };
    m_watches.push_back(connect(&selection(), &ClientSelection::galleriesChanged, this, redraw));
    m_watches.push_back(connect(&studioModel(), &Studio::changed, this, redraw));
    Q_EMIT changed();
}

void GuestQRState::setProjectId(const QString& id) {
    if (id == m_projectId) return;
    m_projectId = id;
    Q_EMIT changed();
}

const LiveGallery* GuestQRState::live() const {
    const auto id = Uuid::parse(m_projectId.toStdString());
    const Album* project = m_catalog && id ? m_catalog->album(*id) : nullptr;
    // Points into the catalog's album, so callers read it at once and do not keep it.
    return project && project->live ? &*project->live : nullptr;
}

QString GuestQRState::title() const {
    const auto id = Uuid::parse(m_projectId.toStdString());
    const Album* project = m_catalog && id ? m_catalog->album(*id) : nullptr;
    return project ? QString::fromStdString(project->name) : QString();
}

QString GuestQRState::guestLink() const { return live() ? QString::fromStdString(live()->guestLink) : QString(); }

QString GuestQRState::studio() const {
    const auto& info = studioModel().info();
    return info && info->name ? QString::fromStdString(*info->name) : QString();
}

QString GuestQRState::pin() const {
    // The settings come from the live album and the service's list together, which is why watch()
    // also follows galleriesChanged.
    return live() ? QString::fromStdString(currentGuestSettings(*live(), selection().galleries()).pin) : QString();
}
bool GuestQRState::faces() const { return live() && currentGuestSettings(*live(), selection().galleries()).faces; }
bool GuestQRState::requests() const {
    return live() && currentGuestSettings(*live(), selection().galleries()).requests;
}

}  // namespace velmora::ui
