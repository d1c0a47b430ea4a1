// The undo offer of a trash operation, restoring entries and deleting them for good.
#include "library/BrowsingState.h"
#include "library/CatalogKeeper.h"
#include "library/FileMove.h"
#include "library/LibraryOptions.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/PresetUse.h"
#include "library/RestoreJournal.h"
#include "library/StandardDefaults.h"
#include "library/ThumbnailStore.h"
#include "library/TrashBin.h"
#include "library/TrashEntry.h"
#include "library/TrashOwner.h"
#include "library/Upkeep.h"
#include "util/Localized.h"
#include "util/Log.h"

#include <QPointer>

#include <fstream>

#include <stop_token>

#include <algorithm>
#include <map>
#include <system_error>
#include <vector>

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Where the items of one restore came back when not at their old path. A path that lies under a
// folder which came back elsewhere follows that folder.
std::string remappedPath(const std::map<std::string, std::string>& remapped, const std::string& path) {
    if (const auto exact = remapped.find(path); exact != remapped.end()) return exact->second;
    for (const auto& [before, after] : remapped)
        if (path.size() > before.size() && path.starts_with(before) && path[before.size()] == '/')
            return after + path.substr(before.size());
    return path;
}

// What moving an entry's files back did.
struct FilesBack {
    std::map<std::string, std::string> remapped;
    long long stranded = 0;           // still in the entry's trash folder
    std::optional<fs::path> journal;  // to remove once the restore is saved
};

// Each file back to its old place or the first free numbered name beside it, which the journal
// holds before the file moves. A file that cannot move back (or is not tried, once `stop` is
// asked) stays in the entry's folder, which then stays too, and its photo points there.
FilesBack moveFilesBack(const std::map<std::string, std::string>& files, const fs::path& entryFolder,
                        RestoreJournal& journal, files::FileOps& ops, std::stop_token stop,
                        const std::function<void(const FileProgress&)>& report) {
    FilesBack back;
    FileProgress progress{.files = 0, .totalFiles = (long long)files.size(), .bytes = 0, .totalBytes = 0};
    for (const auto& [before, inTrash] : files) {
        std::error_code error;
        const auto size = fs::file_size(inTrash, error);
        if (!error) progress.totalBytes += (long long)size;
    }
    for (const auto& [before, inTrash] : files) {
        std::error_code error;
        const auto size = fs::file_size(inTrash, error);
        fs::create_directories(fs::path(before).parent_path(), error);
        fs::path destination(before);
        for (int n = 2; pathTaken(destination); ++n) destination = numberedName(before, n);
        const bool numbered = destination != fs::path(before);
        const bool moved = !stop.stop_requested() &&
                           (!numbered || journal.record({before, inTrash, destination.string()})) &&
                           moveWithoutReplacing(inTrash, destination, ops);
        if (moved) {
            if (numbered) back.remapped.emplace(before, destination.string());
        } else if (pathTaken(inTrash)) {
            back.remapped.emplace(before, inTrash);
            ++back.stranded;
        }
        ++progress.files;
        progress.bytes += error ? 0 : (long long)size;
        report(progress);
    }
    if (back.stranded == 0) {
        std::error_code ignored;
        fs::remove_all(entryFolder, ignored);
    }
    back.journal = journal.written();
    return back;
}

// Whether `partial` holds nothing but the first bytes of `whole`: a copy cut short.
bool isStartOf(const fs::path& partial, const fs::path& whole) {
    std::error_code error;
    const auto partialSize = fs::file_size(partial, error);
    if (error || !fs::is_regular_file(fs::symlink_status(partial, error)) ||
        partialSize > fs::file_size(whole, error) || error)
        return false;
    std::ifstream a(partial, std::ios::binary), b(whole, std::ios::binary);
    std::vector<char> left(1 << 16), right(1 << 16);
    for (std::uintmax_t done = 0; done < partialSize;) {
        const auto n = std::streamsize(std::min<std::uintmax_t>(left.size(), partialSize - done));
        if (!a.read(left.data(), n) || !b.read(right.data(), n) ||
            !std::equal(left.begin(), left.begin() + n, right.begin()))
            return false;
        done += std::uintmax_t(n);
    }
    return true;
}

