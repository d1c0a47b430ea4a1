// Runs "--delivery-test" as CI does, against the local test service: a session's live album from
// the first upload to the client's picks, each step read back from the service's own state.

#include "TestEnvironment.h"
#include "TestService.h"
#include "io/Jpeg.h"
#include "io/RgbImage.h"

#include <gmock/gmock.h>

#include <QProcess>
#include <QProcessEnvironment>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::HasSubstr;

struct DeliveryRun {
    int exitCode = -1;
    std::string out;
};

// A 2000 × 1500 photo of gradients under noise, so its JPEG stays large like a camera's.
void writeNoisyPhoto(const fs::path& file, unsigned seed) {
    RgbImage picture(2000, 1500);
    std::minstd_rand noise(seed);
    for (int y = 0; y < picture.height; ++y) {
        std::uint8_t* p = picture.row(y);
        for (int x = 0; x < picture.width; ++x, p += 3) {
            const int grain = int(noise() % 48) - 24;
            p[0] = std::uint8_t(std::clamp(x * 255 / picture.width + grain, 0, 255));
            p[1] = std::uint8_t(std::clamp(y * 255 / picture.height + grain, 0, 255));
            p[2] = std::uint8_t(std::clamp(int((x + y + seed * 53) % 256) + grain, 0, 255));
        }
    }
    ASSERT_TRUE(jpeg::writeFile(picture, file, 90)) << file;
}

// The pixel size a PNG file's header states; 0 × 0 when it is not a PNG.
struct PngSize {
    std::uint32_t width = 0, height = 0;
};
PngSize pngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    if (!in || header[1] != 'P' || header[2] != 'N' || header[3] != 'G') return {};
    const auto number = [&](int at) {
        return std::uint32_t(header[at]) << 24 | std::uint32_t(header[at + 1]) << 16 |
               std::uint32_t(header[at + 2]) << 8 | std::uint32_t(header[at + 3]);
    };
    return {number(16), number(20)};
}

// The run's pictures and the size each must have; 0 where it follows the view's content.
struct Picture {
    const char* name;
    std::uint32_t width, height;
};
constexpr Picture kPictures[] = {
    {"delivery.png", 600, 0},
    {"delivery.panel-camera.png", 320, 900},
    {"delivery.panel-session.png", 320, 900},
    {"delivery.panel-deliver.png", 320, 900},
    {"delivery.export.png", 0, 0},
    {"delivery.albums.png", 0, 0},
    {"delivery.screen.png", 1280, 760},
    {"delivery.screen-phone.png", 390, 844},
    {"delivery.album-edit.png", 0, 0},
    {"delivery.home.png", 1280, 760},
    {"delivery.services.png", 520, 900},
    {"delivery.jobs.png", 780, 560},
};

class DeliveryScenario : public testing::Test {
protected:
    fs::path root = test::freshDirectory("delivery-scenario");
    fs::path input = root / "input";
    fs::path output = root / "out" / "delivery.png";
    fs::path temporary = root / "tmp";
    test::TestService service;

    void SetUp() override {
        ASSERT_TRUE(service.running());
        fs::create_directories(input);
        fs::create_directories(output.parent_path());
        fs::create_directories(temporary);
        for (unsigned i = 1; i <= 4; ++i) writeNoisyPhoto(input / ("DSC_000" + std::to_string(i) + ".jpg"), i);
    }

