/*
 * Sends one bounded HTTP/1.1 request through libcurl and hands back the status and body, or a
 * TransferError with an errno-style code and a message. httpGet() checks the URL and headers
 * before it opens the library, rebuilds the address from the parsed parts, and drives a single
 * transfer in steps on the calling thread. Meanwhile libcurl calls onHeader and onBody, which feed
 * an Exchange on httpGet()'s stack; that object holds the size limits and remembers why our side
 * stopped the transfer. Once the loop ends, the outcome is chosen in a fixed order: cancellation,
 * our own stop, a broken drive loop, libcurl's result, an incomplete head. The text helpers at the
 * end work on their own and touch no connection.
 */
#include "camera/wifi/HttpGet.h"

#include "camera/wifi/CurlFunctions.h"
#include "util/Localized.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <memory>

namespace velmora {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr milliseconds kCancelLook{100};     // how often a wait looks at the cancel flag
// Counted over the heads of the whole exchange, so a run of interim replies shares this one
// allowance.
constexpr std::size_t kMaxHead = 64 * 1024;  // a camera's status line and headers are a few hundred bytes

// Plain ASCII ranges, so the answer does not depend on the locale. '@' is not among them, which
// makes parseHttpUrl() refuse "user@cam".
bool isHostCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_';
}

// A CR or LF inside a header would end its line early and start another one in the request.
bool hasLineBreak(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; });
}

// The casts matter: std::tolower is undefined for a negative char, which a byte above 0x7F is
// where char is signed.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

TransferError errorFrom(int code) { return {code, std::strerror(code)}; }
TransferError malformed() {
    return {EPROTO, localized(QT_TRANSLATE_NOOP("Velmora", "Máy ảnh trả lời không đúng HTTP"))};
}
TransferError tooLarge() { return {EMSGSIZE, localized(QT_TRANSLATE_NOOP("Velmora", "Máy ảnh trả lời quá dài"))}; }
TransferError cutShort() { return {ECONNRESET, localized(QT_TRANSLATE_NOOP("Velmora", "Máy ảnh ngắt giữa chừng"))}; }

// Made only once curlFunctions() has opened the library.
struct EasyDelete {
    void operator()(CURL* easy) const { curlFunctions()->easyCleanup(easy); }
};
struct MultiDelete {
    void operator()(CURLM* multi) const { curlFunctions()->multiCleanup(multi); }
};
struct ListDelete {
    void operator()(curl_slist* list) const { curlFunctions()->slistFreeAll(list); }
};
using Easy = std::unique_ptr<CURL, EasyDelete>;
using Multi = std::unique_ptr<CURLM, MultiDelete>;
using HeaderList = std::unique_ptr<curl_slist, ListDelete>;

// Appending to a list that is not empty returns the same head pointer. Ownership is therefore
// released before the reset; otherwise reset() would free the very list it has just been given. A
// null result means nothing was appended, and the old list stays owned.
void append(HeaderList& list, const std::string& line) {
    curl_slist* longer = curlFunctions()->slistAppend(list.get(), line.c_str());
    if (longer) {
        (void)list.release();
        list.reset(longer);
    }
}

// The request's own headers, and the ones the library would add that a camera never saw from us
// (an empty value removes a header; "Name;" sends one without a value).
HeaderList requestHeaders(const HttpGetRequest& request) {
    HeaderList list;
    for (const char* line :
         {"Connection: close", "Cache-Control: no-cache", "Accept-Encoding: identity", "Accept:", "Expect:"})
        append(list, line);
    // For a POST the library adds a form Content-Type by itself. The bare "Content-Type:" below
    // removes it, unless the caller named a type in any letter case.
    bool typed = false;
    for (const auto& [name, value] : request.headers) {
        typed = typed || equalsIgnoringCase(name, "Content-Type");
        // {"X-Note", ""} becomes "X-Note;" and goes out without a value, while {"X-Note", "a"}
        // becomes "X-Note: a". Writing "X-Note:" for the first would drop the header instead.
        append(list, value.empty() ? name + ";" : name + ": " + value);
    }
    if (!typed) append(list, "Content-Type:");
    return list;
}

