// Exported files sent to a cloud album. An export job that asked for Nimbra hands its files to
// the project's live album, else to its delivered album, made on first use. The upload-to-album
// sheet sends picked exports to the project that bears the title, else to the album made earlier
// for the same folders, else to a new one. Every file goes with replace on: a photo the album
// holds under the same uid is replaced, not added twice.
#include "library/Exports.h"

#include "delivery/AlbumKind.h"
#include "delivery/LiveAlbumOptions.h"
#include "delivery/LiveGallery.h"
#include "delivery/LiveShare.h"
#include "library/Album.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "service/Api.h"
#include "util/Localized.h"

#include <QPointer>
#include <QString>

#include <algorithm>
#include <array>
#include <set>

#include <qcoro/qcorotask.h>

namespace velmora {

namespace {

// Titles are compared in Unicode composed form, because the same accented title can arrive in
// different bytes: an "é" stored as one code point equals an "e" followed by a combining accent.
// Upper and lower case still differ.
bool sameTitle(const std::string& a, const std::string& b) {
    if (a == b) return true;
    return QString::fromStdString(a).normalized(QString::NormalizationForm_C) ==
           QString::fromStdString(b).normalized(QString::NormalizationForm_C);
}

}  // namespace

// Keeps the order and any duplicates of the input. The extension is compared in lower case, so
// "A.JPG" passes and "a.dng" is dropped. Callers build their folder key from this filtered list.
std::vector<std::filesystem::path> Exports::uploadable(const std::vector<std::filesystem::path>& files) {
    static constexpr std::array<std::string_view, 6> kSendable{".jpg", ".jpeg", ".heic", ".png", ".tif", ".tiff"};
    std::vector<std::filesystem::path> kept;
    for (const auto& file : files) {
        std::string extension = file.extension().string();
        // The unsigned char parameter matters: passing a negative char to tolower is undefined
        // behaviour, and bytes of non-ASCII names can be negative.
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        if (std::find(kSendable.begin(), kSendable.end(), extension) == kSendable.end()) continue;
        // With the error code overload a file that vanished or cannot be read counts as not
        // regular and is left out, where the other overload would throw.
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) kept.push_back(file);
    }
    return kept;
}

// The set sorts the folders and drops repeats, so the key does not depend on the order of the
// files: /b/2.jpg, /a/1.jpg and /b/3.jpg give "/a|/b". Albums are remembered under this key, so
// another format would no longer find the ones stored before.
std::string Exports::folderKey(const std::vector<std::filesystem::path>& files) {
    std::set<std::string> folders;
    for (const auto& file : files) folders.insert(file.parent_path().string());
    std::string key;
    for (const std::string& folder : folders) key += (key.empty() ? "" : "|") + folder;
    return key;
}

// Only session albums count, and the first match in catalog order wins; null when none bears the
// title. The pointer leads into the catalog's list, so take the id before anything that may change
// the albums.
const Album* Exports::projectTitled(const std::string& title) const {
    for (const Album& album : m_parts.catalog.albums())
        if (album.kind.isSession() && sameTitle(album.name, title)) return &album;
    return nullptr;
}

// Finds the library photo a file was exported from by looking up its path in the export history.
// The photo's id then becomes the uid, which lets a later upload replace the earlier one.
ExportedPhoto Exports::exportedFile(const std::filesystem::path& file) const {
    const std::string path = file.string();
    for (const ExportRecord& record : exportHistory())
        for (const ExportRecord::File& written : record.files) {
            // A record without a photo, with an unreadable id or with a photo no longer in the
            // catalog does not end the search; another record of the same path may still match.
            if (written.path != path || !written.photo) continue;
            const auto id = Uuid::parse(*written.photo);
            if (const PhotoRef item = id ? m_parts.catalog.photo(*id) : nullptr)
                return {item->id.string(), item->name(), file};
        }
    return ExportedPhoto::forFile(file);
}

// Tells which album uploadExported would use without creating one; nothing means it would make a
// new one. Both must choose in the same order, or the answer differs from where the files go.
std::optional<LiveGallery> Exports::exportUploadAlbum(const std::vector<std::filesystem::path>& files,
                                                      const std::string& title) const {
    // A title that matches a project settles the answer: if that project has neither album, the
    // folders are not consulted.
    if (const Album* project = projectTitled(title)) return project->live ? project->live : project->delivery;
    const auto& folders = m_uploads.liveShare().folders();
    const auto found = folders.find(folderKey(uploadable(files)));
    if (found == folders.end()) return std::nullopt;
    return found->second;
}

// The title and options are taken by value so they live in the coroutine's own frame while the
// request runs. Without options a default request is sent.
QCoro::Task<API::Reply<LiveGallery>> Exports::createEditedAlbum(std::string title,
                                                                std::optional<LiveAlbumOptions> options) {
    LiveShare& engine = m_uploads.liveShare();
    const LiveAlbumRequest request = options ? options->request() : LiveAlbumRequest{};
    co_return co_await engine.create(title, request);
}