    QProcessEnvironment environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VELMORA_API", QString::fromStdString(service.baseURL()));
        environment.insert("VELMORA_CATALOG", QString::fromStdString((root / "catalog.json").string()));
        environment.insert("VELMORA_DEFAULTS", QString::fromStdString("delivery-" + root.filename().string()));
        environment.insert("TMPDIR", QString::fromStdString(temporary.string()));
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
            environment.insert(name, QString::fromStdString((root / "home" / name).string()));
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
        return environment;
    }

    // For a run whose verdict lines alone are read: its pictures are not looked at, so the views
    // need not settle before each is taken (half a minute of each run), nor the feed before it is read.
    QProcessEnvironment linesEnvironment() const {
        QProcessEnvironment env = environment();
        env.insert("VELMORA_SCENARIO_PAUSE_LIMIT", "0.05");
        return env;
    }

    DeliveryRun run(const QProcessEnvironment& env, bool pro = true) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList arguments;
        if (pro) arguments << "--pro";  // before the flag: it counts anywhere
        arguments << "--delivery-test" << QString::fromStdString(input.string())
                  << QString::fromStdString(output.string());
        process.start(VELMORA_EXECUTABLE, arguments);
        EXPECT_TRUE(process.waitForFinished(600'000));
        DeliveryRun outcome{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                            process.readAllStandardOutput().toStdString()};
        std::cout << "--delivery-test:\n" << outcome.out;
        return outcome;
    }

    // The album the session's live album made, as the service keeps it.
    json liveAlbum() {
        for (const json& request : service.requests("POST", "/v1/gallery")) {
            const json body = json::parse(request.value("body", ""), nullptr, false);
            if (body.is_object() && body.value("title", "").starts_with("Cưới")) return body;
        }
        return json();
    }

    // The dev account the scenario signs in as: its login is the same account each time.
    std::string devToken() { return service.call("POST", "/v1/crew/auth/dev", {{"name", "Delivery test"}})["token"]; }

    bool runFolderLeft() const {
        for (const auto& entry : fs::directory_iterator(temporary))
            if (entry.path().filename().string().starts_with("velmora-delivery-")) return true;
        return false;
    }
};

TEST_F(DeliveryScenario, AProRunPassesEveryStepAgainstTheService) {
    const DeliveryRun outcome = run(environment());
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_THAT(outcome.out, testing::EndsWith("ALL PASS\n"));
    for (const char* line : {"PASS studio: tên + logo (Pro) \n",
                             "PASS phiên kèm full size\n",
                             "PASS 4 ảnh lên Nimbra\n",
                             "PASS chỉnh ảnh đã lên live → thay bằng bản đã chỉnh (4 ảnh, phiên bản ",
                             "PASS khách mời thấy bản full size\n",
                             "PASS trang khách mời mang tên + logo studio\n",
                             "PASS tải bản gốc: ",
                             "PASS thợ thấy 2 ảnh khách tim: [",
                             "PASS khách gửi lựa chọn → “♥ mới”, xem rồi thì hết mới\n",
                             "PASS Chép RAW tìm thấy RAW của 2/2 ảnh\n",
                             "PASS Chép RAW: [\"DSC_0001.RW2\", \"DSC_0002.RW2\"]\n",
                             "PASS xoá 1 ảnh khỏi album: còn 3 ảnh, ♥ 2, dung lượng ",
                             "PASS đặt ảnh bìa cho link chia sẻ: ảnh số ",
                             "PASS trang khách đang mở biết có ảnh bị xoá (seq ",
                             "PASS Bỏ khỏi album trong app → xoá trên Nimbra: 3 → 2 ảnh\n",
                             "PASS xuất & tải lên Nimbra → album “",
                             "PASS xuất lại ảnh đã chỉnh → thay ảnh cũ: 2 ảnh, 1 bản mới (",
                             "PASS tải thư mục cũ lên Nimbra: 4/4 ảnh, gửi lại không tạo album mới\n",
                             "PASS thẻ QR PDF: delivery.pdf\n",
                             "PASS ảnh QR PNG để in: delivery.card.png\n",
                             "PASS danh sách album + dung lượng\n"})
        EXPECT_THAT(outcome.out, HasSubstr(line));

    // The live album was made with full size, the studio holds its name and logo, the client's
    // two hearts and note reached the service.
    const json created = liveAlbum();
    ASSERT_TRUE(created.is_object());
    EXPECT_EQ(created.value("full", false), true);
    const json studios = service.call("GET", "/test/studios");
    EXPECT_THAT(studios.dump(), HasSubstr("Studio Mộc Lan"));
    EXPECT_EQ(service.requests("POST", "/v1/studio/logo").size(), 1u);
    const json log = service.requests();
    const auto hearts = std::count_if(log.begin(), log.end(), [](const json& r) {
        return r.value("path", "").ends_with("/heart") && r.value("status", 0) == 200;
    });
    EXPECT_EQ(hearts, 2);
    EXPECT_THAT(outcome.out, testing::ContainsRegex("PASS thợ thấy 2 ảnh khách tim: \\[\"DSC_000[12].jpg\", "
                                                    "\"DSC_000[12].jpg\"\\]\n"));
    EXPECT_FALSE(runFolderLeft());

    // The card files, read back here: a real PDF, a PNG wide enough to print.
    const fs::path folder = output.parent_path();
    EXPECT_GT(fs::file_size(folder / "delivery.pdf"), 1000u);
    EXPECT_GE(pngSize(folder / "delivery.card.png").width, 1000u);

    // Every picture at its size, kept for review beside the view tests' screenshots.
    const fs::path review = VELMORA_UI_SCREENSHOTS;
    fs::create_directories(review);
    for (const Picture& picture : kPictures) {
        const PngSize size = pngSize(folder / picture.name);
        EXPECT_GT(size.width, 0u) << picture.name;
        EXPECT_GT(size.height, 0u) << picture.name;
        if (picture.width) {
            EXPECT_EQ(size.width, picture.width) << picture.name;
        }
        if (picture.height) {
            EXPECT_EQ(size.height, picture.height) << picture.name;
        }
        if (size.width)
            fs::copy_file(folder / picture.name, review / picture.name, fs::copy_options::overwrite_existing);
    }
}

