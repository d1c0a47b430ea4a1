/*
 * Calls runFaceTest in-process with an output path followed by photo paths, then checks the exit
 * code, the single line captured from standard output and the file left behind. The fixture skips
 * when the sample photo or the face models are absent, and gives a folder for the outputs.
 */
#include "FaceTestMode.h"
#include "TestEnvironment.h"
#include "analysis/FaceIndex.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace velmora {
namespace {

namespace fs = std::filesystem;

const fs::path kGroupPhoto = fs::path(VELMORA_TEST_DATA_DIR) / "sample1.jpg";  // three people

struct Run {
    int exitCode;
    std::string out;
};

Run faceTest(const std::vector<std::string>& args) {
    testing::internal::CaptureStdout();
    const int code = runFaceTest(args);
    return {code, testing::internal::GetCapturedStdout()};
}

class FaceTestMode : public testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(kGroupPhoto)) GTEST_SKIP() << kGroupPhoto << " is missing: run scripts/install-deps";
        if (!FaceIndex::shared().isAvailable())
            GTEST_SKIP() << "the face models are not installed: run scripts/install-deps";
    }
    fs::path folder = test::freshDirectory("face-test");
};

TEST_F(FaceTestMode, WritesACountByteAndTheVectorsOfEachPhoto) {
    const fs::path out = folder / "faces.bin";
    const auto run = faceTest({out.string(), kGroupPhoto.string()});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.out, testing::MatchesRegex("OK 1 photos, [0-9]+ ms each\n"));
    std::ifstream in(out, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // 385 bytes in all: one for the count, then 128 for each of the three faces. Names or
    // separators between them would break this sum.
    ASSERT_EQ(bytes.size(), 1u + 3u * 128u);
    EXPECT_EQ(bytes[0], 3);
}

TEST_F(FaceTestMode, FailsOnAPhotoThatDoesNotDecodeAndWritesNothing) {
    const fs::path text = folder / "notes.txt";
    std::ofstream(text) << "not a photo";
    const fs::path out = folder / "faces.bin";
    // The good photo comes first, so a missing output file shows that results already computed are
    // not written once a later photo fails.
    const auto run = faceTest({out.string(), kGroupPhoto.string(), text.string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "FAIL " + text.string() + "\n");
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(FaceTestMode, FailsWhenTheOutputCannotBeWritten) {
    // The parent folder is never created, so the file cannot be opened, and the FAIL line must
    // name the output, not the photo.
    const fs::path out = folder / "missing-folder" / "faces.bin";
    const auto run = faceTest({out.string(), kGroupPhoto.string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "FAIL " + out.string() + "\n");
}

}  // namespace
}  // namespace velmora
