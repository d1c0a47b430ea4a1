#include "camera/PtpipTransport.h"

#include "camera/PtpReader.h"
#include "util/Localized.h"
#include "util/UserDefaults.h"
#include "util/Uuid.h"

#include <QString>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

namespace velmora {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr milliseconds kPollSlice{100};  // how often a wait looks for close or abandonment
constexpr std::uint64_t kNeverAbandoned = std::numeric_limits<std::uint64_t>::max();
constexpr std::uint32_t kProtocolVersion = 0x00010000;
constexpr int kKeepAliveIdle = 10;  // seconds
constexpr std::size_t kDiscardChunk = 64 * 1024;
constexpr std::size_t kStreamChunk = 1 << 20;
constexpr milliseconds kIdleReadTime{2000};  // for the rest of a packet already arriving
constexpr const char* kLinkLost = QT_TRANSLATE_NOOP("Velmora", "Mất kết nối Wi-Fi với máy ảnh");

std::uint32_t u32At(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return std::uint32_t(bytes[offset]) | std::uint32_t(bytes[offset + 1]) << 8 |
           std::uint32_t(bytes[offset + 2]) << 16 | std::uint32_t(bytes[offset + 3]) << 24;
}
std::uint16_t u16At(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return std::uint16_t(bytes[offset] | bytes[offset + 1] << 8);
}
std::vector<std::uint32_t> paramsFrom(std::span<const std::uint8_t> bytes, std::size_t offset) {
    std::vector<std::uint32_t> params;
    for (; offset + 4 <= bytes.size(); offset += 4) params.push_back(u32At(bytes, offset));
    return params;
}

std::string badLength(std::uint32_t length) {
    return localized(QT_TRANSLATE_NOOP("Velmora", "Gói PTP/IP lỗi (độ dài %lld)"), {std::to_string(length)});
}

std::string hexText(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", value);
    return text;
}

milliseconds remaining(Clock::time_point deadline) {
    return std::max(milliseconds(0), std::chrono::duration_cast<milliseconds>(deadline - Clock::now()));
}

void setOption(int fd, int level, int name, int value) { ::setsockopt(fd, level, name, &value, sizeof value); }

struct Opened {
    int fd = -1;
    int error = 0;
    std::string failure;  // a resolver failure, which has no POSIX code
};

// A TCP connection with no-delay and keep-alive, made within the connection time-out.
Opened openConnection(const std::string& host, std::uint16_t port, Clock::time_point deadline,
                      const std::atomic<bool>& closed) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (const int status = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found); status != 0)
        return {-1, 0, ::gai_strerror(status)};
    std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(found, &::freeaddrinfo);
    Opened result{-1, EHOSTUNREACH, {}};
    for (const addrinfo* address = found; address; address = address->ai_next) {
        const int fd =
            ::socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address->ai_protocol);
        if (fd < 0) {
            result.error = errno;
            continue;
        }
        int error = 0;
        if (::connect(fd, address->ai_addr, address->ai_addrlen) != 0) {
            error = errno;
            if (error == EINPROGRESS) {
                const auto until = std::min(deadline, Clock::now() + PtpipTransport::kConnectTimeout);
                pollfd waiting{fd, POLLOUT, 0};
                int ready = 0;
                while (ready == 0 && !closed && remaining(until).count() > 0)
                    ready = ::poll(&waiting, 1, int(std::min(remaining(until), kPollSlice).count()));
                if (ready <= 0) {
                    error = closed ? ECANCELED : ETIMEDOUT;
                } else {
                    socklen_t size = sizeof error;
                    ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size);
                }
            }
        }
        if (error == 0) {
            setOption(fd, IPPROTO_TCP, TCP_NODELAY, 1);
            setOption(fd, SOL_SOCKET, SO_KEEPALIVE, 1);
            setOption(fd, IPPROTO_TCP, TCP_KEEPIDLE, kKeepAliveIdle);
            return {fd, 0, {}};
        }
        ::close(fd);
        result.error = error;
    }
    return result;
}

}  // namespace

PtpipTransport::PtpipTransport(std::string host, std::uint16_t port, PtpipFraming framing, std::string friendlyName,
                               std::span<const std::uint8_t> guid)
    : m_host(std::move(host)), m_port(port), m_framing(std::move(framing)), m_friendlyName(std::move(friendlyName)) {
    std::copy_n(guid.begin(), std::min(guid.size(), m_guid.size()), m_guid.begin());
}

