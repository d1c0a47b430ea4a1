// The headless image modes as a developer runs them, on fixtures the tests make: bursts, the art
// thumbnails, the preview and detail agreement, the opening load test, the warm-up bench and the
// full-render soak's guards.

#include "ProgramRun.h"
#include "TestEnvironment.h"
#include "analysis/Sharpness.h"
#include "io/Jpeg.h"
#include "io/RgbImage.h"

#include <gmock/gmock.h>

#include <opencv2/imgcodecs.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// A dated noise photo whose sharpness score truncates to `target`: its noise amplitude is found
// by bisection (the score grows with it), since the JPEG coding moves the score a little.
void writeScoredPhoto(const fs::path& file, int target, double sigma, int seed, const std::string& date) {
    // The amplitude is searched between these bounds, starting at 63.75. A score below the target
    // raises the lower bound, and any other miss lowers the upper one.
    double low = 0.5, high = 127;
    // Sixty halvings take the range of 126.5 down to about the limit of a double's precision, so
    // further rounds would bring no new amplitude.
    for (int round = 0; round < 60; ++round) {
        const double amplitude = (low + high) / 2;
        // Each round overwrites the same file, so on return the photo on disk is the very one
        // whose score matched.
        test::writeNoisePhoto(file, 480, 320, amplitude, sigma, seed, date);
        // A photo that cannot be measured counts as -1, which lies below the targets used here and
        // sends the search towards stronger noise.
        const double score = Sharpness::measure(file).value_or(-1);
        // For a target of 300, a score from 300 up to just under 301 is accepted, which is enough
        // because the line expected from the program shows whole scores.
        if (int(std::trunc(score)) == target) return;
        (score < target ? low : high) = amplitude;
    }
    // FAIL returns from this helper only. The calling test carries on, with the last photo tried
    // still in place.
    FAIL() << "no amplitude gives the score " << target << " for " << file;
}

TEST(ImageModesScenario, BurstTestMarksTheSoftFrameOfABurst) {
    const fs::path folder = test::freshDirectory("burst-test-mode");
    // The two dated photos are one second apart, and their scores of 300 and 120 leave a wide gap,
    // so a small shift in the measure does not change which one is marked.
    writeScoredPhoto(folder / "A.JPG", 300, 0, 1, "2024:05:01 14:03:22");
    writeScoredPhoto(folder / "B.JPG", 120, 1.2, 2, "2024:05:01 14:03:23");
    test::writeNoisePhoto(folder / "undated.jpg", 480, 320, 40, 0, 3);
    const auto run = test::runProgram({"--burst-test", QString::fromStdString((folder / "A.JPG").string()),
                                       QString::fromStdString((folder / "B.JPG").string()),
                                       QString::fromStdString((folder / "undated.jpg").string())},
                                      test::programEnvironment({}, false));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The whole output is compared, so an extra line or a mark on A.JPG fails as surely as a
    // missing mark on B.JPG.
    EXPECT_EQ(run.out, "burst 1: A.JPG 300  B.JPG*MỜ* 120\n") << "the undated photo is in no burst";

    // Without files the mode has nothing to report, which counts as success: exit code 0 and no
    // output.
    const auto none = test::runProgram({"--burst-test"}, test::programEnvironment({}, false));
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_EQ(none.out, "");
}

TEST(ImageModesScenario, MakeArtWritesEveryStyleThumbnailAt240PixelsWide) {
    const fs::path group = fs::path(VELMORA_TEST_DATA_DIR) / "sample1.jpg";
    // GTEST_SKIP leaves the test at once, so the check of the broken picture further down does not
    // run without the sample either.
    if (!fs::exists(group)) GTEST_SKIP() << group << " is missing: run scripts/install-deps";
    // Only the outer folder is prepared. The program has to create both "new" and "art" itself.
    const fs::path folder = test::freshDirectory("make-art-mode") / "new" / "art";
    const auto run = test::runProgram(
        {"--make-art", QString::fromStdString(group.string()), QString::fromStdString(folder.string())},
        test::programEnvironment({}, false), 600);
    // An assertion that stops the test, because iterating over a folder that was never created
    // would throw.
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out, "OK 45 ảnh → " + folder.string() + "\n");
    int files = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        ++files;
        // imread gives an empty picture for a file it cannot decode, so a damaged thumbnail shows
        // up as a width of 0.
        const cv::Mat picture = cv::imread(entry.path().string());
        EXPECT_EQ(picture.cols, 240) << entry.path();
    }
    // Counted before broken.jpg is put into this same folder below, which would make it 46.
    EXPECT_EQ(files, 45);
    // One name from each of five prefixes: 45 files under wrong names would pass the count but
    // fail here.
    for (const char* name : {"finish-1.jpg", "lens-nau-hat-de.jpg", "catch-13.jpg", "look-1.jpg", "contour-6.jpg"})
        EXPECT_TRUE(fs::exists(folder / name)) << name;

    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // program starts.
    std::ofstream(folder / "broken.jpg") << "no picture";
    const auto broken = test::runProgram({"--make-art", QString::fromStdString((folder / "broken.jpg").string()),
                                          QString::fromStdString((folder / "more").string())},
                                         test::programEnvironment({}, false));
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_EQ(broken.out, "FAIL ảnh\n");
}

