/*
 * Runs one step of a live sharing test as a coroutine on the event loop. "create" and "send" open
 * a new session and save it to a state file; the other steps read it back, so they need an earlier
 * run. An upload is judged from both ends: the engine's queue must empty without dropping a job,
 * and the album's guest feed must list the queued names. The coroutine ends the process itself on
 * each of its paths.
 */
#include "LiveTestMode.h"

#include "HeadlessExit.h"
#include "LiveTestRecords.h"
#include "ModeTable.h"
#include "Scenario.h"
#include "ScenarioRequests.h"
#include "delivery/LiveShare.h"
#include "service/Api.h"
#include "util/Uuid.h"

#include <QNetworkRequest>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>
#include <set>
#include <vector>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

using scenario::kRequestSeconds;
using scenario::lastLinkPart;
using scenario::printLine;

constexpr auto kDrainLimit = std::chrono::seconds(120);
constexpr auto kDrainPoll = std::chrono::milliseconds(200);
constexpr auto kQueueWait = std::chrono::seconds(3);
constexpr auto kFeedWait = std::chrono::seconds(5);

// The names of the photos the album's guest feed lists, repeats included; none when it cannot be
// read.
QCoro::Task<std::optional<std::multiset<std::string>>> guestNames(const LiveGallery& gallery) {
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    const auto url = API::checkedURL(API::baseURL() + "/v1/q/" + API::segment(lastLinkPart(gallery.guestLink)) +
                                     "?after=0&t=" + std::to_string(now.count()));
    if (!url) co_return std::nullopt;
    API::Outgoing outgoing{QNetworkRequest(*url), "GET", {}, API::kMaxJSONReply};
    outgoing.request.setTransferTimeout(int(kRequestSeconds * 1000));  // a silent service must not hold the run
    auto fetch = API::exchange(std::move(outgoing));
    const auto reply = co_await fetch;
    if (!reply) co_return std::nullopt;
    const auto parsed =
        json::parse(std::string_view(reply->body.constData(), std::size_t(reply->body.size())), API::kMaxReplyElements);
    // find() and the end() comparison below make sense only on an object, so other JSON is turned
    // away first.
    if (!parsed || !parsed->is_object()) co_return std::nullopt;
    const auto photos = parsed->find("photos");
    if (photos == parsed->end() || !photos->is_array()) co_return std::nullopt;
    // A photo without a text name goes in as an empty string, so the set's size stays the number
    // of photos in the feed, which the caller compares with the number expected.
    std::multiset<std::string> names;
    for (const json::Json& photo : *photos)
        if (const json::Json* name = json::member(photo, "n"); name && name->is_string())
            names.insert(name->get<std::string>());
        else names.insert(std::string());
    co_return names;
}

// True once the whole upload queue is empty; false after the time limit or when the album is
// blocked with an error.
QCoro::Task<bool> waitDrained(LiveShare& engine, const LiveGallery& gallery, Clock::time_point start) {
    for (;;) {
        // The limit is tested before the queue, so a queue that empties during the last pause,
        // past the limit, still counts as a failure.
        if (Clock::now() - start >= kDrainLimit) co_return false;
        if (engine.queue().empty()) co_return true;
        // An error alone does not end the wait; the album must be blocked as well. Otherwise
        // polling goes on until the time limit.
        if (engine.lastError() && engine.blocked().contains(gallery.id)) {
            printLine("FAIL " + *engine.lastError());
            co_return false;
        }
        auto pause = scenario::sleep(kDrainPoll);
        co_await pause;
    }
}

// The dev session and a new album, saved to the state file; ends the process when either fails.
QCoro::Task<livetest::State> startSession(LiveShare& engine, const fs::path& stateFile) {
    // Every co_await here takes a named task: g++ 12 destroys temporaries of an awaited expression twice.
    auto loginCall = scenario::liveDevLogin(livetest::B{"Live test"});
    const auto login = co_await loginCall;
    // Both layers must hold a value before the token is read through them.
    if (!login || !*login) {
        printLine("FAIL dev login");
        exitProcess(1);
    }
    const std::string token = (*login)->token;
    // Set before create(), so that the album is made under this login.
    engine.setTokenOverride(token);
    const LiveAlbumRequest request{};
    auto creation = engine.create("Live test", request);
    const auto made = co_await creation;
    if (!made) {
        engine.report(made.error());  // the engine's status line of a failed creation
        printLine("FAIL tạo phiên: " + engine.lastError().value_or(""));
        exitProcess(1);
    }
    livetest::State state{token, *made};
    // Not reported: a later "queue" or "resume" then says there is no session.
    livetest::writeState(stateFile, state);
    printLine("phiên " + state.gallery.id + ", khách: " + state.gallery.guestLink);
    co_return state;
}

