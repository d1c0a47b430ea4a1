// The current photo, the targets of an action, stepping through the visible list, the culling
// marks, and moving between the grid, the edit view and the home screen.
#include "library/Library.h"

#include "service/Usage.h"
#include "util/Localized.h"

#include <algorithm>

namespace velmora {

PhotoRef Library::current() const {
    return m_currentID ? photo(*m_currentID) : nullptr;
}

std::vector<PhotoRef> Library::selectedItems() const {
    std::vector<PhotoRef> selected;
    for (const PhotoRef& item : m_visible)
        if (m_selection.contains(item->id)) selected.push_back(item);
    return selected;
}

std::vector<PhotoRef> Library::targets() const {
    if (m_selection.size() > 1) return selectedItems();
    if (PhotoRef photo = current()) return {photo};
    return {};
}

void Library::selectAll() {
    if (!m_selectionAnchor || !m_selection.contains(*m_selectionAnchor)) setSelectionAnchor(m_currentID);
    std::set<Uuid> all;
    for (const PhotoRef& item : m_visible) all.insert(item->id);
    setSelection(std::move(all));
}

void Library::step(int offset) {
    if (m_visible.empty()) return;
    long long index = 0;
    if (m_currentID) {
        const auto found = std::find_if(m_visible.begin(), m_visible.end(),
                                        [&](const PhotoRef& item) { return item->id == *m_currentID; });
        if (found != m_visible.end()) index = found - m_visible.begin();
    }
    const long long target = std::clamp<long long>(index + offset, 0, (long long)m_visible.size() - 1);
    const Uuid id = m_visible[std::size_t(target)]->id;
    if (m_currentID != id) setCurrentID(id);
    setSelection({id});
    setSelectionAnchor(id);
}

void Library::setFlag(PhotoFlag flag, bool advance) {
    for (const PhotoRef& photo : targets()) photo->setFlag(photo->flag() == flag ? PhotoFlag::None : flag);
    // The message names the request, not the outcome of each toggle.
    switch (flag) {
    case PhotoFlag::Pick: setLastMessage(localized(QT_TRANSLATE_NOOP("Velmora", "Đã gắn cờ chọn"))); break;
    case PhotoFlag::Reject: setLastMessage(localized(QT_TRANSLATE_NOOP("Velmora", "Đã đánh dấu loại"))); break;
    case PhotoFlag::None: setLastMessage(localized(QT_TRANSLATE_NOOP("Velmora", "Bỏ cờ"))); break;
    }
    refreshVisible(true);
    Q_EMIT itemsChanged();
    scheduleSave();
    if (advance && m_viewMode == ViewMode::Edit && flag != PhotoFlag::None && m_selection.size() < 2) step(1);
}

void Library::setRating(long long rating) {
    for (const PhotoRef& photo : targets()) photo->setRating(rating);
    setLastMessage("★ " + std::to_string(rating));
    refreshVisible(true);
    Q_EMIT itemsChanged();
    scheduleSave();
}

void Library::setLabel(ColorLabel label) {
    for (const PhotoRef& photo : targets()) photo->setLabel(photo->label() == label ? ColorLabel::None : label);
    refreshVisible(true);
    Q_EMIT itemsChanged();
    scheduleSave();
}

void Library::unflagTargets() {
    for (const PhotoRef& photo : targets()) photo->setFlag(PhotoFlag::None);
    refreshVisible(true);
    scheduleSave();
}

void Library::enterEdit() {
    Usage::shared().add("edit.open");
    // Loading and rendering the current photo follow the view mode (editing pipeline).
    setViewMode(ViewMode::Edit);
}

void Library::backToProject() {
    if (m_viewMode == ViewMode::Edit)
        setViewMode(ViewMode::Grid);
    else
        goHome();
}

void Library::goHome() {
    setViewMode(ViewMode::Grid);
    setScreen(Screen::Home);
}

void Library::setShowBefore(bool show) {
    m_showBefore = show;
    Q_EMIT showBeforeChanged();
}

void Library::setCopySheet(std::optional<CopySheetMode> mode) {
    m_copySheet = mode;
    Q_EMIT copySheetChanged();
}

}  // namespace velmora
