// Colour match: the other selected photos take the white balance and exposure that make their
// faces (or centres) meet the current photo's measured colour. Renders run on the background
// queue, one at a time; every decision and settings change happens here on the main thread.
#include "library/EditOperations.h"
#include "library/Library.h"
#include "library/Rendering.h"

#include "library/PhotoLoading.h"
#include "library/SelectionState.h"
#include "render/EditRenderer.h"
#include "util/Localized.h"

#include <QPointer>

namespace velmora {

// Shared by all steps of one match. As its pointer is compared with m_colorMatchRun, it also tells
// a late callback whether its match is still the current one.
struct EditOperations::ColorMatchRun {
    PhotoRef reference;
    std::vector<PhotoRef> targets;  // fixed when the match starts
    // Empty until measureReference has its answer; matchNext is first called after that.
    EditRenderer::Color goal;
};

// The text doubles as the busy flag: matchColorsToCurrent refuses to start while it is set, so
// each way of ending a match must clear it.
void EditOperations::setColorMatchProgress(std::optional<std::string> progress) {
    m_colorMatchProgress = std::move(progress);
    Q_EMIT colorMatchProgressChanged();
}

void EditOperations::matchColorsToCurrent() {
    const PhotoRef reference = m_library.selectionState()->current();
    if (!reference) return;
    std::vector<PhotoRef> targets;
    // The current photo is normally part of the selection and must not be matched to itself.
    for (const PhotoRef& photo : m_library.selectionState()->selectedItems())
        if (photo->id != reference->id) targets.push_back(photo);
    if (targets.empty() || m_colorMatchProgress) return;
    auto run = std::make_shared<ColorMatchRun>(ColorMatchRun{reference, std::move(targets), {}});
    // Set before loading starts, since measureReference ignores a run that is not stored here.
    m_colorMatchRun = run;
    setColorMatchProgress(localized(QT_TRANSLATE_NOOP("Velmora", "Đang đo màu ảnh mẫu…")));
    m_library.loading()->ensureLoaded(reference, true, [self = QPointer<EditOperations>(this), run] {
        if (self) self->measureReference(run);
    });
}

// Photos already matched keep their new settings. A render in flight finishes, but its result is
// dropped by the run comparison.
void EditOperations::cancelColorMatch() {
    if (!m_colorMatchRun) return;
    m_colorMatchRun.reset();
    setColorMatchProgress(std::nullopt);
}

void EditOperations::measureReference(const std::shared_ptr<ColorMatchRun>& run) {
    if (m_colorMatchRun != run) return;
    const PhotoRef& reference = run->reference;
    // Loading can end without a proxy or an analysis. Nothing can be measured then, so the match
    // ends without changing a photo.
    if (!reference->proxy || !reference->analysis) {
        m_colorMatchRun.reset();
        setColorMatchProgress(std::nullopt);
        return;
    }
    // Proxy, analysis and settings are captured here on the main thread, so the render works from
    // these captures and does not read the photo object from another thread.
    m_library.loading()->backgroundQueue().async(
        [self = QPointer<EditOperations>(this), renderer = &m_library.rendering()->renderer(), run,
         proxy = *reference->proxy, analysis = reference->analysis, settings = reference->settings()] {
            const auto goal = renderer->measuredColor(proxy, *analysis, settings);
            QMetaObject::invokeMethod(
                self.data(),
                [self, run, goal] {
                    if (!self || self->m_colorMatchRun != run) return;
                    // No measurable colour means no goal to match, so the match ends before the
                    // first target.
                    if (!goal) {
                        self->m_colorMatchRun.reset();
                        self->setColorMatchProgress(std::nullopt);
                        return;
                    }
                    // Written before the first target is loaded, so every matchColor call reads a
                    // finished goal.
                    run->goal = *goal;
                    self->setColorMatchProgress(localized(QT_TRANSLATE_NOOP("Velmora", "Đồng bộ màu %lld/%lld…"),
                                                          {"1", std::to_string(run->targets.size())}));
                    self->m_library.loading()->ensureLoaded(run->targets.front(), false, [self, run] {
                        if (self) self->matchNext(run, 0);
                    });
                },
                Qt::QueuedConnection);
        });
}

// The index counts from 0 and must be below the number of targets; afterMatch checks that before
// it asks for the next one. Loading, rendering and applying follow one another, so only one target
// is in work at a time.
void EditOperations::matchNext(const std::shared_ptr<ColorMatchRun>& run, std::size_t index) {
    if (m_colorMatchRun != run) return;
    const PhotoRef& target = run->targets[index];
    // A skipped photo still moves the count on, so the progress text reaches the total.
    if (!target->proxy || !target->analysis) return afterMatch(run, index);  // not loadable: skipped
    m_library.loading()->backgroundQueue().async(
        [self = QPointer<EditOperations>(this), renderer = &m_library.rendering()->renderer(), run, index,
         proxy = *target->proxy, analysis = target->analysis, settings = target->settings(),
         raw = EditRenderer::isRAW(target->url)] {
            EditSettings matched = renderer->matchColor(proxy, *analysis, settings, raw, run->goal);
            QMetaObject::invokeMethod(
                self.data(),
                [self, run, index, matched = std::move(matched)] {
                    if (!self || self->m_colorMatchRun != run) return;
                    // Applied on the main thread after the run check, so a match cancelled during
                    // the render does not change this photo.
                    self->m_library.setSettings(matched, run->targets[index], true);
                    self->afterMatch(run, index);
                },
                Qt::QueuedConnection);
        });
}

void EditOperations::afterMatch(const std::shared_ptr<ColorMatchRun>& run, std::size_t index) {
    // The text counts from 1: after index 0 of three targets, next is 1 and the text shows 2/3.
    // After index 2, next is 3 and the match ends.
    const std::size_t next = index + 1;
    if (next < run->targets.size()) {
        setColorMatchProgress(localized(QT_TRANSLATE_NOOP("Velmora", "Đồng bộ màu %lld/%lld…"),
                                        {std::to_string(next + 1), std::to_string(run->targets.size())}));
        m_library.loading()->ensureLoaded(run->targets[next], false,
                                          [self = QPointer<EditOperations>(this), run, next] {
                                              if (self) self->matchNext(run, next);
                                          });
        return;
    }
    // The run is cleared before the signal that reports the end, so a slot may start a new match
    // without losing it here.
    m_colorMatchRun.reset();
    setColorMatchProgress(std::nullopt);
    // Reached only when the list has been worked through, so the preview is requested once here
    // and not after each photo.
    m_library.rendering()->renderPreview();
}

}  // namespace velmora
