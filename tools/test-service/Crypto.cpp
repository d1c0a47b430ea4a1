/*
 * Encodes bytes as text through a hand-written base64 and hex encoder, and takes digests and
 * random bytes from OpenSSL, throwing std::runtime_error when OpenSSL fails. The functions share
 * no state.
 */
#include "Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace testservice {

std::string base64URL(std::string_view bytes) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    unsigned value = 0;
    int bits = 0;
    for (unsigned char c : bytes) {
        value = (value << 8) | c;
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            out += kAlphabet[(value >> bits) & 0x3F];
        }
    }
    // One leftover byte leaves 2 bits here, two leave 4; they move to the top of a last digit and
    // the rest is zero. The byte 0xFF gives digits 63 and 48, "_w".
    if (bits > 0) out += kAlphabet[(value << (6 - bits)) & 0x3F];
    return out;
}

std::string sha256(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr))
        throw std::runtime_error("SHA-256 failed");
    return std::string(reinterpret_cast<const char*>(digest), length);
}

std::string hex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += kDigits[c >> 4];
        out += kDigits[c & 0xF];
    }
    return out;
}

std::string randomToken(int bytes) {
    std::string buffer(std::size_t(bytes), '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(buffer.data()), bytes) != 1)
        throw std::runtime_error("no randomness");
    return base64URL(buffer);
}

}  // namespace testservice
