// The culling marks on the targets of an action, entering the edit view and the copy sheet.
#include "library/Library.h"

#include "service/Usage.h"
#include "util/Localized.h"

#include <algorithm>

namespace velmora {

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

void Library::setCopySheet(std::optional<CopySheetMode> mode) {
    m_copySheet = mode;
    Q_EMIT copySheetChanged();
}

}  // namespace velmora
