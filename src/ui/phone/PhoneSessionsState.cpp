#include "phone/PhoneSessionsState.h"

#include "home/AlbumIds.h"
#include "home/HomeMenus.h"
#include "kit/LibraryBinding.h"
#include "library/BrowsingState.h"
#include "library/CameraUse.h"
#include "library/Editing.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Projects.h"
#include "library/Upkeep.h"
#include "util/Localized.h"

#include <QPointer>
#include <QUrl>

#include <algorithm>

namespace velmora::ui {

void PhoneSessionsState::setLibrary(Library* library) {
    const bool changed = bindLibrary(
        m_library, library, this, {},
        {.catalog = {&PhotoCatalog::albumsChanged, &PhotoCatalog::itemsChanged, &PhotoCatalog::activeSessionIDChanged}},
        [this] { refresh(); });
    if (!changed) return;
    for (AlbumListModel* cards : {&m_recent, &m_feedProjects}) {
        cards->setCatalog(m_library ? &m_library->catalog() : nullptr);
        cards->setBrowsing(m_library ? m_library->browsing() : nullptr);
        cards->setUpkeep(m_library ? m_library->upkeep() : nullptr);
        cards->setEditing(m_library ? m_library->editing() : nullptr);
        cards->setProjects(m_library ? m_library->projects() : nullptr);
    }
    Q_EMIT libraryChanged();
    refresh();
}

void PhoneSessionsState::refresh() {
    std::vector<Uuid> ids;
    if (m_library)
        for (const Album& project : m_library->browsing()->sessions()) ids.push_back(project.id);
    const auto first = [&](int limit) {
        return std::vector<Uuid>(ids.begin(), ids.begin() + std::min<std::ptrdiff_t>(limit, std::ssize(ids)));
    };
    m_recent.setAlbums(first(kRecentSessionLimit));
    m_feedProjects.setAlbums(first(kFeedProjectLimit));
    if (int(ids.size()) == m_sessionCount) return;
    m_sessionCount = int(ids.size());
    Q_EMIT changed();
}

void PhoneSessionsState::open(const QString& id) {
    if (const auto album = parseId(id); album && m_library) m_library->navigation()->openProject(*album);
}

QVariantList PhoneSessionsState::menu(const QString& text) const {
    const auto id = parseId(text);
    if (!id || !m_library) return {};
    const Album* album = m_library->catalog().album(*id);
    if (!album) return {};
    const bool missing = m_library->upkeep()->missingProjects().contains(*id);
    const bool active = m_library->catalog().activeSessionID() == id;
    const QString key = idText(*id);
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
    if (!id || !m_library) return;
    if (command == QStringLiteral("open")) {
        m_library->navigation()->openProject(*id);
    } else if (command == QStringLiteral("shoot")) {
        m_library->cameraUse()->openSessionPanel(CameraUse::SessionTab::Camera, *id);
    } else if (command == QStringLiteral("deliver")) {
        m_library->cameraUse()->openSessionPanel(CameraUse::SessionTab::Deliver, *id);
    } else if (command == QStringLiteral("tether")) {
        m_library->setActiveSessionID(*id);
    }
}

void PhoneSessionsState::openLiveView() {
    if (m_library) m_library->cameraUse()->openLiveView({});
}

void PhoneSessionsState::pickToEdit() {
    if (!m_library) return;
    m_library->importer()->setPendingPickToEdit(true);
    m_library->pickPhotosOrFolders(localized(QT_TRANSLATE_NOOP("Velmora", "Nhập")), false,
                                   [held = QPointer<Library>(m_library.get())](Desktop::Chosen chosen) {
                                       if (!held) return;
                                       if (!chosen) {
                                           held->importer()->setPendingPickToEdit(false);
                                           return;
                                       }
                                       QList<QUrl> urls;
                                       for (const auto& path : *chosen)
                                           urls.append(QUrl::fromLocalFile(QString::fromStdString(path.string())));
                                       held->importer()->importFiles(urls, std::nullopt);
                                   });
}

}  // namespace velmora::ui
