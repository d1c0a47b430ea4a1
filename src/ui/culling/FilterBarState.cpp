/*
 * Presents the library's browsing and selection state as properties for the bar and writes the
 * user's changes back to it. The setters connect the parts' signals to the single `changed`
 * signal, on which every displayed property is read again. The bar keeps no values of its own, so
 * a write shows up through the part's signal. Without a browsing state the getters give defaults
 * and the writers do nothing.
 */
#include "culling/FilterBarState.h"

#include "culling/PhotoFilters.h"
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

void FilterBarState::setBrowsing(BrowsingState* browsing) {
    if (!m_browsing.hold(browsing)) return;
    // Each signal here stands behind some getter; a new getter that reads other browsing state
    // needs its signal in this list.
    m_browsing.follow({&BrowsingState::sourceChanged, &BrowsingState::filterChanged, &BrowsingState::sortChanged,
                       &BrowsingState::thumbSizeChanged, &BrowsingState::visibleChanged},
                      this, &FilterBarState::changed);
    Q_EMIT partsChanged();
    Q_EMIT changed();
}

void FilterBarState::setSelectionState(SelectionState* selectionState) {
    if (!m_selectionState.hold(selectionState)) return;
    m_selectionState.follow({&SelectionState::selectionChanged}, this, &FilterBarState::changed);
    Q_EMIT partsChanged();
    Q_EMIT changed();
}

// No property is read from the navigation, so only `partsChanged` is sent.
void FilterBarState::setNavigation(Navigation* navigation) {
    if (!m_navigation.hold(navigation)) return;
    Q_EMIT partsChanged();
}

void FilterBarState::setCatalog(PhotoCatalog* catalog) {
    if (!m_catalog.hold(catalog)) return;
    // The title can come from an album, so a change to the albums must refresh it even when the
    // source stays the same.
    m_catalog.follow({&PhotoCatalog::albumsChanged}, this, &FilterBarState::changed);
    Q_EMIT partsChanged();
    Q_EMIT changed();
}

QString FilterBarState::title() const { return m_browsing ? text(m_browsing->title(m_browsing->source())) : QString(); }

int FilterBarState::visibleCount() const { return m_browsing ? int(m_browsing->visible().size()) : 0; }

int FilterBarState::selectedCount() const { return m_selectionState ? int(m_selectionState->selection().size()) : 0; }

QString FilterBarState::searchText() const { return m_browsing ? text(m_browsing->filter().text) : QString(); }

void FilterBarState::setSearchText(const QString& search) {
    // Unchanged text stops here, so a search field that writes back what it has just been given
    // does not set the filter again.
    if (!m_browsing || search.toStdString() == m_browsing->filter().text) return;
    // The filter is set as a whole: copy it, change one field and hand it back, so that the other
    // criteria survive.
    LibraryFilter filter = m_browsing->filter();
    filter.text = search.toStdString();
    m_browsing->setFilter(std::move(filter));
}

QString FilterBarState::ratingLabel() const {
    return text(PhotoFilters::ratingLabel(m_browsing ? m_browsing->filter().minRating : 0));
}

QString FilterBarState::flagLabel() const {
    // A default filter supplies the flag, so the label has a text even before a browsing state is
    // given.
    return text(velmora::title(m_browsing ? m_browsing->filter().flag : LibraryFilter{}.flag));
}

QString FilterBarState::stateLabel() const {
    return text(velmora::title(m_browsing ? m_browsing->filter().state : LibraryFilter{}.state));
}

int FilterBarState::labelFilter() const {
    return m_browsing && m_browsing->filter().label ? int(*m_browsing->filter().label) : 0;
}

// Compared with a default filter as a whole, so any criterion that differs counts, the search text
// included.
bool FilterBarState::filtered() const { return m_browsing && !(m_browsing->filter() == LibraryFilter{}); }

bool FilterBarState::offersBlurryReject() const {
    return m_browsing && m_browsing->filter().state == LibraryFilter::StateFilter::Blurry &&
           !m_browsing->visible().empty();
}

QString FilterBarState::sortLabel() const {
    return text(velmora::title(m_browsing ? m_browsing->sortKey() : SortKey{}));
}

bool FilterBarState::sortAscending() const { return !m_browsing || m_browsing->sortAscending(); }

double FilterBarState::thumbSize() const { return m_browsing ? m_browsing->thumbSize() : 170; }

