#include "library/Library.h"

namespace velmora {

PhotoRef Library::current() const { return m_currentID ? photo(*m_currentID) : nullptr; }

std::vector<PhotoRef> Library::selectedItems() const {
    std::vector<PhotoRef> selected;
    for (const PhotoRef& item : m_visible)
        if (m_selection.contains(item->id)) selected.push_back(item);
    return selected;
}

std::vector<PhotoRef> Library::targets() const {
    if (m_selection.size() > 1) return selectedItems();
    if (PhotoRef item = current()) return {item};
    return {};
}

PhotoRef Library::syncSource() const {
    if (m_selectionAnchor && m_selection.contains(*m_selectionAnchor))
        if (PhotoRef anchor = photo(*m_selectionAnchor)) return anchor;
    return current();
}

}  // namespace velmora
