/*
 * Runs the test service as a child process and steers it over HTTP on the loopback address. The
 * constructor forks, starts the program and reads its port from a pipe; a start that fails does
 * not throw but leaves without setting a port. The scripting and request methods all go through
 * call(), which exchanges JSON with the service's /test/ paths. stop() asks the child to end,
 * forces it if needed and reaps it. ScopedEnvironment is independent of this and changes one
 * variable for a scope.
 */
#include "TestService.h"

#include "TestEnvironment.h"

#include <httplib.h>

#include <atomic>
#include <csignal>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora::test {

namespace {

constexpr int kControlTimeoutSeconds = 60;

// The counter gives test-service-1, then test-service-2 and so on. A repeated name would make
// freshDirectory() wipe the state of an earlier service.
std::filesystem::path freshStateFolder() {
    static std::atomic<int> counter = 0;
    return freshDirectory("test-service-" + std::to_string(++counter));
}

// Reaps the child if it ends within the time; its pidfd ends the wait as soon as it does.
bool reapedWithin(pid_t pid, int timeoutMs) {
    const int fd = int(syscall(SYS_pidfd_open, pid, 0));
    // Without a pidfd there is a single check and no waiting, so a child still running counts as
    // not ended.
    if (fd < 0) return waitpid(pid, nullptr, WNOHANG) == pid;
    pollfd ended{fd, POLLIN, 0};
    const bool done = poll(&ended, 1, timeoutMs) == 1;
    close(fd);
    // A timeout (0) or a poll error (-1) leaves `done` false. Otherwise the child has ended and
    // this waitpid does not block.
    return done && waitpid(pid, nullptr, 0) == pid;
}

}  // namespace

TestService::TestService() : TestService(freshStateFolder()) {}

// Started with a plain fork rather than QProcess: Qt runs its child in the parent's memory until the
// program starts (vfork), which ThreadSanitizer cannot follow; it then loses the parent's locks.
TestService::TestService(std::filesystem::path stateFolder) : m_state(std::move(stateFolder)) {
    int out[2];
    // Close-on-exec keeps both pipe ends out of the started program; the copy dup2 makes as
    // standard output lacks the flag and survives.
    if (pipe2(out, O_CLOEXEC) != 0) return;
    // Built before the fork, because making strings may allocate memory, which the child must not
    // do.
    const std::string program = VELMORA_TEST_SERVICE, state = m_state.string();
    m_pid = fork();
    if (m_pid < 0) {
        close(out[0]);
        close(out[1]);
        return;
    }
    if (m_pid == 0) {
        // Only async-signal-safe calls between fork and exec: the parent has threads.
        dup2(out[1], STDOUT_FILENO);
        execl(program.c_str(), program.c_str(), "--state", state.c_str(), static_cast<char*>(nullptr));
        // Leaves without running the exit handlers or flushing the buffers copied from the parent.
        _exit(127);
    }
    // While the parent held a write end, a child that died early would not show up as end of file
    // on the pipe.
    close(out[1]);
    // The service prints its port on one line once it listens.
    std::string line;
    // The ten seconds apply to each byte, not to the whole line.
    pollfd ready{out[0], POLLIN, 0};
    char c = 0;
    while (poll(&ready, 1, 10000) == 1 && read(out[0], &c, 1) == 1 && c != '\n') line += c;
    close(out[0]);
    bool ok = false;
    const int port = QByteArray::fromStdString(line).trimmed().toInt(&ok);
    // The newline proves the line is complete: "40123" cut off after "40" would also parse as a
    // number.
    if (ok && c == '\n') m_port = port;
}

TestService::~TestService() { stop(); }

void TestService::stop() {
    m_port = 0;
    if (m_pid <= 0) return;
    // Clearing m_pid first makes a second stop(), such as the destructor's after an explicit one,
    // return early instead of signalling a number the system may have reused.
    const pid_t pid = std::exchange(m_pid, -1);
    kill(pid, SIGTERM);
    if (reapedWithin(pid, 5000)) return;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

std::string TestService::baseURL() const { return "http://127.0.0.1:" + std::to_string(m_port); }

// A method other than GET, PUT or DELETE is sent as POST, and only PUT and POST carry the body.
// Throws when no response arrives; an HTTP error status is not checked, and its body is returned
// like any other.
nlohmann::json TestService::call(const std::string& method, const std::string& path, const nlohmann::json& body) {
    httplib::Client client("127.0.0.1", m_port);
    // The service answers a control call at once, but on a machine loaded with parallel suites its
    // answer can take longer than the client's default five seconds, which failed as unreachable.
    client.set_read_timeout(kControlTimeoutSeconds, 0);
    client.set_write_timeout(kControlTimeoutSeconds, 0);
    const std::string text = body.is_null() ? std::string() : body.dump();
    httplib::Result result = method == "GET"      ? client.Get(path.c_str())
                             : method == "PUT"    ? client.Put(path.c_str(), text, "application/json")
                             : method == "DELETE" ? client.Delete(path.c_str())
                                                  : client.Post(path.c_str(), text, "application/json");
    if (!result) throw std::runtime_error("test service unreachable: " + method + " " + path);
    // The first parse reports bad input as a discarded value instead of throwing, so an empty or
    // non-JSON body becomes null.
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

// Sends the same kind of script as script(), with `name` as the handle that release() later
// passes.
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

// Fetches the whole list and filters it here by exact method and path; the result is an empty
// array when nothing matches.
nlohmann::json TestService::requests(const std::string& method, const std::string& path) {
    nlohmann::json matching = nlohmann::json::array();
    for (const auto& request : requests())
        if (request["method"] == method && request["path"] == path) matching.push_back(request);
    return matching;
}

void TestService::clearRequests() { call("DELETE", "/test/requests"); }

ScopedEnvironment::ScopedEnvironment(const char* name, const std::string& value) : m_name(name) {
    // Stays empty only if the variable was unset, so the destructor can tell that from one set to
    // an empty value, which it puts back.
    if (qEnvironmentVariableIsSet(name)) m_previous = qgetenv(name);
    qputenv(name, QByteArray::fromStdString(value));
}

ScopedEnvironment::~ScopedEnvironment() {
    if (m_previous) qputenv(m_name, *m_previous);
    else qunsetenv(m_name);
}

}  // namespace velmora::test