// What one exchange gathers as it runs: the body (unless a sink takes it) and the first reason
// it was stopped on our side.
struct Exchange {
    // Held by reference, so the request must outlive the exchange. libcurl in turn holds the
    // exchange's address, so it must stay in place until the transfer has ended.
    const HttpGetRequest& request;
    std::string body;
    // Counts the bytes given to a sink as well, when `body` stays empty and could not tell the
    // total.
    std::size_t size = 0;
    std::size_t headSize = 0;
    bool headEnded = false;  // the blank line after the headers came
    std::optional<std::uint64_t> contentLength;
    std::optional<TransferError> stopped;

    // A header line of the reply (the status line and the blank line included). A Content-Length
    // that is not a plain number, or two that differ, make the reply malformed; one past the
    // cap, too large.
    bool header(std::string_view line) {
        // Never set back, not even at a new status line.
        headSize += line.size();
        if (headSize > kMaxHead) return stop(tooLarge());
        if (line.starts_with("HTTP/")) {
            contentLength.reset();  // a new reply's head (after an interim one)
            headEnded = false;
            return true;
        }
        if (line == "\r\n" || line == "\n") {
            headEnded = true;
            return true;
        }
        const auto colon = line.find(':');
        if (colon == std::string_view::npos || !equalsIgnoringCase(line.substr(0, colon), "Content-Length"))
            return true;
        // Traced for "Content-Length: 512\r\n": the text after the colon is " 512\r\n", trimming
        // leaves "512", and the value is 512. "5, 5" fails because parsing stops at the comma, and
        // "-1" because an unsigned value takes no sign. A repeated 512 is accepted; 512 followed
        // by 600 is not.
        std::string_view text = line.substr(colon + 1);
        while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
        while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' '))
            text.remove_suffix(1);
        std::uint64_t value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || ec != std::errc() || end != text.data() + text.size() ||
            (contentLength && *contentLength != value))
            return stop(malformed());
        contentLength = value;
        // Refuses an announced oversize before any of the body is stored; take() covers replies
        // that announce no length.
        if (value > request.maxBody) return stop(tooLarge());
        return true;
    }

    bool take(const char* data, std::size_t count) {
        // Counted before the piece is stored or passed on, so neither `body` nor a sink receives
        // more than maxBody bytes. Pieces a sink took before the limit was hit have already been
        // delivered.
        size += count;
        if (size > request.maxBody) return stop(tooLarge());
        if (!request.sink) {
            body.append(data, count);
            return true;
        }
        if (request.sink({reinterpret_cast<const std::uint8_t*>(data), count})) return true;
        return stop(errorFrom(EIO));
    }

    // Keeps the first reason only. The false result lets header() and take() stop and return in
    // one statement, and the callbacks turn it into a short count.
    bool stop(TransferError why) {
        if (!stopped) stopped = std::move(why);
        return false;
    }
};

// libcurl passes one complete header line per call, not null-terminated, with an item size that is
// 1 by definition, so `count` is the length in bytes. Returning 0 for a line that has bytes makes
// libcurl abort the transfer with a write error.
std::size_t onHeader(char* data, std::size_t, std::size_t count, void* exchange) {
    return static_cast<Exchange*>(exchange)->header({data, count}) ? count : 0;
}

std::size_t onBody(char* data, std::size_t, std::size_t count, void* exchange) {
    return static_cast<Exchange*>(exchange)->take(data, count) ? count : 0;
}

std::string urlOf(const HttpUrl& url) {
    const std::string host = url.host.find(':') != std::string::npos ? "[" + url.host + "]" : url.host;
    return "http://" + host + ":" + std::to_string(url.port) + url.target;
}

