#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// A 128-bit identifier. Written in canonical upper-case form; parsed in either case.
class Uuid {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    constexpr Uuid() = default;  // the nil identifier
    constexpr explicit Uuid(const Bytes& bytes) : m_bytes(bytes) {}

    static Uuid random();
    // Version 5 (SHA-1, name-based): the same namespace and name always give the same id.
    static Uuid nameBased(const Uuid& space, std::string_view name);
    static std::optional<Uuid> parse(std::string_view text);

    std::string string() const;  // "E621E1F8-C36C-495A-93FC-0C247A3E6E5F"
    const Bytes& bytes() const { return m_bytes; }
    bool isNil() const;

    friend auto operator<=>(const Uuid&, const Uuid&) = default;

private:
    Bytes m_bytes{};
};

}  // namespace velmora

template <>
struct std::hash<velmora::Uuid> {
    std::size_t operator()(const velmora::Uuid& id) const noexcept;
};
