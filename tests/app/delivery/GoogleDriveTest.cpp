/*
 * Checks the Google Drive and Photos uploader, first its pure helpers through tables and then
 * whole upload runs against the test service. A run starts with tokens installed by the fixture,
 * puts files in the queue, waits until the uploader stops running, and then compares its state
 * with the requests the service received. Refusals and dropped connections are scripted before the
 * files are queued, because the upload starts from there. Tests that replace a dependency build a
 * new uploader before connecting, since the tokens are installed into the current one. Idle does
 * not mean success: a paused queue is idle too.
 */
#include "GoogleFixture.h"

#include <qcoro/qcorotimer.h>

#include "WaitFor.h"
#include "delivery/UploadStatus.h"

#include <gmock/gmock.h>

#include <fstream>
#include <regex>

namespace velmora::test {
namespace {

using testing::ElementsAre;

// Reads in binary so that the result can be compared byte for byte with what was uploaded; a file
// that cannot be opened gives an empty string.
std::string read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Expected failures hold the message, the status and two flags that are false when left out. The
// first flag stops the queue instead of retrying, and the second also forgets the connection. So a
// 403 for rate limiting carries neither, a full Drive only the first, and an unrecognized Drive
// 403 both.
TEST(GoogleFailure, FollowsTheTables) {
    const std::string quota =
        R"({"error":{"code":403,"message":"quota","errors":[{"reason":"storageQuotaExceeded"}]}})";
    const struct {
        int status;
        std::string body;
        // Selects the Photos rules, which cover 4xx answers here; a 500 gets the same message with
        // the flag on or off.
        bool photos;
        GoogleFailure want;
        const char* why;
    } cases[] = {
        {429,
         R"({"error":{"message":"slow down"}})",
         false,
         {"Google Drive đang giới hạn lượt tải, thử lại sau\n(Google: slow down)", 429},
         "rate limit with Google's message"},
        {403,
         R"({"error":{"message":"x userRateLimitExceeded"}})",
         false,
         {"Google Drive đang giới hạn lượt tải, thử lại sau\n(Google: x userRateLimitExceeded)", 403},
         "a 403 rate limit retries"},
        {403,
         quota,
         false,
         {"Google Drive của bạn đã đầy — dọn bớt hoặc mua thêm dung lượng Google One, rồi bấm Thử lại", 403, true},
         "a full Drive pauses"},
        {403,
         "accessNotConfigured",
         false,
         {"Google Drive API chưa được bật cho Velmora trên Google Cloud (APIs & Services → Library → Google Drive API "
          "→ Enable)",
          403, true},
         "the API switched off"},
        {403,
         R"({"error":{"message":"M"}})",
         false,
         {"Google Drive từ chối quyền (kết nối lại và cho phép lưu ảnh)\n(Google: M)", 403, true, true},
         "any other 403 forgets the connection"},
        {401, "{}", false, {"Google Drive lỗi 401", 401}, "a second 401"},
        {500, "not json", false, {"Google Drive lỗi 500", 500}, "a body that is not JSON adds nothing"},
        {403,
         "insufficient scopes",
         true,
         {"Chưa có quyền thêm ảnh vào Google Photos — bấm Kết nối lại và cho phép", 403, true},
         "Photos permission"},
        {403, "other", true, {"Google Photos 403", 403, true}, "another Photos 403"},
        {404, "{}", true, {"Google Photos 404", 404, false}, "a Photos 404 is never fatal"},
        {500, "{}", true, {"Google Drive lỗi 500", 500}, "a Photos 5xx falls to the general table"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(GoogleDrive::failure(c.status, QByteArray::fromStdString(c.body), c.photos), c.want);
    }
}

TEST(GoogleRetryAfter, ReadsSecondsAndDatesAndIgnoresTheRest) {
    // A fixed time makes the date cases exact: 07:29:30 is 90 s after 07:28:00, while 07:00:00
    // lies in the past and is raised to zero.
    const QDateTime now(QDate(2026, 10, 21), QTime(7, 28), Qt::UTC);
    const struct {
        const char* header;
        // Zero and no value differ: zero is an answer from the server, no value means the header
        // gave no usable wait.
        std::optional<std::chrono::seconds> want;
        const char* why;
    } cases[] = {
        {"120", std::chrono::seconds(120), "whole seconds"},
        {" 7 ", std::chrono::seconds(7), "spaces around"},
        {"Wed, 21 Oct 2026 07:29:30 GMT", std::chrono::seconds(90), "an HTTP date"},
        {"Wed, 21 Oct 2026 07:00:00 GMT", std::chrono::seconds(0), "a date gone by waits nothing"},
        {"", std::nullopt, "absent"},
        {"-5", std::nullopt, "negative"},
        {"soon", std::nullopt, "neither"},
        {"99999999999999999999999", std::nullopt, "too large to be a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(GoogleDrive::retryAfter(c.header, now), c.want);
    }
}

TEST(GoogleDriveNames, MimeTypesAndIdTokens) {
    EXPECT_EQ(GoogleDrive::mime("IMG_1.JPG"), "image/jpeg");
    EXPECT_EQ(GoogleDrive::mime("a.HEIF"), "image/heic");
    EXPECT_EQ(GoogleDrive::mime("b.tif"), "image/tiff");
    EXPECT_EQ(GoogleDrive::mime("c.png"), "image/png");
    // A name without an extension falls back to JPEG, and the cases above show that upper and
    // lower case are treated alike.
    EXPECT_EQ(GoogleDrive::mime("noextension"), "image/jpeg");
    EXPECT_EQ(GoogleDrive::email("eyJhbGciOiJSUzI1NiJ9.eyJlbWFpbCI6ImFAYi5jIn0.sig"), "a@b.c");
    EXPECT_EQ(GoogleDrive::email("eyJhbGciOiJSUzI1NiJ9.e30.sig"), std::nullopt) << "no email claim";
    EXPECT_EQ(GoogleDrive::email("only-one-part"), std::nullopt);
    EXPECT_EQ(GoogleDrive::email("a.!!!.c"), std::nullopt);
    // The length is that of unpadded base64: 64 bytes are 512 bits, which need 86 characters of 6
    // bits, and 24 bytes fill exactly 32.
    EXPECT_EQ(GoogleDrive::randomURLSafe(64).size(), 86u);
    EXPECT_EQ(GoogleDrive::randomURLSafe(24).size(), 32u);
}

class GoogleDriveTest : public GoogleFixture {};

TEST_F(GoogleDriveTest, FortyFiveFilesGoUpInBatchesAndTheSameNamesReplaceTheirFiles) {
    connect();
    const auto files = makeFiles(45);
    std::vector<int> runDone;
    // The signal also fires when the count has not moved, so only changed values are kept. The 45
    // files then show as steps of 20, 20 and 5.
    QObject::connect(google.get(), &GoogleDrive::changed, [&] {
        if (runDone.empty() || runDone.back() != google->runDone()) runDone.push_back(google->runDone());
    });
    google->enqueue(files, project, "Cưới/Hà Nội", false);
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(google->lastError(), std::nullopt);
    EXPECT_THAT(runDone, ElementsAre(0, 20, 40, 45));
    EXPECT_TRUE(google->queue().empty());

    // The root folder has to be created first, because the project folder names it as its parent.
    // All 45 files share these two folders.
    const auto folders = requestsTo("POST", "/drive/v3/files");
    ASSERT_EQ(folders.size(), 2u);
    const auto root = nlohmann::json::parse(folders[0]["body"].get<std::string>());
    const auto projectFolder = nlohmann::json::parse(folders[1]["body"].get<std::string>());
    EXPECT_EQ(root["name"], "Velmora");
    EXPECT_FALSE(root.contains("parents"));
    // The slash in the project title becomes a dash in the folder name.
    EXPECT_EQ(projectFolder["name"], "Cưới-Hà Nội");
    EXPECT_EQ(projectFolder["parents"][0], defaults->string(kGoogleDriveRootKey).value());
    // Each new file opens its own upload session with a POST that announces size and type before
    // any content is sent.
    const auto sessions = requestsTo("POST", "/upload/drive/v3/files");
    ASSERT_EQ(sessions.size(), 45u);
    EXPECT_EQ(sessions[0]["headers"]["X-Upload-Content-Length"], "3000");
    EXPECT_EQ(sessions[0]["headers"]["X-Upload-Content-Type"], "image/jpeg");

    ASSERT_EQ(google->history().size(), 1u);
    EXPECT_EQ(google->history()[0].count, 45);
    EXPECT_EQ(google->history()[0].files.size(), 45u);
    EXPECT_EQ(google->history()[0].albumTitle, "Cưới-Hà Nội");
    EXPECT_EQ(google->history()[0].albumID, google->album(project)->id);
    const auto uploadedIDs = google->files();
    ASSERT_EQ(uploadedIDs.size(), 45u);
    // Uploaded files are remembered under folder id, slash and file name. That key is how a later
    // export with the same name finds the Drive file it has to replace.
    const std::string key = google->album(project)->id + "/IMG_7_edit.jpg";
    EXPECT_EQ(content(uploadedIDs.at(key)), read(files[7])) << "the Drive file holds the export's bytes";

    // Forgetting the earlier requests lets the counts below speak for the second run alone.
    service.clearRequests();
    // The temporary stream closes at the end of this statement, so the new content is on disk
    // before the file is queued again.
    std::ofstream(files[7], std::ios::binary | std::ios::trunc) << "re-exported";
    google->enqueue(files, project, "Cưới/Hà Nội", false);
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(requestsTo("POST", "/upload/drive/v3/files").size(), 0u);
    // Replacing a file is a PATCH on its existing id, hence the trailing slash in the prefix,
    // while a new file is a POST to the bare path.
    EXPECT_EQ(requestsTo("PATCH", "/upload/drive/v3/files/").size(), 45u);
    EXPECT_EQ(requestsTo("POST", "/drive/v3/files").size(), 0u) << "the folders are remembered";
    EXPECT_EQ(google->files(), uploadedIDs) << "the Drive files keep their ids";
    EXPECT_EQ(content(uploadedIDs.at(key)), "re-exported");
    EXPECT_EQ(service.call("GET", "/test/drive").size(), 47u) << "45 files and two folders, nothing added";
    EXPECT_EQ(google->history().size(), 2u);
}

TEST_F(GoogleDriveTest, AnExpiredAccessTokenIsRenewedOnceAndTheRequestRepeated) {
    connect();
    // The uploader still holds the old access token and its later expiry time, so it learns of the
    // expiry only from a 401.
    service.call("POST", "/test/google/expire");
    const auto refresh = google->tokens()->refresh;
    google->enqueue(makeFiles(2), project, "Cưới", false);
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(google->lastError(), std::nullopt);
    // The fixture gets its tokens from another route, so each request to this one is a renewal.
    EXPECT_EQ(requestsTo("POST", "/token").size(), 1u) << "one 401, one refresh";
    EXPECT_EQ(google->tokens()->refresh, refresh);
    EXPECT_EQ(google->history().at(0).count, 2);
}

TEST_F(GoogleDriveTest, ASecondRefusalAfterTheRenewalIsAnOrdinaryFailure) {
    connect();
    // Two refusals are needed: the first triggers the renewal, the second meets the repeated
    // request and becomes a failure of the batch. The next try finds the script used up and
    // succeeds.
    service.script("POST", "/drive/v3/files", 401, R"({"error":{"code":401,"message":"nope"}})", 2);
    std::vector<std::string> errors;
    // The error is collected while the queue runs, because it is cleared again once the retry has
    // worked.
    QObject::connect(google.get(), &GoogleDrive::changed, [&] {
        if (google->lastError() && (errors.empty() || errors.back() != *google->lastError()))
            errors.push_back(*google->lastError());
    });
    google->enqueue(makeFiles(1), project, "Cưới", false);
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_THAT(errors, ElementsAre("Google Drive: Google Drive lỗi 401\n(Google: nope) — đang thử lại"));
    EXPECT_FALSE(google->paused());
    EXPECT_EQ(requestsTo("POST", "/token").size(), 1u) << "one renewal, not one per refusal";
    EXPECT_EQ(google->lastError(), std::nullopt) << "the retry worked, so the retry line is gone";
    EXPECT_EQ(google->history().at(0).count, 1);
}

TEST_F(GoogleDriveTest, AFullDrivePausesTheQueueAndKeepsItsJobs) {
    connect();
    // The refusal comes at the PUT, after folders and session have been accepted, so the pause has
    // to keep jobs whose upload had already begun.
    service.script("PUT", "/upload/drive/v3/files", 403,
                   R"({"error":{"code":403,"message":"The user's Drive storage quota has been exceeded.",)"
                   R"("errors":[{"reason":"storageQuotaExceeded"}]}})");
    google->enqueue(makeFiles(3), project, "Cưới", false);
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_TRUE(google->paused());
    EXPECT_EQ(google->queue().size(), 3u);
    EXPECT_EQ(google->lastError(),
              "Google Drive của bạn đã đầy — dọn bớt hoặc mua thêm dung lượng Google One, rồi bấm Thử lại");
    EXPECT_TRUE(google->tokens()) << "still connected";

    // The pause lasts until it is lifted by hand; the scripted refusal is spent by then, so all
    // three files go up.
    google->retry();
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_TRUE(google->queue().empty());
    EXPECT_FALSE(google->paused());
    EXPECT_EQ(google->files().size(), 3u);
}

TEST_F(GoogleDriveTest, ABatchFailingThreeTimesIsDroppedAndRecorded) {
    connect();
    // Three refusals must last for three tries of the batch, so a try has to end at its first
    // refused session. If it went on to the other files, one try would use up all the refusals and
    // the next would succeed.
    service.script("POST", "/upload/drive/v3/files", 503, R"({"error":{"code":503,"message":"backend"}})", 3);
    google->enqueue(makeFiles(3), project, "Cưới", false);
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_TRUE(google->queue().empty());
    EXPECT_EQ(google->lastError(), "Google Drive: không tải được 3 ảnh (Google Drive lỗi 503\n(Google: backend))");
    ASSERT_EQ(google->history().size(), 1u);
    // A dropped batch still gets a history entry, with its files counted as failed and none as
    // uploaded.
    EXPECT_EQ(google->history()[0].failed, 3);
    EXPECT_EQ(google->history()[0].count, 0);
    EXPECT_EQ(google->history()[0].albumID, google->album(project)->id);
}

TEST_F(GoogleDriveTest, ARetryWaitsAsLongAsTheServerAsksWithinALimit) {
    std::vector<std::chrono::milliseconds> waits;
    auto made = dependencies();
    // The replacement notes the wait it was asked for but sleeps only 1 ms, so long waits can be
    // checked without spending them.
    made.sleep = [&waits](std::chrono::milliseconds wait) -> QCoro::Task<> {
        waits.push_back(wait);
        co_await QCoro::sleepFor(std::chrono::milliseconds(1));
    };
    // The uploader made in SetUp has the ordinary sleep, so it is replaced before connect()
    // installs the tokens.
    google = std::make_unique<GoogleDrive>(made);
    connect();
    // Posts the script directly in order to add a Retry-After header; an empty value leaves the
    // header out.
    const auto refuse = [&](int status, const std::string& retryAfter) {
        nlohmann::json script{{"method", "POST"},
                              {"path", "/upload/drive/v3/files"},
                              {"status", status},
                              {"body", R"({"error":{"message":"busy"}})"}};
        if (!retryAfter.empty()) script["headers"] = {{"Retry-After", retryAfter}};
        service.call("POST", "/test/script", script);
    };
    // The refusals are served in this order: 7 s is honoured as 7000 ms, and 86400 s is cut to the
    // limit. Two failures stay below the three that would drop the batch, so the third try can
    // still upload the file.
    refuse(429, "7");
    refuse(503, "86400");
    google->enqueue(makeFiles(1), project, "Cưới", false);
    ASSERT_TRUE(waitUntilIdle());

    using std::chrono::milliseconds;
    EXPECT_EQ(waits, (std::vector<milliseconds>{milliseconds(7000), GoogleDrive::kLongestRetryAfter}))
        << "the asked wait, and a day cut to the limit";
    EXPECT_EQ(google->uploaded(), 1) << "the file went up after its waits";
}

TEST_F(GoogleDriveTest, AServerErrorWithoutRetryAfterIsTriedAgainAfterTheUsualWait) {
    std::vector<std::chrono::milliseconds> waits;
    std::vector<std::string> linesWhileWaiting;
    auto made = dependencies();
    // Takes the wait from freshly built dependencies in place of the fixture's 20 ms, so the test
    // sees the real default of 5000 ms.
    made.retryWait = GoogleDrive::Dependencies{}.retryWait;
    made.sleep = [&](std::chrono::milliseconds wait) -> QCoro::Task<> {
        waits.push_back(wait);
        // The retry line has to be read during the wait, since it is gone when the queue has
        // finished.
        linesWhileWaiting.push_back(google->lastError().value_or(""));
        co_await QCoro::sleepFor(std::chrono::milliseconds(1));
    };
    google = std::make_unique<GoogleDrive>(made);
    connect();
    service.script("POST", "/upload/drive/v3/files", 500, R"({"error":{"message":"backend"}})", 1);
    // An HTML body has no message to quote, so the line for the 502 shows only the status, unlike
    // the one for the 500.
    service.script("POST", "/upload/drive/v3/files", 502, "<html>bad gateway</html>", 1);
    google->enqueue(makeFiles(1), project, "Cưới", false);
    ASSERT_TRUE(waitUntilIdle());

    using std::chrono::milliseconds;
    EXPECT_EQ(waits, (std::vector<milliseconds>{milliseconds(5000), milliseconds(5000)}))
        << "five seconds before each new try";
    ASSERT_EQ(linesWhileWaiting.size(), 2u);
    EXPECT_EQ(linesWhileWaiting[0], "Google Drive: Google Drive lỗi 500\n(Google: backend) — đang thử lại");
    EXPECT_EQ(linesWhileWaiting[1], "Google Drive: Google Drive lỗi 502 — đang thử lại");
    EXPECT_EQ(google->uploaded(), 1) << "the third try went through";
    EXPECT_EQ(google->lastError(), std::nullopt) << "the retry line goes with the queue";
}

TEST_F(GoogleDriveTest, ADroppedConnectionResumesAtTheConfirmedByte) {
    connect();
    const auto file = makeFiles(1, (1 << 20) + 100).front();  // five chunks of 256 KiB
    // The connection breaks after 100000 bytes, in the middle of the first chunk, so that the
    // confirmed position is not a chunk boundary.
    service.call("POST", "/test/google/fault",
                 {{"method", "PUT"}, {"path", "/upload/drive/v3/files"}, {"afterBytes", 100000}});
    google->enqueue({file}, project, "Cưới", false);
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(google->lastError(), std::nullopt);
    ASSERT_EQ(google->files().size(), 1u);
    // Because the file is random data, a gap, a repeated part or a wrong offset at the resume
    // would show here.
    EXPECT_EQ(content(google->files().begin()->second), read(file)) << "byte for byte";

    std::vector<std::string> ranges;
    for (const auto& put : requestsTo("PUT", "/upload/drive/v3/files"))
        ranges.push_back(put["headers"]["Content-Range"]);
    const std::string size = std::to_string((1 << 20) + 100);
    ASSERT_GE(ranges.size(), 3u);
    // A chunk is 262144 bytes and ranges include their last byte, so the first ends at 262143. The
    // resumed one takes a full chunk from the confirmed position: 100000 + 262144 - 1 = 362143.
    EXPECT_EQ(ranges[0], "bytes 0-262143/" + size);
    EXPECT_EQ(ranges[1], "bytes */" + size) << "the session is asked how much arrived";
    EXPECT_EQ(ranges[2], "bytes 100000-362143/" + size) << "and the upload goes on from there";
    EXPECT_EQ(requestsTo("POST", "/upload/drive/v3/files").size(), 1u) << "never started again";
    EXPECT_EQ(google->history().at(0).count, 1);
}

TEST_F(GoogleDriveTest, AFolderDeletedOnDriveIsMadeAgain) {
    connect();
    google->enqueue(makeFiles(1), project, "Cưới", false);
    ASSERT_TRUE(waitUntilIdle());
    const std::string old = google->album(project)->id;
    // Deletes the folder behind the uploader's back, so the id it remembers no longer leads
    // anywhere.
    service.call("DELETE", "/test/drive/" + old);
    // Takes the second name, IMG_1_edit.jpg, which has not been uploaded yet; the upload therefore
    // needs the folder rather than an existing file to replace.
    google->enqueue({makeFiles(2)[1]}, project, "Cưới", false);
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(google->lastError(), std::nullopt);
    ASSERT_TRUE(google->album(project));
    EXPECT_NE(google->album(project)->id, old);
}

TEST_F(GoogleDriveTest, PhotosBatchesGoToOneAlbumPerProject) {
    // Scopes are joined by a space, as OAuth writes them, and the Photos scope has to be among
    // them for photosGranted() to hold.
    connect(std::string(GoogleDrive::scope) + " " + GoogleDrive::photosScope);
    EXPECT_TRUE(google->photosGranted());
    google->enqueue(makeFiles(3), project, "Wedding/Day", true);
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(google->lastError(), std::nullopt);
    const auto albums = service.call("GET", "/test/photos");
    ASSERT_EQ(albums.size(), 1u);
    // The service answers with an object rather than an array, so the only album is reached
    // through the iterator's value.
    const auto& album = albums.begin().value();
    EXPECT_EQ(album["title"], "Velmora · Wedding-Day");
    ASSERT_EQ(album["items"].size(), 3u);
    // The third item carrying the third file's name shows that the album keeps the order of the
    // queue.
    EXPECT_EQ(album["items"][2]["filename"], "IMG_2_edit.jpg");
    EXPECT_EQ(requestsTo("POST", "/v1/uploads").size(), 3u);
    const auto uploads = requestsTo("POST", "/v1/uploads");
    EXPECT_EQ(uploads[0]["headers"]["X-Goog-Upload-Protocol"], "raw");
    EXPECT_EQ(google->history().at(0).albumTitle, "Velmora · Wedding-Day");

    // A name not used before gives the second run a real upload, so the unchanged album count
    // cannot come from a skipped file.
    google->enqueue({makeFiles(4)[3]}, project, "Wedding/Day", true);
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(requestsTo("POST", "/v1/albums").size(), 1u) << "the album is remembered";
}

TEST_F(GoogleDriveTest, WithoutTokensNothingRunsAndDisconnectForgetsTheMaps) {
    const auto files = makeFiles(2);
    google->enqueue(files, project, "Cưới", false);
    // Queuing the same two files again adds nothing, while the Photos job for the first file
    // counts separately: 2 + 0 + 1 = 3.
    google->enqueue(files, project, "Cưới", false);
    google->enqueue({files[0]}, project, "Cưới", true);
    EXPECT_EQ(google->queue().size(), 3u) << "a file once per destination kind";
    EXPECT_FALSE(google->running());
    connect();
    google->retry();
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_FALSE(google->album(project) == std::nullopt);

    UploadStatus status;
    // One call is enough to tie the status to the uploader: the disconnect below reaches it
    // without a second report.
    google->report(status);
    EXPECT_TRUE(status.state().connected);
    // Disconnecting drops the tokens, the stored root folder and the maps of albums and files, but
    // not the history.
    google->disconnectAccount();
    EXPECT_FALSE(status.state().connected);
    EXPECT_EQ(google->album(project), std::nullopt);
    EXPECT_TRUE(google->files().empty());
    EXPECT_FALSE(defaults->contains(kGoogleDriveRootKey));
    EXPECT_FALSE(google->history().empty()) << "the history stays";
    EXPECT_TRUE(credentials->items.empty());
}

TEST_F(GoogleDriveTest, TheHistoryFileSurvivesAndGroupsByAlbum) {
    connect();
    google->enqueue(makeFiles(2), project, "Cưới", false);
    ASSERT_TRUE(waitUntilIdle());
    const auto text = read(folder / "history" / "googledrive-history.json");
    // The Z must follow the seconds directly, so a date with fractions or a numeric offset would
    // not match.
    EXPECT_TRUE(
        std::regex_search(text, std::regex(R"("date":"[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}Z")")))
        << "whole seconds in UTC: " << text;
    // A second uploader over the same dependencies acts as a restart: its history comes from the
    // file and its account from the stored credentials.
    GoogleDrive reloaded(dependencies());
    ASSERT_EQ(reloaded.history().size(), 1u);
    EXPECT_EQ(reloaded.history()[0].id, google->history()[0].id);
    EXPECT_EQ(reloaded.history()[0].files, google->history()[0].files);
    EXPECT_EQ(reloaded.account(), "studio@example.test") << "the tokens came back from the credential store";
    const auto groups = reloaded.historyAlbums();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].count, 2);

    // An entry without its other fields makes the history read as empty; the uploader can still be
    // built.
    std::ofstream(folder / "history" / "googledrive-history.json", std::ios::trunc) << R"([{"id":"x"}])";
    EXPECT_TRUE(GoogleDrive(dependencies()).history().empty());
}

TEST_F(GoogleDriveTest, SignInWithPKCEInstallsTokensAndStartsTheQueue) {
    auto made = dependencies();
    // Plays the browser: it requests the sign-in page and follows the redirect, where the
    // fixture's own opener just returns false.
    made.openURL = [](const QUrl& url) {
        QNetworkReply* reply = API::network().get(QNetworkRequest(url));  // the browser follows the redirect
        QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
        return true;
    };
    google = std::make_unique<GoogleDrive>(made);
    // Queued before there are tokens, so the job waits and can show that signing in starts the
    // queue without retry().
    google->enqueue(makeFiles(1), project, "Cưới", false);
    bool done = false, connected = false;
    // The uploader and the flags are passed as parameters because the lambda is a temporary that
    // is gone after this statement. Captures would be lost with it while the coroutine is still
    // suspended; the parameters live in the coroutine's frame.
    [[maybe_unused]] auto task = [](GoogleDrive& drive, bool& done, bool& connected) -> QCoro::Task<> {
        connected = co_await drive.connectAccount(true);
        done = true;
    }(*google, done, connected);
    // Waits for the end of the attempt, not for its success, so a refused sign-in fails at the
    // next line with its error text.
    ASSERT_TRUE(test::waitFor([&] { return done; }, 10000));
    ASSERT_TRUE(connected) << google->lastError().value_or("");
    EXPECT_EQ(google->account(), "google.user@example.test");
    EXPECT_TRUE(google->photosGranted());
    const auto exchange = requestsTo("POST", "/token");
    ASSERT_EQ(exchange.size(), 1u);
    EXPECT_THAT(exchange[0]["body"].get<std::string>(), testing::HasSubstr("grant_type=authorization_code"));
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(google->files().size(), 1u) << "the waiting queue went up after the sign-in";
}

}  // namespace
}  // namespace velmora::test