PtpipTransport::~PtpipTransport() {
    close();
    m_queue.waitUntilIdle();
    if (m_eventReader.joinable()) {
        m_eventReader.request_stop();
        m_eventReader.join();
    }
    std::lock_guard lock(m_mutex);
    for (int fd : {m_command, m_events})
        if (fd >= 0) ::close(fd);
}

std::string PtpipTransport::cameraName() const {
    std::lock_guard lock(m_mutex);
    return m_cameraName;
}

void PtpipTransport::setEventHandler(EventHandler handler) {
    std::lock_guard lock(m_mutex);
    m_onEvent = std::move(handler);
}

void PtpipTransport::log(const std::string& text) const {
    if (onLog) onLog(text);
}

// Static helpers --------------------------------------------------------------------------------

Bytes PtpipTransport::packet(Packet type, std::span<const std::uint8_t> payload) {
    Bytes bytes;
    bytes.reserve(payload.size() + 8);
    PTP::appendU32(bytes, std::uint32_t(payload.size() + 8));
    PTP::appendU32(bytes, std::uint32_t(type));
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    return bytes;
}

Bytes PtpipTransport::utf16z(const std::string& text) {
    Bytes bytes;
    for (const char16_t unit : QString::fromStdString(text).toStdU16String()) PTP::appendU16(bytes, unit);
    PTP::appendU16(bytes, 0);
    return bytes;
}

std::string PtpipTransport::readUTF16z(std::span<const std::uint8_t> bytes) {
    std::u16string units;
    for (std::size_t at = 0; at + 2 <= bytes.size(); at += 2) {
        const char16_t unit = u16At(bytes, at);
        if (unit == 0) break;
        units.push_back(unit);
    }
    return QString::fromStdU16String(units).toStdString();  // lone surrogates become U+FFFD
}

std::array<std::uint8_t, 16> PtpipTransport::storedGUID() {
    auto& defaults = UserDefaults::shared();
    const auto stored = defaults.string("ptpipGUID");
    std::optional<Uuid> uuid = stored && stored->size() == 36 ? Uuid::parse(*stored) : std::nullopt;
    if (!uuid) {
        uuid = Uuid::random();
        defaults.setString("ptpipGUID", uuid->string());
    }
    return uuid->bytes();
}

std::string PtpipTransport::describe(int posixError) const {
    switch (posixError) {
    case ENETUNREACH:
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH:
        return localized(
            QT_TRANSLATE_NOOP("Velmora",
                              "Không thấy máy ảnh ở %@. Kiểm tra IP và máy ảnh, thiết bị này cùng một mạng Wi-Fi."),
            {m_host});
    case ECONNREFUSED:
        return localized(QT_TRANSLATE_NOOP("Velmora",
                                           "Máy ảnh ở %@ không nhận kết nối điều khiển (cổng %@). Bật chế độ điều "
                                           "khiển từ xa qua Wi-Fi trên máy ảnh rồi thử lại."),
                         {m_host, std::to_string(m_port)});
    default:
        return localized(QT_TRANSLATE_NOOP("Velmora", "Không nối được %@: %@"), {m_host, std::strerror(posixError)});
    }
}

// Socket I/O ------------------------------------------------------------------------------------

PtpipTransport::ReadStatus PtpipTransport::readExact(int fd, std::uint8_t* into, std::size_t count,
                                                     Clock::time_point deadline, std::uint64_t abandonMark,
                                                     std::string& error) {
    while (count > 0) {
        if (m_closed) return ReadStatus::closed;
        if (abandonMark != kNeverAbandoned && m_abandoned.load() != abandonMark) return ReadStatus::abandoned;
        const auto wait = std::min(remaining(deadline), kPollSlice);
        if (wait.count() == 0) return ReadStatus::timeout;
        pollfd readable{fd, POLLIN, 0};
        const int ready = ::poll(&readable, 1, int(wait.count()));
        if (ready < 0 && errno != EINTR) {
            error = std::strerror(errno);
            return ReadStatus::failed;
        }
        if (ready <= 0) continue;
        const ssize_t got = ::recv(fd, into, std::min<std::size_t>(count, 1 << 20), 0);
        if (got == 0) return ReadStatus::closed;
        if (got < 0) {
            if (errno == EAGAIN || errno == EINTR) continue;
            // Our own close shuts the socket down under the read, which may then see a reset.
            if (m_closed) return ReadStatus::closed;
            error = std::strerror(errno);
            return ReadStatus::failed;
        }
        into += got;
        count -= std::size_t(got);
    }
    return ReadStatus::ok;
}

