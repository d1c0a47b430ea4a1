// A photographer's hour without the window: a project of 200 photos (24 MP camera JPEGs, a group
// portrait among them, and a camera RAW) is opened, its grid asks for every thumbnail, the editor
// opens 30 photos in turn (previews, and on every third the zoomed detail and the full render the
// canvas asks for after a pause), 20 photos are exported through the export queue, and the app goes
// idle. After each step it prints the resident memory (VmRSS), its peak so far (VmHWM) and the goal
// the step's resident keeps to, the step's time and what the spare blocks, thumbnails, decoded
// photos, render stages and the allocator's free pages hold, then what the spare blocks and the
// free pages held when the step's resident memory was highest.
//
//   velmora_hour_bench [--photos N] [--raw FILE] [--idle-seconds S] [--stop-above MB] [--cache-budget MB]
//
// --idle-seconds is how long the library rests before it lets go of its working memory (10 s unless
// given); --stop-above ends the run once the process holds that much (8000 MB unless given);
// --cache-budget is what the library's caches may hold together (a share of the machine unless given).
// The photos are written once into the temporary folder and reused by later runs. The RAW is the
// one bench/compare-peers fetches (IMG_5952.CR2 in its cache); without it the project has JPEGs only.

#include "TestLibrary.h"
#include "edit/EditSettings.h"
#include "io/Jpeg.h"
#include "library/EditToolState.h"
#include "library/Exports.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/PhotoItem.h"
#include "library/PhotoLoading.h"
#include "library/Projects.h"
#include "library/Rendering.h"
#include "library/ThumbnailStore.h"
#include "library/orchestration/MemoryTrim.h"
#include "render/EditRenderer.h"
#include "render/kernels/KernelLibrary.h"
#include "util/CacheBudget.h"
#include "util/ProcessMemory.h"
#include "util/SpareMemory.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace velmora;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 6000, kHeight = 4000;  // 24 MP
constexpr int kEditorPhotos = 30, kExportedPhotos = 20;
constexpr long long kIdleGoalMB = 1200, kPeakGoalMB = 2500;
// A group photograph of several faces, from Debian's dlib documentation; scaled up to 24 MP it is
// the portrait. Without it the portrait is the generated frame, and the editor finds no face.
constexpr const char* kGroupPhoto = "/usr/share/doc/libdlib19.1/examples/faces/bald_guys.jpg";

int fail(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return 1;
}

// A camera-like frame: gradients, fine detail the encoder has to keep, and a tint of its own per
// photo, so no two files are the same.
RgbImage cameraFrame(int variant) {
    RgbImage picture(kWidth, kHeight);
    const float tint = float(variant % 17) * 6.0f;
    for (int y = 0; y < kHeight; ++y) {
        std::uint8_t* p = picture.row(y);
        for (int x = 0; x < kWidth; ++x, p += 3) {
            const float detail = 20.0f * std::sin(float(x + variant) * 0.7f) * std::cos(float(y) * 0.5f);
            p[0] = std::uint8_t(std::clamp(40.0f + tint + 150.0f * float(x) / kWidth + detail, 0.0f, 255.0f));
            p[1] = std::uint8_t(std::clamp(90.0f + 60.0f * std::sin(float(y) * 0.002f) + detail, 0.0f, 255.0f));
            p[2] = std::uint8_t(std::clamp(200.0f - tint - 120.0f * float(y) / kHeight + detail, 0.0f, 255.0f));
        }
    }
    return picture;
}

