// Files and folders from disk into the library: expanding folders, the RAW+JPEG question and
// choice, copying into the project's "Goc" folder or referencing in place, and registering.
#include "library/Importer.h"

#include "io/PictureProblem.h"
#include "library/BrowsingState.h"
#include "library/Culling.h"
#include "library/Desktop.h"
#include "library/ImportPlacement.h"
#include "library/ImportSettings.h"
#include "library/ImportSettingsStore.h"
#include "library/LibraryOptions.h"
#include "library/NaturalOrder.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/PickedFiles.h"
#include "library/PresetUse.h"
#include "library/Projects.h"
#include "library/Questions.h"
#include "library/Rendering.h"
#include "library/Screens.h"
#include "library/SelectionState.h"
#include "render/EditRenderer.h"
#include "service/Usage.h"
#include "util/Localized.h"
#include "util/Log.h"
#include "util/Uuid.h"

#include <QDateTime>
#include <QDir>
#include <QPointer>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <map>
#include <utility>

namespace velmora {
namespace {

constexpr std::string_view kLogCategory = "import";
using Paths = std::vector<std::filesystem::path>;

bool isImage(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    // Must come before substr(1) below, which throws on an empty string.
    if (extension.empty()) return false;
    // The lambda takes unsigned char because tolower is undefined for negative values, which a
    // plain char can hold. "A.JPG" ends up as "jpg" for the lookup.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return EditRenderer::imageExtensions().contains(extension.substr(1));
}

// The pair key: the whole path without its extension, letter case kept.
std::map<std::string, Paths> groupedByPairKey(const Paths& files) {
    // Within a group the files keep their input order, which is what "first" means in
    // dropRAWDuplicates. "a/IMG_1.JPG" and "a/img_1.JPG" are two groups, and so are equal names in
    // different folders.
    std::map<std::string, Paths> groups;
    for (const auto& file : files) groups[std::filesystem::path(file).replace_extension().string()].push_back(file);
    return groups;
}

// The pair stem: the file name without extension, upper-cased.
QString pairStem(const std::filesystem::path& file) { return QString::fromStdString(file.stem().string()).toUpper(); }

QList<QUrl> fileUrls(const Paths& chosen) {
    QList<QUrl> urls;
    for (const auto& path : chosen) urls.append(QUrl::fromLocalFile(QString::fromStdString(path.string())));
    return urls;
}

}  // namespace

Paths Importer::imageFiles(const Paths& urls) { return pickedFiles(urls, isImage); }

// Counts groups, not files: one RAW and two other files sharing a key make 1, while two non-RAW
// files sharing a key make 0.
int Importer::rawJPEGPairs(const Paths& files) {
    int pairs = 0;
    for (const auto& [key, group] : groupedByPairKey(files)) {
        const bool raw = std::any_of(group.begin(), group.end(), [](const auto& f) { return EditRenderer::isRAW(f); });
        const bool other =
            std::any_of(group.begin(), group.end(), [](const auto& f) { return !EditRenderer::isRAW(f); });
        if (raw && other) ++pairs;
    }
    return pairs;
}

// A group shrinks to one file even when it holds no pair: of a.jpg and a.png in one folder only
// the one picked first stays. The result follows the map's key order, so callers that need an
// order must sort it.
Paths Importer::dropRAWDuplicates(const Paths& files, bool preferRAW) {
    Paths kept;
    for (const auto& [key, group] : groupedByPairKey(files)) {
        const auto preferred = std::find_if(group.begin(), group.end(),
                                            [&](const auto& f) { return EditRenderer::isRAW(f) == preferRAW; });
        kept.push_back(preferred != group.end() ? *preferred : group.front());
    }
    return kept;
}

// Looks for the partner on disk rather than among picked files, and compares stems in upper case,
// unlike the import's own grouping. The caller's listings are filled as folders are met, so many
// files of one folder cost one listing. They are not refreshed: a map kept while files come and go
// gives old answers.
std::optional<std::filesystem::path> Importer::pairFile(const std::filesystem::path& of, FolderListings& listings) {
    const bool raw = EditRenderer::isRAW(of);
    const QString stem = pairStem(of);
    const std::filesystem::path folder = of.parent_path();
    auto listed = listings.find(folder.string());
    if (listed == listings.end()) {
        std::vector<std::string> names;
        std::error_code error;
        for (std::filesystem::directory_iterator it(folder, error);
             !error && it != std::filesystem::directory_iterator(); it.increment(error))
            names.push_back(it->path().filename().string());
        if (error) names.clear();  // an unreadable folder has no partners
        // The empty list of an unreadable folder is stored as well, so the folder is not tried
        // again for the next file.
        listed = listings.emplace(folder.string(), std::move(names)).first;
    }
    for (const std::string& name : listed->second) {
        const std::filesystem::path candidate = folder / name;
        if (pairStem(candidate) != stem || !isImage(candidate)) continue;
        // The listing also contains the file asked about; it has the same RAW-ness as itself and
        // is passed over here. With several partners, the first in directory order wins.
        if (EditRenderer::isRAW(candidate) != raw) return candidate;
    }
    return std::nullopt;
}

// Counts files, not pairs: given both halves of one pair it returns 2, where rawJPEGPairs returns
// 1. Given only the RAW half it returns 1 if the other half lies beside it.
int Importer::pairCount(const Paths& files) {
    FolderListings listings;
    return int(
        std::count_if(files.begin(), files.end(), [&](const auto& f) { return pairFile(f, listings).has_value(); }));
}

Importer::Importer(Parts parts, QObject* parent)
    : QObject(parent), m_parts(std::move(parts)), m_settings(m_parts.settings) {
    // Passes the store's signal on as the importer's own, so listeners here also hear of changes
    // made to the store directly.
    connect(&m_settings, &ImportSettingsStore::importSettingsChanged, this, &Importer::importSettingsChanged);
}

Importer::~Importer() = default;

const ImportSettings& Importer::importSettings() const { return m_settings.importSettings(); }

void Importer::setImportSettings(ImportSettings settings) { m_settings.setImportSettings(std::move(settings)); }

// Runs the hook on the calling thread: the import worker for "import.copied", the main thread for
// "import.registered". A hook must cope with both.
void Importer::passStep(std::string_view step) const {
    if (m_parts.options.stepHook) m_parts.options.stepHook(step);
}

void Importer::setActiveSession(std::optional<Uuid> id) {
    m_parts.catalog.setActiveSessionID(id);
    Q_EMIT activeSessionSet();
}

void Importer::setPendingPickToEdit(bool pending) {
    m_pendingPickToEdit = pending;
    Q_EMIT pendingPickToEditChanged();
}

// Looks the stored id up among the present presets on each call, so an id whose preset is gone
// gives none. The caller gets a copy that later preset changes do not touch.
std::optional<Preset> Importer::tetherPreset() const {
    if (importSettings().nextEffect != ImportSettings::NextEffect::Preset || !importSettings().presetID)
        return std::nullopt;
    const std::vector<Preset>& presets = m_parts.presets.presets();
    const auto found = std::find_if(presets.begin(), presets.end(),
                                    [&](const Preset& p) { return p.id == *importSettings().presetID; });
    return found == presets.end() ? std::nullopt : std::optional<Preset>(*found);
}

// Local files only: the system hands the library file URLs; anything else names no file here.
void Importer::importFiles(const QList<QUrl>& urls, std::optional<bool> copy) {
    importInto(urls, ImportRequest{.copy = copy, .project = std::nullopt});
}

void Importer::pickAndImport() {
    m_parts.desktop->choosePhotosOrFolders(localized(QT_TRANSLATE_NOOP("Velmora", "Nhập")), false,
                                           [self = QPointer<Importer>(this)](Desktop::Chosen chosen) {
                                               // The answer comes through a callback that may
                                               // outlive the importer, hence the QPointer. An empty
                                               // answer means the chooser was cancelled.
                                               if (!chosen || !self) return;
                                               self->importFiles(fileUrls(*chosen), std::nullopt);
                                           });
}

void Importer::pickToEdit() {
    // Raised before the chooser opens and left up through the folder walk and the RAW question;
    // importPicked takes it down when it decides how to import.
    setPendingPickToEdit(true);
    m_parts.desktop->choosePhotosOrFolders(localized(QT_TRANSLATE_NOOP("Velmora", "Nhập")), false,
                                           [self = QPointer<Importer>(this)](Desktop::Chosen chosen) {
                                               if (!self) return;
                                               if (!chosen) return self->setPendingPickToEdit(false);
                                               self->importFiles(fileUrls(*chosen), std::nullopt);
                                           });
}

std::string Importer::importTitle() {
    static const std::string text = localized(QT_TRANSLATE_NOOP("Velmora", "Nhập ảnh / thư mục…"));
    return text;
}

// First of the import's stages: the folder walk on the worker, importWalked back on the main
// thread, then importPicked and importResolved, which queues the copy step on the same worker. The
// job count is touched on the main thread alone, so a plain int is enough.
void Importer::importInto(const QList<QUrl>& urls, ImportRequest request) {
    Usage::shared().add("import.photo", urls.size());
    Paths picked;
    for (const QUrl& url : urls)
        if (url.isLocalFile()) picked.emplace_back(url.toLocalFile().toStdString());
    ++m_importJobs;
    m_importQueue.async([this, picked = std::move(picked), request] {
        Paths files = imageFiles(picked);
        const int pairs = rawJPEGPairs(files);
        // The result goes back as a queued call with this object as its context. Qt drops such a
        // call if the object is destroyed first, so the raw pointer inside is not used after that.
        QMetaObject::invokeMethod(
            this,
            [this, files = std::move(files), pairs, request] {
                // Ends the walk's count before a RAW question may open, so importRunning is false
                // while the question waits. Without a question, importResolved raises the count
                // again within this same call.
                --m_importJobs;
                importWalked(files, pairs, request);
            },
            Qt::QueuedConnection);
    });
}

// The new project's id is not returned: the caller reads it from activeSessionID, which newSession
// has to have changed by then. In the format the quoted h is a literal letter, so 14:07 reads
// "14h07"; unquoted, Qt would take it as the hour.
std::optional<Uuid> Importer::useQuickProject() {
    const std::optional<Uuid> before = m_parts.catalog.activeSessionID();
    m_parts.projects.newSession(localized(QT_TRANSLATE_NOOP("Velmora", "Chỉnh nhanh")) + " " +
                                QDateTime::currentDateTime().toString("dd-MM-yyyy HH'h'mm").toStdString());
    return before;
}

void Importer::importWalked(const Paths& files, int pairs, ImportRequest request) {
    // Without pairs each group is all RAW or all non-RAW, so the same files are kept whichever way
    // the flag stands, and no project's choice is changed. An unset preferJPEG compares unequal to
    // true and counts as RAW.
    if (pairs == 0) {
        const Album* browsed = m_parts.browsing.currentProject();
        importPicked(files, request, browsed && browsed->preferJPEG == true);
        return;
    }
    LibraryAlert question;
    question.title = localized(QT_TRANSLATE_NOOP("Velmora", "Ảnh có cả RAW và JPEG"));
    question.message = localizedCount(QT_TRANSLATE_N_NOOP("Velmora",
                                                          "%n ảnh có cả RAW và JPEG cùng tên. Nhập loại nào? Áp "
                                                          "dụng cho cả dự án, đổi lại được ở “Dùng JPEG thay RAW” "
                                                          "(Bảng phiên chụp)."),
                                      pairs);
    question.confirmButton = localized(QT_TRANSLATE_NOOP("Velmora", "Nhập RAW"));
    question.alternativeButton = localized(QT_TRANSLATE_NOOP("Velmora", "Nhập JPEG"));
    question.cancelButton = localized(QT_TRANSLATE_NOOP("Velmora", "Hủy"));
    // The list is captured by value: files refers to storage of the posted call, which may be gone
    // by the time an answer is given.
    question.confirmed = [this, files, request](const std::string&) { importPicked(files, request, false); };
    question.alternative = [this, files, request] { importPicked(files, request, true); };
    m_parts.questions.ask(std::move(question));
}

void Importer::importPicked(const Paths& picked, ImportRequest request, bool useJPEG) {
    Paths files = dropRAWDuplicates(picked, !useJPEG);
    // Puts the files in name order after the grouping. finishImportRun depends on it: the last
    // photo becomes the current one, and a quick edit opens the first.
    sortByFileName(files);

    // A pick without any image makes no quick project, yet the mark is still taken down on the
    // next line, so that a later import is an ordinary one.
    const bool quickEdit = m_pendingPickToEdit && !files.empty();
    if (m_pendingPickToEdit) setPendingPickToEdit(false);
    // Stays empty when no project was active before; the quick project then remains the active
    // one.
    std::optional<Uuid> activeBefore;
    if (quickEdit) {
        activeBefore = useQuickProject();
        // Pins the import to the quick project by id, since the active project is set back below
        // while the worker may not have copied a single file.
        request.project = m_parts.catalog.activeSessionID();
    }

    // Asks the list as picked: in files every pair is already reduced to one file, so the count
    // there would be 0.
    if (rawJPEGPairs(picked) > 0) {
        const Album* target = m_parts.browsing.currentProject();
        if (!target) target = m_parts.browsing.activeSession();
        // An unset choice counts as RAW. Unset with RAW chosen changes nothing, unset with JPEG
        // chosen records JPEG, and a set choice is switched only when the answer differs from it.
        if (target && (target->preferJPEG ? *target->preferJPEG != useJPEG : useJPEG))
            setPreferJPEG(useJPEG, target->id);
    }
    importResolved(files, request, quickEdit);
    // The import copies into the quick project by its id; camera shots go where they went before.
    if (activeBefore) setActiveSession(activeBefore);
}

// Settles all that depends on library state here on the main thread: the target folder, the album
// and the run's record. The worker then gets copies of plain values and reports back by run id,
// never touching the catalog itself.
void Importer::importResolved(const Paths& files, ImportRequest request, bool openEditor) {
    const bool copying = request.copy.value_or(importSettings().copyOnImport);
    std::optional<std::filesystem::path> goc;
    // The project may have been removed since the request was made; the lookup then gives null and
    // the active project is used instead.
    const Album* project = request.project ? m_parts.catalog.album(*request.project) : nullptr;
    if (!project) project = m_parts.projects.ensureActiveSession();
    if (project)
        if (const std::string* folder = project->kind.sessionPath()) goc = std::filesystem::path(*folder) / "Goc";
    // An empty goc is what tells the worker to reference files in place. That is also the outcome
    // when copying was wanted but the project has no folder path.
    if (!copying) goc.reset();

    // Ids start at 1 and are not reused, so a late batch cannot land in another run.
    const std::uint64_t id = ++m_lastImportRun;
    ImportRun& run = m_importRuns[id];
    run.batch = Uuid::random();
    run.openEditor = openEditor;
    // The project the import was made for; else the browsed project or manual album.
    if (request.project && m_parts.catalog.album(*request.project)) run.album = request.project;
    else if (const Album* browsed = m_parts.browsing.currentProject(); browsed && !browsed->kind.isSmart())
        run.album = browsed->id;
    ++m_importJobs;
    // Shows the file count at once; the byte total stays 0 until the worker has read the sizes.
    setImportProgress(FileProgress{.files = 0, .totalFiles = (long long)files.size(), .bytes = 0, .totalBytes = 0});

    // The cancel token is taken now, so this job hears a cancel made from here on, even while it
    // still waits in the queue, and is unaffected by earlier ones. The file operations are
    // captured too, so the worker does not reach into the options.
    m_importQueue.async([this, id, files, goc, ops = m_parts.options.fileOps, cancel = m_importCancel.get_token(),
                         stop = m_parts.stop] {
        constexpr std::size_t kBatch = 50;
        // A batch goes out at 50 files or 100 ms, whichever comes first, tested after each file.
        // With copies of 60 ms each, the test passes after the second file at 120 ms, so photos
        // appear in twos; quick references come in fifties.
        constexpr auto kBatchAge = std::chrono::milliseconds(100);
        FileProgress progress{.files = 0, .totalFiles = (long long)files.size(), .bytes = 0, .totalBytes = 0};
        std::vector<long long> sizes;
        for (const auto& file : files) {
            std::error_code error;
            const auto size = std::filesystem::file_size(file, error);
            // A file whose size cannot be read counts as 0 both here and when its bytes are added
            // below, so a full run still ends with bytes equal to totalBytes.
            sizes.push_back(error ? 0 : (long long)size);
            progress.totalBytes += sizes.back();
        }
        QMetaObject::invokeMethod(
            this, [this, progress] { setImportProgress(progress); }, Qt::QueuedConnection);
        if (goc) {
            std::error_code ignored;  // the copies that follow fail one by one and are counted
            std::filesystem::create_directories(*goc, ignored);
        }
        std::vector<ImportedFile> batch;
        auto batchStarted = std::chrono::steady_clock::now();
        const auto hand = [&] {
            // The call carries its own copy of progress, because the worker goes on changing the
            // original. The batch is moved into the call and then reset to a fresh vector for the
            // next files.
            QMetaObject::invokeMethod(
                this, [this, id, batch = std::move(batch), progress] { applyImportBatch(id, batch, progress); },
                Qt::QueuedConnection);
            batch = {};
            batchStarted = std::chrono::steady_clock::now();
        };
        for (std::size_t i = 0; i < files.size(); ++i) {
            // Tested between files, so a copy under way is finished first. Leaving the loop still
            // reaches the last hand and finishImport: what was done gets registered, and the run
            // and its job count are closed.
            if (cancel.stop_requested() || stop.stop_requested()) break;
            ImportedFile imported{ImportedFile::Kind::Placed, files[i], std::nullopt};
            if (goc) {
                const Placement placed = placeInto(*goc, files[i], *ops);
                // From here on the file is the one in the project's folder, so damage and metadata
                // are read from the copy and the catalog registers the copy's path.
                imported.file = placed.file;
                if (placed.kind == Placement::Kind::Failed) {
                    imported.kind = ImportedFile::Kind::Failed;
                    Log::error(kLogCategory, "Velmora: copy " + files[i].string() + " → " + placed.file.string() +
                                                 " failed: " + placed.problem);
                } else if (placed.kind == Placement::Kind::AlreadyThere) {
                    imported.kind = ImportedFile::Kind::AlreadyThere;
                }
            }
            // A photo cut short on the card stays on disk for the user, but never counts as a good copy.
            if (imported.kind != ImportedFile::Kind::Failed)
                if (const auto damage = pictureDamage(imported.file)) {
                    // Replaces AlreadyThere too, so a damaged file is counted once, as damaged,
                    // and does not enter the already-there total.
                    imported.kind = ImportedFile::Kind::Damaged;
                    imported.problem = pictureProblem(*damage);
                    Log::error(kLogCategory, "Velmora: damaged " + imported.file.string() + ": " + damage->message);
                }
            if (imported.kind != ImportedFile::Kind::Failed && imported.kind != ImportedFile::Kind::Damaged)
                imported.meta = PhotoMeta::read(imported.file);
            // Passed once for each file handled, including failed and damaged ones and files only
            // referenced in place.
            passStep("import.copied");
            batch.push_back(std::move(imported));
            ++progress.files;
            progress.bytes += sizes[i];
            if (batch.size() >= kBatch || std::chrono::steady_clock::now() - batchStarted >= kBatchAge) hand();
        }
        // Sends what is left, possibly an empty batch, which then only updates the progress.
        // Queued calls to one object run in the order posted, so finishImport comes after all
        // batches of its run.
        hand();
        QMetaObject::invokeMethod(
            this, [this, id] { finishImport(id); }, Qt::QueuedConnection);
    });
}

void Importer::applyImportBatch(std::uint64_t id, std::vector<ImportedFile> batch, FileProgress progress) {
    const auto found = m_importRuns.find(id);
    if (found == m_importRuns.end()) return;
    ImportRun& run = found->second;
    // Holds just the photos new to the catalog, while run.imported gathers every photo the import
    // resolved to, known ones included, because those join the album as well.
    std::vector<PhotoRef> registering;
    for (ImportedFile& file : batch) {
        if (file.kind == ImportedFile::Kind::Failed) {
            ++run.failures;
            continue;
        }
        if (file.kind == ImportedFile::Kind::Damaged) {
            run.damaged.push_back(file.file.filename().string() + " (" + file.problem + ")");
            continue;
        }
        // Counts the file but does not skip it: a file already in the folder may be unknown to the
        // catalog and is then registered below. Each counted file also adds one entry to
        // run.imported, which the subtraction in finishImportRun relies on.
        if (file.kind == ImportedFile::Kind::AlreadyThere) ++run.alreadyThere;
        // Reuses the library's own photo for a known path, so its edits stay and no second item is
        // made for the same file.
        if (PhotoRef known = m_parts.catalog.photoAtPath(file.file.string())) {
            run.imported.push_back(std::move(known));
            continue;
        }
        // Two picks of one file in a batch register once.
        const auto earlier = std::find_if(registering.begin(), registering.end(),
                                          [&](const PhotoRef& photo) { return photo->url == file.file; });
        // The catalog cannot answer for these yet, since registration follows the loop; repeats
        // from earlier batches are caught by photoAtPath above.
        if (earlier != registering.end()) {
            run.imported.push_back(*earlier);
            continue;
        }
        auto photo = std::make_shared<PhotoItem>(Uuid::random(), file.file, EditSettings::neutral(), false);
        photo->importBatch = run.batch;
        photo->meta = std::move(file.meta);
        registering.push_back(photo);
        run.imported.push_back(std::move(photo));
    }
    m_parts.catalog.registerPhotos(std::move(registering));
    passStep("import.registered");
    setImportProgress(progress);
    // The loop moves out of the elements but keeps the batch's size, so this test still tells
    // whether files came in.
    if (!batch.empty()) m_parts.catalog.scheduleSave();
}

void Importer::finishImport(std::uint64_t id) {
    --m_importJobs;
    const auto found = m_importRuns.find(id);
    if (found == m_importRuns.end()) return;
    // Taken out of the map before finishing, so anything triggered by the signals and library
    // calls below already finds this run closed.
    ImportRun run = std::move(found->second);
    m_importRuns.erase(found);
    // With another import still queued or running the progress stays on show; it is cleared by the
    // last run to finish.
    if (m_importRuns.empty()) setImportProgress(std::nullopt);
    finishImportRun(std::move(run));
}

void Importer::finishImportRun(ImportRun run) {
    const std::vector<PhotoRef>& imported = run.imported;
    // Which photos are damaged and why: the user may still have the card.
    std::string damaged;
    if (!run.damaged.empty()) {
        std::string names;
        for (const std::string& name : run.damaged) names += (names.empty() ? "" : ", ") + name;
        damaged = localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "%n ảnh bị hỏng, không nhập: %@"),
                                 (long long)run.damaged.size(), {names});
    }
    // Nothing usable came in: the message names failures and damage, or says there were no new
    // photos, and the browsed source, the selection and the screen stay as they were. A quick edit
    // opens no editor in this case.
    if (imported.empty()) {
        std::string message;
        if (run.failures > 0)
            message =
                localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Không chép được %n ảnh vào thư viện"), run.failures);
        if (!damaged.empty()) message += (message.empty() ? "" : " · ") + damaged;
        m_parts.navigation.setLastMessage(message.empty() ? localized(QT_TRANSLATE_NOOP("Velmora", "Không có ảnh mới"))
                                                          : message);
        return;
    }
    m_parts.catalog.setLastImportBatch(run.batch);
    m_parts.culling.measureSharpness();
    // Looked up again because the album may have been deleted while the worker was copying.
    if (run.album && m_parts.catalog.album(*run.album)) {
        std::vector<Uuid> ids;
        for (const PhotoRef& photo : imported) ids.push_back(photo->id);
        m_parts.projects.add(ids, *run.album);  // its message gives way to the import's below
        // Fetched after the add rather than before, so the live album setting is read from the
        // catalog's present state.
        const Album* member = m_parts.catalog.album(*run.album);
        if (member && member->live && member->live->on) Q_EMIT liveShareWanted(imported, *member->live);
    } else if (m_parts.browsing.source().kind != LibrarySource::Kind::All) {
        m_parts.browsing.setSource(LibrarySource::fixed(LibrarySource::Kind::Recent));
    }
    m_parts.browsing.refreshVisible(true);
    m_parts.selection.setCurrentID(imported.back()->id);
    // The current photo alone: a whole import selected would make the next rating, flag or
    // preset land on every photo of it.
    m_parts.selection.setSelection({imported.back()->id});
    // Known files sit in imported as well, so they are taken off: of 10 files with 1 failed and 3
    // already there, imported holds 9 and the message says 6 imported, 1 not copied, 3 already
    // there.
    std::string message = localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Đã nhập %n ảnh"),
                                         imported.size() - std::size_t(run.alreadyThere));
    if (run.failures > 0)
        message += " · " + localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "%n ảnh không chép được"), run.failures);
    if (run.alreadyThere > 0)
        message += " · " + localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "%n ảnh đã có sẵn"), run.alreadyThere);
    if (!damaged.empty()) message += " · " + damaged;
    m_parts.navigation.setLastMessage(message);
    // The saves asked for by the batches came before the album membership and the last import
    // batch were set, so another is scheduled for these.
    m_parts.catalog.scheduleSave();
    // Replaces the selection made above: a quick edit of several files opens on the first usable
    // one by file name, not the last.
    if (run.openEditor) {
        m_parts.selection.setCurrentID(imported.front()->id);
        m_parts.selection.setSelection({imported.front()->id});
        m_parts.navigation.setScreen(Screen::Project);
        m_parts.navigation.enterEdit();
    }
}

void Importer::cancelImport() {
    // A stop source cannot be reset after a request, hence the new one below. Jobs already queued
    // keep tokens of the old source; each still runs far enough to post its finishImport, which
    // lowers the job count.
    m_importCancel.request_stop();
    m_importCancel = std::stop_source();  // later imports start afresh
}

void Importer::setImportProgress(std::optional<FileProgress> progress) {
    m_importProgress = progress;
    Q_EMIT importProgressChanged();
}

}  // namespace velmora
