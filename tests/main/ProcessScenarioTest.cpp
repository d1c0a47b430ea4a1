// Runs the velmora executable in its processing mode, as a developer would from a shell.

#include "DngWriter.h"
#include "HostileFiles.h"
#include "TestEnvironment.h"
#include "edit/LUTStore.h"
#include "io/Jpeg.h"
#include "io/RgbImage.h"
#include "render/ExportBitmap.h"

#include <gmock/gmock.h>

#include <QProcess>
#include <QProcessEnvironment>

#include <sched.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>

namespace velmora {
namespace {

namespace fs = std::filesystem;

// A file's whole content; empty when it cannot be read.
std::string bytes(const fs::path& file) {
    // A failed open leaves the stream in a failed state, so the iterator pair below is empty from
    // the start and no exception is thrown. Tests that rely on the content therefore check for
    // emptiness themselves.
    std::ifstream in(file, std::ios::binary);
    // istreambuf_iterator reads raw characters. istream_iterator<char> would skip whitespace bytes
    // and corrupt a JPEG or DNG read this way.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// What one run left behind, with the two streams kept apart so that a test can demand text on one
// and silence on the other. An exit code of -1 means the program did not end normally; no test
// expects it, so a crash cannot pass for an ordinary refusal with code 1.
struct Outcome {
    int exitCode = -1;
    std::string out, err;
};

// Starts the program, blocks until it ends or two minutes pass, and returns what it printed with
// its exit code. The child gets this test's environment plus `variables`, less the display
// settings. An empty `workingDirectory` leaves the child in the test's own directory. Failures to
// finish are recorded against the calling test, which still gets an Outcome back.
Outcome runVelmora(const QStringList& arguments, const std::vector<std::pair<QString, QString>>& variables = {},
                   const fs::path& workingDirectory = {}, bool oneCore = false) {
    QProcess process;
    if (oneCore) {
        // The first of the cores this test may run on, the only one the program may.
        cpu_set_t allowed;
        CPU_ZERO(&allowed);
        // Pid 0 asks about the calling thread. The mask is read rather than assuming core 0,
        // because a container or taskset may exclude it: with cores 4 to 7 allowed, the loop below
        // stops at 4.
        EXPECT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
        int first = 0;
        while (first < CPU_SETSIZE && !CPU_ISSET(first, &allowed)) ++first;
        // The modifier runs in the child between fork and exec, so the test's own affinity stays
        // as it was, and the mask survives exec, so the program's threads inherit it. Code here
        // may do only what is allowed after a fork: no allocation, no locks. That is why the core
        // is found beforehand and captured by value.
        process.setChildProcessModifier([first] {
            cpu_set_t only;
            CPU_ZERO(&only);
            CPU_SET(first, &only);
            sched_setaffinity(0, sizeof only, &only);
        });
    }
    if (!workingDirectory.empty()) process.setWorkingDirectory(QString::fromStdString(workingDirectory.string()));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : variables) environment.insert(name, value);
    // The removals come after the insertions, so `variables` cannot bring a display back. The test
    // of an incomplete --process flag depends on them: it expects the application to stop for want
    // of a display, where a developer's desktop session would otherwise open a window.
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("QT_QPA_PLATFORM");  // a headless mode needs no display
    process.setProcessEnvironment(environment);
    process.start(VELMORA_EXECUTABLE, arguments);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one. A timeout is still recorded as a failure of the calling test.
    EXPECT_TRUE(process.waitForFinished(120'000));
    // exitCode() has a meaning only after a normal exit, so a run ended by a signal is mapped to
    // -1.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

// The arguments of `velmora --process input output`, then `options`.
QStringList processArguments(const fs::path& input, const fs::path& output, const QStringList& options = {}) {
    // The mode takes its two paths directly after the flag, so options are appended behind them.
    // Tests that put an option in a path's place build their lists by hand.
    return QStringList{"--process", QString::fromStdString(input.string()), QString::fromStdString(output.string())} +
           options;
}

// A small daylight-like photo: a warm-to-cool gradient with a dark band, and a light 6 × 6 speck
// in the middle of the band for a heal spot to remove.
fs::path samplePhoto(const fs::path& folder) {
    // Later checks are tied to these dimensions: at a long edge of 160 the picture becomes 160 ×
    // 100 and each coordinate below is halved.
    RgbImage picture(320, 200);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            std::uint8_t* p = picture.row(y) + x * 3;
            // The comparisons make the band rows 91 to 109 and the speck columns 157 to 162 by
            // rows 97 to 102, around the centre that "0.5,0.5" addresses. The speck lies inside
            // the band, so the colour choices below have to test it first.
            const bool band = y > 90 && y < 110, speck = x >= 157 && x < 163 && y >= 97 && y < 103;
            // Red climbs from 80 at the left to 80 + 319 * 170 / 320 = 249 at the right, and blue
            // falls from 200 at the top to 200 - 199 * 150 / 200 = 51 at the bottom. Both stay
            // within a byte, and both stay clearly brighter than the band's 30.
            p[0] = std::uint8_t(speck ? 240 : band ? 30 : 80 + x * 170 / picture.width);
            p[1] = std::uint8_t(speck ? 240 : band ? 30 : 120);
            p[2] = std::uint8_t(speck ? 240 : band ? 30 : 200 - y * 150 / picture.height);
        }
    const fs::path file = folder / "sample.jpg";
    EXPECT_TRUE(jpeg::writeFile(picture, file, 90));
    return file;
}

// Mean Rec. 709 luma (0–255) of the pixels in [x0, x1) × [y0, y1), rows from the top.
double meanLuma(const RgbImage& picture, int x0, int y0, int x1, int y1) {
    // The stored byte values are averaged as they are, without undoing the gamma, so results
    // compare as display levels and not as amounts of light. The weights add up to 1, so a grey of
    // 30 gives 30.
    double sum = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::uint8_t* p = picture.row(y) + x * 3;
            sum += 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2];
        }
    // The rectangle must not be empty: zero divided by zero gives NaN, which EXPECT_GT, EXPECT_LT
    // and EXPECT_NEAR all reject. The cast to double comes before the multiplication, so the area
    // is not computed in int.
    return sum / (double(x1 - x0) * (y1 - y0));
}

double meanLuma(const RgbImage& picture) { return meanLuma(picture, 0, 0, picture.width, picture.height); }

// Exports the sample at a long edge of 160 with `options` on top of the plain (neutral) settings.
RgbImage plainExport(const fs::path& input, const fs::path& output, const QStringList& options = {}) {
    // --plain removes the default look, so a difference between two of these exports comes from
    // `options` alone. The shared long edge lets the callers compare the same pixel rectangles.
    const auto run = runVelmora(processArguments(input, output, {"--plain", "--long", "160"}) + options);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    auto picture = jpeg::decodeFile(output);
    EXPECT_TRUE(picture) << output;
    // A failed decode has been recorded above; the empty picture lets the caller go on to its own
    // size checks instead of dereferencing nothing.
    return picture ? std::move(*picture) : RgbImage{};
}

TEST(ProcessScenario, ExportsAnEditedPhotoAndReportsTheTime) {
    const fs::path folder = test::freshDirectory("process-scenario");
    const fs::path input = samplePhoto(folder);
    // The test does not create `out` itself, so a successful run also shows that the export makes
    // the folder it writes to.
    const fs::path output = folder / "out" / "sample_edit.jpg";
    const auto run = runVelmora(processArguments(input, output,
                                                 {"--exposure", "0.5", "--long", "160", "--mask", "sky", "--heal",
                                                  "0.5,0.5,0.02", "--liquify", "push,0.1,1,0.2,0.2,0.4,0.2"}));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, testing::HasSubstr("heal (0.500, 0.500) ← "));
    // The timings differ from run to run, so they are matched by pattern and only the wording and
    // the file name are fixed.
    EXPECT_THAT(run.out, testing::ContainsRegex("Xuất ảnh [0-9.]+ s · Xong trong [0-9.]+ s → .*sample_edit.jpg"));
    const auto written = jpeg::decodeFile(output);
    ASSERT_TRUE(written) << "the export is a JPEG";
    EXPECT_EQ(written->width, 160) << "--long bounds the long edge";
    EXPECT_EQ(written->height, 100);

