#pragma once

#include "delivery/ExportJob.h"
#include "delivery/ExportRecord.h"
#include "delivery/ExportedPhoto.h"
#include "image/Image.h"
#include "render/ExportJobNames.h"
#include "render/Exporter.h"
#include "util/Dispatch.h"

#include <QObject>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace velmora {

class UserDefaults;

// The export queue: turns export requests into jobs, runs their photos with at most two in
// flight over all jobs (on "velmora.export", where one photo's pixels are made at a time while
// the other loads or writes its file), ends each job with its history record and status line,
// and hands the written files on. The photo that starts next is made ahead while two are in
// flight: it is still seen waiting, and writes its file only once it starts. Main thread only,
// but the renders.
class ExportQueue : public QObject {
    Q_OBJECT

public:
    // What the queue asks of the library around it.
    class Host {
    public:
        virtual ~Host() = default;
        // The project's name when the photos are in one, else the browsed source's title.
        virtual std::string jobName(const std::vector<ExportPhotoRef>& photos) = 0;
        virtual std::filesystem::path exportFolder(const ExportPhotoRef& photo) = 0;
        // Runs `then` on the main thread once the photo's load ended, at once when it is loaded.
        virtual void ensureLoaded(const ExportPhotoRef& photo, bool urgent, std::function<void()> then) = 0;
        virtual bool isLoaded(const ExportPhotoRef& photo) = 0;
        // What the photo's load kept for its export to develop from (its unpacked photosites), taken
        // by the export; none when nothing was kept.
        virtual std::shared_ptr<UnpackedRaw> takeUnpacked(const ExportPhotoRef& photo) {
            (void)photo;
            return nullptr;
        }
        // Loads the photo ahead of its turn, as ensureLoaded does without a continuation, and may
        // also develop it then at the size `settings` export it at, for takeDeveloped to hand over.
        virtual void developAhead(const ExportPhotoRef& photo, const ExportSettings& settings) {
            (void)settings;
            ensureLoaded(photo, false, {});
        }
        // The photo developed ahead at the size `settings` export it at (see developAhead), taken
        // by the export; none when no such development is kept.
        virtual std::optional<Image> takeDeveloped(const ExportPhotoRef& photo, const ExportSettings& settings) {
            (void)photo;
            (void)settings;
            return std::nullopt;
        }
        // No unfinished job waits for the photo any more (each of its exports was written, failed or
        // skipped): what its loads made for exports goes, so a batch keeps no photo's products.
        virtual void exportsEnded(const ExportPhotoRef& photo) { (void)photo; }
        // The memory the photo's export at `settings` holds at its high, estimated from what the
        // photo knows before its render (its size, faces and edits); 0 when it weighs nothing here.
        virtual std::size_t exportBytes(const ExportPhotoRef& photo, const ExportSettings& settings) {
            (void)photo;
            (void)settings;
            return 0;
        }
        // What the renders under way and the work beside them (the photo made ahead, loads and
        // developments ahead) may hold together: a render that would take them past it waits for
        // the renders before it, and nothing is loaded ahead beside it. One render always runs.
        virtual std::size_t exportBudget() { return std::numeric_limits<std::size_t>::max(); }
        // A render that takes the whole budget starts alone, beside the photos in flight: what the
        // library keeps for its views beyond the screen may go first, as when it rests.
        virtual void renderAloneStarting() {}
        // The early hand-off of one written file to the cloud album; true when it was queued.
        virtual bool sendExportedNow(const ExportPhotoRef& photo, const std::filesystem::path& file, bool toNimbra) = 0;
        // The end of a job: delivery, live albums and re-upload runs, in that order.
        virtual void handOff(const ExportJob& job, const std::vector<ExportedPhoto>& files) = 0;
        // A job of the current re-upload run changed.
        virtual void uploadRunChanged(const ExportJob& job) = 0;
        virtual void jobEnded() = 0;  // announce the library's change and schedule a catalog save
        virtual void showJobs() = 0;  // open the export jobs window
        virtual void setLastMessage(std::string message) = 0;
        virtual void reveal(const std::filesystem::path& folder) = 0;
        virtual void countUsage(const std::string& event, long long count) = 0;
        // Keeps idle sleep away while true.
        virtual void keepAwake(bool awake) = 0;
    };

