#include "camera/PtpipCameraSim.h"

#include "camera/PtpBytes.h"

#include <turbojpeg.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace velmora::test {
namespace {

enum : std::uint32_t {
    initCommandRequest = 1,
    initCommandAck,
    initEventRequest,
    initEventAck,
    initFail,
    operationRequest,
    operationResponse,
    event,
    startData,
    dataPacket,
    cancelPacket,
    endData,
    probeRequest,
    probeResponse,
};

bool readAll(int fd, std::uint8_t* into, std::size_t count) {
    while (count > 0) {
        const ssize_t got = ::recv(fd, into, count, 0);
        if (got <= 0) return false;
        into += got;
        count -= std::size_t(got);
    }
    return true;
}

void writeAll(int fd, const Bytes& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t wrote = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (wrote <= 0) return;
        sent += std::size_t(wrote);
    }
}

std::uint32_t u32At(const Bytes& b, std::size_t at) {
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}

// One whole PTP/IP packet or PTP container (the length leads both), or nothing when the peer
// has gone.
std::optional<Bytes> readFramed(int fd, std::size_t headerSize = 8) {
    Bytes bytes(headerSize);
    if (!readAll(fd, bytes.data(), headerSize)) return std::nullopt;
    const std::uint32_t length = u32At(bytes, 0);
    if (length < headerSize || length > (64u << 20)) return std::nullopt;
    bytes.resize(length);
    if (!readAll(fd, bytes.data() + headerSize, length - headerSize)) return std::nullopt;
    return bytes;
}
std::optional<Bytes> readPacket(int fd) { return readFramed(fd); }

Bytes packet(std::uint32_t type, const Bytes& payload) {
    return PtpBytes().u32(std::uint32_t(payload.size() + 8)).u32(type).raw(payload).bytes();
}

PtpBytes& utf16z(PtpBytes& b, const std::string& ascii) {
    for (const char c : ascii) b.u16(std::uint16_t(static_cast<unsigned char>(c)));
    return b.u16(0);
}

}  // namespace

Bytes makeJpeg(int width, int height) {
    std::vector<std::uint8_t> pixels(std::size_t(width) * height * 3);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = std::uint8_t(i * 7 % 251);
    tjhandle handle = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    if (tjCompress2(handle, pixels.data(), width, 0, height, TJPF_RGB, &jpeg, &size, TJSAMP_420, 90, 0) != 0)
        throw std::runtime_error("JPEG encoding failed");
    Bytes bytes(jpeg, jpeg + size);
    tjFree(jpeg);
    tjDestroy(handle);
    return bytes;
}

PtpipCameraSim::PtpipCameraSim(bool fujifilm) : m_fujifilm(fujifilm) {
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    ::setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);  // never reachable from outside
    address.sin_port = 0;
    if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(m_listener, 4) != 0)
        throw std::runtime_error("the camera simulator cannot listen");
    socklen_t size = sizeof address;
    ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
    m_port = ntohs(address.sin_port);
    m_server = std::thread([this] { serve(); });
}

// The initiator may still hold both connections (a test that stops early): shutting them down
// wakes the server wherever it reads, so the join never waits on the initiator.
PtpipCameraSim::~PtpipCameraSim() {
    m_stopping = true;
    ::shutdown(m_listener, SHUT_RDWR);
    {
        std::lock_guard lock(m_mutex);
        for (int fd : {m_commandFd, m_eventFd})
            if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
    }
    m_server.join();
    ::close(m_listener);
}

void PtpipCameraSim::addObject(std::uint32_t handle, Object object) {
    std::lock_guard lock(m_mutex);
    m_objects[handle] = std::move(object);
}
void PtpipCameraSim::setNextShot(Object shot) {
    std::lock_guard lock(m_mutex);
    m_nextShots.push_back(std::move(shot));
}
void PtpipCameraSim::setProperty(std::uint16_t code, Property property) {
    std::lock_guard lock(m_mutex);
    m_properties[code] = std::move(property);
}
void PtpipCameraSim::arm(Fault fault) {
    std::lock_guard lock(m_mutex);
    m_fault = fault;
}
void PtpipCameraSim::dropLink() {
    std::lock_guard lock(m_mutex);
    for (int fd : {m_commandFd, m_eventFd})
        if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
}
std::vector<PtpipCameraSim::Request> PtpipCameraSim::requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}
std::string PtpipCameraSim::initiatorName() const {
    std::lock_guard lock(m_mutex);
    return m_initiatorName;
}
Bytes PtpipCameraSim::initiatorGUID() const {
    std::lock_guard lock(m_mutex);
    return m_initiatorGUID;
}
std::int64_t PtpipCameraSim::propertyValue(std::uint16_t code) const {
    std::lock_guard lock(m_mutex);
    const auto found = m_properties.find(code);
    return found == m_properties.end() ? -1 : found->second.current;
}