    // The edits show in the pixels: against the plain export, the whole is brighter, and each of
    // exposure, mask and heal on its own changes what it should.
    const RgbImage plain = plainExport(input, folder / "out" / "plain.jpg");
    // These sizes are asserted before pixels are compared, since the rectangles below are fixed
    // coordinates and would reach outside a smaller or empty picture.
    ASSERT_EQ(plain.width, 160);
    ASSERT_EQ(plain.height, 100);
    EXPECT_GT(meanLuma(*written), meanLuma(plain) + 15) << "the edits show against the plain export";

    const RgbImage exposed = plainExport(input, folder / "out" / "exposure.jpg", {"--exposure", "0.5"});
    // Half a stop is a factor of about 1.41 in linear light, but only about 1.17 in values encoded
    // with a gamma of 2.2, and meanLuma averages encoded values. Hence a bound of 1.15 and not one
    // near 1.4.
    EXPECT_GT(meanLuma(exposed), meanLuma(plain) * 1.15) << "half a stop brighter";

    // The dark band (rows 45–55 of 100) is the only part below 20 % luminance.
    const RgbImage masked = plainExport(input, folder / "out" / "mask.jpg", {"--mask", "luminance@0:0.2"});
    // Rows 47 to 52 keep clear of the band's edges, which fall at about 45.5 and 55 after halving
    // and are blurred by scaling and JPEG blocks. Rows 0 to 29 in the next check are well outside
    // the band.
    EXPECT_GT(meanLuma(masked, 0, 47, 160, 53), meanLuma(plain, 0, 47, 160, 53) + 10) << "the band is brightened";
    EXPECT_NEAR(meanLuma(masked, 0, 0, 160, 30), meanLuma(plain, 0, 0, 160, 30), 2) << "the rest is not";

