// The culling marks on the targets of an action, entering the edit view and the copy sheet.
#include "library/BrowsingState.h"
#include "library/EditToolState.h"
#include "library/Library.h"
#include "library/PhotoLoading.h"
#include "library/Rendering.h"
#include "library/SelectionState.h"

#include "library/EditModule.h"
#include "service/Usage.h"
#include "util/Localized.h"

#include <QPointer>

#include <algorithm>
#include <memory>

namespace velmora {

// Whether marks just set on these photos can change the visible list: who is in it, its order or
// a stack's representative. When they cannot, a mark key spares the refresh of the whole list.
bool Library::marksMoveVisible(const std::vector<PhotoRef>& marked) const {
    if (m_visibleStale || browsing()->sortKey() == SortKey::Rating) return true;
    if (const Album* browsed = currentProject(); browsed && browsed->kind.isSmart()) return true;
    LibraryFilter working = browsing()->filter();
    if (browsing()->source().kind == LibrarySource::Kind::Rejected ||
        browsing()->source().kind == LibrarySource::Kind::Picks)
        working.flag = LibraryFilter::FlagFilter::All;
    for (const PhotoRef& photo : marked) {
        const bool shown = std::ranges::find(m_visible, photo) != m_visible.end();
        if (shown != working.matches(*photo)) return true;
        for (const auto& [representative, members] : m_stacks)
            if (std::ranges::find(members, photo->id) != members.end()) return true;
    }
    return false;
}

void Library::setFlag(PhotoFlag flag, bool advance) {
    for (const PhotoRef& photo : m_selectionState->targets())
        photo->setFlag(photo->flag() == flag ? PhotoFlag::None : flag);
    // The message names the request, not the outcome of each toggle.
    switch (flag) {
    case PhotoFlag::Pick: setLastMessage(localized(QT_TRANSLATE_NOOP("Velmora", "Đã gắn cờ chọn"))); break;
    case PhotoFlag::Reject: setLastMessage(localized(QT_TRANSLATE_NOOP("Velmora", "Đã đánh dấu loại"))); break;
    case PhotoFlag::None: setLastMessage(localized(QT_TRANSLATE_NOOP("Velmora", "Bỏ cờ"))); break;
    }
    refreshVisible(true);
    m_catalog.announce(PhotoCatalog::Change::Items);
    scheduleSave();
    if (advance && m_viewMode == ViewMode::Edit && flag != PhotoFlag::None && m_selectionState->selection().size() < 2)
        m_selectionState->step(1);
}

void Library::setRating(long long rating) {
    const std::vector<PhotoRef> marked = m_selectionState->targets();
    for (const PhotoRef& photo : marked) photo->setRating(rating);
    setLastMessage("★ " + std::to_string(rating));
    if (marksMoveVisible(marked)) refreshVisible(true);
    Q_EMIT itemsChanged();  // the photo list itself stays
    scheduleSave();
}

void Library::setLabel(ColorLabel label) {
    const std::vector<PhotoRef> marked = m_selectionState->targets();
    for (const PhotoRef& photo : marked) photo->setLabel(photo->label() == label ? ColorLabel::None : label);
    if (marksMoveVisible(marked)) refreshVisible(true);
    Q_EMIT itemsChanged();
    scheduleSave();
}

void Library::unflagTargets() {
    for (const PhotoRef& photo : m_selectionState->targets()) photo->setFlag(PhotoFlag::None);
    refreshVisible(true);
    scheduleSave();
}

void Library::enterEdit() {
    Usage::shared().add("edit.open");
    setViewMode(ViewMode::Edit);
    if (const PhotoRef photo = m_selectionState->current()) {
        QPointer<Library> self = this;
        // The portrait panel has nothing to do without a face: the editor opens on colour instead,
        // unless a tab was chosen (even the portrait one) or another photo meanwhile.
        const bool onPortrait = editTools()->editTab() == EditModule::Portrait;
        auto tabChosen = std::make_shared<bool>(false);
        auto watch = std::make_shared<QMetaObject::Connection>(
            connect(m_editTools.get(), &EditToolState::editTabChanged, this, [tabChosen] { *tabChosen = true; }));
        m_loading->ensureLoaded(photo, true, [self, photo, onPortrait, tabChosen, watch] {
            QObject::disconnect(*watch);
            if (!self) return;
            const bool stillOpening =
                !*tabChosen && self->viewMode() == ViewMode::Edit && self->selectionState()->current() == photo;
            if (onPortrait && stillOpening && photo->analysis && photo->analysis->faces.empty())
                self->editTools()->setEditTab(EditModule::Color);
            self->m_rendering->renderPreview();
        });
    }
}

}  // namespace velmora
