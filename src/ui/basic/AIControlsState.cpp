/*
 * Works out the state of the AI skin and sky controls afresh from the current photo and the
 * running cloud task, keeping no copy. The per-task flags and the lock rest on busy, and both
 * actions do nothing while it names a task. A photo change and a busy change emit the same signal,
 * so bindings read all of it again.
 */
#include "basic/AIControlsState.h"

#include "library/CloudAITask.h"
#include "library/EditOperations.h"

namespace velmora::ui {

void AIControlsState::currentPhotoChanged() { Q_EMIT changed(); }

void AIControlsState::setEditOperations(EditOperations* operations) {
    if (!m_operations.hold(operations)) return;
    m_operations.follow({&EditOperations::cloudAIBusyChanged}, this, &AIControlsState::changed);
    Q_EMIT editOperationsChanged();
    Q_EMIT changed();
}

std::optional<CloudAITask> AIControlsState::busy() const {
    return m_operations ? m_operations->cloudAIBusy() : std::nullopt;
}

bool AIControlsState::skinBusy() const { return busy() == CloudAITask::Skin; }

bool AIControlsState::skyBusy() const { return busy() == CloudAITask::Sky; }

bool AIControlsState::locked() const { return busy().has_value(); }

bool AIControlsState::showsStrength() const {
    const PhotoRef photo = current();
    return !skinBusy() && photo && !photo->settings().beauty.extra.aiSkin.empty();
}

bool AIControlsState::skyOn() const {
    const PhotoRef photo = current();
    if (!photo) return false;
    const BackgroundSettings& background = photo->settings().background;
    // A stored sky counts only for the style chosen now: made for style 2 with style 3 chosen, it
    // reads as off, and switching on then asks for a new one.
    return background.skyAI && background.skyStyle != 0 && background.skyAI->style == background.skyStyle;
}

void AIControlsState::makeSkin() {
    if (m_operations && !locked()) m_operations->makeAISkin();
}

void AIControlsState::setSkyOn(bool on) {
    if (!m_operations || locked() || on == skyOn()) return;
    if (on) m_operations->makeAISky();
    else m_operations->removeAISky();
}

}  // namespace velmora::ui
