// The test service's fault plan: the faults it injects follow from its seed, land on the routes
// its rules name and nowhere else, and a reply lost after its route ran leaves the route's work.
#include "LiveShareFixture.h"
#include "WaitFor.h"

#include <httplib.h>

#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace velmora::test {
namespace {

using nlohmann::json;

class FaultPlanTest : public LiveShareFixture {
protected:
    void plan(std::uint64_t seed, double drop, double error, double stall, int stallMs = 200, double rate = 0) {
        const json rule = {
            {"prefix", "/v1/gallery/"}, {"drop", drop}, {"error", error}, {"stall", stall}, {"stallMs", stallMs}};
        const json reply =
            service.call("POST", "/test/faults", {{"seed", seed}, {"rules", {rule}}, {"uplinkBytesPerSecond", rate}});
        ASSERT_EQ(reply.value("ok", false), true) << reply.dump();
    }
    // What each of `count` announcements of new photos met: a status, "Retry-After" beside it, or
    // "lost" for a connection that went down.
    std::vector<std::string> announce(int count, const std::string& prefix = "U") {
        std::vector<std::string> outcomes;
        httplib::Client client("127.0.0.1", service.port());
        client.set_read_timeout(10, 0);
        const httplib::Headers headers{{"Authorization", "Bearer " + token}};
        for (int i = 0; i < count; ++i) {
            const json body = {
                {"items", {{{"uid", prefix + std::to_string(i)}, {"name", "a.jpg"}, {"t", 1}, {"v", 1}}}}};
            const auto result =
                client.Post(("/v1/gallery/" + album + "/add").c_str(), headers, body.dump(), "application/json");
            if (!result || json::parse(result->body, nullptr, false).is_discarded()) outcomes.push_back("lost");
            else
                outcomes.push_back(std::to_string(result->status) +
                                   (result->has_header("Retry-After") ? " Retry-After" : ""));
        }
        return outcomes;
    }
    json log() { return service.call("GET", "/test/faults")["log"]; }
};

TEST_F(FaultPlanTest, TheSameSeedInjectsTheSameFaultsAndEveryKindComes) {
    plan(7, 0.3, 0.3, 0);
    const auto first = announce(80);
    const json firstLog = log();
    plan(7, 0.3, 0.3, 0);  // the same plan again: the attempts count from the start
    EXPECT_EQ(announce(80), first);
    plan(8, 0.3, 0.3, 0);
    EXPECT_NE(announce(80), first);

    std::map<std::string, int> kinds;
    for (const auto& outcome : first) ++kinds[outcome];
    EXPECT_GT(kinds["lost"], 8);
    EXPECT_GT(kinds["500"] + kinds["503"], 2);
    EXPECT_GT(kinds["500 Retry-After"] + kinds["503 Retry-After"], 2);
    EXPECT_GT(kinds["200"], 16);
    std::map<std::string, int> logged;
    for (const auto& entry : firstLog) ++logged[entry["fault"].get<std::string>()];
    EXPECT_EQ(logged["drop-before"] + logged["drop-after"], kinds["lost"]);
    EXPECT_EQ(logged["error"] + logged["error-retry-after"], 80 - kinds["200"] - kinds["lost"]);
}

TEST_F(FaultPlanTest, ALostReplyKeepsTheRoutesWorkAndOtherRoutesAreNeverHit) {
    plan(11, 1, 0, 0);
    const auto outcomes = announce(12, "L");
    for (const auto& outcome : outcomes) EXPECT_EQ(outcome, "lost");
    EXPECT_TRUE(service.call("GET", "/test/uploads/albums/" + album)["items"].is_array());
    std::set<std::string> held;
    const json items = stored(album)["items"];
    for (const auto& item : items) held.insert(item["uid"].get<std::string>());
    int before = 0, after = 0;
    const json injected = log();
    ASSERT_EQ(injected.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        const json& entry = injected[std::size_t(i)];
        const bool kept = held.contains("L" + std::to_string(i));
        if (entry["fault"] == "drop-after") {
            ++after;
            EXPECT_TRUE(kept) << i << ": the route ran, its reply was lost";
        } else {
            ++before;
            EXPECT_FALSE(kept) << i << ": the request never reached its route";
        }
    }
    EXPECT_GT(before, 0);
    EXPECT_GT(after, 0);

    // Routes outside the rules, and the controls, answer as always.
    EXPECT_TRUE(service.call("GET", "/test/uploads/albums/" + album).is_object());
    EXPECT_EQ(log().size(), 12u);
    service.call("DELETE", "/test/faults");
    EXPECT_EQ(announce(3, "M"), (std::vector<std::string>(3, "200")));
}

TEST_F(FaultPlanTest, AStallEndsTheConnectionAfterItsTimeAndTheUplinkIsShared) {
    plan(3, 0, 0, 1, 300);
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(announce(1), std::vector<std::string>{"lost"});
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
    EXPECT_EQ(log()[0]["fault"], "stall");

    // 100 kB a second: three announcements of 40 kB each take at least 1.2 s between them.
    plan(3, 0, 0, 0, 0, 100'000);
    const std::string filler(40'000, 'x');
    start = std::chrono::steady_clock::now();
    for (int i = 0; i < 3; ++i) {
        httplib::Client client("127.0.0.1", service.port());
        const json body = {{"items", {{{"uid", "S" + std::to_string(i)}, {"name", filler}}}}};
        const auto result =
            client.Post(("/v1/gallery/" + album + "/add").c_str(),
                        httplib::Headers{{"Authorization", "Bearer " + token}}, body.dump(), "application/json");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 200);
    }
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1200));
}

