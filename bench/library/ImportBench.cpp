// Importing 2,000 photos from a card folder with copying on: the walk, the copies (each flushed
// to disk) and the metadata reads run on the import worker; the main thread only registers the
// batches. Reported: the import's time and the main event loop's longest stall meanwhile,
// measured by a 1 ms timer that notes the largest gap between its ticks.

#include "TestLibrary.h"
#include "library/ImportSettings.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "library/PhotoCatalog.h"
#include "library/Projects.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

using namespace velmora;
namespace fs = std::filesystem;

constexpr int kPhotos = 2000;

fs::path benchFolder() { return fs::path(QDir::tempPath().toStdString()) / "velmora-import-bench"; }

// One small noisy JPEG (about 100 kB), written under 2,000 names.
void writeCard(const fs::path& card) {
    QImage image(480, 320, QImage::Format_RGB32);
    std::mt19937 random(7);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, random() | 0xff000000u);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    fs::create_directories(card);
    for (int i = 0; i < kPhotos; ++i)
        std::ofstream(card / ("IMG_" + std::to_string(1000 + i) + ".JPG"), std::ios::binary)
            .write(bytes.constData(), bytes.size());
}

void importTwoThousand(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::error_code ignored;
        for (const char* part : {"card", "Projects", "catalog.glintcat.json"})
            fs::remove_all(benchFolder() / part, ignored);
        const fs::path card = benchFolder() / "card";
        writeCard(card);
        setenv("VELMORA_CATALOG", (benchFolder() / "catalog.glintcat.json").c_str(), 1);
        ImportSettings settings;
        settings.rootFolder = (benchFolder() / "Projects").string();
        settings.copyOnImport = true;
        Library::save(settings, "importSettings");
        const test::TestLibrary held = test::makeTestLibrary();
        Library& library = *held;
        library.projects()->newSession("Bench");

        qint64 longestStall = 0;
        QElapsedTimer sinceTick;
        QTimer ticks;
        ticks.setInterval(1);
        QObject::connect(&ticks, &QTimer::timeout, [&] { longestStall = std::max(longestStall, sinceTick.restart()); });
        state.ResumeTiming();

        sinceTick.start();
        ticks.start();
        library.importer()->importFiles({QUrl::fromLocalFile(QString::fromStdString(card.string()))}, true);
        while (library.importer()->importRunning()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        ticks.stop();

        state.PauseTiming();
        if (int(library.catalog().items().size()) != kPhotos) state.SkipWithError("not every photo was imported");
        state.counters["longest_stall_ms"] = double(longestStall);
        state.counters["photos/s"] = benchmark::Counter(double(kPhotos), benchmark::Counter::kIsIterationInvariantRate);
        state.ResumeTiming();
    }
}
BENCHMARK(importTwoThousand)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    // The library's data, settings and caches go to the bench folder, never the user's.
    const fs::path home = benchFolder() / "home";
    fs::create_directories(home);
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        setenv(variable, home.c_str(), 1);
    setenv("VELMORA_DEFAULTS", "Velmora Photo Bench", 1);
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    fs::remove_all(benchFolder(), ignored);
    return 0;
}
