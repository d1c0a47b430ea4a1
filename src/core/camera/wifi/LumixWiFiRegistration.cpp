// Access registration: find the camera by its device description, ask for access in the plain or
// the encoded form, wait for the photographer's approval on the camera, take the session id.

#include "camera/wifi/LumixWiFi.h"

#include "util/Localized.h"
#include "util/UserDefaults.h"

#include <charconv>
#include <cstdio>
#include <random>

namespace velmora {
namespace {

// Registration runs as a chain of asynchronous requests that share one Registration object, kept
// alive by the callbacks holding it. The device description yields the model and capability, which
// decide how the access query is built; that query is then repeated until the camera grants it,
// refuses it or the deadline passes. A grant leads through a device name request to the connected
// state, where the keep-alive and the loading of settings begin. Callbacks compare the run's
// generation with the current one first, so a superseded run ends silently.
constexpr std::string_view kReplyBlanks = " \t\r\n";
constexpr const char* kIdentityKey = "lumixWiFiUUID";
constexpr std::size_t kLoggedReply = 80;

std::string trimmedCopy(std::string_view text) {
    // Text made up only of blanks gives an empty string, which also keeps the subtraction below
    // from working on npos.
    const auto first = text.find_first_not_of(kReplyBlanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kReplyBlanks) - first + 1));
}

// Every comma-separated field, empty ones kept, each trimmed.
std::vector<std::string> fieldsOf(std::string_view reply) {
    std::vector<std::string> fields;
    std::size_t at = 0;
    for (;;) {
        const auto comma = reply.find(',', at);
        // The field is stored before the end test, so even an empty reply gives one empty field.
        // askAccess relies on this when it reads fields[0].
        fields.push_back(
            trimmedCopy(reply.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at)));
        if (comma == std::string_view::npos) return fields;
        at = comma + 1;
    }
}

// The cast matters because isxdigit is undefined for a negative char, which bytes from 0x80 up can
// be.
bool isHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// The first `count` characters (not bytes) of a UTF-8 text.
std::string firstCharacters(const std::string& text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t taken = 0; at < text.size() && taken < count; ++taken) {
        // Steps over a lead byte, then over its continuation bytes (binary 10xxxxxx), so the cut
        // never lands inside a character. The two bytes C3 A9 count as one.
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    return text.substr(0, at);
}

}  // namespace

// One registration run: what the steps after the first share.
struct LumixWiFi::Registration {
    std::string host;
    std::int64_t gen = 0;
    std::string model;
    // Built once in describe and resent unchanged by each askAccess poll.
    std::string accessQuery;
    // Set once before the first poll, so all polls share a single approval wait.
    std::chrono::steady_clock::time_point deadline;
};

// The identity is a fixed 24-character prefix plus 12 random hex digits, 36 characters in all. It
// is stored on first use, so later runs present the same one to the camera.
std::string LumixWiFi::appUUID(UserDefaults& defaults) {
    if (auto stored = defaults.string(kIdentityKey)) return *stored;
    std::random_device source;
    std::string identity = "4D454930-0100-1000-8001-";
    for (int digit = 0; digit < 12; ++digit) {
        // Two 32-bit draws fill 64 bits and the top four select the digit, so the index stays
        // within 0 to 15.
        const std::uint64_t value = std::uint64_t(source()) << 32 | source();
        identity += "0123456789ABCDEF"[value >> 60];
    }
    defaults.setString(kIdentityKey, identity);
    return identity;
}

