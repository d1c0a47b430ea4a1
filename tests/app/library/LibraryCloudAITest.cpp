/*
 * Runs the cloud AI retouches of EditOperations against a local test service and checks what they
 * store, send and report. The fixture signs in a user, gives consent, writes a landscape JPEG and
 * waits until its proxy and analysis are there. A run starts inside the calling method, goes on in
 * the background and ends once cloudAIBusy() is empty; a test waits for that before it reads the
 * message, the settings or the recorded requests. The result directory and the consent flag are
 * shared by the whole process, so TearDown clears both.
 */
#include "EditingFixture.h"
#include "PhotoFixtures.h"
#include "TestService.h"
#include "library/Editing.h"
#include "library/MainWindowRequests.h"

#include "analysis/AIResultStore.h"

#include "WaitFor.h"
#include "library/CloudAITask.h"
#include "library/EditOperations.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoLoading.h"
#include "util/UserDefaults.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// A landscape: a pale sky over the top third, darker ground below.
RgbImage landscape(int width, int height) {
    RgbImage picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = picture.row(y) + std::size_t(x) * 3;
            const bool sky = y < height / 3;
            // The sums stay inside a byte: red runs from 70 to 109 and green from 90 to 119, so no
            // value wraps.
            p[0] = sky ? 215 : std::uint8_t(70 + (x * 7 + y * 3) % 40);
            p[1] = sky ? 220 : std::uint8_t(90 + (x * 5 + y * 11) % 30);
            p[2] = sky ? 228 : 60;
        }
    return picture;
}

class CloudAITest : public EditingFixture {
protected:
    EditOperations& ops() { return *library->editOperations(); }
    void SetUp() override {
        ASSERT_TRUE(service.running()) << "the local test service did not start";
        EditingFixture::SetUp();
        AIResultStore::shared().setDirectory(folder / "AIResults");
        // Without this flag makeAISky() files a consent request and starts nothing, as
        // ConsentAndSignInComeFirst shows.
        Library::defaults().setBoolean(std::string(MainWindowRequests::kCloudAIConsentKey), true);
        const std::string token = service.createUser("ai@example.test")["token"];
        // The token is captured by value because the callback is still in use after this local has
        // gone.
        ops().setCloudAIToken([token] { return std::optional(token); });
        writeJpegWithExif(folder / "sky.jpg", landscape(480, 320), {});
        EditSettings settings = EditSettings::neutral();
        settings.background.skyStyle = 2;
        photo = addPhoto("sky.jpg", settings);
        open(photo);
        bool loaded = false;
        library->loading()->ensureLoaded(photo, true, [&] { loaded = true; });
        ASSERT_TRUE(test::waitFor([&] { return loaded; }, 20000));
        ASSERT_TRUE(photo->proxy && photo->analysis) << "the photo did not load";
    }
    void TearDown() override {
        EditingFixture::TearDown();
        AIResultStore::shared().setDirectory(std::nullopt);
        Library::defaults().remove(std::string(MainWindowRequests::kCloudAIConsentKey));
    }
    // False means the run was still going when the wait gave up; callers assert on it so that they
    // do not judge a half-finished retouch.
    bool idle() {
        return test::waitFor([&] { return !ops().cloudAIBusy(); }, 30000);
    }
    // Faces placed on a record like the photo's analysis, as the analyser would find them. An
    // analysis is never copied (render caches key on its serial), so the fields the render reads
    // move over one by one.
    void giveFaces(const std::vector<RectD>& bounds) {
        auto analysis = std::make_shared<PhotoAnalysis>();
        analysis->autoTone = photo->analysis->autoTone;
        analysis->headroom = photo->analysis->headroom;
        analysis->rawAsShot = photo->analysis->rawAsShot;
        analysis->sceneLinear = photo->analysis->sceneLinear;
        for (const RectD& b : bounds) analysis->faces.push_back({.bounds = b});
        photo->analysis = analysis;
    }

    TestService service;
    // Declared after service because members are built in this order and baseURL() needs the
    // service. Both exist before SetUp runs, so the address is set by the time
    // EditingFixture::SetUp does its work.
    ScopedEnvironment api{"VELMORA_API", service.baseURL()};
    PhotoRef photo;
};

