// Trashing projects, albums, photos, presets and snapshots: each becomes a restorable entry at
// the front of the trash list, and each operation ends with an undo offer.
#include "library/TrashBin.h"
#include "library/BrowsingState.h"
#include "library/CatalogKeeper.h"
#include "library/FileMove.h"
#include "library/LibraryOptions.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/PhotoSnapshots.h"
#include "library/PresetUse.h"
#include "library/Projects.h"
#include "library/SelectionState.h"
#include "library/TrashEntry.h"
#include "library/TrashOwner.h"
#include "library/Upkeep.h"
#include "util/Localized.h"
#include "util/Paths.h"

#include <algorithm>
#include <map>
#include <system_error>

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Fills what all kinds of entry share; the caller adds the content that fits the kind, such as an
// album, photos, a preset or a snapshot.
TrashEntry newEntry(TrashEntry::Kind kind, std::string title) {
    TrashEntry entry;
    entry.id = Uuid::random();
    entry.kind = kind;
    entry.deletedAt = Date::now();
    entry.title = std::move(title);
    return entry;
}

// For each of the photos, the projects and manual albums that list it (smart albums compute
// their members), leaving out `except`.
std::map<std::string, std::vector<Uuid>> memberships(const std::vector<Album>& albums, const std::set<Uuid>& ids,
                                                     const std::optional<Uuid>& except) {
    // Keyed by the photo's id as text, with albums in catalog order: a photo listed in manual
    // albums A and B gives [A, B], and one listed nowhere gets no key.
    std::map<std::string, std::vector<Uuid>> held;
    for (const Album& album : albums) {
        // An empty `except` equals no album id, so trashPhotos, which passes none, leaves out only
        // the smart albums.
        if (album.id == except || album.kind.isSmart()) continue;
        for (const Uuid& id : album.photoIDs)
            if (ids.contains(id)) held[id.string()].push_back(album.id);
    }
    return held;
}

}  // namespace

TrashBin::TrashBin(Parts parts, QObject* parent) : QObject(parent), m_parts(std::move(parts)) {}

TrashBin::~TrashBin() = default;

// The hook is optional. "trash.moved" is passed from the trash worker, so a hook must be callable
// from that thread too.
void TrashBin::passStep(std::string_view step) const {
    if (m_parts.options.stepHook) m_parts.options.stepHook(step);
}

fs::path TrashBin::trashFolder() { return paths::appData() / "Trash"; }

void TrashBin::addToTrash(TrashEntry entry) {
    m_parts.catalog.trashToChange().insert(m_parts.catalog.trashToChange().begin(), std::move(entry));
    m_parts.catalog.announce(PhotoCatalog::Change::Trash);
}

// Makes one entry per project, then a single undo offer for all of them. An entry is complete and
// in the trash list before its project and photos are deleted.
void TrashBin::trashProjects(const std::set<Uuid>& ids) {
    std::vector<Uuid> made;
    for (const Album& project : m_parts.browsing.sessions()) {
        if (!ids.contains(project.id)) continue;
        // Photos that another project lists too stay in the library. If A lists 1, 2, 3 and B
        // lists 3, trashing A takes only 1 and 2. The set is built anew for each project: when A
        // and B go together, A is deleted by B's turn and 3 goes into B's entry.
        std::set<Uuid> elsewhere;
        for (const Album& other : m_parts.catalog.albums())
            if (other.kind.isSession() && other.id != project.id)
                elsewhere.insert(other.photoIDs.begin(), other.photoIDs.end());
        std::set<Uuid> own;
        for (const Uuid& id : project.photoIDs)
            if (!elsewhere.contains(id)) own.insert(id);

        TrashEntry entry = newEntry(TrashEntry::Kind::Project, project.name);
        // The stored project keeps its whole photo list, shared photos included, while `photos`
        // below receives only the records that leave the library.
        entry.album = project;
        // In the project's own order, so that a restore puts them back into other albums in that order.
        for (const Uuid& id : project.photoIDs)
            if (own.contains(id))
                if (const PhotoRef held = m_parts.catalog.photo(id)) entry.photos.push_back(held->record());
        // Collected before the deletions below, which take the photos out of the albums being read
        // here. The project itself is left out because the entry already holds it with its list.
        entry.memberships = memberships(m_parts.catalog.albums(), own, project.id);
        made.push_back(entry.id);
        addToTrash(std::move(entry));
        m_parts.projects.deleteAlbum(project.id);
        m_parts.projects.removePhotos(own);
    }
    // Empty when no id named a project; nothing changed then, so there is nothing to save or undo.
    if (made.empty()) return;
    m_parts.upkeep.checkMissingProjects();
    m_parts.catalog.scheduleSave();
    offerTrashUndo(made);
}

// Only the album goes into the entry; its photos stay in the library. The copy is made before
// deleteAlbum, after which `found` must not be used.
void TrashBin::trashAlbum(const Uuid& id) {
    const Album* found = m_parts.catalog.album(id);
    if (!found) return;
    TrashEntry entry = newEntry(TrashEntry::Kind::Album, found->name);
    entry.album = *found;
    const Uuid made = entry.id;
    addToTrash(std::move(entry));
    m_parts.projects.deleteAlbum(id);
    offerTrashUndo({made});
}

