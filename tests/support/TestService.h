#pragma once

#include <nlohmann/json.hpp>

#include <QByteArray>

#include <filesystem>
#include <optional>
#include <string>

#include <sys/types.h>

namespace velmora::test {

// The local test service as a child process: a fresh state folder, 127.0.0.1 on a free port,
// stopped when the object goes. Its test controls (/test/...) are reached with `call`.
class TestService {
public:
    TestService();
    // On this state folder: a service started again on the folder of a stopped one finds its
    // users and albums.
    explicit TestService(std::filesystem::path stateFolder);
    ~TestService();
    TestService(const TestService&) = delete;
    TestService& operator=(const TestService&) = delete;

    bool running() const { return m_port > 0; }
    int port() const { return m_port; }
    std::string baseURL() const;  // "http://127.0.0.1:<port>"
    const std::filesystem::path& stateFolder() const { return m_state; }
    // Ends the service; its port no longer answers.
    void stop();

    // A synchronous request; the reply body parsed as JSON (null when it is not JSON).
    nlohmann::json call(const std::string& method, const std::string& path, const nlohmann::json& body = nullptr);

    // {"token", "user"} of a user signed in for `lifetime` seconds (negative: already expired).
    nlohmann::json createUser(const std::string& email, long long lifetime = 30LL * 24 * 3600);
    // A user signed in with exactly this token.
    void createUser(const std::string& email, const std::string& token);
    // The next `times` requests of method and path get this reply instead.
    void script(const std::string& method, const std::string& path, int status, const std::string& body, int times = 1);
    // Like script, once, but the reply waits until the test calls release(name): the test orders a race.
    void hold(const std::string& name, const std::string& method, const std::string& path, int status,
              const std::string& body);
    // The next request of method and path waits until release(name), then gets its usual reply.
    void hold(const std::string& name, const std::string& method, const std::string& path);
    void release(const std::string& name);
    // The next request of method and path gets the status and the headers of a reply with this
    // body, and its connection drops after `afterBytes` bytes of it.
    void drop(const std::string& method, const std::string& path, int status, const std::string& body,
              std::size_t afterBytes);
    // Every service request so far (method, target, path, status, body, authorization, contentType).
    nlohmann::json requests();
    nlohmann::json requests(const std::string& method, const std::string& path);
    void clearRequests();

private:
    std::filesystem::path m_state;
    pid_t m_pid = -1;
    int m_port = 0;
};

// Sets an environment variable for the scope and restores the earlier value after.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* m_name;
    std::optional<QByteArray> m_previous;
};

}  // namespace velmora::test
