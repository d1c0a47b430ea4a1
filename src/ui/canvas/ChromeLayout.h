#pragma once

#include "library/PhotoItem.h"

#include <QString>

#include <optional>
#include <string>

namespace velmora::ui::canvas {

// What the chrome over the canvas shows and where, from the layout and the library's state.
struct ChromeInput {
    bool phoneChrome = false;
    bool barBelow = false;
    bool hasCurrent = false;
    bool sideBySide = false;  // the compare mode, whether or not a pane can show it
    bool compareOff = true;
    bool toolOpen = false;  // the crop, retouch or body tab
    int currentIndex = -1;  // of the current photo among the visible ones; -1 when absent
    int visibleCount = 0;
};

struct ChromeLayout {
    enum class NameBox { None, TopLeading, TopTrailing, BottomLeading };
    enum class Before { None, IconOnly, Labelled };
    QString counter;  // "3/20"; empty hides it
    NameBox nameBox = NameBox::None;
    Before before = Before::None;
    bool undoRedo = false;
};

ChromeLayout chromeLayout(const ChromeInput& in);

// The badge of what the engine works on: the photo still loading, else a render running in the
// open; none when neither.
struct WorkInput {
    std::optional<PhotoItem::Status::Kind> status;  // of the current photo
    bool hasBefore = false;                         // its unedited picture exists
    bool rendering = false;
    bool quietRender = false;
    std::optional<std::string> renderingWhat;
};
std::optional<QString> workStatus(const WorkInput& in);

}  // namespace velmora::ui::canvas
