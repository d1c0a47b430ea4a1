/*
 * Checks how commands reach the camera and what comes back: the result word taken from a reply,
 * the retries while the camera is busy, and the queue that sends one request at a time. The
 * harness joins the client to a simulated camera and a manually driven loop. Answers arrive
 * through callbacks, so each test calls settle() until its condition holds and then reads what the
 * camera recorded. Pauses are measured on the loop's clock.
 */
#include "camera/LumixWiFiHarness.h"
#include "camera/wifi/HttpGet.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace velmora {
namespace {

using test::LumixWiFiHarness;

// A loopback port that nothing listens on.
std::uint16_t closedPort() {
    // Binding to port 0 lets the kernel pick a free port, and closing the socket gives it up, so a
    // connection there is refused at once. This relies on nothing else taking the port in the
    // meantime.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(fd);
    return ntohs(address.sin_port);
}

TEST(LumixWiFiReply, ReducesARepliesToItsResultWord) {
    const struct {
        const char* reply;
        const char* word;
        const char* why;
    } cases[] = {
        {"<camrply><result>ok</result></camrply>", "ok", "the result element"},
        {"<camrply><result> err_busy\n</result></camrply>", "err_busy", "the element's content is trimmed"},
        {"ok,1,2", "ok", "no element: the first comma-separated piece"},
        {",ok", "ok", "empty pieces are dropped"},
        {"<camrply><result></result></camrply>,x", "", "an empty element is a result, not a reason to fall back"},
        {"<result>ok", "<result>ok", "an opening tag without its closing one falls back to the pieces"},
        {"<Result>ok</Result>", "<Result>ok</Result>", "the element's name is matched case-sensitively"},
        {"<result>a</result><result>b</result>", "a", "the first element counts"},
        {"", "", "an empty reply"},
        {" \r\n", "", "blanks only"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(LumixWiFi::result(c.reply), c.word);
    }
    // tag() looks for the bare opening tag, so an attribute is enough to make it miss.
    EXPECT_EQ(LumixWiFi::tag("result", "<result a=\"1\">ok</result>"), std::nullopt)
        << "an opening tag with attributes";
}

TEST(LumixWiFiChannel, RetriesABusyCameraFiveTimesWithAPauseAfterEach) {
    const struct {
        // The last reply repeats when the list runs out: the second row scripts one err_busy and
        // the camera gives it five times.
        std::vector<std::string> replies;
        const char* word;
        std::size_t requests;
        // A pause of 1 s follows each busy reply, even the last one: four busy replies and an ok
        // take 4 s, five busy replies 5 s. Another error is final and costs no pause.
        std::chrono::seconds paused;
    } cases[] = {
        {{"err_busy", "err_busy", "err_busy", "err_busy", "ok"}, "ok", 5, std::chrono::seconds(4)},
        {{"err_busy"}, "err_busy", 5, std::chrono::seconds(5)},
        {{"<camrply><result>err_param</result></camrply>"}, "err_param", 1, std::chrono::seconds(0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        LumixWiFiHarness remote;
        remote.camera.script("mode=getstate", c.replies);
        const auto start = remote.loop.now();
        std::optional<std::string> word;
        remote.wifi.command(remote.camera.address(), "mode=getstate", [&](std::string w) { word = std::move(w); });
        ASSERT_TRUE(remote.settle([&] { return word.has_value(); }));
        EXPECT_EQ(*word, c.word);
        EXPECT_EQ(remote.camera.count("mode=getstate"), c.requests);
        EXPECT_EQ(remote.loop.now() - start, c.paused);
    }
}

TEST(LumixWiFiChannel, ACameraThatIsOffIsATimeoutAfterOneTryWithoutPause) {
    LumixWiFiHarness remote({closedPort(), 60606});
    std::optional<std::string> word;
    remote.wifi.command(remote.camera.address(), "mode=getstate", [&](std::string w) { word = std::move(w); });
    ASSERT_TRUE(remote.settle([&] { return word.has_value(); }));
    EXPECT_EQ(*word, "timeout");
    // The clock still stands at its start, so there was no pause, and with no timer left no retry
    // is waiting.
    EXPECT_EQ(remote.loop.now(), std::chrono::steady_clock::time_point{});
    EXPECT_FALSE(remote.loop.nextTimer());
}

TEST(LumixWiFiChannel, SendsOneRequestAtATimeInOrderAndAFailureDoesNotStopTheChain) {
    LumixWiFiHarness remote;
    // Keeps the first request unanswered, so the three calls after it have to queue behind one
    // that is still under way.
    remote.camera.hold("mode=camcmd&value=first");
    std::vector<std::string> answers;
    const auto record = [&](const char* name) {
        // The name is captured by value because this function runs after record() has returned.
        return [&answers, name](LumixWiFi::FetchResult reply) {
            answers.push_back(std::string(name) + (reply ? ":ok" : ":failed"));
        };
    };
    const std::string host = remote.camera.address();
    remote.wifi.call(host, "mode=camcmd&value=first", 10, record("first"));
    // Never reaches the camera, yet its callback has to come in its turn, between the first and
    // the second.
    remote.wifi.call("bad host", "mode=camcmd&value=lost", 10, record("lost"));  // not a valid address
    remote.wifi.call(host, "mode=camcmd&value=second", 10, record("second"));
    remote.wifi.call(host, "mode=camcmd&value=third", 10, record("third"));
    // Released only after the camera has seen the first request, so that it was really held there.
    ASSERT_TRUE(remote.camera.waitForRequests(1));
    remote.camera.release();
    ASSERT_TRUE(remote.settle([&] { return answers.size() == 4; }));
    EXPECT_EQ(answers, (std::vector<std::string>{"first:ok", "lost:failed", "second:ok", "third:ok"}));
    EXPECT_EQ(remote.camera.queries(), (std::vector<std::string>{"mode=camcmd&value=first", "mode=camcmd&value=second",
                                                                 "mode=camcmd&value=third"}));
    // The order of the queries alone would not rule out an overlap; the camera's count of
    // simultaneous requests does.
    EXPECT_EQ(remote.camera.mostAtOnce(), 1);
}

TEST(LumixWiFiChannel, RepliesThatAreNotUtf8AreRepaired) {
    // EF BF BD is the replacement character U+FFFD. The rows also fix how many are put in: the cut
    // sequence and the surrogate give one each, the overlong form one for each of its two bytes.
    const struct {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"ok", "ok"},
        {"o\xFFk", "o\xEF\xBF\xBDk"},
        {"Vi\xE1\xBB\x87t", "Vi\xE1\xBB\x87t"},
        {"\xE1\xBB", "\xEF\xBF\xBD"},              // a sequence cut short
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // an overlong form
        {"\xED\xA0\x80", "\xEF\xBF\xBD"},          // a surrogate
    };
    for (const auto& c : cases) EXPECT_EQ(repairUtf8(c.bytes), c.text);
}

}  // namespace
}  // namespace velmora
