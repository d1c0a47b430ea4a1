// The export part: what a job needs of the library (names, folders, loading, the hand-off)
// and the operations the views call.
#include "library/Exports.h"

#include "io/PictureProblem.h"
#include "library/Album.h"
#include "library/BrowsingState.h"
#include "library/Desktop.h"
#include "library/ImportSettingsStore.h"
#include "library/MainWindowRequests.h"
#include "library/PhotoCatalog.h"
#include "library/PhotoLoad.h"
#include "library/PhotoLoading.h"

#include "analysis/PhotoAnalyzer.h"
#include "delivery/ExportWork.h"
#include "library/Navigation.h"
#include "render/AnalysisNeeds.h"
#include "render/EditRenderer.h"
#include "render/ExportAnalysis.h"
#include "service/Usage.h"
#include "util/Localized.h"
#include "util/ProcessMemory.h"
#include "util/UserDefaults.h"

#include <QPointer>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

namespace velmora {

namespace {

// The analyses kept for later exports: a 128th of the machine's memory, from 32 MB to 256 MB
// (a portrait's whole analysis, masks and all, takes some tens of MB; a plain edit's, a few KB).
std::size_t defaultAnalysisBudget() {
    const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
    const std::size_t physical = pages > 0 && pageSize > 0 ? std::size_t(pages) * std::size_t(pageSize) : 0;
    return std::clamp(physical / 128, std::size_t(32) << 20, std::size_t(256) << 20);
}

}  // namespace

class Exports::Host final : public ExportQueue::Host {
public:
    explicit Host(Exports& exports) : m_exports(exports), m_parts(exports.m_parts) {}

    std::string jobName(const std::vector<ExportPhotoRef>& photos) override {
        if (const Album* project = m_exports.project(libraryPhotos(photos))) return project->name;
        return m_parts.browsing.title(m_parts.browsing.source());
    }

    std::filesystem::path exportFolder(const ExportPhotoRef& photo) override {
        return m_exports.exportFolder(libraryPhoto(photo));
    }

    bool isLoaded(const ExportPhotoRef& photo) override { return isLoaded(*libraryPhoto(photo)); }
    // The analysis an earlier export made stays with the photo, shown or not: a later export
    // renders from it and develops the file alone.
    static bool isLoaded(const PhotoItem& photo) {
        return photo.exportAnalysis && covers(photo.exportAnalysis->depth, analysisDepthFor(photo.settings()));
    }

    // Decodes and analyses the photo as a single export of it does, once however many ask, so a
    // batch writes the same pixels; the waiting continuations run on the main thread when it ends,
    // whether it worked or not.
    void ensureLoaded(const ExportPhotoRef& exported, bool urgent, std::function<void()> then) override {
        load(libraryPhoto(exported), urgent, std::move(then), std::nullopt);
    }

    // A RAW photo loaded ahead is also developed at the job's size, from the photosites its
    // analysis unpacked: the same development its render would make, made before its turn. A load
    // under way develops when it ends, unless a render waits for it by then; a photo loaded
    // already develops what its load kept.
    void developAhead(const ExportPhotoRef& exported, const ExportSettings& settings) override {
        const PhotoRef photo = libraryPhoto(exported);
        if (m_loading.contains(photo->id)) m_developAt[photo->id] = settings.longEdge;
        else if (!isLoaded(*photo)) load(photo, false, {}, settings.longEdge);
        else developKept(photo, settings.longEdge);
    }