TEST(ImageModesScenario, MakeArtWithoutAFaceFails) {
    const fs::path folder = test::freshDirectory("make-art-noface");
    // Noise decodes as a picture but holds no face, so the run gets past loading and ends with the
    // face message, not the one for an unreadable picture.
    test::writeNoisePhoto(folder / "noise.jpg", 640, 480, 30, 2, 4);
    const auto run = test::runProgram({"--make-art", QString::fromStdString((folder / "noise.jpg").string()),
                                       QString::fromStdString((folder / "art").string())},
                                      test::programEnvironment({}, false), 300);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(run.out, "FAIL không thấy mặt\n");
}

// A large daylight-like picture: smooth gradients and soft waves, detail that both render paths
// resolve (hard one-pixel lines would measure the resamplers, not the two paths).
void writeLargePhoto(const fs::path& file, int width, int height) {
    RgbImage picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Three bytes for each pixel, so column x starts 3x bytes into the row.
            std::uint8_t* p = picture.row(y) + x * 3;
            // The wave swings by up to 40 either way and repeats about every 565 pixels across (2π
            // × 90) and 691 down (2π × 110), far too slowly to form hard edges.
            const double wave = 40 * std::sin(x / 90.0) * std::cos(y / 110.0);
            // With these constants this channel stays between about 30 and 230, so the clamp
            // changes nothing. It matters if the numbers are raised, because converting a double
            // outside the byte's range is undefined.
            p[0] = std::uint8_t(std::clamp(70 + x * 120.0 / width + wave, 0.0, 255.0));
            // The wave is subtracted here and halved in the next channel, so the three channels
            // vary differently and the picture is not a plain grey pattern.
            p[1] = std::uint8_t(std::clamp(100 + (x + y) * 80.0 / (width + height) - wave, 0.0, 255.0));
            p[2] = std::uint8_t(std::clamp(190 - y * 120.0 / height + wave / 2, 0.0, 255.0));
        }
    // A failed write ends this helper but not the test that called it, which would then run the
    // program on a missing file.
    ASSERT_TRUE(jpeg::writeFile(picture, file, 90)) << file;
}

TEST(ImageModesScenario, TestDetailAgreesWithThePreviewOnALargePhoto) {
    const fs::path folder = test::freshDirectory("test-detail-mode");
    // The small photo below comes from the same function, so its dimensions are what separates
    // PASS here from FAIL there: 24 megapixels against 1.7.
    writeLargePhoto(folder / "large.jpg", 6000, 4000);
    const auto run = test::runProgram({"--test-detail", QString::fromStdString((folder / "large.jpg").string())},
                                      test::programEnvironment({}, false), 600);
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    // Sizes and differences are matched by shape alone. Whether the differences are small enough
    // is the program's own verdict, read from the PASS line and the exit code.
    EXPECT_TRUE(std::regex_search(run.out, std::regex("^preview \\d+x\\d+, detail \\d+x\\d+ · edited diff [0-9.]+ · "
                                                      "before diff [0-9.]+\nPASS\n$")))
        << run.out;

    // At most twice the proxy across the area: the detail cannot be sharper than the preview.
    writeLargePhoto(folder / "small.jpg", 1600, 1067);
    const auto small = test::runProgram({"--test-detail", QString::fromStdString((folder / "small.jpg").string())},
                                        test::programEnvironment({}, false), 300);
    EXPECT_EQ(small.exitCode, 1) << small.out << small.err;
    // The leading newline demands a line before the verdict, which tells this FAIL from the single
    // line printed for an unreadable picture.
    EXPECT_THAT(small.out, testing::EndsWith("\nFAIL\n"));

    std::ofstream(folder / "text.jpg") << "not a picture";
    const auto broken = test::runProgram({"--test-detail", QString::fromStdString((folder / "text.jpg").string())},
                                         test::programEnvironment({}, false));
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_EQ(broken.out, "FAIL ảnh\n");
}

