#include "retouch/RetouchToolState.h"

#include "library/EditOperations.h"
#include "library/EditToolState.h"
#include "library/Library.h"
#include "library/PhotoCatalog.h"
#include "library/SelectionState.h"

namespace velmora::ui {

void RetouchToolState::setLibrary(Library* library) {
    if (!bindLibrary(m_library, library, this, {},
                     {.catalog = {&PhotoCatalog::itemsChanged},
                      .editTools = {&EditToolState::retouchToolChanged, &EditToolState::brushSizesChanged,
                                    &EditToolState::editTabChanged},
                      .selectionState = {&SelectionState::currentIDChanged}},
                     [this] { follow(); }))
        return;
    for (const auto& c : m_toolConnections) disconnect(c);
    m_toolConnections.clear();
    if (m_library) {
        const EditToolState* tools = m_library->editTools();
        const EditOperations* ops = &EditOperations::of(*m_library);
        const auto again = [this] { refresh(); };
        m_toolConnections = {
            connect(tools, &EditToolState::liquifyChanged, this, again),
            connect(tools, &EditToolState::healOverlayChanged, this, again),
            connect(tools, &EditToolState::bodyManualChanged, this, again),
            connect(tools, &EditToolState::twoFingersChanged, this, again),
            connect(ops, &EditOperations::retouchSelectionChanged, this, again),
            connect(ops, &EditOperations::healFeatherChanged, this, again),
            connect(ops, &EditOperations::healVisualizeChanged, this, again),
        };
    }
    follow();
    Q_EMIT libraryChanged();
}

void RetouchToolState::follow() {
    m_photo.follow(m_library, this, [this] { refresh(); });
    refresh();
}

void RetouchToolState::refresh() { Q_EMIT changed(); }

PhotoRef RetouchToolState::photo() const { return m_library ? m_library->selectionState()->current() : nullptr; }

EditOperations* RetouchToolState::operations() const { return m_library ? &EditOperations::of(*m_library) : nullptr; }

const ManualRetouch& RetouchToolState::manual() const {
    static const ManualRetouch none;
    const PhotoRef current = photo();
    return current ? current->settings().manual : none;
}

bool RetouchToolState::changeManual(const std::function<void(ManualRetouch&)>& change) {
    const PhotoRef current = photo();
    if (!current) return false;
    EditSettings settings = current->settings();
    change(settings.manual);
    m_library->setSettings(settings, current, true);
    return true;
}

const EditToolState& RetouchToolState::toolState() const { return *std::as_const(*m_library).editTools(); }

}  // namespace velmora::ui
