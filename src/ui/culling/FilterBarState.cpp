#include "culling/FilterBarState.h"

#include "culling/PhotoFilters.h"
#include "kit/LibraryBinding.h"
#include "kit/QtText.h"
#include "library/BrowsingState.h"
#include "library/Culling.h"
#include "library/LibraryParts.h"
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
    return m_library ? text(browsingOf(*m_library).title(browsingOf(*m_library).source())) : QString();
}

int FilterBarState::visibleCount() const { return m_library ? int(browsingOf(*m_library).visible().size()) : 0; }

int FilterBarState::selectedCount() const {
    return m_library ? int(selectionStateOf(*m_library).selection().size()) : 0;
}

QString FilterBarState::searchText() const {
    return m_library ? text(browsingOf(*m_library).filter().text) : QString();
}

void FilterBarState::setSearchText(const QString& search) {
    if (!m_library || search.toStdString() == browsingOf(*m_library).filter().text) return;
    LibraryFilter filter = browsingOf(*m_library).filter();
    filter.text = search.toStdString();
    browsingOf(*m_library).setFilter(std::move(filter));
}

QString FilterBarState::ratingLabel() const {
    return text(PhotoFilters::ratingLabel(m_library ? browsingOf(*m_library).filter().minRating : 0));
}

QString FilterBarState::flagLabel() const {
    return text(velmora::title(m_library ? browsingOf(*m_library).filter().flag : LibraryFilter{}.flag));
}

QString FilterBarState::stateLabel() const {
    return text(velmora::title(m_library ? browsingOf(*m_library).filter().state : LibraryFilter{}.state));
}

int FilterBarState::labelFilter() const {
    return m_library && browsingOf(*m_library).filter().label ? int(*browsingOf(*m_library).filter().label) : 0;
}

bool FilterBarState::filtered() const { return m_library && !(browsingOf(*m_library).filter() == LibraryFilter{}); }

bool FilterBarState::offersBlurryReject() const {
    return m_library && browsingOf(*m_library).filter().state == LibraryFilter::StateFilter::Blurry &&
           !browsingOf(*m_library).visible().empty();
}

QString FilterBarState::sortLabel() const {
    return text(velmora::title(m_library ? browsingOf(*m_library).sortKey() : SortKey{}));
}

bool FilterBarState::sortAscending() const { return !m_library || browsingOf(*m_library).sortAscending(); }

double FilterBarState::thumbSize() const { return m_library ? browsingOf(*m_library).thumbSize() : 170; }

void FilterBarState::setThumbSize(double size) {
    if (!m_library) return;
    const double clamped = std::clamp(size, kMinThumbSize, kMaxThumbSize);
    if (clamped != browsingOf(*m_library).thumbSize()) browsingOf(*m_library).setThumbSize(clamped);
}

void FilterBarState::toggleLabel(int value) {
    const auto label = colorLabel(value);
    if (!m_library || !label || *label == ColorLabel::None) return;
    LibraryFilter filter = browsingOf(*m_library).filter();
    filter.label = filter.label == label ? std::nullopt : label;
    browsingOf(*m_library).setFilter(std::move(filter));
}

void FilterBarState::clearFilter() {
    if (m_library) browsingOf(*m_library).setFilter(LibraryFilter{});
}

void FilterBarState::selectCurrentOnly() {
    if (!m_library) return;
    if (const PhotoRef current = selectionStateOf(*m_library).current()) selectionStateOf(*m_library).select(current);
}

int FilterBarState::rejectBlurry() {
    if (!m_library) return 0;
    std::vector<PhotoRef> blurry;
    for (const PhotoRef& photo : browsingOf(*m_library).visible())
        if (photo->blurry() && photo->flag() != PhotoFlag::Reject) blurry.push_back(photo);
    for (const PhotoRef& photo : blurry) photo->setFlag(PhotoFlag::Reject);
    navigationOf(*m_library)
        .setLastMessage(
            localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Đã gắn cờ loại %n ảnh mờ (bỏ cờ: U)"), blurry.size()));
    browsingOf(*m_library).refreshVisible(true);
    catalogOf(*m_library).scheduleSave();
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
                  libraryStandardDefaults().setBoolean("stackBursts", !Culling::stackBursts());
                  browsingOf(library).refreshVisible(true);
              }}}};
}

QVariantList FilterBarState::stateMenu() { return m_menu.build(stateSections()); }

MenuSections FilterBarState::sortSections() {
    if (!m_library) return {};
    Library& library = *m_library;
    std::vector<MenuItem> keys;
    for (const auto& [key, raw] : kSortKeyTexts)
        keys.push_back({.title = velmora::title(key),
                        .checked = browsingOf(library).sortKey() == key,
                        .action = [&library, key = key] { browsingOf(library).setSortKey(key); }});
    const bool ascending = browsingOf(library).sortAscending();
    return {keys,
            {{.title = ascending ? localized(QT_TRANSLATE_NOOP("Velmora", "Đảo: mới → cũ"))
                                 : localized(QT_TRANSLATE_NOOP("Velmora", "Đảo: cũ → mới")),
              .icon = "arrow.up.arrow.down",
              .action = [&library, ascending] { browsingOf(library).setSortAscending(!ascending); }}}};
}

QVariantList FilterBarState::sortMenu() { return m_menu.build(sortSections()); }

}  // namespace velmora::ui