void PtpipCameraSim::serve() {
    while (!m_stopping) {
        const int command = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (command < 0) return;
        ++m_commandConnections;
        {
            std::lock_guard lock(m_mutex);
            m_commandFd = command;
            if (m_stopping) ::shutdown(command, SHUT_RDWR);  // accepted as the destructor began
        }
        if (handshake(command)) m_fujifilm ? runContainers(command) : runCommands(command);
        std::lock_guard lock(m_mutex);
        ::close(command);
        m_commandFd = -1;
        if (m_eventFd >= 0) ::close(m_eventFd);
        m_eventFd = -1;
    }
}

bool PtpipCameraSim::handshake(int fd) {
    const auto request = readPacket(fd);
    if (!request || u32At(*request, 4) != initCommandRequest || request->size() < 28) return false;
    m_initRequestSize = request->size();
    const std::size_t nameAt = m_fujifilm ? 28 : 24;
    const std::size_t nameEnd = m_fujifilm ? request->size() : request->size() - 4;
    std::string name;
    for (std::size_t at = nameAt; at + 2 <= nameEnd; at += 2) {
        const std::uint16_t unit = std::uint16_t((*request)[at] | (*request)[at + 1] << 8);
        if (unit == 0) break;
        name.push_back(char(unit));
    }
    {
        std::lock_guard lock(m_mutex);
        m_initiatorGUID.assign(request->begin() + std::ptrdiff_t(nameAt - 16),
                               request->begin() + std::ptrdiff_t(nameAt));
        m_initiatorName = name;
        if (m_fault == Fault::refuse) {
            writeAll(fd, packet(initFail, PtpBytes().u32(0x2019)));
            return false;
        }
    }
    PtpBytes ack;
    ack.u32(7);
    for (int i = 0; i < 16; ++i) ack.u8(std::uint8_t(0xA0 + i));
    utf16z(ack, cameraName).u32(0x00010000);
    writeAll(fd, packet(initCommandAck, ack));
    if (m_fujifilm) return true;  // its event port is another one

    const int events = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (events < 0) return false;
    {
        std::lock_guard lock(m_mutex);
        m_eventFd = events;
        if (m_stopping) ::shutdown(events, SHUT_RDWR);
    }
    const auto eventRequest = readPacket(events);
    if (!eventRequest || u32At(*eventRequest, 4) != initEventRequest || u32At(*eventRequest, 8) != 7) return false;
    writeAll(events, packet(initEventAck, {}));
    return true;
}

void PtpipCameraSim::runCommands(int fd) {
    while (!m_stopping) {
        const auto bytes = readPacket(fd);
        if (!bytes) return;
        if (u32At(*bytes, 4) != operationRequest || bytes->size() < 18) continue;
        Request request;
        request.code = std::uint16_t((*bytes)[12] | (*bytes)[13] << 8);
        request.transactionID = u32At(*bytes, 14);
        for (std::size_t at = 18; at + 4 <= bytes->size(); at += 4) request.params.push_back(u32At(*bytes, at));
        if (u32At(*bytes, 8) == 2) {  // data phase: StartData, then EndData
            const auto start = readPacket(fd);
            const auto end = readPacket(fd);
            if (!start || !end) return;
            request.data.assign(end->begin() + 12, end->end());
        }
        {
            std::lock_guard lock(m_mutex);
            m_requests.push_back(request);
        }
        answer(fd, request);
    }
}