bool PtpipTransport::writeAll(int fd, const Bytes& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        if (m_closed) return false;
        const ssize_t wrote = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (wrote < 0) {
            if (errno == EAGAIN || errno == EINTR) {
                pollfd writable{fd, POLLOUT, 0};
                ::poll(&writable, 1, int(kPollSlice.count()));
                continue;
            }
            log(localized(QT_TRANSLATE_NOOP("Velmora", "PTP/IP: gửi lỗi %@"), {std::string(std::strerror(errno))}));
            return false;
        }
        sent += std::size_t(wrote);
    }
    return true;
}

PtpipTransport::Received PtpipTransport::readPacket(int fd, Clock::time_point deadline, std::uint32_t limit,
                                                    std::uint64_t abandonMark) {
    Received received;
    std::array<std::uint8_t, 8> header{};
    received.status = readExact(fd, header.data(), header.size(), deadline, abandonMark, received.error);
    if (received.status != ReadStatus::ok) return received;
    const std::uint32_t length = u32At(header, 0);
    received.type = m_framing.usbContainers ? u16At(header, 4) : u32At(header, 4);
    if (length < 8 || length > limit) {
        received.status = ReadStatus::failed;
        received.badLength = true;
        received.error = badLength(length);
        received.type = 0;
        return received;
    }
    received.bytes.assign(header.begin(), header.end());
    received.bytes.resize(length);
    received.status = readExact(fd, received.bytes.data() + 8, length - 8, deadline, abandonMark, received.error);
    return received;
}

// Connecting ------------------------------------------------------------------------------------

void PtpipTransport::connect(milliseconds timeout, ConnectCompletion completion) {
    m_queue.async([this, timeout, completion = std::move(completion)] { runConnect(timeout, completion); });
}

void PtpipTransport::runConnect(milliseconds timeout, const ConnectCompletion& completion) {
    auto failure = handshake(Clock::now() + timeout);
    if (failure) {
        teardown(std::nullopt, false);
        if (failure->empty())
            failure = localized(QT_TRANSLATE_NOOP("Velmora",
                                                  "Máy ảnh không trả lời qua Wi-Fi (%lld s). Kiểm tra IP, máy ảnh và "
                                                  "thiết bị cùng mạng, máy đang ở chế độ điều khiển từ xa."),
                                {std::to_string(std::chrono::duration_cast<std::chrono::seconds>(timeout).count())});
    } else {
        m_eventReader = std::jthread([this](std::stop_token stop) { readEvents(stop); });
    }
    completion(std::move(failure));
}

