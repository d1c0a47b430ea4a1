#include "library/orchestration/MemoryTrim.h"

#include "camera/MainLoop.h"
#include "library/Exports.h"
#include "library/Navigation.h"
#include "library/PhotoItem.h"
#include "library/PhotoLoading.h"
#include "library/PreviewEngine.h"
#include "library/Rendering.h"
#include "library/SelectionState.h"
#include "library/ThumbnailStore.h"
#include "render/EditRenderer.h"
#include "render/Exporter.h"
#include "util/ProcessMemory.h"
#include "util/SpareMemory.h"

#include <QPointer>

namespace velmora {

namespace {

// The thumbnails a full grid screen shows stay (ThumbnailStore's smallest memory).
constexpr std::size_t kThumbnailsKept = std::size_t(64) << 20;

}  // namespace

MemoryTrim::MemoryTrim(Parts parts, std::chrono::milliseconds idleAfter, CacheBudget budget)
    : m_parts(parts), m_idleAfter(idleAfter), m_budget(budget) {
    // The exports' products, of the few photos exported last, take at most an eighth of it (half
    // of their cache's budget).
    Exporter::keptProducts().setBudget(std::int64_t(m_budget.totalBytes / 4));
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
    connect(&m_parts.loading, &PhotoLoading::currentLoaded, this, [this] {
        keepWithinBudget();
        activity();
    });
    Rendering* rendering = &m_parts.rendering;
    for (const auto change : {&Rendering::previewChanged, &Rendering::detailChanged, &Rendering::renderingChanged,
                              &Rendering::thumbnailsPendingChanged})
        connect(rendering, change, this, &MemoryTrim::activity);
    connect(rendering, &Rendering::previewChanged, this, [this] { keepWithinBudget(); });
    connect(rendering, &Rendering::fullRenderStarting, this,
            [this](std::size_t workingBytes) { keepWithinBudget(workingBytes); });
    connect(&m_parts.exports, &Exports::exportJobsChanged, this, [this] {
        const bool exporting = !m_parts.exports.exportJobs().empty();
        // What the queue lets its renders and loads hold together: a job's first photos, two loads
        // and renders with the one made ahead, took 0.9-1.5 GB above what the library held, far more
        // than two half-float frames.
        if (exporting && !m_exporting) keepWithinBudget(m_parts.exports.exportBudget());
        m_exporting = exporting;
        activity();
    });
    // The render hands the freed spare blocks and heap pages back itself as it starts.
    connect(&m_parts.exports, &Exports::renderAloneStarting, this, [this] {
        letGoOfViews(m_parts.navigation.viewMode() == ViewMode::Edit, m_parts.exports.photosInFlight());
    });
    activity();
}

std::array<std::size_t, MemoryTrim::kCacheKinds> MemoryTrim::heldBytes() const {
    std::array<std::size_t, kCacheKinds> held{};
    held[DecodedPhotos] = m_parts.loading.loadedBytes();
    held[RenderStages] = std::size_t(std::max<std::int64_t>(0, m_parts.rendering.renderer().stages().totalCost()));
    held[ExportProducts] = std::size_t(std::max<std::int64_t>(0, Exporter::keptProducts().totalCost()));
    held[FullRenders] = m_parts.rendering.fullRenderAndDetailBytes();
    held[Thumbnails] = m_parts.thumbnails.memory().bytes();
    held[SpareBlocks] = spares::bytes();
    return held;
}

std::size_t MemoryTrim::keepWithinBudget(std::size_t workingBytes) {
    const auto held = heldBytes();
    const std::int64_t now = m_parts.loop.now().time_since_epoch().count();
    std::vector<CacheBudget::Cache> caches(kCacheKinds);
    for (std::size_t i = 0; i < kCacheKinds; ++i) {
        if (held[i] != m_lastSeen[i].bytes) m_lastSeen[i] = {held[i], now};  // it changed: it was used
        caches[i] = {held[i], 0, m_lastSeen[i].lastUsed};
    }
    caches[DecodedPhotos].keptAtLeast = m_parts.loading.keptLoadedBytes();
    // The editor's zoom cuts its details from the full render; elsewhere nothing shows them.
    if (m_parts.navigation.viewMode() == ViewMode::Edit) caches[FullRenders].keptAtLeast = held[FullRenders];
    caches[Thumbnails].keptAtLeast = std::min(held[Thumbnails], kThumbnailsKept);
    caches[SpareBlocks].lendsToWork = true;

    const CacheBudget::Plan plan = m_budget.plan(caches, workingBytes);
    const auto gives = [&](std::size_t kind) { return plan.keep[kind] < held[kind]; };
    if (gives(DecodedPhotos)) m_parts.loading.unloadDownTo(plan.keep[DecodedPhotos]);
    if (gives(RenderStages)) m_parts.rendering.renderer().stages().trimTo(std::int64_t(plan.keep[RenderStages]));
    if (gives(ExportProducts)) Exporter::keptProducts().trimTo(std::int64_t(plan.keep[ExportProducts]));
    if (gives(FullRenders)) m_parts.rendering.forgetFullRenderAndDetail();
    if (gives(Thumbnails)) m_parts.thumbnails.trimMemoryTo(plan.keep[Thumbnails]);
    // Freed stage images come back as spare blocks, so the spares are trimmed after them. Off the
    // main thread: handing pages back can take a while.
    if (gives(SpareBlocks))
        m_parts.loading.backgroundQueue().async([keep = plan.keep[SpareBlocks]] {
            spares::trimTo(keep);
            giveBackFreeMemory();
        });
    // What a trim left is no use: the next look compares with it (the spares' trim is on its way).
    const auto after = heldBytes();
    for (std::size_t i = 0; i < kCacheKinds; ++i) m_lastSeen[i].bytes = after[i];
    m_lastSeen[SpareBlocks].bytes = std::min(after[SpareBlocks], plan.keep[SpareBlocks]);
    return plan.granted;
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
    // The last photo's renders left their working memory free in the heaps, where it would sit
    // through the whole editor walk. Off the main thread: it can take a while.
    m_parts.loading.backgroundQueue().async([] { giveBackFreeMemory(); });
}

void MemoryTrim::letGoOfViews(bool inEditor, std::set<Uuid> kept) {
    if (const std::optional<Uuid> current = m_parts.selection.currentID(); inEditor && current) kept.insert(*current);
    m_parts.loading.unloadAllBut(kept);
    m_parts.rendering.previewEngine().releaseFullImage();
    if (!inEditor) {
        m_parts.rendering.forgetFullRenderAndDetail();
        m_parts.rendering.renderer().dropStageCache();
    }
}

void MemoryTrim::trim(bool inEditor) {
    letGoOfViews(inEditor, {});
    // What the exports found of their photos is kept for the next export of each while work goes on.
    Exporter::keptProducts().drop();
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
