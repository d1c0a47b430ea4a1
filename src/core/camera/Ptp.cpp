/*
 * Reads and writes PTP containers and 32-bit arrays in little-endian form, and formats codes for
 * text. Writing goes through the append helpers, reading through a PTPReader.
 */
#include "camera/Ptp.h"

#include "camera/PtpReader.h"

#include <cstdio>

namespace velmora::PTP {

std::string hex(std::uint16_t code) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", unsigned(code));
    return text;
}

void appendU16(Bytes& out, std::uint16_t value) {
    // The low byte goes first: 0x1001 is written as 01 10.
    out.push_back(std::uint8_t(value));
    out.push_back(std::uint8_t(value >> 8));
}

void appendU32(Bytes& out, std::uint32_t value) {
    appendU16(out, std::uint16_t(value));
    appendU16(out, std::uint16_t(value >> 16));
}

std::optional<Container> Container::parse(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < containerHeaderSize) return std::nullopt;
    PTPReader reader(bytes);
    const std::uint32_t length = reader.u32();
    Container container;
    container.type = reader.u16();
    container.code = reader.u16();
    container.transactionID = reader.u32();
    // The length field counts the header too: a length of 20 in 32 bytes gives a limit of 20, so
    // two parameters. A length below 16 gives none.
    const std::size_t limit = std::min<std::size_t>(bytes.size(), length);
    while (reader.offset + 4 <= limit && container.params.size() < maxContainerParams)
        container.params.push_back(reader.u32());
    return container;
}

Bytes Container::bytes() const {
    Bytes out;
    out.reserve(containerHeaderSize + 4 * params.size());
    // Two parameters give 12 + 8 = 20.
    appendU32(out, std::uint32_t(containerHeaderSize + 4 * params.size()));
    appendU16(out, type);
    appendU16(out, code);
    appendU32(out, transactionID);
    for (const std::uint32_t param : params) appendU32(out, param);
    return out;
}

std::string Container::description() const {
    char head[40];
    std::snprintf(head, sizeof head, "type=%d code=0x%04X", int(type), unsigned(code));
    std::string text = head;
    if (params.empty()) return text;
    text += " params=[";
    for (std::size_t i = 0; i < params.size(); ++i) {
        char param[12];
        std::snprintf(param, sizeof param, "0x%08X", unsigned(params[i]));
        if (i > 0) text += ", ";
        text += param;
    }
    return text + "]";
}

Bytes command(std::uint16_t code, const std::vector<std::uint32_t>& params) {
    return Container(commandBlock, code, params).bytes();
}

std::vector<std::uint32_t> parseUInt32Array(std::span<const std::uint8_t> bytes) {
    PTPReader reader(bytes);
    const std::uint32_t count = reader.u32();
    // The size is tested before 4 is subtracted, which would otherwise wrap around. Dividing
    // avoids the overflow that count * 4 could cause: 12 bytes allow (12 - 4) / 4 = 2 values. The
    // check also bounds the allocation below.
    if (count < 1 || bytes.size() < 4 || count > (bytes.size() - 4) / 4) return {};
    std::vector<std::uint32_t> values(count);
    for (auto& value : values) value = reader.u32();
    return values;
}

const std::set<std::string>& jpegExtensions() {
    // Built once on first use, so the returned reference stays valid.
    static const std::set<std::string> extensions{"jpg", "jpeg", "hif", "heic", "heif"};
    return extensions;
}

}  // namespace velmora::PTP