    // A photo whose load or development is under way waits for it, loaded or not.
    void load(const PhotoRef& photo, bool urgent, std::function<void()> then, std::optional<long long> developAt) {
        if (isLoaded(*photo) && !m_loading.contains(photo->id)) {
            if (then) then();
            return;
        }
        m_unwanted.erase(photo->id);
        auto& waiting = m_waiting[photo->id];
        const bool queued = !waiting.empty() || m_loading.contains(photo->id);
        if (then) waiting.push_back(std::move(then));
        if (queued) return;
        m_loading.insert(photo->id);
        ++m_analysesMade;
        // A photo already shown stays ready while its export's analysis is made.
        if (photo->status().kind != PhotoItem::Status::Kind::Ready)
            photo->setStatus({PhotoItem::Status::Kind::Loading, {}});
        QPointer<Exports> exports(&m_exports);
        const std::filesystem::path file = photo->url;
        // Only as far as its edits read: a plain edit runs no detector.
        const AnalysisDepth depth = analysisDepthFor(photo->settings());
        PhotoLoading& loading = m_parts.loading;
        (urgent ? loading.urgentQueue() : loading.backgroundQueue())
            .async([exports, loading = &loading, photo, file, depth, developAt] {
                std::shared_ptr<const PhotoAnalysis> analysis;
                KeptSource source{photo->id};
                std::string problem;
                if (auto developed = ExportAnalysis::developKeepingPhotosites(file)) {
                    if (const Image proxy = ExportAnalysis::proxyOf(developed->picture); !proxy.isEmpty())
                        analysis = ExportAnalysis::analyse(proxy, file, developed->unpacked.get(), depth);
                    source.unpacked = std::move(developed->unpacked);
                } else {
                    problem = pictureProblem(developed.error());
                }
                // A development that fails here leaves the render to develop the photo, and fail, itself.
                if (analysis && developAt && source.unpacked)
                    if (auto picture = source.unpacked->developLast(*developAt)) {
                        source.developed = std::move(*picture);
                        source.developedAt = *developAt;
                    }
                // The exports part goes before the loading part's queues stop: the result goes to
                // the queues' owner, which outlives this work, and the part is looked for there.
                QMetaObject::invokeMethod(
                    loading,
                    [exports, photo, analysis, source = std::move(source), problem]() mutable {
                        if (exports) exports->m_host->loaded(photo, analysis, std::move(source), problem);
                    },
                    Qt::QueuedConnection);
            });
    }

    std::shared_ptr<UnpackedRaw> takeUnpacked(const ExportPhotoRef& exported) override {
        auto unpacked = takeSource(exported).unpacked;
        return unpacked && unpacked->holdsPhotosites() ? unpacked : nullptr;
    }

    std::optional<Image> takeDeveloped(const ExportPhotoRef& exported, const ExportSettings& settings) override {
        const PhotoRef photo = libraryPhoto(exported);
        const auto found = std::find_if(m_sources.begin(), m_sources.end(), [&](const KeptSource& kept) {
            return kept.photo == photo->id && kept.developed && kept.developedAt == settings.longEdge;
        });
        if (found == m_sources.end()) return std::nullopt;
        auto developed = std::move(found->developed);
        m_sources.erase(found);
        return developed;
    }

    void exportsEnded(const ExportPhotoRef& exported) override {
        const PhotoRef photo = libraryPhoto(exported);
        std::erase_if(m_sources, [&](const KeptSource& kept) { return kept.photo == photo->id; });
        m_developAt.erase(photo->id);
        // A load still running ends unkept, unless another export asks for the photo first.
        if (m_loading.contains(photo->id)) m_unwanted.insert(photo->id);
        keepForLaterExports(photo);
    }

    // From what the photo knows before its render: its size when it was shown, scaled to the export's
    // long edge, and the faces of its analysis (the export's own, else the editor's).
    std::size_t exportBytes(const ExportPhotoRef& exported, const ExportSettings& settings) override {
        const PhotoRef photo = libraryPhoto(exported);
        const double width = photo->fullSize.width, height = photo->fullSize.height;
        double pixels = width * height;
        if (const double longSide = std::max(width, height); settings.longEdge > 0 && longSide > settings.longEdge)
            pixels *= std::pow(double(settings.longEdge) / longSide, 2);
        const auto& analysis = photo->exportAnalysis ? photo->exportAnalysis : photo->analysis;
        if (analysis)
            return ExportWork::renderBytes(pixels, analysis->faces.size(),
                                           retouchesFaces(*analysis, photo->settings()));
        // Unloaded since: the faces its last analysis found, retouched as retouchesFaces decides.
        const std::size_t faces = photo->facesFound.value_or(0);
        return ExportWork::renderBytes(pixels, faces,
                                       faces > 0 && photo->settings().beauty != EditSettings::neutral().beauty);
    }
    std::size_t exportBudget() override { return m_exports.exportBudget(); }

    void renderAloneStarting() override { Q_EMIT m_exports.renderAloneStarting(); }

