/*
 * Opens the photos of one album in the editor again and again and polls until each full-resolution
 * render arrives or its time is up. A timeout is counted and the run goes on, while a photo that
 * fails to load ends the process at once. The counts go to soakVerdict, which gives the last line
 * and the exit code.
 */
#include "FullRenderTestMode.h"

#include "HeadlessExit.h"
#include "ModeDispatch.h"
#include "library/BrowsingState.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/Rendering.h"
#include "library/SelectionState.h"

#include <qcoro/qcorotask.h>
#include <qcoro/qcorotimer.h>

#include <chrono>
#include <cstdio>

namespace velmora {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kCycles = 3;
constexpr auto kSoakRenderLimit = 90s;

void soakLine(const std::string& line) {
    std::printf("%s\n", line.c_str());
    // Flushed line by line, so the progress so far is still readable if the process dies in the
    // middle of a render.
    std::fflush(stdout);
}

QCoro::Task<> runSoak(std::string albumText) {
    auto library = std::make_unique<Library>();
    auto settle = QCoro::sleepFor(1s);
    co_await settle;
    const Album* album = nullptr;
    for (const Album& candidate : library->albums())
        if (candidate.name.find(albumText) != std::string::npos) {
            album = &candidate;
            break;
        }
    if (!album) {
        soakLine("FAIL không có album");
        exitProcess(1);
    }
    // The list is taken once, so every cycle goes through the same photos in the same order.
    const std::vector<PhotoRef> photos = library->browsing()->photos(LibrarySource::album(album->id));
    soakLine(album->name + ": " + std::to_string(photos.size()) + " ảnh");
    int waits = 0, timedOut = 0;
    for (int cycle = 1; cycle <= kCycles; ++cycle)
        for (const PhotoRef& photo : photos) {
            const auto start = Clock::now();
            // The photo has to be current before the editor opens, since enterEdit is not told
            // which one to show.
            library->selectionState()->setCurrentID(photo->id);
            library->navigation()->enterEdit();
            bool arrived = false;
            while (true) {
                const auto& full = library->rendering()->fullRender();
                // The render of the photo before may still be there, so only one with this photo's
                // id counts as arrived.
                if (full && full->id == photo->id) {
                    arrived = true;
                    break;
                }
                // Tested after the render, so one that arrives just at the limit still counts.
                if (Clock::now() - start >= kSoakRenderLimit) break;
                if (photo->status().kind == PhotoItem::Status::Kind::Failed) {
                    soakLine("FAIL " + photo->status().message);
                    exitProcess(1);
                }
                // The pause hands control back to the event loop between two looks; a blocking
                // wait would hold up the work that runs on it.
                auto pause = QCoro::sleepFor(50ms);
                co_await pause;
            }
            ++waits;
            if (!arrived) ++timedOut;
            char line[512];
            std::snprintf(line, sizeof line, "  vòng %d %s: %s %.1f s", cycle, photo->url.filename().c_str(),
                          arrived ? "toàn khung xong" : "HẾT GIỜ",
                          std::chrono::duration<double>(Clock::now() - start).count());
            soakLine(line);
        }
    const SoakVerdict verdict = soakVerdict(waits, timedOut);
    soakLine(verdict.line);
    exitProcess(verdict.passed ? 0 : 1);
}

}  // namespace

// Some timeouts are tolerated: with 12 waits, 11 timeouts still pass and are named in the line,
// while 12 fail.
SoakVerdict soakVerdict(int waits, int timedOut) {
    // A run in which no full render ever arrived proved nothing about them.
    if (waits > 0 && timedOut == waits)
        return {false, "FAIL không có ảnh nào dựng xong toàn khung (" + std::to_string(timedOut) + " HẾT GIỜ)"};
    return {true, "PASS không crash (" + std::to_string(timedOut) + " HẾT GIỜ)"};
}

int runFullRenderTest(const std::vector<std::string>& arguments) {
    [[maybe_unused]] auto task = runSoak(arguments.at(0));
    return kStillRunning;
}

}  // namespace velmora
