#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QKeyEvent;
class QWindow;

namespace velmora {

class Library;

// The culling and editing keys: an application event filter that sees every key event before
// the windows and menus do, and either performs a Library operation and swallows the event or
// lets it through. Keys always pass while a text field has the focus or a sheet is open.
class KeyMonitor : public QObject {
    Q_OBJECT

public:
    // The library is looked up at each event; without one, every event passes.
    explicit KeyMonitor(std::function<Library*()> library, QObject* parent = nullptr);

    // What the monitor needs to know about where the key goes.
    struct Focus {
        bool textField = false;      // the focused item takes text input
        bool sheetOpen = false;      // the key window shows a modal popup
        bool windowIsSheet = false;  // the key window is itself a dialog over another window
    };
    static Focus focusOf(QWindow* window);

    // True when the event was used (swallowed).
    bool handle(const QKeyEvent& event, const Focus& focus);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleProjectKey(Library& library, const QKeyEvent& event);

    std::function<Library*()> m_library;
};

}  // namespace velmora
