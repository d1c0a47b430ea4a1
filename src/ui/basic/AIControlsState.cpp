#include "basic/AIControlsState.h"

#include "library/CloudAITask.h"
#include "library/EditOperations.h"
#include "library/Library.h"
#include "library/PhotoCatalog.h"
#include "library/SelectionState.h"

namespace velmora::ui {
namespace {

std::optional<CloudAITask> busy(Library* library) {
    const EditOperations* operations = library ? EditOperations::existing(*library) : nullptr;
    return operations ? operations->cloudAIBusy() : std::nullopt;
}

}  // namespace

void AIControlsState::setLibrary(Library* library) {
    if (!bindLibrary(m_library, library, this, {},
                     {.catalog = {&PhotoCatalog::itemsChanged}, .selectionState = {&SelectionState::currentIDChanged}},
                     [this] { followCurrent(); }))
        return;
    if (m_library)
        connect(&EditOperations::of(*m_library), &EditOperations::cloudAIBusyChanged, this, &AIControlsState::changed);
    followCurrent();
    Q_EMIT libraryChanged();
}

void AIControlsState::followCurrent() {
    m_watch.follow(m_library, this, [this] { Q_EMIT changed(); });
    Q_EMIT changed();
}

bool AIControlsState::skinBusy() const { return busy(m_library) == CloudAITask::Skin; }

bool AIControlsState::skyBusy() const { return busy(m_library) == CloudAITask::Sky; }

bool AIControlsState::locked() const { return busy(m_library).has_value(); }

bool AIControlsState::showsStrength() const {
    const PhotoRef photo = m_library ? m_library->selectionState()->current() : nullptr;
    return !skinBusy() && photo && !photo->settings().beauty.extra.aiSkin.empty();
}

bool AIControlsState::skyOn() const {
    const PhotoRef photo = m_library ? m_library->selectionState()->current() : nullptr;
    if (!photo) return false;
    const BackgroundSettings& background = photo->settings().background;
    return background.skyAI && background.skyStyle != 0 && background.skyAI->style == background.skyStyle;
}

void AIControlsState::makeSkin() {
    if (m_library && !locked()) EditOperations::of(*m_library).makeAISkin();
}

void AIControlsState::setSkyOn(bool on) {
    if (!m_library || locked() || on == skyOn()) return;
    if (on) EditOperations::of(*m_library).makeAISky();
    else EditOperations::of(*m_library).removeAISky();
}

}  // namespace velmora::ui
