#pragma once

// How one maker's PTP/IP differs from the standard framing. The default is the standard.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

struct PtpipFraming {
    std::string logName = "PTP/IP";  // starts the transport's own log lines for this maker
    // After the handshake, commands, data, responses and events travel as USB containers.
    bool usbContainers = false;
    // The init request starts with this number, carries the name in a fixed-width field and no
    // protocol version; the camera's acknowledgement carries neither a connection number nor a name.
    std::optional<std::uint32_t> initMagic;
    std::size_t nameField = 0;
    // Events come on this fixed port without their own handshake; a camera that does not open it
    // is still used.
    std::optional<std::uint16_t> eventPort;
    // The user's line when the camera refuses the connection; empty: the standard line with its code.
    const char* refusedText = nullptr;

    friend bool operator==(const PtpipFraming&, const PtpipFraming&) = default;
};

}  // namespace velmora
