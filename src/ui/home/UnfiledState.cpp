/*
 * Keeps the card of unfiled photos in step with the library and carries out its menu commands.
 * Changes of the catalog or the browsing lead to refresh, which reads the photo list again and
 * loads a cover only when the first photo is another one. The menu hands out commands together
 * with photo ids, and run receives them back, so an action works on what the menu showed and not
 * on a list refreshed since. Each part may be missing, and an action that lacks one does nothing.
 */
#include "home/UnfiledState.h"

#include "home/AlbumIds.h"
#include "home/CoverPicture.h"
#include "home/HomeMenus.h"
#include "library/Screens.h"
#include "util/Localized.h"

#include <QPointer>

namespace velmora::ui {
namespace {

// Shared by refresh and open, so that the card counts the same source the grid shows.
const LibrarySource kUnfiled = LibrarySource::fixed(LibrarySource::Kind::Unfiled);

}  // namespace

void UnfiledState::setCatalog(PhotoCatalog* catalog) {
    if (!m_catalog.hold(catalog)) return;
    m_catalog.follow({&PhotoCatalog::itemsChanged, &PhotoCatalog::albumsChanged}, this, &UnfiledState::refresh);
    Q_EMIT partsChanged();
    refresh();
}

void UnfiledState::setBrowsing(BrowsingState* browsing) {
    if (!m_browsing.hold(browsing)) return;
    Q_EMIT partsChanged();
    refresh();
}

void UnfiledState::setNavigation(Navigation* navigation) {
    if (m_navigation.hold(navigation)) Q_EMIT partsChanged();
}

void UnfiledState::setProjects(Projects* projects) {
    if (m_projects.hold(projects)) Q_EMIT partsChanged();
}

void UnfiledState::setQuestions(Questions* questions) {
    if (m_questions.hold(questions)) Q_EMIT partsChanged();
}

void UnfiledState::setTrashBin(TrashBin* trashBin) {
    if (m_trashBin.hold(trashBin)) Q_EMIT partsChanged();
}

// The count is announced before the cover is looked at, because photos can come or go while the
// first one, and so the cover, stays the same.
void UnfiledState::refresh() {
    if (!m_browsing) return;
    m_photos.clear();
    const auto photos = m_browsing->photos(kUnfiled);
    for (const PhotoRef& photo : photos) m_photos.push_back(photo->id);
    Q_EMIT changed();
    const std::optional<Uuid> key = photos.empty() ? std::nullopt : std::optional(photos.front()->id);
    if (key == m_coverKey) return;
    // Stored before loading starts, since the callback below compares its own key with this one.
    m_coverKey = key;
    // Always the quick thumbnail: the card shows what is on the disk, not the edits.
    if (key) {
        loadCover(this, *photos.front(), false, [this, key](QImage image) {
            // The picture can arrive after another refresh. If the first photo was A and is now B,
            // the late picture of A is dropped here and cannot replace the cover of B.
            if (key != m_coverKey) return;
            m_cover = std::move(image);
            Q_EMIT coverChanged();
        });
    }
}

// Both parts are checked before anything is set, so the source never changes without the screen
// following.
void UnfiledState::open() {
    if (!m_browsing || !m_navigation) return;
    m_browsing->setSource(kUnfiled);
    m_navigation->setViewMode(ViewMode::Grid);
    m_navigation->setScreen(Screen::Project);
}

QVariantList UnfiledState::menu() const {
    const std::string trash =
        localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Bỏ %n ảnh khỏi thư viện…"), m_photos.size());
    return {QVariantList{menuEntry({.title = QT_TRANSLATE_NOOP("Velmora", "Mở"),
                                    .icon = "arrow.up.forward.square",
                                    .command = "open"}),
                         menuEntry({.title = QT_TRANSLATE_NOOP("Velmora", "Gom thành dự án theo thư mục"),
                                    .icon = "folder.badge.plus",
                                    .command = "group"})},
            // The entry keeps the photos it counted, so the alert and the trash name the same ones.
            QVariantList{menuEntry({.title = nullptr,
                                    .icon = "trash",
                                    .destructive = true,
                                    .command = "trash",
                                    .ids = idTexts(m_photos),
                                    .text = trash})}};
}

// The ids matter only to "trash"; an unknown command is ignored.
void UnfiledState::run(const QString& command, const QStringList& ids) {
    if (command == QStringLiteral("open")) open();
    else if (command == QStringLiteral("group")) {
        if (m_projects) m_projects->groupUnfiledIntoProjects();
    } else if (command == QStringLiteral("trash")) askToTrash(ids);
}

void UnfiledState::askToTrash(const QStringList& texts) {
    // The set removes duplicates, so the number in the question is the number of distinct photos
    // handed to the bin.
    const std::set<Uuid> ids = parseIds(texts);
    if (ids.empty() || !m_questions) return;
    const std::string title = localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Bỏ %n ảnh khỏi thư viện?"), ids.size());
    // The answer comes through a callback that may run after the bin is gone, hence the guarded
    // pointer; the ids are captured by value for the same reason.
    QPointer<TrashBin> trashBin = m_trashBin.get();
    m_questions->ask(trashQuestion(title, [trashBin, ids] {
        if (trashBin) trashBin->trashPhotos(ids, false);  // the files stay on the disk
    }));
}

}  // namespace velmora::ui
