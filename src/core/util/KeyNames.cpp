#include "util/KeyNames.h"

#include "util/Localized.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <vector>

namespace velmora {
namespace {

struct KeyEntry {
    std::string_view portable;
    const char* shown;  // a translation key: keyboards elsewhere label some keys in their language
};

// Aliases Qt's portable form accepts for one key map to one name.
constexpr std::array kKeys{
    KeyEntry{"Ctrl", QT_TRANSLATE_NOOP("Velmora", "Ctrl")},
    KeyEntry{"Control", QT_TRANSLATE_NOOP("Velmora", "Ctrl")},
    KeyEntry{"Alt", QT_TRANSLATE_NOOP("Velmora", "Alt")},
    KeyEntry{"Shift", QT_TRANSLATE_NOOP("Velmora", "Shift")},
    KeyEntry{"Meta", QT_TRANSLATE_NOOP("Velmora", "Super")},
    KeyEntry{"Return", QT_TRANSLATE_NOOP("Velmora", "Enter")},
    KeyEntry{"Enter", QT_TRANSLATE_NOOP("Velmora", "Enter")},
    KeyEntry{"Escape", QT_TRANSLATE_NOOP("Velmora", "Esc")},
    KeyEntry{"Esc", QT_TRANSLATE_NOOP("Velmora", "Esc")},
    KeyEntry{"Space", QT_TRANSLATE_NOOP("Velmora", "Space")},
    KeyEntry{"Tab", QT_TRANSLATE_NOOP("Velmora", "Tab")},
    KeyEntry{"Backspace", QT_TRANSLATE_NOOP("Velmora", "Backspace")},
    KeyEntry{"Del", QT_TRANSLATE_NOOP("Velmora", "Delete")},
    KeyEntry{"Delete", QT_TRANSLATE_NOOP("Velmora", "Delete")},
    KeyEntry{"Left", "←"},
    KeyEntry{"Right", "→"},
    KeyEntry{"Up", "↑"},
    KeyEntry{"Down", "↓"},
};

// Modifiers in the order this desktop writes them; anything else is the key itself.
constexpr std::array<std::string_view, 4> kModifierOrder{"Ctrl", "Alt", "Shift", "Meta"};

std::string_view canonical(std::string_view key) { return key == "Control" ? "Ctrl" : key; }

// Splits "Ctrl+Shift+Z" at its plus signs; a plus that is the key itself ("Ctrl++") stays a key.
std::vector<std::string_view> keysOf(std::string_view portable) {
    std::vector<std::string_view> keys;
    std::size_t start = 0;
    while (start < portable.size()) {
        const std::size_t plus = portable.find('+', start + 1);  // a key is at least one character
        if (plus == std::string_view::npos) {
            keys.push_back(portable.substr(start));
            break;
        }
        keys.push_back(portable.substr(start, plus - start));
        start = plus + 1;
    }
    return keys;
}

}  // namespace

std::string keyName(std::string_view key) {
    const auto entry = std::find_if(kKeys.begin(), kKeys.end(), [&](const KeyEntry& e) { return e.portable == key; });
    if (entry == kKeys.end()) return std::string(key);
    return localized(entry->shown);
}

std::string shortcutName(std::string_view portable) {
    std::vector<std::string_view> keys = keysOf(portable);
    const auto rank = [](std::string_view key) {
        const auto at = std::find(kModifierOrder.begin(), kModifierOrder.end(), canonical(key));
        return std::size_t(at - kModifierOrder.begin());  // the key itself ranks after every modifier
    };
    std::stable_sort(keys.begin(), keys.end(), [&](auto a, auto b) { return rank(a) < rank(b); });
    std::string text;
    for (std::string_view key : keys) {
        if (!text.empty()) text += '+';
        text += keyName(key);
    }
    return text;
}

}  // namespace velmora
