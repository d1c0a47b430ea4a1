#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Shortcuts named the way this desktop's keyboards are labelled: "Ctrl+Shift+Z", "Alt", "Ctrl+]".
// Every text that shows a key takes its name from here, so none shows another platform's symbols.

// One key by its portable name ("Ctrl", "Alt", "Shift", "Return", "Escape", "Left", "Z"), named
// for display ("Enter", "Esc", "←") and translated. A name it does not know stays as written.
std::string keyName(std::string_view key);

// A shortcut in Qt's portable form ("Ctrl+Shift+Z", "Shift+Ctrl+S", "Alt+1", "Ctrl++"): its keys
// named and joined by "+", the modifiers first in the order Ctrl, Alt, Shift.
std::string shortcutName(std::string_view portable);

}  // namespace velmora
