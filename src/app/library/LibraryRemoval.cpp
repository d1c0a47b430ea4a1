// Removing photos from the library, and the questions asked before projects, albums and photos
// go to the trash.
#include "library/Library.h"
#include "library/ThumbnailStore.h"
#include "util/Localized.h"

#include <algorithm>

namespace velmora {
namespace {

std::string count(std::size_t n) { return std::to_string(n); }

const char* const kToTrash = QT_TRANSLATE_NOOP("Velmora", "Chuyển vào Thùng rác");
const char* const kCancel = QT_TRANSLATE_NOOP("Velmora", "Hủy");
const char* const kRestorable = QT_TRANSLATE_NOOP("Velmora", "Chuyển vào Thùng rác, khôi phục được trong 30 ngày.");

}  // namespace

void Library::removeFromLibrary(const std::set<Uuid>& ids, bool keepCloud) {
    if (!keepCloud) {
        std::vector<Uuid> every;
        for (const Album& a : m_albums) every.push_back(a.id);
        unpublish(ids, every);
    }
    std::erase_if(m_items, [&](const PhotoRef& item) { return ids.contains(item->id); });
    Q_EMIT itemsChanged();
    for (const Uuid& id : ids) {
        const auto held = m_byID.find(id);
        if (held == m_byID.end()) continue;
        // A virtual copy never takes away the path of the photo it copies.
        if (const auto byPath = m_byPath.find(held->second->url.string());
            byPath != m_byPath.end() && byPath->second == held->second)
            m_byPath.erase(byPath);
        m_byID.erase(held);
        if (!keepCloud) ThumbnailStore::shared().forget(id);
    }
    for (Album& a : m_albums) std::erase_if(a.photoIDs, [&](const Uuid& id) { return ids.contains(id); });
    Q_EMIT albumsChanged();
    refreshVisible(true);
    scheduleSave();
}

void Library::deleteProjectsAsking(const std::set<Uuid>& ids) {
    std::vector<Album> targets;
    for (const Album& project : sessions())
        if (ids.contains(project.id)) targets.push_back(project);
    if (targets.empty()) return;

    std::set<Uuid> photos;
    bool anyLive = false;
    for (const Album& project : targets) {
        photos.insert(project.photoIDs.begin(), project.photoIDs.end());
        anyLive = anyLive || (project.live && project.live->on);
    }
    std::string title;
    if (targets.size() > 1)
        title = localized(QT_TRANSLATE_NOOP("Velmora", "Xóa %lld dự án?"), {count(targets.size())});
    else if (anyLive)
        title = localized(QT_TRANSLATE_NOOP("Velmora", "Dự án “%@” đang live — vẫn xoá?"), {targets.front().name});
    else
        title = localized(QT_TRANSLATE_NOOP("Velmora", "Xóa dự án “%@”?"), {targets.front().name});
    std::string message = localized(QT_TRANSLATE_NOOP("Velmora", "%lld ảnh và các chỉnh sửa vào Thùng rác, khôi phục được "
                                                                  "trong 30 ngày. File ảnh gốc trên ổ đĩa vẫn giữ nguyên."),
                                    {count(photos.size())});
    if (anyLive)
        message += "\n\n" + localized(QT_TRANSLATE_NOOP("Velmora", "Dự án đang gửi ảnh live cho khách: ảnh chụp tiếp sẽ "
                                                                   "không lên album nữa. Album trên Nimbra vẫn còn, khách "
                                                                   "vẫn xem được ảnh đã gửi."));
    std::set<Uuid> chosen;
    for (const Album& project : targets) chosen.insert(project.id);
    showAlert({.title = title,
               .message = message,
               .confirmButton = localized(kToTrash),
               .cancelButton = localized(kCancel),
               .textField = std::nullopt,
               .warning = true,
               .confirmed = [this, chosen](const std::string&) { trashProjects(chosen); }});
}

void Library::deleteAlbumAsking(const Uuid& id) {
    const Album* found = album(id);
    if (!found) return;
    showAlert({.title = localized(QT_TRANSLATE_NOOP("Velmora", "Xóa album “%@”?"), {found->name}),
               .message = localized(kRestorable) + " " +
                          localized(QT_TRANSLATE_NOOP("Velmora", "Ảnh trong album vẫn còn trong thư viện và trên ổ đĩa.")),
               .confirmButton = localized(kToTrash),
               .cancelButton = localized(kCancel),
               .textField = std::nullopt,
               .warning = true,
               .confirmed = [this, id](const std::string&) { trashAlbum(id); }});
}

void Library::trash(const std::set<Uuid>& ids) {
    if (ids.empty()) return;
    if (std::all_of(ids.begin(), ids.end(), [&](const Uuid& id) { return m_missingPhotos.contains(id); })) {
        deleteMissingAsking(ids);
        return;
    }
    showAlert({.title = localized(QT_TRANSLATE_NOOP("Velmora", "Xóa %lld ảnh và file gốc?"), {count(ids.size())}),
               .message = localized(QT_TRANSLATE_NOOP("Velmora", "Ảnh và file gốc vào Thùng rác của Velmora, khôi phục "
                                                                 "được trong 30 ngày (sau đó file bị xóa hẳn).")),
               .confirmButton = localized(kToTrash),
               .cancelButton = localized(kCancel),
               .textField = std::nullopt,
               .warning = true,
               .confirmed = [this, ids](const std::string&) { trashPhotos(ids, true); }});
}

void Library::removeFromLibraryAsking(const std::set<Uuid>& ids) {
    if (ids.empty()) return;
    if (std::all_of(ids.begin(), ids.end(), [&](const Uuid& id) { return m_missingPhotos.contains(id); })) {
        deleteMissingAsking(ids);
        return;
    }
    showAlert({.title = localized(QT_TRANSLATE_NOOP("Velmora", "Xóa %lld ảnh khỏi thư viện?"), {count(ids.size())}),
               .message = localized(kRestorable) + " " +
                          localized(QT_TRANSLATE_NOOP("Velmora", "File gốc vẫn giữ nguyên trên ổ đĩa.")),
               .confirmButton = localized(kToTrash),
               .cancelButton = localized(kCancel),
               .textField = std::nullopt,
               .warning = true,
               .confirmed = [this, ids](const std::string&) { trashPhotos(ids, false); }});
}

void Library::deleteMissingAsking(const std::set<Uuid>& ids) {
    showAlert({.title = localized(QT_TRANSLATE_NOOP("Velmora", "Xóa hẳn %lld ảnh đã bị xóa?"), {count(ids.size())}),
               .message = localized(QT_TRANSLATE_NOOP("Velmora", "File của các ảnh này không còn trên ổ đĩa. Ảnh và chỉnh "
                                                                 "sửa bị xóa hẳn khỏi thư viện, không vào Thùng rác.")),
               .confirmButton = localized(QT_TRANSLATE_NOOP("Velmora", "Xóa hẳn")),
               .cancelButton = localized(kCancel),
               .textField = std::nullopt,
               .warning = true,
               .confirmed = [this, ids](const std::string&) { trashPhotos(ids, false); }});
}

}  // namespace velmora
