#pragma once

#include "edit/Preset.h"
#include "library/FileProgress.h"
#include "library/TrashEntry.h"
#include "util/Dispatch.h"
#include "util/Uuid.h"

#include <QObject>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

class BrowsingState;
class CatalogKeeper;
class Navigation;
class PhotoCatalog;
class PhotoSnapshots;
class PresetUse;
class Projects;
class Questions;
class SelectionState;
class Upkeep;
class UserDefaults;
struct LibraryOptions;

// The library's trash: projects, albums, photos, presets and snapshots become restorable entries
// at the front of the trash list, each operation ends with an undo offer, and the files of trashed
// photos move to and from the trash folder on the trash worker, only once the catalog that names
// them is on disk. Main thread only; the entries themselves are the catalog's (`Library::trash`).
class TrashBin : public QObject {
    Q_OBJECT

public:
    // The parts it trashes from and restores to, all of which outlive it; its file moves stop at
    // `stopWork`.
    struct Parts {
        PhotoCatalog& catalog;
        BrowsingState& browsing;
        SelectionState& selection;
        Navigation& navigation;
        Questions& questions;
        PhotoSnapshots& snapshots;
        PresetUse& presets;
        Projects& projects;
        Upkeep& upkeep;
        CatalogKeeper& keeper;
        UserDefaults& settingsStore;  // the presets' tombstones
        const LibraryOptions& options;
        std::stop_token stopWork;
    };
    explicit TrashBin(Parts parts, QObject* parent = nullptr);
    ~TrashBin() override;

    // Ask first, then trash; nothing when no project (or no such album) is given.
    void deleteProjectsAsking(const std::set<Uuid>& ids);
    void deleteAlbumAsking(const Uuid& id);
    void trashProjects(const std::set<Uuid>& ids);
    void trashAlbum(const Uuid& id);
    void trashPhotos(const std::set<Uuid>& ids, bool moveFiles);
    // Keeps the preset restorable, then deletes it; built-in presets stay.
    void trashPreset(const Preset& preset);
    // Keeps the current photo's snapshot restorable, then deletes it.
    void trashSnapshot(const Uuid& id);
    // The one pending undo of a trash operation, shown as a toast.
    struct UndoOffer {
        Uuid id;
        std::string message;
        std::function<void()> undo;
    };
    const std::optional<UndoOffer>& undoOffer() const { return m_undoOffer; }
    void setUndoOffer(std::optional<UndoOffer> offer);
    // Replaces the undo offer with one that restores these entries.
    void offerTrashUndo(const std::vector<Uuid>& entries);
    // Puts the entry back and takes it out of the trash; nothing for an id not in the trash. Files
    // move back on the trash worker, after any move still under way, with `trashProgress`; the
    // entry leaves the trash once they are back.
    void restore(const Uuid& entry);
    // Deletes the entries for good, with their folders in the trash folder.
    void purge(const std::set<Uuid>& entries);
    // Start-up: deletes the entries older than their keeping time.
    void purgeExpiredTrash();
    // "Trash" in the application's data folder: one folder per entry that moved photo files.
    static std::filesystem::path trashFolder();
    // Asks, then trashes the photos with their files (photos already gone from disk: for good).
    void trash(const std::set<Uuid>& ids);
    // Asks, then trashes the photos and leaves their files where they are.
    void removeFromLibraryAsking(const std::set<Uuid>& ids);
    // Trash moves and deletions waiting for their catalog save or under way, and their progress.
    bool trashWorkPending() const { return m_trashWorkPending > 0; }
    const std::optional<FileProgress>& trashProgress() const { return m_trashProgress; }
    // Start-up: trash folders no entry owns are reported and kept; entries stop naming files
    // that never reached the trash (a crash between the save and the move).
    void reconcileTrashFolder();

Q_SIGNALS:
    void undoOfferChanged();
    void trashProgressChanged();

private:
    // Asks before photos whose files are already gone leave the library for good.
    void deleteMissingAsking(const std::set<Uuid>& ids);
    void addToTrash(TrashEntry entry);
    // Moves the files of a recorded and saved trash entry on the trash worker.
    void moveIntoTrash(const Uuid& entry, std::vector<std::pair<std::filesystem::path, std::filesystem::path>> moves);
    // The files that did not reach the trash stay where they were; the entry stops naming them.
    void keepOutOfTrash(const Uuid& entry, const std::vector<std::string>& stayed);
    // `restore`, telling `done` whether the entry came back (at once when it cannot).
    void restoreThen(const Uuid& entry, std::function<void(bool restored)> done);
    // The catalog side of a restore once its files are back: `remapped` names the files that came
    // back elsewhere than their old path, `stranded` those still in the entry's trash folder.
    bool finishRestore(const Uuid& entry, const std::map<std::string, std::string>& remapped, long long stranded);
    void removeAfterSave(std::vector<std::filesystem::path> journals);
    void setTrashProgress(std::optional<FileProgress> progress);
    void passStep(std::string_view step) const;

    Parts m_parts;
    int m_trashWorkPending = 0;
    std::set<Uuid> m_restoring;  // entries whose files are on their way back
    std::optional<FileProgress> m_trashProgress;
    std::optional<UndoOffer> m_undoOffer;
    // Last: it stops first, while what its work uses is still there.
    DispatchQueue m_trashQueue{"velmora.trash"};
};

}  // namespace velmora
