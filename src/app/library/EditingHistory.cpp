// Stepping the current photo back to a chosen entry of its edit history.
#include "library/Editing.h"
#include "library/Library.h"
#include "library/SelectionState.h"

namespace velmora {

// One undo per step, so redo walks forward again a state at a time.
void Editing::revertHistory(int index) {
    const PhotoRef photo = m_library.selectionState()->current();
    if (!photo || index < 0 || std::size_t(index) >= photo->undoStack.size()) return;
    for (std::size_t steps = photo->undoStack.size() - std::size_t(index); steps > 0; --steps) undo();
}

}  // namespace velmora
