// A batch through the library's export queue writes the same bytes as the processing mode's
// single export of the same photo with the same edits.

#include "DngWriter.h"
#include "TestEnvironment.h"

#include <gmock/gmock.h>

#include <QProcess>
#include <QProcessEnvironment>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace velmora {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int exitCode = -1;
    std::string out, err;
};

Outcome run(const QString& program, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(300'000));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

std::string bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

QString q(const fs::path& path) { return QString::fromStdString(path.string()); }

// The batch program gives its photos, in name order: the imported look, +0.7 EV, a built-in
// preset, a crop and a heal spot; each is compared with its single export.
TEST(BatchExportScenario, EachPhotoOfABatchMatchesItsSingleExportByteForByte) {
    const fs::path folder = test::freshDirectory("batch-export");
    const fs::path photos = folder / "photos", batch = folder / "batch", edits = folder / "edits";
    fs::create_directories(photos);
    test::DngSpec spec;
    spec.width = 480;
    spec.height = 320;
    spec.scene = [](int x, int y, int c) {
        return c == 1 ? 0.1 + 0.3 * x / 480.0 : 0.05 + 0.2 * y / 320.0 + (c == 0 ? 0.05 * ((x / 16) % 2) : 0);
    };
    const std::vector<std::string> names{"IMG_0001", "IMG_0002", "IMG_0003", "IMG_0004", "IMG_0005"};
    for (const std::string& name : names) ASSERT_TRUE(test::writeDng(spec, photos / (name + ".dng")));

    const auto batchRun = run(VELMORA_EXPORT_BATCH, {q(photos), q(batch), "--settings-out", q(edits)});
    ASSERT_EQ(batchRun.exitCode, 0) << batchRun.out << batchRun.err;

    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        fs::path exported;
        for (const auto& entry : fs::directory_iterator(batch))
            if (entry.path().filename().string().starts_with(name)) exported = entry.path();
        ASSERT_FALSE(exported.empty()) << "the batch wrote no file for it";
        const fs::path single = folder / (name + "-single.jpg");
        const auto singleRun = run(VELMORA_EXECUTABLE, {"--process", q(photos / (name + ".dng")), q(single),
                                                        "--settings", q(edits / (name + ".dng.json"))});
        ASSERT_EQ(singleRun.exitCode, 0) << singleRun.err;
        const std::string batchBytes = bytes(exported), singleBytes = bytes(single);
        EXPECT_FALSE(batchBytes.empty());
        EXPECT_TRUE(batchBytes == singleBytes) << exported << " and " << single << " differ";
    }
}

}  // namespace
}  // namespace velmora
