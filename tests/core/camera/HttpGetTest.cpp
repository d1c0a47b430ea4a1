/*
 * Runs httpGet and its helpers against real loopback sockets, so that framing, size limits,
 * cancelling and deadlines are checked on actual bytes. Each exchange gets its own CannedPeer,
 * whose thread serves one connection while the test thread calls httpGet and then looks at what
 * the peer recorded. The recorded request is plain shared state, to be read once the call has
 * returned; the two flags are atomic because a test may poll them while the exchange runs. Address
 * parsing, percent encoding and text repair are called directly.
 */
#include "camera/wifi/HttpGet.h"

#include "TestEnvironment.h"
#include "util/FileIO.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>

namespace velmora {
namespace {

// A peer on 127.0.0.1 that answers one connection with fixed bytes, reading the request first,
// and then closes it unless told to keep it open until the client leaves, or to go on sending
// `endless` until the client stops reading.
class CannedPeer {
public:
    CannedPeer(std::string reply, bool keepOpen = false, std::string endless = {})
        : m_reply(std::move(reply)), m_keepOpen(keepOpen), m_endless(std::move(endless)) {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zero initialisation leaves sin_port at 0, which asks the kernel for any free port, so
        // peers that live side by side do not collide.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(m_listener, 1) != 0)
            throw std::runtime_error("no loopback listener");
        // The port picked by bind() is learned by asking for the socket's own address; it comes in
        // network byte order, hence ntohs.
        socklen_t size = sizeof address;
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
        m_port = ntohs(address.sin_port);
        // Started last, when the socket is already listening: a client that connects before
        // serve() reaches accept() waits in the backlog.
        m_thread = std::thread([this] { serve(); });
    }
    // Shutting the listener down wakes a serve() still blocked in accept(), so join() also returns
    // for a peer that nobody called. The descriptor is closed after the join because the thread
    // may use it until then.
    ~CannedPeer() {
        ::shutdown(m_listener, SHUT_RDWR);
        m_thread.join();
        ::close(m_listener);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/cam.cgi?mode=getstate"; }
    std::uint16_t port() const { return m_port; }
    std::string request() const { return m_request; }  // after the exchange
    bool asked() const { return m_asked.load(); }      // the whole request has arrived
    bool accepted() const { return m_accepted.load(); }

private:
    void serve() {
        const int fd = ::accept(m_listener, nullptr, nullptr);
        // Reached when the destructor shuts the listener down before a client came; both flags
        // then stay false.
        if (fd < 0) return;
        m_accepted = true;
        char buffer[4096];
        // The blank line that ends the head may be split over two reads, so all the text gathered
        // so far is searched each time. A body behind it is kept if it came in the same read, but
        // not waited for.
        while (m_request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            m_request.append(buffer, std::size_t(got));
        }
        m_asked = true;
        // send() may take only part of the bytes, so it is called again from where it stopped.
        // MSG_NOSIGNAL turns writing to a client that has left into an error return instead of a
        // signal that would end the test program.
        const auto sendAll = [fd](const std::string& bytes) {
            for (std::size_t sent = 0; sent < bytes.size();) {
                const ssize_t wrote = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
                if (wrote <= 0) return false;
                sent += std::size_t(wrote);
            }
            return true;
        };
        sendAll(m_reply);
        // An empty m_endless has to stay out of this loop: sendAll() returns true for it without
        // sending, and the loop would never end. Otherwise it ends when the client closes and
        // send() fails.
        if (!m_endless.empty())
            while (sendAll(m_endless)) {}
        // recv() returns 0 once the client closes, so the connection stays open just as long as
        // the client wants it.
        if (m_keepOpen)
            while (::recv(fd, buffer, sizeof buffer, 0) > 0) {}
        ::close(fd);
    }

    std::string m_reply;
    bool m_keepOpen;
    std::string m_endless;
    std::atomic<bool> m_asked{false};
    std::atomic<bool> m_accepted{false};
    int m_listener = -1;
    std::uint16_t m_port = 0;
    std::string m_request;
    std::thread m_thread;
};

TEST(HttpGet, ReadsWhatAPeerSendsAndRefusesWhatItShouldNot) {
    // Twice the cap of 1024 used below, and sent without a length, so the refusal has to come from
    // counting the bytes that arrive.
    const std::string big(2048, 'x');
    // In the first chunked row the chunk of 2 holds "ok", the chunk of 3 has an extension after
    // its semicolon and holds ",12", and the chunk of 0 ends the body: "ok,12".
    const struct {
        std::string reply;
        // When true, the reader must stop by the framing alone; waiting for the close would run
        // into the 5 s deadline.
        bool keepOpen;
        std::optional<std::string> body;  // none: the transfer fails
        const char* why;
    } cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", true, "ok", "a sized body, the connection left open"},
        {"HTTP/1.1 500 Oops\r\nContent-Length: 3\r\n\r\nerr", false, "err", "an error status still has its body"},
        {"HTTP/1.0 200 OK\r\n\r\nuntil the end", false, "until the end", "no length: up to the close"},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n3;x=1\r\n,12\r\n0\r\n\r\n", true, "ok,12",
         "chunks"},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nok\r\n0\r\n\r\n", false, std::nullopt,
         "a chunk size that is no number"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 99999999999\r\n\r\nok", false, std::nullopt,
         "a length past the cap is not trusted"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nshort", false, std::nullopt, "a body cut short"},
        {"HTTP/1.1 200 OK\r\nContent-Length: x\r\n\r\nok", false, std::nullopt, "a length that is no number"},
        {"HTTP/1.1 200 OK\r\n\r\n" + big, false, std::nullopt, "a body past the cap"},
        {"SSH-2.0-OpenSSH\r\n\r\n", false, std::nullopt, "not HTTP"},
        {"HTTP/1.1 200 OK\r\n" + std::string(20000, 'h'), false, std::nullopt, "a head that never ends"},
        {"", false, std::nullopt, "closed without a word"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A peer answers a single connection, so each row and each of its two passes needs a fresh
        // one.
        CannedPeer peer(c.reply, c.keepOpen);
        const auto reply = httpGet({peer.url(), {{"X-SESSION_ID", "0123456789abcdef"}}, std::chrono::seconds(5), 1024});
        // ASSERT, because the lines below dereference the reply whenever the row expects a body.
        ASSERT_EQ(reply.has_value(), c.body.has_value()) << (reply ? reply->body : reply.error().message);
        if (c.body) {
            EXPECT_EQ(reply->body, *c.body);
        }
        // Holds for the failing rows too: the request has gone out in full before the reply is
        // judged.
        EXPECT_TRUE(peer.request().starts_with("GET /cam.cgi?mode=getstate HTTP/1.1\r\n")) << peer.request();
        EXPECT_NE(peer.request().find("\r\nX-SESSION_ID: 0123456789abcdef\r\n"), std::string::npos);

        // Streamed to a sink, the same reply gives the same bytes, or fails the same way.
        CannedPeer again(c.reply, c.keepOpen);
        std::string streamed;
        HttpGetRequest request{again.url(), {}, std::chrono::seconds(5), 1024};
        // Returning true asks for more; the next test shows what false does.
        request.sink = [&](std::span<const std::uint8_t> chunk) {
            streamed.append(chunk.begin(), chunk.end());
            return true;
        };
        const auto viaSink = httpGet(request);
        ASSERT_EQ(viaSink.has_value(), c.body.has_value()) << (viaSink ? streamed : viaSink.error().message);
        if (c.body) {
            EXPECT_EQ(streamed, *c.body);
            // With a sink set, the bytes go there and are not collected in the reply as well.
            EXPECT_TRUE(viaSink->body.empty());
        }
    }
}

TEST(HttpGet, PostsItsBodyAndStopsWhenTheSinkRefuses) {
    CannedPeer peer("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nabcd\r\n4\r\nefgh\r\n0\r\n\r\n");
    HttpGetRequest post{peer.url(), {{"SOAPACTION", "\"x#Browse\""}}, std::chrono::seconds(5)};
    post.method = "POST";
    post.body = "<Envelope/>";
    const auto reply = httpGet(post);
    ASSERT_TRUE(reply) << reply.error().message;
    EXPECT_EQ(reply->body, "abcdefgh");
    EXPECT_TRUE(peer.request().starts_with("POST /cam.cgi?mode=getstate HTTP/1.1\r\n")) << peer.request();
    // "<Envelope/>" has 11 bytes. The test passes no length, so httpGet has worked it out from the
    // body.
    EXPECT_NE(peer.request().find("\r\nContent-Length: 11\r\n"), std::string::npos) << peer.request();

    CannedPeer full("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nabcdefgh");
    HttpGetRequest get{full.url(), {}, std::chrono::seconds(5)};
    // The peer's reply is complete and valid, so the EIO below can only come from the sink's
    // false.
    get.sink = [](std::span<const std::uint8_t>) { return false; };  // a full disk
    const auto refused = httpGet(get);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().code, EIO);
}

TEST(HttpGet, SendsOnlyWellFormedRequests) {
    // The refused rows cover blanks and line breaks, user info, an empty host, another scheme, and
    // ports that are missing, 0, or too large for 16 bits.
    const struct {
        const char* url;
        bool valid;
    } cases[] = {
        {"http://192.168.54.1/cam.cgi?mode=getstate", true},
        {"http://[::1]:8080/x", true},
        {"http://camera.local", true},
        {"http://192.168.54.1 /cam.cgi", false},
        {"http://evil@192.168.54.1/", false},
        {"http://192.168.54.1:0/", false},
        {"http://192.168.54.1:70000/", false},
        {"http://192.168.54.1:/", false},
        {"http://192.168.54.1/cam.cgi?a=b c", false},
        {"http://192.168.54.1/cam.cgi?a=b\r\nHost: x", false},
        {"https://192.168.54.1/", false},
        {"http:///x", false},
    };
    for (const auto& c : cases) EXPECT_EQ(parseHttpUrl(c.url).has_value(), c.valid) << c.url;
    // The address has no path, so the parser puts the slash in front of the query. The brackets of
    // the IPv6 address are not part of the host.
    const auto url = parseHttpUrl("http://[::1]:8080?a=1");
    ASSERT_TRUE(url);
    EXPECT_EQ(url->host, "::1");
    EXPECT_EQ(url->port, 8080);
    EXPECT_EQ(url->target, "/?a=1");

    // Sent as it is, the line break would start a second header. EINVAL rather than a connection
    // error shows that the request was refused for its content.
    const auto header = httpGet({"http://127.0.0.1:9/", {{"X-SESSION_ID", "a\r\nX-Evil: 1"}}, std::chrono::seconds(1)});
    ASSERT_FALSE(header);
    EXPECT_EQ(header.error().code, EINVAL);
    // Escaping works on bytes: the last letter takes three in UTF-8 and gives %E1%BA%A3. Even '-',
    // which a URL may carry unescaped, becomes %2D.
    EXPECT_EQ(percentEncodeAlphanumerics("-1/3 ả"), "%2D1%2F3%20%E1%BA%A3");
}

TEST(HttpGet, GivesUpWhenCancelledOrLate) {
    {
        CannedPeer silent("", true);  // reads the request, then says nothing
        // Set before the call, so no event is needed to notice it; the deadline of five minutes
        // keeps a timeout from being taken for a cancel.
        std::atomic<bool> cancelled{true};
        const auto reply = httpGet({silent.url(), {}, std::chrono::minutes(5), 1024, &cancelled});
        ASSERT_FALSE(reply);
        EXPECT_EQ(reply.error().code, ECANCELED) << "cancelled before it began";
    }
    {
        CannedPeer silent("", true);
        std::atomic<bool> cancelled{false};
        // Waits until the peer has read the request, so the cancel falls into the wait for the
        // reply and not into connecting.
        std::thread canceller([&] {
            while (!silent.asked()) std::this_thread::yield();
            cancelled = true;
        });
        const auto reply = httpGet({silent.url(), {}, std::chrono::minutes(5), 1024, &cancelled});
        // Joined before the assertions: a failed ASSERT returns from the test, and destroying a
        // thread that is still joinable ends the program.
        canceller.join();
        ASSERT_FALSE(reply);
        EXPECT_EQ(reply.error().code, ECANCELED) << "cancelled while waiting for the reply";
    }
    {
        // Three of the ten promised bytes arrive and the connection stays open, so neither the
        // length nor a close can end the read.
        CannedPeer silent("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc", true);
        const auto reply = httpGet({silent.url(), {}, std::chrono::milliseconds(300), 1024});
        ASSERT_FALSE(reply);
        EXPECT_EQ(reply.error().code, ETIMEDOUT) << "the deadline covers the whole exchange";
    }
}

// A reply that never ends its head or its framing is cut off as soon as it passes what a head
// or a chunk line may hold, long before the deadline, and never fills memory.
TEST(HttpGet, AnEndlessHeadOrFramingIsCutOff) {
    const struct {
        std::string reply;
        std::string endless;
        int code;
        const char* why;
    } cases[] = {
        {"HTTP/1.1 200 OK", std::string(4096, 'a'), EMSGSIZE, "a status line without an end"},
        {"HTTP/1.1 200 OK\r\nX-A: ", std::string(4096, 'b'), EMSGSIZE, "a header line without an end"},
        {"HTTP/1.1 200 OK\r\n", "X-Filler: 0123456789abcdef0123456789abcdef\r\n", EMSGSIZE,
         "header lines without an end"},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4", std::string(4096, '0'), EPROTO,
         "a chunk size without an end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The endless bytes carry on where the reply stops: in the last row the size line reads 4
        // followed by zeros without end. The peer stops sending when httpGet closes the
        // connection.
        CannedPeer flood(c.reply, false, c.endless);
        const auto reply = httpGet({flood.url(), {}, std::chrono::minutes(5), 1024});
        ASSERT_FALSE(reply);
        EXPECT_EQ(reply.error().code, c.code) << reply.error().message;
    }
}

TEST(HttpGet, HandsBackARedirectWithoutFollowingIt) {
    // Really listens, so a client that followed the redirect would reach it and set accepted().
    CannedPeer elsewhere("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nevil");
    CannedPeer camera("HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:" + std::to_string(elsewhere.port()) +
                      "/x\r\nContent-Length: 5\r\n\r\nmoved");
    const auto reply = httpGet({camera.url(), {}, std::chrono::seconds(5), 1024});
    ASSERT_TRUE(reply) << reply.error().message;
    EXPECT_EQ(reply->status, 302);
    EXPECT_EQ(reply->body, "moved");
    EXPECT_FALSE(elsewhere.accepted()) << "the other host is never asked";
}

// Replies and addresses that once broke or misled a client (tests/fixtures/hostile/http, from
// fuzzing and crafted), through the same paths as the fuzz target: a reply is read within its
// cap or refused, an address parses to a sendable one or none, repaired text is valid UTF-8.
TEST(HttpGet, HostileRepliesAreReadWithinTheirCapOrRefused) {
    std::vector<std::filesystem::path> corpus;
    for (const auto& entry : std::filesystem::directory_iterator(test::fixture("hostile/http")))
        if (entry.is_regular_file()) corpus.push_back(entry.path());
    // A directory is listed in no fixed order; sorting makes runs and their failure traces
    // repeatable.
    std::sort(corpus.begin(), corpus.end());
    ASSERT_FALSE(corpus.empty()) << "the http corpus is missing";
    for (const auto& file : corpus) {
        SCOPED_TRACE(file.filename().string());
        // The same bytes are used three times: as an address, as text to repair and as a peer's
        // whole reply.
        const std::string bytes = files::read(file).value_or("");
        if (const auto url = parseHttpUrl(bytes)) {
            EXPECT_TRUE(url->target.starts_with('/'));
            // A blank or control character would break the request line. Where char is signed,
            // bytes from 0x80 up are negative and are caught by the first comparison.
            EXPECT_TRUE(
                std::none_of(url->target.begin(), url->target.end(), [](char c) { return c <= 0x20 || c >= 0x7F; }));
        }
        const std::string repaired = repairUtf8(bytes);
        // Valid text passes through unchanged, so a second pass that alters nothing means the
        // first left nothing to repair.
        EXPECT_EQ(repairUtf8(repaired), repaired);

        // This peer closes after its bytes, so the client always gets an end to the reply and has
        // no reason to wait for the deadline.
        CannedPeer peer(bytes);
        const auto reply = httpGet({peer.url(), {}, std::chrono::seconds(5), 1024});
        if (reply) {
            EXPECT_LE(reply->body.size(), 1024u);
        } else {
            EXPECT_NE(reply.error().code, ETIMEDOUT) << "refused at once, not at the deadline";
        }
    }
}

}  // namespace
}  // namespace velmora
