/*
 * Plays the camera with an HTTP server on its own thread. One handler serves all routes: it
 * records the request, parks it if a hold matches, then builds the reply from the description, the
 * card, a script or the stored settings. Tests and server threads share this state under m_mutex,
 * and m_changed signals both a new arrival and the release of a parked request. answer() and
 * browse() run with the mutex already held and must not lock it, while queries(), cardRequests()
 * and count() get their data through requests(), which locks it itself.
 */
#include "camera/LumixWiFiSim.h"

#include <httplib.h>

#include <chrono>
#include <stdexcept>

namespace velmora::test {
namespace {

std::string percentDecoded(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must be present: in "a%2Fb" the escape becomes "/" and i skips to the "F",
        // while a trailing "%4" is copied as it is. A plus sign is not turned into a space.
        if (text[i] == '%' && i + 2 < text.size()) {
            out += char(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Splits "type=iso&value=400" into two entries. Only values are decoded, a part without "=" is
// dropped, and a repeated name keeps its last value.
std::map<std::string, std::string> parameters(const std::string& query) {
    std::map<std::string, std::string> out;
    std::size_t at = 0;
    while (at <= query.size()) {
        auto amp = query.find('&', at);
        if (amp == std::string::npos) amp = query.size();
        const std::string pair = query.substr(at, amp - at);
        const auto eq = pair.find('=');
        if (eq != std::string::npos) out[pair.substr(0, eq)] = percentDecoded(pair.substr(eq + 1));
        // Steps past the "&"; after the last part this is size + 1, which ends the loop even for
        // an empty query.
        at = amp + 1;
    }
    return out;
}

constexpr std::string_view kDrop = "<drop>";
constexpr const char* kOk = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<camrply><result>ok</result></camrply>";

}  // namespace

LumixWiFiSim::LumixWiFiSim(std::string address, std::uint16_t port)
    : m_address(std::move(address)), m_server(std::make_unique<httplib::Server>()) {
    m_description = description("DC-S5M2", "1.0,2,0");
    const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        // The query is cut from the raw target, so the prefixes given to script() and hold() are
        // compared with the text as sent, before any decoding.
        const auto questionMark = request.target.find('?');
        Request seen{request.path,
                     questionMark == std::string::npos ? "" : request.target.substr(questionMark + 1),
                     {},
                     request.body};
        if (request.has_header("X-SESSION_ID")) seen.session = request.get_header_value("X-SESSION_ID");
        std::unique_lock lock(m_mutex);
        m_requests.push_back(seen);
        // Counts this request before taking the maximum. A parked request stays active, so others
        // arriving meanwhile raise the figure.
        m_mostAtOnce = std::max(m_mostAtOnce, ++m_active);
        m_changed.notify_all();
        // Runs with m_mutex held: a callback that called a locking method such as requests() would
        // deadlock.
        if (onRequest) onRequest();
        if (m_held && seen.query.starts_with(*m_held)) {
            // Clearing the hold first makes it apply to one request only. The wait gives up the
            // mutex, so other requests are still answered and release() can get in.
            m_held.reset();
            m_holding = true;
            m_changed.wait(lock, [this] { return !m_holding; });
        }
        std::string body;
        if (seen.path == "/Lumix/Server0/ddd") {
            if (m_description) body = *m_description;
            else response.status = 404;
        } else if (seen.path == "/Server0/CDS_control") {
            body = browse(request.body);
        } else if (seen.path.starts_with("/DO")) {
            // Stays 404 unless the path is on the card and the mode allows serving: in "rec" mode
            // that takes m_servesInRec.
            response.status = 404;
            for (const auto& shot : m_card)
                for (const auto& [path, file] : shot.files)
                    if (path == seen.path && (m_mode == "play" || m_servesInRec)) {
                        response.status = 200;
                        body = file.bytes;
                    }
            // File replies leave here with their own content type, so file bytes are never
            // compared with the drop marker.
            --m_active;
            lock.unlock();
            response.set_content(body, "application/octet-stream");
            return;
        } else {
            body = answer(seen.query);
        }
        // The request stops counting once its reply is built, so mostAtOnce() does not cover the
        // time spent sending it.
        --m_active;
        lock.unlock();
        if (body == kDrop) {  // the connection ends before the promised body: a failed transfer
            response.set_content_provider(64, "text/xml",
                                          [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            return;
        }
        response.set_content(body, "text/xml");
    };
    m_server->Get("/Lumix/Server0/ddd", handler);
    m_server->Get("/cam.cgi", handler);
    m_server->Post("/Server0/CDS_control", handler);
    m_server->Get(R"(/DO[^/]*)", handler);
    // bind_to_port reports success as a bool and bind_to_any_port returns the port or a negative
    // number; both are brought to one value, where zero or less means failure.
    const int bound =
        port ? (m_server->bind_to_port(m_address, port) ? port : -1) : m_server->bind_to_any_port(m_address);
    if (bound <= 0) throw std::runtime_error("the camera simulator cannot listen on " + m_address);
    m_port = std::uint16_t(bound);
    // The socket is bound and m_port set before the thread starts, so port() is valid as soon as
    // the constructor returns.
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // A stop before the loop runs would be lost and leave the thread in accept for good.
    while (!m_server->is_running()) std::this_thread::yield();
}

LumixWiFiSim::~LumixWiFiSim() {
    // A parked handler would otherwise never return and the join below would not end. The thread
    // has to be joined before the members it uses are destroyed.
    release();
    m_server->stop();
    m_thread.join();
}

std::string LumixWiFiSim::description(const std::string& model, const std::string& capability,
                                      const std::string& firmware) {
    return "<?xml version=\"1.0\"?>\n<root xmlns=\"urn:schemas-upnp-org:device-1-0\" "
           "xmlns:pana=\"urn:schemas-panasonic-com:pana\">"
           "<device><modelName>LUMIX</modelName><modelNumber>" +
           model +
           "</modelNumber>"
           "<pana:X_CamCapability>" +
           capability +
           "</pana:X_CamCapability>"
           "<pana:X_FirmVersion>" +
           firmware + "</pana:X_FirmVersion></device></root>";
}

void LumixWiFiSim::setDescription(std::optional<std::string> xml) {
    std::lock_guard lock(m_mutex);
    m_description = std::move(xml);
}

void LumixWiFiSim::script(const std::string& prefix, std::vector<std::string> replies) {
    std::lock_guard lock(m_mutex);
    // A second script for the same prefix replaces the first, and its turn starts again at the
    // first reply.
    std::erase_if(m_scripts, [&](const auto& scripted) { return scripted.first == prefix; });
    m_scripts.emplace_back(prefix, std::move(replies));
    m_scriptTurns[prefix] = 0;
}

void LumixWiFiSim::hold(const std::string& prefix) {
    std::lock_guard lock(m_mutex);
    m_held = prefix;
}

void LumixWiFiSim::release() {
    std::lock_guard lock(m_mutex);
    // Also cancels a hold that no request has met yet, so a later request is not parked by it.
    m_held.reset();
    m_holding = false;
    m_changed.notify_all();
}

void LumixWiFiSim::setValue(const std::string& type, const std::string& value) {
    std::lock_guard lock(m_mutex);
    m_values[type] = value;
}

std::optional<std::string> LumixWiFiSim::value(const std::string& type) const {
    std::lock_guard lock(m_mutex);
    const auto found = m_values.find(type);
    if (found == m_values.end()) return std::nullopt;
    return found->second;
}

// The served path is the title without dashes plus the file's extension: "100-0001" with
// "P1000001.JPG" gives "/DO1000001.JPG". Two files of one shot therefore need different extensions
// to be told apart.
void LumixWiFiSim::addShot(const std::string& title, std::vector<CardFile> files) {
    std::lock_guard lock(m_mutex);
    Shot shot{title, {}};
    std::string digits = title;
    std::erase(digits, '-');
    for (auto& file : files) {
        // Taken before the file is moved into the list below. A name without a dot counts as
        // extension in full, because npos + 1 is 0.
        const std::string extension = file.name.substr(file.name.rfind('.') + 1);
        shot.files.emplace_back("/DO" + digits + "." + extension, std::move(file));
    }
    m_card.push_back(std::move(shot));
}

void LumixWiFiSim::setCapacity(std::int64_t pictures) {
    std::lock_guard lock(m_mutex);
    m_capacity = pictures;
}

void LumixWiFiSim::setServesInRec(bool serves) {
    std::lock_guard lock(m_mutex);
    m_servesInRec = serves;
}

std::string LumixWiFiSim::mode() const {
    std::lock_guard lock(m_mutex);
    return m_mode;
}

std::vector<std::string> LumixWiFiSim::cardRequests() const {
    std::vector<std::string> out;
    for (const auto& request : requests())
        if (request.path == "/Server0/CDS_control" || request.path.starts_with("/DO")) out.push_back(request.path);
    return out;
}

std::string LumixWiFiSim::browse(const std::string& body) const {
    const auto number = [&](const std::string& name) {
        const auto at = body.find("<" + name + ">");
        // The + 2 skips the angle brackets: for "<StartingIndex>20<" parsing starts at "20" and
        // stops at the next "<". A missing element counts as 0.
        return at == std::string::npos ? 0 : std::stoi(body.substr(at + name.size() + 2));
    };
    // The listing travels as text inside the Result element, so its own markup is escaped and the
    // client has to unescape it before parsing.
    const auto escaped = [](const std::string& text) {
        std::string out;
        for (const char c : text) {
            if (c == '<') out += "&lt;";
            else if (c == '>') out += "&gt;";
            else if (c == '"') out += "&quot;";
            else if (c == '&') out += "&amp;";
            else out += c;
        }
        return out;
    };
    const std::size_t start = std::size_t(number("StartingIndex"));
    const std::size_t count = std::size_t(number("RequestedCount"));
    std::string didl =
        "<DIDL-Lite xmlns=\"urn:schemas-upnp-org:metadata-1-0/DIDL-Lite/\" "
        "xmlns:dc=\"http://purl.org/dc/elements/1.1/\">";
    // With 12 shots, start 10 and count 5 list shots 10 and 11. A start past the end or a count of
    // 0 gives an empty listing.
    for (std::size_t i = start; i < m_card.size() && i < start + count; ++i) {
        didl += "<item id=\"" + std::to_string(i) + "\"><dc:title>" + m_card[i].title + "</dc:title>";
        // All files of a shot become resources of one item. Each is announced as image/jpeg
        // whatever its extension, so only the name and path tell the kinds apart.
        for (const auto& [path, file] : m_card[i].files)
            didl += "<res protocolInfo=\"http-get:*:image/jpeg:*\" pana:OriginalFileName=\"/DCIM/100_PANA/" +
                    file.name + "\">http://" + (file.listedHost.empty() ? m_address : file.listedHost) + ":" +
                    std::to_string(m_port) + path + "</res>";
        didl += "</item>";
    }
    didl += "</DIDL-Lite>";
    return "<?xml version=\"1.0\"?><s:Envelope><s:Body><u:BrowseResponse><Result>" + escaped(didl) +
           "</Result></u:BrowseResponse></s:Body></s:Envelope>";
}

std::string LumixWiFiSim::answer(const std::string& query) {
    // The longest matching prefix wins, so a test can script one setting apart from the rest.
    const std::pair<std::string, std::vector<std::string>>* chosen = nullptr;
    for (const auto& scripted : m_scripts)
        if (query.starts_with(scripted.first) && (!chosen || scripted.first.size() > chosen->first.size()))
            chosen = &scripted;
    // A scripted reply returns before the code below, so a scripted "setsetting" or mode switch
    // leaves the stored values and the mode unchanged. An empty reply list falls through to the
    // normal answer.
    if (chosen && !chosen->second.empty()) {
        std::size_t& turn = m_scriptTurns[chosen->first];
        // The index stops at the last reply: with two replies, the turns 0, 1, 2 give replies 0,
        // 1, 1.
        const std::string& reply = chosen->second[std::min(turn, chosen->second.size() - 1)];
        ++turn;
        return reply;
    }
    const auto asked = parameters(query);
    const auto field = [&](const char* name) {
        const auto found = asked.find(name);
        return found == asked.end() ? std::string() : found->second;
    };
    if (field("mode") == "accctrl") return "ok";  // access replies are plain text
    if (field("mode") == "getsetting") {
        // Only types set earlier through setValue() or "setsetting" are known; others get
        // err_param.
        const auto found = m_values.find(field("type"));
        if (found == m_values.end()) return "<camrply><result>err_param</result></camrply>";
        return "<camrply><result>ok</result><settingvalue " + found->first + "=\"" + found->second +
               "\"></settingvalue></camrply>";
    }
    if (field("mode") == "setsetting") m_values[field("type")] = field("value");
    // The whole query must match, so a mode switch with an extra parameter is answered "ok" but
    // changes nothing.
    if (query == "mode=camcmd&value=playmode") m_mode = "play";
    if (query == "mode=camcmd&value=recmode") m_mode = "rec";
    if (query == "mode=getstate")
        return "<camrply><result>ok</result><state><batt>3/3</batt><cammode>" + m_mode + "</cammode><remaincapacity>" +
               std::to_string(m_capacity) +
               "</remaincapacity><sd_access>off</sd_access><rec>off</rec></state></camrply>";
    if (query == "mode=get_content_info")
        return "<camrply><result>ok</result><total_content_number>" + std::to_string(m_card.size()) +
               "</total_content_number></camrply>";
    return kOk;
}

std::vector<LumixWiFiSim::Request> LumixWiFiSim::requests() const {
    // Returns a copy made under the lock, so a test can go through it while new requests arrive.
    std::lock_guard lock(m_mutex);
    return m_requests;
}

std::vector<std::string> LumixWiFiSim::queries() const {
    std::vector<std::string> out;
    for (const auto& request : requests())
        if (request.path == "/cam.cgi") out.push_back(request.query);
    return out;
}

std::size_t LumixWiFiSim::count(const std::string& prefix) const {
    std::size_t n = 0;
    // Each comparison adds 0 or 1. Only "cam.cgi" queries count, not downloads or directory
    // requests.
    for (const auto& query : queries()) n += query.starts_with(prefix);
    return n;
}

bool LumixWiFiSim::waitForRequests(std::size_t n) const {
    std::unique_lock lock(m_mutex);
    // n is the total since the start, not the number of new requests, so it returns at once when
    // enough have arrived already, and false after the time limit.
    return m_changed.wait_for(lock, std::chrono::seconds(5), [&] { return m_requests.size() >= n; });
}

int LumixWiFiSim::mostAtOnce() const {
    std::lock_guard lock(m_mutex);
    return m_mostAtOnce;
}

}  // namespace velmora::test