// The group photo scaled up (bilinear) to about 24 MP, keeping its shape.
std::optional<RgbImage> groupPortrait() {
    const auto small = jpeg::decodeFile(kGroupPhoto);
    if (!small || small->empty()) return std::nullopt;
    const double scale = std::sqrt(double(kWidth) * kHeight / (double(small->width) * small->height));
    RgbImage picture(int(small->width * scale), int(small->height * scale));
    for (int y = 0; y < picture.height; ++y) {
        const double sy = std::clamp((y + 0.5) / scale - 0.5, 0.0, double(small->height - 1));
        const int y0 = int(sy), y1 = std::min(y0 + 1, small->height - 1);
        const double fy = sy - y0;
        std::uint8_t* out = picture.row(y);
        for (int x = 0; x < picture.width; ++x, out += 3) {
            const double sx = std::clamp((x + 0.5) / scale - 0.5, 0.0, double(small->width - 1));
            const int x0 = int(sx), x1 = std::min(x0 + 1, small->width - 1);
            const double fx = sx - x0;
            for (int c = 0; c < 3; ++c) {
                const auto at = [&](int px, int py) { return double(small->row(py)[px * 3 + c]); };
                const double top = at(x0, y0) * (1 - fx) + at(x1, y0) * fx;
                const double bottom = at(x0, y1) * (1 - fx) + at(x1, y1) * fx;
                out[c] = std::uint8_t(std::lround(top * (1 - fy) + bottom * fy));
            }
        }
    }
    return picture;
}

fs::path portraitName() { return "P0000007.JPG"; }

// The project's folder: `count` photos, one the portrait and one the RAW when given, written on a
// few threads the first time and kept for the next run.
std::optional<fs::path> projectFolder(int count, const std::optional<fs::path>& raw) {
    const fs::path folder = fs::temp_directory_path() / "velmora-hour-bench" / ("photos-" + std::to_string(count));
    const fs::path done = folder / ".complete";
    if (fs::exists(done)) return folder;
    fs::remove_all(folder);
    fs::create_directories(folder);
    const int jpegs = raw ? count - 1 : count;
    std::vector<std::thread> writers;
    std::atomic<int> next{0}, failed{0};
    for (int t = 0; t < 4; ++t)
        writers.emplace_back([&] {
            for (int i; (i = next++) < jpegs;) {
                char name[32];
                std::snprintf(name, sizeof name, "P%07d.JPG", i);
                std::optional<RgbImage> picture;
                if (name == portraitName()) picture = groupPortrait();
                if (!picture) picture = cameraFrame(i);
                if (!jpeg::writeFile(*picture, folder / name, 92)) ++failed;
            }
        });
    for (auto& writer : writers) writer.join();
    if (failed) return std::nullopt;
    if (raw) fs::copy_file(*raw, folder / ("Z" + raw->filename().string()));
    std::FILE* mark = std::fopen(done.c_str(), "w");
    if (mark) std::fclose(mark);
    return folder;
}

// Runs the main thread's events until `done` holds or `limit` passes, asleep while none comes.
template <typename Done>
bool runEventsUntil(const Done& done, std::chrono::seconds limit = std::chrono::seconds(600)) {
    QTimer tick;  // a look now and then, should the last change come without an event of its own
    tick.start(50);
    const auto end = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() > end) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Starts the peak (VmHWM) again from the resident memory of now.
void forgetPeak() {
    if (std::FILE* refs = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", refs);
        std::fclose(refs);
    }
}

// What the spare blocks and the heaps' free pages held when the resident memory was highest.
struct PeakHolders {
    long long residentMB = 0, spareMB = 0, heapFreeMB = 0;
};

// Ends the run when the process holds more than `limitMB`: the machine is shared, and a run whose
// memory runs away would otherwise take the others' with it. Meanwhile it notes what the spare
// blocks and the heaps held at each new high of the resident memory, which the step's peak alone
// does not tell.
class MemoryGuard {
public:
    explicit MemoryGuard(long long limitMB) : m_limitMB(limitMB), m_thread([this] { watch(); }) {}
    ~MemoryGuard() {
        m_stop = true;
        m_thread.join();
    }
    MemoryGuard(const MemoryGuard&) = delete;
    MemoryGuard& operator=(const MemoryGuard&) = delete;

    // The holders at the highest resident memory since the last call, which starts a new span.
    PeakHolders takePeak() {
        std::lock_guard lock(m_peakLock);
        return std::exchange(m_peak, PeakHolders{});
    }

private:
    static constexpr long long kNewHighMB = 16;  // a smaller rise is not worth the heaps' walk

