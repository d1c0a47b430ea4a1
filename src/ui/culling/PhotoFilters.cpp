/*
 * Builds filter menus whose check marks are read from the browsing filter while building and whose
 * actions write it when chosen. The three single menus get their actions from `changing`, and
 * `all` nests them as submenus. Check marks do not follow later changes, so a menu has to be built
 * again to show them. The actions keep references to the browsing and selection states, which must
 * outlive the items.
 */
#include "culling/PhotoFilters.h"

#include "library/BrowsingState.h"
#include "library/SelectionState.h"
#include "util/Localized.h"

#include <functional>

namespace velmora::ui::PhotoFilters {

namespace {

std::string stars(long long count) {
    // A count of zero or less gives an empty string.
    std::string text;
    for (long long i = 0; i < count; ++i) text += "★";
    return text;
}

// Sets one field of the filter, the others as they are.
std::function<void()> changing(BrowsingState& browsing, std::function<void(LibraryFilter&)> change) {
    return [&browsing, change = std::move(change)] {
        // The filter is read when the action runs, not when the menu is built, so a flag set in
        // the meantime survives choosing a rating.
        LibraryFilter filter = browsing.filter();
        change(filter);
        browsing.setFilter(std::move(filter));
    };
}

}  // namespace

std::vector<MenuItem> rating(BrowsingState& browsing) {
    const long long present = browsing.filter().minRating;
    std::vector<MenuItem> items;
    items.push_back({.title = localized(QT_TRANSLATE_NOOP("Velmora", "Mọi đánh giá")),
                     .checked = present == 0,
                     .action = changing(browsing, [](LibraryFilter& f) { f.minRating = 0; })});
    // Each action captures its own `n` by value, as the loop variable is gone by the time it runs.
    // Only the exact minimum is checked: at 3, the entries for 1 and 2 stay unchecked.
    for (long long n = 1; n <= 5; ++n)
        items.push_back({.title = localized(QT_TRANSLATE_NOOP("Velmora", "%@ trở lên"), {stars(n)}),
                         .checked = present == n,
                         .action = changing(browsing, [n](LibraryFilter& f) { f.minRating = n; })});
    return items;
}

std::vector<MenuItem> flag(BrowsingState& browsing) {
    std::vector<MenuItem> items;
    // The init capture gives each action its own copy of the value, independent of the loop's
    // binding.
    for (const auto& [value, raw] : kFlagFilterTexts)
        items.push_back({.title = title(value),
                         .checked = browsing.filter().flag == value,
                         .action = changing(browsing, [value = value](LibraryFilter& f) { f.flag = value; })});
    return items;
}

std::vector<MenuItem> state(BrowsingState& browsing) {
    std::vector<MenuItem> items;
    for (const auto& [value, raw] : kStateFilterTexts)
        items.push_back({.title = title(value),
                         .checked = browsing.filter().state == value,
                         .action = changing(browsing, [value = value](LibraryFilter& f) { f.state = value; })});
    return items;
}

MenuSections all(BrowsingState& browsing, SelectionState& selection) {
    MenuSections sections;
    sections.push_back({
        {.title = localized(QT_TRANSLATE_NOOP("Velmora", "Đánh giá")), .icon = "star", .children = rating(browsing)},
        {.title = localized(QT_TRANSLATE_NOOP("Velmora", "Cờ")), .icon = "flag", .children = flag(browsing)},
        {.title = localized(QT_TRANSLATE_NOOP("Velmora", "Trạng thái")),
         .icon = "wand.and.stars",
         .children = state(browsing)},
    });
    // The whole filter is compared with the default, so a field without a submenu here would also
    // bring up the clear entry.
    if (!(browsing.filter() == LibraryFilter{}))
        sections.push_back({{.title = localized(QT_TRANSLATE_NOOP("Velmora", "Bỏ lọc")),
                             .icon = "xmark.circle",
                             .action = [&browsing] { browsing.setFilter(LibraryFilter{}); }}});
    sections.push_back({{.title = localized(QT_TRANSLATE_NOOP("Velmora", "Chọn tất cả")),
                         .icon = "checkmark.circle",
                         .action = [&selection] { selection.selectAll(); }}});
    return sections;
}

std::string ratingLabel(long long minRating) {
    // A negative minimum is labelled like 0, as any rating.
    if (minRating <= 0) return localized(QT_TRANSLATE_NOOP("Velmora", "★ Tất cả"));
    return stars(minRating) + "+";
}

}  // namespace velmora::ui::PhotoFilters