    using Renderer = std::function<Exporter::ExportResult<std::filesystem::path>(const Exporter::Request&)>;

    struct Progress {
        int done = 0;   // photos done or failed
        int total = 0;  // photos not skipped
        friend bool operator==(const Progress&, const Progress&) = default;
    };

    // `render` defaults to the exporter; tests count or hold renders with their own.
    ExportQueue(Host& host, UserDefaults& defaults, Renderer render = {}, QObject* parent = nullptr);
    ~ExportQueue() override;

    // A new job for the photos, started at once; none for an empty list.
    std::shared_ptr<ExportJob> exportPhotos(const std::vector<ExportPhotoRef>& photos, ExportJob::Flags flags);
    // Starts waiting photos, oldest job first, while fewer than two are in flight.
    void pump();
    // Every visible job; resuming runs the scheduler after each job.
    void pauseAll(bool paused);
    void resume(ExportJob& job);
    // Stops one photo: a running render is asked to give up, a waiting photo is skipped.
    void stop(ExportJob& job, std::size_t index);
    // Waiting photos are skipped; photos in flight run to their end.
    void cancel(ExportJob& job);
    // Lists a job made elsewhere without scheduling it.
    void list(std::shared_ptr<ExportJob> job);

    const std::vector<std::shared_ptr<ExportJob>>& jobs() const { return m_jobs; }
    const std::vector<std::shared_ptr<ExportJob>>& running() const { return m_running; }
    // Summed over the visible jobs; none while there is none.
    std::optional<Progress> progress() const;
    int going() const { return m_going; }
    // The photos in flight and the one made ahead: their loads hold what their renders read.
    std::vector<ExportPhotoRef> photosInFlight() const;

    const std::vector<ExportRecord>& history() const { return m_history; }
    void deleteRecord(const Uuid& id);
    const ExportSettings& settings() const { return m_settings; }
    void setSettings(ExportSettings settings);

    // "Xuất ảnh": the reason of the keep-awake activity.
    static std::string awakeReason();

Q_SIGNALS:
    void jobsChanged();
    void historyChanged();
    void settingsChanged();
    // A photo finished (tests wait on it).
    void photoFinished();

private:
    struct Outcome {
        bool rendered = false;
    };

    // The photo that starts next, made while two are in flight: its load, development, pixels and
    // encoding run ahead of its start; its file waits for it.
    struct Ahead {
        std::shared_ptr<ExportJob> job;
        std::size_t index = 0;
        std::filesystem::path destination;
        std::shared_ptr<ExportStop> stop = std::make_shared<ExportStop>();
        std::promise<void> start;  // set once it started, or was given up
        std::shared_future<void> started = start.get_future().share();
        bool adopted = false;    // it started: it is in flight as any photo
        bool abandoned = false;  // given up: its render writes nothing and is forgotten
        bool rendering = false;
        std::optional<bool> rendered;  // the render's outcome, when it ended before its start
        std::chrono::steady_clock::time_point t0;
    };

    // A render that waits for room beside the renders under way (see Host::exportBudget).
    struct Deferred {
        std::shared_ptr<ExportJob> job;
        std::size_t index = 0;
        std::filesystem::path destination;
        std::chrono::steady_clock::time_point t0;
        std::shared_ptr<Ahead> ahead;
        std::uint64_t seq = 0;  // when the photo started
    };
    // A render under way and the memory it was estimated to hold.
    struct Held {
        std::uint64_t render = 0;
        std::size_t bytes = 0;
    };

