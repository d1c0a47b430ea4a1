/*
 * Times how long photos take to become ready in the editor while edited thumbnails may still be
 * rendering. runLoadTest points the library at a throw-away catalog, starts the scenario coroutine
 * and returns to its caller. The scenario imports the folder, edits the unedited photos, opens the
 * samples in turn through openingTime, and ends the process with the verdict as its exit code. The
 * catalog variable has to be set before the scenario makes its Library.
 */
#include "LoadTestMode.h"

#include "HeadlessExit.h"
#include "LibraryWaits.h"
#include "ModeDispatch.h"
#include "edit/Preset.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/Rendering.h"
#include "library/SelectionState.h"
#include "library/ThumbnailStore.h"
#include "util/Paths.h"

#include <QDir>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <set>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The highest sampled index is 10, so a run needs 11 photos; raise this together with kSamples.
constexpr std::size_t kFewestPhotos = 11;
constexpr std::size_t kSamples[] = {0, 5, 10};
constexpr double kSlowestAllowed = 8;
constexpr auto kLoadOpenLimit = 120s;
constexpr auto kImportLimit = 600s;  // a folder the import never finishes must not hold the run

void loadTestLine(const std::string& line) {
    std::printf("%s\n", line.c_str());
    // Output to a pipe is held back in blocks; flushing shows each line while the run is still
    // going.
    std::fflush(stdout);
}

std::string upper(std::string text) {
    // The parameter is an unsigned char because toupper is undefined for negative values, which
    // bytes beyond ASCII can be in a plain char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

void removeTraces(const fs::path& catalog, const std::vector<PhotoRef>& photos) {
    std::error_code ignored;
    fs::remove(catalog, ignored);
    std::set<std::string> ids;
    for (const PhotoRef& photo : photos) ids.insert(upper(photo->id.string()));
    // When the folder cannot be opened, the error-code form gives an empty range, so the loop does
    // nothing instead of throwing.
    for (const auto& entry : fs::directory_iterator(ThumbnailStore::shared().directory(), ignored)) {
        const std::string name = entry.path().filename().string();
        // A UUID in text form is 36 characters long. Only files whose name begins with the id of
        // one of this run's photos go, whatever follows the id; both sides are upper-cased, so
        // letter case does not matter.
        if (name.size() >= 36 && ids.count(upper(name.substr(0, 36)))) fs::remove(entry.path(), ignored);
    }
}

// Seconds until the photo is ready in the editor; +inf after the limit; none when it failed.
QCoro::Task<std::optional<double>> openingTime(Library* library, PhotoRef photo) {
    // The clock starts before the photo is selected, so the time includes the switch into the
    // editor. The status is polled every 50 ms, which makes a result late by about that much at
    // most when the event loop is free.
    const auto start = Clock::now();
    library->selectionState()->setCurrentID(photo->id);
    library->navigation()->enterEdit();
    while (photo->status().kind != PhotoItem::Status::Kind::Ready) {
        if (photo->status().kind == PhotoItem::Status::Kind::Failed) {
            loadTestLine("FAIL " + photo->status().message);
            co_return std::nullopt;
        }
        if (Clock::now() - start >= kLoadOpenLimit) co_return std::numeric_limits<double>::infinity();
        auto pause = QCoro::sleepFor(50ms);
        co_await pause;
    }
    co_return std::chrono::duration<double>(Clock::now() - start).count();
}

// The texts are taken by value: the coroutine outlives the call that starts it, and references to
// the caller's strings would dangle after the first wait.
QCoro::Task<> runLoadScenario(std::string folderText, std::string catalogText) {
    const fs::path catalog = catalogText;
    auto library = std::make_unique<Library>();
    library->importer()->importFiles({QUrl::fromLocalFile(QString::fromStdString(folderText))}, false);
    co_await waitUntil([&] { return !library->importer()->importRunning(); }, kImportLimit);
    // One copy of the list serves the whole run, so the sample indexes and the later clean-up
    // refer to the same photos.
    const std::vector<PhotoRef> photos = library->items();
    const EditSettings& edited = Preset::builtIns().at(1).settings;
    // Photos that already carry settings keep them; only neutral ones get the preset and a new
    // thumbnail.
    for (const PhotoRef& photo : photos)
        if (photo->settings() == EditSettings::neutral()) {
            photo->setSettings(edited);
            library->rendering()->refreshThumbnail(photo, 0.3);
        }
    loadTestLine(std::to_string(photos.size()) + " ảnh, đang render thumbnail nền…");
    // A fixed pause that does not wait for the thumbnails to finish; the pending count printed for
    // each sample tells how many were left.
    auto settle = QCoro::sleepFor(1500ms);
    co_await settle;
    if (photos.size() < kFewestPhotos) {
        loadTestLine("FAIL cần hơn 10 ảnh");
        exitProcess(1);
    }
    double slowest = 0;
    for (const std::size_t index : kSamples) {
        const PhotoRef photo = photos[index];
        const auto seconds = co_await openingTime(library.get(), photo);
        // Only a failed photo ends the run here. One that hits the time limit comes back as
        // infinity, so the remaining samples are still timed and the verdict is FAIL.
        if (!seconds) exitProcess(1);
        char line[512];
        std::snprintf(line, sizeof line, "  mở %s: %.1f s (thumbnail còn chờ: %d)", photo->url.filename().c_str(),
                      *seconds, library->rendering()->thumbnailsPending());
        loadTestLine(line);
        slowest = std::max(slowest, *seconds);
        auto gap = QCoro::sleepFor(1s);
        co_await gap;
    }
    // Strictly below the limit: times of 1.2, 3.0 and 2.5 s give 3.0 and pass, while exactly 8 s
    // fails.
    const bool passed = slowest < kSlowestAllowed;
    char summary[128];
    std::snprintf(summary, sizeof summary, "%s ảnh mở chậm nhất %.1f s", passed ? "PASS" : "FAIL", slowest);
    loadTestLine(summary);
    removeTraces(catalog, photos);
    exitProcess(passed ? 0 : 1);
}

}  // namespace

fs::path loadTestCatalog() {
    // The random id keeps runs that share the temporary folder from using the same catalog.
    return fs::path(QDir::tempPath().toStdString()) / ("velmora-load-test-" + Uuid::random().string() + ".json");
}

int runLoadTest(const std::vector<std::string>& arguments) {
    const fs::path catalog = loadTestCatalog();
    ::setenv("VELMORA_CATALOG", catalog.c_str(), 1);  // before the library reads where its catalog is
    // The coroutine runs inside this call up to its first wait and creates the Library on the way,
    // which is why the variable is set above. Dropping the task afterwards does not stop it.
    [[maybe_unused]] auto task = runLoadScenario(arguments.at(0), catalog.string());
    return kStillRunning;
}

}  // namespace velmora
