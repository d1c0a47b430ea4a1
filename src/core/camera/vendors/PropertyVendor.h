#pragma once

// What a maker whose settings are standard-style PTP device properties tells about them: which
// property codes may carry each remote setting, and how their values read.

#include "camera/vendors/RemoteSetting.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class PropertyVendor {
public:
    virtual ~PropertyVendor() = default;
    // Candidate property codes for a setting, in the order to try them; empty when none.
    virtual std::vector<std::uint16_t> codes(RemoteSetting prop) const = 0;
    virtual std::string format(RemoteSetting prop, std::uint16_t code, std::uint32_t value) const = 0;
    // Standard PTP exposure bias: thousandths of a stop in the low 16 bits, signed.
    virtual double exposureThirds(std::uint16_t /*code*/, std::uint32_t value) const {
        return double(std::int16_t(value & 0xFFFF)) / 1000.0 * 3.0;
    }
    // Whether a mode value means movie recording; none when the maker cannot tell.
    virtual std::optional<bool> isVideoMode(std::uint32_t /*mode*/) const { return std::nullopt; }
};

}  // namespace velmora