    void setAnalysisBudget(std::size_t bytes) {
        m_analysisBudget = bytes;
        keepWithinBudget();
    }
    int analysesMade() const { return m_analysesMade; }

    bool sendExportedNow(const ExportPhotoRef& photo, const std::filesystem::path& file, bool toNimbra) override {
        return m_exports.m_uploads.sendExportedNow(libraryPhoto(photo), file, toNimbra);
    }

    void handOff(const ExportJob& job, const std::vector<ExportedPhoto>& files) override {
        const auto& flags = job.flags();
        const std::vector<PhotoRef> photos = libraryPhotos(job.photos());
        m_exports.afterExport(files, photos, flags.silent, flags.upload, flags.toNimbra, flags.toPhotos, job.sentEarly);
        m_exports.m_uploads.sendExportedLive(photos, job.destinations);
        m_exports.m_uploads.uploadsRefreshed(photos);
    }
    void uploadRunChanged(const ExportJob& job) override { m_exports.m_uploads.exportJobChanged(job); }

    void jobEnded() override {
        Q_EMIT m_exports.exportJobsChanged();
        m_parts.catalog.scheduleSave();
    }

    void showJobs() override { m_exports.setShowExportJobs(true); }
    void setLastMessage(std::string message) override { m_parts.navigation.setLastMessage(std::move(message)); }
    void reveal(const std::filesystem::path& folder) override { m_parts.desktop->reveal(folder); }
    void countUsage(const std::string& event, long long count) override { Usage::shared().add(event, count); }
    void keepAwake(bool awake) override { m_parts.desktop->keepAwake(awake, ExportQueue::awakeReason()); }

    // What a photo's load made for its export to develop from: its unpacked photosites, or its
    // development at the size of the job that loaded it ahead.
    struct KeptSource {
        Uuid photo;
        std::shared_ptr<UnpackedRaw> unpacked;  // spent once `developed` was made from it
        std::optional<Image> developed;
        long long developedAt = 0;  // the long edge asked of `developed`
    };

    void loaded(const PhotoRef& photo, std::shared_ptr<const PhotoAnalysis> analysis, KeptSource source,
                const std::string& problem) {
        m_loading.erase(photo->id);
        if (analysis && (source.unpacked || source.developed)) keep(std::move(source));
        if (analysis) {
            // Views read every product: they are lent a whole analysis only.
            if (!photo->analysis && analysis->depth == AnalysisDepth::People) photo->analysis = analysis;
            photo->exportAnalysis = std::move(analysis);
            photo->setStatus({PhotoItem::Status::Kind::Ready, {}});
        } else {
            photo->exportAnalysis.reset();  // a kept one of less depth: the file no longer reads
            photo->setStatus({PhotoItem::Status::Kind::Failed, unreadablePhoto(problem)});
        }
        const auto continuations = std::move(m_waiting[photo->id]);
        m_waiting.erase(photo->id);
        // A render that waits for the photo now develops it itself.
        if (const auto developAt = m_developAt.extract(photo->id);
            developAt && continuations.empty() && !m_unwanted.contains(photo->id))
            developKept(photo, developAt.mapped());
        for (const auto& then : continuations) then();
        if (m_unwanted.erase(photo->id) > 0 && continuations.empty()) exportsEnded(photo);
        m_parts.loading.exportReadEnded(photo);
    }

    // Develops the photosites the photo's load kept at `longEdge`, beside the renders; until it
    // ends the photo counts as loading, so a render that asks for it waits for the development.
    void developKept(const PhotoRef& photo, long long longEdge) {
        const auto found = std::find_if(m_sources.begin(), m_sources.end(), [&](const KeptSource& kept) {
            return kept.photo == photo->id && kept.unpacked && kept.unpacked->holdsPhotosites();
        });
        if (found == m_sources.end()) return;
        KeptSource source = std::move(*found);
        m_sources.erase(found);
        m_loading.insert(photo->id);
        QPointer<Exports> exports(&m_exports);
        PhotoLoading& loading = m_parts.loading;
        loading.backgroundQueue().async(
            [exports, loading = &loading, photo, source = std::move(source), longEdge]() mutable {
                // A development that fails leaves the render to develop the photo, and fail, itself.
                if (auto picture = source.unpacked->developLast(longEdge)) {
                    source.developed = std::move(*picture);
                    source.developedAt = longEdge;
                }
                source.unpacked.reset();
                QMetaObject::invokeMethod(
                    loading,
                    [exports, photo, source = std::move(source)]() mutable {
                        if (exports) exports->m_host->developed(photo, std::move(source));
                    },
                    Qt::QueuedConnection);
            });
    }