// Works in stages: photos missing from disk are removed for good, the rest are recorded in one
// entry and leave the library, and with `moveFiles` their files follow once the catalog is
// written.
void TrashBin::trashPhotos(const std::set<Uuid>& ids, bool moveFiles) {
    std::set<Uuid> remaining = ids;
    std::set<Uuid> gone;
    for (const Uuid& id : ids)
        if (m_parts.upkeep.missingPhotos().contains(id)) gone.insert(id);
    if (!gone.empty()) {
        // Their files are already gone from disk: nothing is left to keep in the trash.
        m_parts.projects.removePhotos(gone);
        for (const Uuid& id : gone) remaining.erase(id);
        m_parts.upkeep.forgetMissingPhotos(gone);
        // With nothing but missing photos there is no entry and no undo offer, just the message.
        // In a mixed selection the others carry on below.
        if (remaining.empty()) {
            m_parts.navigation.setLastMessage(
                localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Đã xóa hẳn %n ảnh đã bị xóa khỏi ổ đĩa"), gone.size()));
            return;
        }
    }
    if (moveFiles) {
        // Virtual copies share the file of the photo they copy, so they go with it.
        std::set<Uuid> originals;
        // Only originals pull others along: trashing P with copies V1 and V2 takes all three,
        // while trashing V1 alone leaves P and the shared file in place.
        for (const Uuid& id : remaining)
            if (const PhotoRef held = m_parts.catalog.photo(id); held && !held->copyOf) originals.insert(id);
        for (const PhotoRef& item : m_parts.catalog.items())
            if (item->copyOf && originals.contains(*item->copyOf)) remaining.insert(item->id);
    }
    if (remaining.empty()) return;

    // Counted after the copies were added, so one original with two copies is titled as three
    // photos.
    std::string title;
    if (remaining.size() == 1) {
        if (const PhotoRef only = m_parts.catalog.photo(*remaining.begin())) title = only->name();
    } else {
        title = localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "%n ảnh"), remaining.size());
    }
    TrashEntry entry = newEntry(TrashEntry::Kind::Photos, std::move(title));
    // Walks the catalog rather than the id set, so the records keep the catalog's order.
    for (const PhotoRef& item : m_parts.catalog.items())
        if (remaining.contains(item->id)) entry.photos.push_back(item->record());
    entry.memberships = memberships(m_parts.catalog.albums(), remaining, std::nullopt);

    // Record, save, then move: until the save is on disk the files stay where the catalog
    // says; after it, each file is either moved or still at its old place, which a restore
    // and the start-up check both handle.
    std::vector<std::pair<fs::path, fs::path>> moves;
    if (moveFiles) {
        const fs::path folder = trashFolder() / entry.id.string();
        for (const PhotoRef& item : m_parts.catalog.items()) {
            // A virtual copy has no file of its own to move; its original brings the shared one.
            if (!remaining.contains(item->id) || item->copyOf) continue;
            const std::string before = item->url.string();
            // Photos that name the same path need one move; a second would find the file already
            // gone.
            if (entry.files.contains(before)) continue;
            // The prefix keeps apart files of one name from different folders.
            const fs::path after =
                folder / (Uuid::random().string().substr(0, 8) + "-" + item->url.filename().string());
            // Maps the old path to the new one, for example "/shoot/IMG_1.jpg" to "<trash>/<entry
            // id>/1f3c9a2e-IMG_1.jpg". Both the move and keepOutOfTrash work by the old path.
            entry.files[before] = after.string();
            moves.emplace_back(item->url, after);
        }
    }
    // The id is copied because the entry is moved away on the next line, and the callback below
    // needs it to find the entry again.
    const Uuid made = entry.id;
    addToTrash(std::move(entry));
    m_parts.projects.removePhotos(remaining);
    offerTrashUndo({made});
    passStep("trash.recorded");
    if (moves.empty()) return;
    // Raised before the wait for the save, so trashWorkPending covers the wait too. Every way out
    // lowers it once: restored early, save failed, or the end of moveIntoTrash.
    ++m_trashWorkPending;
    m_parts.keeper.afterCatalogWritten([this, made, moves = std::move(moves)](bool written) mutable {
        // Restored before its save was on disk: its files never left.
        if (std::ranges::find(m_parts.catalog.trash(), made, &TrashEntry::id) == m_parts.catalog.trash().end()) {
            --m_trashWorkPending;
            return;
        }
        if (written) {
            moveIntoTrash(made, std::move(moves));
            return;
        }
        // The save failed, so no file is moved and the entry stops naming all of them.
        std::vector<std::string> stayed;
        for (const auto& [before, after] : moves) stayed.push_back(before.string());
        keepOutOfTrash(made, stayed);
        --m_trashWorkPending;
    });
}