TEST_F(CloudAITest, AnAISkyStoresItsResultAndMask) {
    ops().makeAISky();
    // There is no wait in between: makeAISky() itself marks the task busy, which keeps idle() from
    // returning before the run has begun.
    EXPECT_EQ(ops().cloudAIBusy(), CloudAITask::Sky);
    ASSERT_TRUE(idle());
    EXPECT_EQ(library->navigation()->lastMessage(), "Đã thay trời bằng AI");
    const auto sky = photo->settings().background.skyAI;  // a copy: the settings are replaced below
    ASSERT_TRUE(sky);
    EXPECT_EQ(sky->style, 2);
    EXPECT_EQ(std::tuple(sky->x, sky->y, sky->w, sky->h), std::tuple(0.0, 0.0, 1.0, 1.0));
    EXPECT_TRUE(std::filesystem::exists(folder / "AIResults" / (sky->id + ".png")));
    EXPECT_TRUE(std::filesystem::exists(folder / "AIResults" / (sky->id + "-mask.png")));
    EXPECT_EQ(photo->settings().background.skyStyle, 2) << "the sky style stays";

    const auto sent = service.requests("POST", "/v1/ai/image");
    ASSERT_EQ(sent.size(), 1u);
    const auto body = nlohmann::json::parse(sent[0]["body"].get<std::string>());
    EXPECT_EQ(body["task"], "sky");
    EXPECT_EQ(body["style"], 2);
    EXPECT_TRUE(body["image"].is_string());
    EXPECT_TRUE(sent[0]["authorization"].get<std::string>().starts_with("Bearer "));

    wait(1);
    ops().removeAISky();
    EXPECT_FALSE(photo->settings().background.skyAI);
    EXPECT_TRUE(std::filesystem::exists(folder / "AIResults" / (sky->id + ".png"))) << "the result file stays";
    // The settings that undo brings back name the result by its id, which is why removal must
    // leave the file on disk.
    library->editing()->undo();
    EXPECT_TRUE(photo->settings().background.skyAI);
}

