/*
 * Drives the community calls against the local test service and checks both sides: the requests
 * the service logged (target, token, body) and the value or error each call returned. Tests first
 * seed or share an item, then use its id in later calls. Failures are provoked by scripted
 * replies, broken bodies, dropped connections and an unreachable address, and compared as the
 * sentence shown to the user.
 */
#include "presets/CommunityAPI.h"

#include "CommunityFixture.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

class CommunityAPITest : public test::CommunityFixture {};

TEST_F(CommunityAPITest, ListsWithTheTokenOnlyWhenThereIsOne) {
    seed("Teal", "lut", {{"createdAt", "2024-05-02T00:00:00Z"}});
    seed("Preset");
    const auto signedOut =
        QCoro::waitFor(CommunityAPI::list(CommunityKind::LUT, CommunitySort::Popular, "", false, 60, std::nullopt));
    ASSERT_TRUE(signedOut) << CommunityAPI::message(signedOut.error());
    auto sent = service.requests("GET", "/v1/community/items");
    ASSERT_EQ(sent.size(), 1u);
    // The empty search text and the false flag leave no q or mine in the query, while the offset
    // of 60 passes through unchanged.
    EXPECT_EQ(sent[0]["target"], "/v1/community/items?kind=lut&sort=popular&limit=30&offset=60");
    EXPECT_TRUE(sent[0]["authorization"].is_null());

    const auto page =
        QCoro::waitFor(CommunityAPI::list(CommunityKind::LUT, CommunitySort::New, " Teal ", true, 0, token));
    ASSERT_TRUE(page);
    sent = service.requests("GET", "/v1/community/items");
    // The log was not cleared, so index 1 is the second call. The search text " Teal " arrives
    // trimmed as q=Teal.
    EXPECT_EQ(sent[1]["target"], "/v1/community/items?kind=lut&sort=new&limit=30&offset=0&q=Teal&mine=1");
    EXPECT_EQ(sent[1]["authorization"], "Bearer " + token);
}

TEST_F(CommunityAPITest, PutsItemIdsIntoPathsPercentEncoded) {
    // The id holds a space, a slash and a question mark. Unencoded, the slash would add a path
    // segment and the question mark would start a query; they must arrive as %20, %2F and %3F.
    const std::string id = seed("Encoded", "photo_preset", {{"id", "a b/c?d"}, {"payload", "{}"}});
    QCoro::waitFor(CommunityAPI::item(id, std::nullopt));
    QCoro::waitFor(CommunityAPI::like(id, false, token));
    // Percent-encoding leaves dots as they are, so ".." would still mean the parent path. That is
    // why three calls are made but two requests expected.
    QCoro::waitFor(CommunityAPI::countDownload(".."));
    std::vector<std::string> targets;
    for (const auto& request : service.requests()) targets.push_back(request["target"]);
    ASSERT_EQ(targets.size(), 2u) << "an id of \"..\" is refused before anything is sent";
    EXPECT_EQ(targets[0], "/v1/community/items/a%20b%2Fc%3Fd");
    EXPECT_EQ(targets[1], "/v1/community/items/a%20b%2Fc%3Fd/unlike");
}

TEST_F(CommunityAPITest, SharesLikesReportsCountsAndDeletes) {
    const auto id = QCoro::waitFor(CommunityAPI::share(
        CommunityAPI::NewItem{
            CommunityKind::Preset, "Ấm áp", "Cho cưới", {"cưới"}, R"({"format":"velmora.preset"})", std::nullopt},
        token));
    ASSERT_TRUE(id) << CommunityAPI::message(id.error());
    const auto shared = json::parse(service.requests("POST", "/v1/community/items")[0]["body"].get<std::string>());
    // A thumbnail that was not given is left out of the body altogether, not sent as null.
    EXPECT_FALSE(shared.value().contains("thumbnail"));

    const auto fetched = QCoro::waitFor(CommunityAPI::item(*id, token));
    ASSERT_TRUE(fetched);
    EXPECT_TRUE(fetched->mine);
    EXPECT_EQ(fetched->payload, R"({"format":"velmora.preset"})");
    EXPECT_EQ(fetched->author.name.find('@'), std::string::npos) << "the author is never the account's address";

    const auto liked = QCoro::waitFor(CommunityAPI::like(*id, true, token));
    ASSERT_TRUE(liked);
    EXPECT_TRUE(liked->liked);
    EXPECT_EQ(liked->likes, 1);

    EXPECT_TRUE(QCoro::waitFor(CommunityAPI::report(*id, "spam", token)));
    EXPECT_EQ(service.requests("POST", "/v1/community/items/" + *id + "/report")[0]["body"], R"({"reason":"spam"})");

    // The returned value is the new total: 1 for an item shared a moment ago. The call takes no
    // token.
    EXPECT_EQ(QCoro::waitFor(CommunityAPI::countDownload(*id)), 1);
    EXPECT_TRUE(service.requests("POST", "/v1/community/items/" + *id + "/download")[0]["authorization"].is_null())
        << "a download count never carries the token";

    EXPECT_TRUE(QCoro::waitFor(CommunityAPI::remove(*id, token)));
    // Fetching the removed item must fail, and the text comes from that failure.
    EXPECT_EQ(CommunityAPI::message(QCoro::waitFor(CommunityAPI::item(*id, token)).error()), "không tìm thấy");
}