// What the start-up check found for one trash entry: files that never left their old place, and
// files a restore put back under a numbered name before a crash kept the catalog from saying so.
struct EntryRepair {
    std::vector<std::string> stayed;
    std::map<std::string, std::string> placed;  // path before -> numbered path
};

// Reads the journals of this catalog's restores: a restored entry that is still in the trash
// had its numbered files moved; they are recorded where they are. Journals whose restore was
// saved, or that moved nothing, go at once; the rest once the repaired catalog is saved.
void readJournals(const fs::path& journalFolder, const fs::path& catalogFile, const std::set<std::string>& owned,
                  std::map<Uuid, EntryRepair>& repairs, std::vector<fs::path>& afterSave) {
    for (const FoundRestoreJournal& journal : readRestoreJournals(journalFolder)) {
        if (journal.catalogFile != catalogFile) continue;  // another catalog's business
        bool moved = false;
        if (owned.contains(journal.entry.string())) {
            for (const RestorePlacement& placement : journal.placements) {
                if (pathTaken(placement.inTrash)) {
                    // Never moved, or a copy across drives cut short: the trash keeps the file.
                    if (pathTaken(placement.placed) && isStartOf(placement.placed, placement.inTrash)) {
                        std::error_code ignored;
                        fs::remove(placement.placed, ignored);
                    }
                    continue;
                }
                if (!pathTaken(placement.placed)) continue;
                repairs[journal.entry].placed[placement.before] = placement.placed;
                moved = true;
            }
        }
        if (moved) {
            afterSave.push_back(journal.file);
        } else {
            std::error_code ignored;
            fs::remove(journal.file, ignored);
        }
    }
}

}  // namespace

void TrashBin::setUndoOffer(std::optional<UndoOffer> offer) {
    m_undoOffer = std::move(offer);
    Q_EMIT undoOfferChanged();
}

void TrashBin::offerTrashUndo(const std::vector<Uuid>& entries) {
    std::vector<const TrashEntry*> found;
    for (const TrashEntry& entry : m_parts.catalog.trash())
        if (std::find(entries.begin(), entries.end(), entry.id) != entries.end()) found.push_back(&entry);
    if (found.empty()) return;
    const std::string message =
        found.size() == 1
            ? localized(QT_TRANSLATE_NOOP("Velmora", "Đã chuyển “%@” vào Thùng rác"), {found.front()->title})
            : localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Đã chuyển %n mục vào Thùng rác"), found.size());
    // Undone newest first, like a stack: an entry made later may hold the photos that an earlier
    // entry's album lists (two projects sharing a photo), and those must be back before that album.
    // Undone newest first: each restore's files go back on the serial trash worker, so the entries
    // come back in this order too.
    setUndoOffer(
        UndoOffer{.id = Uuid::random(), .message = message, .undo = [self = QPointer<TrashBin>(this), entries] {
                      if (!self) return;
                      struct Tally {
                          std::size_t waiting = 0;
                          long long restored = 0;
                      };
                      const auto tally = std::make_shared<Tally>(Tally{entries.size(), 0});
                      for (auto id = entries.rbegin(); id != entries.rend(); ++id)
                          self->restoreThen(*id, [self, tally](bool restored) {
                              tally->restored += restored ? 1 : 0;
                              if (--tally->waiting > 0 || tally->restored < 2 || !self) return;
                              self->m_parts.navigation.setLastMessage(localizedCount(
                                  QT_TRANSLATE_N_NOOP("Velmora", "Đã khôi phục %n mục"), tally->restored));
                          });
                  }});
}

void TrashBin::restore(const Uuid& id) { restoreThen(id, {}); }

