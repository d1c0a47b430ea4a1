#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace velmora {

// The tabs of the edit view, in rail order. The raw value is what "editTab" stores.
enum class EditModule { Lut, Color, Portrait, Body, Effects, Background, Clothes, Retouch, Crop, Local };

constexpr auto enumStrings(EditModule) {
    using M = EditModule;
    return std::array{
        std::pair{M::Lut, std::string_view("lut")},           std::pair{M::Color, std::string_view("color")},
        std::pair{M::Portrait, std::string_view("portrait")}, std::pair{M::Body, std::string_view("body")},
        std::pair{M::Effects, std::string_view("effects")},   std::pair{M::Background, std::string_view("background")},
        std::pair{M::Clothes, std::string_view("clothes")},   std::pair{M::Retouch, std::string_view("retouch")},
        std::pair{M::Crop, std::string_view("crop")},         std::pair{M::Local, std::string_view("local")}};
}

constexpr std::string_view rawValue(EditModule module) {
    for (const auto& [value, name] : enumStrings(EditModule{}))
        if (value == module) return name;
    return {};
}

// None for a text that names no module.
constexpr std::optional<EditModule> editModule(std::string_view raw) {
    for (const auto& [value, name] : enumStrings(EditModule{}))
        if (name == raw) return value;
    return std::nullopt;
}

}  // namespace velmora
