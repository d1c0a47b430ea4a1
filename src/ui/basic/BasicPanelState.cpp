/*
 * Joins the selection and the editing operations into what the sync block and the eyedropper show,
 * and passes the user's actions on to the operations. Nothing is cached: the getters read the two
 * held parts, and signals from either part are forwarded as changed. Either part may be unset; the
 * getters then give false, zero or empty values for what depends on it.
 */
#include "basic/BasicPanelState.h"

#include "library/EditOperations.h"
#include "library/SelectionState.h"
#include "util/Localized.h"

#include <algorithm>

namespace velmora::ui {

void BasicPanelState::setSelectionState(SelectionState* selection) {
    if (!m_selection.hold(selection)) return;
    m_selection.follow({&SelectionState::selectionChanged}, this, &BasicPanelState::changed);
    Q_EMIT partsChanged();
    Q_EMIT changed();
}

void BasicPanelState::setEditOperations(EditOperations* operations) {
    if (!m_operations.hold(operations)) return;
    m_operations.follow({&EditOperations::colorMatchProgressChanged, &EditOperations::colorPickChanged}, this,
                        &BasicPanelState::changed);
    Q_EMIT partsChanged();
    Q_EMIT changed();
}

bool BasicPanelState::syncShown() const { return (m_selection && m_selection->selection().size() >= 2) || matching(); }

int BasicPanelState::syncCount() const {
    // Raised to 1 before subtracting because the size is unsigned and 0 - 1 would wrap: sizes 0
    // and 1 give 0, size 3 gives 2.
    return m_selection ? int(std::max<std::size_t>(m_selection->selection().size(), 1) - 1) : 0;
}

QString BasicPanelState::syncTitle() const {
    return QString::fromStdString(
        localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Đồng bộ màu %n ảnh theo ảnh này"), syncCount()));
}

// Tests that a progress value is present, not its text, so an empty text still counts as a running
// match.
bool BasicPanelState::matching() const { return m_operations && m_operations->colorMatchProgress(); }

QString BasicPanelState::matchProgress() const {
    return matching() ? QString::fromStdString(*m_operations->colorMatchProgress()) : QString();
}

bool BasicPanelState::whiteBalancePicking() const {
    return m_operations && m_operations->colorPick() == EditOperations::ColorPick::WhiteBalance;
}

void BasicPanelState::matchColors() {
    if (m_operations && !matching()) m_operations->matchColorsToCurrent();
}

void BasicPanelState::cancelMatch() {
    if (m_operations) m_operations->cancelColorMatch();
}

void BasicPanelState::toggleWhiteBalancePick() {
    if (!m_operations) return;
    // An empty optional disarms the pick.
    m_operations->setColorPick(whiteBalancePicking() ? std::nullopt
                                                     : std::optional(EditOperations::ColorPick::WhiteBalance));
}

}  // namespace velmora::ui