// The failure text, an empty text for the time-out, or nothing once the link is up.
std::optional<std::string> PtpipTransport::handshake(Clock::time_point deadline) {
    if (m_port == 0) return localized(QT_TRANSLATE_NOOP("Velmora", "Cổng không hợp lệ"));
    if (m_closed) return localized(kLinkLost);
    const Opened command = openConnection(m_host, m_port, deadline, m_closed);
    if (command.fd < 0) {
        if (!command.failure.empty())
            return localized(QT_TRANSLATE_NOOP("Velmora", "Không nối được %@: %@"), {m_host, command.failure});
        return remaining(deadline).count() == 0 ? std::string() : describe(command.error);
    }
    {
        std::lock_guard lock(m_mutex);
        m_command = command.fd;
    }
    log(localized(QT_TRANSLATE_NOOP("Velmora", "PTP/IP: đã nối %@:%@"), {m_host, std::to_string(m_port)}));

    Bytes request;
    if (m_framing.initMagic) {
        PTP::appendU32(request, *m_framing.initMagic);
        request.insert(request.end(), m_guid.begin(), m_guid.end());
        Bytes name = utf16z(m_friendlyName);
        name.resize(m_framing.nameField, 0);
        request.insert(request.end(), name.begin(), name.end());
    } else {
        request.insert(request.end(), m_guid.begin(), m_guid.end());
        const Bytes name = utf16z(m_friendlyName);
        request.insert(request.end(), name.begin(), name.end());
        PTP::appendU32(request, kProtocolVersion);
    }
    writeAll(command.fd, packet(Packet::initCommandRequest, request));

    const std::string lost = localized(QT_TRANSLATE_NOOP("Velmora", "Máy ảnh đã đóng kết nối Wi-Fi"));
    for (;;) {
        // The handshake is read as PTP/IP packets in both flavours.
        std::array<std::uint8_t, 8> header{};
        std::string error;
        const ReadStatus status = readExact(command.fd, header.data(), header.size(), deadline, kNeverAbandoned, error);
        if (status == ReadStatus::timeout) return std::string();
        if (status == ReadStatus::closed) return lost;
        if (status != ReadStatus::ok) return error;
        const std::uint32_t length = u32At(header, 0);
        if (length < 8 || length > kMaxControlPacket) return badLength(length);
        Bytes bytes(header.begin(), header.end());
        bytes.resize(length);
        const ReadStatus body = readExact(command.fd, bytes.data() + 8, length - 8, deadline, kNeverAbandoned, error);
        if (body == ReadStatus::timeout) return std::string();
        if (body != ReadStatus::ok) return body == ReadStatus::closed ? lost : error;
        const auto type = Packet(u32At(bytes, 4));
        if (type == Packet::initFail) {
            if (m_framing.refusedText) return localized(m_framing.refusedText);
            const std::uint32_t reason = bytes.size() >= 12 ? u32At(bytes, 8) : 0;
            return localized(
                QT_TRANSLATE_NOOP(
                    "Velmora",
                    "Máy ảnh từ chối kết nối (mã %@). Chọn cho phép / ghép nối trên màn hình máy ảnh rồi thử lại."),
                {hexText(reason)});
        }
        if (type == Packet::probeRequest) {
            writeAll(command.fd, packet(Packet::probeResponse, {}));
            continue;
        }
        if (type != Packet::initCommandAck) continue;
        if (m_framing.initMagic) {
            log(localized(QT_TRANSLATE_NOOP("Velmora", "%@: máy ảnh nhận kết nối"), {m_framing.logName}));
        } else {
            m_connectionNumber = bytes.size() >= 12 ? u32At(bytes, 8) : 0;
            const std::string name = bytes.size() > 28 ? readUTF16z(std::span(bytes).subspan(28)) : std::string();
            {
                std::lock_guard lock(m_mutex);
                m_cameraName = name;
            }
            log(localized(QT_TRANSLATE_NOOP("Velmora", "PTP/IP: máy ảnh nhận kết nối (số %@)"),
                          {std::to_string(m_connectionNumber) + (name.empty() ? "" : ", " + name)}));
        }
        break;
    }

    const std::uint16_t eventPort = m_framing.eventPort.value_or(m_port);
    const Opened events = openConnection(m_host, eventPort, deadline, m_closed);
    if (events.fd < 0) {
        const std::string error = events.failure.empty() ? std::strerror(events.error) : events.failure;
        if (m_framing.eventPort) {
            log(localized(QT_TRANSLATE_NOOP("Velmora", "%@: không mở được cổng sự kiện %@ (%@) — vẫn tiếp tục."),
                          {m_framing.logName, std::to_string(eventPort), error}));
            return std::nullopt;
        }
        if (remaining(deadline).count() == 0) return std::string();
        return localized(QT_TRANSLATE_NOOP("Velmora", "Không mở được kênh sự kiện: %@"), {error});
    }
    {
        std::lock_guard lock(m_mutex);
        m_events = events.fd;
    }
    if (m_framing.eventPort) return std::nullopt;

    Bytes number;
    PTP::appendU32(number, m_connectionNumber);
    writeAll(events.fd, packet(Packet::initEventRequest, number));
    for (;;) {
        Received ack = readPacket(events.fd, deadline, kMaxControlPacket, kNeverAbandoned);
        if (ack.status == ReadStatus::timeout) return std::string();
        if (ack.status == ReadStatus::closed) return lost;
        if (ack.status != ReadStatus::ok) return ack.error;
        if (Packet(ack.type) == Packet::initEventAck) return std::nullopt;
        if (Packet(ack.type) == Packet::initFail)
            return localized(
                QT_TRANSLATE_NOOP(
                    "Velmora",
                    "Máy ảnh từ chối kết nối (mã %@). Chọn cho phép / ghép nối trên màn hình máy ảnh rồi thử lại."),
                {hexText(ack.bytes.size() >= 12 ? u32At(ack.bytes, 8) : 0)});
    }
}

// Transactions ----------------------------------------------------------------------------------

