#pragma once

// Builds byte fixtures of PTP data sets and containers, field by field, for tests.

#include "camera/Ptp.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace velmora::test {

class PtpBytes {
public:
    PtpBytes& u8(std::uint8_t v) { m_bytes.push_back(v); return *this; }
    PtpBytes& u16(std::uint16_t v) { PTP::appendU16(m_bytes, v); return *this; }
    PtpBytes& u32(std::uint32_t v) { PTP::appendU32(m_bytes, v); return *this; }
    PtpBytes& u64(std::uint64_t v) { u32(std::uint32_t(v)); return u32(std::uint32_t(v >> 32)); }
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
    PtpBytes& raw(const Bytes& bytes) { m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end()); return *this; }
    const Bytes& bytes() const { return m_bytes; }
    operator const Bytes&() const { return m_bytes; }

private:
    Bytes m_bytes;
};

// A container of the given type with its transaction id, parameters and optional payload.
inline Bytes container(std::uint16_t type, std::uint16_t code, std::uint32_t transaction,
                       std::initializer_list<std::uint32_t> params = {}, const Bytes& payload = {}) {
    PtpBytes b;
    b.u32(std::uint32_t(12 + 4 * params.size() + payload.size())).u16(type).u16(code).u32(transaction);
    for (const auto p : params) b.u32(p);
    return b.raw(payload).bytes();
}

}  // namespace velmora::test