    // The heal spot over the speck fills it from the band around it.
    const RgbImage healed = plainExport(input, folder / "out" / "heal.jpg", {"--heal", "0.5,0.5,0.02"});
    // Halved, the speck spans about 78.5 to 81.5 across and 48.5 to 51.5 down, so this 2 × 2 block
    // comes from speck pixels alone. It should read near 240 before healing and near 30 after it;
    // 150 and 60 leave room for scaling and compression.
    EXPECT_GT(meanLuma(plain, 79, 49, 81, 51), 150) << "the speck shows in the plain export";
    EXPECT_LT(meanLuma(healed, 79, 49, 81, 51), 60) << "the speck is healed away";
    EXPECT_NEAR(meanLuma(healed, 0, 47, 40, 53), meanLuma(plain, 0, 47, 40, 53), 2) << "the band away from it is not";

    const fs::path png = folder / "out" / "sample.PNG";
    const auto asPng = runVelmora(processArguments(input, png));
    EXPECT_EQ(asPng.exitCode, 0) << asPng.err;
    std::ifstream file(png, std::ios::binary);
    // A PNG file starts with one non-ASCII byte followed by the letters PNG, so the comparison
    // begins at the second byte. The zeroed buffer makes a missing or short file compare unequal
    // rather than match leftover memory.
    char magic[4] = {};
    file.read(magic, 4);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG") << "an upper-case PNG extension exports PNG";
}

// A RAW exported at full size is analysed on a half-size development made beside the full one:
// the file written is the full one, and it agrees with a smaller export of the same photo. A
// mosaic and a linear (already demosaicked) file alike.
TEST(ProcessScenario, ARawExportsAtTheSensorsSizeWhileItsAnalysisReadsAHalfSizeDevelopment) {
    const fs::path folder = test::freshDirectory("process-raw");
    for (const bool mosaic : {true, false}) {
        SCOPED_TRACE(mosaic ? "mosaic" : "linear");
        test::DngSpec spec;
        spec.width = 480;
        spec.height = 320;
        spec.mosaic = mosaic;
        // Green depends on x alone, from 0.1 to 0.4, and the other channels on y alone, from 0.05
        // to 0.25. A picture that is mirrored, turned or has its channels mixed up would break the
        // left-to-right check at the end.
        spec.scene = [](int x, int y, int c) { return c == 1 ? 0.1 + 0.3 * x / 480.0 : 0.05 + 0.2 * y / 320.0; };
        const std::string name = mosaic ? "mosaic" : "linear";
        const fs::path raw = folder / (name + ".dng");
        ASSERT_TRUE(test::writeDng(spec, raw));

        const fs::path full = folder / (name + "-full.jpg"), small = folder / (name + "-small.jpg");
        const auto fullRun = runVelmora(processArguments(raw, full, {"--plain"}));
        ASSERT_EQ(fullRun.exitCode, 0) << fullRun.err;
        const auto smallRun = runVelmora(processArguments(raw, small, {"--plain", "--long", "120"}));
        ASSERT_EQ(smallRun.exitCode, 0) << smallRun.err;
        const auto fullPicture = jpeg::decodeFile(full), smallPicture = jpeg::decodeFile(small);
        ASSERT_TRUE(fullPicture && smallPicture);
        // Had the half-size development been written by mistake, the picture would be 240 × 160
        // here.
        EXPECT_EQ(fullPicture->width, 480);
        EXPECT_EQ(fullPicture->height, 320);
        EXPECT_EQ(smallPicture->width, 120);
        // The two runs scale differently, so their pixels cannot be compared one to one; their
        // means can, within two levels out of 255.
        EXPECT_NEAR(meanLuma(*fullPicture), meanLuma(*smallPicture), 2.0);
        // Both strips cover the full height, so red and blue average the same in each and only
        // green can tell them apart: about 0.1 to 0.125 on the left against 0.375 to 0.4 on the
        // right.
        EXPECT_LT(meanLuma(*fullPicture, 0, 0, 40, 320), meanLuma(*fullPicture, 440, 0, 480, 320))
            << "green rises to the right";
    }
}

// --phases lists where a RAW export's time went, stage by stage, and changes nothing it writes.
TEST(ProcessScenario, ListsTheStagesOfARawExportWithoutChangingIt) {
    const fs::path folder = test::freshDirectory("process-phases");
    test::DngSpec spec;
    spec.width = 480;
    spec.height = 320;
    spec.mosaic = true;
    spec.scene = [](int x, int y, int c) { return c == 1 ? 0.1 + 0.3 * x / 480.0 : 0.05 + 0.2 * y / 320.0; };
    const fs::path raw = folder / "mosaic.dng";
    ASSERT_TRUE(test::writeDng(spec, raw));

    const fs::path quiet = folder / "quiet.jpg", listed = folder / "listed.jpg";
    // The baseline runs without --plain, so the default look is part of the comparison with the
    // listed run.
    const auto quietRun = runVelmora(processArguments(raw, quiet));
    ASSERT_EQ(quietRun.exitCode, 0) << quietRun.err;
    EXPECT_THAT(quietRun.out, testing::Not(testing::HasSubstr("phases (ms from main)")));
    const auto listedRun = runVelmora(processArguments(raw, listed, {"--phases"}));
    ASSERT_EQ(listedRun.exitCode, 0) << listedRun.err;
    // These strings are the program's own stage labels, so renaming a stage there means changing
    // this list too.
    for (const char* stage : {"phases (ms from main):", "unpack + half-size development", "full-size development",
                              "analysis", "export: render", "export: encode"})
        EXPECT_THAT(listedRun.out, testing::HasSubstr(stage));
    EXPECT_EQ(bytes(listed), bytes(quiet)) << "the list changes nothing the export writes";
}

// On one core a RAW's full development waits for the analysis, whose blocks become its working
// image, and the analysis renders its look over the proxy's own pixels: the file written is the
// one every core writes.
TEST(ProcessScenario, ARawExportedOnOneCoreIsTheExportOfEveryCore) {
    const fs::path folder = test::freshDirectory("process-one-core");
    test::DngSpec spec;
    spec.width = 2400;  // large enough that the analysis's blocks are kept for the development
    spec.height = 1600;
    spec.mosaic = true;
    // Unequal values give the development a real white balance to apply: a neutral of 0.55 and
    // 0.75 calls for gains of about 1.82 in red and 1.33 in blue, where three ones would leave the
    // channels alone.
    spec.asShotNeutral = {0.55, 1, 0.75};
    // A sawtooth from 0.03 to just under 0.53 that repeats after 400 pixels in red, 200 in green
    // and about 133 in blue. At x = 100, y = 0 the channels are 0.155, 0.28 and 0.405, so colour
    // and detail vary across the whole frame and a misplaced block would show.
    spec.scene = [](int x, int y, int c) { return 0.03 + 0.5 * ((x * (c + 1) + 3 * y) % 400) / 400.0; };
    const fs::path raw = folder / "mosaic.dng";
    ASSERT_TRUE(test::writeDng(spec, raw));

    const fs::path every = folder / "every.jpg", one = folder / "one.jpg";
    const auto everyRun = runVelmora(processArguments(raw, every));
    ASSERT_EQ(everyRun.exitCode, 0) << everyRun.err;
    const auto oneRun = runVelmora(processArguments(raw, one), {}, {}, true);
    ASSERT_EQ(oneRun.exitCode, 0) << oneRun.err;
    // Two unreadable files would both come back empty and compare equal, so one is first shown to
    // have content.
    EXPECT_FALSE(bytes(every).empty());
    // EXPECT_TRUE on the comparison instead of EXPECT_EQ, which would print both JPEG files into
    // the log on a mismatch.
    EXPECT_TRUE(bytes(one) == bytes(every)) << "one core wrote other bytes";
}

// The export program links neither libheif nor libtiff: it loads each when it first reads a file
// of its format, as this test does when it writes one. A photo in each format exports, its two
// halves keeping their colours.
TEST(ProcessScenario, HeicAndTiffPhotosExportThroughLibrariesLoadedWhenFirstNeeded) {
    const fs::path folder = test::freshDirectory("process-on-demand");
    ExportBitmap bitmap;
    bitmap.width = 64, bitmap.height = 48, bitmap.channels = 3;
    // The width, height and channel count are set first, since the buffer size is worked out from
    // them.
    bitmap.pixels.resize(bitmap.rowBytes() * std::size_t(bitmap.height));
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x) {
            std::uint8_t* p = bitmap.row(y) + 3 * x;
            const bool left = x < bitmap.width / 2;
            p[0] = left ? 200 : 40, p[1] = 90, p[2] = left ? 40 : 200;
        }
    for (const auto& [format, name] : {std::pair{ExportSettings::Format::Heic, "photo.heic"},
                                       std::pair{ExportSettings::Format::Tiff, "photo.tif"}}) {
        SCOPED_TRACE(name);
        // The output keeps the input's extension inside its name, as in photo.heic.jpg, so the
        // second format cannot pass on the file left by the first.
        const fs::path input = folder / name, output = folder / (std::string(name) + ".jpg");
        const auto written = writeExportBitmap(bitmap, format, 0.9, input);
        ASSERT_TRUE(written) << written.error().message;
        const auto run = runVelmora(processArguments(input, output, {"--plain"}));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const auto exported = jpeg::decodeFile(output);
        ASSERT_TRUE(exported) << "the export is a JPEG";
        EXPECT_EQ(exported->width, 64);
        EXPECT_EQ(exported->height, 48);
        // Columns 8 and 56 are each 24 columns from the seam at 32, beyond the colour bleeding
        // that lossy chroma causes there. The written difference between red and blue is 160, so a
        // margin of 60 tolerates compression but not swapped channels.
        const std::uint8_t* left = exported->row(24) + 3 * 8;
        const std::uint8_t* right = exported->row(24) + 3 * 56;
        EXPECT_GT(int(left[0]), int(left[2]) + 60) << "the left half stays red";
        EXPECT_GT(int(right[2]), int(right[0]) + 60) << "the right half stays blue";
    }
}

