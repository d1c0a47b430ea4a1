/*
 * Checks that an export can be paused, resumed and finished, using the library's visible photos
 * and the given folder. The function only starts the export and pauses it; a delayed callback then
 * judges the pause and resumes the job, and a repeating one waits for the job list to empty and
 * ends the process with the verdict.
 */
#include "HeadlessExit.h"
#include "LibrarySelfTests.h"
#include "delivery/ExportJob.h"
#include "delivery/ExportRecord.h"
#include "library/BrowsingState.h"
#include "library/Exports.h"
#include "library/Library.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;
constexpr auto kExportBound = 300s;  // an export that never finishes must not keep the app waiting

}  // namespace

void runExportJobsTest(const SelfTestContext& context, const QString& folder) {
    Library& library = context.library;
    Exports& exports = *library.exports();
    const std::vector<PhotoRef> photos = library.browsing()->visible();
    if (photos.size() < 4) {
        printResult("FAIL cần ≥ 4 ảnh");
        exitProcess(1);
    }
    ExportSettings settings = exports.exportSettings();
    settings.folderPath = folder.toStdString();
    settings.revealAfterExport = false;
    exports.setExportSettings(settings);
    // Earlier exports may already be in the history, so the final check looks for exactly one
    // record more than this count.
    const std::size_t historyBefore = exports.exportHistory().size();
    (void)exports.exportPhotos(photos, {});
    if (exports.exportJobs().empty()) {
        printResult("FAIL không có tiến trình");
        exitProcess(1);
    }
    const std::shared_ptr<ExportJob> job = exports.exportJobs().front();
    job->setPaused(true);
    boundTest(kExportBound, "xuất ảnh");
    // The callbacks run after this function has returned, so they take the photo count by value
    // and share ownership of the job.
    after(4s, [&library, job, photoCount = photos.size(), historyBefore] {
        const auto& states = job->states();
        const auto started =
            std::count_if(states.begin(), states.end(), [](auto s) { return s != ExportJob::PhotoState::Waiting; });
        // Up to two photos may have started before the pause took hold, and at least one must
        // still wait. With 4 photos, 2 started passes and 3 fails.
        const bool pauseHeld = started <= 2 && std::size_t(started) < states.size();
        printResult(std::string(pauseHeld ? "ok  " : "FAIL") + " tạm dừng: " + std::to_string(started) + "/" +
                    std::to_string(photoCount) + " ảnh đã bắt đầu");
        library.exports()->resumeExport(*job);
        every(500ms, [&library, pauseHeld, photoCount, historyBefore] {
            const Exports& exports = *library.exports();
            if (!exports.exportJobs().empty()) return false;
            const auto& history = exports.exportHistory();
            const ExportRecord* last = history.empty() ? nullptr : &history.back();
            // A failed pause does not stop the run, but it still makes the final verdict FAIL.
            const bool verdict = pauseHeld && history.size() == historyBefore + 1 && last &&
                                 std::size_t(last->succeeded()) == photoCount && !exports.exportProgress();
            printResult(std::string(verdict ? "PASS" : "FAIL") +
                        " hoàn tất: " + std::to_string(last ? last->succeeded() : 0) + "/" +
                        std::to_string(last ? last->files.size() : 0) + " · " + (last ? last->name : "-"));
            exitProcess(verdict ? 0 : 1);
        });
    });
}

}  // namespace velmora
