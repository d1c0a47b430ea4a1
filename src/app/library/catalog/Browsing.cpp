/*
 * Decides which photos pass the grid filter or a smart album's rule, and converts the filter and
 * sort choices to and from their texts. The grid filter is written once as a template over a small
 * set of facts, with one adapter for live photos and one for rows, so both give the same verdict
 * by the same tests. A smart rule is tested separately, straight on the photo. Text conversions
 * scan the tables in the header, so an enumerator and its text are paired in one place.
 */
#include "library/Browsing.h"

#include "library/Album.h"
#include "library/PhotoItem.h"
#include "library/PhotoRow.h"
#include "util/Localized.h"

namespace velmora {
namespace {

// lupdate collects the menu texts from here; the tables in the header hold the same keys.
[[maybe_unused]] constexpr const char* kMenuTexts[] = {
    QT_TRANSLATE_NOOP("Velmora", "Tất cả"),         QT_TRANSLATE_NOOP("Velmora", "Đã chọn"),
    QT_TRANSLATE_NOOP("Velmora", "Chưa gắn cờ"),    QT_TRANSLATE_NOOP("Velmora", "Bị loại"),
    QT_TRANSLATE_NOOP("Velmora", "Trừ ảnh loại"),   QT_TRANSLATE_NOOP("Velmora", "Đã chỉnh"),
    QT_TRANSLATE_NOOP("Velmora", "Chưa chỉnh"),     QT_TRANSLATE_NOOP("Velmora", "Đã xuất"),
    QT_TRANSLATE_NOOP("Velmora", "Chưa xuất"),      QT_TRANSLATE_NOOP("Velmora", "Ảnh mờ"),
    QT_TRANSLATE_NOOP("Velmora", "Thời gian chụp"), QT_TRANSLATE_NOOP("Velmora", "Ngày nhập"),
    QT_TRANSLATE_NOOP("Velmora", "Tên file"),       QT_TRANSLATE_NOOP("Velmora", "Đánh giá")};

// Scans the table for the value; an enumerator with no entry gives an empty view.
template <class Table, class E>
std::string_view rawOf(const Table& table, E value) {
    for (const auto& [candidate, text] : table)
        if (candidate == value) return text;
    return {};
}

// The reverse scan, comparing the whole text exactly: a different case or a stray space finds
// nothing. The result type is taken from the first half of the table's pairs, so one template
// serves all three enums.
template <class Table>
auto valueOf(const Table& table, std::string_view raw) -> std::optional<typename Table::value_type::first_type> {
    for (const auto& [value, text] : table)
        if (text == raw) return value;
    return std::nullopt;
}

bool passes(LibraryFilter::FlagFilter filter, PhotoFlag flag) {
    switch (filter) {
    case LibraryFilter::FlagFilter::All: return true;
    case LibraryFilter::FlagFilter::Picked: return flag == PhotoFlag::Pick;
    case LibraryFilter::FlagFilter::Unflagged: return flag == PhotoFlag::None;
    case LibraryFilter::FlagFilter::Rejected: return flag == PhotoFlag::Reject;
    case LibraryFilter::FlagFilter::NotRejected: return flag != PhotoFlag::Reject;
    }
    // Reached only by a value outside the enumerators; such a filter lets nothing through.
    return false;
}

// The facts a filter tests, read from a live photo or from its row; each read only when needed
// (the edited test compares whole documents).
struct ItemFacts {
    // Held by reference, so the facts must not outlive the photo. matches() builds them as a
    // temporary for a single call.
    const PhotoItem& item;
    long long rating() const { return item.rating(); }
    PhotoFlag flag() const { return item.flag(); }
    ColorLabel label() const { return item.label(); }
    bool edited() const { return item.isEdited(); }
    bool exported() const { return item.exportedURL().has_value(); }
    bool blurry() const { return item.blurry(); }
    bool matches(std::string_view text) const { return item.matches(text); }
};

// Offers the same method names as ItemFacts, which is all the templates below rely on. A fact
// added to one must be added to the other.
struct RowFacts {
    const PhotoRow& row;
    long long rating() const { return row.rating; }
    PhotoFlag flag() const { return row.flag; }
    ColorLabel label() const { return row.label; }
    bool edited() const { return row.edited; }
    bool exported() const { return row.exported; }
    bool blurry() const { return row.blurry; }
    bool matches(std::string_view text) const { return row.matches(text); }
};

// Asks the photo for just the fact the chosen state needs, so with All the edited comparison is
// never run.
template <class Facts>
bool passes(LibraryFilter::StateFilter filter, const Facts& photo) {
    switch (filter) {
    case LibraryFilter::StateFilter::All: return true;
    case LibraryFilter::StateFilter::Edited: return photo.edited();
    case LibraryFilter::StateFilter::Unedited: return !photo.edited();
    case LibraryFilter::StateFilter::Exported: return photo.exported();
    case LibraryFilter::StateFilter::NotExported: return !photo.exported();
    case LibraryFilter::StateFilter::Blurry: return photo.blurry();
    }
    return false;
}

// Every test must pass, and the first failure ends the work. The state test, which may compare
// documents, and the text search come after the cheaper marks.
template <class Facts>
bool passes(const LibraryFilter& filter, const Facts& photo) {
    if (photo.rating() < filter.minRating) return false;
    if (!passes(filter.flag, photo.flag())) return false;
    // An absent label accepts any label.
    if (filter.label && photo.label() != *filter.label) return false;
    if (!passes(filter.state, photo)) return false;
    if (!filter.text.empty() && !photo.matches(filter.text)) return false;
    return true;
}

}  // namespace

std::string_view rawValue(LibraryFilter::FlagFilter value) { return rawOf(kFlagFilterTexts, value); }
std::string_view rawValue(LibraryFilter::StateFilter value) { return rawOf(kStateFilterTexts, value); }
std::string_view rawValue(SortKey value) { return rawOf(kSortKeyTexts, value); }
std::optional<LibraryFilter::FlagFilter> flagFilter(std::string_view raw) { return valueOf(kFlagFilterTexts, raw); }
std::optional<LibraryFilter::StateFilter> stateFilter(std::string_view raw) { return valueOf(kStateFilterTexts, raw); }
std::optional<SortKey> sortKey(std::string_view raw) { return valueOf(kSortKeyTexts, raw); }
// data() can stand in for a C string here because the table texts are whole string literals, ended
// by a null character. This relies on every enumerator having a table entry.
std::string title(LibraryFilter::FlagFilter value) { return localized(rawValue(value).data()); }
std::string title(LibraryFilter::StateFilter value) { return localized(rawValue(value).data()); }
std::string title(SortKey value) { return localized(rawValue(value).data()); }

// Both overloads run the same template, so a new test belongs in passes() and not here.
bool LibraryFilter::matches(const PhotoItem& item) const { return passes(*this, ItemFacts{item}); }

bool LibraryFilter::matches(const PhotoRow& row) const { return passes(*this, RowFacts{row}); }

// The tests are joined by "and"; a rule left at its defaults checks only that the rating is at
// least 0.
bool SmartRule::matches(const PhotoItem& item, Date now) const {
    if (item.rating() < minRating) return false;
    if (flag && item.flag() != *flag) return false;
    if (label && item.label() != *label) return false;
    // With edited set to false, an edited photo gives true != false and is turned away, while an
    // unedited one goes on.
    if (edited && item.isEdited() != *edited) return false;
    if (exported && item.exportedURL().has_value() != *exported) return false;
    if (fromCamera && item.fromCamera != *fromCamera) return false;
    if (lastDays) {
        // The capture date counts when it is known; a photo without metadata, or whose metadata
        // has no date, is judged by when it was added.
        const Date date = item.meta && item.meta->captureDate ? *item.meta->captureDate : item.added;
        // A lastDays of 7 puts the cut-off 7 * 86400 = 604800 seconds before now. These are
        // 24-hour spans, not calendar days, and a photo dated exactly at the cut-off still passes.
        const Date cutOff{now.secondsSince2001 - double(*lastDays) * 86400};
        if (date < cutOff) return false;
    }
    if (!text.empty() && !item.matches(text)) return false;
    return true;
}

}  // namespace velmora
