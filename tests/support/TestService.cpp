#include "TestService.h"

#include "TestEnvironment.h"

#include <httplib.h>

#include <atomic>
#include <stdexcept>

namespace velmora::test {

namespace {

std::filesystem::path freshStateFolder() {
    static std::atomic<int> counter = 0;
    return freshDirectory("test-service-" + std::to_string(++counter));
}

}  // namespace

TestService::TestService() : TestService(freshStateFolder()) {}

TestService::TestService(std::filesystem::path stateFolder) : m_state(std::move(stateFolder)) {
    m_process.setProgram(QStringLiteral(VELMORA_TEST_SERVICE));
    m_process.setArguments({QStringLiteral("--state"), QString::fromStdString(m_state.string())});
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start();
    if (!m_process.waitForStarted(10000)) return;
    while (!m_process.canReadLine() && m_process.waitForReadyRead(10000)) {}
    bool ok = false;
    const int port = m_process.readLine().trimmed().toInt(&ok);
    if (ok) m_port = port;
}

TestService::~TestService() { stop(); }

void TestService::stop() {
    m_port = 0;
    if (m_process.state() == QProcess::NotRunning) return;
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

std::string TestService::baseURL() const { return "http://127.0.0.1:" + std::to_string(m_port); }

nlohmann::json TestService::call(const std::string& method, const std::string& path, const nlohmann::json& body) {
    httplib::Client client("127.0.0.1", m_port);
    const std::string text = body.is_null() ? std::string() : body.dump();
    httplib::Result result = method == "GET"      ? client.Get(path.c_str())
                             : method == "PUT"    ? client.Put(path.c_str(), text, "application/json")
                             : method == "DELETE" ? client.Delete(path.c_str())
                                                  : client.Post(path.c_str(), text, "application/json");
    if (!result) throw std::runtime_error("test service unreachable: " + method + " " + path);
    return nlohmann::json::parse(result->body, nullptr, false, true).is_discarded()
               ? nlohmann::json()
               : nlohmann::json::parse(result->body);
}

nlohmann::json TestService::createUser(const std::string& email, long long lifetime) {
    return call("POST", "/test/users", {{"email", email}, {"lifetime", lifetime}});
}

void TestService::createUser(const std::string& email, const std::string& token) {
    call("POST", "/test/users", {{"email", email}, {"token", token}});
}

void TestService::script(const std::string& method, const std::string& path, int status, const std::string& body,
                         int times) {
    call("POST", "/test/script",
         {{"method", method}, {"path", path}, {"status", status}, {"body", body}, {"times", times}});
}

void TestService::hold(const std::string& name, const std::string& method, const std::string& path, int status,
                       const std::string& body) {
    call("POST", "/test/script",
         {{"method", method}, {"path", path}, {"status", status}, {"body", body}, {"hold", name}});
}

void TestService::hold(const std::string& name, const std::string& method, const std::string& path) {
    call("POST", "/test/script", {{"method", method}, {"path", path}, {"passOn", true}, {"hold", name}});
}

void TestService::release(const std::string& name) { call("POST", "/test/release", {{"name", name}}); }

void TestService::drop(const std::string& method, const std::string& path, int status, const std::string& body,
                       std::size_t afterBytes) {
    call("POST", "/test/script",
         {{"method", method}, {"path", path}, {"status", status}, {"body", body}, {"dropAfterBytes", afterBytes}});
}

nlohmann::json TestService::requests() { return call("GET", "/test/requests"); }

nlohmann::json TestService::requests(const std::string& method, const std::string& path) {
    nlohmann::json matching = nlohmann::json::array();
    for (const auto& request : requests())
        if (request["method"] == method && request["path"] == path) matching.push_back(request);
    return matching;
}

void TestService::clearRequests() { call("DELETE", "/test/requests"); }

ScopedEnvironment::ScopedEnvironment(const char* name, const std::string& value) : m_name(name) {
    if (qEnvironmentVariableIsSet(name)) m_previous = qgetenv(name);
    qputenv(name, QByteArray::fromStdString(value));
}

ScopedEnvironment::~ScopedEnvironment() {
    if (m_previous) qputenv(m_name, *m_previous);
    else qunsetenv(m_name);
}

}  // namespace velmora::test
