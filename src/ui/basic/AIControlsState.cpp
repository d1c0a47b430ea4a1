#include "basic/AIControlsState.h"

#include "library/CloudAITask.h"
#include "library/EditOperations.h"
#include "library/Library.h"
#include "library/PhotoCatalog.h"
#include "library/SelectionState.h"

namespace velmora::ui {
namespace {

std::optional<CloudAITask> busy(Library* library) {
    const EditOperations* operations = library ? library->editOperations() : nullptr;
    return operations ? operations->cloudAIBusy() : std::nullopt;
}

}  // namespace

void AIControlsState::currentPhotoChanged() { Q_EMIT changed(); }

void AIControlsState::wire(Library* library) {
    if (library)
        connect(library->editOperations(), &EditOperations::cloudAIBusyChanged, this, &AIControlsState::changed);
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
    if (m_library && !locked()) m_library->editOperations()->makeAISkin();
}

void AIControlsState::setSkyOn(bool on) {
    if (!m_library || locked() || on == skyOn()) return;
    if (on) m_library->editOperations()->makeAISky();
    else m_library->editOperations()->removeAISky();
}

}  // namespace velmora::ui
