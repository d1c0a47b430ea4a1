#pragma once

#include <functional>
#include <optional>
#include <string>

namespace velmora {

// A modal question the main window shows; answering runs `confirmed` with the text field's
// content when the first button was chosen.
struct LibraryAlert {
    std::string title;
    std::string message;
    std::string confirmButton;
    std::string cancelButton;
    std::optional<std::string> textField;  // an editable text with this initial content
    bool warning = false;
    std::function<void(const std::string& text)> confirmed;
    std::optional<std::string> alternativeButton;  // a third answer, between confirm and cancel
    std::function<void()> alternative;
};

}  // namespace velmora
