// Finding and copying a client's originals: index and match 10,000 source files against 500
// picks, then copy 2 GB of files through ClientSelection while the GUI thread's event loop is
// timed, and print the time, the throughput and the longest stall of that loop.

#include "delivery/ClientSelection.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;
using namespace velmora;

namespace {

// Writes in blocks of at most 1 MiB, so a 256 MiB file needs no buffer of its own size. The parent
// folders are made first because an ofstream does not create them. A size of 0 leaves an empty
// file.
void write(const fs::path& file, std::size_t bytes, char fill) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    const std::string block(std::min<std::size_t>(bytes, 1 << 20), fill);
    for (std::size_t left = bytes; left > 0;) {
        const std::size_t n = std::min(left, block.size());
        out.write(block.data(), std::streamsize(n));
        left -= n;
    }
}

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid()) return 1;
    const fs::path root(dir.path().toStdString());

    // 10,000 files: 5,000 RAWs with sidecars over 50 camera folders, some of which repeat names.
    for (int i = 0; i < 5000; ++i) {
        const fs::path folder = root / "card/DCIM" / (std::to_string(100 + i % 50) + "CAMERA");
        char name[32];
        std::snprintf(name, sizeof name, "IMG_%04d", i % 4000);
        write(folder / (std::string(name) + ".CR3"), 64, 'r');
        write(folder / (std::string(name) + ".xmp"), 16, 'x');
    }
    std::vector<std::string> picks;
    for (int i = 0; i < 500; ++i) {
        char name[32];
        // Every fifth pick carries an -edit suffix, so its stem differs from the RAW's: i = 5
        // gives IMG_0035-edit.jpg, i = 6 gives IMG_0042.jpg. The highest number is 499 * 7 = 3493,
        // below the 4000 at which the card's names wrap, so each pick's number exists on the card.
        std::snprintf(name, sizeof name, i % 5 == 0 ? "IMG_%04d-edit.jpg" : "IMG_%04d.jpg", i * 7);
        picks.emplace_back(name);
    }
    auto start = std::chrono::steady_clock::now();
    const auto results = ClientSelection::findOriginals(picks, false, {}, {root / "card"}, {});
    const double matchTime = seconds(start);
    std::size_t found = 0;
    for (const auto& result : results) found += result.match ? 1 : 0;
    std::printf("index and match: 10000 files, 500 picks, %zu found in %.3f s\n", found, matchTime);

    const std::size_t megabytes =
        std::getenv("VELMORA_BENCH_COPY_MB") ? std::atoi(std::getenv("VELMORA_BENCH_COPY_MB")) : 2048;
    const std::size_t fileBytes = 256u << 20;
    std::vector<SourceFile> files;
    // The shift binds before the comparison, and the total rounds up to whole files: 2048 makes 8
    // files of 256 MiB, 300 makes 2.
    for (std::size_t made = 0, n = 0; made < megabytes << 20; made += fileBytes, ++n) {
        const fs::path file = root / "big" / ("C" + std::to_string(n) + ".MP4");
        write(file, fileBytes, char('a' + n % 26));
        files.push_back(*sourceFileAt(file));
    }

    ClientSelection selection;
    QElapsedTimer tick;
    qint64 longestStall = 0;
    int updates = 0;
    QTimer probe;
    probe.setInterval(5);
    // restart() returns the milliseconds since the previous tick and begins the next gap. The gap
    // includes the 5 ms interval, so an idle loop reads about 5, not 0.
    QObject::connect(&probe, &QTimer::timeout, [&] { longestStall = std::max(longestStall, tick.restart()); });
    QObject::connect(&selection, &ClientSelection::copyingChanged, [&] { ++updates; });
    // This is what ends app.exec() below, so the copy time runs until the result is announced.
    QObject::connect(&selection, &ClientSelection::copyResultChanged, &app, &QCoreApplication::quit);
    start = std::chrono::steady_clock::now();
    selection.copy(files, root / "out", {});
    // Has to come before the probe's first timeout, since restart() on a timer that was never
    // started is undefined.
    tick.start();
    probe.start();
    app.exec();
    const double copyTime = seconds(start);
    // Decimal megabytes, unlike the binary ones of the setting: 8 files of 256 MiB print as 2147
    // MB.
    const double total = double(files.size() * fileBytes) / 1e6;
    std::printf("copy: %.0f MB in %.2f s, %.0f MB/s; %d progress updates (%.1f a second); longest GUI stall %lld ms\n",
                total, copyTime, total / copyTime, updates, updates / copyTime, (long long)longestStall);
    const auto& result = selection.copyResult();
    // Exit code 0 needs a result whose copied count equals the number of files made.
    return result && result->copied == std::int64_t(files.size()) ? 0 : 1;
}