TEST(ProcessScenario, FailuresGoToStandardErrorWithExitCodeOne) {
    const fs::path folder = test::freshDirectory("process-failures");
    const auto unreadable = runVelmora(processArguments(folder / "missing.jpg", folder / "out.jpg"));
    EXPECT_EQ(unreadable.exitCode, 1);
    EXPECT_THAT(unreadable.err, testing::StartsWith("Không đọc được ảnh: không mở được tệp"));
    // Standard output stays empty on failure, so a script reading it does not take an error for a
    // result.
    EXPECT_EQ(unreadable.out, "");

    const fs::path input = samplePhoto(folder);
    // The content is taken before the run, because the same path is given as input and output and
    // an overwrite would destroy the evidence.
    const std::string before = bytes(input);
    ASSERT_FALSE(before.empty());
    const auto ontoItself = runVelmora(processArguments(input, input));
    EXPECT_EQ(ontoItself.exitCode, 1);
    EXPECT_THAT(ontoItself.err, testing::StartsWith("Lỗi: "));
    EXPECT_TRUE(jpeg::decodeFile(input)) << "the source is untouched";
    EXPECT_EQ(bytes(input), before) << "the source is untouched, byte for byte";
}

QString text(const fs::path& path) { return QString::fromStdString(path.string()); }

