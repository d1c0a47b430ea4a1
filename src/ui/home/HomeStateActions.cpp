// The home screen's context menus and the deletion of picked projects and albums.
#include "home/AlbumIds.h"
#include "home/HomeMenus.h"
#include "home/HomeState.h"

#include "library/TrashEntry.h"
#include "util/Localized.h"

#include <algorithm>

namespace velmora::ui {
namespace {

// An id the catalog doesn't know gives false as well, so deletePicked leaves out an album that has
// gone since the menu was opened.
bool isOtherAlbum(const PhotoCatalog& catalog, const Uuid& id) {
    const Album* album = catalog.album(id);
    return album && !album->kind.isSession();
}

// Every project and album of one deletion comes back with one undo, not only the last album.
void trashTogether(const PhotoCatalog& catalog, TrashBin& trashBin, const std::set<Uuid>& projects,
                   const std::vector<Uuid>& albums) {
    // The ids already in the trash are the only way to tell this deletion's entries from older
    // ones, so they are read before anything is trashed. With A and B there before and A, B, C and
    // D after, the undo covers C and D.
    std::set<Uuid> before;
    for (const TrashEntry& entry : catalog.trash()) before.insert(entry.id);
    if (!projects.empty()) trashBin.trashProjects(projects);
    for (const Uuid& album : albums) trashBin.trashAlbum(album);
    std::vector<Uuid> added;
    for (const TrashEntry& entry : catalog.trash())
        if (!before.contains(entry.id)) added.push_back(entry.id);
    if (!added.empty()) trashBin.offerTrashUndo(added);
}

}  // namespace

// Builds the menu as a list of sections, with the deletion in a section of its own. Each command
// word is compared literally in run, so a word changed here must change there too.
QVariantList HomeState::menu(const QString& text) const {
    const auto id = parseId(text);
    if (!id || !ready()) return {};
    // An item inside a pick of several stands for the whole pick; an item outside it, or the only
    // one picked, gets its own menu.
    if (m_picked.contains(*id) && m_picked.size() > 1) return groupMenu();
    const QString key = idText(*id);
    // Without m_upkeep no project counts as missing, so the folder entry stays enabled.
    const bool missing = m_upkeep && m_upkeep->missingProjects().contains(*id);
    const bool active = m_catalog->activeSessionID() == id;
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
    if (!id || !ready()) return {};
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

// Both callers come here only with more than one item picked, so the count is at least 2. The
// counted text is finished here and travels in text, which is why title stays null.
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

// Carries out the command of a menu entry. Only deletePicked reads ids; the others take text as
// one id and do nothing when it doesn't parse. An unknown command is ignored.
void HomeState::run(const QString& command, const QString& text, const QStringList& ids) {
    if (!ready()) return;
    // This comes before text is parsed because the group entry sets no id; parsing first would end
    // the call before the deletion.
    if (command == QStringLiteral("deletePicked")) {
        deletePicked(ids);
        return;
    }
    const auto id = parseId(text);
    if (!id) return;
    if (command == QStringLiteral("open")) {
        if (m_navigation) m_navigation->openProject(*id);
    } else if (command == QStringLiteral("rename")) {
        startRenaming(text);
    } else if (command == QStringLiteral("tether")) {
        if (m_projects) m_projects->setActiveSession(*id);  // which points the camera at the project
    } else if (command == QStringLiteral("reveal")) {
        // The album is looked up again at the click, as it may have left the catalog while the
        // menu was open.
        if (const Album* album = m_catalog->album(*id); album && m_projects) m_projects->revealSession(*album);
    } else if (command == QStringLiteral("deleteProject")) {
        if (m_trashBin) m_trashBin->deleteProjectsAsking({*id});
    } else if (command == QStringLiteral("deleteAlbum")) {
        if (m_trashBin) m_trashBin->deleteAlbumAsking(*id);
    }
}

// Sorts the ids into projects and other albums, then chooses the question: two projects go to
// deleteProjectsAsking, one album alone to deleteAlbumAsking, and one project with one album, or
// two albums, to confirmDeletion.
void HomeState::deletePicked(const QStringList& texts) {
    if (!ready() || !m_trashBin) return;
    std::set<Uuid> projects;
    // A session that m_browsing doesn't list is neither a project here nor another album, so it is
    // left out of the deletion.
    for (const Album& project : m_browsing->sessions()) projects.insert(project.id);
    std::set<Uuid> chosenProjects;
    std::vector<Uuid> albums;
    for (const Uuid& id : parseIds(texts)) {
        if (projects.contains(id)) chosenProjects.insert(id);
        else if (isOtherAlbum(*m_catalog, id)) albums.push_back(id);
    }
    if (albums.empty()) {
        m_trashBin->deleteProjectsAsking(chosenProjects);
    } else if (albums.size() == 1 && chosenProjects.empty()) {
        m_trashBin->deleteAlbumAsking(albums.front());
    } else {
        confirmDeletion(chosenProjects, albums, texts);
    }
}

void HomeState::confirmDeletion(const std::set<Uuid>& projects, const std::vector<Uuid>& albums,
                                const QStringList& ids) {
    // Here albums is never empty, and without projects it holds at least two. Two projects and one
    // album fill the second form: the inner count becomes "1 album" and takes the place of %@.
    const std::string title =
        projects.empty() ? localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Xóa %n album?"), albums.size())
                         : localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Xóa %n dự án và %@?"), projects.size(),
                                          {localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "%n album"), albums.size())});
    if (!m_questions) return;
    // The answer comes later, when the screen, the catalog or the bin may be gone; the guarded
    // pointers are null then. The id lists are captured by value because the references end with
    // this call.
    QPointer<HomeState> self(this);
    QPointer<const PhotoCatalog> catalog = m_catalog.get();
    QPointer<TrashBin> trashBin = m_trashBin.get();
    m_questions->ask(trashQuestion(title, [self, catalog, trashBin, projects, albums, ids] {
        if (!catalog || !trashBin) return;
        trashTogether(*catalog, *trashBin, projects, albums);
        // The deletion needs only the catalog and the bin, so it goes through even when the screen
        // has gone; just the pick is left alone then.
        if (self) {
            // Starts from the pick as it is now, not as it was when the question opened: asked
            // about A and B with C picked since, C stays picked.
            std::set<Uuid> picked = self->m_picked;
            for (const Uuid& id : parseIds(ids)) picked.erase(id);
            self->setPicked(std::move(picked), self->m_anchor);
        }
    }));
}

}  // namespace velmora::ui