    void developed(const PhotoRef& photo, KeptSource source) {
        m_loading.erase(photo->id);
        m_developAt.erase(photo->id);  // asked for again while it ran
        if (source.developed) keep(std::move(source));
        const auto continuations = std::move(m_waiting[photo->id]);
        m_waiting.erase(photo->id);
        for (const auto& then : continuations) then();
        if (m_unwanted.erase(photo->id) > 0 && continuations.empty()) exportsEnded(photo);
    }

private:
    // Photos a job loads render soon after: their photosites or developments wait for the render,
    // a few at a time (the photos in flight and the one loaded ahead); a photo whose render never
    // comes (a stopped job) gives its place to newer ones and, should it render after all, is read
    // again.
    static constexpr std::size_t kKeptSources = 3;
    void keep(KeptSource source) {
        std::erase_if(m_sources, [&](const KeptSource& kept) { return kept.photo == source.photo; });
        if (m_sources.size() == kKeptSources) m_sources.pop_front();
        m_sources.push_back(std::move(source));
    }

    // The photo's kept source, taken; an empty one when none is kept.
    KeptSource takeSource(const ExportPhotoRef& exported) {
        const PhotoRef photo = libraryPhoto(exported);
        KeptSource source{photo->id};
        const auto found = std::find_if(m_sources.begin(), m_sources.end(),
                                        [&](const KeptSource& kept) { return kept.photo == photo->id; });
        if (found == m_sources.end()) return source;
        source = std::move(*found);
        m_sources.erase(found);
        return source;
    }

    // The analysis the export's load lent a photo that is not shown goes, and the photo is no
    // longer ready: nothing of it is loaded for its views.
    static void unlend(PhotoItem& photo) {
        if (!photo.exportAnalysis || photo.proxy) return;
        if (photo.analysis == photo.exportAnalysis) photo.analysis.reset();
        if (photo.status().kind == PhotoItem::Status::Kind::Ready) photo.setStatus({});
    }

    // After its exports the photo keeps their analysis for the next one, newest last, within the
    // budget over every photo; past it the oldest go.
    void keepForLaterExports(const PhotoRef& photo) {
        unlend(*photo);
        if (!photo->exportAnalysis) return;
        std::erase_if(m_kept, [&](const KeptAnalysis& kept) { return kept.photo == photo->id; });
        m_kept.push_back({photo->id, photo, photo->exportAnalysis, photo->exportAnalysis->memoryCost()});
        keepWithinBudget();
    }

    void keepWithinBudget() {
        // An analysis the photo dropped since (unloaded, made again) weighs nothing here any more.
        std::erase_if(m_kept, [](const KeptAnalysis& kept) { return kept.analysis.expired(); });
        std::size_t bytes = 0;
        for (const KeptAnalysis& kept : m_kept) bytes += kept.bytes;
        while (bytes > m_analysisBudget && !m_kept.empty()) {
            const KeptAnalysis oldest = std::move(m_kept.front());
            m_kept.pop_front();
            bytes -= oldest.bytes;
            const PhotoRef photo = oldest.item.lock();
            if (photo && photo->exportAnalysis && photo->exportAnalysis == oldest.analysis.lock() &&
                !m_loading.contains(photo->id) && !m_waiting.contains(photo->id))
                photo->exportAnalysis.reset();
        }
    }