TEST(ProcessScenario, AnOptionWhereAPathBelongsIsRefusedAndWritesNothing) {
    const fs::path folder = test::freshDirectory("process-option-as-path");
    const fs::path photo = samplePhoto(folder);
    // `arguments` holds an option in a path's position: the output's in the first two cases, the
    // input's in the third. `named` is that option, used both for the expected message and for the
    // file that must not appear.
    const struct {
        QStringList arguments;
        std::string named;
    } cases[] = {
        {{"--process", text(photo), "--long", "1024"}, "--long"},            // the output forgotten
        {{"--process", text(photo), "-o", text(folder / "out.jpg")}, "-o"},  // an output flag there is not
        {{"--process", "--phases", text(photo), text(folder / "out.jpg")}, "--phases"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        // The run starts inside `folder`, so a relative output path such as "--long" would create
        // its file exactly where the check below looks.
        const auto run = runVelmora(c.arguments, {}, folder);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_THAT(run.err, testing::StartsWith("Lỗi: \"" + c.named + "\" là một tùy chọn"));
        EXPECT_FALSE(fs::exists(folder / c.named)) << "no file named after the option";
        EXPECT_FALSE(fs::exists(folder / "out.jpg"));
    }
}

TEST(ProcessScenario, HostileFilesEndWithAMessageAndAnOrdinaryExitCode) {
    const fs::path folder = test::freshDirectory("process-hostile");
    const fs::path photo = samplePhoto(folder);
    const fs::path hugeJpeg = folder / "huge.jpg";
    // 65000 × 65000 is 4225 million pixels, over 12 GB as 8-bit RGB, so the claimed size itself
    // has to be refused. The 225 million claimed in the damaged-photo test passes that limit and
    // is refused for its missing data instead.
    test::writeBytes(hugeJpeg, test::jpegClaimingSize(65000, 65000));
    const auto huge = runVelmora({"--process", text(hugeJpeg), text(folder / "huge_out.jpg")});
    EXPECT_EQ(huge.exitCode, 1);
    EXPECT_THAT(huge.err, testing::StartsWith("Không đọc được ảnh: ảnh quá lớn"));

    const fs::path settings = folder / "huge.json";
    test::writeBytes(settings, test::settingsWithHugeNumbers());
    const auto numbers =
        runVelmora({"--process", text(photo), text(folder / "numbers.jpg"), "--settings", text(settings)});
    // Numbers out of range are not an error, unlike settings that fail to parse: the run succeeds
    // and a picture is written.
    EXPECT_EQ(numbers.exitCode, 0) << numbers.err;
    EXPECT_TRUE(jpeg::decodeFile(folder / "numbers.jpg")) << "the values were clamped and the photo rendered";

    // A stored LUT the settings name, with an entry that is no number: no export without it.
    const std::string cube = test::cubeWithNanEntry();
    const fs::path data = folder / "data";
    fs::create_directories(data / "Velmora Photo" / "LUTs");
    // The file is stored under the id computed from its content, and the settings below name the
    // same id. With a different name the run would fail because the LUT is absent, and the bad
    // entry would go untested.
    test::writeBytes(data / "Velmora Photo" / "LUTs" / (LUTStore::id(cube) + ".cube"), cube);
    test::writeBytes(folder / "lut.json", R"({"basic": {"extra": {"lut": {"id": ")" + LUTStore::id(cube) +
                                              R"(", "name": "Hostile", "amount": 100}}}})");
    // XDG_DATA_HOME points the program at the data folder prepared above, so the test neither
    // reads nor depends on the LUTs of whoever runs it.
    const auto lut =
        runVelmora({"--process", text(photo), text(folder / "lut.jpg"), "--settings", text(folder / "lut.json")},
                   {{"XDG_DATA_HOME", text(data)}});
    EXPECT_EQ(lut.exitCode, 1);
    EXPECT_THAT(lut.err, testing::HasSubstr("LUT “Hostile”"));
    EXPECT_THAT(lut.err, testing::HasSubstr("nan"));
    EXPECT_FALSE(fs::exists(folder / "lut.jpg"));

    const fs::path xmp = folder / "whites.xmp";
    test::writeBytes(xmp, test::xmpPresetWithInfiniteWhites());
    const auto preset = runVelmora({"--xmp-test", text(xmp)});
    // This mode reports on standard output even when it fails, which is why `out` and not `err` is
    // checked here and for the oversized preset below.
    EXPECT_EQ(preset.exitCode, 0) << preset.out;
    EXPECT_THAT(preset.out, testing::Not(testing::HasSubstr("inf")));

    // A 20 MB preset is refused by its size, before any of it is read.
    const fs::path large = folder / "large.xmp";
    // resize_file needs an existing file, so an empty one is created first. Growing it to 20 *
    // 1024 * 1024 bytes needs no 20 MB buffer in the test.
    std::ofstream(large).close();
    fs::resize_file(large, 20u << 20);
    const auto refused = runVelmora({"--xmp-test", text(large)});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_THAT(refused.out, testing::HasSubstr("large.xmp quá lớn (20 MB, tối đa 16 MB)"));
}

