#pragma once

// The PTP vocabulary shared by every camera road (USB and PTP/IP): the standard codes the
// tethering core uses and the 12-byte container that carries commands, data, responses and
// events. All numbers on the wire are little-endian.

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace velmora {

using Bytes = std::vector<std::uint8_t>;

namespace PTP {

inline constexpr std::uint16_t getDeviceInfo = 0x1001;
inline constexpr std::uint16_t openSession = 0x1002;
inline constexpr std::uint16_t closeSession = 0x1003;
inline constexpr std::uint16_t getStorageIDs = 0x1004;
inline constexpr std::uint16_t getStorageInfo = 0x1005;
inline constexpr std::uint16_t getObjectHandles = 0x1007;
inline constexpr std::uint16_t getObjectInfo = 0x1008;
inline constexpr std::uint16_t getObject = 0x1009;
inline constexpr std::uint16_t deleteObject = 0x100B;
inline constexpr std::uint16_t initiateCapture = 0x100E;
inline constexpr std::uint16_t getDevicePropDesc = 0x1014;
inline constexpr std::uint16_t getDevicePropValue = 0x1015;
inline constexpr std::uint16_t setDevicePropValue = 0x1016;
inline constexpr std::uint16_t getPartialObject = 0x101B;
inline constexpr std::uint16_t getPartialObject64 = 0x95C1;
inline constexpr std::uint16_t panasonicInitiateCapture = 0x9404;
inline constexpr std::uint32_t panasonicCaptureParam = 0x03000011;
inline constexpr std::uint16_t evObjectAdded = 0x4002;
inline constexpr std::uint16_t evDevicePropChanged = 0x4006;
inline constexpr std::uint16_t evCaptureComplete = 0x400D;
inline constexpr std::uint16_t evPanasonicObjectAdded = 0xC108;
inline constexpr std::uint16_t evPanasonicObjectAddedSDRAM = 0xC109;
inline constexpr std::uint16_t responseOK = 0x2001;
inline constexpr std::uint16_t responseGeneralError = 0x2002;
inline constexpr std::uint16_t responseSessionAlreadyOpen = 0x201E;
// The one session this program opens with a camera.
inline constexpr std::uint32_t sessionID = 1;

// Container types.
inline constexpr std::uint16_t commandBlock = 1;
inline constexpr std::uint16_t dataBlock = 2;
inline constexpr std::uint16_t responseBlock = 3;
inline constexpr std::uint16_t eventBlock = 4;

inline constexpr std::size_t containerHeaderSize = 12;
inline constexpr std::size_t maxContainerParams = 5;  // the most a command, response or event carries

// "0x%04X".
std::string hex(std::uint16_t code);

struct Container {
    std::uint16_t type = 0;
    std::uint16_t code = 0;
    std::uint32_t transactionID = 0;
    std::vector<std::uint32_t> params;

    Container() = default;
    Container(std::uint16_t type, std::uint16_t code, std::vector<std::uint32_t> params = {})
        : type(type), code(code), params(std::move(params)) {}

    // Absent below 12 bytes. Parameters (at most five: a data container's payload is never read as
    // parameters) are read up to the smaller of the data and the length field; a trailing part
    // shorter than 4 bytes is ignored.
    static std::optional<Container> parse(std::span<const std::uint8_t> bytes);

    // The container's bytes: length, type, code, transaction id, then the parameters.
    Bytes bytes() const;
    // "type=3 code=0x2001 params=[0x00000005]".
    std::string description() const;

    friend bool operator==(const Container&, const Container&) = default;
};

// A command container with transaction id 0, for transports that number transactions themselves.
Bytes command(std::uint16_t code, const std::vector<std::uint32_t>& params);

// A PTP array of 32-bit values (GetStorageIDs, GetObjectHandles); empty when the count is 0 or
// claims more elements than the bytes hold.
std::vector<std::uint32_t> parseUInt32Array(std::span<const std::uint8_t> bytes);

// Lower-case extensions of the JPEG kind.
const std::set<std::string>& jpegExtensions();

// Little-endian writers for building data phases.
void appendU16(Bytes& out, std::uint16_t value);
void appendU32(Bytes& out, std::uint32_t value);

}  // namespace PTP
}  // namespace velmora
