// The scenarios' own records read through the real API::request against the local test service,
// whose replies the tests script: what decodes, what throws, and what goes on the wire.

#include "ScenarioRequests.h"
#include "TestService.h"

#include <gmock/gmock.h>

#include <qcoro/qcorotask.h>

#include <functional>
#include <string>

namespace velmora {
namespace {

using testing::ElementsAre;

// Runs requests against a local service that gives scripted replies. A reply has two layers: the
// outer one is false when the request threw, the inner one is empty when the service answered
// null. Tests therefore check both before they read a record.
class ScenarioRecords : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(service.running()); }

    // The next request of the path gets this reply; the task is then run to its end.
    template <class Record>
    API::Reply<std::optional<Record>> reply(const std::string& method, const std::string& path, int status,
                                            const std::string& body, scenario::Direct<Record> (*send)()) {
        // Scripted before send() is called, so the reply is in place when the request arrives.
        // waitFor then runs the event loop until the task finishes.
        service.script(method, path, status, body);
        return QCoro::waitFor(send());
    }

    // Declared before the environment variable below, whose value is this service's address;
    // destruction goes the other way round, so the service outlives the variable.
    test::TestService service;
    test::ScopedEnvironment api{"VELMORA_API", service.baseURL()};
};

// Plain functions without parameters, because reply() takes a function pointer and works out the
// record type from it. The fixed ids must match the paths the tests script: "g1" goes with
// /v1/gallery/g1, "c1" with /v1/q/c1 and "k1" with /v1/g/k1.
scenario::Direct<facelive::D> album() { return scenario::faceAlbum("tok.en", "g1"); }
scenario::Direct<deliverytest::GV> guest() { return scenario::delivery::guestPage("c1"); }
scenario::Direct<deliverytest::LV> edited() { return scenario::delivery::editFeed("c1", 1); }
scenario::Direct<deliverytest::GQ> removal() { return scenario::delivery::firstRemovalPoll("c1"); }
scenario::Direct<deliverytest::View> client() { return scenario::delivery::clientPage("k1"); }

TEST_F(ScenarioRecords, OptionalFieldsMayBeMissingAndExtraKeysAreIgnored) {
    // An empty object is still a record: both layers are true, the list is empty and the flag is
    // off.
    const auto bare = reply("GET", "/v1/gallery/g1", 200, "{}", album);
    ASSERT_TRUE(bare && *bare);
    EXPECT_TRUE((*bare)->photos().empty());
    EXPECT_FALSE((*bare)->facesOn());

    // Covers null, absent, 2 and 1 for the same key in one reply, with the unknown key "x" beside
    // them.
    const auto files =
        reply("GET", "/v1/gallery/g1", 200,
              R"({"faces":true,"files":[{"i":0,"fx":null},{"i":1},{"i":2,"fx":2},{"i":3,"fx":1}],"x":[]})", album);
    ASSERT_TRUE(files && *files);
    EXPECT_TRUE((*files)->facesOn());
    std::vector<bool> done;
    for (const facelive::File& file : (*files)->photos()) done.push_back(file.facesDone());
    EXPECT_THAT(done, ElementsAre(false, false, false, true)) << "only fx 1 is done";

    const auto noBrand = reply("GET", "/v1/q/c1", 200, R"({"photos":[{"i":4,"f":1,"n":"a.jpg"}],"seq":9})", guest);
    ASSERT_TRUE(noBrand && *noBrand);
    EXPECT_FALSE((*noBrand)->brand);
    EXPECT_THAT((*noBrand)->photos, ElementsAre(deliverytest::GV::P{4, 1}));
    const auto named = reply("GET", "/v1/q/c1", 200, R"({"photos":[],"brand":{"name":"Studio"}})", guest);
    ASSERT_TRUE(named && *named && (*named)->brand);
    EXPECT_EQ((*named)->brand->name, "Studio");
    EXPECT_FALSE((*named)->brand->logo);

    // The outer layer is true and the inner one empty, which keeps "nothing there" apart from a
    // failed request.
    const auto none = reply("GET", "/v1/g/k1", 200, "null", client);
    ASSERT_TRUE(none) << "a null reply is no record, not an error";
    EXPECT_FALSE(*none);
}

