/*
 * Checks how ExportQueue schedules: which photo starts when, how many are in flight or rendering
 * together, and what is left once jobs finish, fail, pause or are cancelled. Most tests push
 * photos through by hand: the host holds a load until it is released, the render follows, and the
 * test waits for the resulting state. Where the moment of a render matters, a test builds its own
 * queue over the same host with a renderer that blocks on promises. Where memory matters, it sets
 * weights and a budget on the host. Renders run off the test's thread, so the renderers guard what
 * they share with locks or atomics.
 */
#include "ExportFixture.h"

#include "WaitFor.h"
#include "io/Jpeg.h"
#include "util/SpareMemory.h"

#include <gmock/gmock.h>

#include <QTest>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <future>
#include <map>
#include <mutex>
#include <set>

namespace velmora::test {
namespace {

using State = ExportJob::PhotoState;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Summed over the running jobs because the limit of two belongs to the queue: one job may show 0
// while another holds both slots.
int inFlight(const ExportQueue& queue) {
    int sum = 0;
    for (const auto& job : queue.running()) sum += job->inFlight;
    return sum;
}

class ExportQueueTest : public ExportFixture {
protected:
    // A fresh host with a budget of 1000 that runs photos loaded ahead, and four loaded photos whose
    // exports weigh `weights` in turn.
    std::vector<ExportPhotoRef> weighedPhotos(const std::array<std::size_t, 4>& weights) {
        // The cases of one test share this host, so each starts by clearing what the last one
        // recorded. Assigning in place keeps the object the queues were given.
        host = FakeExportHost{};
        host.folder = folder / "Xuat";
        host.runsLoadedAhead = true;
        host.budget = 1000;
        const auto set = loadedPhotos(4);
        // Weights go by file name, which repeats from case to case (IMG_0 to IMG_3), while the
        // photos and their ids are new.
        for (std::size_t i = 0; i < set.size(); ++i)
            host.weights[set[i]->sourceFile().filename().string()] = weights[i];
        return set;
    }
};

// No photos means a null job rather than an empty one, so a caller has to check the result.
// Nothing is counted as used either.
TEST_F(ExportQueueTest, AnEmptyRequestMakesNothing) {
    EXPECT_EQ(queue->exportPhotos({}, {}), nullptr);
    EXPECT_TRUE(host.usage.empty());
    EXPECT_TRUE(queue->jobs().empty() && queue->running().empty());
    EXPECT_EQ(queue->progress(), std::nullopt);
}

TEST_F(ExportQueueTest, JobsStartInOrderWithAtMostTwoPhotosInFlight) {
    std::vector<std::vector<ExportPhotoRef>> sets{photos(5, "A_"), photos(5, "B_"), photos(5, "C_")};
    std::vector<std::shared_ptr<ExportJob>> jobs;
    for (const auto& set : sets) jobs.push_back(queue->exportPhotos(set, {}));
    // Usage is counted when the export is asked for: 3 jobs of 5 photos make 15 before any has
    // loaded.
    EXPECT_EQ(host.usage["export.photo"], 15);
    // Thirteen photos have not even asked for their load: that request comes with a photo's slot.
    ASSERT_EQ(host.loadOrder.size(), 2u);
    EXPECT_EQ(host.loadOrder[0], sets[0][0]);
    EXPECT_EQ(host.loadOrder[1], sets[0][1]);

    // Each round finishes one photo, and the slot it frees makes the next one ask for its load.
    // That keeps a load waiting for releaseLoad in every round up to the fifteenth.
    for (int finished = 1; finished <= 15; ++finished) {
        EXPECT_LE(inFlight(*queue), 2);
        ASSERT_TRUE(host.releaseLoad());
        ASSERT_TRUE(waitForCompletions(finished));
    }
    std::vector<ExportPhotoRef> expected;
    for (const auto& set : sets) expected.insert(expected.end(), set.begin(), set.end());
    EXPECT_EQ(host.loadOrder, expected) << "every photo of an older job starts before any of a later one";
    EXPECT_EQ(mostRendering.load(), 1) << "one photo's pixels at a time";
    EXPECT_TRUE(queue->jobs().empty() && queue->running().empty());
    EXPECT_EQ(queue->history().size(), 3u);
    EXPECT_EQ(host.lastMessage, "Đã xuất 5 ảnh");
    EXPECT_THAT(host.awakeCalls, ElementsAre(true, false)) << "held from the first job to the end of the last";
}

// The two photos in flight overlap: while the first encodes and writes its file (after its turn at
// the pixels), the second takes its turn.
TEST_F(ExportQueueTest, APhotoWritesItsFileWhileTheNextMakesItsPixels) {
    std::promise<void> secondsTurn;
    std::future<void> secondHadItsTurn = secondsTurn.get_future();
    std::atomic<bool> overlapped{false};
    // The fixture's queue stays idle here; this one shares its host but has a renderer of its own.
    ExportQueue own(host, *defaults, [&](const Exporter::Request& request) {
        EXPECT_TRUE(request.pixelTurn);
        // Without a turn there is nothing to lock below, so the render ends here and the
        // expectation above reports it.
        if (!request.pixelTurn) return Exporter::ExportResult<std::filesystem::path>(request.destination);
        { std::lock_guard turn(*request.pixelTurn); }
        // IMG_1 signals after its turn, and IMG_0 waits for that signal having given its own turn
        // back. Were renders run one after the other, IMG_0's wait would time out and `overlapped`
        // stay false.
        if (request.source.filename() == "IMG_1.JPG") secondsTurn.set_value();
        else overlapped = secondHadItsTurn.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        return Exporter::ExportResult<std::filesystem::path>(request.destination);
    });
    const auto job = own.exportPhotos(photos(2), {});
    ASSERT_TRUE(host.releaseLoad() && host.releaseLoad());
    ASSERT_TRUE(test::waitFor([&] { return job->isOver(); }, 20000));
    EXPECT_TRUE(overlapped) << "the second photo's pixels did not wait for the first one's file";
    EXPECT_EQ(job->written().size(), 2u);
}

// Each render leaves a frame-sized spare block behind, as the exporter's renders do: the next photo
// of the batch finds it, and once no job is left the process keeps none.
TEST_F(ExportQueueTest, SpareFramesLastFromPhotoToPhotoAndGoWhenTheLastJobEnds) {
    constexpr std::size_t kFrame = std::size_t(8) << 20;
    // Spare blocks belong to the whole process, so those left by earlier tests must go before
    // anything is measured.
    spares::clear();
    std::atomic<bool> foundTheFirstFrame{false};
    ExportQueue own(host, *defaults, [&](const Exporter::Request& request) {
        // Looked at before this render puts its own block back, so what is found can only come
        // from the first photo.
        if (request.source.filename() == "B_0.JPG") foundTheFirstFrame = spares::bytes() >= kFrame;
        spares::put(spares::takeOrAllocate(kFrame));
        return Exporter::ExportResult<std::filesystem::path>(request.destination);
    });
    const auto first = own.exportPhotos(photos(1), {});
    const auto second = own.exportPhotos(photos(1, "B_"), {});
    // Both photos hold a slot, one from each job. Releasing one load at a time makes the first job
    // end before the second one's render begins.
    ASSERT_TRUE(host.releaseLoad());
    ASSERT_TRUE(test::waitFor([&] { return first->isOver(); }, 20000));
    EXPECT_GE(spares::bytes(), kFrame) << "a job still runs: its frames stay for its photos";
    ASSERT_TRUE(host.releaseLoad());
    ASSERT_TRUE(test::waitFor([&] { return second->isOver(); }, 20000));
    EXPECT_TRUE(foundTheFirstFrame) << "the second job's photo found the first one's frame";
    // Waited for rather than checked at once, because the spares may be freed a little after the
    // job reports that it is over.
    EXPECT_TRUE(test::waitFor([] { return spares::bytes() == 0; }, 20000))
        << "still kept after the last job: " << spares::bytes();
}

TEST_F(ExportQueueTest, APausedJobLetsItsInFlightPhotosFinishAndGivesTheSlotsAway) {
    const auto first = queue->exportPhotos(photos(3, "A_"), {});
    const auto second = queue->exportPhotos(photos(3, "B_"), {});
    queue->pauseAll(true);
    // The first job's two photos are still loading and count as in flight although their job is
    // paused.
    queue->resume(*second);
    EXPECT_EQ(second->inFlight, 0) << "two photos are in flight already: a resume starts none";
    // Paused again so that neither job may take the slots that the next two loads free.
    second->setPaused(true);
    ASSERT_TRUE(host.releaseLoad());
    ASSERT_TRUE(host.releaseLoad());
    ASSERT_TRUE(waitForCompletions(2));
    EXPECT_EQ(first->state(0), State::Done);
    EXPECT_EQ(first->state(1), State::Done);
    EXPECT_EQ(inFlight(*queue), 0) << "both jobs are paused";

    queue->resume(*second);
    // Both slots are free and only this job may run, so it takes two of its three photos at once.
    EXPECT_EQ(second->inFlight, 2) << "none in flight: a resume starts two";
    // Unpausing does not move slots: the second job's two photos keep them, and the first job's
    // last photo waits for one to end.
    queue->pauseAll(false);
    EXPECT_EQ(first->state(2), State::Waiting) << "the slots stay with the job that had them";
    ASSERT_TRUE(host.releaseLoad());
    ASSERT_TRUE(waitForCompletions(3));
    EXPECT_EQ(first->state(2), State::Running) << "the oldest job takes the freed slot";
}

// Five photos, of which 0 and 1 are loading and 2 to 4 wait. A waiting photo is skipped at once,
// while one in flight has to come to its end first.
TEST_F(ExportQueueTest, StoppingAndCancelling) {
    const auto job = queue->exportPhotos(photos(5), {});
    queue->stop(*job, 9);  // outside the job: nothing
    queue->stop(*job, 4);
    EXPECT_EQ(job->state(4), State::Skipped);
    queue->stop(*job, 0);  // running, still loading: the stop is kept for its render
    EXPECT_EQ(job->steps().at(0), "Đang dừng…");
    // The oldest load is photo 0's. Its render sees the stop, so the photo ends as skipped
    // although the load went well.
    ASSERT_TRUE(host.releaseLoad());
    ASSERT_TRUE(waitForCompletions(1));
    EXPECT_EQ(job->state(0), State::Skipped);
    EXPECT_FALSE(job->took().contains(0)) << "a skipped photo keeps no timing";
    EXPECT_EQ(job->state(2), State::Running) << "the freed slot went to the next photo";

    // Photo 3 is the last one still waiting; 1 and 2 are in flight, and a cancel lets them finish.
    queue->cancel(*job);
    EXPECT_EQ(job->state(3), State::Skipped);
    EXPECT_EQ(queue->jobs().size(), 1u) << "photos 1 and 2 are still in flight";
    ASSERT_TRUE(host.releaseLoad());
    ASSERT_TRUE(host.releaseLoad());
    ASSERT_TRUE(waitForCompletions(3));
    EXPECT_TRUE(queue->jobs().empty());
    // Photos 1 and 2 were written, while 0, 3 and 4 were skipped and are not counted.
    EXPECT_EQ(host.lastMessage, "Đã xuất 2 ảnh");
}

TEST_F(ExportQueueTest, AJobCancelledBeforeAnyPhotoStartedLeavesNoRecord) {
    // A silent job fills both slots, which keeps every photo of the next job from starting.
    const auto blocker = queue->exportPhotos(photos(2, "A_"), {.silent = true});
    const auto job = queue->exportPhotos(photos(3, "B_"), {});
    EXPECT_EQ(blocker->inFlight, 2);
    queue->cancel(*job);
    EXPECT_EQ(queue->jobs().size(), 0u);
    EXPECT_TRUE(queue->history().empty());
    EXPECT_EQ(host.lastMessage, "Đã xuất 0 ảnh");
    // One job is still running, yet there is no progress to show.
    EXPECT_EQ(queue->progress(), std::nullopt) << "the silent job is never counted";
}

TEST_F(ExportQueueTest, AJobThatIsOnlyListedLeavesTheListWhenCancelled) {
    const auto running = queue->exportPhotos(photos(1, "A_"), {});
    const auto listed = std::make_shared<ExportJob>("Chân dung", photos(2, "B_"));
    // Listing shows a job without scheduling it: no photo of it starts, so it has nothing to wait
    // for when cancelled.
    queue->list(listed);
    ASSERT_EQ(queue->jobs().size(), 2u);
    queue->cancel(*listed);
    EXPECT_EQ(listed->state(1), State::Skipped);
    ASSERT_EQ(queue->jobs().size(), 1u) << "it is over at once: nothing of it was in flight";
    EXPECT_EQ(queue->jobs().front(), running);
    EXPECT_THAT(host.awakeCalls, ElementsAre(true)) << "the running job still keeps the machine awake";
    ASSERT_TRUE(host.releaseLoad());
    ASSERT_TRUE(waitForCompletions(1));
    EXPECT_THAT(host.awakeCalls, ElementsAre(true, false));
}

// Photos 0 to 2 are written, 3 fails and 4 is skipped before it starts. The record holds four
// files, as a skipped photo leaves no entry.
TEST_F(ExportQueueTest, AFinishedJobIsRecordedInPhotoOrder) {
    auto set = photos(5);
    failing = {"IMG_3.JPG"};
    const auto job = queue->exportPhotos(set, {});
    queue->stop(*job, 4);
    // Kept now to show that the record carries the time the job was asked for, not the time it
    // ended.
    const Date asked = job->started;
    // Loads are released in pairs because just two wait at a time; the next two are asked for once
    // these photos complete.
    host.releaseLoad();
    host.releaseLoad();
    ASSERT_TRUE(waitForCompletions(2));
    host.releaseLoad();
    host.releaseLoad();
    ASSERT_TRUE(waitForCompletions(4));

    EXPECT_EQ(host.lastMessage, "Xuất xong, 1 ảnh lỗi");
    ASSERT_EQ(queue->history().size(), 1u);
    const ExportRecord& record = queue->history()[0];
    EXPECT_EQ(record.name, "Cưới");
    EXPECT_EQ(record.date, asked);
    ASSERT_EQ(record.files.size(), 4u);
    for (int i : {0, 1, 2}) {
        const std::string name = "IMG_" + std::to_string(i) + "_edit.jpg";
        EXPECT_EQ(record.files[i],
                  (ExportRecord::File{name, (host.folder / name).string(), set[i]->photoId().string()}))
            << "a written file names the photo it was made from";
    }
    // A failed photo is listed under its source's name, with neither a path nor a photo id.
    EXPECT_EQ(record.files[3], (ExportRecord::File{"IMG_3.JPG", std::nullopt}));
    EXPECT_EQ(record.succeeded(), 3);
    EXPECT_THAT(host.revealed, ElementsAre(host.folder));
    EXPECT_TRUE(job->took().contains(3)) << "a failed photo keeps its timings";

    // What was stored has to decode to the history in memory, so a queue made later starts with
    // the same records.
    const auto stored = json::fromJson<std::vector<ExportRecord>>(*defaults->json(kExportHistoryKey));
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, queue->history());
    // A missing path is left out of the JSON rather than written as null.
    EXPECT_FALSE(defaults->json(kExportHistoryKey)->at(0)["files"][3].contains("path"));