// Measures the files, prepares the entry's folder and moves them one by one on the worker.
// Catalog, progress and the pending count are changed only in calls queued back to this object's
// thread.
void TrashBin::moveIntoTrash(const Uuid& made, std::vector<std::pair<fs::path, fs::path>> moves) {
    passStep("trash.saved");
    FileProgress progress{.files = 0, .totalFiles = (long long)moves.size(), .bytes = 0, .totalBytes = 0};
    setTrashProgress(progress);
    // The catalog path, stop token and file operations are taken here, so the worker need not ask
    // the keeper for them.
    m_trashQueue.async([this, made, moves = std::move(moves), progress, stop = m_parts.stopWork,
                        owner = m_parts.keeper.catalogURL(), ops = m_parts.options.fileOps]() mutable {
        std::vector<long long> sizes;
        for (const auto& [before, after] : moves) {
            std::error_code error;
            const auto size = fs::file_size(before, error);
            // A file whose size can't be read counts as 0 bytes but is still tried: sizes 10,
            // unreadable and 5 give a total of 15.
            sizes.push_back(error ? 0 : (long long)size);
            progress.totalBytes += sizes.back();
        }
        if (!moves.empty()) {
            // All targets lie directly in the one folder of this entry, so the first names it for
            // all.
            const fs::path entryFolder = moves.front().second.parent_path();
            paths::ensurePrivateDirectory(entryFolder.parent_path());
            paths::ensurePrivateDirectory(entryFolder);
            // Written before the first move, so that a run cut short does not leave moved files in
            // a folder not yet marked.
            writeTrashOwner(entryFolder, owner);
        }
        std::vector<std::string> stayed;
        for (std::size_t i = 0; i < moves.size(); ++i) {
            // Once a stop is requested the test below no longer reaches the move, so every
            // remaining file lands in `stayed`.
            const auto& [before, after] = moves[i];
            // Quitting leaves the rest where they are; the entry then stops naming them.
            // A copy into the trash (from another drive) is private like the folder that holds it.
            if (stop.stop_requested() || !moveWithoutReplacing(before, after, *ops, 0600))
                stayed.push_back(before.string());
            passStep("trash.moved");
            // Files that stayed count as well, so the progress reaches its total even when moves
            // fail.
            ++progress.files;
            progress.bytes += sizes[i];
            // Captured by value: each queued call shows the state at its own file, whatever the
            // worker has added since.
            QMetaObject::invokeMethod(
                this, [this, progress] { setTrashProgress(progress); }, Qt::QueuedConnection);
        }
        // Queued after all progress calls and delivered in that order, so clearing the progress
        // comes last and no late update brings it back.
        QMetaObject::invokeMethod(
            this,
            [this, made, stayed = std::move(stayed)] {
                keepOutOfTrash(made, stayed);
                setTrashProgress(std::nullopt);
                --m_trashWorkPending;
            },
            Qt::QueuedConnection);
    });
}

void TrashBin::keepOutOfTrash(const Uuid& made, const std::vector<std::string>& stayed) {
    if (stayed.empty()) return;
    m_parts.catalog.editTrash([&](std::vector<TrashEntry>& entries) {
        const auto entry = std::ranges::find(entries, made, &TrashEntry::id);
        // The entry can have left the trash while the files were being moved; there is nothing to
        // edit then.
        if (entry == entries.end()) return false;
        // Photo records remain in the entry; only the file mapping goes. With three files and one
        // that stayed, two are left to move back.
        for (const std::string& before : stayed) entry->files.erase(before);
        return true;
    });
    m_parts.catalog.scheduleSave();
    m_parts.navigation.setLastMessage(
        localizedCount(QT_TRANSLATE_N_NOOP("Velmora",
                                           "Không chuyển được %n file vào Thùng rác; file vẫn "
                                           "nằm ở chỗ cũ."),
                       stayed.size()));
}

void TrashBin::setTrashProgress(std::optional<FileProgress> progress) {
    m_trashProgress = progress;
    Q_EMIT trashProgressChanged();
}

void TrashBin::trashPreset(const Preset& preset) {
    if (preset.builtIn) return;
    TrashEntry entry = newEntry(TrashEntry::Kind::Preset, preset.name);
    // The whole preset is copied into the entry, so it no longer depends on the one deleted below.
    entry.preset = preset;
    const Uuid made = entry.id;
    addToTrash(std::move(entry));
    m_parts.presets.deletePreset(preset);
    m_parts.catalog.scheduleSave();
    offerTrashUndo({made});
}

void TrashBin::trashSnapshot(const Uuid& id) {
    // Looks only among the current photo's snapshots; an id from another photo finds nothing and
    // changes nothing.
    const PhotoRef item = m_parts.selection.current();
    if (!item) return;
    const auto& snapshots = item->snapshots();
    const auto found = std::find_if(snapshots.begin(), snapshots.end(), [&](const Snapshot& s) { return s.id == id; });
    if (found == snapshots.end()) return;
    TrashEntry entry = newEntry(TrashEntry::Kind::Snapshot, found->name);
    // The snapshot is stored apart from its photo, so the entry also notes which photo it belongs
    // to.
    entry.photoID = item->id;
    entry.snapshot = *found;
    const Uuid made = entry.id;
    addToTrash(std::move(entry));
    m_parts.snapshots.deleteSnapshot(id);
    offerTrashUndo({made});
}

}  // namespace velmora