void TrashBin::restoreThen(const Uuid& id, std::function<void(bool restored)> done) {
    const auto report = [&done](bool restored) {
        if (done) done(restored);
    };
    const auto found = std::ranges::find(m_parts.catalog.trash(), id, &TrashEntry::id);
    if (found == m_parts.catalog.trash().end() || m_restoring.contains(id)) return report(false);
    // A snapshot goes back onto its photo; while that photo is out of the library it stays in the
    // trash rather than vanish.
    if (found->kind == TrashEntry::Kind::Snapshot && found->photoID && found->snapshot &&
        !m_parts.catalog.photo(*found->photoID)) {
        m_parts.navigation.setLastMessage(
            localized(QT_TRANSLATE_NOOP("Velmora",
                                        "Không khôi phục được “%@”: ảnh của snapshot không còn "
                                        "trong thư viện."),
                      {found->title}));
        return report(false);
    }
    if (found->files.empty()) return report(finishRestore(id, {}, 0));

    // Large files may cross drives: never on this thread. Queued behind any move into the trash
    // still under way (a quick undo of a large move), so every file has arrived before it returns.
    m_restoring.insert(id);
    ++m_trashWorkPending;
    setTrashProgress(
        FileProgress{.files = 0, .totalFiles = (long long)found->files.size(), .bytes = 0, .totalBytes = 0});
    m_trashQueue.async([this, id, files = found->files, folder = trashFolder() / id.string(),
                        journalFolder = restoreJournalFolder(trashFolder()), owner = m_parts.keeper.catalogURL(),
                        ops = m_parts.options.fileOps, stop = m_parts.stopWork, done = std::move(done)]() mutable {
        FilesBack back;
        {
            RestoreJournal journal(journalFolder, id, owner, *ops);
            back = moveFilesBack(files, folder, journal, *ops, stop, [this](const FileProgress& progress) {
                QMetaObject::invokeMethod(
                    this, [this, progress] { setTrashProgress(progress); }, Qt::QueuedConnection);
                passStep("restore.moved");
            });
        }
        QMetaObject::invokeMethod(
            this,
            [this, id, back = std::move(back), done = std::move(done)] {
                m_restoring.erase(id);
                --m_trashWorkPending;
                setTrashProgress(std::nullopt);
                const bool restored = finishRestore(id, back.remapped, back.stranded);
                if (restored && back.journal) removeAfterSave({*back.journal});
                if (done) done(restored);
            },
            Qt::QueuedConnection);
    });
}

// Journals say where files went until the catalog says it: they go once it is on disk. A
// failed save keeps them for the next start-up.
void TrashBin::removeAfterSave(std::vector<std::filesystem::path> journals) {
    ++m_trashWorkPending;
    m_parts.keeper.afterCatalogWritten([this, journals = std::move(journals)](bool written) {
        if (!written) {
            --m_trashWorkPending;
            return;
        }
        m_trashQueue.async([this, journals] {
            for (const fs::path& journal : journals) {
                std::error_code ignored;
                fs::remove(journal, ignored);
            }
            QMetaObject::invokeMethod(
                this, [this] { --m_trashWorkPending; }, Qt::QueuedConnection);
        });
    });
}

