#pragma once

#include <span>
#include <string_view>

namespace velmora::ui {

// Views name symbols by the names of the platform symbol set they were designed with
// ("chevron.right"); this one table maps each to a glyph of the Material Icons font that
// Debian installs (fonts-material-design-icons-iconfont, Apache-2.0).
struct SymbolGlyph {
    std::string_view name;      // the symbol name used in views
    std::string_view material;  // the Material icon's own name, for reading the table
    char32_t codePoint;
};

inline constexpr SymbolGlyph kFallbackSymbol{"", "help_center", 0xf1c0};  // shown for a name the table lacks
inline constexpr const char* kSymbolFontFile =
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";

std::span<const SymbolGlyph> symbolTable();
const SymbolGlyph* findSymbol(std::string_view name);

}  // namespace velmora::ui
