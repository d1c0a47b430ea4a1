#include "basic/BasicPanelState.h"

#include "kit/LibraryBinding.h"

#include "library/EditOperations.h"
#include "library/Library.h"
#include "library/SelectionState.h"
#include "util/Localized.h"

#include <algorithm>

namespace velmora::ui {
namespace {

// The operations hold the match and the armed pick; none made yet means neither.
const EditOperations* operationsOf(Library* library) { return library ? EditOperations::existing(*library) : nullptr; }

}  // namespace

BasicPanelState::~BasicPanelState() {
    QObject::disconnect(m_progressWatch);
    QObject::disconnect(m_pickWatch);
}

void BasicPanelState::setLibrary(Library* library) {
    if (!bindLibrary(m_library, library, this, {}, {.selectionState = {&SelectionState::selectionChanged}},
                     [this] { Q_EMIT changed(); }))
        return;
    QObject::disconnect(m_progressWatch);
    QObject::disconnect(m_pickWatch);
    if (m_library) {
        EditOperations& operations = EditOperations::of(*m_library);
        m_progressWatch =
            connect(&operations, &EditOperations::colorMatchProgressChanged, this, &BasicPanelState::changed);
        m_pickWatch = connect(&operations, &EditOperations::colorPickChanged, this, &BasicPanelState::changed);
    }
    Q_EMIT libraryChanged();
    Q_EMIT changed();
}

bool BasicPanelState::syncShown() const {
    return m_library && (m_library->selectionState()->selection().size() >= 2 || matching());
}

int BasicPanelState::syncCount() const {
    return m_library ? int(std::max<std::size_t>(m_library->selectionState()->selection().size(), 1) - 1) : 0;
}

QString BasicPanelState::syncTitle() const {
    return QString::fromStdString(
        localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Đồng bộ màu %n ảnh theo ảnh này"), syncCount()));
}

bool BasicPanelState::matching() const {
    const EditOperations* operations = operationsOf(m_library);
    return operations && operations->colorMatchProgress();
}

QString BasicPanelState::matchProgress() const {
    const EditOperations* operations = operationsOf(m_library);
    return operations && operations->colorMatchProgress() ? QString::fromStdString(*operations->colorMatchProgress())
                                                          : QString();
}

bool BasicPanelState::whiteBalancePicking() const {
    const EditOperations* operations = operationsOf(m_library);
    return operations && operations->colorPick() == EditOperations::ColorPick::WhiteBalance;
}

void BasicPanelState::matchColors() {
    if (m_library && !matching()) EditOperations::of(*m_library).matchColorsToCurrent();
}

void BasicPanelState::cancelMatch() {
    if (m_library) EditOperations::of(*m_library).cancelColorMatch();
}

void BasicPanelState::toggleWhiteBalancePick() {
    if (!m_library) return;
    EditOperations::of(*m_library)
        .setColorPick(whiteBalancePicking() ? std::nullopt : std::optional(EditOperations::ColorPick::WhiteBalance));
}

}  // namespace velmora::ui