// Accepts only a reply whose first two non-empty fields are "ok" and a hex number: "ok,1A2B" gives
// 6699. A value too large for 32 bits makes from_chars report an error and yields nothing.
std::optional<std::uint32_t> LumixWiFi::nonce(std::string_view reply) {
    // Fields are cut from the trimmed reply but not trimmed themselves.
    std::vector<std::string> fields;
    const std::string whole = trimmedCopy(reply);
    for (std::size_t at = 0; at <= whole.size();) {
        auto comma = whole.find(',', at);
        if (comma == std::string::npos) comma = whole.size();
        // Empty fields are skipped, so "ok,,1F" still finds 1F as the second field.
        if (comma > at) fields.push_back(whole.substr(at, comma - at));
        at = comma + 1;
    }
    if (fields.size() < 2 || fields[0] != "ok" || fields[1].empty()) return std::nullopt;
    const std::string& hex = fields[1];
    if (!std::all_of(hex.begin(), hex.end(), isHex)) return std::nullopt;
    std::uint32_t value = 0;
    const auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    if (ec != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
    return value;
}

// Text is padded with 0xFF to a multiple of four bytes, read as little-endian groups and XORed
// with the byte-swapped key. "AB" with nonce 0x01020304 forms 0xFFFF4241, is XORed with 0x04030201
// and comes out as "fbfc4040". Empty text gives an empty result.
std::string LumixWiFi::encode(std::string_view text, std::uint32_t nonce) {
    std::string bytes(text);
    while (bytes.size() % 4 != 0) bytes += '\xFF';
    const std::uint32_t key = nonce == 0 ? kZeroNonceKey : nonce;
    const std::uint32_t reversed = (key & 0xFF) << 24 | (key & 0xFF00) << 8 | (key >> 8 & 0xFF00) | key >> 24;
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::size_t at = 0; at < bytes.size(); at += 4) {
        std::uint32_t group = 0;
        // Going through unsigned char stops bytes such as the 0xFF padding from sign-extending
        // over the other bytes of the group.
        for (int i = 0; i < 4; ++i) group |= std::uint32_t(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
        // Room for eight digits and the terminating zero.
        char hex[9];
        std::snprintf(hex, sizeof hex, "%08x", group ^ reversed);
        out += hex;
    }
    return out;
}

void LumixWiFi::registerCamera(const std::string& host, std::int64_t gen) {
    auto run = std::make_shared<Registration>();
    run->host = host;
    run->gen = gen;
    requestDescription(std::move(run), 1);
}

// Attempts count from 1. Only a failed fetch is retried; whatever text a successful one returns
// goes on to describe.
void LumixWiFi::requestDescription(std::shared_ptr<Registration> run, int attempt) {
    const std::string url = "http://" + run->host + ":" + std::to_string(m_ports.description) + "/Lumix/Server0/ddd";
    fetch(url, std::nullopt, 4, [this, run, attempt](FetchResult reply) {
        if (!isCurrent(run->gen)) return;
        if (reply) return describe(run, *reply);
        log(localized(QT_TRANSLATE_NOOP("Velmora", "Wi-Fi: ddd lần %lld: %lld %@"),
                      {std::to_string(attempt), std::to_string(reply.error().code), reply.error().message}),
            false);
        if (attempt == kDescriptionTries)
            return fail(
                localized(QT_TRANSLATE_NOOP("Velmora",
                                            "Không thấy máy ảnh ở %@. Kiểm tra máy đã bật Wi-Fi › Remote Shooting & "
                                            "View và điện thoại / máy tính đang ở cùng mạng Wi-Fi với máy ảnh."),
                          {run->host}));
        // The connection may have been replaced during the wait, so the generation is checked
        // again before the next attempt.
        m_loop.after(kDescriptionRetryWait, guarded([run, attempt](LumixWiFi& remote) {
                         if (remote.isCurrent(run->gen)) remote.requestDescription(run, attempt + 1);
                     }));
    });
}

void LumixWiFi::describe(std::shared_ptr<Registration> run, const std::string& description) {
    // Missing tags do not stop the registration: the model falls back to "LUMIX", and an empty
    // capability counts as not strict.
    std::string model = tag("modelNumber", description).value_or(tag("modelName", description).value_or("LUMIX"));
    const std::string capability =
        tag("pana:X_CamCapability", description).value_or(tag("X_CamCapability", description).value_or(""));
    const std::string firmware = tag("pana:X_FirmVersion", description).value_or("?");
    publish(m_model, std::optional<std::string>(model));
    log("Wi-Fi: " + model + ", fw " + firmware + ", X_CamCapability=" + (capability.empty() ? "—" : capability), false);
    run->model = std::move(model);
    const std::string identity = appUUID(m_defaults);
    const bool strict = capability.ends_with('1');

    call(run->host, "mode=accctrl&type=req_acc_g", 5, [this, run, identity, strict](FetchResult reply) {
        if (!isCurrent(run->gen)) return;
        std::optional<std::uint32_t> key;
        // A strict camera must supply a nonce, so a failed request or an unusable reply ends the
        // run. For other cameras the nonce is optional, and without one the plain query is used.
        if (strict) {
            if (!reply) return fail(reply.error().message);
            key = nonce(*reply);
            if (!key)
                return fail(localized(QT_TRANSLATE_NOOP("Velmora", "Máy ảnh từ chối đăng ký (%@)."), {result(*reply)}));
        } else if (reply) {
            key = nonce(*reply);
        }
        // The encoded form is all hex digits and goes into the query as it is; in the plain form
        // the device name has to be percent-encoded.
        run->accessQuery =
            key ? "mode=accctrl&type=req_acc_e&value=" + encode(identity, *key) + "&value2=" + encode(deviceName, *key)
                : "mode=accctrl&type=req_acc&value=" + identity + "&value2=" + percentEncodeAlphanumerics(deviceName);
        run->deadline = m_loop.now() + kApprovalWait;
        askAccess(run);
    });
}

void LumixWiFi::askAccess(std::shared_ptr<Registration> run) {
    call(run->host, run->accessQuery, 6, [this, run](FetchResult answer) {
        if (!isCurrent(run->gen)) return;
        // A failed request is treated as an empty reply, so a brief network error during the
        // approval wait leads to another poll instead of ending the run.
        const std::string reply = answer ? *answer : std::string();
        const std::vector<std::string> fields = fieldsOf(reply);
        const std::string status = fields[0].empty() ? result(reply) : fields[0];
        if (status == "ok") return accessGranted(run, fields);
        if (status.starts_with("ok_under_research")) {
            // The state changes on the first such answer only, which keeps later polls from
            // repeating the log line.
            if (m_state.kind != State::Kind::waitingApproval) {
                setState({State::Kind::waitingApproval, {}});
                log(localized(QT_TRANSLATE_NOOP("Velmora", "Wi-Fi: chờ bạn cho phép Velmora trên màn hình máy ảnh…")),
                    false);
            }
        } else if (status == "err_user_refused") {
            return fail(localized(QT_TRANSLATE_NOOP("Velmora", "Máy ảnh đã từ chối kết nối.")));
        } else if (status == "err_others_requesting" || status == "err_already_connected") {
            return fail(localized(
                QT_TRANSLATE_NOOP("Velmora",
                                  "Máy ảnh đang nối với thiết bị khác (%@). Ngắt thiết bị đó hoặc tắt mở lại máy ảnh."),
                {status}));
        } else if (!reply.empty()) {
            // An unfamiliar answer is only logged, and polling goes on.
            log("Wi-Fi: accctrl → " + firstCharacters(reply, kLoggedReply), true);
        }
        // The deadline is tested after the answer has been handled, so a grant that arrives late
        // is still accepted.
        if (m_loop.now() >= run->deadline)
            return fail(localized(QT_TRANSLATE_NOOP("Velmora", "Hết thời gian chờ máy ảnh cho phép kết nối.")));
        m_loop.after(kApprovalPoll, guarded([run](LumixWiFi& remote) {
                         if (remote.isCurrent(run->gen)) remote.askAccess(run);
                     }));
    });
}

void LumixWiFi::accessGranted(std::shared_ptr<Registration> run, const std::vector<std::string>& fields) {
    // The fifth field is taken as the session id only if it is exactly 16 hex digits; otherwise
    // the member keeps its value.
    if (fields.size() >= 5 && fields[4].size() == 16 && std::all_of(fields[4].begin(), fields[4].end(), isHex))
        m_sessionID = fields[4];
    call(run->host, "mode=setsetting&type=device_name&value=" + percentEncodeAlphanumerics(deviceName), 4,
         [this, run](FetchResult) {
             // The outcome of the naming request is ignored, so a camera that rejects the name
             // still becomes connected.
             if (isCurrent(run->gen)) connected(run);
         });
}

void LumixWiFi::connected(std::shared_ptr<Registration> run) {
    m_shutterWatch = {};
    m_servesInRec.reset();
    setState({State::Kind::connected, {}});
    // Set before the keep-alive starts, because stateReplied measures a lost link from this time.
    m_lastSuccess = m_loop.now();
    log(localized(QT_TRANSLATE_NOOP("Velmora", "Wi-Fi: đã nối %@."), {run->model}), false);
    startKeepAlive(run->host, run->gen);
    // Posted instead of called, so the settings load as a later loop task, after this callback has
    // returned.
    m_loop.post(guarded([host = run->host, gen = run->gen](LumixWiFi& remote) { remote.loadSettings(host, gen); }));
}

}  // namespace velmora