    Exports& m_exports;
    Exports::Parts& m_parts;
    std::unordered_map<Uuid, std::vector<std::function<void()>>> m_waiting;
    std::set<Uuid> m_unwanted;                        // photos whose exports ended while their load ran
    std::set<Uuid> m_loading;                         // loads and developments under way
    std::unordered_map<Uuid, long long> m_developAt;  // developments asked for while their loads ran
    std::deque<KeptSource> m_sources;                 // oldest first
    struct KeptAnalysis {
        Uuid photo;
        std::weak_ptr<PhotoItem> item;
        std::weak_ptr<const PhotoAnalysis> analysis;
        std::size_t bytes = 0;
    };
    std::deque<KeptAnalysis> m_kept;  // oldest first
    std::size_t m_analysisBudget = defaultAnalysisBudget();
    int m_analysesMade = 0;
};

Exports::Exports(Parts parts)
    : m_parts(std::move(parts)),
      m_exportBudget(ExportWork::budgetFor(machineMemory().value_or(0))),
      m_uploads(m_parts.uploads),
      m_host(std::make_unique<Host>(*this)),
      m_queue(std::make_unique<ExportQueue>(*m_host, UserDefaults::shared())) {
    connect(m_queue.get(), &ExportQueue::jobsChanged, this, &Exports::exportJobsChanged);
    connect(m_queue.get(), &ExportQueue::historyChanged, this, &Exports::exportHistoryChanged);
    connect(m_queue.get(), &ExportQueue::settingsChanged, this, &Exports::exportSettingsChanged);
}

Exports::~Exports() = default;

void Exports::setAnalysisBudget(std::size_t bytes) { m_host->setAnalysisBudget(bytes); }

int Exports::analysesMade() const { return m_host->analysesMade(); }

std::set<Uuid> Exports::photosInFlight() const {
    std::set<Uuid> photos;
    for (const ExportPhotoRef& photo : m_queue->photosInFlight()) photos.insert(photo->photoId());
    return photos;
}

std::shared_ptr<ExportJob> Exports::exportPhotos(const std::vector<PhotoRef>& photos, ExportJob::Flags flags) {
    return m_queue->exportPhotos({photos.begin(), photos.end()}, flags);
}

void Exports::setShowExportJobs(bool show) {
    m_showExportJobs = show;
    Q_EMIT showExportJobsChanged();
}

void Exports::setExportSheetTab(std::optional<ExportSheetTab> tab) {
    m_exportSheetTab = tab;
    Q_EMIT exportSheetTabChanged();
}

void Exports::revealFolder(const std::filesystem::path& folder) const { m_parts.desktop->reveal(folder); }

void Exports::chooseExportFolder() {
    QPointer<Exports> self(this);
    m_parts.desktop->chooseFolder(localized(QT_TRANSLATE_NOOP("Velmora", "Chọn thư mục xuất")),
                                  [self](std::optional<std::filesystem::path> chosen) {
                                      if (!self || !chosen) return;
                                      ExportSettings settings = self->exportSettings();
                                      settings.folderPath = chosen->string();
                                      self->setExportSettings(std::move(settings));
                                  });
}

const Album* Exports::project(const std::vector<PhotoRef>& photos) const {
    const LibrarySource& source = m_parts.browsing.source();
    if (source.kind == LibrarySource::Kind::Album)
        if (const Album* browsed = m_parts.catalog.album(source.albumID); browsed && browsed->kind.isSession())
            return browsed;
    if (photos.empty() || !photos.front()) return nullptr;
    const Uuid& first = photos.front()->id;
    for (const Album& candidate : m_parts.catalog.albums())
        if (candidate.kind.isSession() &&
            std::find(candidate.photoIDs.begin(), candidate.photoIDs.end(), first) != candidate.photoIDs.end())
            return &candidate;
    return nullptr;
}

namespace {

// The exports folder inside `parent`: one already there keeps its name whatever the language now,
// so a project's exports stay together; a new one is named in the user's language.
std::filesystem::path exportsFolderIn(const std::filesystem::path& parent) {
    for (const char* existing : {"Xuat", "Export"}) {
        std::error_code error;
        if (std::filesystem::is_directory(parent / existing, error)) return parent / existing;
    }
    return parent / localized(QT_TRANSLATE_NOOP("Velmora", "Xuat"));
}

}  // namespace

std::filesystem::path Exports::exportFolder(const PhotoRef& photo) const {
    if (const auto& fixed = exportSettings().folderPath) return *fixed;
    if (photo)
        for (const Album& candidate : m_parts.catalog.albums())
            if (const std::string* folder = candidate.kind.sessionPath();
                folder &&
                std::find(candidate.photoIDs.begin(), candidate.photoIDs.end(), photo->id) != candidate.photoIDs.end())
                return exportsFolderIn(*folder);
    return exportsFolderIn(m_parts.importSettings.importSettings().rootFolder);
}

}  // namespace velmora