TEST_F(DeliveryScenario, AReplacementThatKeepsItsOldVersionFailsItsLines) {
    service.call("POST", "/test/uploads/config", {{"keepStamps", true}});
    const DeliveryRun outcome = run(linesEnvironment());
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_THAT(outcome.out, HasSubstr("FAIL chỉnh ảnh đã lên live → thay bằng bản đã chỉnh (4 ảnh, phiên bản "));
    EXPECT_THAT(outcome.out, HasSubstr("FAIL xuất lại ảnh đã chỉnh → thay ảnh cũ: 2 ảnh, 0 bản mới ("));
    EXPECT_THAT(outcome.out, testing::EndsWith("\n2 FAILED\n"));
}

// A photo taken out in the app whose deletion the service refuses is no removal the open guest
// page can learn of, though the photo removed on the service before it already lifted the feed's
// number past every photo stamp. The removal's wait, which runs out here, is cut to 3 s; the
// run's other waits keep their bounds.
TEST_F(DeliveryScenario, ARemovalInTheAppThatNeverReachesTheServiceFailsItsLines) {
    // The service's first album is the live one; its first removal is the one made on the service.
    service.call("POST", "/test/script",
                 {{"method", "POST"}, {"path", "/v1/gallery/u1/remove"}, {"status", 500}, {"body", "{}"}, {"skip", 1}});
    QProcessEnvironment env = linesEnvironment();
    env.insert("VELMORA_SCENARIO_REMOVAL_LIMIT", "3");
    const DeliveryRun outcome = run(env);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_THAT(outcome.out, HasSubstr("PASS xoá 1 ảnh khỏi album: còn 3 ảnh"));
    EXPECT_THAT(outcome.out, HasSubstr("FAIL trang khách đang mở biết có ảnh bị xoá (seq "));
    EXPECT_THAT(outcome.out, HasSubstr("FAIL Bỏ khỏi album trong app → xoá trên Nimbra: 3 → 3 ảnh\n"));
    EXPECT_THAT(outcome.out, testing::EndsWith("\n2 FAILED\n"));
}