TEST(ImageModesScenario, WarmupBenchTimesEveryStepWithoutTheSamplePhoto) {
    const auto run = test::runProgram({"--warmup-bench"}, test::programEnvironment({}, false), 300);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // regex_match covers the whole output, so the five lines must come in this order with nothing
    // around them. The counted spaces put the times in one column: the 7 characters of "kernels"
    // and 22 spaces make 29, as do the 13 of "vision (gray)" and 16.
    EXPECT_TRUE(
        std::regex_match(run.out, std::regex("kernels {22}\\d+\\.\\d\\d s\nvision \\(gray\\) {16}\\d+\\.\\d\\d s\n"
                                             "skin parser {18}\\d+\\.\\d\\d s\nface classifier {14}\\d+\\.\\d\\d s\n"
                                             "ai retouch {19}\\d+\\.\\d\\d s\n")))
        << run.out;
    const auto parallel = test::runProgram({"--parallel", "--warmup-bench"}, test::programEnvironment({}, false), 300);
    // In parallel the models share a single time, so one line replaces the separate ones. Its
    // label keeps the same column: 17 characters and 12 spaces make 29.
    EXPECT_TRUE(std::regex_match(parallel.out, std::regex("models \\(parallel\\) {12}\\d+\\.\\d\\d s\n")))
        << parallel.out;
}

TEST(ImageModesScenario, ArtSheetsAreDrawnAtTwiceTheirPointSize) {
    const fs::path folder = test::freshDirectory("art-sheets");
    const auto preview = test::runProgram({"--art-preview", QString::fromStdString((folder / "preview.png").string())},
                                          test::programEnvironment({}, false));
    EXPECT_EQ(preview.exitCode, 0) << preview.err;
    EXPECT_EQ(preview.out, "");
    const cv::Mat strip = cv::imread((folder / "preview.png").string());
    // At two pixels to the point, 2324 × 252 pixels is a strip of 1162 × 126 points. A sheet drawn
    // at scale one would be half as wide.
    EXPECT_EQ(strip.cols, 2324);
    EXPECT_EQ(strip.rows, 252);

    const QString sheet = QString::fromStdString((folder / "test.png").string());
    // From here on "test" is also a local variable. "test::" still finds the namespace, because a
    // name before "::" is looked up among namespaces and types only.
    const auto test = test::runProgram({"--art-test", sheet}, test::programEnvironment({}, false));
    EXPECT_EQ(test.exitCode, 0) << test.err;
    EXPECT_EQ(test.out, "OK " + sheet.toStdString() + "\n");
    const cv::Mat grid = cv::imread(sheet.toStdString());
    EXPECT_EQ(grid.cols, 2324);
    // 1604 pixels are 802 points, with the same width as the preview strip.
    EXPECT_EQ(grid.rows, 1604);

    // The parent folder does not exist, and unlike --make-art this mode is expected to report that
    // and not to create it.
    const QString nowhere = QString::fromStdString((folder / "missing" / "test.png").string());
    const auto failed = test::runProgram({"--art-test", nowhere}, test::programEnvironment({}, false));
    EXPECT_EQ(failed.exitCode, 1) << "a file that was asked for and not written";
    EXPECT_EQ(failed.out, "FAIL " + nowhere.toStdString() + "\n");
}

// The pictures go to the ui review folder beside the view tests' screenshots.
void keepForReview(const fs::path& file) {
    const fs::path review = VELMORA_UI_SCREENSHOTS;
    fs::create_directories(review);
    // Without overwrite_existing the copy would throw on the second test run, when the earlier
    // picture is still there. The prefix turns grid-900.png into bar-snapshot-grid-900.png.
    fs::copy_file(file, review / ("bar-snapshot-" + file.filename().string()), fs::copy_options::overwrite_existing);
}

