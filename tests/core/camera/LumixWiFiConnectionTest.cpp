/*
 * Runs the connection handshake against a simulated camera on a manual clock. The client reads the
 * camera's description, asks for a nonce, requests access and repeats that until the user has
 * decided, then sends its device name and loads the settings. Each test scripts the camera's
 * replies, calls connect(), waits with settle() and compares states, log lines and recorded
 * queries. The identity and the host live in shared user defaults, which outlast a harness, so
 * tests that depend on them clear them first.
 */
#include "camera/LumixWiFiHarness.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace velmora {
namespace {

using test::LumixWiFiHarness;
using Kind = LumixWiFi::State::Kind;

constexpr const char* kNonce = "mode=accctrl&type=req_acc_g";
constexpr const char* kEncoded = "mode=accctrl&type=req_acc_e";
// The closing '&' is needed: without it this prefix would match the nonce and the encoded queries
// as well.
constexpr const char* kPlain = "mode=accctrl&type=req_acc&";
constexpr const char* kDeviceName = "mode=setsetting&type=device_name";

// A port that was free a moment ago and has no listener: connecting to it is refused at once
// instead of waiting for a timeout.
std::uint16_t refusedPort() {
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

// Reads one value out of a query. The name must follow an '&', so the first parameter is not
// found, and the '=' keeps "value" from matching "value2". A missing name gives an empty string.
std::string parameter(const std::string& query, const std::string& name) {
    const auto at = query.find("&" + name + "=");
    if (at == std::string::npos) return {};
    // The 2 stands for the '&' and the '=' around the name.
    const auto start = at + name.size() + 2;
    // For the last parameter find() returns npos; the difference is then still larger than what is
    // left, and substr() takes the rest.
    return query.substr(start, query.find('&', start) - start);
}

class LumixWiFiConnection : public ::testing::Test {
protected:
    // Removes the identity an earlier test left behind, so each test starts by making its own.
    void SetUp() override { UserDefaults::shared().remove("lumixWiFiUUID"); }
    // Failure ends the wait as well, so an attempt that went wrong is reported by the checks that
    // follow and not by a wait for a connection that will not come.
    static bool settled(LumixWiFiHarness& remote) {
        return remote.settle(
            [&] { return remote.wifi.state().kind == Kind::connected || remote.wifi.state().kind == Kind::failed; });
    }
};

TEST_F(LumixWiFiConnection, AStrictCameraIsAskedInTheEncodedFormAndConnectsOnceTheUserAllows) {
    LumixWiFiHarness remote;
    remote.camera.setDescription(test::LumixWiFiSim::description("DC-GH6", "1.0,2,1", "2.3"));
    remote.camera.script(kNonce, {"ok,1a2b3c4d"});
    // Two replies that leave the question open, then the approval, with the session id as the
    // fifth comma-separated field.
    remote.camera.script(kEncoded, {"ok_under_research", "ok_under_research", "ok,,,,0123456789abcdef"});

    remote.wifi.connect();
    ASSERT_TRUE(settled(remote));

    // Two replies kept the client waiting, yet waitingApproval is entered once.
    EXPECT_EQ(remote.states, (std::vector<Kind>{Kind::connecting, Kind::waitingApproval, Kind::connected}));
    EXPECT_EQ(remote.wifi.sessionID(), "0123456789abcdef");
    EXPECT_EQ(remote.wifi.model(), "DC-GH6");

    const auto queries = remote.camera.queries();
    ASSERT_GE(queries.size(), 5u);
    EXPECT_EQ(queries[0], kNonce);
    // One access request for each scripted reply, all of them in the encoded form.
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(queries[i].starts_with(kEncoded)) << queries[i];
    EXPECT_TRUE(queries[4].starts_with(kDeviceName)) << queries[4];
    EXPECT_EQ(queries[4], "mode=setsetting&type=device_name&value=Velmora");

    const std::string identity = LumixWiFi::appUUID(UserDefaults::shared());
    const std::string value = parameter(queries[1], "value");
    // Each of the identity's 36 characters turns into two hex digits.
    EXPECT_EQ(value.size(), 72u);
    EXPECT_EQ(value, LumixWiFi::encode(identity, 0x1a2b3c4d));
    // The name has seven letters but gives 16 digits, so eight bytes were encoded: the text is
    // padded first.
    EXPECT_EQ(parameter(queries[1], "value2"), "20504e4cb25d5975");

    // The session id rides on every request after the approval, never before it.
    for (const auto& request : remote.camera.requests()) {
        // Requests to other paths, such as the description, are not commands and are passed over.
        if (request.path != "/cam.cgi") continue;
        // The nonce and access queries all begin with this mode, and they are what is sent before
        // the approval, so the prefix alone tells the two phases apart.
        const bool afterApproval = !request.query.starts_with("mode=accctrl");
        EXPECT_EQ(request.session.has_value(), afterApproval) << request.query;
        if (afterApproval) {
            EXPECT_EQ(request.session, "0123456789abcdef");
        }
    }
    // The settings load follows the connection at once, and how much of it the settle above ran
    // depends on how fast the camera answered: the log is read once the menu has been read.
    const std::string menuRead = "Wi-Fi: thông số đọc được từ menu máy: ";
    ASSERT_TRUE(remote.settle([&] { return remote.logged(menuRead); })) << "the settings load follows the connection";
    EXPECT_EQ(remote.camera.count("mode=getinfo&type=allmenu"), 1u);
    const std::string host = remote.camera.address();
    EXPECT_EQ(remote.texts(), (std::vector<std::string>{
                                  "Wi-Fi: tìm máy ảnh ở " + host + "…",
                                  "Wi-Fi: DC-GH6, fw 2.3, X_CamCapability=1.0,2,1",
                                  "Wi-Fi: chờ bạn cho phép Velmora trên màn hình máy ảnh…",
                                  "Wi-Fi: đã nối DC-GH6.",
                                  menuRead,
                              }));
}

// The nonce reply and the capability together choose the path. With a nonce, access is asked for
// in the encoded form; without one a lenient camera gets the plain form, and a strict one ends the
// attempt.
TEST_F(LumixWiFiConnection, RegistrationOutcomes) {
    const struct {
        const char* why;
        // The capability's last field tells the cameras apart in these rows: 1 is strict, 0 or an
        // empty capability is lenient.
        std::string description;
        std::string nonceReply;
        std::vector<std::string> accessReplies;
        Kind kind;
        // The exact text shown to the user, empty for a connection; some messages quote the
        // camera's own word in brackets.
        std::string message;
        // How the first access request has to begin, or null when none may be sent.
        const char* accessForm;
    } cases[] = {
        {"a lenient camera without a nonce is asked plainly",
         test::LumixWiFiSim::description("DC-S5", "1.0,2,0"),
         "err_unknown",
         {"ok"},
         Kind::connected,
         "",
         kPlain},
        {"a lenient camera with a nonce is asked in the encoded form",
         test::LumixWiFiSim::description("DC-S5", ""),
         "ok,00000000",
         {"ok"},
         Kind::connected,
         "",
         kEncoded},
        {"a strict camera that gives no nonce refuses the registration",
         test::LumixWiFiSim::description("DC-G9", "1"),
         "ok",
         {"ok"},
         Kind::failed,
         "Máy ảnh từ chối đăng ký (ok).",
         nullptr},
        {"the user refuses on the camera",
         test::LumixWiFiSim::description("DC-G9", "0"),
         "",
         {"err_user_refused"},
         Kind::failed,
         "Máy ảnh đã từ chối kết nối.",
         kPlain},
        {"another device holds the camera",
         test::LumixWiFiSim::description("DC-G9", "0"),
         "",
         {"ok_under_research", "err_already_connected"},
         Kind::failed,
         "Máy ảnh đang nối với thiết bị khác (err_already_connected). Ngắt thiết bị đó hoặc tắt mở lại máy ảnh.",
         kPlain},
        {"blanks around ok count as ok",
         test::LumixWiFiSim::description("DC-G9", "0"),
         "",
         {" ok \r\n"},
         Kind::connected,
         "",
         kPlain},
        {"a first field that is empty is judged by the result word",
         test::LumixWiFiSim::description("DC-G9", "0"),
         "",
         {",ok"},
         Kind::connected,
         "",
         kPlain},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        LumixWiFiHarness remote;
        remote.camera.setDescription(c.description);
        remote.camera.script(kNonce, {c.nonceReply});
        // This key is a prefix of the plain and of the encoded form, so a row need not say which
        // one will come. The nonce query has its own, longer key.
        remote.camera.script("mode=accctrl&type=req_acc", c.accessReplies);
        remote.wifi.connect();
        ASSERT_TRUE(settled(remote));
        EXPECT_EQ(remote.wifi.state().kind, c.kind);
        EXPECT_EQ(remote.wifi.state().message, c.message);
        if (c.kind == Kind::failed) {
            ASSERT_FALSE(remote.lines.empty());
            // The failure is also the last line in the log, with true marking it as an error.
            EXPECT_EQ(remote.lines.back(), std::pair("Wi-Fi: " + c.message, true));
        }
        const auto queries = remote.camera.queries();
        ASSERT_GE(queries.size(), 1u);
        EXPECT_EQ(queries[0], kNonce);
        if (c.accessForm) {
            ASSERT_GE(queries.size(), 2u);
            EXPECT_TRUE(queries[1].starts_with(c.accessForm)) << queries[1];
        } else {
            // The nonce query is the only one: the attempt ended with its reply.
            EXPECT_EQ(queries.size(), 1u);
        }
    }
}

TEST_F(LumixWiFiConnection, ThePlainFormSendsTheIdentityAsItIsAndTheNameVelmora) {
    LumixWiFiHarness remote;
    // A description that names nothing. The model and the firmware fall back to stand-by texts,
    // and with no capability given the camera counts as lenient, so the plain form follows.
    remote.camera.setDescription("<root/>");
    remote.camera.script(kNonce, {"err_unknown"});
    remote.wifi.connect();
    ASSERT_TRUE(settled(remote));
    const std::string identity = LumixWiFi::appUUID(UserDefaults::shared());
    EXPECT_EQ(identity.size(), 36u);
    // The first 24 characters are the same for every identity, which leaves 12 that can differ.
    EXPECT_TRUE(identity.starts_with("4D454930-0100-1000-8001-"));
    EXPECT_EQ(remote.camera.queries().at(1), "mode=accctrl&type=req_acc&value=" + identity + "&value2=Velmora");
    EXPECT_EQ(remote.wifi.model(), "LUMIX");
    EXPECT_TRUE(remote.logged("Wi-Fi: LUMIX, fw ?, X_CamCapability=—"));

    LumixWiFiHarness later;  // a later run keeps the identity
    later.camera.script(kNonce, {"err_unknown"});
    later.wifi.connect();
    // Both runs belong to one test, so SetUp() has not removed the identity between them.
    ASSERT_TRUE(settled(later));
    EXPECT_EQ(parameter(later.camera.queries().at(1), "value"), identity);
}

TEST_F(LumixWiFiConnection, TheSessionIdIsTakenOnlyWhenItIsSixteenHexDigits) {
    // The refused ids have 15 digits, 17 digits, or 16 characters with a g among them; capital and
    // small hex digits may be mixed.
    const struct {
        const char* reply;
        std::optional<std::string> session;
    } cases[] = {
        {"ok,a,b,c,0123456789ABCdef", "0123456789ABCdef"},
        {"ok,,,,0123456789abcde", std::nullopt},
        {"ok,,,,0123456789abcdef0", std::nullopt},
        {"ok,,,,0123456789abcdeg", std::nullopt},
        {"ok", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        LumixWiFiHarness remote;
        remote.camera.script(kNonce, {"err_unknown"});
        remote.camera.script("mode=accctrl&type=req_acc", {c.reply});
        remote.wifi.connect();
        ASSERT_TRUE(settled(remote));
        // An ok is enough to connect in every row. A malformed id only means that none is kept.
        EXPECT_EQ(remote.wifi.state().kind, Kind::connected);
        EXPECT_EQ(remote.wifi.sessionID(), c.session);
    }
}

TEST_F(LumixWiFiConnection, UnknownRepliesAreLoggedCutShortAndTheWaitEndsAfterNinetySeconds) {
    LumixWiFiHarness remote;
    const std::string longReply = "err_strange_" + std::string(100, 'x');
    remote.camera.script(kNonce, {"err_unknown"});
    // An unknown word, an empty reply and an undecided one, which then repeats: none of them ends
    // the wait.
    remote.camera.script("mode=accctrl&type=req_acc", {longReply, "", "ok_under_research"});
    remote.wifi.connect();
    ASSERT_TRUE(settled(remote));
    EXPECT_EQ(remote.wifi.state(), LumixWiFi::State::failed("Hết thời gian chờ máy ảnh cho phép kết nối."));
    // The unknown reply has 12 + 100 = 112 characters and is logged with its first 80. The empty
    // reply leaves no error line.
    EXPECT_EQ(remote.texts(true), (std::vector<std::string>{"Wi-Fi: accctrl → " + longReply.substr(0, 80),
                                                            "Wi-Fi: Hết thời gian chờ máy ảnh cho phép kết nối."}));
    // One request every 3 s from 0 s; the one answered at 90 s ends the wait.
    EXPECT_EQ(remote.camera.count("mode=accctrl&type=req_acc&"), 31u);
    EXPECT_EQ(remote.loop.now() - std::chrono::steady_clock::time_point{}, std::chrono::seconds(90));
    EXPECT_EQ(remote.wifi.sessionID(), std::nullopt);
}

TEST_F(LumixWiFiConnection, ACameraThatCannotBeFoundIsTriedFourTimes) {
    // The second port is the one the description is read from. With it refused the attempt stops
    // before the first command, so the camera records no query.
    LumixWiFiHarness remote({80, refusedPort()});
    remote.wifi.connect();
    ASSERT_TRUE(settled(remote));
    const std::string host = remote.camera.address();
    EXPECT_EQ(remote.wifi.state().message, "Không thấy máy ảnh ở " + host +
                                               ". Kiểm tra máy đã bật Wi-Fi › Remote Shooting & View và điện thoại / "
                                               "máy tính đang ở cùng mạng Wi-Fi với máy ảnh.");
    std::vector<std::string> tries;
    // substr() counts bytes, and the accented vowel takes three of them in UTF-8, so 18 bytes end
    // right after the number of the try.
    for (const auto& text : remote.texts())
        if (text.starts_with("Wi-Fi: ddd lần ")) tries.push_back(text.substr(0, 18));
    EXPECT_EQ(tries, (std::vector<std::string>{"Wi-Fi: ddd lần 1", "Wi-Fi: ddd lần 2", "Wi-Fi: ddd lần 3",
                                               "Wi-Fi: ddd lần 4"}));
    EXPECT_TRUE(remote.logged("Wi-Fi: ddd lần 1: 111 Connection refused"));
    // A refusal takes no time on the loop's clock, so these 6 s are the pauses between the tries.
    EXPECT_EQ(remote.loop.now() - std::chrono::steady_clock::time_point{}, std::chrono::seconds(6));
    EXPECT_TRUE(remote.camera.queries().empty());
}

TEST_F(LumixWiFiConnection, DisconnectingEndsTheAttemptWithoutATrace) {
    {
        SCOPED_TRACE("during the approval wait");
        LumixWiFiHarness remote;
        // The single reply repeats, so the approval never comes and the wait lasts until
        // disconnect().
        remote.camera.script("mode=accctrl&type=req_acc", {"ok_under_research"});
        remote.wifi.connect();
        ASSERT_TRUE(remote.settle([&] { return remote.wifi.state().kind == Kind::waitingApproval; }));
        // Taken before the disconnect and compared once the loop has settled: an equal count shows
        // that the repeated asking has stopped.
        const auto asked = remote.camera.count("mode=accctrl&type=req_acc&");
        remote.wifi.disconnect();
        remote.settle();
        EXPECT_EQ(remote.wifi.state().kind, Kind::off);
        EXPECT_EQ(remote.camera.count("mode=accctrl&type=req_acc&"), asked);
        EXPECT_TRUE(remote.texts(true).empty());
        EXPECT_FALSE(remote.logged("Wi-Fi: đã ngắt máy ảnh."));
    }
    {
        SCOPED_TRACE("while the device name is being sent");
        LumixWiFiHarness remote;
        // Holds the step after the approval. The state is still connecting here, so the attempt
        // can be ended just before it would succeed.
        remote.camera.hold(kDeviceName);
        remote.wifi.connect();
        ASSERT_TRUE(remote.settle([&] { return remote.camera.count(kDeviceName) == 1; }));
        remote.wifi.disconnect();
        // Comes after disconnect(), so the reply belongs to an attempt that is already over and
        // must not bring it back.
        remote.camera.release();
        remote.settle();
        EXPECT_EQ(remote.states, (std::vector<Kind>{Kind::connecting, Kind::off}));
        for (const auto& text : remote.texts()) EXPECT_FALSE(text.starts_with("Wi-Fi: đã nối")) << text;
        EXPECT_EQ(remote.camera.count("mode=getinfo"), 0u) << "no settings load";
    }
}

TEST_F(LumixWiFiConnection, ConnectTrimsItsCopyOfTheHostAndEndsAnEarlierAttempt) {
    LumixWiFiHarness remote;
    const std::string host = remote.camera.address();
    remote.wifi.setHost("  " + host + "\t");
    // Parks the first attempt at its nonce request, so the second connect() is sure to find one in
    // progress.
    remote.camera.hold(kNonce);
    const auto start = remote.wifi.generation();
    remote.wifi.connect();
    ASSERT_TRUE(remote.settle([&] { return remote.camera.count(kNonce) == 1; }));  // held there
    remote.wifi.connect();
    // Each connect() moves the counter on by two. A lone disconnect() takes one step, as the next
    // test shows, so connecting ends the earlier attempt first and then begins its own.
    EXPECT_EQ(remote.wifi.generation(), start + 4);
    remote.camera.release();
    ASSERT_TRUE(settled(remote));
    EXPECT_EQ(remote.wifi.state().kind, Kind::connected);
    // The blanks are cut off only for use, as the log line below shows; the setting keeps the text
    // as it was given.
    EXPECT_EQ(remote.wifi.host(), "  " + host + "\t");
    EXPECT_EQ(UserDefaults::shared().string("lumixWiFiHost"), "  " + host + "\t");
    std::size_t searches = 0;
    // The comparison counts as 0 or 1, so the sum is the number of matching lines.
    for (const auto& text : remote.texts()) searches += text == "Wi-Fi: tìm máy ảnh ở " + host + "…";
    // Both attempts announced their search, although only the second went through to the end.
    EXPECT_EQ(searches, 2u);
    EXPECT_FALSE(remote.logged("Wi-Fi: đã ngắt máy ảnh."));
    EXPECT_EQ(remote.camera.count(kDeviceName), 1u) << "the first attempt went no further";
}

TEST_F(LumixWiFiConnection, DisconnectLeavesTheModelAndSaysGoodbyeOnlyWhenConnected) {
    LumixWiFiHarness remote;
    // Gives the settings load something to find; otherwise the checks after the disconnect could
    // pass without anything having been cleared.
    remote.camera.setValue("iso", "200");
    remote.wifi.connect();
    ASSERT_TRUE(remote.settle([&] { return !remote.wifi.settings().empty(); }));
    remote.wifi.disconnect();
    EXPECT_EQ(remote.wifi.state().kind, Kind::off);
    EXPECT_TRUE(remote.wifi.settings().empty());
    EXPECT_TRUE(remote.wifi.loadedMenuValues().empty());
    EXPECT_EQ(remote.wifi.sessionID(), std::nullopt);
    // The model survives, unlike the settings, the menu values and the session id.
    EXPECT_EQ(remote.wifi.model(), "DC-S5M2");
    EXPECT_EQ(remote.lines.back(), std::pair(std::string("Wi-Fi: đã ngắt máy ảnh."), false));

    const auto lines = remote.lines.size();
    const auto generation = remote.wifi.generation();
    remote.wifi.disconnect();
    EXPECT_EQ(remote.lines.size(), lines);
    // With nothing to end, there is no second goodbye line, but the generation still moves on.
    EXPECT_EQ(remote.wifi.generation(), generation + 1);
}

TEST(LumixWiFiModel, StartsOffAtTheCamerasOwnAddress) {
    UserDefaults::shared().remove("lumixWiFiHost");
    test::ManualLoop loop;
    // Moves the clock off its start, so the lastSuccess() check below can tell a time taken from
    // the loop from one left at zero.
    loop.advance(std::chrono::seconds(7));
    LumixWiFi wifi(loop, UserDefaults::shared());
    EXPECT_EQ(wifi.host(), "192.168.54.1");
    EXPECT_EQ(wifi.state().kind, Kind::off);
    EXPECT_FALSE(wifi.isConnected());
    EXPECT_EQ(wifi.lastSuccess(), loop.now());
    EXPECT_FALSE(UserDefaults::shared().contains("lumixWiFiHost")) << "reading the default writes nothing";

    int notices = 0;
    wifi.onChange = [&] { ++notices; };
    wifi.setHost("192.168.54.1");
    EXPECT_EQ(notices, 1) << "assigning the same text still notifies";
    EXPECT_EQ(UserDefaults::shared().string("lumixWiFiHost"), "192.168.54.1");
    // Cleared again because the shared defaults outlast this test.
    UserDefaults::shared().remove("lumixWiFiHost");

    // Two failed states are equal only if their messages are, so a change of message counts as a
    // change of state.
    EXPECT_NE(LumixWiFi::State::failed("a"), LumixWiFi::State::failed("b"));
    EXPECT_EQ(LumixWiFi::State::failed("a"), LumixWiFi::State::failed("a"));
}

TEST(LumixWiFiAccess, NonceAndEncoding) {
    // The nonce is hexadecimal and has to fit into 32 bits: FFFFFFFF is accepted, 100000000 is one
    // too large. A sign, a letter past f, an empty field or a first word other than ok gives none,
    // while blanks around the reply do no harm.
    const struct {
        const char* reply;
        std::optional<std::uint32_t> nonce;
    } nonces[] = {
        {"ok,1a2b3c4d", 0x1a2b3c4d},    {" ok,FFFFFFFF\r\n", 0xFFFFFFFF}, {"err,1a2b", std::nullopt},
        {"ok", std::nullopt},           {"ok,,", std::nullopt},           {"ok,12g4", std::nullopt},
        {"ok,100000000", std::nullopt}, {"ok,-1", std::nullopt},
    };
    for (const auto& c : nonces) EXPECT_EQ(LumixWiFi::nonce(c.reply), c.nonce) << c.reply;

    // Empty text stays empty; no padding is added to it.
    EXPECT_EQ(LumixWiFi::encode("", 7), "");
    EXPECT_EQ(LumixWiFi::encode("Velmora", 0x1a2b3c4d), "20504e4cb25d5975");
    // A nonce of 0 is a valid one, and encodes the same as kZeroNonceKey does.
    EXPECT_EQ(LumixWiFi::encode("Velmora", 0), LumixWiFi::encode("Velmora", LumixWiFi::kZeroNonceKey));
    const std::string identity = LumixWiFi::encode("4D454930-0100-1000-8001-0123456789AB", 0xdeadbeef);
    EXPECT_EQ(identity.size(), 72u);
    // Finds no character outside the set, so the digits are all lower case and nothing separates
    // them.
    EXPECT_EQ(identity.find_first_not_of("0123456789abcdef"), std::string::npos);
}

}  // namespace
}  // namespace velmora