// Starts the task without waiting for it. A QCoro task runs at once up to its first suspension and
// goes on after its handle is dropped; it holds its own copies of the files and the id.
void Exports::sendToNimbra(const std::vector<ExportedPhoto>& files, const Uuid& project,
                           std::optional<LiveAlbumOptions> options) {
    [[maybe_unused]] auto task = sendToNimbraTask(files, project, std::move(options));
}

QCoro::Task<> Exports::sendToNimbraTask(std::vector<ExportedPhoto> files, Uuid projectID,
                                        std::optional<LiveAlbumOptions> options) {
    const Album* project = m_parts.catalog.album(projectID);
    if (!project || files.empty()) co_return;
    std::optional<LiveGallery> gallery = project->live ? project->live : project->delivery;
    if (!gallery) {
        // This object may be destroyed while the album is being created, so the guard is checked
        // before any member is touched after the wait.
        QPointer<Exports> self(this);
        auto creation = createEditedAlbum(editedAlbumTitle(project->name), std::move(options));
        auto created = co_await creation;
        if (!self) co_return;
        if (!created) {
            m_parts.navigation.setLastMessage(m_uploads.liveShare().report(created.error()));
            co_return;
        }
        PhotoCatalog& catalog = m_parts.catalog;
        // Looked up again by id: the catalog may have changed during the wait, so the pointer from
        // before it must not be used.
        Album* found = catalog.albumToChange(projectID);
        if (!found) co_return;  // the project went meanwhile: the new album stays unused
        // Stored and saved before the files are queued, so the next hand-off for this project
        // finds the album and makes no second one.
        found->delivery = *created;
        catalog.announce(PhotoCatalog::Change::Albums);
        m_parts.catalog.scheduleSave();
        gallery = *created;
    }
    // True also remembers the settings each photo was sent with.
    queueExported(files, *gallery, true);
    m_parts.navigation.setLastMessage(
        localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Đang tải %n ảnh đã chỉnh lên Nimbra"), (long long)files.size()));
}

QCoro::Task<> Exports::uploadExported(std::vector<std::filesystem::path> files, std::string title,
                                      std::optional<LiveAlbumOptions> options) {
    const std::vector<std::filesystem::path> kept = uploadable(files);
    if (kept.empty()) {
        m_parts.navigation.setLastMessage(
            localized(QT_TRANSLATE_NOOP("Velmora", "Không còn ảnh nào để tải lên (tệp đã bị xoá hoặc di chuyển?)")));
        co_return;
    }
    std::vector<ExportedPhoto> exported;
    const Album* project = projectTitled(title);
    // For a project the files count as its photos, so the grid shows them as sent.
    for (const auto& file : kept) exported.push_back(project ? exportedFile(file) : ExportedPhoto::forFile(file));
    if (project) {
        // From here the project's task picks or makes the album and shows the message. The id is
        // copied into that task, so the project pointer is not needed past this call.
        co_await sendToNimbraTask(std::move(exported), project->id, std::move(options));
        co_return;
    }
    const std::string key = folderKey(kept);
    LiveShare& engine = m_uploads.liveShare();
    std::optional<LiveGallery> gallery;
    // The key comes from the files that passed the filter, as in exportUploadAlbum; unfiltered
    // files could add a folder and miss the album.
    if (const auto found = engine.folders().find(key); found != engine.folders().end()) gallery = found->second;
    if (!gallery) {
        QPointer<Exports> self(this);
        auto creation = createEditedAlbum(editedAlbumTitle(title), std::move(options));
        auto created = co_await creation;
        if (!self) co_return;
        if (!created) {
            m_parts.navigation.setLastMessage(m_uploads.liveShare().report(created.error()));
            co_return;
        }
        // Ties the new album to these folders, so a later upload from the same set of folders
        // reuses it, even under another title that matches no project.
        m_uploads.liveShare().setFolder(key, *created);
        m_uploads.liveShare().save();
        gallery = *created;
    }
    queueExported(exported, *gallery, false);
    m_parts.navigation.setLastMessage(
        localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Đang tải %n ảnh lên Nimbra"), exported.size()));
}

void Exports::queueExported(const std::vector<ExportedPhoto>& files, const LiveGallery& gallery, bool storePrints) {
    LiveShare& engine = m_uploads.liveShare();
    for (const ExportedPhoto& exported : files) {
        // A gallery that does not say whether it takes full size counts as not full.
        engine.enqueue(exported.file, exported.name, exported.uid, gallery.id,
                       {.full = gallery.full.value_or(false), .replace = true});
        // Prints belong to catalog photos. Even when they are wanted, a uid that does not parse or
        // names a photo no longer in the catalog is queued without one.
        if (!storePrints) continue;
        const auto id = Uuid::parse(exported.uid);
        if (const PhotoRef item = id ? m_parts.catalog.photo(*id) : nullptr)
            engine.rememberPrint(item->settings(), gallery.id, *id);
    }
}

// Lets afterExport leave out photos that a waiting live album will receive by its own route.
bool Exports::awaitsExport(const Uuid& photo) const { return m_uploads.liveShare().awaitsExport(photo); }

}  // namespace velmora