// Why the library ended the exchange, as the callers have always been told.
TransferError failure(CURL* easy, CURLcode code, const char* detail) {
    // Stays 0 when libcurl has no system error to report; the cases below then fall back to its
    // own text or a fixed code.
    long osError = 0;
    curlFunctions()->easyGetinfo(easy, CURLINFO_OS_ERRNO, &osError);
    switch (code) {
    // Covers the connect time-out as well as the overall deadline.
    case CURLE_OPERATION_TIMEDOUT: return errorFrom(ETIMEDOUT);
    case CURLE_COULDNT_CONNECT: return osError ? errorFrom(int(osError)) : TransferError{0, detail};
    case CURLE_COULDNT_RESOLVE_HOST: return {0, detail};
    case CURLE_FILESIZE_EXCEEDED: return tooLarge();
    case CURLE_PARTIAL_FILE: return cutShort();
    case CURLE_SEND_ERROR: return osError ? errorFrom(int(osError)) : errorFrom(EPIPE);
    case CURLE_RECV_ERROR: return osError ? errorFrom(int(osError)) : malformed();  // a broken chunk, say
    case CURLE_OUT_OF_MEMORY: return tooLarge();  // what the library says of a header line past its limit
    case CURLE_GOT_NOTHING:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_BAD_CONTENT_ENCODING: return malformed();
    default: return {EIO, detail};
    }
}

}  // namespace