    int inFlight() const;
    std::size_t heldBytes() const;
    // Whether `bytes` more stay within the budget beside the renders under way.
    bool roomFor(std::size_t bytes) const;
    // Whether work of `bytes` fits beside the renders under way: always when none is, never while
    // an earlier render waits for room.
    bool fitsBeside(std::size_t bytes) const;
    // Whether a render that waits may start: nothing that started before it still loads beside
    // it past the budget, and its memory fits beside the renders under way (always when none is).
    bool admits(const Deferred& work, std::size_t bytes) const;
    // Whether work of `bytes` fits beside the photos in flight, loading or rendering (a heavy one's
    // load, its analysis, weighs in too): the photo made ahead and the loads ahead start only then.
    bool fitsBesideInFlight(std::size_t bytes) const;
    // While a photo in flight takes the budget, the spare blocks and free pages go back.
    void handBackSparesBesideHeavy();
    // A render ended: its memory is free for the renders that wait, in their order.
    void renderEnded(std::uint64_t render);
    void start(const std::shared_ptr<ExportJob>& job, std::size_t index);
    // Starts the photo that would start next ahead of its turn, when there is one.
    void startAhead();
    void adopt(std::shared_ptr<Ahead> ahead);
    // The photo ahead is not the next to start any more (stopped, skipped, paused, passed over).
    void abandonAhead();
    void aheadEnded(const std::shared_ptr<Ahead>& ahead, bool rendered, std::chrono::steady_clock::time_point t1);
    // The photo's file; the same one as when it was claimed for a run ahead that was given up.
    std::filesystem::path destinationOf(const std::shared_ptr<ExportJob>& job, std::size_t index);
    void render(const std::shared_ptr<ExportJob>& job, std::size_t index, std::filesystem::path destination,
                std::chrono::steady_clock::time_point t0, std::shared_ptr<Ahead> ahead = nullptr);
    void dispatch(Deferred work, std::size_t bytes);
    void complete(const std::shared_ptr<ExportJob>& job, std::size_t index, bool rendered,
                  const std::filesystem::path& destination, std::chrono::steady_clock::time_point t0,
                  std::chrono::steady_clock::time_point t1);
    void updateProgress();
    void finish(const std::shared_ptr<ExportJob>& job);
    // After the last job: the memory the renders kept for their next photo goes back to the system.
    void releaseExportMemory();
    void record(const ExportJob& job);
    void storeHistory();
    // The scheduled or listed job behind a reference; none for a job the queue does not hold.
    std::shared_ptr<ExportJob> held(const ExportJob& job) const;
    // Whether the job is one the queue runs (not only lists).
    bool scheduled(const ExportJob& job) const;
    // One place of the photo in a scheduled job ended (done, failed or skipped); after its last,
    // the host lets go of what it made for the photo's exports.
    void placeEnded(const ExportPhotoRef& photo);

    Host& m_host;
    UserDefaults& m_defaults;
    Renderer m_render;
    std::vector<std::shared_ptr<ExportJob>> m_jobs;     // visible, unfinished, in creation order
    std::vector<std::shared_ptr<ExportJob>> m_running;  // every unfinished job: the scheduling order
    std::unordered_map<const ExportJob*, std::shared_ptr<ExportJobNames>> m_names;
    // Per photo, its places waiting or in flight over the scheduled jobs.
    std::unordered_map<const ExportablePhoto*, int> m_places;
    std::shared_ptr<Ahead> m_ahead;
    std::vector<Held> m_held;          // renders handed to the render queue and not yet ended
    std::uint64_t m_renders = 0;       // renders handed over so far, naming the held ones
    std::vector<Deferred> m_deferred;  // in the order their photos started
    // When each photo in flight or made ahead started, and which of them asked for their render.
    std::map<std::pair<const ExportJob*, std::size_t>, std::uint64_t> m_startedAs;
    std::set<std::pair<const ExportJob*, std::size_t>> m_asked;
    std::uint64_t m_starts = 0;
    // Files claimed by runs ahead that were given up, for the photo's next start.
    std::map<std::pair<const ExportJob*, std::size_t>, std::filesystem::path> m_claimed;
    int m_going = 0;
    std::vector<ExportRecord> m_history;
    ExportSettings m_settings;
    // The renders' turn at their pixels (see Exporter::Request::pixelTurn).
    std::shared_ptr<std::mutex> m_pixelTurn = std::make_shared<std::mutex>();
    std::atomic<int> m_rendersEnded{0};  // counted on the render queue's threads
    // Last: destroyed first, so a render still running finishes before the rest goes.
    // Two photos in flight and the one prepared ahead.
    DispatchQueue m_queue{"velmora.export", DispatchQueue::Kind::Concurrent, 3, DispatchQueue::Priority::Background};
};

}  // namespace velmora
