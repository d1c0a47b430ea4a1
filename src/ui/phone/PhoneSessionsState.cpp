/*
 * Fills two card lists with the first projects of the browsing state's session order, and routes a
 * tile's menu commands to the parts that carry them out. The catalog, browsing, upkeep, editing
 * and projects parts are handed on to both lists, and setting one ends in refresh(), which assigns
 * the albums again. Navigation, camera use and importer are just held for the commands. menu() and
 * run() share their command names as plain text, so a new entry needs a matching branch in run().
 */
#include "phone/PhoneSessionsState.h"

#include "home/AlbumIds.h"
#include "home/HomeMenus.h"

#include <algorithm>

namespace velmora::ui {

// A part the cards read empties them: the refresh gives them their albums again.
void PhoneSessionsState::setCatalog(PhotoCatalog* catalog) {
    if (!m_catalog.hold(catalog)) return;
    // Of the held parts, the catalog is the one whose signals are followed here. A change in the
    // browsing state alone does not run refresh().
    m_catalog.follow({&PhotoCatalog::albumsChanged, &PhotoCatalog::itemsChanged, &PhotoCatalog::activeSessionIDChanged},
                     this, &PhoneSessionsState::refresh);
    for (AlbumListModel* cards : {&m_recent, &m_feedProjects}) cards->setCatalog(catalog);
    Q_EMIT partsChanged();
    refresh();
}

void PhoneSessionsState::setBrowsing(BrowsingState* browsing) {
    if (!m_browsing.hold(browsing)) return;
    for (AlbumListModel* cards : {&m_recent, &m_feedProjects}) cards->setBrowsing(browsing);
    Q_EMIT partsChanged();
    refresh();
}

void PhoneSessionsState::setUpkeep(Upkeep* upkeep) {
    if (!m_upkeep.hold(upkeep)) return;
    for (AlbumListModel* cards : {&m_recent, &m_feedProjects}) cards->setUpkeep(upkeep);
    Q_EMIT partsChanged();
    refresh();
}

void PhoneSessionsState::setEditing(Editing* editing) {
    if (!m_editing.hold(editing)) return;
    for (AlbumListModel* cards : {&m_recent, &m_feedProjects}) cards->setEditing(editing);
    Q_EMIT partsChanged();
    refresh();
}

void PhoneSessionsState::setProjects(Projects* projects) {
    if (!m_projects.hold(projects)) return;
    for (AlbumListModel* cards : {&m_recent, &m_feedProjects}) cards->setProjects(projects);
    Q_EMIT partsChanged();
    refresh();
}

void PhoneSessionsState::setNavigation(Navigation* navigation) {
    if (m_navigation.hold(navigation)) Q_EMIT partsChanged();
}

void PhoneSessionsState::setCameraUse(CameraUse* cameraUse) {
    if (m_cameraUse.hold(cameraUse)) Q_EMIT partsChanged();
}

void PhoneSessionsState::setImporter(Importer* importer) {
    if (m_importer.hold(importer)) Q_EMIT partsChanged();
}

void PhoneSessionsState::refresh() {
    std::vector<Uuid> ids;
    // Without a browsing state the ids stay empty, which empties both lists and brings the count
    // to 0.
    if (m_browsing)
        for (const Album& project : m_browsing->sessions()) ids.push_back(project.id);
    // The limit is capped at the number of ids, since a longer range would run past the end. With
    // a limit of 10, 12 projects give the first 10 and 3 projects give all 3.
    const auto first = [&](int limit) {
        return std::vector<Uuid>(ids.begin(), ids.begin() + std::min<std::ptrdiff_t>(limit, std::ssize(ids)));
    };
    m_recent.setAlbums(first(kRecentSessionLimit));
    m_feedProjects.setAlbums(first(kFeedProjectLimit));
    // hasSessions and hasMore depend on the count alone. When one project replaces another the
    // count stays equal, so the lists are updated above but changed() is not sent.
    if (int(ids.size()) == m_sessionCount) return;
    m_sessionCount = int(ids.size());
    Q_EMIT changed();
}

void PhoneSessionsState::open(const QString& id) {
    if (const auto album = parseId(id); album && m_navigation) m_navigation->openProject(*album);
}

QVariantList PhoneSessionsState::menu(const QString& text) const {
    const auto id = parseId(text);
    if (!id || !m_catalog) return {};
    const Album* album = m_catalog->album(*id);
    // A tile can outlive its project for a moment. An id that no longer resolves gives an empty
    // menu.
    if (!album) return {};
    // With no upkeep part set, the project counts as present.
    const bool missing = m_upkeep && m_upkeep->missingProjects().contains(*id);
    const bool active = m_catalog->activeSessionID() == id;
    const QString key = idText(*id);
    // The tether entry stays listed but is disabled when the project is missing or is already the
    // active session. The delivery entry keeps its command either way; the album's live flag
    // changes just its title.
    return {QVariantList{
        menuEntry({.title = QT_TRANSLATE_NOOP("Velmora", "Mở"),
                   .icon = "arrow.up.forward.square",
                   .command = "open",
                   .id = key}),
        menuEntry({.title = QT_TRANSLATE_NOOP("Velmora", "Chụp tiếp vào phiên này"),
                   .icon = "camera",
                   .command = "shoot",
                   .id = key}),
        menuEntry({.title = album->live ? QT_TRANSLATE_NOOP("Velmora", "Giao khách: mã QR, ngày xoá, PIN…")
                                        : QT_TRANSLATE_NOOP("Velmora", "Tạo album & mã QR…"),
                   .icon = "qrcode",
                   .command = "deliver",
                   .id = key}),
        menuEntry({.title = QT_TRANSLATE_NOOP("Velmora", "Ảnh chụp có dây vào phiên này"),
                   .icon = "cable.connector",
                   .enabled = !missing && !active,
                   .command = "tether",
                   .id = key}),
    }};
}

void PhoneSessionsState::run(const QString& command, const QString& text) {
    const auto id = parseId(text);
    // From here the id is well formed, though not checked against the catalog. An unknown command,
    // or one whose part is not set, does nothing.
    if (!id) return;
    if (command == QStringLiteral("open")) {
        if (m_navigation) m_navigation->openProject(*id);
    } else if (command == QStringLiteral("shoot")) {
        if (m_cameraUse) m_cameraUse->openSessionPanel(CameraUse::SessionTab::Camera, *id);
    } else if (command == QStringLiteral("deliver")) {
        if (m_cameraUse) m_cameraUse->openSessionPanel(CameraUse::SessionTab::Deliver, *id);
    } else if (command == QStringLiteral("tether")) {
        if (m_projects) m_projects->setActiveSession(*id);
    }
}

void PhoneSessionsState::openLiveView() {
    if (m_cameraUse) m_cameraUse->openLiveView({});
}

void PhoneSessionsState::pickToEdit() {
    if (m_importer) m_importer->pickToEdit();
}

}  // namespace velmora::ui
