/*
 * Checks how a community item becomes a preset in the user's library. Each test seeds an item on
 * the local service, downloads it into a machine made by the account fixture, then compares the
 * resulting preset or error message with the requests the service received. The download count is
 * sent separately from the fetch, so tests wait for it before they clear the log or finish.
 */
#include "presets/CommunityLibrary.h"

#include "presets/PackedLUT.h"

#include "AccountFixture.h"
#include "LUTFixture.h"
#include "NetworkIdle.h"
#include "edit/Preset.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "service/Api.h"

#include <gtest/gtest.h>

#include <qcoro/qcorotask.h>

namespace velmora {
namespace {

class CommunityDownloadTest : public test::AccountFixture {
protected:
    // Puts the full item on the service but returns just its id, kind and title, so the payload
    // has to be fetched by the download. With no payload given, the key is absent from the stored
    // item.
    CommunityItem seeded(const std::string& title, const std::string& kind, const std::optional<std::string>& payload) {
        nlohmann::json item{{"kind", kind},
                            {"title", title},
                            {"description", ""},
                            {"tags", nlohmann::json::array()},
                            {"downloads", 0},
                            {"likes", 0},
                            {"createdAt", "2024-05-01T10:20:30Z"},
                            {"author", {{"name", "Lan"}}}};
        if (payload) item["payload"] = *payload;
        const std::string id = service.call("POST", "/test/community/items", {{"item", item}})["id"];
        CommunityItem listed;
        listed.id = id;
        listed.kind = kind;
        listed.title = title;
        return listed;
    }
    static std::string presetPayload(double exposure) {
        EditSettings settings;
        settings.basic.exposure = exposure;
        return json::encode(SharedPresetPayload::make("Gửi", settings).value()).value();
    }
    // Gives an empty string on success, so it can be streamed into an assertion whatever the
    // outcome.
    std::string message(const tl::expected<Preset, API::Error>& outcome) {
        return outcome ? std::string() : API::describe(outcome.error());
    }
};

TEST_F(CommunityDownloadTest, DownloadsAnItemOnceAndCountsIt) {
    Machine a = machine("A");
    const CommunityItem item = seeded("Ấm áp", "photo_preset", presetPayload(0.6));
    const auto first =
        QCoro::waitFor(community::download(*a.library->presetUse(), *a.library->navigation(), item, token));
    ASSERT_TRUE(first) << message(first);
    // The payload was made under another name, so this shows that the preset is named after the
    // item's title.
    EXPECT_EQ(first->name, "Ấm áp");
    EXPECT_EQ(first->settings.basic.exposure, 0.6);
    EXPECT_EQ(first->settings.presetSource, "community");
    // The count may still be on its way when download returns, hence a wait and not a direct look
    // at the log.
    ASSERT_TRUE(waitForRequests("POST", "/v1/community/items/" + item.id + "/download", 1));
    EXPECT_EQ(service.requests("GET", "/v1/community/items/" + item.id).size(), 1u);
    // Without this wait the first count could still be under way at the requestsUnderWay check
    // below and be taken for traffic of the second download.
    ASSERT_TRUE(QTest::qWaitFor([] { return !requestsUnderWay(); }, 30000)) << "the count's reply is in";

    // Empties the log so that the final check sees requests of the second download alone.
    service.clearRequests();
    const auto second =
        QCoro::waitFor(community::download(*a.library->presetUse(), *a.library->navigation(), item, token));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->id, first->id);
    EXPECT_FALSE(requestsUnderWay());
    EXPECT_TRUE(service.requests().empty()) << "a second download sends nothing";
}

TEST_F(CommunityDownloadTest, DownloadsALUTIntoTheStore) {
    Machine a = machine("A");
    test::LUTStoreFolder store(testName());
    const std::string text = test::identityCube(2, "downloaded lut");
    SharedLUTPayload payload;
    payload.lut = SharedLUT{"0000000000000000", "Teal", packed::pack(text).value()};
    const CommunityItem item = seeded("Teal", "lut", json::encode(payload).value());
    // No token is passed: a LUT can be downloaded signed out, and the download is still counted.
    const auto preset =
        QCoro::waitFor(community::download(*a.library->presetUse(), *a.library->navigation(), item, std::nullopt));
    ASSERT_TRUE(preset) << message(preset);
    // The expected id is computed from the cube text itself, not copied from the payload, so
    // packing and unpacking must give back the same text.
    EXPECT_EQ(preset->downloadedLUT(), (LUTRef{LUTStore::id(text), "Teal", 100})) << "stored under its own id";
    EXPECT_TRUE(LUTStore::shared().has(LUTStore::id(text)));
    EXPECT_TRUE(waitForRequests("POST", "/v1/community/items/" + item.id + "/download", 1));
    EXPECT_TRUE(test::waitForNetworkIdle()) << "the download count's call ends";
}

TEST_F(CommunityDownloadTest, FailsWithTheUsersMessageAndCountsNothing) {
    Machine a = machine("A");
    test::LUTStoreFolder store(testName());
    SharedLUTPayload unreadable;
    // This payload encodes and decodes as JSON, but its LUT data cannot be unpacked. It therefore
    // gets past the decoding step and ends in the LUT message, not the general one used for the
    // garbled items.
    unreadable.lut = SharedLUT{"0000000000000000", "Hỏng", "not packed"};
    // The cases fail at successive points: no payload, a payload lacking its fields, a JSON array
    // in place of an object, and LUT data that does not unpack.
    const struct {
        CommunityItem item;
        std::string message;
    } cases[] = {
        {seeded("Empty", "photo_preset", std::nullopt), "Preset trống"},
        {seeded("Garbled", "photo_preset", R"({"format":"velmora.preset"})"),
         "Preset này không đọc được (có thể cần bản Velmora Photo mới hơn)."},
        {seeded("Garbled LUT", "lut", "[]"), "Preset này không đọc được (có thể cần bản Velmora Photo mới hơn)."},
        {seeded("Broken LUT", "lut", json::encode(unreadable).value()), "LUT này không đọc được"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item.title);
        const auto outcome =
            QCoro::waitFor(community::download(*a.library->presetUse(), *a.library->navigation(), c.item, token));
        ASSERT_FALSE(outcome);
        EXPECT_EQ(message(outcome), c.message);
    }
    const CommunityItem original = seeded("Original", "photo_preset", presetPayload(0.3));
    // Same settings as the original but a different id and title, so a match can come from the
    // settings alone.
    const CommunityItem twin = seeded("Twin", "photo_preset", presetPayload(0.3));
    ASSERT_TRUE(
        QCoro::waitFor(community::download(*a.library->presetUse(), *a.library->navigation(), original, token)));
    ASSERT_TRUE(waitForRequests("POST", "/v1/community/items/" + original.id + "/download", 1));
    service.clearRequests();
    const auto same =
        QCoro::waitFor(community::download(*a.library->presetUse(), *a.library->navigation(), twin, token));
    ASSERT_TRUE(same) << "the same settings: the existing preset";
    EXPECT_EQ(same->name, "Original");
    // The user is told the name of the preset already there, not the title of the item just
    // chosen.
    EXPECT_EQ(a.library->navigation()->lastMessage(), "Preset “Original” đã có trong mục Preset");
    // The twin must be fetched once, since its settings are known only from its payload.
    // Downloading the very same item again, as in the first test, needs no request.
    EXPECT_EQ(service.requests("GET", "/v1/community/items/" + twin.id).size(), 1u);
    EXPECT_TRUE(service.requests("POST", "/v1/community/items/" + twin.id + "/download").empty())
        << "nothing added, nothing counted";
}

}  // namespace
}  // namespace velmora
