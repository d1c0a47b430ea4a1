#include "library/orchestration/MemoryTrim.h"

#include "camera/MainLoop.h"
#include "library/Exports.h"
#include "library/Navigation.h"
#include "library/PhotoItem.h"
#include "library/PhotoLoading.h"
#include "library/PreviewEngine.h"
#include "library/Rendering.h"
#include "library/SelectionState.h"
#include "util/ProcessMemory.h"
#include "util/SpareMemory.h"

#include <QPointer>

namespace velmora {

MemoryTrim::MemoryTrim(Parts parts, std::chrono::milliseconds idleAfter) : m_parts(parts), m_idleAfter(idleAfter) {
    const Navigation* navigation = &m_parts.navigation;
    connect(navigation, &Navigation::screenChanged, this, [this] {
        if (m_parts.navigation.screen() == Screen::Home) trim(false);
        else activity();
    });
    connect(navigation, &Navigation::viewModeChanged, this, [this] {
        if (m_parts.navigation.viewMode() != ViewMode::Edit) leftEditor();
        activity();
    });
    connect(&m_parts.selection, &SelectionState::currentSwitched, this, [this] {
        switchedPhoto();
        activity();
    });
    connect(&m_parts.loading, &PhotoLoading::currentLoaded, this, &MemoryTrim::activity);
    Rendering* rendering = &m_parts.rendering;
    for (const auto change : {&Rendering::previewChanged, &Rendering::detailChanged, &Rendering::renderingChanged,
                              &Rendering::thumbnailsPendingChanged})
        connect(rendering, change, this, &MemoryTrim::activity);
    connect(&m_parts.exports, &Exports::exportJobsChanged, this, &MemoryTrim::activity);
    activity();
}

// One check at a time is pending; it looks again for the rest of the span when work came meanwhile,
// so a busy stretch arms no timer per change.
void MemoryTrim::activity() {
    m_lastActivity = m_parts.loop.now();
    if (m_checkPending) return;
    m_checkPending = true;
    m_parts.loop.after(m_idleAfter, [self = QPointer<MemoryTrim>(this)] {
        if (self) self->checkRest();
    });
}

bool MemoryTrim::busy() const {
    return !m_parts.exports.exportJobs().empty() || m_parts.rendering.rendering() ||
           m_parts.rendering.detailRendering() || m_parts.rendering.thumbnailsPending() > 0 ||
           m_parts.loading.loadsUnderWay();
}

void MemoryTrim::checkRest() {
    m_checkPending = false;
    const auto rested = m_parts.loop.now() - m_lastActivity;
    if (rested < m_idleAfter) {
        m_checkPending = true;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(m_idleAfter - rested);
        m_parts.loop.after(left, [self = QPointer<MemoryTrim>(this)] {
            if (self) self->checkRest();
        });
        return;
    }
    if (busy()) return activity();
    trim(m_parts.navigation.viewMode() == ViewMode::Edit);
}

// What only the editor's slider steps and zoom read: a grid's work (an export, say) would otherwise
// run beside a full-resolution decode and a portrait's retouch products until the app rests.
void MemoryTrim::leftEditor() {
    m_parts.rendering.previewEngine().releaseFullImage();
    m_parts.rendering.renderer().dropStageCache();
    // What the editor's renders left free in the heaps would sit beside the export's frames; the
    // spare blocks stay, the export reuses them. Off the main thread: it can take a while.
    m_parts.loading.backgroundQueue().async([] { giveBackFreeMemory(); });
}

// A full-resolution decode and a full render's stages are of one photo: the next one would hold
// its own beside them.
void MemoryTrim::switchedPhoto() {
    const PhotoRef current = m_parts.selection.current();
    m_parts.rendering.previewEngine().releaseFullRendersBut(current ? current->url : std::filesystem::path());
}

void MemoryTrim::trim(bool inEditor) {
    const std::optional<Uuid> current = inEditor ? m_parts.selection.currentID() : std::nullopt;
    m_parts.loading.unloadAllBut(current);
    m_parts.rendering.previewEngine().releaseFullImage();
    if (!inEditor) {
        m_parts.rendering.forgetFullRenderAndDetail();
        m_parts.rendering.renderer().dropStageCache();
    }
    // An export under way reuses the spare blocks photo after photo: they stay while it runs.
    // Off the main thread: handing pages back can take a while.
    if (m_parts.exports.exportJobs().empty())
        m_parts.loading.backgroundQueue().async([] {
            spares::clear();
            giveBackFreeMemory();
        });
    Q_EMIT trimmed();
}

}  // namespace velmora