std::optional<HttpUrl> parseHttpUrl(std::string_view url) {
    constexpr std::string_view scheme = "http://";
    if (!url.starts_with(scheme)) return std::nullopt;
    url.remove_prefix(scheme.size());
    // Without '/' or '?' this is npos, and substr() then takes the whole rest as the authority.
    const auto authorityEnd = url.find_first_of("/?");
    const std::string_view authority = url.substr(0, authorityEnd);
    HttpUrl parsed;
    std::string_view portText;
    if (authority.starts_with('[')) {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        parsed.host = std::string(authority.substr(1, close - 1));
        if (parsed.host.empty() || !std::all_of(parsed.host.begin(), parsed.host.end(), [](char c) {
                return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
            }))
            return std::nullopt;
        const std::string_view rest = authority.substr(close + 1);
        // After the closing bracket only a port may follow, so "[::1]x" is refused, and so is
        // "[::1]:" with its empty port.
        if (!rest.empty() && !rest.starts_with(':')) return std::nullopt;
        if (!rest.empty()) portText = rest.substr(1);
        if (!rest.empty() && portText.empty()) return std::nullopt;
    } else {
        // The first colon ends the host. An IPv6 address without brackets, such as "fe80::1",
        // leaves ":1" as its port text and fails below.
        const auto colon = authority.find(':');
        parsed.host = std::string(authority.substr(0, colon));
        if (parsed.host.empty() || !std::all_of(parsed.host.begin(), parsed.host.end(), isHostCharacter))
            return std::nullopt;
        if (colon != std::string_view::npos) {
            portText = authority.substr(colon + 1);
            if (portText.empty()) return std::nullopt;
        }
    }
    if (!portText.empty()) {
        unsigned port = 0;
        const auto [end, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
        // Three ways to fail: a number too big for `unsigned` sets ec, trailing text as in "80a"
        // leaves `end` short, and 65536 parses well but lies outside the port range.
        if (ec != std::errc() || end != portText.data() + portText.size() || port == 0 || port > 65535)
            return std::nullopt;
        parsed.port = std::uint16_t(port);
    }
    parsed.target = authorityEnd == std::string_view::npos ? "/" : std::string(url.substr(authorityEnd));
    if (parsed.target.starts_with('?')) parsed.target.insert(0, "/");
    // A space or control character would let the target split the request line.
    if (!std::all_of(parsed.target.begin(), parsed.target.end(), [](char c) { return c > 0x20 && c < 0x7F; }))
        return std::nullopt;
    return parsed;
}

tl::expected<HttpReply, TransferError> httpGet(const HttpGetRequest& request) {
    const auto url = parseHttpUrl(request.url);
    if (!url)
        return tl::unexpected(
            TransferError{EINVAL, localized(QT_TRANSLATE_NOOP("Velmora", "Địa chỉ không hợp lệ: %@"), {request.url})});
    // Checked before anything is sent. A colon inside a name would end the name early and push the
    // rest into the value.
    for (const auto& [name, value] : request.headers)
        if (hasLineBreak(name) || hasLineBreak(value) || name.empty() || name.find(':') != std::string::npos)
            return tl::unexpected(
                TransferError{EINVAL, localized(QT_TRANSLATE_NOOP("Velmora", "Header không hợp lệ: %@"), {name})});
    const auto cancelled = [&] { return request.cancelled && request.cancelled->load(); };
    if (cancelled()) return tl::unexpected(errorFrom(ECANCELED));
    const CurlFunctions* curl = curlFunctions();
    // When the library could not be opened both handles are null and the shared error below
    // answers; past that check `curl` is not null. A null unique_ptr does not run its deleter.
    Easy easy(curl ? curl->easyInit() : nullptr);
    Multi multi(curl ? curl->multiInit() : nullptr);
    if (!easy || !multi)
        return tl::unexpected(
            TransferError{ENOMEM, localized(QT_TRANSLATE_NOOP("Velmora", "Không khởi tạo được HTTP"))});

    Exchange exchange{request};
    // libcurl keeps the pointer to this list instead of copying it, so the list has to live until
    // the transfer is over.
    const HeaderList headers = requestHeaders(request);
    const std::string address = urlOf(*url);
    char detail[CURL_ERROR_SIZE] = "";
    CURL* handle = easy.get();
    curl->easySetopt(handle, CURLOPT_URL, address.c_str());
    curl->easySetopt(handle, CURLOPT_PROTOCOLS_STR, "http");
    curl->easySetopt(handle, CURLOPT_FOLLOWLOCATION, 0L);  // a reply that points elsewhere is handed back
    curl->easySetopt(handle, CURLOPT_PROXY, "");           // cameras are asked directly, whatever the environment
    curl->easySetopt(handle, CURLOPT_NOPROXY, "*");
    // Keeps "/../" and "/./" in the path as the caller wrote them; libcurl would otherwise fold
    // them away.
    curl->easySetopt(handle, CURLOPT_PATH_AS_IS, 1L);
    curl->easySetopt(handle, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    // Keeps libcurl from using signals for its time-outs. Signals belong to the whole process, and
    // this runs on worker threads.
    curl->easySetopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl->easySetopt(handle, CURLOPT_FORBID_REUSE, 1L);
    curl->easySetopt(handle, CURLOPT_TIMEOUT_MS, long(request.timeout.count()));
    // The smaller of the two, so a request with a 3 s timeout gives connecting 3 s and not the
    // default 5 s.
    curl->easySetopt(handle, CURLOPT_CONNECTTIMEOUT_MS,
                     long(std::min(request.connectTimeout, request.timeout).count()));
    // Clamped because curl_off_t is signed. libcurl takes 0 as no limit, so with a maxBody of 0
    // the cap rests on Exchange alone.
    curl->easySetopt(handle, CURLOPT_MAXFILESIZE_LARGE,
                     curl_off_t(std::min<std::uint64_t>(request.maxBody, INT64_MAX)));
    curl->easySetopt(handle, CURLOPT_HTTPHEADER, headers.get());
    curl->easySetopt(handle, CURLOPT_HEADERFUNCTION, onHeader);
    curl->easySetopt(handle, CURLOPT_HEADERDATA, &exchange);
    curl->easySetopt(handle, CURLOPT_WRITEFUNCTION, onBody);
    curl->easySetopt(handle, CURLOPT_WRITEDATA, &exchange);
    curl->easySetopt(handle, CURLOPT_ERRORBUFFER, detail);
    if (request.method == "POST") {
        // The size has to be set before the body: COPYPOSTFIELDS copies that many bytes at once,
        // and without a size it would stop at the first zero byte.
        curl->easySetopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
        curl->easySetopt(handle, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    } else {
        curl->easySetopt(handle, CURLOPT_HTTPGET, 1L);
    }

    // Driven step by step so that the cancel flag is seen even while the camera says nothing.
    curl->multiAddHandle(multi.get(), handle);
    // Starts at 1 so the loop is entered; multiPerform() then writes the number of unfinished
    // transfers, which drops to 0 at the end.
    int running = 1;
    bool gaveUp = false;
    while (running) {
        // Looked at only while the transfer is unfinished, so a flag raised after the last byte
        // does not discard a complete reply.
        if (cancelled()) {
            gaveUp = true;
            break;
        }
        if (curl->multiPerform(multi.get(), &running) != CURLM_OK) break;
        // Returns early when the socket has something to do, so the pause limits how late a cancel
        // is noticed, not how fast data flows.
        if (running) curl->multiPoll(multi.get(), nullptr, 0, int(kCancelLook.count()), nullptr);
    }
    CURLcode result = CURLE_OK;
    int left = 0;
    // Read before the handle is removed, because removal drops its pending messages. With a single
    // handle there is at most one result.
    while (CURLMsg* message = curl->multiInfoRead(multi.get(), &left))
        if (message->msg == CURLMSG_DONE) result = message->data.result;
    curl->multiRemoveHandle(multi.get(), handle);

    if (gaveUp) return tl::unexpected(errorFrom(ECANCELED));
    // Comes before libcurl's result, which for a stop of ours would be a mere write error and lose
    // the reason.
    if (exchange.stopped) return tl::unexpected(*exchange.stopped);
    if (running)
        return tl::unexpected(TransferError{EIO, localized(QT_TRANSLATE_NOOP("Velmora", "HTTP dừng bất thường"))});
    if (result != CURLE_OK) return tl::unexpected(failure(handle, result, detail));
    if (!exchange.headEnded) return tl::unexpected(malformed());  // closed before its head was whole
    long status = 0;
    // Any status counts as success here: a 404 reaches the caller as a reply with its body.
    curl->easyGetinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    return HttpReply{int(status), std::move(exchange.body)};
}

// Works byte by byte, so a space becomes "%20" and the two UTF-8 bytes of "é" become "%C3%A9".
std::string percentEncodeAlphanumerics(std::string_view text) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80 && std::isalnum(byte)) {
            out += c;
        } else {
            out += '%';
            out += digits[byte >> 4];
            out += digits[byte & 0xF];
        }
    }
    return out;
}