    void watch() {
        while (!m_stop) {
            if (const auto memory = memoryFootprint()) {
                const long long residentMB = memory->current >> 20;
                if (residentMB > m_limitMB) {
                    std::fprintf(stderr, "resident memory passed %lld MB: the run stops\n", m_limitMB);
                    std::fflush(stdout);
                    std::_Exit(2);
                }
                noteHigh(residentMB);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    void noteHigh(long long residentMB) {
        {
            std::lock_guard lock(m_peakLock);
            if (residentMB < m_peak.residentMB + kNewHighMB) return;
        }
        const PeakHolders high{residentMB, (long long)(spares::bytes() >> 20),
                               (long long)(std::size_t(mallinfo2().fordblks) >> 20)};
        std::lock_guard lock(m_peakLock);
        if (high.residentMB > m_peak.residentMB) m_peak = high;
    }

    const long long m_limitMB;
    std::atomic<bool> m_stop{false};
    std::mutex m_peakLock;
    PeakHolders m_peak;
    std::thread m_thread;
};

class StepReport {
public:
    StepReport() { std::printf("%-44s %10s %10s %10s %9s\n", "step", "resident", "peak", "goal", "time"); }
    // What the main holders keep, printed after each step's figures.
    std::function<std::string()> holders;
    // What the spares and heaps held at the step's highest resident memory, printed last.
    std::function<PeakHolders()> peakHolders;
    void step(const std::string& name, long long goalMB = kPeakGoalMB) {
        const auto now = Clock::now();
        const auto memory = memoryFootprint();
        const double seconds = std::chrono::duration<double>(now - m_last).count();
        m_last = now;
        if (!memory) return (void)std::printf("%-44s (no /proc)\n", name.c_str());
        m_resident = memory->current >> 20;
        m_peak = memory->peak >> 20;
        const PeakHolders high = peakHolders ? peakHolders() : PeakHolders{};
        std::printf(
            "%-44s %7lld MB %7lld MB  <=%5lld MB %7.1f s  %s; at its high of %lld MB: spare blocks %lld, heap "
            "free %lld\n",
            name.c_str(), m_resident, m_peak, goalMB, seconds, holders ? holders().c_str() : "", high.residentMB,
            high.spareMB, high.heapFreeMB);
        std::fflush(stdout);
    }
    long long resident() const { return m_resident; }
    long long peak() const { return m_peak; }

private:
    Clock::time_point m_last = Clock::now();
    long long m_resident = 0, m_peak = 0;
};

// What a retoucher sets on a portrait: the skin and eye sliders the portrait panel offers.
EditSettings portraitEdit() {
    EditSettings s = EditSettings::neutral();
    BeautySettings& b = s.beauty;
    b.blemish = b.redness = b.darkCircles = b.eyeBags = b.skinSmooth = b.evenTone = b.shine = 0.6;
    b.eyeBrighten = b.teethWhiten = 0.5;
    s.basic.exposure = 0.2;
    return s;
}

EditSettings plainEdit(std::size_t i) {
    EditSettings s = EditSettings::neutral();
    s.basic.exposure = 0.1 * double(i % 5);
    s.basic.contrast = 10;
    s.basic.shadows = 20;
    return s;
}

// The editor on one photo as the canvas drives it: open, wait for the preview; when `zoomed`, the
// 1:1 view of a corner, its detail and the full render that follows a pause.
bool openInEditor(Library& library, const PhotoRef& photo, bool zoomed) {
    Rendering& rendering = *library.rendering();
    library.editTools()->setZoom(1.0);
    library.navigation()->open(photo);
    const bool previewed = runEventsUntil([&] {
        const auto kind = photo->status().kind;
        return kind == PhotoItem::Status::Kind::Failed ||
               (kind == PhotoItem::Status::Kind::Ready && rendering.preview() && !rendering.rendering());
    });
    if (!previewed || photo->status().kind != PhotoItem::Status::Kind::Ready || !zoomed) return previewed;
    library.editTools()->setZoom(4.0);
    rendering.setViewport(Rendering::Viewport{{0.4, 0.4, 0.2, 0.2}, double(photo->fullSize.width)});
    rendering.scheduleDetail();
    return runEventsUntil([&] {
        const auto& full = rendering.fullRender();
        return rendering.detail() && full && full->id == photo->id;
    });
}

int runHour(const fs::path& folder, int idleSeconds, long long stopAboveMB, std::optional<CacheBudget> cacheBudget) {
    MemoryGuard guard(stopAboveMB);
    StepReport report;
    report.peakHolders = [&guard] { return guard.takePeak(); };
    report.step("start");
    LibraryOptions options;
    options.trimWhenIdleAfter = std::chrono::seconds(idleSeconds);
    options.cacheBudget = cacheBudget;
    const test::TestLibrary held = test::makeTestLibrary(options);
    Library& library = *held;
    report.holders = [&] {
        char text[200];
        std::snprintf(text, sizeof text,
                      "spare blocks %zu MB, thumbnails %zu, decoded photos %zu, render stages %lld, heap free %zu",
                      spares::bytes() >> 20, ThumbnailStore::shared().memory().bytes() >> 20,
                      library.loading()->loadedBytes() >> 20,
                      (long long)(library.rendering()->renderer().stages().totalCost() >> 20),
                      std::size_t(mallinfo2().fordblks) >> 20);
        return std::string(text);
    };
    library.projects()->newProject(folder);
    if (!runEventsUntil([&] { return !library.importer()->importRunning(); })) return fail("the import hung");
    std::vector<PhotoRef> photos = library.catalog().items();
    if (photos.empty()) return fail("no photo was imported");
    std::sort(photos.begin(), photos.end(), [](const PhotoRef& a, const PhotoRef& b) { return a->url < b->url; });
    report.step("project of " + std::to_string(photos.size()) + " photos opened");

    // The grid: every cell asks the store for its picture, as the grid's requests do.
    int delivered = 0;
    for (const PhotoRef& photo : photos)
        ThumbnailStore::shared().load(photo->id, photo->url, false, [&delivered](Thumbnail) { ++delivered; });
    if (!runEventsUntil([&] { return delivered == int(photos.size()); })) return fail("the grid's thumbnails hung");
    report.step("grid: " + std::to_string(delivered) + " thumbnails");

    // The editor: the first photos in turn, the portrait among them, the RAW last.
    std::vector<PhotoRef> edited;
    const auto portrait = std::find_if(photos.begin(), photos.end(),
                                       [](const PhotoRef& p) { return p->url.filename() == portraitName(); });
    for (std::size_t i = 0; i < photos.size() && int(edited.size()) < kEditorPhotos - 1; ++i)
        if (photos[i] != photos.back()) edited.push_back(photos[i]);
    if (portrait != photos.end() && std::find(edited.begin(), edited.end(), *portrait) == edited.end())
        edited.back() = *portrait;
    edited.push_back(photos.back());
    for (std::size_t i = 0; i < edited.size(); ++i) {
        const PhotoRef& photo = edited[i];
        const bool isPortrait = portrait != photos.end() && photo == *portrait;
        library.setSettings(isPortrait ? portraitEdit() : plainEdit(i), photo);
        if (!openInEditor(library, photo, isPortrait || i % 3 == 0)) return fail("the editor hung on " + photo->name());
        report.step("editor: photo " + std::to_string(i + 1) + (isPortrait ? " (the portrait)" : "") +
                    (i + 1 == edited.size() ? " (the RAW)" : ""));
    }
    library.navigation()->backToProject();

    // The export: the first photos the editor saw, the portrait and the RAW among them.
    std::vector<PhotoRef> exported(edited.begin(),
                                   edited.begin() + std::min<std::ptrdiff_t>(kExportedPhotos, edited.size()));
    if (portrait != photos.end() && std::find(exported.begin(), exported.end(), *portrait) == exported.end())
        exported.back() = *portrait;
    if (std::find(exported.begin(), exported.end(), photos.back()) == exported.end())
        exported[exported.size() - 2] = photos.back();
    const fs::path out = folder.parent_path() / "out";
    fs::remove_all(out);
    ExportSettings settings = library.exports()->exportSettings();
    settings.folderPath = out.string();
    settings.revealAfterExport = false;
    library.exports()->setExportSettings(settings);
    const auto job = library.exports()->exportPhotos(exported, {});
    if (!job) return fail("the export job did not start");
    if (!runEventsUntil([&] { return job->isOver(); })) return fail("the export hung");
    report.step("export: " + std::to_string(job->written().size()) + " of " + std::to_string(exported.size()) +
                " written");

    // Idle: the library lets go of its working memory once nothing has happened for a while.
    bool trimmed = false;
    QObject::connect(library.memoryTrim(), &MemoryTrim::trimmed, [&] { trimmed = true; });
    if (!runEventsUntil([&] { return trimmed; }, std::chrono::seconds(idleSeconds + 120)))
        return fail("the library never went idle");
    library.loading()->backgroundQueue().waitUntilIdle();  // where it hands memory back
    report.step("idle (" + std::to_string(idleSeconds) + " s without work)", kIdleGoalMB);

    std::printf("idle after the hour: %lld MB resident (goal at most %lld MB)\n", report.resident(), kIdleGoalMB);
    std::printf("peak over the hour: %lld MB (goal at most %lld MB)\n", report.peak(), kPeakGoalMB);
    std::printf("cache budget: %zu MB\n", library.memoryTrim()->budget().totalBytes >> 20);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int count = 200, idleSeconds = 10;
    long long stopAboveMB = 8000;
    std::optional<CacheBudget> cacheBudget;
    std::optional<fs::path> raw =
        fs::path(std::getenv("HOME") ? std::getenv("HOME") : "/root") / ".cache/velmora-compare-peers/IMG_5952.CR2";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--photos") count = std::max(2, std::atoi(argv[i + 1]));
        else if (flag == "--raw") raw = fs::absolute(argv[i + 1]);
        else if (flag == "--idle-seconds") idleSeconds = std::max(0, std::atoi(argv[i + 1]));
        else if (flag == "--stop-above") stopAboveMB = std::max(1, std::atoi(argv[i + 1]));
        else if (flag == "--cache-budget")
            cacheBudget = CacheBudget{std::size_t(std::max(0, std::atoi(argv[i + 1]))) << 20};
        else
            return fail(
                "usage: velmora_hour_bench [--photos N] [--raw FILE] [--idle-seconds S] [--stop-above MB] "
                "[--cache-budget MB]");
    }
    if (raw && !fs::exists(*raw)) {
        std::fprintf(stderr, "no RAW at %s: the project has JPEGs only\n", raw->c_str());
        raw.reset();
    }
    std::printf("writing or reusing %d photos…\n", count);
    const auto folder = projectFolder(count, raw);
    if (!folder) return fail("the photos could not be written");
    // The writers' frames are no part of the hour: their spare blocks and free pages go back too,
    // or a run that wrote the photos starts some 300 MB above one that reused them.
    spares::clear();
    giveBackFreeMemory();
    forgetPeak();

    // The library's catalog, settings and caches go to a scratch folder, never the user's.
    const fs::path home = fs::path(QDir::tempPath().toStdString()) /
                          ("velmora-hour-bench-home-" + std::to_string(QCoreApplication::applicationPid()));
    std::error_code ignored;
    fs::remove_all(home, ignored);
    fs::create_directories(home);
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        setenv(variable, home.c_str(), 1);
    setenv("VELMORA_DEFAULTS", "Velmora Photo Hour Bench", 1);
    setenv("VELMORA_CATALOG", (home / "catalog.glintcat.json").c_str(), 1);

    keepFreedMemoryForReuse();
    installKernelLibrary();
    QCoreApplication application(argc, argv);
    const int status = runHour(*folder, idleSeconds, stopAboveMB, cacheBudget);
    fs::remove_all(home, ignored);
    return status;
}
