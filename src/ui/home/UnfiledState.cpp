#include "home/UnfiledState.h"

#include "home/AlbumIds.h"
#include "home/CoverPicture.h"
#include "home/HomeMenus.h"
#include "kit/LibraryBinding.h"

#include "library/BrowsingState.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Projects.h"
#include "library/Questions.h"
#include "library/Screens.h"
#include "library/TrashBin.h"
#include "util/Localized.h"

namespace velmora::ui {
namespace {

const LibrarySource kUnfiled = LibrarySource::fixed(LibrarySource::Kind::Unfiled);

}  // namespace

void UnfiledState::setLibrary(Library* library) {
    if (!bindLibrary(m_library, library, this, {},
                     {.catalog = {&PhotoCatalog::itemsChanged, &PhotoCatalog::albumsChanged}}, [this] { refresh(); }))
        return;
    Q_EMIT libraryChanged();
    refresh();
}

void UnfiledState::refresh() {
    if (!m_library) return;
    m_photos.clear();
    const auto photos = m_library->browsing()->photos(kUnfiled);
    for (const PhotoRef& photo : photos) m_photos.push_back(photo->id);
    Q_EMIT changed();
    const std::optional<Uuid> key = photos.empty() ? std::nullopt : std::optional(photos.front()->id);
    if (key == m_coverKey) return;
    m_coverKey = key;
    // Always the quick thumbnail: the card shows what is on the disk, not the edits.
    if (key) {
        loadCover(this, *photos.front(), false, [this, key](QImage image) {
            if (key != m_coverKey) return;
            m_cover = std::move(image);
            Q_EMIT coverChanged();
        });
    }
}

void UnfiledState::open() {
    if (!m_library) return;
    m_library->browsing()->setSource(kUnfiled);
    m_library->navigation()->setViewMode(ViewMode::Grid);
    m_library->navigation()->setScreen(Screen::Project);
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

void UnfiledState::run(const QString& command, const QStringList& ids) {
    if (!m_library) return;
    if (command == QStringLiteral("open")) open();
    else if (command == QStringLiteral("group")) m_library->projects()->groupUnfiledIntoProjects();
    else if (command == QStringLiteral("trash")) askToTrash(ids);
}

void UnfiledState::askToTrash(const QStringList& texts) {
    const std::set<Uuid> ids = parseIds(texts);
    if (ids.empty()) return;
    const std::string title = localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Bỏ %n ảnh khỏi thư viện?"), ids.size());
    HeldLibrary library = m_library;
    m_library->questions()->ask(trashQuestion(title, [library, ids] {
        if (library) library->trashBin()->trashPhotos(ids, false);  // the files stay on the disk
    }));
}

}  // namespace velmora::ui
