#include "util/Uuid.h"

#include <QCryptographicHash>

#include <sys/random.h>

#include <cerrno>
#include <cstring>
#include <random>

namespace velmora {
namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void setVersion(Uuid::Bytes& bytes, int version) {
    bytes[6] = std::uint8_t((bytes[6] & 0x0F) | (version << 4));
    bytes[8] = std::uint8_t((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
}

// Straight from the kernel's generator: ids are drawn on worker threads too, and a library
// generator keeps per-thread state that those threads free as they exit, racing the library's own
// clean-up when the process ends.
bool fillFromKernel(Uuid::Bytes& bytes) {
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        filled += std::size_t(got);
    }
    return true;
}

}  // namespace

Uuid Uuid::random() {
    Bytes bytes{};
    if (!fillFromKernel(bytes)) {
        // The kernel's generator does not fail in practice; keep ids unique anyway.
        std::random_device device;
        for (auto& b : bytes) b = std::uint8_t(device());
    }
    setVersion(bytes, 4);
    return Uuid(bytes);
}

Uuid Uuid::nameBased(const Uuid& space, std::string_view name) {
    // QtCore's SHA-1 rather than a crypto library's: headless programs that draw ids need not load one.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(space.m_bytes.data()), qsizetype(space.m_bytes.size())));
    hash.addData(QByteArrayView(name.data(), qsizetype(name.size())));
    const QByteArray digest = hash.result();
    Bytes bytes{};
    std::memcpy(bytes.data(), digest.constData(), bytes.size());
    setVersion(bytes, 5);
    return Uuid(bytes);
}

std::optional<Uuid> Uuid::parse(std::string_view text) {
    if (text.size() != 36) return std::nullopt;
    Bytes bytes{};
    std::size_t byte = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (text[i] != '-') return std::nullopt;
            ++i;
            continue;
        }
        const int high = hexValue(text[i]);
        const int low = hexValue(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes[byte++] = std::uint8_t(high << 4 | low);
        i += 2;
    }
    return Uuid(bytes);
}

std::string Uuid::string() const {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < m_bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(kDigits[m_bytes[i] >> 4]);
        text.push_back(kDigits[m_bytes[i] & 0x0F]);
    }
    return text;
}

bool Uuid::isNil() const {
    for (auto b : m_bytes)
        if (b != 0) return false;
    return true;
}

}  // namespace velmora

std::size_t std::hash<velmora::Uuid>::operator()(const velmora::Uuid& id) const noexcept {
    std::uint64_t high = 0, low = 0;
    std::memcpy(&high, id.bytes().data(), 8);
    std::memcpy(&low, id.bytes().data() + 8, 8);
    return std::size_t(high ^ (low * 0x9E3779B97F4A7C15ull));
}
