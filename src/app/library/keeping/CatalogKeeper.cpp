#include "library/CatalogKeeper.h"

#include "library/BrowsingState.h"
#include "library/CatalogLock.h"
#include "library/Culling.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/PhotoItem.h"
#include "library/PhotoLoading.h"
#include "library/Screens.h"
#include "library/SelectionState.h"
#include "library/StandardDefaults.h"
#include "library/TrashEntry.h"
#include "util/Log.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

#include <tbb/parallel_for.h>

#include <mutex>
#include <system_error>
#include <utility>

namespace velmora {
namespace {

constexpr std::string_view kLogCategory = "catalog";

QString qt(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

std::string text(const QString& message) { return message.toStdString(); }

}  // namespace

CatalogKeeper::CatalogKeeper(Parts parts)
    : m_parts(std::move(parts)),
      m_catalog(m_parts.catalog),
      m_catalogWriter(
          [this](const CatalogWriter::Written& written) {
              QMetaObject::invokeMethod(
                  this,
                  [this, ticket = written.ticket, outcome = written.outcome] { reportCatalogWrite(ticket, outcome); },
                  Qt::QueuedConnection);
          },
          *m_parts.options.fileOps,
          CatalogWriter::Options{.journalAbove = m_parts.options.journalCatalogAbove,
                                 .compactAfterIdle = m_parts.options.compactJournalAfterIdle}) {
    if (const auto owner = standardDefaults().string("catalogOwner")) m_catalogOwner = *owner;
    connect(&m_catalog, &PhotoCatalog::saveDue, this, [this] { submitCatalogSave(CatalogWriter::Write::Changes); });
    if (auto* application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &CatalogKeeper::saveBeforeQuit);
}

CatalogKeeper::~CatalogKeeper() = default;

void CatalogKeeper::open() {
    loadCatalog(CatalogReading::MayStream);
    if (!m_catalogLoading) catalogReady();
}

void CatalogKeeper::catalogReady() {
    Q_EMIT catalogOpened();
    m_parts.browsing.refreshVisible(false);
}

std::filesystem::path CatalogKeeper::catalogURL(const std::optional<std::string>& owner) {
    return catalog::catalogPath(owner);
}

void CatalogKeeper::useCatalog(const std::string& owner) {
    if (m_catalogOwner == owner) return;
    if (catalog::hasOverride()) return;  // a run with a fixed catalog path keeps its one file
    if (m_catalogLoading) {
        m_ownerWhenLoaded = owner;  // the switch saves the catalog first, so it waits for the whole of it
        return;
    }
    switchCatalog(owner, true);
}

void CatalogKeeper::setCatalogOwner(std::optional<std::string> owner) {
    m_catalogOwner = std::move(owner);
    if (m_catalogOwner) standardDefaults().setString("catalogOwner", *m_catalogOwner);
    else standardDefaults().remove("catalogOwner");
}

void CatalogKeeper::switchCatalog(const std::string& owner, bool takeOwnerless) {
    const auto ownerFile = catalogURL(owner);
    const auto ownerlessFile = catalogURL(std::nullopt);
    std::error_code error;
    if (!m_catalogOwner && takeOwnerless && !std::filesystem::exists(ownerFile, error)) {
        adoptOwnerlessCatalog(owner, ownerFile);
        return;
    }

    saveCatalogNow();  // the old catalog goes to its own file first
    m_catalog.cancelPendingSave();
    if (takeOwnerless && !std::filesystem::exists(ownerFile, error) && std::filesystem::exists(ownerlessFile, error))
        std::filesystem::rename(ownerlessFile, ownerFile, error);
    setCatalogOwner(owner);
    {
        // Views hear of the switch once, with the new content in place.
        const PhotoCatalog::Batch batch(m_catalog);
        clearCatalogContent();
        loadCatalog(CatalogReading::Whole);
    }
    Q_EMIT activeSessionRead();
    m_parts.browsing.refreshVisible(false);
    saveCatalogNow();
}

// The library's content becomes the owner's catalog. The ownerless file goes only once the
// owner's file is written and reads back; otherwise the library stays on the ownerless catalog.
void CatalogKeeper::adoptOwnerlessCatalog(const std::string& owner, const std::filesystem::path& ownerFile) {
    const auto ownerlessFile = catalogURL(std::nullopt);
    // The owner's file is written only under its own lock, whatever keeps the lock from being taken.
    auto ownerHold = CatalogLock::take(ownerFile);
    if (ownerHold.outcome != CatalogLock::Outcome::Held) {
        Log::error(kLogCategory, ownerFile.string() + " cannot be locked (" +
                                     (ownerHold.problem.empty() ? "held by another process" : ownerHold.problem) +
                                     "); staying on " + ownerlessFile.string());
        m_parts.navigation.setLastMessage(
            text(QCoreApplication::translate("Velmora",
                                             "Không chuyển được thư viện ảnh sang tài khoản; "
                                             "thư viện vẫn ở tệp cũ.")));
        return;
    }
    auto ownerlessHold = std::exchange(m_catalogLock, std::move(ownerHold.lock));
    m_catalogOwner = owner;
    if (!saveCatalogNow() || !catalog::readsBack(ownerFile, m_catalog.items().size())) {
        Log::error(kLogCategory, "adopting the catalog for " + owner + " failed; staying on " + ownerlessFile.string());
        std::error_code error;
        std::filesystem::remove(ownerFile, error);
        m_catalogOwner.reset();
        m_catalogLock = std::move(ownerlessHold);
        m_parts.navigation.setLastMessage(
            text(QCoreApplication::translate("Velmora",
                                             "Không chuyển được thư viện ảnh sang tài khoản; "
                                             "thư viện vẫn ở tệp cũ.")));
        return;
    }
    setCatalogOwner(owner);
    // An ownerless file that failed to load and could not be set aside is the user's only copy.
    if (m_protectedCatalog == ownerlessFile) return;
    std::error_code error;
    std::filesystem::remove(ownerlessFile, error);
    // Its journal went into the owner's file with the rest: left, it would name a file now gone.
    if (auto cleared = catalog::clearJournal(ownerlessFile, *m_parts.options.fileOps); !cleared)
        Log::warning(kLogCategory, cleared.error().message);
}

void CatalogKeeper::clearCatalogContent() {
    m_parts.selection.setCurrentID(std::nullopt);
    m_parts.selection.assignSelection({});
    m_parts.selection.setSelectionAnchor(std::nullopt);
    m_catalog.clear();
    m_parts.loading.forgetLoaded();
    m_parts.culling.forgetStacks();
    m_parts.navigation.setViewMode(ViewMode::Grid);
    m_parts.navigation.setScreen(Screen::Home);
}

void CatalogKeeper::holdCatalog(const std::filesystem::path& file) {
    auto taken = CatalogLock::take(file);
    m_catalogLock = std::move(taken.lock);
    m_busyCatalog.reset();
    switch (taken.outcome) {
    case CatalogLock::Outcome::Held: break;
    case CatalogLock::Outcome::Busy:
        Log::error(kLogCategory, file.string() + " is held by another process; this one will not write it");
        m_busyCatalog = file;
        m_parts.navigation.setLastMessage(
            text(QCoreApplication::translate("Velmora",
                                             "Thư viện ảnh “%1” đang được một cửa sổ Velmora "
                                             "Photo khác mở; thay đổi ở đây sẽ không được lưu.")
                     .arg(qt(file))));
        break;
    case CatalogLock::Outcome::Unavailable:
        // Unlocked, another window could write it at the same time: read it, write nothing.
        Log::error(kLogCategory, "cannot lock " + file.string() + " (" + taken.problem + "); opening it read-only");
        m_busyCatalog = file;
        m_parts.navigation.setLastMessage(
            text(QCoreApplication::translate("Velmora",
                                             "Không khóa được thư viện ảnh “%1” (%2); thư viện chỉ mở "
                                             "để xem, thay đổi ở đây sẽ không được lưu.")
                     .arg(qt(file), QString::fromStdString(taken.problem))));
        break;
    }
}

void CatalogKeeper::loadCatalog(CatalogReading reading) {
    const auto file = catalogURL();
    m_protectedCatalog.reset();
    holdCatalog(file);
    const auto access = m_busyCatalog ? catalog::Access::ReadOnly : catalog::Access::Owner;
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (reading == CatalogReading::MayStream && !error && size > m_parts.options.streamCatalogAbove) {
        streamCatalog(file, access);
        return;
    }
    auto outcome = catalog::load(file, access, *m_parts.options.fileOps);
    reportCatalogLoad(file, outcome);
    if (!outcome.catalog) {
        Q_EMIT catalogAbsent();
    } else {
        const PhotoCatalog::Batch batch(m_catalog);
        CatalogFile& stored = outcome.catalog->file;
        registerRecords({std::move(stored.photos), std::move(outcome.catalog->photoBytes)});
        applyCatalogHead(stored);
        continueJournal(file, outcome, stored);
        finishCatalogLoad(stored);
    }
    QMetaObject::invokeMethod(
        this, [this] { m_parts.culling.measureSharpness(); }, Qt::QueuedConnection);
}

// The catalog is read on its own queue and arrives in parts: projects first, then the photos in
// runs, so the home screen shows before the last photo is decoded. Nothing is saved until the
// last part is in: a catalog saved halfway would lose the photos still to come.
void CatalogKeeper::streamCatalog(const std::filesystem::path& file, catalog::Access access) {
    m_catalogLoading = true;
    m_catalogListed = false;
    Q_EMIT catalogLoadingChanged();
    const auto post = [this](std::function<void()> work) {
        QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
    };
    catalog::LoadParts parts;
    parts.photosPerRun = m_parts.options.catalogRunPhotos;
    parts.head = [this, post](const CatalogFile& head) {
        post([=, this] {
            {
                const PhotoCatalog::Batch batch(m_catalog);
                applyCatalogHead(head);
            }
            m_parts.browsing.refreshVisible(false);
        });
    };
    // The photos are made on the reader's side; the main thread only lists them, every run that
    // arrived since it last looked at once. The visible list is made again only once the photos
    // listed have doubled since it was last made (and once the last run is in): made again for
    // every run, it would cost the main thread time that grows with the square of the catalog.
    struct Arrived {
        std::mutex mutex;
        std::vector<PhotoRef> photos;
        std::size_t listedWhenShown = 0;  // the main thread's alone
    };
    const auto arrived = std::make_shared<Arrived>();
    parts.photos = [this, post, arrived, home = m_parts.home.thread(), hook = m_parts.options.stepHook](PhotoRun run) {
        std::vector<PhotoRef> photos = photoItems(std::move(run), home);
        {
            const std::lock_guard lock(arrived->mutex);
            arrived->photos.insert(arrived->photos.end(), std::make_move_iterator(photos.begin()),
                                   std::make_move_iterator(photos.end()));
        }
        post([this, arrived] {
            std::vector<PhotoRef> waiting;
            {
                const std::lock_guard lock(arrived->mutex);
                waiting.swap(arrived->photos);
            }
            if (waiting.empty()) return;
            {
                const PhotoCatalog::Batch batch(m_catalog);
                m_catalog.registerPhotos(std::move(waiting));
            }
            if (const std::size_t listed = m_catalog.items().size(); listed >= 2 * arrived->listedWhenShown) {
                arrived->listedWhenShown = listed;
                m_parts.browsing.refreshVisible(false);
            }
        });
        if (hook) hook("catalog.run");
    };
    // Every run was posted before this: they are all registered when it arrives.
    parts.listed = [this, post, hook = m_parts.options.stepHook] {
        post([this] {
            m_catalogListed = true;
            m_parts.browsing.refreshVisible(false);
            Q_EMIT catalogListedChanged();
        });
        if (hook) hook("catalog.listed");
    };
    m_catalogQueue.async([=, this, stop = m_parts.stopWork.get_token(), ops = m_parts.options.fileOps] {
        auto outcome = catalog::load(file, access, parts, stop, *ops);
        if (outcome.state == catalog::LoadOutcome::State::Stopped) return;
        post([this, file, outcome = std::make_shared<catalog::LoadOutcome>(std::move(outcome))] {
            catalogStreamed(file, std::move(*outcome));
        });
    });
}

void CatalogKeeper::catalogStreamed(const std::filesystem::path& file, catalog::LoadOutcome outcome) {
    reportCatalogLoad(file, outcome);
    {
        const PhotoCatalog::Batch batch(m_catalog);
        if (!outcome.catalog) {
            m_catalog.clear();  // the runs that came before the unreadable one
            Q_EMIT catalogAbsent();
        } else {
            if (!outcome.withdrawn.empty())
                m_catalog.removePhotos({outcome.withdrawn.begin(), outcome.withdrawn.end()});
            continueJournal(file, outcome, outcome.catalog->file);
            finishCatalogLoad(outcome.catalog->file);
        }
    }
    m_catalogLoading = false;
    m_catalogListed = false;
    QMetaObject::invokeMethod(
        this, [this] { m_parts.culling.measureSharpness(); }, Qt::QueuedConnection);
    catalogReady();
    if (std::exchange(m_saveWhenLoaded, false)) m_catalog.scheduleSave();
    Q_EMIT catalogLoadingChanged();
    Q_EMIT catalogListedChanged();
    if (auto owner = std::exchange(m_ownerWhenLoaded, std::nullopt)) useCatalog(*owner);
}

void CatalogKeeper::continueJournal(const std::filesystem::path& file, const catalog::LoadOutcome& outcome,
                                    const CatalogFile& stored) {
    if (outcome.state != catalog::LoadOutcome::State::Loaded || !outcome.journal.continuing) return;
    if (m_busyCatalog || m_catalogClosed || m_protectedCatalog == file) return;
    CatalogSnapshot loaded = m_catalog.snapshot();
    // A photo changed since it was read (while later ones arrived) is not what the file holds: a
    // copy of its record stands in, so the next save sees it changed.
    for (std::size_t i = 0; i < loaded.photos.size(); ++i)
        if (i >= loaded.photoBytes.size() || !loaded.photoBytes[i])
            loaded.photos[i] = std::make_shared<const PhotoRecord>(*loaded.photos[i]);
    loaded.rest = stored;  // as read, before any start-up upkeep changes it
    loaded.rest.photos.clear();
    m_catalogWriter.continueJournal(file, std::move(loaded), *outcome.journal.continuing);
}

void CatalogKeeper::reportCatalogLoad(const std::filesystem::path& file, const catalog::LoadOutcome& outcome) {
    const catalog::JournalReplay& journal = outcome.journal;
    if (journal.records > 0)
        Log::info(kLogCategory, std::to_string(journal.records) + " journal records replayed over " + file.string());
    if (!journal.problem.empty()) Log::error(kLogCategory, journal.problem);
    if (journal.setAside) Log::warning(kLogCategory, "the journal was kept aside as " + journal.setAside->string());
    switch (outcome.state) {
    case catalog::LoadOutcome::State::Missing:
    case catalog::LoadOutcome::State::Loaded:
    case catalog::LoadOutcome::State::Stopped: break;
    case catalog::LoadOutcome::State::Partial:
        Log::error(kLogCategory, file.string() + ": " + outcome.problem);
        if (outcome.setAside) {
            m_parts.navigation.setLastMessage(
                text(QCoreApplication::translate("Velmora",
                                                 "Có %n mục trong thư viện ảnh không đọc được "
                                                 "và đã được bỏ qua. Bản gốc được giữ tại “%1”.",
                                                 nullptr, int(outcome.catalog->skipped.size()))
                         .arg(qt(*outcome.setAside))));
        }
        break;
    case catalog::LoadOutcome::State::Unreadable:
        Log::error(kLogCategory, file.string() + ": " + outcome.problem);
        if (outcome.setAside)
            m_parts.navigation.setLastMessage(
                text(QCoreApplication::translate("Velmora",
                                                 "Không đọc được thư viện ảnh. Tệp cũ được giữ "
                                                 "nguyên tại “%1”; thư viện bắt đầu trống.")
                         .arg(qt(*outcome.setAside))));
        break;
    }
    if (outcome.mustNotOverwrite()) {
        m_protectedCatalog = file;
        m_parts.navigation.setLastMessage(
            text(QCoreApplication::translate("Velmora",
                                             "Không đọc được thư viện ảnh “%1” và không cất "
                                             "được tệp sang bên; thư viện sẽ không ghi đè lên tệp "
                                             "này.")
                     .arg(qt(file))));
    }
}

std::vector<PhotoRef> CatalogKeeper::photoItems(PhotoRun run, QThread* home) {
    std::vector<PhotoRef> photos(run.records.size());
    tbb::parallel_for(std::size_t(0), photos.size(), [&](std::size_t i) {
        auto record = std::make_shared<const PhotoRecord>(std::move(run.records[i]));
        photos[i] = std::make_shared<PhotoItem>(std::move(record), i < run.bytes.size() ? run.bytes[i] : StoredJson{});
        photos[i]->moveToThread(home);  // made on this thread, it lives on the library's
    });
    return photos;
}

void CatalogKeeper::registerRecords(PhotoRun run) {
    m_catalog.registerPhotos(photoItems(std::move(run), m_parts.home.thread()));
}

void CatalogKeeper::applyCatalogHead(const CatalogFile& stored) {
    m_catalog.setAlbums(stored.albums);
    m_catalog.setAlbumFolders(stored.folders);
    m_catalog.setActiveSessionID(stored.activeSessionID);
    Q_EMIT activeSessionRead();  // the library follows the active project
    m_catalog.setLastImportBatch(stored.lastImportBatch);
}

// What needs every photo in place: the trash, its folder and the one-time migrations.
void CatalogKeeper::finishCatalogLoad(const CatalogFile& stored) {
    m_catalog.setTrash(stored.trash.value_or(std::vector<TrashEntry>{}));
    Q_EMIT catalogFilled(stored, !m_busyCatalog);
}

bool CatalogKeeper::mayWriteCatalog(const std::filesystem::path& file) const {
    if (m_catalogClosed) {
        Log::warning(kLogCategory, "the catalog was handed over; not saving " + file.string());
        return false;
    }
    if (m_busyCatalog == file) {
        Log::warning(kLogCategory, "not saving " + file.string() + ": it is open read-only");
        return false;
    }
    if (m_protectedCatalog == file) {
        Log::warning(kLogCategory, "not saving over the unreadable catalog " + file.string());
        return false;
    }
    return true;
}

std::optional<std::uint64_t> CatalogKeeper::submitCatalogSave(CatalogWriter::Write write) {
    if (m_catalogLoading) {
        m_saveWhenLoaded = true;
        Log::info(kLogCategory, "the catalog is still loading; saving once it is in");
        return std::nullopt;
    }
    const auto file = catalogURL();
    if (!mayWriteCatalog(file)) return std::nullopt;
    const std::uint64_t ticket = m_catalogWriter.submit(file, m_catalog.snapshot(), write);
    for (auto& then : std::exchange(m_afterNextWrite, {})) m_afterWrite.emplace_back(ticket, std::move(then));
    return ticket;
}

bool CatalogKeeper::saveCatalogNow() {
    const auto ticket = submitCatalogSave(CatalogWriter::Write::Whole);
    if (!ticket) return false;
    return reportCatalogWrite(*ticket, m_catalogWriter.wait(*ticket));
}

bool CatalogKeeper::reportCatalogWrite(std::uint64_t ticket, const Result<catalog::SaveOutcome>& saved) {
    if (ticket <= m_reportedWrite) return saved.has_value();
    m_reportedWrite = ticket;
    if (!saved) {
        Log::error(kLogCategory, saved.error().message);
        m_parts.navigation.setLastMessage(text(QCoreApplication::translate("Velmora", "Không lưu được thư viện ảnh: %1")
                                                   .arg(QString::fromStdString(saved.error().message))));
    } else {
        if (saved->replacedNumbers > 0)
            Log::warning(kLogCategory,
                         std::to_string(saved->replacedNumbers) + " non-finite numbers saved as defaults");
        Q_EMIT catalogSaved();
    }
    // What waited for this write (or an earlier one it covers) goes on now.
    std::vector<std::function<void(bool)>> due;
    std::erase_if(m_afterWrite, [&](auto& waiting) {
        if (waiting.first > ticket) return false;
        due.push_back(std::move(waiting.second));
        return true;
    });
    for (const auto& then : due) then(saved.has_value());
    return saved.has_value();
}

void CatalogKeeper::afterCatalogWritten(std::function<void(bool written)> then) {
    const auto ticket = submitCatalogSave(CatalogWriter::Write::Changes);
    if (!ticket) {
        then(false);
        return;
    }
    m_afterWrite.emplace_back(*ticket, std::move(then));
}

void CatalogKeeper::afterNextCatalogWrite(std::function<void(bool written)> then) {
    m_afterNextWrite.push_back(std::move(then));
}

void CatalogKeeper::finishListedCatalog() {
    if (!m_catalogLoading || !m_catalogListed) return;
    // Only the check of the edit documents is left, which no stop ends: once it is done, the
    // outcome waits among this object's posted calls, after the runs.
    m_catalogQueue.waitUntilIdle();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void CatalogKeeper::saveBeforeQuit() {
    m_parts.stopWork.request_stop();
    finishListedCatalog();  // every photo is in: what changed since is saved with the rest
    // The application and its delegate both announce one quit: the second finds nothing new.
    if (m_quitSaved && !m_catalog.savePending()) return;
    m_quitSaved = true;
    m_catalog.cancelPendingSave();
    saveCatalogNow();
}

void CatalogKeeper::closeCatalog() {
    m_parts.stopWork.request_stop();
    finishListedCatalog();
    m_catalog.cancelPendingSave();
    saveCatalogNow();
    m_catalogClosed = true;
    m_catalogLock.reset();
}

}  // namespace velmora