TEST(ImageModesScenario, BarSnapshotDrawsEachBarAtItsWidthAndTheTetherPanelAtScaleTwo) {
    const fs::path folder = test::freshDirectory("bar-snapshot");
    // Only a path: the test writes no catalog there, and the folder also receives the pictures.
    const fs::path catalog = folder / "catalog.json";
    // A single run has to write all eight pictures, four widths in two modes, such as
    // edit-1280.png.
    const auto bars = test::runProgram({"--bar-snapshot", QString::fromStdString(folder.string())},
                                       test::programEnvironment(catalog, false), 300);
    EXPECT_EQ(bars.exitCode, 0) << bars.out << bars.err;
    for (const int width : {900, 1100, 1280, 1600})
        for (const char* mode : {"grid", "edit"}) {
            const fs::path file = folder / (std::string(mode) + "-" + std::to_string(width) + ".png");
            const cv::Mat picture = cv::imread(file.string());
            EXPECT_EQ(picture.cols, width) << file;
            // The height is left open, so a bar may grow or shrink without breaking the test. Only
            // an empty picture fails.
            EXPECT_GT(picture.rows, 0) << file;
            // copy_file throws when its source is missing. The check lets the loop go on and
            // report the remaining pictures.
            if (fs::exists(file)) keepForReview(file);
        }

    const auto panel =
        test::runProgram({"--bar-snapshot", QString::fromStdString(folder.string()), "--tether", "--tether-panel"},
                         test::programEnvironment(catalog, false), 300);
    EXPECT_EQ(panel.exitCode, 0) << panel.out << panel.err;
    const cv::Mat tether = cv::imread((folder / "tether-panel.png").string());
    // 640 pixels are 320 points at scale two.
    EXPECT_EQ(tether.cols, 640);
    // Both runs wrote into this folder, so the first one must not have left a tether.png either.
    EXPECT_FALSE(fs::exists(folder / "tether.png")) << "the panel alone when both are asked for";
    if (fs::exists(folder / "tether-panel.png")) keepForReview(folder / "tether-panel.png");

    const fs::path missing = folder / "missing";
    const auto nowhere =
        test::runProgram({"--bar-snapshot", QString::fromStdString(missing.string()), "--tether-panel"},
                         test::programEnvironment(catalog, false), 300);
    EXPECT_EQ(nowhere.exitCode, 1);
    EXPECT_EQ(nowhere.out, "FAIL " + (missing / "tether-panel.png").string() + "\n");
    EXPECT_FALSE(fs::exists(missing)) << "the folder is not created";
}

TEST(ImageModesScenario, FullRenderTestNeedsACatalogCopyAndAnAlbum) {
    const fs::path folder = test::freshDirectory("full-render-mode");
    // Exit code 2 means that no catalog was named, 1 that the catalog was opened but lacks what
    // was asked for, so a script can tell a wrong setup from a wrong name.
    const auto unset = test::runProgram({"--full-render-test", "Wedding"}, test::programEnvironment({}, false));
    EXPECT_EQ(unset.exitCode, 2);
    EXPECT_EQ(unset.out, "FAIL cần VELMORA_CATALOG (bản sao)\n");
    // No file is ever written at this path, so no album can be found in it.
    const auto missing =
        test::runProgram({"--full-render-test", "Wedding"}, test::programEnvironment(folder / "catalog.json", false));
    EXPECT_EQ(missing.exitCode, 1) << missing.err;
    EXPECT_EQ(missing.out, "FAIL không có album\n");

    const auto variantUnset =
        test::runProgram({"--render-variant", "Wedding", "A.jpg", "noskin"}, test::programEnvironment({}, false));
    EXPECT_EQ(variantUnset.exitCode, 2) << "it works on the catalog like the soak";
    // The album is missing here too, yet this mode answers with its line about the photo.
    const auto variant = test::runProgram({"--render-variant", "Wedding", "A.jpg", "noskin"},
                                          test::programEnvironment(folder / "catalog.json", false));
    EXPECT_EQ(variant.exitCode, 1) << variant.err;
    EXPECT_EQ(variant.out, "FAIL không thấy ảnh\n");
}

}  // namespace
}  // namespace velmora
