#pragma once

#include "library/Album.h"

#include <QtGlobal>

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

class BrowsingState;

// The order of the home screen's projects. The raw text is both the sort menu's label and the
// value stored under "homeSort" in `Library::defaults()`.
enum class HomeSort { Newest, ShootDate, Name };

// In the order the sort menu offers them.
inline constexpr std::array kHomeSortTexts{
    std::pair{HomeSort::Newest, std::string_view(QT_TRANSLATE_NOOP("Velmora", "Mới nhất"))},
    std::pair{HomeSort::ShootDate, std::string_view(QT_TRANSLATE_NOOP("Velmora", "Ngày chụp"))},
    std::pair{HomeSort::Name, std::string_view(QT_TRANSLATE_NOOP("Velmora", "Tên"))}};
inline constexpr std::string_view kHomeSortKey = "homeSort";

std::string_view rawValue(HomeSort sort);
// Only the exact raw text of a case gives a value: no trimming, no case folding.
std::optional<HomeSort> homeSort(std::string_view raw);

// The stored choice; `Newest` when absent or not one of the raw texts.
HomeSort storedHomeSort();
void storeHomeSort(HomeSort sort);

// The given projects in the chosen order; a stable sort, so ties keep the given order.
//   Newest: the later of touched and created, latest first.
//   ShootDate: the earliest capture date among the project's photos (else its creation date),
//              latest first.
//   Name: ascending, case ignored and digit runs compared as numbers ("Cưới 2" before "Cưới 10").
std::vector<Album> orderProjects(const BrowsingState& browsing, std::vector<Album> projects, HomeSort sort);

}  // namespace velmora
