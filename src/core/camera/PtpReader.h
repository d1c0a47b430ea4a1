#pragma once

#include "camera/Ptp.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace velmora {

// A little-endian cursor over PTP data. Every read is total: it never fails and never reads
// outside the data; missing bytes read as 0. Maker code reads `data` and `offset` directly.
class PTPReader {
public:
    explicit PTPReader(std::span<const std::uint8_t> bytes) : data(bytes) {}

    std::span<const std::uint8_t> data;
    std::size_t offset = 0;

    std::size_t remaining() const { return offset < data.size() ? data.size() - offset : 0; }

    std::uint8_t u8();
    std::uint16_t u16();
    std::uint32_t u32();
    std::uint64_t u64();
    // A count byte, then that many UTF-16 units; one trailing null unit is dropped.
    std::string string();
    // A 32-bit count, then the elements; a count of 0 or 10000 and more gives an empty list and
    // leaves the cursor just after the count.
    std::vector<std::uint16_t> u16Array();
    // One value of a PTP data type (1-8 integers, 0xFFFF a string that is skipped), as signed
    // 64-bit; absent for strings and unknown types.
    std::optional<std::int64_t> value(std::uint16_t dataType);
    std::optional<std::uint16_t> peekU16() const;
};

}  // namespace velmora
