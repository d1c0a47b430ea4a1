// A batch export as the export sheet runs it, without the window: the photos of a folder become a
// project, each gets one edit of a small table (by its place in the name order), and one export
// job writes them all at full size through the library's export queue. Prints the wall time,
// photos per second, CPU seconds and page faults per photo and the peak resident memory, each
// beside its goal, and where a photo's time went by stage (from the export's timing lines).
// It starts with the app's start options, as the app does (restarting itself when started without).
//
//   velmora_export_batch FOLDER OUT [--settings-out DIR] [--later OUT2]
//
// --settings-out writes each photo's edit document as DIR/<photo file name>.json, the file that
// `velmora --process PHOTO OUT.jpg --settings FILE` reads, so a single export can be compared.
// --later exports the same photos again into OUT2 after the first export's figures are printed,
// and prints the second export's beside them: what a photo costs once its analysis is kept.

#include "TestLibrary.h"
#include "edit/Preset.h"
#include "library/Exports.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "library/PhotoCatalog.h"
#include "library/Projects.h"
#include "render/kernels/KernelLibrary.h"
#include "util/Json.h"
#include "util/Log.h"
#include "util/ProcessMemory.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

using namespace velmora;
namespace fs = std::filesystem;

// The edits a wedding's photos get: the imported look (the settings an import gives a photo), an
// exposure change, a built-in preset, a crop, and a heal spot.
EditSettings editNumber(std::size_t index) {
    EditSettings settings = EditSettings::neutral();
    switch (index % 5) {
    case 1: settings.basic.exposure = 0.7; break;
    case 2:
        if (Preset::builtIns().size() > 1) settings = Preset::builtIns()[1].settings;
        break;
    case 3:
        settings.crop.x = 0.1;
        settings.crop.y = 0.05;
        settings.crop.width = 0.7;
        settings.crop.height = 0.85;
        break;
    case 4: {
        HealSpot spot;
        spot.x = 0.45;
        spot.y = 0.4;
        spot.radius = 0.02;
        spot.sourceX = 0.5;
        spot.sourceY = 0.4;
        settings.manual.heal.push_back(spot);
        break;
    }
    default: break;
    }
    return settings;
}

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Fresh pages the process faulted in (each costs the kernel's zeroing): a figure the machine's
// load does not bend.
long long pageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Runs the main thread's events until `done` holds, asleep while none comes. (processEvents with a
// time limit never waits for events: looping on it keeps a core spinning, which the CPU figures
// would count as the export's.)
template <typename Done>
void runEventsUntil(const Done& done) {
    QTimer tick;  // a look now and then, should the last change come without an event of its own
    tick.start(100);
    while (!done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The goals of a batch of 100 (a batch of 400 holds them too): CPU seconds and page faults a
// photo, at most a third of the 25,081 measured before the heaps and buffers were reused, and the
// peak resident memory.
constexpr double kCpuGoal = 0.6;
constexpr long long kFaultsGoal = 25081 / 3;
constexpr long long kPeakGoalMB = 1536;

// The stages of the exports' timing lines ("export timing NAME W×H: decoded 52 ms · waited 0 ms ·
// pixels 55 ms · file 54 ms · …"), summed over the photos, the lines passed on to standard error.
class StageTimes {
public:
    static constexpr const char* kNames[] = {"decoded", "waited", "pixels", "file"};

    StageTimes() {
        Log::shared().setSink([this](Log::Level, std::string_view category, std::string_view message) {
            std::fprintf(stderr, "[%.*s] %.*s\n", int(category.size()), category.data(), int(message.size()),
                         message.data());
            add(message);
        });
    }
    ~StageTimes() { Log::shared().setSink({}); }
    StageTimes(const StageTimes&) = delete;
    StageTimes& operator=(const StageTimes&) = delete;

    // Milliseconds a photo, averaged over the lines read.
    std::vector<double> perPhoto() {
        std::lock_guard lock(m_lock);
        std::vector<double> means;
        for (const double sum : m_sums) means.push_back(m_lines ? sum / m_lines : 0);
        return means;
    }

private:
    void add(std::string_view message) {
        static const std::regex line(
            "^export timing .*: decoded (\\d+) ms · waited (\\d+) ms · pixels (\\d+) ms · file (\\d+) ms");
        std::match_results<std::string_view::const_iterator> found;
        if (!std::regex_search(message.begin(), message.end(), found, line)) return;
        std::lock_guard lock(m_lock);
        for (std::size_t i = 0; i < m_sums.size(); ++i) m_sums[i] += std::stod(found[i + 1].str());
        ++m_lines;
    }

    std::mutex m_lock;
    std::array<double, std::size(kNames)> m_sums{};
    int m_lines = 0;
};

int fail(const char* message) {
    std::fprintf(stderr, "%s\n", message);
    return 1;
}

// One export job of the photos into `out`, timed from its start to its end.
struct ExportRun {
    std::shared_ptr<ExportJob> job;
    double wall = 0;
    double cpu = 0;
    long long faults = 0;
    int analyses = 0;  // the photos the export decoded and analysed for their renders
    std::vector<double> stages;
};

std::optional<ExportRun> runExport(Library& library, const std::vector<PhotoRef>& photos, const fs::path& out) {
    ExportSettings settings = library.exports()->exportSettings();
    settings.folderPath = out.string();
    settings.revealAfterExport = false;
    library.exports()->setExportSettings(settings);

    StageTimes stages;
    ExportRun run;
    const double cpuAtExport = cpuSeconds();
    const long long faultsAtExport = pageFaults();
    const int analysesAtExport = library.exports()->analysesMade();
    const auto wallAtExport = std::chrono::steady_clock::now();
    run.job = library.exports()->exportPhotos(photos, {});
    if (!run.job) return std::nullopt;
    runEventsUntil([&] { return run.job->isOver(); });
    run.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallAtExport).count();
    run.cpu = cpuSeconds() - cpuAtExport;
    run.faults = pageFaults() - faultsAtExport;
    run.analyses = library.exports()->analysesMade() - analysesAtExport;
    run.stages = stages.perPhoto();
    return run;
}

// A photo's way through the queue: how long its render waited for its load (read and analysed,
// most of it ahead of the photo's turn), then the export's own stages.
void printStages(const ExportRun& run) {
    double prepare = 0;
    for (const auto& [index, took] : run.job->took()) prepare += took.prepare;
    std::printf("by stage, ms a photo: waited for its load %.0f",
                run.job->took().empty() ? 0.0 : 1000 * prepare / double(run.job->took().size()));
    for (std::size_t i = 0; i < run.stages.size(); ++i) std::printf(" · %s %.0f", StageTimes::kNames[i], run.stages[i]);
    std::printf("\n");
}

int runBatch(const fs::path& folder, const fs::path& out, const std::optional<fs::path>& settingsOut,
             const std::optional<fs::path>& laterOut) {
    const double cpuAtStart = cpuSeconds();
    const auto wallAtStart = std::chrono::steady_clock::now();
    const test::TestLibrary held = test::makeTestLibrary();
    Library& library = *held;
    library.projects()->newProject(folder);
    runEventsUntil([&] { return !library.importer()->importRunning(); });

    std::vector<PhotoRef> photos = library.catalog().items();
    if (photos.empty()) return fail("no photo was imported");
    std::sort(photos.begin(), photos.end(), [](const PhotoRef& a, const PhotoRef& b) { return a->url < b->url; });
    for (std::size_t i = 0; i < photos.size(); ++i) {
        // Set on the photo as a catalog holds it: a session's edits were made, and their thumbnails
        // redrawn, long before its export, which is what this measures.
        photos[i]->setSettings(editNumber(i));
        if (settingsOut) {
            // What the library keeps, which is what its export renders.
            fs::create_directories(*settingsOut);
            const auto text = json::encode(photos[i]->settings());
            if (!text) return fail("an edit document does not encode");
            std::ofstream(*settingsOut / (photos[i]->url.filename().string() + ".json")) << *text;
        }
    }

    const auto first = runExport(library, photos, out);
    if (!first) return fail("the export job did not start");
    const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallAtStart).count();
    const int written = int(first->job->written().size());
    const int counted = std::max(written, 1);
    const auto memory = memoryFootprint();
    std::printf("photos %d of %zu, failed %d\n", written, photos.size(), first->job->failures());
    std::printf("export %.2f s (%.2f s with the import), %.2f photos/s\n", first->wall, total, written / first->wall);
    std::printf("cpu %.2f s per photo (goal: at most %.1f; %.2f s in all, %.1f cores busy)\n", first->cpu / counted,
                kCpuGoal, cpuSeconds() - cpuAtStart, first->cpu / first->wall);
    std::printf("page faults %lld per photo (goal: at most %lld)\n", first->faults / counted, kFaultsGoal);
    if (memory)
        std::printf("peak memory %lld MB (goal: at most %lld MB)\n", (long long)(memory->peak >> 20), kPeakGoalMB);
    printStages(*first);
    if (written != int(photos.size())) return 1;
    if (!laterOut) return 0;

    // The same photos exported again, as a client's second delivery is: each renders from the
    // analysis its first export kept, as far as the budget kept it, and develops its file alone.
    const auto later = runExport(library, photos, *laterOut);
    if (!later) return fail("the later export job did not start");
    const int laterWritten = int(later->job->written().size());
    std::printf(
        "later export: %.2f CPU s a photo (first: %.2f), %.2f photos/s, %lld page faults a photo, "
        "%d of %d photos analysed again\n",
        later->cpu / std::max(laterWritten, 1), first->cpu / counted, laterWritten / later->wall,
        later->faults / std::max(laterWritten, 1), later->analyses, int(photos.size()));
    printStages(*later);
    return laterWritten == int(photos.size()) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::optional<fs::path> settingsOut;
    if (const auto flag = std::find(arguments.begin(), arguments.end(), "--settings-out");
        flag != arguments.end() && flag + 1 != arguments.end()) {
        settingsOut = fs::absolute(*(flag + 1));
        arguments.erase(flag, flag + 2);
    }
    std::optional<fs::path> laterOut;
    if (const auto flag = std::find(arguments.begin(), arguments.end(), "--later");
        flag != arguments.end() && flag + 1 != arguments.end()) {
        laterOut = fs::absolute(*(flag + 1));
        arguments.erase(flag, flag + 2);
    }
    if (arguments.size() != 2)
        return fail("usage: velmora_export_batch FOLDER OUT [--settings-out DIR] [--later OUT2]");
    const fs::path folder = fs::absolute(arguments[0]), out = fs::absolute(arguments[1]);

    // The library's catalog, settings and caches go to a scratch folder, never the user's.
    const fs::path home = fs::path(QDir::tempPath().toStdString()) /
                          ("velmora-export-batch-" + std::to_string(QCoreApplication::applicationPid()));
    std::error_code ignored;
    fs::remove_all(home, ignored);
    fs::create_directories(home);
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        setenv(variable, home.c_str(), 1);
    setenv("VELMORA_DEFAULTS", "Velmora Photo Export Batch", 1);
    setenv("VELMORA_CATALOG", (home / "catalog.glintcat.json").c_str(), 1);

    keepFreedMemoryForReuse();
    installKernelLibrary();
    QCoreApplication application(argc, argv);
    const int status = runBatch(folder, out, settingsOut, laterOut);
    fs::remove_all(home, ignored);
    return status;
}
