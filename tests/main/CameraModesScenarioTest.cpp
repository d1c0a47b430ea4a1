// The camera modes as a developer runs them: "--ptpip-test" against the simulated Wi-Fi camera on
// loopback, "--camera-test" with no camera attached.

#include "ProgramRun.h"
#include "TestEnvironment.h"
#include "camera/PtpipCameraSim.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

bool sawRequest(const test::PtpipCameraSim& camera, std::uint16_t code) {
    const auto requests = camera.requests();
    return std::any_of(requests.begin(), requests.end(), [code](const auto& r) { return r.code == code; });
}

TEST(CameraModesScenario, PtpipTestOpensTheSessionTakesAPictureAndDownloadsIt) {
    test::PtpipCameraSim camera;
    camera.setNextShot({"IMG_0001.JPG", test::makeJpeg(320, 240)});
    const fs::path root = test::freshDirectory("ptpip-test-mode");
    const fs::path downloads = root / "dl";
    const auto run = test::runProgram({"--ptpip-test", QString("127.0.0.1:%1").arg(camera.port()), "canon",
                                       QString::fromStdString(downloads.string()), "5"},
                                      test::programEnvironment(root / "catalog.json", false), 90);
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_THAT(run.out, HasSubstr("PASS Mở phiên qua Wi-Fi: Simcam Z 9, vendor 0xa, 10 lệnh → "));
    EXPECT_THAT(run.out, HasSubstr("--- capture ---"));
    EXPECT_THAT(run.out, HasSubstr("PASS Nhập ảnh: IMG_0001.JPG ("));
    EXPECT_THAT(run.out, HasSubstr("PASS Ngắt kết nối"));
    EXPECT_THAT(run.out, HasSubstr("\nALL PASS\n"));
    EXPECT_TRUE(sawRequest(camera, 0x1002)) << "OpenSession";
    EXPECT_TRUE(sawRequest(camera, 0x100E)) << "InitiateCapture";
    EXPECT_TRUE(sawRequest(camera, 0x1009)) << "GetObject";
    EXPECT_TRUE(fs::exists(downloads / "IMG_0001.JPG"));
}

TEST(CameraModesScenario, PtpipTestCountsAFailedLinkAndEndsWithoutWaitingOut) {
    const fs::path root = test::freshDirectory("ptpip-test-refused");
    test::PtpipCameraSim camera;
    camera.arm(test::PtpipCameraSim::Fault::refuse);
    const auto run = test::runProgram(
        {"--ptpip-test", QString(":%1").arg(camera.port()), "x", QString::fromStdString((root / "dl").string()), "600"},
        test::programEnvironment(root / "catalog.json", false), 90);
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    EXPECT_THAT(run.out, HasSubstr("FAIL Mở phiên qua Wi-Fi (failed(\""));
    EXPECT_THAT(run.out, HasSubstr("PASS Ngắt kết nối"));
    EXPECT_THAT(run.out, HasSubstr("\n1 FAIL\n"));
    EXPECT_FALSE(run.timedOut) << "a failed link ends the wait at once, whatever the budget";
}

TEST(CameraModesScenario, CameraTestWithoutACameraStillCapturesOnceAndEndsWithZero) {
    const fs::path root = test::freshDirectory("camera-test-mode");
    const auto run = test::runProgram({"--camera-test", QString::fromStdString((root / "shots").string()), "2"},
                                      test::programEnvironment(root / "catalog.json", false), 90);
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_THAT(run.out, testing::Not(HasSubstr("NEW PHOTO")));
}

}  // namespace
}  // namespace velmora
