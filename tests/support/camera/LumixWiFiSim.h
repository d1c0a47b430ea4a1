#pragma once

// A Panasonic camera's Wi-Fi command interface on a loopback address (127.0.0.2 by default), for
// tests of the real remote: it serves the device description and "cam.cgi" on one free port,
// answers requests from scripts or from its own setting values, and records what it was sent.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace velmora::test {

class LumixWiFiSim {
public:
    struct Request {
        std::string path;
        std::string query;  // raw, as sent
        std::optional<std::string> session;
        std::string body;  // of a POST
    };
    struct CardFile {
        std::string name;  // on the card, e.g. "P1000123.JPG"
        std::string bytes;
        std::string listedHost = {};  // the host the listing names; empty: the camera's own
    };

    // Port 0 picks a free one.
    explicit LumixWiFiSim(std::string address = "127.0.0.2", std::uint16_t port = 0);
    ~LumixWiFiSim();
    LumixWiFiSim(const LumixWiFiSim&) = delete;
    LumixWiFiSim& operator=(const LumixWiFiSim&) = delete;

    // Called on the server's thread as each request arrives; set before the first one.
    std::function<void()> onRequest;

    const std::string& address() const { return m_address; }
    std::uint16_t port() const { return m_port; }

    // The device description; none answers it with 404.
    void setDescription(std::optional<std::string> xml);
    static std::string description(const std::string& model, const std::string& capability,
                                   const std::string& firmware = "1.0");
    // Requests whose query starts with `prefix` get these replies in turn; the last one repeats.
    // The reply "<drop>" ends the connection early, so the transfer fails.
    void script(const std::string& prefix, std::vector<std::string> replies);
    // The next request whose query starts with `prefix` is answered only after `release`.
    void hold(const std::string& prefix);
    void release();
    // Values that "getsetting" reports and "setsetting" changes, when no script answers.
    void setValue(const std::string& type, const std::string& value);
    std::optional<std::string> value(const std::string& type) const;

    // The card: shots listed by the content directory in the order added, their files served as
    // "/DO…" addresses. "get_content_info" and "getstate" report the card unless scripted.
    void addShot(const std::string& title, std::vector<CardFile> files);
    void setCapacity(std::int64_t pictures);
    void setServesInRec(bool serves);  // whether files are served in shooting mode
    std::string mode() const;          // "rec" or "play", as the last switch left it
    // Paths of the file downloads and of the content directory, in arrival order.
    std::vector<std::string> cardRequests() const;

    std::vector<Request> requests() const;
    std::vector<std::string> queries() const;  // of "cam.cgi", in arrival order
    std::size_t count(const std::string& prefix) const;
    // Waits (on a condition, up to 5 s) until at least `n` requests arrived.
    bool waitForRequests(std::size_t n) const;
    int mostAtOnce() const;  // the most requests the camera was answering at the same time

private:
    std::string answer(const std::string& query);
    std::string browse(const std::string& body) const;

    std::string m_address;
    std::uint16_t m_port = 0;
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::optional<std::string> m_description;
    std::vector<std::pair<std::string, std::vector<std::string>>> m_scripts;
    std::map<std::string, std::size_t> m_scriptTurns;
    std::optional<std::string> m_held;
    bool m_holding = false;
    std::map<std::string, std::string> m_values;
    std::vector<Request> m_requests;
    struct Shot {
        std::string title;
        std::vector<std::pair<std::string, CardFile>> files;  // path, file
    };
    std::vector<Shot> m_card;
    std::int64_t m_capacity = 500;
    bool m_servesInRec = true;
    std::string m_mode = "rec";
    int m_active = 0;
    int m_mostAtOnce = 0;
};

}  // namespace velmora::test
