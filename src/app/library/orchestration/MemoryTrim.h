#pragma once

#include "util/CacheBudget.h"
#include "util/Uuid.h"

#include <QObject>

#include <array>
#include <chrono>
#include <cstddef>
#include <optional>
#include <set>

namespace velmora {

class Exports;
class MainLoop;
class Navigation;
class PhotoLoading;
class Rendering;
class SelectionState;
class ThumbnailStore;

// What the app lets go of when it rests. Once nothing has loaded, rendered or exported for a
// while: the decoded photos but the one the editor shows, the full-resolution decode its zoom
// keeps, and outside the editor the zoomed render and the render stages kept for slider steps;
// the products the exports kept of their photos (Exporter::keptProducts); then the spare picture memory, and the heap's
// free pages go back to the system. Going home from a project lets go of them at once; leaving the editor for the grid,
// of the full-resolution decode and the render stages; switching photos, of the last photo's full-resolution decode and
// full-render stages. Main thread only.
//
// Meanwhile the caches keep together within one CacheBudget: after each load, render or export
// change the least recently used give back what passes it, and a full-resolution render or an
// export that starts first asks for its working memory, which they make room for. A render that
// takes the whole export budget (a group portrait's retouch) starts once they let go as at rest,
// but of what the photos in flight read.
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
        ThumbnailStore& thumbnails;
    };
    // All parts outlive it.
    MemoryTrim(Parts parts, std::chrono::milliseconds idleAfter, CacheBudget budget);

    // Lets go now; `inEditor` keeps what the editor shows of the current photo.
    void trim(bool inEditor);
    // Makes the caches fit the budget beside `workingBytes` of work about to start; returns the
    // part of it that fits.
    std::size_t keepWithinBudget(std::size_t workingBytes = 0);
    const CacheBudget& budget() const { return m_budget; }

Q_SIGNALS:
    // A trim let go (benchmarks wait for it).
    void trimmed();

private:
    void activity();
    void leftEditor();
    void switchedPhoto();
    void checkRest();
    bool busy() const;
    // What the views keep beyond the screen goes: the decoded photos but `kept` (and in the editor
    // the one it shows), the full-resolution decode, and outside the editor the zoomed render and
    // the render stages.
    void letGoOfViews(bool inEditor, std::set<Uuid> kept);

    // The caches the budget spans, in this order.
    enum CacheKind : std::size_t {
        DecodedPhotos,
        RenderStages,
        ExportProducts,
        FullRenders,
        Thumbnails,
        SpareBlocks,
        kCacheKinds
    };
    std::array<std::size_t, kCacheKinds> heldBytes() const;
    struct Seen {
        std::size_t bytes = 0;
        std::int64_t lastUsed = 0;  // MainLoop::now() ticks
    };

    Parts m_parts;
    const std::chrono::milliseconds m_idleAfter;
    const CacheBudget m_budget;
    std::array<Seen, kCacheKinds> m_lastSeen{};  // a cache whose bytes changed was used
    bool m_exporting = false;
    std::chrono::steady_clock::time_point m_lastActivity;
    bool m_checkPending = false;
};

}  // namespace velmora
