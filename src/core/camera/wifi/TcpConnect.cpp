/*
 * Opens a TCP connection by trying each resolved address in turn with a non-blocking connect.
 * Waiting is cut into short polls so that the cancel flag is noticed, and one deadline covers the
 * waits for all addresses together.
 */
#include "camera/wifi/TcpConnect.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace velmora {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr milliseconds kPollSlice{100};  // how often a wait looks at the cancel flag

// Never negative, and cut to whole milliseconds, so less than one millisecond left counts as
// expired.
milliseconds remaining(Clock::time_point deadline) {
    return std::max(milliseconds(0), std::chrono::duration_cast<milliseconds>(deadline - Clock::now()));
}

bool isCancelled(const std::atomic<bool>* cancelled) { return cancelled && cancelled->load(); }

TransferError errorFrom(int code) { return {code, std::strerror(code)}; }

// Waits until the socket is ready for `events`; an error code when the deadline passes first or
// the transfer is cancelled.
int waitFor(int fd, short events, Clock::time_point deadline, const std::atomic<bool>* cancelled) {
    pollfd waiting{fd, events, 0};
    for (;;) {
        if (isCancelled(cancelled)) return ECANCELED;
        const auto left = remaining(deadline);
        if (left.count() == 0) return ETIMEDOUT;
        const int ready = ::poll(&waiting, 1, int(std::min(left, kPollSlice).count()));
        // Error and hang-up events also end the wait, so zero means only that the socket has news.
        if (ready > 0) return 0;
        if (ready < 0 && errno != EINTR) return errno;
    }
}

}  // namespace

tl::expected<int, TransferError> connectTcp(const std::string& host, std::uint16_t port, Clock::time_point deadline,
                                            const std::atomic<bool>* cancelled) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    // Only EAI_SYSTEM leaves its reason in errno; other resolver failures have no POSIX number and
    // report 0.
    if (const int status = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found); status != 0)
        return tl::unexpected(TransferError{status == EAI_SYSTEM ? errno : 0, ::gai_strerror(status)});
    std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(found, &::freeaddrinfo);
    int error = EHOSTUNREACH;
    for (const addrinfo* address = found; address; address = address->ai_next) {
        const int fd =
            ::socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address->ai_protocol);
        // Non-blocking makes connect return EINPROGRESS at once, leaving the wait to waitFor. The
        // descriptor is handed to the caller still in that mode.
        if (fd < 0) {
            error = errno;
            continue;
        }
        error = ::connect(fd, address->ai_addr, address->ai_addrlen) == 0 ? 0 : errno;
        if (error == EINPROGRESS) {
            error = waitFor(fd, POLLOUT, deadline, cancelled);
            if (error == 0) {
                // A writable socket means the attempt has ended, not that it succeeded; SO_ERROR
                // replaces error with the outcome, 0 when connected.
                socklen_t size = sizeof error;
                ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size);
            }
        }
        if (error == 0) return fd;
        ::close(fd);
        // A refused or unreachable address moves on to the next one, but a timeout or cancel ends
        // the whole attempt.
        if (error == ETIMEDOUT || error == ECANCELED) break;
    }
    return tl::unexpected(errorFrom(error));
}

}  // namespace velmora
