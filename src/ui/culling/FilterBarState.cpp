#include "culling/FilterBarState.h"

#include "culling/PhotoFilters.h"
#include "kit/LibraryBinding.h"
#include "kit/QtText.h"
#include "library/BrowsingState.h"
#include "library/Culling.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/SelectionState.h"
#include "util/Localized.h"

#include <algorithm>

namespace velmora::ui {

namespace {}  // namespace

void FilterBarState::setLibrary(Library* library) {
    if (!bindLibrary(
            m_library, library, this, {},
            {.catalog = {&PhotoCatalog::albumsChanged},
             .browsing = {&BrowsingState::sourceChanged, &BrowsingState::filterChanged, &BrowsingState::sortChanged,
                          &BrowsingState::thumbSizeChanged, &BrowsingState::visibleChanged},
             .selectionState = {&SelectionState::selectionChanged}},
            [this] { Q_EMIT changed(); }))
        return;
    Q_EMIT libraryChanged();
    Q_EMIT changed();
}

QString FilterBarState::title() const {
    return m_library ? text(m_library->browsing()->title(m_library->browsing()->source())) : QString();
}

int FilterBarState::visibleCount() const { return m_library ? int(m_library->browsing()->visible().size()) : 0; }

int FilterBarState::selectedCount() const {
    return m_library ? int(m_library->selectionState()->selection().size()) : 0;
}

QString FilterBarState::searchText() const {
    return m_library ? text(m_library->browsing()->filter().text) : QString();
}

void FilterBarState::setSearchText(const QString& search) {
    if (!m_library || search.toStdString() == m_library->browsing()->filter().text) return;
    LibraryFilter filter = m_library->browsing()->filter();
    filter.text = search.toStdString();
    m_library->browsing()->setFilter(std::move(filter));
}

QString FilterBarState::ratingLabel() const {
    return text(PhotoFilters::ratingLabel(m_library ? m_library->browsing()->filter().minRating : 0));
}

QString FilterBarState::flagLabel() const {
    return text(velmora::title(m_library ? m_library->browsing()->filter().flag : LibraryFilter{}.flag));
}

QString FilterBarState::stateLabel() const {
    return text(velmora::title(m_library ? m_library->browsing()->filter().state : LibraryFilter{}.state));
}

int FilterBarState::labelFilter() const {
    return m_library && m_library->browsing()->filter().label ? int(*m_library->browsing()->filter().label) : 0;
}

bool FilterBarState::filtered() const { return m_library && !(m_library->browsing()->filter() == LibraryFilter{}); }

bool FilterBarState::offersBlurryReject() const {
    return m_library && m_library->browsing()->filter().state == LibraryFilter::StateFilter::Blurry &&
           !m_library->browsing()->visible().empty();
}

QString FilterBarState::sortLabel() const {
    return text(velmora::title(m_library ? m_library->browsing()->sortKey() : SortKey{}));
}

bool FilterBarState::sortAscending() const { return !m_library || m_library->browsing()->sortAscending(); }

double FilterBarState::thumbSize() const { return m_library ? m_library->browsing()->thumbSize() : 170; }

void FilterBarState::setThumbSize(double size) {
    if (!m_library) return;
    const double clamped = std::clamp(size, kMinThumbSize, kMaxThumbSize);
    if (clamped != m_library->browsing()->thumbSize()) m_library->browsing()->setThumbSize(clamped);
}

void FilterBarState::toggleLabel(int value) {
    const auto label = colorLabel(value);
    if (!m_library || !label || *label == ColorLabel::None) return;
    LibraryFilter filter = m_library->browsing()->filter();
    filter.label = filter.label == label ? std::nullopt : label;
    m_library->browsing()->setFilter(std::move(filter));
}

void FilterBarState::clearFilter() {
    if (m_library) m_library->browsing()->setFilter(LibraryFilter{});
}

void FilterBarState::selectCurrentOnly() {
    if (!m_library) return;
    if (const PhotoRef current = m_library->selectionState()->current()) m_library->selectionState()->select(current);
}

int FilterBarState::rejectBlurry() {
    if (!m_library) return 0;
    std::vector<PhotoRef> blurry;
    for (const PhotoRef& photo : m_library->browsing()->visible())
        if (photo->blurry() && photo->flag() != PhotoFlag::Reject) blurry.push_back(photo);
    for (const PhotoRef& photo : blurry) photo->setFlag(PhotoFlag::Reject);
    m_library->navigation()->setLastMessage(
        localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Đã gắn cờ loại %n ảnh mờ (bỏ cờ: U)"), blurry.size()));
    m_library->browsing()->refreshVisible(true);
    m_library->catalog().scheduleSave();
    return int(blurry.size());
}

QVariantList FilterBarState::ratingMenu() {
    if (!m_library) return {};
    return m_menu.build({PhotoFilters::rating(*m_library)});
}

QVariantList FilterBarState::flagMenu() {
    if (!m_library) return {};
    return m_menu.build({PhotoFilters::flag(*m_library)});
}

MenuSections FilterBarState::stateSections() {
    if (!m_library) return {};
    Library& library = *m_library;
    return {PhotoFilters::state(library),
            {{.title = localized(QT_TRANSLATE_NOOP("Velmora", "Gộp ảnh chụp liên tiếp")),
              .icon = "square.stack",
              .checked = Culling::stackBursts(),
              .action = [&library] {
                  Library::standardDefaults().setBoolean("stackBursts", !Culling::stackBursts());
                  library.browsing()->refreshVisible(true);
              }}}};
}

QVariantList FilterBarState::stateMenu() { return m_menu.build(stateSections()); }

MenuSections FilterBarState::sortSections() {
    if (!m_library) return {};
    Library& library = *m_library;
    std::vector<MenuItem> keys;
    for (const auto& [key, raw] : kSortKeyTexts)
        keys.push_back({.title = velmora::title(key),
                        .checked = library.browsing()->sortKey() == key,
                        .action = [&library, key = key] { library.browsing()->setSortKey(key); }});
    const bool ascending = library.browsing()->sortAscending();
    return {keys,
            {{.title = ascending ? localized(QT_TRANSLATE_NOOP("Velmora", "Đảo: mới → cũ"))
                                 : localized(QT_TRANSLATE_NOOP("Velmora", "Đảo: cũ → mới")),
              .icon = "arrow.up.arrow.down",
              .action = [&library, ascending] { library.browsing()->setSortAscending(!ascending); }}}};
}

QVariantList FilterBarState::sortMenu() { return m_menu.build(sortSections()); }

}  // namespace velmora::ui