TEST(ProcessScenario, DamagedPhotosAreRefusedWithTheReason) {
    const fs::path folder = test::freshDirectory("process-damaged");
    test::writeBytes(folder / "claims.jpg", test::jpegClaimingSize(15000, 15000));  // 4 KB, 225 MP claimed
    test::writeBytes(folder / "half.jpg", test::jpegCutShort(512, 384, 0.5));
    test::DngSpec spec;
    spec.width = 512;
    spec.height = 384;
    // With the directory ahead of the pixel data, the cut at the middle leaves the description of
    // the photo readable, and the reader has to notice that the data it promises is gone.
    spec.directoryFirst = true;
    ASSERT_TRUE(test::writeDng(spec, folder / "whole.dng"));
    std::ifstream in(folder / "whole.dng", std::ios::binary);
    const std::string raw((std::istreambuf_iterator<char>(in)), {});
    test::writeBytes(folder / "half.dng", raw.substr(0, raw.size() / 2));
    // All three cases share one output path, so a file written by any of them also fails the cases
    // after it.
    for (const char* name : {"claims.jpg", "half.jpg", "half.dng"}) {
        SCOPED_TRACE(name);
        const auto run = runVelmora({"--process", text(folder / name), text(folder / "out.jpg")});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_THAT(run.err, testing::StartsWith("Không đọc được ảnh: tệp bị cắt ngắn"));
        EXPECT_FALSE(fs::exists(folder / "out.jpg"));
    }
}

