// "--load-test" times photo openings against an 8 s limit, so it runs alone: beside the rest of
// the suite it would measure the machine's load, not the library's.

#include "ProgramRun.h"
#include "TestEnvironment.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>
#include <regex>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

TEST(LoadTestScenario, LoadTestOpensThreeOfElevenPhotosAndCleansUp) {
    const fs::path folder = test::freshDirectory("load-test-mode");
    for (int i = 0; i < 11; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "IMG_%04d.jpg", i + 1);
        test::writeNoisePhoto(folder / name, 640, 427, 30, 1.5, 10 + i);
    }
    const auto run = test::runProgram({"--load-test", QString::fromStdString(folder.string())},
                                      test::programEnvironment({}, false), 600);
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_THAT(run.out, HasSubstr("11 ảnh, đang render thumbnail nền…\n"));
    for (const char* name : {"  mở IMG_0001.jpg: ", "  mở IMG_0006.jpg: ", "  mở IMG_0011.jpg: "})
        EXPECT_THAT(run.out, HasSubstr(name));
    EXPECT_TRUE(std::regex_search(run.out, std::regex("\nPASS ảnh mở chậm nhất [0-9.]+ s\n$"))) << run.out;

    fs::remove(folder / "IMG_0011.jpg");
    const auto few = test::runProgram({"--load-test", QString::fromStdString(folder.string())},
                                      test::programEnvironment({}, false), 300);
    EXPECT_EQ(few.exitCode, 1);
    EXPECT_THAT(few.out, testing::EndsWith("10 ảnh, đang render thumbnail nền…\nFAIL cần hơn 10 ảnh\n"));
}

}  // namespace
}  // namespace velmora
