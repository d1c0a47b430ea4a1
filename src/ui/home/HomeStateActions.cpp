// The home screen's context menus and the deletion of picked projects and albums.
#include "home/AlbumIds.h"
#include "home/HomeMenus.h"
#include "home/HomeState.h"

#include "library/BrowsingState.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Projects.h"
#include "library/Questions.h"
#include "library/TrashBin.h"
#include "library/TrashEntry.h"
#include "library/Upkeep.h"
#include "util/Localized.h"

#include <algorithm>

namespace velmora::ui {
namespace {

bool isOtherAlbum(const Library& library, const Uuid& id) {
    const Album* album = library.catalog().album(id);
    return album && !album->kind.isSession();
}

// Every project and album of one deletion comes back with one undo, not only the last album.
void trashTogether(Library& library, const std::set<Uuid>& projects, const std::vector<Uuid>& albums) {
    std::set<Uuid> before;
    for (const TrashEntry& entry : library.catalog().trash()) before.insert(entry.id);
    if (!projects.empty()) library.trashBin()->trashProjects(projects);
    for (const Uuid& album : albums) library.trashBin()->trashAlbum(album);
    std::vector<Uuid> added;
    for (const TrashEntry& entry : library.catalog().trash())
        if (!before.contains(entry.id)) added.push_back(entry.id);
    if (!added.empty()) library.trashBin()->offerTrashUndo(added);
}

}  // namespace

QVariantList HomeState::menu(const QString& text) const {
    const auto id = parseId(text);
    if (!id || !m_library) return {};
    if (m_picked.contains(*id) && m_picked.size() > 1) return groupMenu();
    const QString key = idText(*id);
    const bool missing = m_library->upkeep()->missingProjects().contains(*id);
    const bool active = m_library->catalog().activeSessionID() == id;
    return {
        QVariantList{
            menuEntry({.title = QT_TRANSLATE_NOOP("Velmora", "Mở"),
                       .icon = "arrow.up.forward.square",
                       .command = "open",
                       .id = key}),
            menuEntry(
                {.title = QT_TRANSLATE_NOOP("Velmora", "Đổi tên…"), .icon = "pencil", .command = "rename", .id = key}),
            menuEntry({.title = QT_TRANSLATE_NOOP("Velmora", "Ảnh chụp có dây vào dự án này"),
                       .icon = "cable.connector",
                       .enabled = !missing && !active,
                       .command = "tether",
                       .id = key}),
            menuEntry({.title = QT_TRANSLATE_NOOP("Velmora", "Mở thư mục dự án"),
                       .icon = "folder",
                       .enabled = !missing,
                       .command = "reveal",
                       .id = key}),
        },
        QVariantList{
            menuEntry({.title = QT_TRANSLATE_NOOP("Velmora", "Xóa dự án…"),
                       .icon = "trash",
                       .destructive = true,
                       .command = "deleteProject",
                       .id = key}),
        }};
}

QVariantList HomeState::albumMenu(const QString& text) const {
    const auto id = parseId(text);
    if (!id || !m_library) return {};
    if (m_picked.contains(*id) && m_picked.size() > 1) return groupMenu();
    const QString key = idText(*id);
    return {QVariantList{menuEntry(
                {.title = QT_TRANSLATE_NOOP("Velmora", "Đổi tên…"), .icon = "pencil", .command = "rename", .id = key})},
            QVariantList{menuEntry({.title = QT_TRANSLATE_NOOP("Velmora", "Xóa album…"),
                                    .icon = "trash",
                                    .destructive = true,
                                    .command = "deleteAlbum",
                                    .id = key})}};
}

QVariantList HomeState::groupMenu() const {
    const std::string title = localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Xóa %n mục…"), m_picked.size());
    // The entry keeps the picks as they were when the menu opened.
    return {QVariantList{menuEntry({.title = nullptr,
                                    .icon = "trash",
                                    .destructive = true,
                                    .command = "deletePicked",
                                    .ids = picked(),
                                    .text = title})}};
}

void HomeState::run(const QString& command, const QString& text, const QStringList& ids) {
    if (!m_library) return;
    if (command == QStringLiteral("deletePicked")) {
        deletePicked(ids);
        return;
    }
    const auto id = parseId(text);
    if (!id) return;
    if (command == QStringLiteral("open")) {
        m_library->navigation()->openProject(*id);
    } else if (command == QStringLiteral("rename")) {
        startRenaming(text);
    } else if (command == QStringLiteral("tether")) {
        m_library->setActiveSessionID(*id);  // which points the camera at the project
    } else if (command == QStringLiteral("reveal")) {
        if (const Album* album = m_library->catalog().album(*id)) m_library->projects()->revealSession(*album);
    } else if (command == QStringLiteral("deleteProject")) {
        m_library->trashBin()->deleteProjectsAsking({*id});
    } else if (command == QStringLiteral("deleteAlbum")) {
        m_library->trashBin()->deleteAlbumAsking(*id);
    }
}

void HomeState::deletePicked(const QStringList& texts) {
    if (!m_library) return;
    std::set<Uuid> projects;
    for (const Album& project : m_library->browsing()->sessions()) projects.insert(project.id);
    std::set<Uuid> chosenProjects;
    std::vector<Uuid> albums;
    for (const Uuid& id : parseIds(texts)) {
        if (projects.contains(id)) chosenProjects.insert(id);
        else if (isOtherAlbum(*m_library, id)) albums.push_back(id);
    }
    if (albums.empty()) {
        m_library->trashBin()->deleteProjectsAsking(chosenProjects);
    } else if (albums.size() == 1 && chosenProjects.empty()) {
        m_library->trashBin()->deleteAlbumAsking(albums.front());
    } else {
        confirmDeletion(chosenProjects, albums, texts);
    }
}

void HomeState::confirmDeletion(const std::set<Uuid>& projects, const std::vector<Uuid>& albums,
                                const QStringList& ids) {
    const std::string title =
        projects.empty() ? localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Xóa %n album?"), albums.size())
                         : localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Xóa %n dự án và %@?"), projects.size(),
                                          {localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "%n album"), albums.size())});
    QPointer<HomeState> self(this);
    HeldLibrary library = m_library;
    m_library->questions()->ask(trashQuestion(title, [self, library, projects, albums, ids] {
        if (!library) return;
        trashTogether(*library, projects, albums);
        if (self) {
            std::set<Uuid> picked = self->m_picked;
            for (const Uuid& id : parseIds(ids)) picked.erase(id);
            self->setPicked(std::move(picked), self->m_anchor);
        }
    }));
}

}  // namespace velmora::ui