// The copy of the picks' RAW files has its bound from its own start: with every wait cut to 5 s,
// far less than the steps before it take, the copy still gets its time.
TEST_F(DeliveryScenario, TheRawCopyWaitsFromItsOwnStart) {
    QProcessEnvironment env = linesEnvironment();
    env.insert("VELMORA_SCENARIO_WAIT_LIMIT", "5");
    const DeliveryRun outcome = run(env);
    EXPECT_THAT(outcome.out, HasSubstr("PASS Chép RAW: [\"DSC_000"));
}

// The old folder's two sendings each wait their own bound for the queue. The service asks the
// folder's first upload to come back after 10 s, past the first wait's bound of 8 s; only a
// second wait that is not cut short by the first sees the folder arrive.
TEST_F(DeliveryScenario, TheOldFolderGivesEachOfItsWaitsItsOwnBound) {
    // Albums by creation: the live one, the one of edited photos, the old folder's.
    service.call("POST", "/test/script",
                 {{"method", "POST"},
                  {"path", "/v1/gallery/u3/add"},
                  {"status", 503},
                  {"headers", {{"Retry-After", "10"}}},
                  {"body", "{}"}});
    QProcessEnvironment env = linesEnvironment();
    env.insert("VELMORA_SCENARIO_FOLDER_LIMIT", "8");
    const DeliveryRun outcome = run(env);
    const json refused = service.requests("POST", "/v1/gallery/u3/add");
    ASSERT_FALSE(refused.empty());
    EXPECT_EQ(refused.front().value("status", 0), 503) << "the old folder's first upload was the one put off";
    EXPECT_THAT(outcome.out, HasSubstr("PASS tải thư mục cũ lên Nimbra: 4/4 ảnh, gửi lại không tạo album mới\n"));
}

// Two answers of a service that misbehaves, each failing the lines that rely on it and no other:
// a download of the re-exported photo that the service holds for a minute gives up at the
// requests' time-out (shortened here to 5 s) instead of waiting the service out, and an album
// list that leaves out the storage used fails the removal's and the list's checks though the
// live album is listed.
TEST_F(DeliveryScenario, AHeldDownloadAndAListWithoutStorageFailTheirLines) {
    service.call("POST", "/test/galleries/usage", {{"token", devToken()}, {"usage", nullptr}});
    // The edited photos' album holds photos 1 and 2; the old version read is the last one's, the
    // new version read is the re-exported photo's, whichever of the two it is.
    service.call("POST", "/test/script",
                 {{"method", "GET"}, {"path", "/v1/q/u2/dl/1"}, {"status", 200}, {"body", "{}"}, {"hold", "never"}});
    service.call("POST", "/test/script",
                 {{"method", "GET"},
                  {"path", "/v1/q/u2/dl/2"},
                  {"status", 200},
                  {"body", "{}"},
                  {"hold", "never"},
                  {"skip", 1}});
    QProcessEnvironment env = linesEnvironment();
    env.insert("VELMORA_SCENARIO_REQUEST_LIMIT", "5");
    const DeliveryRun outcome = run(env);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_THAT(outcome.out, testing::ContainsRegex("FAIL xuất lại ảnh đã chỉnh → thay ảnh cũ: 2 ảnh, 1 bản mới "
                                                    "\\([0-9]+ KB → 0 KB\\)\n"));
    EXPECT_THAT(outcome.out, HasSubstr("FAIL xoá 1 ảnh khỏi album: còn 3 ảnh, ♥ 2, dung lượng 0 → 0\n"));
    EXPECT_THAT(outcome.out, HasSubstr("FAIL danh sách album + dung lượng\n"));
    EXPECT_THAT(outcome.out, testing::EndsWith("\n3 FAILED\n"));
}

}  // namespace
}  // namespace velmora