// Each case leaves out one required key or gives it the wrong type, and a single bad entry in a
// list fails the whole reply. The lambdas hold the calls back until the loop, so each reply is
// scripted just before its own request.
TEST_F(ScenarioRecords, ARequiredFieldMissingMakesTheRequestThrow) {
    const struct {
        const char* why;
        std::function<bool()> decodes;
    } cases[] = {
        {"an LP without s",
         [&] { return bool(reply("GET", "/v1/q/c1", 200, R"({"photos":[{"i":1,"n":"a.jpg"}]})", edited)); }},
        {"a GQ without seq", [&] { return bool(reply("GET", "/v1/q/c1", 200, R"({"photos":[{"s":3}]})", removal)); }},
        {"a File without i",
         [&] { return bool(reply("GET", "/v1/gallery/g1", 200, R"({"files":[{"fx":1}]})", album)); }},
        {"an index that is text",
         [&] { return bool(reply("GET", "/v1/g/k1", 200, R"({"photos":[{"i":"1","n":"a"}]})", client)); }},
    };
    for (const auto& c : cases) EXPECT_FALSE(c.decodes()) << c.why;
    // The same request with the key present decodes, which shows that the missing "seq" made the
    // earlier case fail and not the path or the extra key "i".
    const auto complete = reply("GET", "/v1/q/c1", 200, R"({"photos":[{"s":3,"i":1}],"seq":4})", removal);
    ASSERT_TRUE(complete && *complete);
    EXPECT_EQ((*complete)->seq, 4);
    EXPECT_THAT((*complete)->photos, ElementsAre(deliverytest::GQ::P{3}));
}

// The text comes from "message" when the body has one, otherwise from "error"; a body that is not
// JSON gives the general text for an unknown error. The status is kept next to it, so the whole
// failure is compared.
TEST_F(ScenarioRecords, ARefusalThrowsTheServicesMessage) {
    const struct {
        const char* body;
        const char* message;
    } cases[] = {
        {R"({"error":"không có album"})", "không có album"},
        {R"({"error":"e","message":"m"})", "m"},
        {"<html>not found</html>", "lỗi không rõ"},
    };
    for (const auto& c : cases) {
        const auto refused = reply("GET", "/v1/q/c1", 404, c.body, guest);
        // Has to stop the test here, because error() below is only meaningful on a reply that
        // failed.
        ASSERT_FALSE(refused) << c.body;
        const API::Failure* failure = API::asFailure(refused.error());
        ASSERT_TRUE(failure) << c.body;
        EXPECT_EQ(*failure, API::Failure::http(404, c.message));
    }
}

TEST_F(ScenarioRecords, EachRequestGoesOutInItsOwnShape) {
    // Empties the log so that the indices 0 to 2 below are the three requests sent here, in order.
    // No reply is scripted, as only the outgoing side is looked at.
    service.clearRequests();
    QCoro::waitFor(scenario::faceAlbum("tok.en", "g/1"));
    QCoro::waitFor(scenario::delivery::heart("k1", {7, true}));
    QCoro::waitFor(scenario::delivery::removalPollAfter("c1", 12));
    const nlohmann::json log = service.requests();
    // Stops before the indexing below: a const JSON array does not check its bounds.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0]["method"], "GET");
    EXPECT_EQ(log[0]["target"], "/v1/gallery/g%2F1") << "an id is one path segment";
    EXPECT_EQ(log[0]["authorization"], "Bearer tok.en");
    EXPECT_EQ(log[1]["method"], "POST");
    EXPECT_EQ(log[1]["target"], "/v1/g/k1/heart");
    EXPECT_EQ(log[1]["contentType"], "application/json");
    // Compared as parsed JSON, so neither key order nor spacing in the body matters.
    EXPECT_EQ(nlohmann::json::parse(log[1]["body"].get<std::string>()), nlohmann::json({{"i", 7}, {"on", true}}));
    EXPECT_TRUE(log[1]["authorization"].is_null()) << "the guest and the client carry no token";
    EXPECT_EQ(log[2]["target"], "/v1/q/c1?after=12");
    EXPECT_EQ(log[2]["body"], "");
    EXPECT_TRUE(log[2]["contentType"].is_null());
}

}  // namespace
}  // namespace velmora
