#pragma once

#include "library/CatalogFile.h"
#include "library/CatalogStore.h"
#include "library/CatalogWriter.h"
#include "library/LibraryOptions.h"
#include "util/Dispatch.h"

#include <QObject>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

class QThread;

namespace velmora {

class BrowsingState;
class Culling;
class FileLock;
class Navigation;
class PhotoCatalog;
class PhotoLoading;
class SelectionState;
class PhotoItem;
using PhotoRef = std::shared_ptr<PhotoItem>;

// The catalog file of the library: which owner's file is open, reading it at start-up (in the
// background for a large one) and on a switch of owner, the lock that keeps a second process from
// writing it, and every write, on the writer's thread. Nothing is written while the file is held
// elsewhere, handed over, unreadable and not set aside, or still being read. Main thread only.
class CatalogKeeper : public QObject {
    Q_OBJECT

public:
    // What the keeper fills and clears; all of it outlives the keeper.
    struct Parts {
        PhotoCatalog& catalog;
        BrowsingState& browsing;
        SelectionState& selection;
        Culling& culling;
        PhotoLoading& loading;
        Navigation& navigation;
        const LibraryOptions& options;
        std::stop_source stopWork;  // the library's: quit and hand-over stop its background passes
        const QObject& home;        // the photos read live on its thread
    };

    // The owner is the one stored at the last switch.
    explicit CatalogKeeper(Parts parts);
    ~CatalogKeeper() override;

    static std::filesystem::path catalogURL(const std::optional<std::string>& owner);
    std::filesystem::path catalogURL() const { return catalogURL(m_catalogOwner); }
    const std::optional<std::string>& catalogOwner() const { return m_catalogOwner; }
    // Reads the owner's catalog at start-up; a large file arrives in runs (catalogLoading).
    void open();
    // Opens the owner's catalog, adopting the ownerless one when the owner has none yet.
    void useCatalog(const std::string& owner);
    // Writes the whole catalog file (and no journal) and waits for it; false when nothing was written (the reason is in
    // lastMessage or the log). The records are taken here; encoding and writing run on the
    // catalog writer's thread.
    bool saveCatalogNow();
    // Saves the catalog's changes in the background, then runs `then` with whether it was written.
    void afterCatalogWritten(std::function<void(bool written)> then);
    // Runs `then` after the first write that begins from now on, whenever that is asked for.
    void afterNextCatalogWrite(std::function<void(bool written)> then);
    // Quit: stops the background work and writes the catalog once, however many quit signals come.
    void saveBeforeQuit();
    // Before another process takes over (the language restart): writes, waits, lets go of the
    // catalog's lock and writes nothing more.
    void closeCatalog();
    // Whether this library may write its catalog: false while another process holds it.
    bool holdsCatalog() const { return !m_busyCatalog && !m_catalogClosed; }
    // Whether the catalog is still being read at start-up (photos arriving in runs); no save
    // happens meanwhile, and one asked for is made once the last photo is in.
    bool catalogLoading() const { return m_catalogLoading; }
    // Whether every photo of the catalog being read is listed, while their edit documents are
    // still checked (catalogLoading until that ends too); false before and after.
    bool catalogListed() const { return m_catalogLoading && m_catalogListed; }

Q_SIGNALS:
    // After each catalog file written (tests and diagnostics count them).
    void catalogSaved();
    void catalogLoadingChanged();
    // Every photo of the catalog being read is listed; the rest of the read is a check.
    void catalogListedChanged();
    // The active project was read or the catalog switched: whoever follows it looks again.
    void activeSessionRead();
    // No catalog was read: the earlier product's sessions may come in instead.
    void catalogAbsent();
    // Every photo of the read catalog and its trash are in; `heldHere` is false for a file another
    // process holds.
    void catalogFilled(const velmora::CatalogFile& stored, bool heldHere);
    // The catalog read at start-up is whole, before the grid is made again.
    void catalogOpened();

private:
    enum class CatalogReading { Whole, MayStream };
    void loadCatalog(CatalogReading reading = CatalogReading::Whole);
    void streamCatalog(const std::filesystem::path& file, catalog::Access access);
    void catalogStreamed(const std::filesystem::path& file, catalog::LoadOutcome outcome);
    // Waits for the read under way when every photo is listed, and takes its outcome.
    void finishListedCatalog();
    void reportCatalogLoad(const std::filesystem::path& file, const catalog::LoadOutcome& outcome);
    void registerRecords(PhotoRun run);
    // The live photos of records read from the catalog, made side by side on the calling thread
    // and given to `home`.
    static std::vector<PhotoRef> photoItems(PhotoRun run, QThread* home);
    void applyCatalogHead(const CatalogFile& stored);
    void finishCatalogLoad(const CatalogFile& stored);
    // The rest of start-up, once every photo of the catalog is in.
    void catalogReady();
    // Takes this process's hold on the catalog file; a file another process holds is only read.
    void holdCatalog(const std::filesystem::path& file);
    bool mayWriteCatalog(const std::filesystem::path& file) const;
    std::optional<std::uint64_t> submitCatalogSave(CatalogWriter::Write write);
    // Lets saves append to the journal of the catalog just read, when the file and its journal
    // hold exactly what was read: the photos now listed, and `stored`.
    void continueJournal(const std::filesystem::path& file, const catalog::LoadOutcome& outcome,
                         const CatalogFile& stored);
    // Tells of a finished write once, whether a waiting save or the writer's notice comes first.
    bool reportCatalogWrite(std::uint64_t ticket, const Result<catalog::SaveOutcome>& saved);
    void switchCatalog(const std::string& owner, bool takeOwnerless);
    void adoptOwnerlessCatalog(const std::string& owner, const std::filesystem::path& ownerFile);
    void clearCatalogContent();
    void setCatalogOwner(std::optional<std::string> owner);

    Parts m_parts;
    PhotoCatalog& m_catalog;
    std::optional<std::string> m_catalogOwner;
    // A catalog file that failed to load and could not be set aside: never written over.
    std::optional<std::filesystem::path> m_protectedCatalog;
    // This process's hold on the catalog file; none for a file another process holds (`m_busyCatalog`).
    std::shared_ptr<FileLock> m_catalogLock;
    std::optional<std::filesystem::path> m_busyCatalog;
    bool m_catalogClosed = false;
    bool m_catalogLoading = false;
    bool m_catalogListed = false;                  // of the read under way
    bool m_saveWhenLoaded = false;                 // a save was asked for while the catalog was loading
    std::optional<std::string> m_ownerWhenLoaded;  // a catalog switch asked for meanwhile
    bool m_quitSaved = false;
    std::uint64_t m_reportedWrite = 0;
    std::vector<std::pair<std::uint64_t, std::function<void(bool)>>> m_afterWrite;
    std::vector<std::function<void(bool)>> m_afterNextWrite;  // waiting for a write to be asked for
    DispatchQueue m_catalogQueue{"velmora.catalog.load"};
    // Last: it is the first to go, writing what is still waiting while the rest is intact.
    CatalogWriter m_catalogWriter;
};

}  // namespace velmora