// The parameters are taken by value because the coroutine outlives its caller: references to the
// caller's temporaries would dangle after the first suspension.
QCoro::Task<> runScenario(fs::path stateFile, std::string step, std::vector<fs::path> photos) {
    LiveShare& engine = LiveShare::shared();  // loads the queue earlier runs left
    std::optional<livetest::State> state = livetest::readState(stateFile);
    if (step == "create" || step == "send") {
        auto session = startSession(engine, stateFile);
        state = co_await session;
        // exitProcess does not return, so "create" queues and uploads nothing.
        if (step == "create") exitProcess(0);
    } else if (!state) {
        printLine("FAIL chưa có phiên (chạy create trước)");
        exitProcess(1);
    }
    // Needed for a session read from the state file; after "send" it sets the same token again.
    engine.setTokenOverride(state->token);
    const LiveGallery gallery = state->gallery;

    if (step == "send" || step == "queue")
        for (const fs::path& photo : photos)
            engine.enqueue(photo, photo.filename().string(), Uuid::random().string(), gallery.id, {});

    // This step passes when nothing gets uploaded: after the pause all photos must still be
    // waiting. With 5 photos and one sent, it prints 4/5 and fails.
    if (step == "queue") {
        auto pause = scenario::sleep(kQueueWait);
        co_await pause;
        const int queued = engine.queueLength(), count = int(photos.size());
        const bool passed = queued == count;
        printLine(std::string(passed ? "PASS" : "FAIL") + " mất mạng: " + std::to_string(queued) + "/" +
                  std::to_string(count) + " ảnh còn trong hàng đợi (" + engine.lastError().value_or("-") + ")");
        // Called by hand because exitProcess runs no destructors. The jobs are meant to stay
        // queued for a later "resume".
        engine.flush();
        exitProcess(passed ? 0 : 1);
    }

    const auto start = Clock::now();
    // "resume" adds no photos, so it expects what is already queued. The number is read before the
    // wait, while the queue is still full.
    const int expected = step == "resume" ? engine.queueLength() : int(photos.size());
    // What must reach the guest feed: every photo queued for the album now, by the name the feed
    // lists it under (the feed names no uid). A job the engine drops fails the run.
    std::multiset<std::string> awaited;
    // Also taken before the wait empties the queue. A multiset keeps two photos of the same name
    // as two entries.
    for (const LiveShare::Job& job : engine.queue())
        if (job.gallery == gallery.id) awaited.insert(readableText(job.name));
    std::vector<std::string> dropped;
    // A dropped job leaves the queue just as an uploaded one does, so an empty queue alone would
    // look like success. The handler writes to a local of this coroutine and is therefore
    // disconnected once the waits are over.
    const auto droppedWatch =
        QObject::connect(&engine, &LiveShare::jobDropped, &engine,
                         [&dropped](const QString& key) { dropped.push_back(key.toStdString()); });
    printLine(std::to_string(engine.queueLength()) + " ảnh trong hàng đợi");
    auto drain = waitDrained(engine, gallery, start);
    const bool drained = co_await drain;
    // Measured before the pause for the guest feed, so that pause does not count towards the time
    // per photo.
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    auto pause = scenario::sleep(scenario::pauseLimit(kFeedWait));
    co_await pause;
    QObject::disconnect(droppedWatch);
    auto feed = guestNames(gallery);
    const auto names = co_await feed;
    // -1 stands for an unreadable feed. It is below any expected count, so the run fails.
    const int seen = names ? int(names->size()) : -1;
    std::vector<std::string> missing;
    if (names) {
        // Each awaited name uses up one feed entry: awaiting a, a, b with a feed of a, b leaves
        // one a missing. Erasing through the iterator removes a single entry, where erasing by
        // value would remove all equal names.
        std::multiset<std::string> left = *names;
        for (const std::string& name : awaited) {
            const auto found = left.find(name);
            if (found == left.end()) missing.push_back(name);
            else left.erase(found);
        }
    }
    if (!dropped.empty())
        printLine("FAIL " + std::to_string(dropped.size()) + " ảnh bị bỏ khỏi hàng đợi (" +
                  engine.lastError().value_or("-") + ")");
    if (names && !missing.empty()) {
        std::string list;
        for (const std::string& name : missing) list += (list.empty() ? "" : ", ") + name;
        printLine("FAIL trang khách mời thiếu " + std::to_string(missing.size()) + " ảnh: " + list);
    }
    // An expected count of 0 fails, so an empty folder cannot pass. The feed may hold more than
    // expected, since a resumed album can already list photos from earlier runs.
    const bool passed = expected != 0 && drained && seen >= expected && dropped.empty() && missing.empty();
    // 8 photos in 20 s give 2.5 s each; a count of 0 is replaced by 1 to avoid dividing by zero.
    const double perPhoto = elapsed / (expected == 0 ? 1 : expected);
    const QString line = QStringLiteral("%1 %2 ảnh lên trong %3 s (%4 s/ảnh), trang khách mời thấy %5")
                             .arg(QLatin1String(passed ? "PASS" : "FAIL"))
                             .arg(expected)
                             .arg(QString::number(elapsed, 'f', 1), QString::number(perPhoto, 'f', 1))
                             .arg(seen);
    printLine(line.toStdString());
    engine.flush();
    exitProcess(passed ? 0 : 1);
}

}  // namespace

// Needs the folder and then the step; at() throws when either is absent.
int runLiveTest(const std::vector<std::string>& arguments) {
    const fs::path folder = arguments.at(0);
    // A QCoro task starts at once and keeps running after its handle is destroyed, so this returns
    // while the scenario is suspended, and the exit code comes from exitProcess.
    [[maybe_unused]] auto task = runScenario(folder / "live-test.json", arguments.at(1), scenario::jpegPhotos(folder));
    return kStillRunning;
}

}  // namespace velmora