    ASSERT_EQ(host.handOffs.size(), 1u);
    // Only written files are handed on: the record has four entries, the hand-off three.
    ASSERT_EQ(host.handOffs[0].files.size(), 3u);
    EXPECT_EQ(host.handOffs[0].files[0].uid, set[0]->photoId().string());
    EXPECT_EQ(host.handOffs[0].files[2].file, host.folder / "IMG_2_edit.jpg");
    EXPECT_EQ(fake(set[1]).exportedURL(), host.folder / "IMG_1_edit.jpg");
}

TEST_F(ExportQueueTest, APhotoIsLetGoOnceNoScheduledJobWaitsForIt) {
    const auto set = photos(4);
    failing = {"IMG_1.JPG"};
    // Photo 0 is in both scheduled jobs, and photo 2 is also in the job that is merely listed.
    const auto first = queue->exportPhotos({set[0], set[1], set[2]}, {});
    const auto second = queue->exportPhotos({set[0], set[3]}, {});
    const auto listed = std::make_shared<ExportJob>("Chân dung", std::vector<ExportPhotoRef>{set[2]});
    queue->list(listed);
    queue->cancel(*listed);
    ASSERT_TRUE(host.releaseLoad());
    ASSERT_TRUE(waitForCompletions(1));
    EXPECT_TRUE(host.letGo.empty()) << "photo 0 still waits in the second job; a listed job holds none";

    // With the second job gone nothing waits for photo 0 any more, so it is let go now together
    // with photo 3.
    queue->cancel(*second);
    EXPECT_THAT(host.letGo, ElementsAre(set[0], set[3])) << "skipped photos end at their skip";
    // Photo 2 took the slot that photo 0 freed, so stopping it only marks it; it is let go when
    // its render ends.
    queue->stop(*first, 2);
    EXPECT_EQ(host.letGo.size(), 2u) << "a photo in flight ends with its render";
    ASSERT_TRUE(host.releaseLoad());
    ASSERT_TRUE(host.releaseLoad());
    ASSERT_TRUE(waitForCompletions(3));
    ASSERT_EQ(host.letGo.size(), 4u) << "failed and stopped photos end too";
    // The two in flight end on their own threads, in either order.
    EXPECT_THAT(std::vector(host.letGo.begin() + 2, host.letGo.end()), UnorderedElementsAre(set[1], set[2]));
}

// Of the photos loaded ahead, the one that starts next is developed ahead too, at the job's
// size, each photo once; its render starts from that development. The first photo has none.
TEST_F(ExportQueueTest, ThePhotoThatStartsNextIsDevelopedAheadAndItsRenderStartsFromIt) {
    const auto set = loadedPhotos(4);
    ExportSettings settings = queue->settings();
    // The host hands a development over only at the long edge it was made for. One made at another
    // size would be left in `developments` and fail the check below.
    settings.longEdge = 2048;
    queue->setSettings(settings);
    queue->exportPhotos(set, {});
    ASSERT_TRUE(waitForCompletions(4));
    EXPECT_THAT(host.developedAhead, ElementsAre(set[1], set[2], set[3]));
    EXPECT_TRUE(host.developments.empty()) << "every development was taken by its render";
    EXPECT_THAT(renderedFromDevelopment, UnorderedElementsAre("IMG_1.JPG", "IMG_2.JPG", "IMG_3.JPG"));
}

// A renderer for the photo made ahead of its start: IMG_0 and IMG_1 stay in flight until
// released; a photo whose file must wait for its start makes its pixels when handed over, then
// waits, and writes nothing when it was stopped by then, as the exporter does.
class AheadRenders {
public:
    // Notes three moments (handed over, pixels made, file written), so a test can wait for one and
    // show that a later one has not come.
    Exporter::ExportResult<std::filesystem::path> operator()(const Exporter::Request& request) {
        const std::string name = request.source.filename().string();
        note(m_handed, name);
        if (request.stop->isStopped())
            return tl::unexpected(Exporter::ExportError{Exporter::ExportError::Kind::Stopped, request.destination});
        { std::lock_guard turn(*request.pixelTurn); }
        // The turn is given back before this note and the hold below. IMG_0 and IMG_1 can
        // therefore be held without keeping other photos from their pixels.
        note(m_pixelsMade, name);
        if (name == "IMG_0.JPG" || name == "IMG_1.JPG") release(name).wait();
        // Valid for a photo handed over ahead of its start; a photo that has already started may
        // come without it and goes straight on.
        if (request.startAfter.valid()) request.startAfter.wait();
        // Asked again after the waits, since the photo may have been given up meanwhile. It then
        // leaves no entry in `m_written`.
        if (request.stop->isStopped())
            return tl::unexpected(Exporter::ExportError{Exporter::ExportError::Kind::Stopped, request.destination});
        note(m_written, request.destination.filename().string());
        return request.destination;
    }
    // Once for each name, as a promise can be set one time. It may come before the render asks:
    // the promise is made here and its future taken later.
    void letGo(const std::string& name) {
        std::lock_guard lock(m_lock);
        m_releases[name].set_value();
    }
    bool handed(const std::string& name) { return has(m_handed, name); }
    bool pixelsMade(const std::string& name) { return has(m_pixelsMade, name); }
    std::multiset<std::string> written() {
        std::lock_guard lock(m_lock);
        return m_written;
    }

private:
    std::shared_future<void> release(const std::string& name) {
        std::lock_guard lock(m_lock);
        return m_released.try_emplace(name, m_releases[name].get_future().share()).first->second;
    }
    void note(std::multiset<std::string>& into, const std::string& name) {
        std::lock_guard lock(m_lock);
        into.insert(name);
    }
    bool has(const std::multiset<std::string>& in, const std::string& name) {
        std::lock_guard lock(m_lock);
        return in.contains(name);
    }
    // Guards the containers but is not held while a render waits; otherwise letGo could not get in
    // to end that wait.
    std::mutex m_lock;
    std::map<std::string, std::promise<void>> m_releases;
    std::map<std::string, std::shared_future<void>> m_released;
    // Multisets, so that a photo handed over twice or a file written twice shows in the count.
    std::multiset<std::string> m_handed, m_pixelsMade, m_written;
};

// While two photos are in flight, the one that starts next is loaded, handed to its render and
// makes its pixels; it is seen waiting until a slot frees, and its file waits for its start.
TEST_F(ExportQueueTest, ThePhotoThatStartsNextIsMadeAheadButWritesItsFileOnlyOnceItStarts) {
    // By default the host drops a continuation given with a load ahead; then no render would be
    // handed over before its start.
    host.runsLoadedAhead = true;
    const auto set = loadedPhotos(4);
    // Declared before the queue and so destroyed after it, as the queue's renders use it. It holds
    // a mutex and cannot be copied into the renderer, hence the lambda that refers to it.
    AheadRenders held;
    ExportQueue queue(host, *defaults, [&](const Exporter::Request& request) { return held(request); });
    const auto job = queue.exportPhotos(set, {});
    int mostRunning = 0;
    // Recounts the running photos at every change, so a moment with three would be caught even if
    // it were over by the next check.
    QObject::connect(job.get(), &ExportJob::changed, [&] {
        int running = 0;
        for (std::size_t i = 0; i < job->size(); ++i) running += job->state(i) == State::Running;
        mostRunning = std::max(mostRunning, running);
    });
    ASSERT_TRUE(test::waitFor([&] { return held.pixelsMade("IMG_2.JPG"); }, 20000));
    // The pixels exist already, yet the photo is shown as waiting and takes no slot: the count
    // below stays at 2.
    EXPECT_EQ(job->state(2), State::Waiting);
    EXPECT_EQ(inFlight(queue), 2);
    EXPECT_FALSE(held.written().contains("IMG_2_edit.jpg")) << "written before its start";

    // Ending photo 0 frees a slot. Photo 2 starts, its wait for the start is over and it writes
    // its file, all while photo 1 is still held.
    held.letGo("IMG_0.JPG");
    ASSERT_TRUE(test::waitFor([&] { return job->state(2) == State::Done; }, 20000));
    EXPECT_EQ(job->state(1), State::Running);
    held.letGo("IMG_1.JPG");
    ASSERT_TRUE(test::waitFor([&] { return job->isOver(); }, 20000));
    EXPECT_LE(mostRunning, 2) << "more than two photos seen in flight";
    EXPECT_EQ(held.written(),
              (std::multiset<std::string>{"IMG_0_edit.jpg", "IMG_1_edit.jpg", "IMG_2_edit.jpg", "IMG_3_edit.jpg"}));
    EXPECT_TRUE(job->took().contains(2));
}

// The photo made ahead is given up when it is no longer the next to start: a stopped or
// cancelled one writes nothing; a paused one starts again when resumed, into the same file.
TEST_F(ExportQueueTest, APhotoMadeAheadThatIsStoppedCancelledOrPausedWritesNothingAhead) {
    host.runsLoadedAhead = true;
    // Three ways to give photo 2 up, each with the state it must be left in. A paused photo stays
    // waiting because it may still be exported.
    const struct {
        const char* name;
        std::function<void(ExportQueue&, ExportJob&)> giveUp;
        State after;
    } cases[] = {
        {"stopped", [](ExportQueue& queue, ExportJob& job) { queue.stop(job, 2); }, State::Skipped},
        {"cancelled", [](ExportQueue& queue, ExportJob& job) { queue.cancel(job); }, State::Skipped},
        {"paused", [](ExportQueue&, ExportJob& job) { job.setPaused(true); }, State::Waiting},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto set = loadedPhotos(3);
        AheadRenders held;
        ExportQueue queue(host, *defaults, [&](const Exporter::Request& request) { return held(request); });
        const auto job = queue.exportPhotos(set, {});
        // Handed over is enough: the result must be the same whether the stop comes before or
        // after the pixels are made.
        ASSERT_TRUE(test::waitFor([&] { return held.handed("IMG_2.JPG"); }, 20000));
        // Has to come before IMG_0 and IMG_1 are let go. A freed slot would start photo 2, and it
        // would no longer be a photo made ahead.
        c.giveUp(queue, *job);
        held.letGo("IMG_0.JPG");
        held.letGo("IMG_1.JPG");
        ASSERT_TRUE(test::waitFor([&] { return job->state(0) == State::Done && job->state(1) == State::Done; }, 20000));
        EXPECT_EQ(job->state(2), c.after);
        EXPECT_EQ(inFlight(queue), 0);
        EXPECT_FALSE(held.written().contains("IMG_2_edit.jpg"));
        if (c.after != State::Waiting) continue;
        // Photo 2 is rendered a second time here. The attempt that was given up must not have used
        // up its file name, or this one would be written under another.
        queue.resume(*job);
        ASSERT_TRUE(test::waitFor([&] { return job->isOver(); }, 20000));
        EXPECT_EQ(job->state(2), State::Done);
        EXPECT_EQ(held.written().count("IMG_2_edit.jpg"), 1u) << "a file of its own, once";
    }
}

// A renderer whose every render holds until the test lets it go, then writes its file once the
// photo started, as the exporter does.
class HeldRenders {
public:
    // Unlike AheadRenders this holds every photo, so a test decides one by one when a render ends.
    Exporter::ExportResult<std::filesystem::path> operator()(const Exporter::Request& request) {
        const std::string name = request.source.filename().string();
        {
            // Noted before the hold, so rendered() also lists photos that are still held. The lock
            // covers just the note, not the wait.
            std::lock_guard lock(m_lock);
            m_rendered.push_back(name);
        }
        release(name).wait();
        // A photo made ahead passes two gates: the test's letGo and its own start in the queue.
        if (request.startAfter.valid()) request.startAfter.wait();
        if (request.stop->isStopped())
            return tl::unexpected(Exporter::ExportError{Exporter::ExportError::Kind::Stopped, request.destination});
        return request.destination;
    }
    // Lets the photo's render go on; once, however often asked.
    void letGo(const std::string& name) {
        // promise() takes the lock itself and the mutex is not recursive, so this call has to come
        // first. The reference stays good, as map entries do not move.
        auto& made = promise(name);
        std::lock_guard lock(m_lock);
        // Insert reports whether the name is new. A second set_value would throw, and the tests do
        // let photos go twice.
        if (m_let.insert(name).second) made.set_value();
    }
    std::vector<std::string> rendered() {
        std::lock_guard lock(m_lock);
        return m_rendered;
    }

private:
    // Makes the promise on first use and takes its future at once, as that can be done a single
    // time. Whoever comes first, the test or the render, finds the same pair.
    std::promise<void>& promise(const std::string& name) {
        std::lock_guard lock(m_lock);
        auto& made = m_releases[name];
        if (!m_released.contains(name)) m_released[name] = made.get_future().share();
        return made;
    }
    std::shared_future<void> release(const std::string& name) {
        // Makes sure the future is stored before it is copied out under the lock; the caller then
        // waits on its copy with the lock free.
        promise(name);
        std::lock_guard lock(m_lock);
        return m_released[name];
    }
    std::mutex m_lock;
    std::map<std::string, std::promise<void>> m_releases;
    std::map<std::string, std::shared_future<void>> m_released;
    std::vector<std::string> m_rendered;
    std::set<std::string> m_let;
};

// The file names of the photos at `indices`, in that order.
std::vector<std::string> fileNames(const std::vector<ExportPhotoRef>& set, const std::vector<int>& indices) {
    std::vector<std::string> names;
    for (const int i : indices) names.push_back(set[std::size_t(i)]->sourceFile().filename().string());
    return names;
}

// Renders and loads ahead join the renders under way only within the memory budget: light photos
// overlap as before (two in flight and the one made ahead), a photo over the budget renders alone,
// and a photo that does not fit beside the one before it waits for it. Photos still start and end
// in order, never more than two seen in flight.
TEST_F(ExportQueueTest, RendersJoinTheRendersUnderWayOnlyWithinTheMemoryBudget) {
    // The budget is 1000. 100 and 900 make exactly 1000 and overlap; a third photo of 100 would
    // make 1100 and waits for the first to end. 100 and 950 make 1050, so the second waits. A
    // photo of 1500 fits beside nothing and renders alone.
    const struct {
        const char* why;
        std::array<std::size_t, 4> weights;
        bool loadsAheadAtFirst;
        int loadedAtItsStartOnly;  // a photo never loaded ahead, -1 for none
        // The photos handed to a render at the start, then after each of them in turn ended.
        std::vector<std::vector<int>> handed;
    } cases[] = {
        {"light photos overlap as before", {100, 100, 100, 100}, true, -1, {{0, 1, 2}, {0, 1, 2, 3}}},
        {"unknown weights overlap as before", {0, 0, 0, 0}, true, -1, {{0, 1, 2}, {0, 1, 2, 3}}},
        {"a photo over the budget renders alone", {1500, 100, 100, 100}, false, -1, {{0}, {0, 1, 2, 3}}},
        {"a photo that does not fit beside the one before waits for it",
         {100, 950, 100, 100},
         true,
         1,
         {{0}, {0, 1}, {0, 1, 2, 3}}},
        {"nor is a heavy photo made ahead", {100, 100, 1500, 100}, true, 2, {{0, 1}, {0, 1}, {0, 1, 2}, {0, 1, 2, 3}}},
        {"a photo that just fits joins", {100, 900, 100, 100}, true, -1, {{0, 1}, {0, 1, 2}, {0, 1, 2, 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto set = weighedPhotos(c.weights);
        const auto names = [&](const std::vector<int>& indices) { return fileNames(set, indices); };
        HeldRenders held;
        ExportQueue queue(host, *defaults, [&](const Exporter::Request& request) { return held(request); });
        const auto job = queue.exportPhotos(set, {});
        int mostRunning = 0;
        std::vector<std::size_t> startOrder;
        // Keeps the peak of running photos and the order in which they left the waiting state.
        // Photos started before this connection are picked up at the first change, lowest index
        // first.
        QObject::connect(job.get(), &ExportJob::changed, [&] {
            int running = 0;
            for (std::size_t i = 0; i < job->size(); ++i) {
                running += job->state(i) == State::Running;
                if (job->state(i) != State::Waiting &&
                    std::find(startOrder.begin(), startOrder.end(), i) == startOrder.end())
                    startOrder.push_back(i);
            }
            mostRunning = std::max(mostRunning, running);
        });
        EXPECT_EQ(!host.developedAhead.empty(), c.loadsAheadAtFirst);
        // The host notes a name whenever a render asks for a development, even if there is none,
        // so this list shows which photos were handed over.
        EXPECT_EQ(host.handed, names(c.handed[0]));
        // `handed` is never cleared within a case, so each expected list repeats the one before
        // it. An equal list, as for the heavy third photo after photo 0 ended, means that nothing
        // new was allowed in.
        for (std::size_t step = 1; step < c.handed.size(); ++step) {
            const std::size_t ended = step - 1;
            held.letGo(names({int(ended)})[0]);
            ASSERT_TRUE(test::waitFor([&] { return job->state(ended) == State::Done; }, 20000));
            EXPECT_EQ(host.handed, names(c.handed[step])) << "after photo " << ended << " ended";
        }
        // Names that were let go in the steps above come again here, which letGo allows.
        for (const auto& photo : set) held.letGo(photo->sourceFile().filename().string());
        ASSERT_TRUE(test::waitFor([&] { return job->isOver(); }, 20000));
        EXPECT_THAT(job->states(), testing::Each(State::Done));
        EXPECT_LE(mostRunning, 2);
        EXPECT_THAT(startOrder, ElementsAre(0u, 1u, 2u, 3u));
        // Loading a heavy photo ahead would take memory beside the renders under way, so it may be
        // neither fetched nor developed before its start.
        if (c.loadedAtItsStartOnly >= 0) {
            const ExportPhotoRef& heavy = set[std::size_t(c.loadedAtItsStartOnly)];
            EXPECT_THAT(host.fetchedAhead, testing::Not(testing::Contains(heavy)));
            EXPECT_THAT(host.developedAhead, testing::Not(testing::Contains(heavy)));
        }
    }
}

// Before a render that takes the whole budget starts alone, the library may make room: the queue
// then names the photos in flight, whose loads the room must keep. Light renders ask for none.
TEST_F(ExportQueueTest, ARenderThatRunsAloneLetsTheLibraryMakeRoomKeepingThePhotosInFlight) {
    // One set of names for each time a render is about to run alone. In the fourth case IMG_1 is
    // still named beside IMG_2: its render has ended, but the photo still counts as in flight at
    // that moment.
    const struct {
        const char* why;
        std::array<std::size_t, 4> weights;
        std::vector<std::set<std::string>> inFlightAtEachAloneStart;
    } cases[] = {
        {"light photos ask for no room", {100, 100, 100, 100}, {}},
        {"unknown weights ask for none", {0, 0, 0, 0}, {}},
        {"a heavy first photo asks once, loaded before the next started", {1500, 100, 100, 100}, {{"IMG_0.JPG"}}},
        {"a heavy photo after light ones, beside the one whose render just ended",
         {100, 100, 1500, 100},
         {{"IMG_1.JPG", "IMG_2.JPG"}}},
        {"each heavy photo asks", {1500, 1500, 100, 100}, {{"IMG_0.JPG"}, {"IMG_0.JPG", "IMG_1.JPG"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto set = weighedPhotos(c.weights);
        HeldRenders held;
        ExportQueue queue(host, *defaults, [&](const Exporter::Request& request) { return held(request); });
        std::vector<std::set<std::string>> inFlight;
        // Set before the export is asked for, as a heavy first photo can ask for room right then.
        // The next case's fresh host drops this hook along with its references to this case's
        // queue.
        host.beforeRenderAlone = [&] {
            std::set<std::string> names;
            for (const auto& photo : queue.photosInFlight()) names.insert(photo->sourceFile().filename().string());
            inFlight.push_back(names);
        };
        const auto job = queue.exportPhotos(set, {});
        // Let go in photo order, each awaited before the next, so the moments at which a render
        // runs alone come in a fixed order.
        for (std::size_t i = 0; i < set.size(); ++i) {
            held.letGo(set[i]->sourceFile().filename().string());
            ASSERT_TRUE(test::waitFor([&] { return job->state(i) == State::Done; }, 20000));
        }
        ASSERT_TRUE(test::waitFor([&] { return job->isOver(); }, 20000));
        EXPECT_EQ(inFlight, c.inFlightAtEachAloneStart);
    }
}

// A heavy photo's load (its analysis) is not joined by the render of a photo that started after it
// and loaded first: that one renders once the heavy photo's render ended, or beside it when they fit.
TEST_F(ExportQueueTest, ALaterPhotoWaitsForAHeavyPhotosLoadAndRender) {
    // The budget is 1000 and the light photo weighs 100. With 1500 it must wait even while the
    // heavy photo is only loading; with 800 the sum is 900, so it renders first and the order
    // becomes 1, 0.
    const struct {
        const char* why;
        std::size_t heavy;
        std::vector<std::vector<int>> handed;  // after the light load, the heavy load, the heavy render
    } cases[] = {
        {"past the budget together", 1500, {{}, {0}, {0, 1}}},
        {"within the budget together", 800, {{1}, {1, 0}, {1, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        host = FakeExportHost{};
        host.folder = folder / "Xuat";
        host.budget = 1000;
        // Not the loaded photos of weighedPhotos: here the loads have to wait, so that the later
        // photo's can finish first.
        const auto set = photos(3);
        host.weights = {{"IMG_0.JPG", c.heavy}, {"IMG_1.JPG", 100}, {"IMG_2.JPG", 100}};
        const auto names = [&](const std::vector<int>& indices) { return fileNames(set, indices); };
        HeldRenders held;
        ExportQueue queue(host, *defaults, [&](const Exporter::Request& request) { return held(request); });
        const auto job = queue.exportPhotos(set, {});
        ASSERT_TRUE(host.releaseLoadOf(set[1]));
        EXPECT_EQ(host.handed, names(c.handed[0])) << "after the light photo's load";
        ASSERT_TRUE(host.releaseLoadOf(set[0]));
        EXPECT_EQ(host.handed, names(c.handed[1])) << "after the heavy photo's load";
        held.letGo("IMG_0.JPG");
        ASSERT_TRUE(test::waitFor([&] { return job->state(0) == State::Done; }, 20000));
        EXPECT_EQ(host.handed, names(c.handed[2])) << "after the heavy photo's render";
        held.letGo("IMG_1.JPG");
        held.letGo("IMG_2.JPG");
        // Photo 2 asks for its load only once it has a slot, so the release is tried until there
        // is one to finish or the job is over.
        ASSERT_TRUE(test::waitFor([&] { return host.releaseLoad() || job->isOver(); }, 20000));
        ASSERT_TRUE(test::waitFor([&] { return job->isOver(); }, 20000));
        EXPECT_THAT(job->states(), testing::Each(State::Done));
    }
}

// A photo in flight that waits for room stops at once when stopped, without a render; cancelling
// skips the photos still waiting and lets the one in flight render once there is room.
TEST_F(ExportQueueTest, APhotoWaitingForRoomStopsAtOnceAndACancelLetsItRenderAfter) {
    // Photo 0 weighs 1500 of a budget of 1000 and photo 1 is in flight behind it. Stopping photo 1
    // lets 2 and 3 go on, while a cancel skips those two and still exports 0 and 1.
    const struct {
        const char* why;
        std::function<void(ExportQueue&, ExportJob&)> act;
        std::vector<State> after;
        std::vector<std::string> rendered;
    } cases[] = {
        {"stopped",
         [](ExportQueue& queue, ExportJob& job) { queue.stop(job, 1); },
         {State::Done, State::Skipped, State::Done, State::Done},
         {"IMG_0.JPG", "IMG_2.JPG", "IMG_3.JPG"}},
        {"cancelled",
         [](ExportQueue& queue, ExportJob& job) { queue.cancel(job); },
         {State::Done, State::Done, State::Skipped, State::Skipped},
         {"IMG_0.JPG", "IMG_1.JPG"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto set = weighedPhotos({1500, 100, 100, 100});
        HeldRenders held;
        ExportQueue queue(host, *defaults, [&](const Exporter::Request& request) { return held(request); });
        const auto job = queue.exportPhotos(set, {});
        // Running although no render has begun: it holds a slot and waits for room, which is the
        // state this test is about.
        ASSERT_EQ(job->state(1), State::Running);
        c.act(queue, *job);
        // Photo 0 has not been let go yet, so reaching the skipped state here shows that the stop
        // did not wait for its render.
        if (c.after[1] == State::Skipped)
            ASSERT_TRUE(test::waitFor([&] { return job->state(1) == State::Skipped; }, 20000))
                << "it waited for the render before it";
        for (const auto& photo : set) held.letGo(photo->sourceFile().filename().string());
        ASSERT_TRUE(test::waitFor([&] { return job->isOver(); }, 20000));
        EXPECT_EQ(job->states(), c.after);
        auto rendered = held.rendered();
        // Photos 2 and 3 may render side by side and reach the list in either order.
        std::sort(rendered.begin(), rendered.end());
        EXPECT_EQ(rendered, c.rendered);
    }
}

TEST_F(ExportQueueTest, APhotoWhoseLoadFailedIsNotRendered) {
    const auto job = queue->exportPhotos(photos(1), {});
    // The continuation runs with the photo still not loaded. The queue has to notice that and fail
    // the photo instead of rendering it.
    host.releaseLoad(true);
    ASSERT_TRUE(waitForCompletions(1));
    EXPECT_EQ(job->state(0), State::Failed);
    EXPECT_TRUE(rendered.empty());
    EXPECT_EQ(host.lastMessage, "Xuất xong, 1 ảnh lỗi");
}

TEST_F(ExportQueueTest, SilentJobsAreNeitherListedNorRecordedButHandedOn) {
    const auto job = queue->exportPhotos(photos(2), {.silent = true, .toNimbra = true});
    EXPECT_TRUE(queue->jobs().empty());
    EXPECT_EQ(queue->progress(), std::nullopt);
    // Pausing everything passes a silent job by: it is in no list where it could be resumed.
    queue->pauseAll(true);
    EXPECT_FALSE(job->paused());
    host.releaseLoad();
    host.releaseLoad();
    ASSERT_TRUE(waitForCompletions(2));
    EXPECT_TRUE(queue->history().empty());
    EXPECT_TRUE(host.revealed.empty());
    EXPECT_EQ(host.lastMessage, "Đã xuất 2 ảnh");
    ASSERT_EQ(host.handOffs.size(), 1u);
    EXPECT_EQ(host.handOffs[0].files.size(), 2u);
    // The host accepts each file as soon as it is written because the job is for Nimbra. The
    // hand-off at the end still names both.
    EXPECT_EQ(job->sentEarly.size(), 2u);
    EXPECT_EQ(host.usage["export.nimbra"], 2);
    // The window of a later visible job opens after the silent job's would have.
    queue->exportPhotos(photos(1, "V_"), {});
    ASSERT_TRUE(test::waitFor([&] { return host.shown > 0; }, 30000));
    EXPECT_EQ(host.shown, 1) << "no window for a silent job";
}

TEST_F(ExportQueueTest, SameNamesInOneJobDoNotWriteOverEachOther) {
    // IMG_0.JPG and IMG_0.CR3 both lead to IMG_0_edit.jpg. The fixture's renderer writes nothing,
    // so the second name must come from what the job has already given out and not from a look at
    // the folder.
    auto set = photos(1);
    set.push_back(std::make_shared<FakePhoto>(folder / "IMG_0.CR3"));
    const auto job = queue->exportPhotos(set, {});
    host.releaseLoad();
    host.releaseLoad();
    ASSERT_TRUE(waitForCompletions(2));
    EXPECT_EQ(queue->history()[0].files[0].name, "IMG_0_edit.jpg");
    EXPECT_EQ(queue->history()[0].files[1].name, "IMG_0_edit (2).jpg");
}

TEST_F(ExportQueueTest, HistoryKeepsTheNewest300AndForgetsWhatDoesNotDecode) {
    // Newest first, so the last entry is the one that has to make room when a 301st arrives.
    std::vector<ExportRecord> full(300);
    full.back().name = "oldest";
    defaults->setJson(kExportHistoryKey, *json::toJson(full));
    // The stored history is read when a queue is made, hence a new queue after every change to the
    // stored value. Having no renderer of its own, this one uses the exporter itself.
    ExportQueue reloaded(host, *defaults);
    ASSERT_EQ(reloaded.history().size(), 300u);
    reloaded.exportPhotos(photos(1), {});
    host.releaseLoad();
    // waitForCompletions follows the fixture's queue and would not see this one finish.
    ASSERT_TRUE(test::waitFor([&] { return reloaded.jobs().empty(); }, 10000));
    ASSERT_EQ(reloaded.history().size(), 300u);
    EXPECT_EQ(reloaded.history().front().files.size(), 1u);
    EXPECT_NE(reloaded.history().back().name, "oldest");

    json::Json broken = *json::toJson(full);
    // One record of the 300 without its date is enough: the history is dropped as a whole, not
    // record by record.
    broken[5].erase("date");
    defaults->setJson(kExportHistoryKey, broken);
    EXPECT_TRUE(ExportQueue(host, *defaults).history().empty());

    json::Json pathless = *json::toJson(std::vector<ExportRecord>{{Uuid::random(), "a", {}, {{"x.jpg", "/x.jpg"}}}});
    // A file without a path is valid and means that nothing was written for it. A file without a
    // name is not, and empties the history.
    pathless[0]["files"][0].erase("path");
    defaults->setJson(kExportHistoryKey, pathless);
    EXPECT_EQ(ExportQueue(host, *defaults).history()[0].files[0].path, std::nullopt);
    pathless[0]["files"][0].erase("name");
    defaults->setJson(kExportHistoryKey, pathless);
    EXPECT_TRUE(ExportQueue(host, *defaults).history().empty());
}

// One flat colour as an 8-bit JPEG.
void writeFlat(const std::filesystem::path& file, int width, int height, std::array<std::uint8_t, 3> colour) {
    RgbImage picture(width, height);
    // Three bytes a pixel, so each step fills one pixel with the colour.
    for (std::size_t i = 0; i < picture.pixels.size(); i += 3)
        std::copy(colour.begin(), colour.end(), &picture.pixels[i]);
    ASSERT_TRUE(jpeg::writeFile(picture, file, 95));
}

// Uses the real exporter from end to end: a portrait of one colour, a backdrop of another, and a
// mask that says which pixels are the person.
TEST_F(ExportQueueTest, ThePictureAPhotosBackgroundNamesIsInItsExport) {
    writeFlat(folder / "portrait.jpg", 64, 48, {200, 150, 120});
    writeFlat(folder / "studio.jpg", 32, 32, {40, 200, 60});
    EditSettings edits;
    edits.background.mode = BackgroundSettings::Mode::Image;
    edits.background.imagePath = (folder / "studio.jpg").string();
    // No soft edge, so the backdrop's colour does not blend into the person's at the mask's
    // border.
    edits.background.feather = 0;
    const auto photo = std::make_shared<FakePhoto>(folder / "portrait.jpg", edits);
    auto analysis = std::make_shared<PhotoAnalysis>();
    // The person is a stripe from column 24 to 39 over the full height of 48. The point at 32 lies
    // inside it, those at 4 and 60 well outside.
    analysis->personMask = std::make_shared<const Bitmap8>([] {
        Bitmap8 person(64, 48);
        for (int top = 0; top < 48; ++top)
            for (int x = 24; x < 40; ++x) person.data[std::size_t(top) * 64 + x] = 255;
        return person;
    }());
    photo->analysis = analysis;
    // Marked as loaded, so the export goes straight to its render and no load has to be released.
    host.loaded.insert(photo->id);
    ExportQueue real(host, *defaults);  // the exporter itself renders
    const auto job = real.exportPhotos({photo}, {});
    ASSERT_TRUE(test::waitFor([&] { return job->isOver(); }, 30000));
    ASSERT_EQ(job->state(0), State::Done);
    const auto written = jpeg::decodeFile(*job->destinations[0]);
    ASSERT_TRUE(written);
    // A difference of up to 4 in each channel is allowed, because JPEG does not give colours back
    // exactly and these went through it twice.
    const auto near = [&](int x, int top, std::array<int, 3> want) {
        const std::uint8_t* p = written->row(top) + x * 3;
        return std::abs(p[0] - want[0]) <= 4 && std::abs(p[1] - want[1]) <= 4 && std::abs(p[2] - want[2]) <= 4;
    };
    EXPECT_TRUE(near(4, 24, {40, 200, 60})) << "the backdrop is the picture";
    EXPECT_TRUE(near(60, 4, {40, 200, 60}));
    EXPECT_TRUE(near(32, 24, {200, 150, 120})) << "the person is kept";

    // The picture gone: that photo fails, and nothing is written for it.
    std::filesystem::remove(folder / "studio.jpg");
    // The same photo with the same edits, so the missing backdrop is what makes this export fail:
    // it may not quietly fall back to another background.
    const auto again = real.exportPhotos({photo}, {});
    ASSERT_TRUE(test::waitFor([&] { return again->isOver(); }, 30000));
    EXPECT_EQ(again->state(0), State::Failed);
    EXPECT_FALSE(again->destinations[0]);
}

}  // namespace
}  // namespace velmora::test