void FilterBarState::setThumbSize(double size) {
    if (!m_browsing) return;
    // Clamped before comparing: 400 becomes 340, and when the size is 340 already nothing is set.
    const double clamped = std::clamp(size, kMinThumbSize, kMaxThumbSize);
    if (clamped != m_browsing->thumbSize()) m_browsing->setThumbSize(clamped);
}

void FilterBarState::toggleLabel(int value) {
    const auto label = colorLabel(value);
    // `None` is refused because no label is expressed by an empty filter field, not by a label
    // value.
    if (!m_browsing || !label || *label == ColorLabel::None) return;
    LibraryFilter filter = m_browsing->filter();
    // With 2 chosen, a click on 2 clears the field; with 1 chosen, it replaces 1 by 2.
    filter.label = filter.label == label ? std::nullopt : label;
    m_browsing->setFilter(std::move(filter));
}

void FilterBarState::clearFilter() {
    if (m_browsing) m_browsing->setFilter(LibraryFilter{});
}

void FilterBarState::selectCurrentOnly() {
    if (!m_selectionState) return;
    if (const PhotoRef current = m_selectionState->current()) m_selectionState->select(current);
}

// With five photos in view, three of them blurry and one of those already rejected, two are
// flagged and 2 is returned. Without a browsing state or a catalog nothing is flagged and the
// result is 0; the navigation is optional and only costs the message.
int FilterBarState::rejectBlurry() {
    if (!m_browsing || !m_catalog) return 0;
    // Gathered first and flagged afterwards, so the visible list is not being walked while flags
    // change.
    std::vector<PhotoRef> blurry;
    for (const PhotoRef& photo : m_browsing->visible())
        if (photo->blurry() && photo->flag() != PhotoFlag::Reject) blurry.push_back(photo);
    for (const PhotoRef& photo : blurry) photo->setFlag(PhotoFlag::Reject);
    if (m_navigation)
        m_navigation->setLastMessage(
            localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Đã gắn cờ loại %n ảnh mờ (bỏ cờ: U)"), blurry.size()));
    // Once, after all the flags are set, so the view is worked out from the final state.
    m_browsing->refreshVisible(true);
    m_catalog->scheduleSave();
    return int(blurry.size());
}

QVariantList FilterBarState::ratingMenu() {
    if (!m_browsing) return {};
    return m_menu.build({PhotoFilters::rating(*m_browsing)});
}

QVariantList FilterBarState::flagMenu() {
    if (!m_browsing) return {};
    return m_menu.build({PhotoFilters::flag(*m_browsing)});
}

MenuSections FilterBarState::stateSections() {
    if (!m_browsing) return {};
    BrowsingState& browsing = *m_browsing;
    return {PhotoFilters::state(browsing),
            {{.title = localized(QT_TRANSLATE_NOOP("Velmora", "Gộp ảnh chụp liên tiếp")),
              .icon = "square.stack",
              .checked = Culling::stackBursts(),
              .action = [&browsing] {
                  // The setting is read again when the entry runs, so it flips the value of that
                  // moment, not the one the check mark showed.
                  Library::standardDefaults().setBoolean("stackBursts", !Culling::stackBursts());
                  // The setting is written outside the browsing state, so the visible photos have
                  // to be refreshed by hand.
                  browsing.refreshVisible(true);
              }}}};
}

QVariantList FilterBarState::stateMenu() { return m_menu.build(stateSections()); }

MenuSections FilterBarState::sortSections() {
    if (!m_browsing) return {};
    BrowsingState& browsing = *m_browsing;
    std::vector<MenuItem> keys;
    // One entry per sort key, with the check on the current one. Each action holds its own copy of
    // the key.
    for (const auto& [key, raw] : kSortKeyTexts)
        keys.push_back({.title = velmora::title(key),
                        .checked = browsing.sortKey() == key,
                        .action = [&browsing, key = key] { browsing.setSortKey(key); }});
    // Title and action share this one reading: the entry sets the opposite of the direction in
    // force when the menu was built, as its title says, even if the direction has changed since.
    const bool ascending = browsing.sortAscending();
    return {keys,
            {{.title = ascending ? localized(QT_TRANSLATE_NOOP("Velmora", "Đảo: mới → cũ"))
                                 : localized(QT_TRANSLATE_NOOP("Velmora", "Đảo: cũ → mới")),
              .icon = "arrow.up.arrow.down",
              .action = [&browsing, ascending] { browsing.setSortAscending(!ascending); }}}};
}

QVariantList FilterBarState::sortMenu() { return m_menu.build(sortSections()); }

}  // namespace velmora::ui
