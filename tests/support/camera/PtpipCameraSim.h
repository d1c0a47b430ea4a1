#pragma once

// A PTP/IP camera on the loopback interface, for tests of the real transport: it listens on
// 127.0.0.1 on a free port, answers the handshake, DeviceInfo, storage and object listings,
// property reads and writes and InitiateCapture, and raises ObjectAdded on its event connection
// for each shot it takes. Faults can be armed to try the initiator's defences.

#include "camera/Ptp.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace velmora::test {

class PtpipCameraSim {
public:
    struct Object {
        std::string name;
        Bytes bytes;
    };
    struct Property {
        std::uint16_t dataType = 0x0004;  // UINT16
        std::int64_t current = 0;
        std::vector<std::int64_t> values;
    };
    struct Request {
        std::uint16_t code = 0;
        std::uint32_t transactionID = 0;
        std::vector<std::uint32_t> params;
        Bytes data;  // the data-out phase
    };
    enum class Fault {
        none,
        dropMidTransfer,     // the next GetObject sends half its data, then the camera closes the link
        stallMidTransfer,    // the next GetObject sends half its data, then never answers
        truncatedTransfer,   // the next GetObject sends half its data and answers OK
        oversizedLength,     // the next GetObject announces a Data packet of 0x1FFFFFF0 bytes
        staleResponseFirst,  // the next reply is preceded by a response of an older transaction
        refuse,              // the handshake is answered with InitFail 0x2019
    };

    ~PtpipCameraSim();
    PtpipCameraSim(const PtpipCameraSim&) = delete;
    PtpipCameraSim& operator=(const PtpipCameraSim&) = delete;

    // Fujifilm: an 82-byte InitCommandRequest, no event connection on this port, and plain PTP
    // containers once the handshake is done. Set before the initiator connects.
    explicit PtpipCameraSim(bool fujifilm = false);
    std::uint16_t port() const { return m_port; }
    std::size_t initRequestSize() const { return m_initRequestSize; }
    std::string cameraName = "Sim Z 9";
    std::string manufacturer = "Simcam";
    std::string model = "Z 9";
    std::uint32_t vendorExtensionID = 0x0000000A;  // Nikon's; 0x00000006 for a camera of standard PTP only
    std::vector<std::uint16_t> operations{0x1001, 0x1002, 0x1003, 0x1004, 0x1007,
                                          0x1008, 0x1009, 0x100E, 0x1014, 0x1016};

    // Objects on the card before the session, and the file the next capture writes.
    void addObject(std::uint32_t handle, Object object);
    void setNextShot(Object shot);
    void setProperty(std::uint16_t code, Property property);
    void arm(Fault fault);
    // The camera goes away between commands: both connections end.
    void dropLink();

    // What the initiator sent.
    std::vector<Request> requests() const;
    std::string initiatorName() const;
    Bytes initiatorGUID() const;
    std::int64_t propertyValue(std::uint16_t code) const;
    int commandConnections() const { return m_commandConnections; }
    // Transfers the camera has left half sent (Fault::stallMidTransfer) so far.
    int stalledTransfers() const { return m_stalledTransfers; }

private:
    void serve();
    bool handshake(int fd);
    void runCommands(int fd);
    void runContainers(int fd);
    void answer(int fd, const Request& request);
    void respond(int fd, std::uint16_t code, std::uint32_t tid, std::vector<std::uint32_t> params = {});
    void sendData(int fd, std::uint32_t tid, const Bytes& data);
    void sendEvent(std::uint16_t code, std::vector<std::uint32_t> params);
    Bytes deviceInfo() const;
    Bytes objectInfo(const Object& object) const;
    Bytes propDesc(std::uint16_t code, const Property& property) const;

    const bool m_fujifilm;
    std::atomic<std::size_t> m_initRequestSize{0};
    int m_listener = -1;
    std::uint16_t m_port = 0;
    mutable std::mutex m_mutex;
    std::map<std::uint32_t, Object> m_objects;
    std::map<std::uint16_t, Property> m_properties;
    std::vector<Object> m_nextShots;
    std::uint32_t m_nextHandle = 0x100;
    std::vector<Request> m_requests;
    std::string m_initiatorName;
    Bytes m_initiatorGUID;
    Fault m_fault = Fault::none;
    int m_eventFd = -1;
    int m_commandFd = -1;
    std::atomic<int> m_commandConnections{0};
    std::atomic<int> m_stalledTransfers{0};
    std::atomic<bool> m_stopping{false};
    std::thread m_server;
};

// A small valid baseline JPEG of the given size, encoded with libjpeg-turbo.
Bytes makeJpeg(int width, int height);

}  // namespace velmora::test