TEST(ProcessScenario, ASettingsFileThatDoesNotReadIsAnErrorNamingIt) {
    const fs::path folder = test::freshDirectory("process-settings");
    const fs::path photo = samplePhoto(folder);
    // `name` is both the file written and the text the error must contain; `reason` is a fragment
    // of the explanation. The cases cover a depth of 100,000 levels, literals that are not valid
    // numbers (NaN is not JSON, and 1e400 exceeds a double's limit of about 1.8e308), and a valid
    // document whose top level is not an object.
    const struct {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {
        {"deep-objects.json", test::deeplyNested(100'000, false, "basic"), "nested deeper"},
        {"deep-arrays.json", test::deeplyNested(100'000, true, "basic"), "nested deeper"},
        {"deep-top.json", test::deeplyNested(100'000, true), "nested deeper"},
        {"nan.json", R"({"basic": {"exposure": NaN}})", "parse"},
        {"overflow.json", R"({"basic": {"exposure": 1e400}})", "parse"},
        {"array.json", "[1, 2]", "expected an object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::writeBytes(folder / c.name, c.text);
        const auto run =
            runVelmora({"--process", text(photo), text(folder / "out.jpg"), "--settings", text(folder / c.name)});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_THAT(run.err, testing::HasSubstr(c.name));
        EXPECT_THAT(run.err, testing::HasSubstr(c.reason));
        EXPECT_FALSE(fs::exists(folder / "out.jpg")) << "never an export with defaults instead";
    }
}

TEST(ProcessScenario, AnIncompleteProcessFlagFallsThroughToTheApplication) {
    // Without a display the application says so and exits with 2: proof that no mode ran.
    const auto run = runVelmora({"--process", "only-one-path.jpg"});
    // The modes tested here end with 0 or 1, so 2 can be told apart from both a finished and a
    // refused export.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(run.err, testing::HasSubstr("needs a display"));
}

TEST(ProcessScenario, DumpsTheMasksOfAPortrait) {
    const fs::path portrait = fs::path(VELMORA_TEST_DATA_DIR) / "grace_hopper.jpg";
    if (!fs::exists(portrait)) GTEST_SKIP() << portrait << " is missing: run scripts/install-deps";
    const fs::path folder = test::freshDirectory("process-dump");
    const auto run = runVelmora(processArguments(
        portrait, folder / "out.jpg", {"--dump-masks", QString::fromStdString((folder / "masks").string())}));
    // The export and the masks folder are checked before the skip below, so these parts are still
    // tested on a machine without the face models.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(fs::exists(folder / "out.jpg")) << "the export still runs";
    const fs::path masks = folder / "masks";
    ASSERT_TRUE(fs::is_directory(masks));
    // This one file decides whether a face was found. Once it exists, the others are required, so
    // a partial dump fails rather than being skipped.
    if (!fs::exists(masks / "faceMask.png")) GTEST_SKIP() << "no face found: the face models are not installed";
    for (const char* name :
         {"eyeMask.png", "lipsMask.png", "browMask.png", "skinMask.png", "kind-eyes.png", "kind-lips-over.png"})
        EXPECT_TRUE(fs::exists(masks / name)) << name;
}

// The developer's diagnostics: each local mask as a picture, the render timings, and the stage
// cache checked against fresh renders, which must agree.
TEST(ProcessScenario, WritesLocalMasksAndRenderTimings) {
    const fs::path folder = test::freshDirectory("process-diagnostics");
    const fs::path photo = samplePhoto(folder);
    const auto run =
        runVelmora(processArguments(photo, folder / "out.jpg",
                                    {"--mask", "luminance@0.3:1", "--dump-local",
                                     QString::fromStdString((folder / "local").string()), "--bench", "--no-strips"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // --dump-local takes a prefix and not a folder: "local" becomes local-0.png, numbered from
    // zero by adjustment.
    EXPECT_TRUE(fs::exists(folder / "local-0.png"));
    EXPECT_FALSE(fs::exists(folder / "local-1.png")) << "one adjustment, one picture";
    EXPECT_THAT(run.out, testing::HasSubstr("preview 2048 px: "));
    EXPECT_THAT(run.out, testing::HasSubstr("drag exposure: first "));
    std::istringstream lines(run.out);
    int comparisons = 0;
    for (std::string line; std::getline(lines, line);) {
        const auto at = line.find("max diff ");
        if (at == std::string::npos) continue;
        ++comparisons;
        // "max diff " is nine characters long, so the substring starts at the number, and stod
        // stops at the first character that does not belong to it: "max diff 0.0002 ..." gives
        // 0.0002.
        EXPECT_LT(std::stod(line.substr(at + 9)), 1e-3) << line;
    }
    // Without this count, output that had lost its comparison lines would pass, as the loop would
    // have checked nothing.
    EXPECT_EQ(comparisons, 3);
    EXPECT_TRUE(fs::exists(folder / "out.jpg")) << "the export still runs";

    // No local adjustments: nothing to write, and no "nil" lines either.
    const auto plain = runVelmora(processArguments(
        photo, folder / "plain.jpg", {"--plain", "--dump-local", QString::fromStdString((folder / "none").string())}));
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_FALSE(fs::exists(folder / "none-0.png"));
    EXPECT_THAT(plain.out, testing::Not(testing::HasSubstr("nil")));
}

TEST(ProcessScenario, WritesTheSkinMasksOfAPortrait) {
    const fs::path portrait = fs::path(VELMORA_TEST_DATA_DIR) / "grace_hopper.jpg";
    if (!fs::exists(portrait)) GTEST_SKIP() << portrait << " is missing: run scripts/install-deps";
    const fs::path folder = test::freshDirectory("process-skin");
    const auto run = runVelmora(processArguments(portrait, folder / "out.jpg",
                                                 {"--debug-skin", QString::fromStdString((folder / "skin").string())}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The file names are built from the photo's own name, here grace_hopper, with a suffix for
    // each picture.
    if (!fs::exists(folder / "skin" / "grace_hopper_skin.png")) GTEST_SKIP() << "no skin found: models not installed";
    EXPECT_TRUE(fs::exists(folder / "skin" / "grace_hopper_overlay.png"));
}

// The skin crop goes out as a file; a retouched answer comes back as a stored residual that the
// export applies; a residual that cannot be stored fails the run.
TEST(ProcessScenario, ExchangesTheSkinCropWithTheAIRetouchByHand) {
    const fs::path portrait = fs::path(VELMORA_TEST_DATA_DIR) / "grace_hopper.jpg";
    if (!fs::exists(portrait)) GTEST_SKIP() << portrait << " is missing: run scripts/install-deps";
    const fs::path folder = test::freshDirectory("process-ai-skin");
    const QString photo = QString::fromStdString(portrait.string());
    const auto path = [&](const char* name) { return QString::fromStdString((folder / name).string()); };

    // One run yields two things used later: the crop to be retouched and plain.jpg, the export
    // without a retouch that the final comparison needs.
    const auto sent = runVelmora({"--process", photo, path("plain.jpg"), "--ai-skin-crop", path("crop.jpg")});
    ASSERT_EQ(sent.exitCode, 0) << sent.err;
    if (!fs::exists(folder / "crop.jpg")) GTEST_SKIP() << "no face found: the face models are not installed";
    auto crop = jpeg::decodeFile(folder / "crop.jpg");
    ASSERT_TRUE(crop);
    EXPECT_EQ(crop->width, crop->height);
    EXPECT_GE(crop->width, 256);
    EXPECT_LE(crop->width, 1024);
    EXPECT_THAT(sent.out, testing::HasSubstr("Ô vuông gửi AI: " + std::to_string(crop->width) + " px → " +
                                             (folder / "crop.jpg").string()));

    // The "service" lightens a disc in the middle of the crop.
    RgbImage answer = *crop;
    // The disc's radius is a sixth of the side, since n * n / 36 is (n / 6) squared: for n = 600
    // the limit is 10000, a radius of 100. Adding 40 is capped at 255, because a value of 230
    // would otherwise wrap round to 14 and darken the disc.
    const int n = answer.width;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            if ((x - n / 2) * (x - n / 2) + (y - n / 2) * (y - n / 2) < n * n / 36)
                for (int c = 0; c < 3; ++c)
                    answer.row(y)[3 * x + c] = std::uint8_t(std::min(255, answer.row(y)[3 * x + c] + 40));
    ASSERT_TRUE(jpeg::writeFile(answer, folder / "answer.jpg", 95));
    const auto back =
        runVelmora({"--process", photo, path("ai.jpg"), "--ai-skin", path("answer.jpg"), "--ai-amount", "1"});
    ASSERT_EQ(back.exitCode, 0) << back.err;
    ASSERT_TRUE(fs::is_directory(folder / "ai-results"));
    // Exactly one entry: a single exchange stores a single residual and leaves no temporary file
    // beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "ai-results"), fs::directory_iterator()), 1);
    const auto plain = jpeg::decodeFile(folder / "plain.jpg"), retouched = jpeg::decodeFile(folder / "ai.jpg");
    ASSERT_TRUE(plain && retouched);
    EXPECT_NE(plain->pixels, retouched->pixels) << "the stored residual reaches the export";

    const fs::path blocked = test::freshDirectory("process-ai-skin-blocked");
    // A plain file under that name prevents the folder from being created even when the tests run
    // as root, which permission bits would not. The answer still comes from the first folder, so
    // the output's location decides where results are stored.
    std::ofstream(blocked / "ai-results") << "a file where the results folder would go";
    const auto failed = runVelmora(
        {"--process", photo, QString::fromStdString((blocked / "out.jpg").string()), "--ai-skin", path("answer.jpg")});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.err, "Không tính được phần AI sửa\n");
    EXPECT_FALSE(fs::exists(blocked / "out.jpg")) << "no export after a failed exchange";
}

// The colour match of a photo to itself changes nothing measurable and writes the small proxy.
TEST(InspectionScenario, MatchesAPhotosColourToAGoal) {
    const auto folder = test::freshDirectory("match-test");
    const fs::path photo = samplePhoto(folder), out = folder / "matched.jpg";
    const auto run = runVelmora({"--match-test", QString::fromStdString(photo.string()),
                                 QString::fromStdString(photo.string()), QString::fromStdString(out.string())});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // "goal R G B · before R G B · after R G B · exp E temp T tint T"
    std::istringstream line(run.out);
    // Splitting at whitespace makes each "·" a word of its own: four words and a separator three
    // times, then three label and value pairs, 3 * 5 + 6 = 21. The labels therefore sit at 0, 5,
    // 10 and 15.
    const std::vector<std::string> words{std::istream_iterator<std::string>(line),
                                         std::istream_iterator<std::string>()};
    ASSERT_EQ(words.size(), 21u) << run.out;
    EXPECT_EQ(words[0], "goal");
    EXPECT_EQ(words[5], "before");
    EXPECT_EQ(words[10], "after");
    EXPECT_EQ(words[15], "exp");
    // Words 1 to 3 are the goal's channels and 6 to 8 the ones before matching. They are compared
    // as text, so they must agree to the last printed digit.
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(words[c], words[5 + c]) << "the same file measures the same";
    const auto written = jpeg::decodeFile(out);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->width, 320) << "the proxy, never enlarged";

    const auto missing = runVelmora({"--match-test", QString::fromStdString((folder / "none.jpg").string()),
                                     QString::fromStdString(photo.string()), QString::fromStdString(out.string())});
    EXPECT_EQ(missing.exitCode, 1);
    // Here too the failure message goes to standard output, unlike in the processing mode.
    EXPECT_EQ(missing.out, "load failed\n");
}

TEST(InspectionScenario, LegacyLocalAdjustmentsStillDecode) {
    const auto run = runVelmora({"--test-legacy-local"});
    EXPECT_EQ(run.exitCode, 0) << run.out;
    // The expected text contains quoted strings within quoted strings, hence the doubled escapes.
    // The comparison stops after the opening of the skin entry, so the coordinates of the linear
    // and radial entries are fixed to two decimals while the skin entry's contents may vary.
    EXPECT_THAT(run.out, testing::StartsWith("PASS [\"linear [\\\"(0.50,0.35)→(0.50,0.65) c(0.50,0.45)\\\"]\", "
                                             "\"radial [\\\"(0.50,0.05)→(0.50,0.45) c(0.30,0.45)\\\"]\", \"skin ["));
}

}  // namespace
}  // namespace velmora
