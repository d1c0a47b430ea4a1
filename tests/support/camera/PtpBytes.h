#pragma once

// Builds byte fixtures of PTP data sets and containers, field by field, for tests.

#include "camera/Ptp.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace velmora::test {

class PtpBytes {
public:
    PtpBytes& u8(std::uint8_t v) {
        m_bytes.push_back(v);
        return *this;
    }
    PtpBytes& u16(std::uint16_t v) {
        PTP::appendU16(m_bytes, v);
        return *this;
    }
    PtpBytes& u32(std::uint32_t v) {
        PTP::appendU32(m_bytes, v);
        return *this;
    }
    PtpBytes& u64(std::uint64_t v) {
        u32(std::uint32_t(v));
        return u32(std::uint32_t(v >> 32));
    }
    // A PTP string of ASCII text, with its terminating null unit counted.
    PtpBytes& string(const std::string& text) {
        if (text.empty()) return u8(0);
        u8(std::uint8_t(text.size() + 1));
        for (const char c : text) u16(std::uint16_t(static_cast<unsigned char>(c)));
        return u16(0);
    }
    PtpBytes& u16Array(std::initializer_list<std::uint16_t> values) {
        u32(std::uint32_t(values.size()));
        for (const auto v : values) u16(v);
        return *this;
    }
    PtpBytes& raw(const Bytes& bytes) {
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
        return *this;
    }
    const Bytes& bytes() const { return m_bytes; }
    operator const Bytes&() const { return m_bytes; }

private:
    Bytes m_bytes;
};

// A GetDevicePropDesc reply for an unsigned 16-bit (type 4) or 32-bit (type 6) property; an
// enumeration form when values are given.
inline Bytes propDesc(std::uint16_t code, std::uint16_t dataType, bool writable, std::uint32_t current,
                      std::initializer_list<std::uint32_t> values = {}) {
    PtpBytes b;
    b.u16(code).u16(dataType).u8(writable ? 1 : 0);
    const auto value = [&](std::uint32_t v) { dataType == 6 ? b.u32(v) : b.u16(std::uint16_t(v)); };
    value(current);
    value(current);
    if (values.size() == 0) return b.u8(0).bytes();
    b.u8(2).u16(std::uint16_t(values.size()));
    for (const auto v : values) value(v);
    return b.bytes();
}

// A GetObjectInfo reply of a file of the format (0x3001: a folder) and name.
inline Bytes objectInfo(std::uint16_t format, const std::string& name) {
    return PtpBytes()
        .u32(0x00010001)
        .u16(format)
        .u16(0)
        .u32(10)
        .u16(0)
        .u32(0)
        .u32(0)
        .u32(0)
        .u32(0)
        .u32(0)
        .u32(0)
        .u32(0)
        .u16(0)
        .u32(0)
        .u32(0)
        .string(name)
        .string("")
        .string("")
        .string("")
        .bytes();
}

// A container of the given type with its transaction id, parameters and optional payload.
inline Bytes container(std::uint16_t type, std::uint16_t code, std::uint32_t transaction,
                       std::initializer_list<std::uint32_t> params = {}, const Bytes& payload = {}) {
    PtpBytes b;
    b.u32(std::uint32_t(12 + 4 * params.size() + payload.size())).u16(type).u16(code).u32(transaction);
    for (const auto p : params) b.u32(p);
    return b.raw(payload).bytes();
}

}  // namespace velmora::test