std::string repairUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    constexpr std::string_view replacement = "\xEF\xBF\xBD";
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        std::size_t length = 0;
        std::uint32_t low = 0;
        if (lead < 0x80) {
            out += char(lead);
            ++at;
            continue;
        }
        // `length` stays 0 for bytes that cannot start a sequence: stray continuation bytes, 0xC0,
        // 0xC1 and 0xF5 upwards. `low` is the smallest code point that needs this length.
        if (lead >= 0xC2 && lead <= 0xDF) length = 2, low = 0x80;
        else if (lead >= 0xE0 && lead <= 0xEF) length = 3, low = 0x800;
        else if (lead >= 0xF0 && lead <= 0xF4) length = 4, low = 0x10000;
        // Keeps the payload bits of the lead byte. For C3 A9 that is 3, and the loop makes it 3 <<
        // 6 | 0x29 = 0xE9, "é".
        std::uint32_t code = length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        std::size_t taken = 1;
        bool valid = length != 0;
        while (valid && taken < length) {
            if (at + taken >= bytes.size()) {
                valid = false;
                break;
            }
            const auto next = static_cast<unsigned char>(bytes[at + taken]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            code = code << 6 | (next & 0x3F);
            ++taken;
        }
        // Refuses overlong forms (E0 80 80 decodes to 0, below 0x800), values past the Unicode
        // range (F4 90 80 80 is 0x110000) and surrogates.
        if (valid && (code < low || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))) valid = false;
        if (valid) {
            out.append(bytes.substr(at, length));
            at += length;
        } else {
            // One replacement for the maximal invalid prefix (at least the lead byte).
            out += replacement;
            // The byte that broke the sequence is not skipped. E2 82 41 has taken = 2, so it
            // becomes one U+FFFD and then "A".
            at += std::max<std::size_t>(1, taken);
        }
    }
    return out;
}

}  // namespace velmora