// The Fujifilm exchange: command containers in, data and response containers out; events go
// out on the command connection too.
void PtpipCameraSim::runContainers(int fd) {
    auto readContainer = [fd] { return readFramed(fd, PTP::containerHeaderSize); };
    while (!m_stopping) {
        const auto bytes = readContainer();
        if (!bytes) return;
        const auto command = PTP::Container::parse(*bytes);
        if (!command || command->type != PTP::commandBlock) continue;
        Request request{command->code, command->transactionID, command->params, {}};
        if (request.code == PTP::setDevicePropValue) {
            const auto data = readContainer();
            if (!data) return;
            request.data.assign(data->begin() + 12, data->end());
        }
        {
            std::lock_guard lock(m_mutex);
            m_requests.push_back(request);
        }
        const std::uint32_t tid = request.transactionID;
        if (request.code == PTP::getDeviceInfo)
            writeAll(fd, container(PTP::dataBlock, request.code, tid, {}, deviceInfo()));
        if (request.code == PTP::setDevicePropValue && !request.params.empty()) {
            std::lock_guard lock(m_mutex);
            if (request.data.size() >= 2)
                m_properties[std::uint16_t(request.params[0])].current = request.data[0] | request.data[1] << 8;
        }
        writeAll(fd, container(PTP::responseBlock, PTP::responseOK, tid));
        if (request.code == PTP::initiateCapture)
            writeAll(fd, container(PTP::eventBlock, PTP::evObjectAdded, 0, {0x77}));
    }
}

void PtpipCameraSim::respond(int fd, std::uint16_t code, std::uint32_t tid, std::vector<std::uint32_t> params) {
    PtpBytes payload;
    payload.u16(code).u32(tid);
    for (const auto param : params) payload.u32(param);
    writeAll(fd, packet(operationResponse, payload));
}

void PtpipCameraSim::sendData(int fd, std::uint32_t tid, const Bytes& data) {
    writeAll(fd, packet(startData, PtpBytes().u32(tid).u64(data.size())));
    constexpr std::size_t chunk = 4096;  // several Data packets, then EndData
    std::size_t at = 0;
    for (; data.size() - at > chunk; at += chunk)
        writeAll(fd, packet(dataPacket, PtpBytes().u32(tid).raw(Bytes(data.begin() + at, data.begin() + at + chunk))));
    writeAll(fd, packet(endData, PtpBytes().u32(tid).raw(Bytes(data.begin() + at, data.end()))));
}

void PtpipCameraSim::sendEvent(std::uint16_t code, std::vector<std::uint32_t> params) {
    PtpBytes payload;
    payload.u16(code).u32(0xFFFFFFFF);
    for (const auto param : params) payload.u32(param);
    std::lock_guard lock(m_mutex);
    if (m_eventFd >= 0) writeAll(m_eventFd, packet(event, payload));
}