void PtpipTransport::send(PtpOperation operation, milliseconds timeout, Completion completion) {
    const std::uint64_t mark = m_abandoned.load();
    m_queue.async([this, operation = std::move(operation), timeout, mark, completion = std::move(completion)] {
        runSend(operation, timeout, mark, completion);
    });
}

void PtpipTransport::abandonTransaction() { m_abandoned.fetch_add(1); }

void PtpipTransport::runSend(const PtpOperation& operation, milliseconds timeout, std::uint64_t abandonMark,
                             const Completion& completion) {
    int fd;
    {
        std::lock_guard lock(m_mutex);
        fd = m_command;
    }
    if (fd < 0 || m_closed) {
        completion({}, {}, localized(kLinkLost));
        return;
    }
    std::lock_guard reading(m_commandReader);  // the event thread stays off the command connection
    // OpenSession is transaction 0 and leaves the counter; wrapping skips 0, which it owns.
    std::uint32_t tid = 0;
    if (operation.code != PTP::openSession) {
        if (++m_transactionID == 0) m_transactionID = 1;
        tid = m_transactionID;
    }
    const Clock::time_point deadline = Clock::now() + timeout;

    if (m_framing.usbContainers) {
        PTP::Container request(PTP::commandBlock, operation.code, operation.params);
        request.transactionID = tid;
        writeAll(fd, request.bytes());
        if (operation.outData) {
            Bytes data;
            PTP::appendU32(data, std::uint32_t(PTP::containerHeaderSize + operation.outData->size()));
            PTP::appendU16(data, PTP::dataBlock);
            PTP::appendU16(data, operation.code);
            PTP::appendU32(data, tid);
            data.insert(data.end(), operation.outData->begin(), operation.outData->end());
            writeAll(fd, data);
        }
    } else {
        Bytes request;
        PTP::appendU32(request, operation.outData ? 2 : 1);
        PTP::appendU16(request, operation.code);
        PTP::appendU32(request, tid);
        for (const std::uint32_t param : operation.params) PTP::appendU32(request, param);
        writeAll(fd, packet(Packet::operationRequest, request));
        if (operation.outData) {
            Bytes start;
            PTP::appendU32(start, tid);
            PTP::appendU32(start, std::uint32_t(operation.outData->size()));
            PTP::appendU32(start, 0);
            writeAll(fd, packet(Packet::startData, start));
            Bytes end;
            PTP::appendU32(end, tid);
            end.insert(end.end(), operation.outData->begin(), operation.outData->end());
            writeAll(fd, packet(Packet::endData, end));
        }
    }

    const std::uint64_t cap = operation.dataCap();
    const std::size_t dataOffset = PTP::containerHeaderSize;  // both flavours: the data start at 12
    Bytes data;
    std::uint64_t streamed = 0;            // bytes handed to the data sink
    std::optional<std::string> sinkError;  // the sink refused: the rest is read and dropped
    auto fail = [&](std::string message, bool linkBroken) {
        if (linkBroken) teardown(message, true);
        completion({}, {}, std::move(message));
    };
    for (;;) {
        std::array<std::uint8_t, 8> header{};
        std::string error;
        ReadStatus status = readExact(fd, header.data(), header.size(), deadline, abandonMark, error);
        if (status == ReadStatus::closed && m_closed) return fail(localized(kLinkLost), false);
        if (status == ReadStatus::closed)
            return fail(localized(QT_TRANSLATE_NOOP("Velmora", "Máy ảnh đã đóng kết nối Wi-Fi")), true);
        if (status == ReadStatus::timeout)
            return fail(localized(QT_TRANSLATE_NOOP("Velmora", "PTP/IP: máy ảnh không trả lời kịp")), false);
        if (status == ReadStatus::abandoned)
            return fail(localized(QT_TRANSLATE_NOOP("Velmora", "PTP/IP: lệnh đã bị hủy")), false);
        if (status != ReadStatus::ok) return fail(error, true);

        const std::uint32_t length = u32At(header, 0);
        if (length < 8 || length > kMaxPacket) return fail(badLength(length), true);
        const bool containers = m_framing.usbContainers;
        const std::uint32_t type = containers ? u16At(header, 4) : u32At(header, 4);
        const bool isData = containers
                                ? type == PTP::dataBlock
                                : (type == std::uint32_t(Packet::data) || type == std::uint32_t(Packet::endData));
        // A packet's fixed part: the PTP/IP data header, or the rest of the container header.
        Bytes head(header.begin(), header.end());
        const std::size_t fixed = std::min<std::size_t>(length, isData ? dataOffset : kMaxControlPacket);
        if (!isData && length > kMaxControlPacket) return fail(badLength(length), true);
        head.resize(fixed);
        status = readExact(fd, head.data() + 8, fixed - 8, deadline, abandonMark, error);
        if (status != ReadStatus::ok) return fail(status == ReadStatus::closed ? localized(kLinkLost) : error, true);

        if (isData) {
            const std::size_t body = length - fixed;
            const bool ours = length >= dataOffset && u32At(head, 8) == tid;
            if (ours && data.size() + streamed + body > cap)
                return fail(tooMuchDataText(data.size() + streamed + body), true);
            if (!ours) {  // a chunk of an earlier, abandoned transaction
                Bytes scratch(std::min(body, kDiscardChunk));
                for (std::size_t left = body; left > 0;) {
                    const std::size_t step = std::min(left, scratch.size());
                    if (readExact(fd, scratch.data(), step, deadline, abandonMark, error) != ReadStatus::ok)
                        return fail(error.empty() ? localized(kLinkLost) : error, true);
                    left -= step;
                }
                continue;
            }
            if (!operation.dataSink) {
                const std::size_t start = data.size();
                data.resize(start + body);
                status = readExact(fd, data.data() + start, body, deadline, abandonMark, error);
            } else {  // streamed: only one chunk is held at a time
                Bytes chunk(std::min<std::size_t>(body, kStreamChunk));
                for (std::size_t left = body; left > 0 && status == ReadStatus::ok;) {
                    const std::size_t step = std::min(left, chunk.size());
                    status = readExact(fd, chunk.data(), step, deadline, abandonMark, error);
                    if (status == ReadStatus::ok && !sinkError && !operation.dataSink(std::span(chunk.data(), step)))
                        sinkError = sinkRefusedText();
                    left -= step;
                    streamed += step;
                }
            }
            // Given up inside a packet: what follows can no longer be framed, so the link ends.
            if (status == ReadStatus::timeout)
                return fail(localized(QT_TRANSLATE_NOOP("Velmora", "PTP/IP: máy ảnh không trả lời kịp")), true);
            if (status == ReadStatus::abandoned)
                return fail(localized(QT_TRANSLATE_NOOP("Velmora", "PTP/IP: lệnh đã bị hủy")), true);
            if (status != ReadStatus::ok)
                return fail(status == ReadStatus::closed ? localized(kLinkLost) : error, true);
            continue;
        }

        if (containers) {
            if (length < dataOffset) continue;
            if (type == PTP::eventBlock) {
                deliverEvent(head);
            } else if (type == PTP::responseBlock && u32At(head, 8) == tid) {
                if (sinkError) return completion({}, {}, sinkError);
                return completion(std::move(data), std::move(head), std::nullopt);
            }
            continue;
        }
        switch (Packet(type)) {
        case Packet::operationResponse: {
            if (head.size() < 14) continue;
            if (u32At(head, 10) != tid) {
                log(localized(QT_TRANSLATE_NOOP("Velmora", "PTP/IP: bỏ phản hồi của lệnh cũ (mã giao dịch %lld)"),
                              {std::to_string(u32At(head, 10))}));
                continue;
            }
            PTP::Container response(PTP::responseBlock, u16At(head, 8), paramsFrom(head, 14));
            response.transactionID = tid;
            if (sinkError) return completion({}, {}, sinkError);
            return completion(std::move(data), response.bytes(), std::nullopt);
        }
        case Packet::event: deliverEvent(head); break;
        case Packet::probeRequest: writeAll(fd, packet(Packet::probeResponse, {})); break;
        default:
            if (type < 1 || type > 14) {
                char type16[16];
                std::snprintf(type16, sizeof type16, "0x%X", type);
                log(localized(QT_TRANSLATE_NOOP("Velmora", "PTP/IP: gói lạ kiểu %@ (%lld byte)"),
                              {type16, std::to_string(length)}));
            }
            break;
        }
    }
}

