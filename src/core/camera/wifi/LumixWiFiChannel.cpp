// The command channel: "cam.cgi" requests one at a time on the remote's chain, busy retries, and
// the two readers of replies.

#include "camera/wifi/LumixWiFi.h"

namespace velmora {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// A negative time counts as 0 and fractions of a millisecond are cut off: 1.5 gives 1500, -2 gives
// 0.
std::chrono::milliseconds millisecondsOf(double seconds) {
    return std::chrono::milliseconds(std::int64_t(std::max(0.0, seconds) * 1000));
}

}  // namespace

std::string LumixWiFi::commandURL(const std::string& host, const std::string& query) const {
    // Port 80 is the HTTP default and is left out; 8080 would add :8080.
    const std::string port = m_ports.commands == 80 ? "" : ":" + std::to_string(m_ports.commands);
    return "http://" + host + port + "/cam.cgi?" + query;
}

// The count rises when counted() is called, not when the request starts, so waiting requests are
// included. The returned function must run exactly once per call or m_inFlight stays wrong. Both
// counters are settled before done, which may start another request.
std::function<void(LumixWiFi::FetchResult)> LumixWiFi::counted(std::function<void(FetchResult)> done) {
    ++m_inFlight;
    return [this, done = std::move(done)](FetchResult reply) {
        --m_inFlight;
        ++m_answered;
        done(std::move(reply));
    };
}

void LumixWiFi::call(const std::string& host, const std::string& query, double timeoutSeconds,
                     std::function<void(FetchResult)> done) {
    // The session as it is now: a request waiting in the chain keeps the one it was sent with.
    FetchRequest request{commandURL(host, query), m_sessionID, millisecondsOf(timeoutSeconds), m_http.stopping()};
    m_http.run<FetchResult>([fetcher = m_fetcher, request = std::move(request)] { return fetcher(request); },
                            counted(std::move(done)));
}

void LumixWiFi::command(const std::string& host, const std::string& query, std::function<void(std::string)> done) {
    commandAttempt(host, query, 0, std::move(done));
}

// Passes on the camera's result word, with "timeout" standing for any failed fetch. err_busy alone
// is retried: attempts are numbered from 0 to kBusyTries - 1 with a pause between them, and the
// final err_busy is reported after a pause as well.
void LumixWiFi::commandAttempt(const std::string& host, const std::string& query, int attempt,
                               std::function<void(std::string)> done) {
    call(host, query, 10, [this, host, query, attempt, done = std::move(done)](FetchResult reply) mutable {
        if (!reply) return done("timeout");
        std::string word = result(*reply);
        if (word != "err_busy") return done(std::move(word));
        m_loop.after(kBusyPause, guarded([host, query, attempt, done = std::move(done)](LumixWiFi& remote) mutable {
                         if (attempt + 1 == kBusyTries) return done("err_busy");
                         remote.commandAttempt(host, query, attempt + 1, std::move(done));
                     }));
    });
}

// Goes to the direct queue, so it does not wait behind the commands in the chain. The caller names
// the session, unlike in call(). If closing is set by the time the reply is in, done is not
// called.
void LumixWiFi::fetch(std::string url, std::optional<std::string> session, double timeoutSeconds,
                      std::function<void(FetchResult)> done) {
    FetchRequest request{std::move(url), std::move(session), millisecondsOf(timeoutSeconds), m_closing.get()};
    m_direct.async(
        [this, closing = m_closing, request = std::move(request), done = counted(std::move(done))]() mutable {
            auto reply = std::make_shared<FetchResult>(m_fetcher(request));
            if (closing->load()) return;
            m_loop.post(guarded([reply, done = std::move(done)](LumixWiFi&) { done(std::move(*reply)); }));
        });
}

// Matches the opening tag exactly, so an element with attributes is not found. An empty element
// gives an empty string, a missing or unclosed one gives none.
std::optional<std::string> LumixWiFi::tag(std::string_view name, std::string_view text) {
    const std::string open = "<" + std::string(name) + ">";
    const std::string close = "</" + std::string(name) + ">";
    const auto start = text.find(open);
    if (start == std::string_view::npos) return std::nullopt;
    const auto contentStart = start + open.size();
    const auto end = text.find(close, contentStart);
    if (end == std::string_view::npos) return std::nullopt;
    return std::string(trimmed(text.substr(contentStart, end - contentStart)));
}

// Prefers the XML result element; otherwise takes the first non-empty field of a comma-separated
// reply, so ok,1,2 gives ok. An empty reply gives an empty word.
std::string LumixWiFi::result(std::string_view reply) {
    if (auto word = tag("result", reply)) return std::move(*word);
    std::size_t at = 0;
    while (at <= reply.size()) {
        auto comma = reply.find(',', at);
        if (comma == std::string_view::npos) comma = reply.size();
        if (comma > at) return std::string(trimmed(reply.substr(at, comma - at)));
        at = comma + 1;
    }
    return {};
}

}  // namespace velmora
