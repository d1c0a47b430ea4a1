/*
 * Pins how the library is browsed: sort orders, menu texts, source identity, and which photos a
 * LibraryFilter or a SmartRule lets through. Photos are built in memory by one helper and then
 * changed through their setters, so no image file is read. Sorting is checked against
 * std::stable_sort with a plain comparison, the texts against lists written out here, and the
 * filters by one matching or failing photo at a time. Some tests change a photo step by step, so
 * the order of their checks matters.
 */
#include "library/Album.h"
#include "library/Browsing.h"
#include "library/PhotoItem.h"
#include "library/PhotoOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <unordered_set>

namespace velmora {
namespace {

// Builds a photo with neutral settings, a random id and a path shared by all, so that two photos
// differ only in what a test sets.
std::shared_ptr<PhotoItem> photo(long long rating, PhotoFlag flag, ColorLabel label = ColorLabel::None) {
    auto item = std::make_shared<PhotoItem>(Uuid::random(), "/p/x.jpg", EditSettings::neutral(), false);
    item->setRating(rating);
    item->setFlag(flag);
    item->setLabel(label);
    return item;
}

// Sorting on keys read once must give what a stable sort comparing the photos gives: each
// direction, ties kept in list order (equal dates, equal ratings), photos without a capture date
// by their import date.
TEST(Browsing, SortsAreStableInEitherDirection) {
    std::vector<PhotoRef> photos;
    for (int i = 0; i < 40; ++i) {
        // The small moduli force many ties. Photo 2 is captured at 1.0 and photo 5, with no
        // capture date, is added at 1.0, so they tie by date and must keep their list order both
        // ways.
        auto item = photo(i % 3, PhotoFlag::None);
        item->added = Date{double(i % 4)};
        if (i % 5 != 0) item->meta = PhotoMeta{.captureDate = Date{double(i % 7) / 2}};
        photos.push_back(std::move(item));
    }
    const auto date = [](const PhotoRef& p) { return sortDate(*p); };
    for (const bool ascending : {true, false}) {
        // Descending swaps the operands instead of negating the result. A negated less-than would
        // be true for equal values, which std::stable_sort does not allow and which would break
        // the order of ties.
        const auto order = [ascending](const auto& a, const auto& b) { return ascending ? a < b : b < a; };
        const std::vector<std::pair<SortKey, std::function<bool(const PhotoRef&, const PhotoRef&)>>> cases = {
            {SortKey::CaptureDate, [&](const PhotoRef& a, const PhotoRef& b) { return order(date(a), date(b)); }},
            {SortKey::Added, [&](const PhotoRef& a, const PhotoRef& b) { return order(a->added, b->added); }},
            {SortKey::Rating,
             [&](const PhotoRef& a, const PhotoRef& b) {
                 // Equal ratings fall back to the date, and that second key follows the chosen
                 // direction too.
                 if (a->rating() != b->rating()) return order(a->rating(), b->rating());
                 return order(date(a), date(b));
             }},
        };
        for (const auto& [key, before] : cases) {
            // Both copies start in the same list order, so tied photos have the same order to
            // keep.
            std::vector<PhotoRef> expected = photos, sorted = photos;
            std::stable_sort(expected.begin(), expected.end(), before);
            sortPhotos(sorted, key, ascending);
            EXPECT_EQ(sorted, expected) << "key " << int(key) << (ascending ? " ascending" : " descending");
        }
    }
}

TEST(Browsing, MenuTextsAndOrders) {
    using F = LibraryFilter::FlagFilter;
    using S = LibraryFilter::StateFilter;
    // A text's place in these lists is its expected place in the table, so the loops check wording
    // and menu order together, and then that each text converts back to its value.
    const std::vector<std::string_view> flags = {"Tất cả", "Đã chọn", "Chưa gắn cờ", "Bị loại", "Trừ ảnh loại"};
    const std::vector<std::string_view> states = {"Tất cả", "Đã chỉnh", "Chưa chỉnh", "Đã xuất", "Chưa xuất", "Ảnh mờ"};
    const std::vector<std::string_view> sorts = {"Thời gian chụp", "Ngày nhập", "Tên file", "Đánh giá"};
    for (std::size_t i = 0; i < flags.size(); ++i) {
        EXPECT_EQ(rawValue(kFlagFilterTexts[i].first), flags[i]);
        EXPECT_EQ(flagFilter(flags[i]), kFlagFilterTexts[i].first);
    }
    for (std::size_t i = 0; i < states.size(); ++i) {
        EXPECT_EQ(rawValue(kStateFilterTexts[i].first), states[i]);
        EXPECT_EQ(stateFilter(states[i]), kStateFilterTexts[i].first);
    }
    for (std::size_t i = 0; i < sorts.size(); ++i) {
        EXPECT_EQ(rawValue(kSortKeyTexts[i].first), sorts[i]);
        EXPECT_EQ(sortKey(sorts[i]), kSortKeyTexts[i].first);
    }
    EXPECT_EQ(kFlagFilterTexts.front().first, F::All);
    // Checking the last entry also pins the table's end: a state added after Blurry fails here.
    EXPECT_EQ(kStateFilterTexts.back().first, S::Blurry);
    EXPECT_EQ(kSortKeyTexts.front().first, SortKey::CaptureDate);
    // Only a whole, exact text converts. An English word, an empty text and the beginning of "Tên
    // file" all give no value.
    EXPECT_FALSE(flagFilter("all"));
    EXPECT_FALSE(stateFilter(""));
    EXPECT_FALSE(sortKey("Tên"));
    EXPECT_EQ(title(SortKey::Name), "Tên file") << "the Vietnamese text is also the untranslated title";
}

TEST(Browsing, LabelsAndFlagsHaveTheirCases) {
    EXPECT_EQ(photoFlag(-1), PhotoFlag::Reject);
    // The first number past the flags; -1 above is the lowest one checked. Likewise 5 is still a
    // label below and 6 is none.
    EXPECT_FALSE(photoFlag(2));
    EXPECT_EQ(colorLabel(5), ColorLabel::Purple);
    EXPECT_FALSE(colorLabel(6));
    EXPECT_EQ(title(ColorLabel::None), "Không");
    EXPECT_EQ(title(ColorLabel::Blue), "Xanh dương");
    EXPECT_EQ(color(ColorLabel::None).opacity, 0);
    EXPECT_EQ(color(ColorLabel::Yellow), (LabelColor{0.98, 0.8, 0.2, 1}));
}

TEST(Browsing, SourcesCompareAndHashByCaseAndPayload) {
    // A source is its kind plus its payload: the same album id is found again, while another id or
    // another folder path is a different source.
    const Uuid id = Uuid::random();
    std::unordered_set<LibrarySource> seen{LibrarySource::album(id), LibrarySource::folderAt("/a"),
                                           LibrarySource::fixed(LibrarySource::Kind::All)};
    EXPECT_TRUE(seen.contains(LibrarySource::album(id)));
    EXPECT_FALSE(seen.contains(LibrarySource::album(Uuid::random())));
    EXPECT_FALSE(seen.contains(LibrarySource::folderAt("/b")));
    EXPECT_EQ(LibrarySource{}, LibrarySource::fixed(LibrarySource::Kind::All));
}

TEST(LibraryFilter, RunsItsTestsInOrder) {
    using F = LibraryFilter::FlagFilter;
    using S = LibraryFilter::StateFilter;
    // These three photos are shared by the whole test, and later steps edit, export and blur them.
    // A check moved up or down may see a photo in another state.
    const auto none = photo(0, PhotoFlag::None), pick = photo(5, PhotoFlag::Pick, ColorLabel::Red),
               reject = photo(2, PhotoFlag::Reject);
    // Spells out each field, because a default filter does not let everything through, as the next
    // checks show.
    const LibraryFilter everything{"", 0, F::All, std::nullopt, S::All};
    for (const auto& p : {none, pick, reject}) EXPECT_TRUE(everything.matches(*p));
    const LibraryFilter initial;
    EXPECT_TRUE(initial.matches(*none) && initial.matches(*pick));
    EXPECT_FALSE(initial.matches(*reject)) << "the initial filter hides rejected photos";
    // The fields left out keep their defaults, so each of these filters tests little more than the
    // one it names.
    EXPECT_TRUE((LibraryFilter{"", 0, F::Unflagged}).matches(*none));
    EXPECT_FALSE((LibraryFilter{"", 0, F::Unflagged}).matches(*pick));
    // F::All lets the rejected photo past the flag test, so its rating of 2, below 3, is what
    // fails it.
    EXPECT_FALSE((LibraryFilter{"", 3, F::All}).matches(*reject));
    EXPECT_TRUE((LibraryFilter{"", 0, F::All, ColorLabel::Red}).matches(*pick));
    EXPECT_FALSE((LibraryFilter{"", 0, F::All, ColorLabel::Red}).matches(*none));

    EditSettings changed = EditSettings::neutral();
    changed.basic.exposure = 0.5;
    none->setSettings(changed);
    EXPECT_TRUE((LibraryFilter{"", 0, F::All, {}, S::Edited}).matches(*none));
    none->setSettings(EditSettings::neutral());
    EXPECT_TRUE((LibraryFilter{"", 0, F::All, {}, S::Unedited}).matches(*none)) << "changed back counts as unedited";

    pick->setExportedURL(std::filesystem::path("/gone/never-written.jpg"));
    EXPECT_TRUE((LibraryFilter{"", 0, F::All, {}, S::Exported}).matches(*pick)) << "only the URL is tested";
    EXPECT_FALSE((LibraryFilter{"", 0, F::All, {}, S::NotExported}).matches(*pick));
    EXPECT_FALSE((LibraryFilter{"", 0, F::All, {}, S::Blurry}).matches(*pick));
    pick->setBlurry(true);
    EXPECT_TRUE((LibraryFilter{"", 0, F::All, {}, S::Blurry}).matches(*pick));

    EXPECT_TRUE((LibraryFilter{" ", 0, F::All}).matches(*none)) << "a single space is a blank query after trimming";
    EXPECT_FALSE((LibraryFilter{"zzz", 0, F::All}).matches(*none));
}

TEST(SmartRule, MatchesOnEveryFieldThatIsSet) {
    // The time is passed to matches, so results do not depend on the clock of the machine.
    const Date now{800000000};
    const auto captured = [&](double daysAgo, double addedDaysAgo) {
        auto p = photo(0, PhotoFlag::None);
        // meta has to hold a value before its captureDate can be assigned.
        p->meta = PhotoMeta{};
        p->meta->captureDate = Date{now.secondsSince2001 - daysAgo * 86400};
        p->added = Date{now.secondsSince2001 - addedDaysAgo * 86400};
        return p;
    };
    const SmartRule lastWeek{.lastDays = 7};
    EXPECT_TRUE(lastWeek.matches(*captured(6, 0), now));
    EXPECT_FALSE(lastWeek.matches(*captured(8, 0), now)) << "the capture date counts, not the import";
    // Seven days are 604800 seconds, so the cut-off is 799395200. These are whole numbers that a
    // double holds exactly, so the equality is not blurred by rounding.
    EXPECT_TRUE(lastWeek.matches(*captured(7, 0), now)) << "exactly at the cut-off passes";
    auto undated = photo(0, PhotoFlag::None);
    undated->added = Date{now.secondsSince2001 - 8 * 86400};
    EXPECT_FALSE(lastWeek.matches(*undated, now)) << "without a capture date the added date counts";

    // Fields left unset put no condition on the photo; those set must all hold. The photo fails
    // first for not being exported, passes once it has a URL, and fails again once it is edited.
    const SmartRule uneditedExported{.edited = false, .exported = true};
    auto exported = photo(0, PhotoFlag::None);
    EXPECT_FALSE(uneditedExported.matches(*exported, now));
    exported->setExportedURL(std::filesystem::path("/out/x.jpg"));
    EXPECT_TRUE(uneditedExported.matches(*exported, now));
    EditSettings changed = EditSettings::neutral();
    changed.basic.contrast = 10;
    exported->setSettings(changed);
    EXPECT_FALSE(uneditedExported.matches(*exported, now));

    EXPECT_FALSE((SmartRule{.minRating = 1}).matches(*photo(0, PhotoFlag::None), now));
    EXPECT_FALSE((SmartRule{.flag = PhotoFlag::Pick}).matches(*photo(0, PhotoFlag::None), now));
    // false is a condition of its own here, the opposite of true: the same photo fails one and
    // passes the other.
    EXPECT_FALSE((SmartRule{.fromCamera = true}).matches(*photo(0, PhotoFlag::None), now));
    EXPECT_TRUE((SmartRule{.fromCamera = false}).matches(*photo(0, PhotoFlag::None), now));
    EXPECT_FALSE((SmartRule{.text = "abc"}).matches(*photo(0, PhotoFlag::None), now));
}

}  // namespace
}  // namespace velmora