bool TrashBin::finishRestore(const Uuid& id, const std::map<std::string, std::string>& remapped, long long stranded) {
    std::vector<TrashEntry>& inTrash = m_parts.catalog.trashToChange();
    const auto found = std::find_if(inTrash.begin(), inTrash.end(), [&](const TrashEntry& e) { return e.id == id; });
    if (found == inTrash.end()) return false;
    // Views hear of the restored photos, albums and trash once each, however many photos return.
    const PhotoCatalog::Batch batch(m_parts.catalog);
    const TrashEntry entry = std::move(*found);
    inTrash.erase(found);
    m_parts.catalog.announce(PhotoCatalog::Change::Trash);
    const auto remap = [&remapped](const std::string& path) { return remappedPath(remapped, path); };

    std::vector<PhotoRef> returning;
    for (PhotoRecord record : entry.photos) {
        if (m_parts.catalog.photo(record.id)) continue;
        record.path = remap(record.path);
        returning.push_back(std::make_shared<PhotoItem>(record));
    }
    m_parts.catalog.registerPhotos(std::move(returning));

    switch (entry.kind) {
    case TrashEntry::Kind::Project:
    case TrashEntry::Kind::Album:
        if (entry.album && !m_parts.catalog.album(entry.album->id)) {
            Album restored = *entry.album;
            std::erase_if(restored.photoIDs, [&](const Uuid& photoID) { return !m_parts.catalog.photo(photoID); });
            if (auto* session = std::get_if<Album::Session>(&restored.kind.value)) session->path = remap(session->path);
            m_parts.catalog.albumsToChange().push_back(std::move(restored));
            m_parts.catalog.announce(PhotoCatalog::Change::Albums);
        }
        break;
    case TrashEntry::Kind::Photos: break;
    case TrashEntry::Kind::Preset: {
        PresetUse& presets = m_parts.presets;
        if (entry.preset && std::none_of(presets.m_presets.begin(), presets.m_presets.end(),
                                         [&](const Preset& p) { return p.id == entry.preset->id; })) {
            presets.m_presets.push_back(*entry.preset);
            Q_EMIT presets.presetsChanged();
            auto tombstones = loadStored<std::map<std::string, double>>("presetTombstones", m_parts.settingsStore)
                                  .value_or(std::map<std::string, double>{});
            tombstones.erase(entry.preset->id.string());
            saveStored(tombstones, "presetTombstones", m_parts.settingsStore);
            presets.presetChanged(entry.preset->id, false);
        }
        break;
    }
    case TrashEntry::Kind::Snapshot:
        if (entry.photoID && entry.snapshot)
            if (const PhotoRef owner = m_parts.catalog.photo(*entry.photoID)) {
                std::vector<Snapshot> snapshots = owner->snapshots();
                if (std::none_of(snapshots.begin(), snapshots.end(),
                                 [&](const Snapshot& s) { return s.id == entry.snapshot->id; })) {
                    snapshots.insert(snapshots.begin(), *entry.snapshot);
                    owner->setSnapshots(std::move(snapshots));
                }
            }
        break;
    }

    bool rejoined = false;
    // In the entry's photo order: the map's key order is the ids' and would shuffle album members.
    for (const PhotoRecord& record : entry.photos) {
        const auto held = entry.memberships.find(record.id.string());
        if (held == entry.memberships.end() || !m_parts.catalog.photo(record.id)) continue;
        for (const Uuid& albumID : held->second) {
            Album* member = m_parts.catalog.albumToChange(albumID);
            if (!member ||
                std::find(member->photoIDs.begin(), member->photoIDs.end(), record.id) != member->photoIDs.end())
                continue;
            member->photoIDs.push_back(record.id);
            rejoined = true;
        }
    }
    if (rejoined) m_parts.catalog.announce(PhotoCatalog::Change::Albums);

    if (entry.kind == TrashEntry::Kind::Project || entry.kind == TrashEntry::Kind::Album)
        m_parts.upkeep.checkMissingProjects();
    m_parts.browsing.refreshVisible(true);
    m_parts.catalog.scheduleSave();
    if (stranded > 0)
        m_parts.navigation.setLastMessage(
            localizedCount(QT_TRANSLATE_N_NOOP("Velmora",
                                               "Đã khôi phục “%@” · %n file không về được chỗ cũ, vẫn "
                                               "nằm trong thư mục Thùng rác"),
                           stranded, {entry.title}));
    else m_parts.navigation.setLastMessage(localized(QT_TRANSLATE_NOOP("Velmora", "Đã khôi phục “%@”"), {entry.title}));
    return true;
}

// Save, then delete: a crash between the two leaves a folder no entry owns, which the next
// start-up reports and keeps, never a catalog naming deleted files.
void TrashBin::purge(const std::set<Uuid>& entries) {
    std::vector<TrashEntry> purged;
    std::vector<TrashEntry>& inTrash = m_parts.catalog.trashToChange();
    for (auto it = inTrash.begin(); it != inTrash.end();) {
        // An entry on its way back is no longer the trash's to delete.
        if (!entries.contains(it->id) || m_restoring.contains(it->id)) {
            ++it;
            continue;
        }
        purged.push_back(std::move(*it));
        it = inTrash.erase(it);
    }
    if (purged.empty()) {
        m_parts.catalog.scheduleSave();
        return;
    }
    m_parts.catalog.announce(PhotoCatalog::Change::Trash);
    std::vector<fs::path> folders;
    for (const TrashEntry& entry : purged) {
        folders.push_back(trashFolder() / entry.id.string());
        // A photo that is back in the library keeps its thumbnails.
        for (const PhotoRecord& record : entry.photos)
            if (!m_parts.catalog.photo(record.id)) ThumbnailStore::shared().forget(record.id);
    }
    passStep("purge.recorded");
    ++m_trashWorkPending;
    m_parts.keeper.afterCatalogWritten([this, folders = std::move(folders)](bool written) {
        if (!written) {
            --m_trashWorkPending;
            return;
        }
        passStep("purge.saved");
        m_trashQueue.async([this, folders] {
            for (const fs::path& folder : folders) {
                std::error_code ignored;
                fs::remove_all(folder, ignored);
            }
            passStep("purge.deleted");
            QMetaObject::invokeMethod(
                this, [this] { --m_trashWorkPending; }, Qt::QueuedConnection);
        });
    });
}

