// The questions asked before projects, albums and photos go to the trash.
#include "library/BrowsingState.h"
#include "library/LibraryAlert.h"
#include "library/PhotoCatalog.h"
#include "library/Questions.h"
#include "library/TrashBin.h"
#include "library/Upkeep.h"
#include "util/Localized.h"

#include <algorithm>
#include <functional>

namespace velmora {
namespace {

// These hold the source texts; the macro only marks them for translation. The lookup happens in
// localized() when a question is built, so they must not be shown directly.
const char* const kToTrash = QT_TRANSLATE_NOOP("Velmora", "Chuyển vào Thùng rác");
const char* const kCancel = QT_TRANSLATE_NOOP("Velmora", "Hủy");
const char* const kRestorable = QT_TRANSLATE_NOOP("Velmora", "Chuyển vào Thùng rác, khôi phục được trong 30 ngày.");

// Every removal question: a warning whose first button acts and whose second is "Hủy".
LibraryAlert question(std::string title, std::string message, std::function<void()> act,
                      const char* button = kToTrash) {
    // The alert's text argument is ignored, as there is no text field. No action is set for
    // cancelling: answerAlert then just closes the question.
    return {.title = std::move(title),
            .message = std::move(message),
            .confirmButton = localized(button),
            .cancelButton = localized(kCancel),
            .textField = std::nullopt,
            .warning = true,
            .confirmed = [act = std::move(act)](const std::string&) { act(); }};
}

}  // namespace

// Ids that name no project are dropped first, and without any left no question appears. The title
// and message depend on how many projects remain and whether one is live.
void TrashBin::deleteProjectsAsking(const std::set<Uuid>& ids) {
    std::vector<Album> targets;
    for (const Album& project : m_parts.browsing.sessions())
        if (ids.contains(project.id)) targets.push_back(project);
    if (targets.empty()) return;

    // A set, so a photo shared by the chosen projects counts once: lists 1, 2, 3 and 3, 4 give
    // four photos.
    std::set<Uuid> photos;
    bool anyLive = false;
    for (const Album& project : targets) {
        photos.insert(project.photoIDs.begin(), project.photoIDs.end());
        anyLive = anyLive || (project.live && project.live->on);
    }
    std::string title;
    // The count comes before the live wording, which names a single project. With several
    // projects, the live warning appears only in the message below.
    if (targets.size() > 1) title = localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Xóa %n dự án?"), targets.size());
    else if (anyLive)
        title = localized(QT_TRANSLATE_NOOP("Velmora", "Dự án “%@” đang live — vẫn xoá?"), {targets.front().name});
    else title = localized(QT_TRANSLATE_NOOP("Velmora", "Xóa dự án “%@”?"), {targets.front().name});
    std::string message = localizedCount(QT_TRANSLATE_N_NOOP("Velmora",
                                                             "%n ảnh và các chỉnh sửa vào Thùng rác, khôi phục được "
                                                             "trong 30 ngày. File ảnh gốc trên ổ đĩa vẫn giữ nguyên."),
                                         photos.size());
    if (anyLive)
        message += "\n\n" + localized(QT_TRANSLATE_NOOP("Velmora",
                                                        "Dự án đang gửi ảnh live cho khách: ảnh chụp tiếp sẽ "
                                                        "không lên album nữa. Album trên Nimbra vẫn còn, khách "
                                                        "vẫn xem được ảnh đã gửi."));
    // Only ids go into the callback. trashProjects looks the projects up again on confirmation, so
    // it works on their state at that time and skips any that have gone.
    std::set<Uuid> chosen;
    for (const Album& project : targets) chosen.insert(project.id);
    m_parts.questions.ask(question(title, message, [this, chosen] { trashProjects(chosen); }));
}

void TrashBin::deleteAlbumAsking(const Uuid& id) {
    const Album* found = m_parts.catalog.album(id);
    if (!found) return;
    // `found` serves only to build the text now; the callback keeps the id, and trashAlbum does
    // nothing if the album has gone by then.
    m_parts.questions.ask(
        question(localized(QT_TRANSLATE_NOOP("Velmora", "Xóa album “%@”?"), {found->name}),
                 localized(kRestorable) + " " +
                     localized(QT_TRANSLATE_NOOP("Velmora", "Ảnh trong album vẫn còn trong thư viện và trên ổ đĩa.")),
                 [this, id] { trashAlbum(id); }));
}

void TrashBin::trash(const std::set<Uuid>& ids) {
    // Must come before the test below, since all_of is true for an empty set and would lead to a
    // question about no photos.
    if (ids.empty()) return;
    // Only a selection that is missing entirely gets the permanent question. With 2 of 5 photos
    // missing, the usual one asks about 5; trashPhotos then puts 3 into an entry and removes 2 for
    // good.
    if (std::all_of(ids.begin(), ids.end(),
                    [&](const Uuid& id) { return m_parts.upkeep.missingPhotos().contains(id); })) {
        deleteMissingAsking(ids);
        return;
    }
    // Confirming passes true to trashPhotos, so the files move too and virtual copies of the
    // chosen originals go with them.
    m_parts.questions.ask(
        question(localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Xóa %n ảnh và file gốc?"), ids.size()),
                 localized(QT_TRANSLATE_NOOP("Velmora",
                                             "Ảnh và file gốc vào Thùng rác của Velmora, khôi phục "
                                             "được trong 30 ngày (sau đó file bị xóa hẳn).")),
                 [this, ids] { trashPhotos(ids, true); }));
}

// Differs from trash() in passing false: files stay in place, and virtual copies that were not
// chosen stay in the library.
void TrashBin::removeFromLibraryAsking(const std::set<Uuid>& ids) {
    if (ids.empty()) return;
    if (std::all_of(ids.begin(), ids.end(),
                    [&](const Uuid& id) { return m_parts.upkeep.missingPhotos().contains(id); })) {
        deleteMissingAsking(ids);
        return;
    }
    m_parts.questions.ask(question(
        localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Xóa %n ảnh khỏi thư viện?"), ids.size()),
        localized(kRestorable) + " " + localized(QT_TRANSLATE_NOOP("Velmora", "File gốc vẫn giữ nguyên trên ổ đĩa.")),
        [this, ids] { trashPhotos(ids, false); }));
}

// Shared by trash() and removeFromLibraryAsking(). The callback has no special path for deletion:
// trashPhotos checks again which photos are missing, so one no longer listed as missing when the
// user confirms becomes a normal trash entry.
void TrashBin::deleteMissingAsking(const std::set<Uuid>& ids) {
    m_parts.questions.ask(question(
        localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Xóa hẳn %n ảnh đã bị xóa?"), ids.size()),
        localized(QT_TRANSLATE_NOOP("Velmora",
                                    "File của các ảnh này không còn trên ổ đĩa. Ảnh và chỉnh "
                                    "sửa bị xóa hẳn khỏi thư viện, không vào Thùng rác.")),
        [this, ids] { trashPhotos(ids, false); }, QT_TRANSLATE_NOOP("Velmora", "Xóa hẳn")));
}

}  // namespace velmora
