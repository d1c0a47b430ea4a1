/*
 * Describes what the grid shows: the source it browses, the filter laid over it and the key it is
 * sorted by. The filter and source are plain values that compare member by member, and a source
 * can also be hashed. For each menu choice a table pairs the enumerator with its text; rawValue()
 * and the parsing functions read that table in opposite directions, and title() translates what
 * rawValue() gives.
 */
#pragma once

#include "library/PhotoMarks.h"
#include "util/Uuid.h"

#include <QtGlobal>

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace velmora {

// Both photo types are only named by reference here, so including this header does not pull in
// their definitions.
class PhotoItem;
struct PhotoRow;

// What the grid browses: a fixed collection, one album or project, or one folder on disk.
struct LibrarySource {
    enum class Kind { Overview, All, Recent, Picks, Edited, Exported, Tethered, Rejected, Unfiled, Album, Folder };

    // Decides which of the two members below carries meaning.
    Kind kind = Kind::All;
    Uuid albumID;        // for Album
    std::string folder;  // for Folder: the folder's path

    // The factories leave the members that do not apply at their defaults. Equality and the hash
    // look at all three, so a leftover album id would make two otherwise equal sources differ.
    static LibrarySource fixed(Kind kind) { return {kind, {}, {}}; }
    static LibrarySource album(Uuid id) { return {Kind::Album, id, {}}; }
    static LibrarySource folderAt(std::string path) { return {Kind::Folder, {}, std::move(path)}; }

    friend bool operator==(const LibrarySource&, const LibrarySource&) = default;
};

// The grid filter.
struct LibraryFilter {
    enum class FlagFilter { All, Picked, Unflagged, Rejected, NotRejected };
    enum class StateFilter { All, Edited, Unedited, Exported, NotExported, Blurry };

    std::string text;  // used as typed; empty: no text test
    // Inclusive, so 0 lets unrated photos through.
    long long minRating = 0;
    // A fresh filter is not a pass for everything: it hides rejected photos, and All has to be
    // chosen to see them.
    FlagFilter flag = FlagFilter::NotRejected;
    // Absent: any label passes.
    std::optional<ColorLabel> label;
    StateFilter state = StateFilter::All;

    bool matches(const PhotoItem& item) const;
    bool matches(const PhotoRow& row) const;

    // Lets a caller tell whether a filter still has its defaults by comparing it with
    // LibraryFilter{}.
    friend bool operator==(const LibraryFilter&, const LibraryFilter&) = default;
};

// Sort key of the grid.
enum class SortKey { CaptureDate, Added, Name, Rating };

// The raw value of each choice is also its (Vietnamese) menu text, marked for lupdate; the menus
// show `localized()`.
inline constexpr std::array kFlagFilterTexts{
    std::pair{LibraryFilter::FlagFilter::All, std::string_view(QT_TRANSLATE_NOOP("Velmora", "Tất cả"))},
    std::pair{LibraryFilter::FlagFilter::Picked, std::string_view(QT_TRANSLATE_NOOP("Velmora", "Đã chọn"))},
    std::pair{LibraryFilter::FlagFilter::Unflagged, std::string_view(QT_TRANSLATE_NOOP("Velmora", "Chưa gắn cờ"))},
    std::pair{LibraryFilter::FlagFilter::Rejected, std::string_view(QT_TRANSLATE_NOOP("Velmora", "Bị loại"))},
    std::pair{LibraryFilter::FlagFilter::NotRejected, std::string_view(QT_TRANSLATE_NOOP("Velmora", "Trừ ảnh loại"))}};
// The text for All is the same as in the flag table, so a raw text alone does not tell which
// filter it belongs to; each enum has its own parsing function.
inline constexpr std::array kStateFilterTexts{
    std::pair{LibraryFilter::StateFilter::All, std::string_view(QT_TRANSLATE_NOOP("Velmora", "Tất cả"))},
    std::pair{LibraryFilter::StateFilter::Edited, std::string_view(QT_TRANSLATE_NOOP("Velmora", "Đã chỉnh"))},
    std::pair{LibraryFilter::StateFilter::Unedited, std::string_view(QT_TRANSLATE_NOOP("Velmora", "Chưa chỉnh"))},
    std::pair{LibraryFilter::StateFilter::Exported, std::string_view(QT_TRANSLATE_NOOP("Velmora", "Đã xuất"))},
    std::pair{LibraryFilter::StateFilter::NotExported, std::string_view(QT_TRANSLATE_NOOP("Velmora", "Chưa xuất"))},
    std::pair{LibraryFilter::StateFilter::Blurry, std::string_view(QT_TRANSLATE_NOOP("Velmora", "Ảnh mờ"))}};
// The array's size follows from its entries, so a new key needs a line here and no count to
// change.
inline constexpr std::array kSortKeyTexts{
    std::pair{SortKey::CaptureDate, std::string_view(QT_TRANSLATE_NOOP("Velmora", "Thời gian chụp"))},
    std::pair{SortKey::Added, std::string_view(QT_TRANSLATE_NOOP("Velmora", "Ngày nhập"))},
    std::pair{SortKey::Name, std::string_view(QT_TRANSLATE_NOOP("Velmora", "Tên file"))},
    std::pair{SortKey::Rating, std::string_view(QT_TRANSLATE_NOOP("Velmora", "Đánh giá"))}};

// The view points at a string literal, so it stays valid for the whole run.
std::string_view rawValue(LibraryFilter::FlagFilter value);
std::string_view rawValue(LibraryFilter::StateFilter value);
std::string_view rawValue(SortKey value);
// Nothing for a text that is none of the raw values.
std::optional<LibraryFilter::FlagFilter> flagFilter(std::string_view raw);
// Takes the raw Vietnamese text, not the translated title; a title in another language gives
// nothing.
std::optional<LibraryFilter::StateFilter> stateFilter(std::string_view raw);
std::optional<SortKey> sortKey(std::string_view raw);
// The menu text in the user's language.
std::string title(LibraryFilter::FlagFilter value);
std::string title(LibraryFilter::StateFilter value);
std::string title(SortKey value);

}  // namespace velmora

// Makes LibrarySource usable as a key in the standard unordered containers.
template <>
struct std::hash<velmora::LibrarySource> {
    std::size_t operator()(const velmora::LibrarySource& source) const noexcept {
        // Takes in the same three members that equality compares, so equal sources get equal
        // hashes.
        std::size_t h = std::hash<int>()(int(source.kind));
        // The running hash is shifted and added in, so the result depends on the order of the
        // steps as well as on the values.
        h ^= std::hash<velmora::Uuid>()(source.albumID) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        h ^= std::hash<std::string>()(source.folder) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        return h;
    }
};