TEST_F(CloudAITest, FailuresLeaveTheSettingsWithTheirMessage) {
    const EditSettings before = photo->settings();
    // Three of the four replies have status 200: success in HTTP terms is not enough, the body
    // must also hold a picture that decodes.
    const struct {
        int status;
        std::string body;
        std::string message;
        const char* why;
    } cases[] = {
        {503, R"({"message":"Máy chủ AI đang bận"})", "Máy chủ AI đang bận", "the server's own message"},
        {200, R"({"image":"***"})", "AI trả về ảnh không đọc được", "Base64 that does not decode"},
        {200, R"({"image":"aGVsbG8="})", "AI trả về ảnh không đọc được", "bytes that are no picture"},
        {200, R"({"picture":"x"})", "Không kết nối được máy chủ AI — kiểm tra mạng", "a reply that is not the record"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        service.script("POST", "/v1/ai/image", c.status, c.body);
        ops().makeAISky();
        ASSERT_TRUE(idle());
        EXPECT_EQ(library->navigation()->lastMessage(), c.message);
        EXPECT_EQ(photo->settings(), before);
    }
}

TEST_F(CloudAITest, ConsentAndSignInComeFirst) {
    Library::defaults().remove(std::string(MainWindowRequests::kCloudAIConsentKey));
    ops().makeAISky();
    EXPECT_EQ(library->windowRequests()->cloudAIConsent(), CloudAITask::Sky);
    EXPECT_FALSE(ops().cloudAIBusy());
    // Accepting stores the flag and starts the waiting task in the same call, so both are checked
    // without a wait.
    library->windowRequests()->acceptCloudAI();
    EXPECT_TRUE(Library::defaults().boolean(std::string(MainWindowRequests::kCloudAIConsentKey)));
    EXPECT_EQ(ops().cloudAIBusy(), CloudAITask::Sky) << "the waiting retouch runs";
    ASSERT_TRUE(idle());

    ops().setCloudAIToken([] { return std::nullopt; });
    ops().makeAISkin();
    EXPECT_EQ(library->navigation()->lastMessage(), "Đăng nhập để dùng AI");

    EditSettings noStyle = photo->settings();
    noStyle.background.skyStyle = 0;
    library->setSettings(noStyle, photo);
    ops().setCloudAIToken([] { return std::optional<std::string>("t"); });
    ops().makeAISky();
    EXPECT_EQ(library->navigation()->lastMessage(), "Chọn một kiểu trời trước");
    // The single request is the sky run that began on acceptance; the skin call without a token
    // and the sky call with style 0 stopped before sending.
    EXPECT_EQ(service.requests("POST", "/v1/ai/image").size(), 1u) << "nothing more was sent";
}

TEST_F(CloudAITest, SkinSendsTheFourWidestFacesAndTurnsTheSmoothingOn) {
    // The widths are 0.08, 0.12, 0.10, 0.06, 0.11 and 0.05. Taking the first four would keep 0.06
    // and lose 0.11; the four widest are 0.12, 0.11, 0.10 and 0.08.
    giveFaces({{0.05, 0.5, 0.08, 0.1},
               {0.2, 0.5, 0.12, 0.15},
               {0.4, 0.5, 0.1, 0.12},
               {0.6, 0.5, 0.06, 0.08},
               {0.75, 0.5, 0.11, 0.13},
               {0.9, 0.5, 0.05, 0.06}});
    ops().makeAISkin();
    ASSERT_TRUE(idle());
    EXPECT_EQ(library->navigation()->lastMessage(), "Đã làm mịn da bằng AI");
    const auto& extra = photo->settings().beauty.extra;
    ASSERT_EQ(extra.aiSkin.size(), 4u);
    EXPECT_EQ(extra.aiSmooth, 0.8);
    for (const auto& result : extra.aiSkin)
        EXPECT_TRUE(std::filesystem::exists(folder / "AIResults" / (result.id + ".png")));
    const auto sent = service.requests("POST", "/v1/ai/image");
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_FALSE(nlohmann::json::parse(sent[0]["body"].get<std::string>()).contains("style"));
    // The widest face (0.12) first: its square is twice its larger side.
    EXPECT_GT(extra.aiSkin[0].w, extra.aiSkin[1].w);
}

TEST_F(CloudAITest, AFaceRefusedStopsTheRunWithTheServersMessage) {
    giveFaces({{0.2, 0.5, 0.12, 0.15}});
    EditSettings smooth = photo->settings();
    smooth.beauty.extra.aiSmooth = 0.5;
    library->setSettings(smooth, photo);
    service.script("POST", "/v1/ai/image", 500, R"({"error":"quá tải"})");
    ops().makeAISkin();
    ASSERT_TRUE(idle());
    EXPECT_EQ(library->navigation()->lastMessage(), "quá tải");
    EXPECT_TRUE(photo->settings().beauty.extra.aiSkin.empty());

    ops().makeAISkin();
    ASSERT_TRUE(idle());
    // The skin test above ends at 0.8 when no smoothing was set; a strength already chosen, 0.5
    // here, must not be raised to that.
    EXPECT_EQ(photo->settings().beauty.extra.aiSmooth, 0.5) << "a smoothing already on is kept";
}

TEST_F(CloudAITest, ACancelledRetouchSendsAndChangesNothing) {
    ops().makeAISky();
    ops().cancelCloudAI();
    EXPECT_FALSE(ops().cloudAIBusy());
    // Cancelling does not take back work already queued. Both the queue and the posted hand-back
    // are drained, as otherwise the checks below would pass merely because nothing had arrived
    // yet.
    library->loading()->backgroundQueue().waitUntilIdle();  // the picture is made, its hand-back posted
    QCoreApplication::processEvents();
    EXPECT_TRUE(service.requests("POST", "/v1/ai/image").empty());
    EXPECT_FALSE(photo->settings().background.skyAI);
    EXPECT_FALSE(ops().cloudAIBusy());
}

}  // namespace
}  // namespace velmora::test