void PtpipCameraSim::answer(int fd, const Request& request) {
    const std::uint32_t tid = request.transactionID;
    Fault fault;
    {
        std::lock_guard lock(m_mutex);
        fault = m_fault;
        if (fault == Fault::staleResponseFirst) m_fault = Fault::none;
    }
    if (fault == Fault::staleResponseFirst) respond(fd, 0x2019, tid - 1);

    switch (request.code) {
    case PTP::getDeviceInfo: {
        sendData(fd, tid, deviceInfo());
        return respond(fd, PTP::responseOK, tid);
    }
    case PTP::openSession:
    case PTP::closeSession: return respond(fd, PTP::responseOK, tid);
    case PTP::getStorageIDs: {
        sendData(fd, tid, PtpBytes().u32(1).u32(0x00010001));
        return respond(fd, PTP::responseOK, tid);
    }
    case PTP::getObjectHandles: {
        PtpBytes handles;
        std::lock_guard lock(m_mutex);
        handles.u32(std::uint32_t(m_objects.size()));
        for (const auto& [handle, object] : m_objects) handles.u32(handle);
        sendData(fd, tid, handles);
        return respond(fd, PTP::responseOK, tid);
    }
    case PTP::getObjectInfo:
    case PTP::getObject: {
        Object object;
        {
            std::lock_guard lock(m_mutex);
            const auto found = request.params.empty() ? m_objects.end() : m_objects.find(request.params[0]);
            if (found == m_objects.end()) return respond(fd, 0x2009, tid);  // InvalidObjectHandle
            object = found->second;
        }
        if (request.code == PTP::getObjectInfo) {
            sendData(fd, tid, objectInfo(object));
            return respond(fd, PTP::responseOK, tid);
        }
        if (fault == Fault::none) {
            sendData(fd, tid, object.bytes);
            return respond(fd, PTP::responseOK, tid);
        }
        {
            std::lock_guard lock(m_mutex);
            m_fault = Fault::none;
        }
        if (fault == Fault::oversizedLength) {
            writeAll(fd, PtpBytes().u32(0x1FFFFFF0).u32(dataPacket).u32(tid).bytes());
            return;
        }
        const Bytes half(object.bytes.begin(), object.bytes.begin() + std::ptrdiff_t(object.bytes.size() / 2));
        writeAll(fd, packet(startData, PtpBytes().u32(tid).u64(object.bytes.size())));
        writeAll(fd, packet(dataPacket, PtpBytes().u32(tid).raw(half)));
        if (fault == Fault::truncatedTransfer) {
            writeAll(fd, packet(endData, PtpBytes().u32(tid)));
            return respond(fd, PTP::responseOK, tid);
        }
        if (fault == Fault::dropMidTransfer) {
            ::shutdown(fd, SHUT_RDWR);
            std::lock_guard lock(m_mutex);
            if (m_eventFd >= 0) ::shutdown(m_eventFd, SHUT_RDWR);
        }
        if (fault == Fault::stallMidTransfer) ++m_stalledTransfers;
        return;  // stalled: the initiator gives up and asks again
    }
    case PTP::getDevicePropDesc: {
        std::optional<Property> property;
        {
            std::lock_guard lock(m_mutex);
            if (const auto found = m_properties.find(std::uint16_t(request.params.at(0))); found != m_properties.end())
                property = found->second;
        }
        if (!property) return respond(fd, 0x200A, tid);  // DevicePropNotSupported
        sendData(fd, tid, propDesc(std::uint16_t(request.params[0]), *property));
        return respond(fd, PTP::responseOK, tid);
    }
    case PTP::setDevicePropValue: {
        std::lock_guard lock(m_mutex);
        const auto found = m_properties.find(std::uint16_t(request.params.at(0)));
        if (found == m_properties.end() || request.data.size() < 2) return respond(fd, 0x200A, tid);
        found->second.current = request.data[0] | request.data[1] << 8;
        return respond(fd, PTP::responseOK, tid);
    }
    case PTP::initiateCapture: {
        std::uint32_t handle = 0;
        {
            std::lock_guard lock(m_mutex);
            if (m_nextShots.empty()) return respond(fd, 0x2019, tid);  // DeviceBusy
            handle = m_nextHandle++;
            m_objects[handle] = m_nextShots.front();
            m_nextShots.erase(m_nextShots.begin());
        }
        respond(fd, PTP::responseOK, tid);
        sendEvent(PTP::evObjectAdded, {handle});
        return sendEvent(PTP::evCaptureComplete, {tid});
    }
    default: return respond(fd, 0x2005, tid);  // OperationNotSupported
    }
}

Bytes PtpipCameraSim::deviceInfo() const {
    PtpBytes info;
    info.u16(100).u32(vendorExtensionID).u16(100).string("sim.example: 1.0").u16(0);
    info.u32(std::uint32_t(operations.size()));
    for (const auto op : operations) info.u16(op);
    info.u16Array({PTP::evObjectAdded, PTP::evCaptureComplete});
    std::lock_guard lock(m_mutex);
    info.u32(std::uint32_t(m_properties.size()));
    for (const auto& [code, property] : m_properties) info.u16(code);
    info.u16Array({}).u16Array({0x3801});
    return info.string(manufacturer).string(model).string("1.10").string("SIM0001").bytes();
}

Bytes PtpipCameraSim::objectInfo(const Object& object) const {
    return PtpBytes()
        .u32(0x00010001)
        .u16(0x3801)
        .u16(0)
        .u32(std::uint32_t(object.bytes.size()))
        .u16(0)
        .u32(0)
        .u32(0)
        .u32(0)
        .u32(64)
        .u32(48)
        .u32(24)
        .u32(0)
        .u16(0)
        .u32(0)
        .u32(0)
        .string(object.name)
        .string("20261216T050000")
        .string("")
        .string("")
        .bytes();
}

Bytes PtpipCameraSim::propDesc(std::uint16_t code, const Property& property) const {
    PtpBytes desc;
    auto value = [&](std::int64_t v) {  // UINT8 or UINT16
        if (property.dataType == 0x0002) desc.u8(std::uint8_t(v));
        else desc.u16(std::uint16_t(v));
    };
    desc.u16(code).u16(property.dataType).u8(1);
    value(property.current);
    value(property.current);
    if (property.values.empty()) return desc.u8(0).bytes();
    desc.u8(2).u16(std::uint16_t(property.values.size()));
    for (const auto v : property.values) value(v);
    return desc.bytes();
}

}  // namespace velmora::test