TEST_F(CommunityAPITest, SendsComparePicturesThatSucceedOnlyOn200) {
    const auto id = QCoro::waitFor(CommunityAPI::share(
        CommunityAPI::NewItem{CommunityKind::Preset, "Before/after", "", {}, "{}", std::nullopt}, token));
    ASSERT_TRUE(id);
    // The length is given explicitly: four bytes from the escapes and five from " tiny" make the 9
    // that the service reports below.
    const QByteArray jpeg("\xFF\xD8\xFF\xE0 tiny", 9);
    const std::string path = "/v1/community/items/" + *id + "/before";
    EXPECT_TRUE(QCoro::waitFor(CommunityAPI::sendCompare(*id, CommunityAPI::Picture::Before, jpeg, token)));
    const auto sent = service.requests("POST", path);
    EXPECT_EQ(sent[0]["contentType"], "image/jpeg");
    EXPECT_EQ(sent[0]["body"], "<9 bytes>");

    // A 201 is a success in HTTP but counts as a failure here. A message in the body is shown as
    // it stands; without one, as with "{}" or an empty body, the fixed sentence is used.
    const struct {
        int status;
        std::string body;
        std::string message;
    } refusals[] = {
        {201, "{}", "Chưa gửi được ảnh trước / sau"},
        {500, R"({"message":"ảnh quá lớn"})", "ảnh quá lớn"},
        {500, "", "Chưa gửi được ảnh trước / sau"},
    };
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.status);
        service.script("POST", path, c.status, c.body);
        const auto outcome = QCoro::waitFor(CommunityAPI::sendCompare(*id, CommunityAPI::Picture::Before, jpeg, token));
        ASSERT_FALSE(outcome);
        EXPECT_EQ(CommunityAPI::message(outcome.error()), c.message);
    }
}

TEST_F(CommunityAPITest, TurnsEveryFailureIntoOneSentence) {
    const std::string path = "/v1/community/items";
    // A 401 gets its own sentence even when the body has a message, whereas a 500 shows the
    // server's message. With status 200 the body must still decode: a single item with a number
    // for its id fails the whole page.
    const struct {
        nlohmann::json fault;
        std::string message;
        const char* why;
    } cases[] = {
        {{{"status", 401}, {"body", R"({"message":"whatever the server says"})"}},
         "Phiên đăng nhập đã hết hạn, hãy đăng nhập lại.",
         "401"},
        {{{"status", 500}, {"body", R"({"message":"Đang bảo trì"})"}}, "Đang bảo trì", "the server's message alone"},
        {{{"status", 200}, {"body", R"({"items":[{"id":1}],"hasMore":false})"}},
         "Dữ liệu từ máy chủ không hợp lệ.",
         "an item that does not decode"},
        {{{"status", 200}, {"body", "{not json"}}, "Dữ liệu từ máy chủ không hợp lệ.", "malformed JSON"},
        {{{"body", R"({"items":[)"}, {"dropAfterBytes", 4}},
         "Không kết nối được máy chủ. Thử lại sau nhé.",
         "a dropped connection"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Set before the call, so that the next list request meets this case's fault.
        fault("GET", path, c.fault);
        const auto page =
            QCoro::waitFor(CommunityAPI::list(CommunityKind::Preset, CommunitySort::New, "", false, 0, token));
        ASSERT_FALSE(page);
        EXPECT_EQ(CommunityAPI::message(page.error()), c.message);
    }
    // Comes after the loop, whose cases need the test service to answer. The override lasts to the
    // end of the test.
    test::ScopedEnvironment offline("VELMORA_API", test::kUnreachableService);
    const auto refused =
        QCoro::waitFor(CommunityAPI::list(CommunityKind::Preset, CommunitySort::New, "", false, 0, std::nullopt));
    // No connection at all gives the same sentence as one dropped midway.
    EXPECT_EQ(CommunityAPI::message(refused.error()), "Không kết nối được máy chủ. Thử lại sau nhé.");
}

}  // namespace
}  // namespace velmora