// A venue's stalls hold their connections for long; the service still answers everyone else.
// Its workers were once as many as the cores, and a few dozen stalls took them all.
TEST_F(FaultPlanTest, ManyStallsAtOnceLeaveTheServiceAnsweringOthers) {
    constexpr int kStallMs = 8000;
    plan(5, 0, 0, 1, kStallMs);
    constexpr int kStalls = 64;
    std::vector<std::thread> stalled;
    for (int i = 0; i < kStalls; ++i)
        stalled.emplace_back([this, i] {
            httplib::Client client("127.0.0.1", service.port());
            // Waits as long as the stall, so that no request is given up before the service took it,
            // however slowly a loaded machine schedules the senders.
            client.set_read_timeout(kStallMs / 1000, 0);
            client.Post(
                ("/v1/gallery/" + album + "/add").c_str(), httplib::Headers{{"Authorization", "Bearer " + token}},
                json{{"items", {{{"uid", "W" + std::to_string(i)}, {"name", "a.jpg"}}}}}.dump(), "application/json");
        });
    // Each stall is logged as it starts: all of them at once means each had a worker of its own.
    const bool allStalled = test::waitFor([&] { return log().size() == std::size_t(kStalls); }, kStallMs / 2);
    EXPECT_TRUE(allStalled) << log().size() << " of " << kStalls << " stalls started";
    httplib::Client other("127.0.0.1", service.port());
    other.set_read_timeout(3, 0);
    const auto answered = other.Get("/v1/me", httplib::Headers{{"Authorization", "Bearer " + token}});
    for (std::thread& thread : stalled) thread.join();
    ASSERT_TRUE(answered) << "a request outside the plan went unanswered while the stalls lasted";
    EXPECT_EQ(answered->status, 200);
}

TEST_F(FaultPlanTest, APlanThatCannotBeReadIsRefusedAndTheOldOneStays) {
    plan(5, 0, 1, 0);
    for (const json& bad : {json::array(), json{{"rules", {{{"drop", 0.5}}}}},
                            json{{"rules", {{{"prefix", "/v1/"}, {"drop", 0.7}, {"error", 0.7}}}}}, json{{"seed", "x"}},
                            json{{"uplinkBytesPerSecond", -1}}}) {
        httplib::Client client("127.0.0.1", service.port());
        const auto result = client.Post("/test/faults", bad.dump(), "application/json");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 400) << bad.dump();
    }
    const auto outcome = announce(1);
    EXPECT_TRUE(outcome[0].starts_with("50")) << outcome[0];
}

// A copy whose client broke off partway (its own time-out, a kill) is not stored, as a real
// store keeps no partial object: "done" then finds the photo lacking it.
TEST_F(FaultPlanTest, ACopyBrokenOffPartwayIsNotStored) {
    const std::string path = "/storage/" + album + "/1/v";
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(std::uint16_t(service.port()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        const std::string head = "PUT " + path +
                                 " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: image/jpeg\r\n"
                                 "Content-Length: 1000\r\n\r\n" +
                                 std::string(100, 'x');
        ASSERT_EQ(::send(fd, head.data(), head.size(), MSG_NOSIGNAL), ssize_t(head.size()));
        ::close(fd);
    }
    ASSERT_TRUE(test::waitFor([&] { return !service.requests("PUT", path).empty(); }, 10000));
    EXPECT_TRUE(blob(album + "/1/v").empty());

    // A whole one is.
    httplib::Client client("127.0.0.1", service.port());
    const auto result = client.Put(path.c_str(), std::string(1000, 'y'), "image/jpeg");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(blob(album + "/1/v"), std::string(1000, 'y'));
}

}  // namespace
}  // namespace velmora::test