// Events ----------------------------------------------------------------------------------------

void PtpipTransport::deliverEvent(const Bytes& packet) {
    Bytes container;
    if (m_framing.usbContainers) {
        container = packet;
    } else {
        if (packet.size() < 10) return;
        PTP::Container event(PTP::eventBlock, u16At(packet, 8), paramsFrom(packet, 14));
        event.transactionID = packet.size() >= 14 ? u32At(packet, 10) : 0;
        container = event.bytes();
    }
    EventHandler handler;
    {
        std::lock_guard lock(m_mutex);
        handler = m_onEvent;
    }
    if (handler) handler(std::move(container));
}

// Reads the event connection and watches the command connection, which is read only while a
// transaction runs, so that a camera that goes away between commands is noticed at once.
void PtpipTransport::readEvents(std::stop_token stop) {
    int events;
    int command;
    {
        std::lock_guard lock(m_mutex);
        events = m_events;
        command = m_command;
    }
    const auto never = Clock::now() + std::chrono::hours(24 * 365);
    while (!stop.stop_requested() && !m_closed) {
        std::array<pollfd, 2> watched{pollfd{command, POLLIN | POLLRDHUP, 0}, pollfd{events, POLLIN, 0}};
        const int ready = ::poll(watched.data(), events >= 0 ? 2 : 1, int(kPollSlice.count()));
        if (ready <= 0 || m_closed) continue;
        if (watched[0].revents & (POLLRDHUP | POLLHUP | POLLERR)) {
            teardown(localized(QT_TRANSLATE_NOOP("Velmora", "Máy ảnh đã đóng kết nối Wi-Fi")), true);
            return;
        }
        if ((watched[0].revents & POLLIN) && !readIdleCommand(command)) return;
        if (events < 0 || !(watched[1].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        Received received = readPacket(events, never, kMaxControlPacket, kNeverAbandoned);
        if (m_closed) return;
        if (received.status != ReadStatus::ok) {
            if (received.badLength) {  // the stream cannot be trusted any further
                teardown(received.error, true);
                return;
            }
            log(received.error.empty()
                    ? localized(QT_TRANSLATE_NOOP("Velmora", "PTP/IP: kênh sự kiện đóng"))
                    : localized(QT_TRANSLATE_NOOP("Velmora", "PTP/IP: kênh sự kiện đóng (%@)"), {received.error}));
            events = -1;  // keep watching the command connection
            continue;
        }
        const bool containers = m_framing.usbContainers;
        if (containers ? received.type == PTP::eventBlock : Packet(received.type) == Packet::event) {
            deliverEvent(received.bytes);
        } else if (!containers && Packet(received.type) == Packet::probeRequest) {
            writeAll(events, packet(Packet::probeResponse, {}));
        }
    }
}

// Something arrived on the command connection between transactions: an event (the Fujifilm
// flavour sends them there), a probe, or a late reply, which is dropped. False once torn down.
bool PtpipTransport::readIdleCommand(int command) {
    std::unique_lock reading(m_commandReader, std::try_to_lock);
    if (!reading.owns_lock()) {  // a transaction reads it
        std::this_thread::sleep_for(milliseconds(5));
        return true;
    }
    pollfd waiting{command, POLLIN, 0};
    if (::poll(&waiting, 1, 0) <= 0) return true;  // the transaction took it
    Received received = readPacket(command, Clock::now() + kIdleReadTime, kMaxControlPacket, kNeverAbandoned);
    if (m_closed) return false;
    if (received.status != ReadStatus::ok) {
        teardown(received.badLength || !received.error.empty()
                     ? received.error
                     : localized(QT_TRANSLATE_NOOP("Velmora", "Máy ảnh đã đóng kết nối Wi-Fi")),
                 true);
        return false;
    }
    const bool containers = m_framing.usbContainers;
    if (containers ? received.type == PTP::eventBlock : Packet(received.type) == Packet::event) {
        deliverEvent(received.bytes);
    } else if (!containers && Packet(received.type) == Packet::probeRequest) {
        writeAll(command, packet(Packet::probeResponse, {}));
    }
    return true;
}

// Teardown --------------------------------------------------------------------------------------

void PtpipTransport::close() { teardown(std::nullopt, false); }

void PtpipTransport::teardown(std::optional<std::string> reason, bool notify) {
    if (m_closed.exchange(true)) return;
    {
        std::lock_guard lock(m_mutex);
        // Wakes every wait on the sockets; they are released when the transport ends.
        for (int fd : {m_command, m_events})
            if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
    }
    if (notify && onClosed) onClosed(std::move(reason));
}

}  // namespace velmora
