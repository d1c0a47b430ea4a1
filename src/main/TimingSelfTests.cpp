/*
 * Measures how long a user waits, by polling the library from timers instead of blocking the event
 * loop. One timing enters the edit view after a delay and reports when a preview exists; the other
 * walks through the photos, timing each until it is fully rendered, then prints the mean and the
 * longest time. A polling callback returns false to be called again and true to end. Browsing ends
 * the process itself, while the edit timing does so only when it runs out of time.
 */
#include "HeadlessExit.h"
#include "LibrarySelfTests.h"
#include "ModeArguments.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/Rendering.h"
#include "library/SelectionState.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <numeric>

namespace velmora {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
constexpr auto kTimingBound = 300s;
constexpr int kBrowseSteps = 8;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Negative input becomes no delay, and the upper limit keeps the conversion to an integer in
// range. Fractions of a millisecond are cut: 1.5 gives 1500 ms, 0.0004 gives 0.
std::chrono::milliseconds delayOf(double seconds) {
    return std::chrono::milliseconds(std::int64_t(std::clamp(seconds, 0.0, 1e6) * 1000));
}

// Shared by the timer callbacks of all steps, so the times and the context live as long as a
// callback still needs them.
struct BrowseRun {
    std::shared_ptr<SelfTestContext> context;
    std::vector<double> times;
};

void browseStep(const std::shared_ptr<BrowseRun>& run, int step) {
    Library& library = run->context->library;
    // The steps are numbered from 0, so this is reached after eight timed photos. Nothing below
    // handles a finished run, so the exit must not return.
    if (step >= kBrowseSteps) {
        const double total = std::accumulate(run->times.begin(), run->times.end(), 0.0);
        const double mean = run->times.empty() ? 0 : total / double(run->times.size());
        const double longest = run->times.empty() ? 0 : *std::max_element(run->times.begin(), run->times.end());
        char line[128];
        std::snprintf(line, sizeof line, "BROWSE trung bình %.2f s, lâu nhất %.2f s", mean, longest);
        printResult(line);
        exitProcess(0);
    }
    library.selectionState()->step(run->context->has("--jump") ? -3 : -1);
    const PhotoRef photo = library.selectionState()->current();
    if (!photo) exitProcess(1);
    const auto gapText = run->context->value("--gap");
    // A missing or unreadable gap counts as one second.
    const double gap = gapText ? parseNumber(gapText->toStdString()).value_or(1) : 1;
    // The photo, start time and first sighting belong to this step alone. With a poll every 10 ms,
    // the figures are that coarse.
    every(10ms, [run, photo, step, gap, start = Clock::now(), shown = std::optional<double>()]() mutable {
        Library& library = run->context->library;
        if (!shown && photo->before) shown = secondsSince(start);
        if (library.rendering()->renderingWhat() && run->context->has("--print-status"))
            printResult("STATUS Áp dụng: " + *library.rendering()->renderingWhat());
        // All three must hold in the same poll: the photo ready, a preview present and no render
        // still running.
        if (photo->status().kind != PhotoItem::Status::Kind::Ready || !library.rendering()->preview() ||
            library.rendering()->rendering())
            return false;
        const double seconds = secondsSince(start);
        run->times.push_back(seconds);
        char line[512];
        // If the before picture was never seen in an earlier or this poll, the finishing time
        // stands in for it.
        std::snprintf(line, sizeof line, "BROWSE %s ảnh gốc %.2f s · xong %.2f s", photo->name().c_str(),
                      shown.value_or(seconds), seconds);
        printResult(line);
        // The next step starts its own clock after the gap, so the pause is in no measured time.
        after(delayOf(gap), [run, step] { browseStep(run, step + 1); });
        return true;
    });
}

}  // namespace

void startEditReadyTiming(const std::shared_ptr<SelfTestContext>& context) {
    const auto delay = context->value("--edit-after");
    const auto seconds = delay ? parseNumber(delay->toStdString()) : std::nullopt;
    if (!seconds) return;
    after(delayOf(*seconds), [context] {
        context->library.navigation()->enterEdit();
        // Taken after the call returns, so work done inside it is not part of the figure.
        const auto start = Clock::now();
        every(50ms, [context, start] {
            // The time limit is looked at only while there is no preview, so one that turns up
            // late still counts.
            if (!context->library.rendering()->preview()) {
                if (Clock::now() - start < kTimingBound) return false;
                printResult("FAIL edit ready hết giờ");
                exitProcess(1);
            }
            char line[64];
            std::snprintf(line, sizeof line, "TIMING edit ready %.2f s\n", secondsSince(start));
            std::fwrite(line, 1, std::strlen(line), stderr);
            std::fflush(stderr);
            return true;
        });
    });
}

void startBrowseTiming(const std::shared_ptr<SelfTestContext>& context) {
    // Set once for the whole run: eight renders and the gaps between them share the 300 seconds.
    boundTest(kTimingBound, "duyệt ảnh");
    auto run = std::make_shared<BrowseRun>();
    run->context = context;
    browseStep(run, 0);
}

}  // namespace velmora
