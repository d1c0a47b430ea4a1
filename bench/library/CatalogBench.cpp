// Start-up reads the whole catalog and every save writes it whole. With 100,000 realistic photos
// (full edit documents and two snapshots each, about 1.75 GB of JSON) loading should stay within
// 5x a raw read of the same file and 1.5 GB of memory, the library's start-up should have the home
// screen's data within 2 s, a save within 2x a raw write, and a one-photo change within 5 ms of
// encoding. The baselines write and read the same bytes without any coding. Memory and start-up are
// measured in processes of their own, started on the same file after the benchmarks.

#include "TestLibrary.h"
#include "library/CatalogEncoder.h"
#include "library/CatalogJournal.h"
#include "library/CatalogKeeper.h"
#include "library/CatalogStore.h"
#include "library/CatalogWriter.h"
#include "library/Library.h"
#include "library/PhotoCatalog.h"
#include "library/PhotoItem.h"
#include "library/PhotoRecordText.h"
#include "util/FileIO.h"
#include "util/ProcessMemory.h"

#include "ChildProcess.h"
#include "RealisticCatalog.h"
#include "TimingReporter.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

namespace {

using namespace velmora;
using Clock = std::chrono::steady_clock;

// VELMORA_BENCH_PHOTOS takes a smaller catalog on a small machine: the ratios hold at any size.
const std::size_t kPhotos = [] {
    const char* photos = std::getenv("VELMORA_BENCH_PHOTOS");
    const long long count = photos ? std::atoll(photos) : 0;
    return count > 0 ? std::size_t(count) : std::size_t(100'000);
}();

CatalogSnapshot& bigSnapshot() {
    static CatalogSnapshot snapshot = [] {
        CatalogSnapshot made;
        made.photos.reserve(kPhotos);
        for (std::size_t i = 0; i < kPhotos; ++i)
            made.photos.push_back(std::make_shared<const PhotoRecord>(bench::realisticRecord(i)));
        made.rest.trash.emplace();
        made.rest.projectsMigrated = true;
        return made;
    }();
    return snapshot;
}

// The same catalog as the photographer's: a year of weddings in fifty projects, each of its run of
// the photos. Only the processes measured apart read it: the timed benchmarks keep the catalog
// without projects, so their figures compare with earlier runs.
std::string projectsText() {
    CatalogSnapshot withProjects = bigSnapshot();
    constexpr std::size_t kProjects = 50;
    for (std::size_t p = 0; p < kProjects; ++p) {
        Album project{.id = Uuid::nameBased({}, "bench project " + std::to_string(p)),
                      .name = "Cưới " + std::to_string(p + 1),
                      .kind = Album::Kind::session("/photos/wedding-" + std::to_string(p + 1)),
                      .created = Date{757000000.0 + double(p) * 86400}};
        for (std::size_t i = p * kPhotos / kProjects; i < (p + 1) * kPhotos / kProjects; ++i)
            project.photoIDs.push_back(withProjects.photos[i]->id);
        withProjects.rest.albums.push_back(std::move(project));
    }
    return *encodeCatalog(withProjects);
}

const std::string& bigText() {
    static const std::string text = *encodeCatalog(bigSnapshot());
    return text;
}

std::filesystem::path benchFile(const char* name) {
    const auto folder = std::filesystem::path(QDir::tempPath().toStdString()) / "velmora-catalog-bench";
    std::filesystem::create_directories(folder);
    return folder / name;
}

// Start-up: reading and decoding every record.
void loadAll(benchmark::State& state) {
    const auto file = benchFile("catalog.json");
    if (!files::writeAtomically(file, bigText())) state.SkipWithError("write failed");
    for (auto _ : state) {
        const auto outcome = catalog::load(file);
        if (outcome.state != catalog::LoadOutcome::State::Loaded) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(outcome);
    }
    state.counters["photos/s"] = benchmark::Counter(double(kPhotos), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["MB"] = double(bigText().size()) / 1e6;
}
BENCHMARK(loadAll)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first save after start-up: every record encoded.
void saveAll(benchmark::State& state) {
    const auto file = benchFile("catalog.json");
    for (auto _ : state)
        if (!catalog::save(file, bigSnapshot())) state.SkipWithError("save failed");
    state.counters["photos/s"] = benchmark::Counter(double(kPhotos), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(saveAll)->Unit(benchmark::kMillisecond)->UseRealTime();

// One photo's rating changes between saves, as the library's snapshot shows it: a new record.
void changeOne(CatalogSnapshot& snapshot, std::size_t& turn) {
    const std::size_t at = (turn++ * 7919) % kPhotos;
    PhotoRecord changed = *snapshot.photos[at];
    changed.rating = long(turn % 6);
    snapshot.photos[at] = std::make_shared<const PhotoRecord>(std::move(changed));
}

// Every later save: the encoder keeps each unchanged record's bytes.
void saveOneChange(benchmark::State& state) {
    const auto file = benchFile("catalog.json");
    CatalogEncoder encoder;
    (void)encoder.encode(bigSnapshot());
    std::size_t turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        changeOne(bigSnapshot(), turn);
        state.ResumeTiming();
        if (!catalog::save(file, bigSnapshot(), encoder)) state.SkipWithError("save failed");
    }
}
BENCHMARK(saveOneChange)->Unit(benchmark::kMillisecond)->UseRealTime();

// A writer that goes on with the journal of the catalog just written whole, once it knows every
// record's bytes.
std::unique_ptr<CatalogWriter> journalWriter(const std::filesystem::path& file, CatalogWriter::Listener written = {}) {
    if (!files::writeAtomically(file, bigText())) return nullptr;
    (void)catalog::clearJournal(file);
    const auto stamp = catalog::stampOf(file);
    if (!stamp) return nullptr;
    auto writer = std::make_unique<CatalogWriter>(std::move(written));
    writer->continueJournal(file, bigSnapshot(), catalog::JournalState{*stamp, 0, kPhotos});
    while (writer->busy()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return writer;
}

// The same save between whole writes: the changed record appended to the journal and synced.
void journalOneChange(benchmark::State& state) {
    const auto file = benchFile("catalog.json");
    const auto writer = journalWriter(file);
    if (!writer) state.SkipWithError("write failed");
    std::size_t turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        changeOne(bigSnapshot(), turn);
        state.ResumeTiming();
        if (!writer->wait(writer->submit(file, bigSnapshot(), CatalogWriter::Write::Changes)))
            state.SkipWithError("save failed");
    }
    const auto counts = writer->counts();
    state.counters["KB/save"] = double(counts.bytesWritten) / 1e3 / double(std::max<std::uint64_t>(1, turn));
    state.counters["whole writes"] = double(counts.wholeWrites);
}
BENCHMARK(journalOneChange)->Unit(benchmark::kMillisecond)->UseRealTime();

// The encoding part of such a save, without the write.
void encodeOneChange(benchmark::State& state) {
    CatalogEncoder encoder;
    (void)encoder.encode(bigSnapshot());
    std::size_t turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        changeOne(bigSnapshot(), turn);
        state.ResumeTiming();
        const auto encoded = encoder.encode(bigSnapshot());
        if (!encoded || encoder.lastEncodedCount() != 1) state.SkipWithError("more than one record encoded");
        benchmark::DoNotOptimize(encoded);
    }
}
BENCHMARK(encodeOneChange)->Unit(benchmark::kMillisecond)->UseRealTime();

// Baselines: the same bytes written atomically and read back, without any coding.
void rawWrite(benchmark::State& state) {
    const auto file = benchFile("raw.json");
    for (auto _ : state)
        if (!files::writeAtomically(file, bigText())) state.SkipWithError("write failed");
}
BENCHMARK(rawWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

void rawRead(benchmark::State& state) {
    const auto file = benchFile("raw.json");
    (void)files::writeAtomically(file, bigText());
    for (auto _ : state) benchmark::DoNotOptimize(files::read(file));
}
BENCHMARK(rawRead)->Unit(benchmark::kMillisecond)->UseRealTime();

double seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto of = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return of(usage.ru_utime) + of(usage.ru_stime);
}

double peakMegabytes() {
    const auto footprint = memoryFootprint();
    return footprint ? double(footprint->peak) / 1e6 : 0;
}

// What the start-up's journal adds to each photo it changes.
constexpr std::string_view kReplayedKeyword = "replayed";

// The children: each prints its figures and leaves at once, saving nothing over the bench's file.
[[noreturn]] void loadChild(const std::filesystem::path& file) {
    const auto began = Clock::now();
    const auto outcome = catalog::load(file, catalog::Access::ReadOnly);
    std::printf("%d %f %f %f\n", outcome.state == catalog::LoadOutcome::State::Loaded, seconds(began), cpuSeconds(),
                peakMegabytes());
    std::fflush(stdout);
    _exit(0);
}

// The library as the app starts it on the catalog, until the home screen has its data: the
// projects, then every photo listed with whether it is edited (the project cards count them).
// The read goes on after that with the check of the edit documents, until the catalog is loaded.
[[noreturn]] void startChild(int argc, char** argv, const std::filesystem::path& file) {
    const auto scratch = benchFile("start-data");
    std::filesystem::remove_all(scratch);
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        setenv(variable, scratch.c_str(), 1);
    setenv("VELMORA_DEFAULTS", "Velmora Photo Catalog Bench", 1);
    setenv("VELMORA_CATALOG", file.c_str(), 1);
    QCoreApplication app(argc, argv);
    const auto began = Clock::now();
    double projects = -1, firstPhotos = -1;
    const test::TestLibrary held = test::makeTestLibrary();
    Library& library = *held;
    QObject::connect(&library.catalog(), &PhotoCatalog::albumsChanged, [&] {
        if (projects < 0 && !library.catalog().albums().empty()) projects = seconds(began);
    });
    QObject::connect(&library.catalog(), &PhotoCatalog::itemsChanged, [&] {
        if (firstPhotos < 0 && library.photoCount() > 0) firstPhotos = seconds(began);
    });
    // Every photo listed with whether it is edited, while the rest of the read checks their edit
    // documents.
    double everyPhoto = -1, cpuListed = -1;
    bool listedWhole = false;
    QObject::connect(library.catalogKeeper(), &CatalogKeeper::catalogListedChanged, [&] {
        if (everyPhoto >= 0 || !library.catalogKeeper()->catalogListed()) return;
        everyPhoto = seconds(began);
        cpuListed = cpuSeconds();
        const auto& items = library.catalog().items();
        listedWhole = std::ranges::all_of(items, [](const PhotoRef& photo) { return photo->isEdited(); });
    });
    QEventLoop loading;
    QObject::connect(library.catalogKeeper(), &CatalogKeeper::catalogLoadingChanged, &loading, [&] {
        if (!library.catalogKeeper()->catalogLoading()) loading.quit();
    });
    if (library.catalogKeeper()->catalogLoading()) loading.exec();
    const double loaded = seconds(began);
    const auto edited = std::count_if(library.catalog().items().begin(), library.catalog().items().end(),
                                      [](const PhotoRef& photo) { return photo->isEdited(); });
    const auto replayed = std::count_if(
        library.catalog().items().begin(), library.catalog().items().end(),
        [](const PhotoRef& photo) { return std::ranges::count(photo->keywords(), kReplayedKeyword) > 0; });
    if (everyPhoto < 0) {  // read whole at once: listed as it ends
        everyPhoto = loaded;
        cpuListed = cpuSeconds();
        listedWhole = true;
    }
    std::printf("%d %f %f %f %f %f %f %f %ld\n", library.photoCount() == int(edited) && listedWhole && projects >= 0,
                projects, firstPhotos, everyPhoto, cpuListed, loaded, cpuSeconds(), peakMegabytes(), long(replayed));
    std::fflush(stdout);
    _exit(0);
}

// The file calls of a journal written for a benchmark's set-up: unsynced, so ten thousand records
// take seconds, not minutes. What is read back is the same.
class UnsyncedFileOps final : public files::FileOps {
public:
    int open(const std::filesystem::path& file, int flags, mode_t mode) override {
        return real().open(file, flags, mode);
    }
    int makeTemporary(std::string& pattern) override { return real().makeTemporary(pattern); }
    ssize_t write(int fd, const void* data, std::size_t size) override { return real().write(fd, data, size); }
    int sync(int) override { return 0; }
    int close(int fd) override { return real().close(fd); }
    int rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return real().rename(from, to);
    }
    int renameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return real().renameWithoutReplacing(from, to);
    }
    int link(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return real().link(from, to);
    }
    int remove(const std::filesystem::path& file) override { return real().remove(file); }

private:
    static files::FileOps& real() { return files::FileOps::posix(); }
};

// Ten thousand journal records beside `file`, each changing one photo of its own; how many.
std::size_t writeStartJournal(const std::filesystem::path& file) {
    constexpr std::size_t kRecords = 10'000;
    const auto stamp = catalog::stampOf(file);
    if (!stamp) return 0;
    (void)catalog::clearJournal(file);
    catalog::JournalState journal{*stamp, 0, kPhotos};
    UnsyncedFileOps ops;
    const std::size_t records = std::min(kRecords, kPhotos);
    for (std::size_t n = 0; n < records; ++n) {
        const std::size_t at = n * kPhotos / records;
        PhotoRecord changed = *bigSnapshot().photos[at];
        changed.keywords.emplace_back(kReplayedKeyword);
        const auto bytes = encodePhotoRecord(changed);
        if (!bytes || !catalog::appendToJournal(file, journal, {kPhotos, {{at, *bytes}}, {}}, ops)) return 0;
    }
    std::printf("(a journal of %zu records, %.0f MB)\n", records, double(journal.size) / 1e6);
    return records;
}

void measureApart() {
    const auto file = benchFile("apart.json");
    if (!files::writeAtomically(file, projectsText())) return;
    // Figures of each child, or none.
    const auto figures = [&](const char* mode) -> std::vector<double> {
        const auto output = bench::runThisAgain({"--catalog-child", mode, file.string()});
        if (!output) return {};
        std::istringstream in(*output);
        std::vector<double> values;
        for (double value = 0; in >> value;) values.push_back(value);
        return values;
    };
    if (const auto load = figures("load"); load.size() == 4 && load[0] == 1)
        std::printf("loadAll alone: %.2f s, %.1f s CPU, peak resident %.0f MB (goal: at most 1500 MB)\n", load[1],
                    load[2], load[3]);
    else std::printf("loadAll alone: failed\n");
    if (const auto start = figures("start"); start.size() == 9 && start[0] == 1)
        std::printf(
            "start-up: projects at %.2f s, first photos at %.2f s, the home screen's data (every photo and whether "
            "it is edited) at %.2f s (goal: at most 2 s), %.1f s CPU; edit documents checked at %.2f s, %.1f s CPU, "
            "peak resident %.0f MB\n",
            start[1], start[2], start[3], start[4], start[5], start[6], start[7]);
    else std::printf("start-up to the home screen's data: failed\n");
    const std::size_t records = writeStartJournal(file);
    if (const auto start = figures("start"); start.size() == 9 && start[0] == 1 && start[8] == double(records))
        std::printf(
            "start-up with a journal of %zu changed records: projects at %.2f s, every photo listed at %.2f s (goal: "
            "at most 2 s), %.1f s CPU; edit documents checked at %.2f s, %.1f s CPU, peak resident %.0f MB\n",
            records, start[1], start[3], start[4], start[5], start[6], start[7]);
    else std::printf("start-up with a journal of %zu changed records: failed\n", records);
    (void)catalog::clearJournal(file);
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

// A culling session: a thousand changes, one a second, each saved as the debounce would. The second
// between them changes nothing a save does here, so they follow one another.
void cullingSession() {
    const auto file = benchFile("catalog.json");
    const auto writer = journalWriter(file);
    if (!writer) return;
    constexpr std::size_t kChanges = 1'000;
    std::size_t turn = 0;
    for (std::size_t n = 0; n < kChanges; ++n) {
        changeOne(bigSnapshot(), turn);
        if (!writer->wait(writer->submit(file, bigSnapshot(), CatalogWriter::Write::Changes))) {
            std::printf("culling session: a save failed\n");
            return;
        }
    }
    const auto counts = writer->counts();
    const double whole = double(kChanges) * double(bigText().size());
    std::printf(
        "culling session of %zu changes: %.1f MB written in %llu journal records, %llu compactions, %.3f %% of %zu "
        "whole-file saves (goal: at most 5 %%)\n",
        kChanges, double(counts.bytesWritten) / 1e6, static_cast<unsigned long long>(counts.journalRecords),
        static_cast<unsigned long long>(counts.compactions), 100.0 * double(counts.bytesWritten) / whole, kChanges);
}

// A compaction of the whole catalog on the writer's thread while the main thread goes on as the
// GUI's would: a look at the writer every millisecond and a debounced save every half second. The
// longest gap between two of its turns, beyond the millisecond it sleeps, is its stall.
void compaction() {
    const auto file = benchFile("catalog.json");
    std::atomic<bool> done = false;
    std::uint64_t compactionTicket = 0;
    std::atomic<std::uint64_t> finished = 0;
    const auto writer = journalWriter(file, [&](const CatalogWriter::Written& written) { finished = written.ticket; });
    if (!writer) return;
    std::size_t turn = 0;
    changeOne(bigSnapshot(), turn);
    (void)writer->wait(writer->submit(file, bigSnapshot(), CatalogWriter::Write::Changes));
    const double cpuBefore = cpuSeconds();
    const auto began = Clock::now();
    compactionTicket = writer->submit(file, bigSnapshot(), CatalogWriter::Write::Whole);
    double wall = 0, stall = 0;
    auto lastTurn = Clock::now(), lastSave = lastTurn;
    while (!done) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const auto now = Clock::now();
        stall = std::max(stall, std::chrono::duration<double, std::milli>(now - lastTurn).count() - 1.0);
        if (finished >= compactionTicket && wall == 0) {
            wall = seconds(began);
            done = true;
        }
        if (now - lastSave > std::chrono::milliseconds(500) && !done) {
            changeOne(bigSnapshot(), turn);
            (void)writer->submit(file, bigSnapshot(), CatalogWriter::Write::Changes);
            lastSave = Clock::now();
        }
        (void)writer->busy();
        lastTurn = Clock::now();
    }
    const double cpu = cpuSeconds() - cpuBefore;
    while (writer->busy()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::printf(
        "compaction of %.0f MB: %.2f s wall, %.2f s CPU (the process), the main thread's longest stall %.2f ms "
        "(goal: at most 16 ms)\n",
        double(bigText().size()) / 1e6, wall, cpu, stall);
}

// Prints "loadAll / rawRead: 3.1x (goal 5x)" and the like after the table, then the measures apart.
void printRatios(const TimingReporter& reporter) {
    const auto ratio = [&reporter](const char* a, const char* b, const char* goal) {
        const double x = reporter.time(a), y = reporter.time(b);
        if (x > 0 && y > 0) std::printf("%s / %s: %.2fx (%s)\n", a, b, x / y, goal);
    };
    ratio("loadAll", "rawRead", "goal: at most 5x");
    ratio("saveOneChange", "rawWrite", "goal: at most 2x");
    ratio("saveAll", "rawWrite", "the first save after start-up");
    if (const double encode = reporter.time("encodeOneChange"); encode > 0)
        std::printf("encodeOneChange: %.2f ms (goal: at most 5 ms)\n", encode);
    if (const double change = reporter.time("journalOneChange"); change > 0)
        std::printf(
            "journalOneChange: %.2f ms from the save's start to its sync (goal: at most 20 ms), %.1f KB "
            "written (goal: at most 1 MB)\n",
            change, reporter.counter("journalOneChange", "KB/save"));
    if (reporter.time("journalOneChange") > 0) {
        cullingSession();
        compaction();
    }
    if (reporter.time("loadAll") > 0) measureApart();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string_view(argv[1]) == "--catalog-child") {
        restartWithStartOptions(argv, environ);  // as the app runs
        keepFreedMemoryForReuse();
        if (std::string_view(argv[2]) == "load") loadChild(argv[3]);
        installKernelLibrary();
        startChild(argc, argv, argv[3]);
    }
    const int code = velmora::runBenchmarks(
        argc, argv, [] { bigText(); }, printRatios);
    std::error_code ignored;
    std::filesystem::remove_all(benchFile("x").parent_path(), ignored);
    return code;
}
