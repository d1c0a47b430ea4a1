#pragma once

#include "util/Uuid.h"

#include <QObject>

#include <chrono>
#include <optional>

namespace velmora {

class Exports;
class MainLoop;
class Navigation;
class PhotoLoading;
class Rendering;
class SelectionState;

// What the app lets go of when it rests. Once nothing has loaded, rendered or exported for a
// while: the decoded photos but the one the editor shows, the full-resolution decode its zoom
// keeps, and outside the editor the zoomed render and the render stages kept for slider steps;
// then the spare picture memory, and the heap's free pages go back to the system. Going home
// from a project lets go of them at once; leaving the editor for the grid, of the full-resolution
// decode and the render stages; switching photos, of the last photo's full-resolution decode and
// full-render stages. Main thread only.
class MemoryTrim : public QObject {
    Q_OBJECT

public:
    struct Parts {
        const Navigation& navigation;
        const SelectionState& selection;
        PhotoLoading& loading;
        Rendering& rendering;
        const Exports& exports;
        MainLoop& loop;  // times the rest
    };
    // All parts outlive it.
    MemoryTrim(Parts parts, std::chrono::milliseconds idleAfter);

    // Lets go now; `inEditor` keeps what the editor shows of the current photo.
    void trim(bool inEditor);

Q_SIGNALS:
    // A trim let go (benchmarks wait for it).
    void trimmed();

private:
    void activity();
    void leftEditor();
    void switchedPhoto();
    void checkRest();
    bool busy() const;

    Parts m_parts;
    const std::chrono::milliseconds m_idleAfter;
    std::chrono::steady_clock::time_point m_lastActivity;
    bool m_checkPending = false;
};

}  // namespace velmora
