#include "FaceLiveTestMode.h"

#include "FaceLiveRecords.h"
#include "HeadlessExit.h"
#include "ModeDispatch.h"
#include "Scenario.h"
#include "ScenarioRequests.h"
#include "delivery/ClientSelection.h"
#include "delivery/LiveShare.h"
#include "util/Uuid.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

using scenario::printLine;

constexpr auto kFaceWaitLimit = std::chrono::seconds(180);
constexpr auto kFacePoll = std::chrono::milliseconds(500);

// What one read of the album on the service shows; -1 counts when the read failed.
struct FaceState {
    bool faces = false;
    int done = -1;
    int all = -1;

    std::string text() const {
        return std::string("(faces: ") + (faces ? "true" : "false") + ", done: " + std::to_string(done) +
               ", all: " + std::to_string(all) + ")";
    }
};

// What every read of the run needs: the session token, the album and how many photos it must hold.
// Passed by value: the coroutines keep their own copy across their suspensions.
struct FaceRun {
    std::string token;
    std::string album;
    int photos = 0;
};

QCoro::Task<FaceState> readAlbum(FaceRun run) {
    auto request = scenario::faceAlbum(run.token, run.album);
    const auto reply = co_await request;
    if (!reply || !*reply) co_return FaceState{};
    const facelive::D& album = **reply;
    FaceState state{album.facesOn(), 0, int(album.photos().size())};
    for (const facelive::File& file : album.photos())
        if (file.facesDone()) ++state.done;
    co_return state;
}

// True once every photo of the run is on the album with its face data; false, with the FAIL
// line, when the wait runs out first.
QCoro::Task<bool> waitAll(FaceRun run, std::string label) {
    const auto start = Clock::now();
    const auto limit = scenario::waitLimit(kFaceWaitLimit);
    for (;;) {
        if (Clock::now() - start >= limit) {
            auto last = readAlbum(run);
            const FaceState state = co_await last;
            printLine("FAIL " + label + ": " + state.text());
            co_return false;
        }
        auto read = readAlbum(run);
        const FaceState state = co_await read;
        if (state.all == run.photos && state.done == state.all) {
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            const QString line = QStringLiteral("OK %1: %2/%3 photos read (%4 s)")
                                     .arg(QString::fromStdString(label))
                                     .arg(state.all)
                                     .arg(state.all)
                                     .arg(QString::number(seconds, 'f', 1));
            printLine(line.toStdString());
            co_return true;
        }
        auto pause = scenario::sleep(kFacePoll);
        co_await pause;
    }
}

[[noreturn]] void endRun(LiveShare& engine, int code) {
    engine.flush();  // the queue file is whole before the process goes
    exitProcess(code);
}

QCoro::Task<> runFaceScenario(std::vector<fs::path> photos, std::string token) {
    LiveShare& engine = LiveShare::shared();
    engine.setTokenOverride(token);  // also resumes what earlier runs left queued
    engine.pump();

    LiveAlbumRequest request;
    request.faces = true;
    auto creation = engine.create("Face test", request);
    const auto made = co_await creation;
    if (!made) {
        engine.report(made.error());  // the engine's status line of a failed creation
        printLine("FAIL tạo album: " + engine.lastError().value_or(""));
        endRun(engine, 1);
    }
    const LiveGallery album = *made;
    const FaceRun run{std::move(token), album.id, int(photos.size())};

    for (const fs::path& photo : photos)
        engine.enqueue(photo, photo.filename().string(), Uuid::random().string(), album.id, {});

    auto upload = waitAll(run, "upload");
    const bool uploaded = co_await upload;
    if (!uploaded) endRun(engine, 1);

    ClientSelection& albums = ClientSelection::shared();
    auto off = albums.setFaces(false, album.id);
    const bool switchedOff = co_await off;
    if (!switchedOff) {
        printLine("FAIL tắt");
        endRun(engine, 1);
    }
    auto afterOff = readAlbum(run);
    const FaceState cleared = co_await afterOff;
    if (!cleared.faces && cleared.done == 0) printLine("OK off: face data deleted");
    else printLine("FAIL off: " + cleared.text());

    auto on = albums.setFaces(true, album.id);  // starts the album's face indexing again
    const bool switchedOn = co_await on;
    if (!switchedOn) endRun(engine, 1);
    auto backfill = waitAll(run, "backfill");
    const bool filled = co_await backfill;
    if (!filled) endRun(engine, 1);

    printLine("GUEST " + scenario::lastLinkPart(album.guestLink));
    endRun(engine, 0);
}

}  // namespace

int runFaceLiveTest(const std::vector<std::string>& arguments) {
    const char* token = std::getenv("VELMORA_TOKEN");  // present: the mode's environment check saw it
    [[maybe_unused]] auto task = runFaceScenario(scenario::jpegPhotos(arguments.at(0)), token ? token : "");
    return kStillRunning;
}

}  // namespace velmora