void TrashBin::reconcileTrashFolder() {
    std::set<std::string> owned;
    std::vector<std::pair<Uuid, std::map<std::string, std::string>>> named;
    for (const TrashEntry& entry : m_parts.catalog.trash()) {
        owned.insert(entry.id.string());
        if (!entry.files.empty()) named.emplace_back(entry.id, entry.files);
    }
    ++m_trashWorkPending;
    m_trashQueue.async([this, owned = std::move(owned), named = std::move(named), folder = trashFolder(),
                        catalogFile = m_parts.keeper.catalogURL()] {
        std::vector<fs::path> unowned;
        std::error_code error;
        for (fs::directory_iterator it(folder, error); !error && it != fs::directory_iterator(); it.increment(error)) {
            if (!it->is_directory() || owned.contains(it->path().filename().string())) continue;
            // Another catalog's folder is that catalog's business.
            if (const auto owner = trashOwner(it->path()); owner && *owner != catalogFile) continue;
            unowned.push_back(it->path());
        }
        std::map<Uuid, EntryRepair> repairs;
        std::vector<fs::path> journals;
        readJournals(restoreJournalFolder(folder), catalogFile, owned, repairs, journals);
        for (const auto& [entry, files] : named)
            for (const auto& [before, after] : files) {
                const auto repair = repairs.find(entry);
                if (repair != repairs.end() && repair->second.placed.contains(before)) continue;
                if (!pathTaken(after) && pathTaken(before)) repairs[entry].stayed.push_back(before);
            }
        QMetaObject::invokeMethod(
            this,
            [this, unowned = std::move(unowned), repairs = std::move(repairs), journals = std::move(journals)] {
                --m_trashWorkPending;
                if (!repairs.empty()) {
                    m_parts.catalog.editTrash([&](std::vector<TrashEntry>& entries) {
                        for (const auto& [id, repair] : repairs) {
                            const auto entry = std::ranges::find(entries, id, &TrashEntry::id);
                            if (entry == entries.end()) continue;
                            for (const std::string& before : repair.stayed) entry->files.erase(before);
                            for (const auto& [before, placed] : repair.placed) entry->files.erase(before);
                            // A restore again brings each photo back to the file it left under a numbered name.
                            for (PhotoRecord& record : entry->photos)
                                record.path = remappedPath(repair.placed, record.path);
                        }
                        return true;
                    });
                    if (journals.empty()) m_parts.catalog.scheduleSave();
                    else removeAfterSave(journals);
                }
                if (unowned.empty()) return;
                for (const fs::path& folder : unowned)
                    Log::warning("trash", "kept " + folder.string() + ": no trash entry owns it");
                m_parts.navigation.setLastMessage(
                    localizedCount(QT_TRANSLATE_N_NOOP("Velmora",
                                                       "Có %n thư mục trong Thùng rác không thuộc mục "
                                                       "nào; đã giữ nguyên tại “%@”."),
                                   unowned.size(), {trashFolder().string()}));
            },
            Qt::QueuedConnection);
    });
}

void TrashBin::purgeExpiredTrash() {
    const Date now = Date::now();
    std::set<Uuid> expired;
    for (const TrashEntry& entry : m_parts.catalog.trash())
        if (entry.expired(now)) expired.insert(entry.id);
    if (!expired.empty()) purge(expired);
}

}  // namespace velmora
