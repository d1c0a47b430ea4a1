#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Folds a text for search: case, diacritics and width are ignored, and đ/Đ read as d, so
// "da lat" finds "Đà Lạt" and "NGUYEN" finds "Nguyễn".
std::string foldForSearch(std::string_view text);

// Whether `text` contains `query` after folding both; the query is first trimmed of spaces and
// tabs, and a blank query matches everything.
bool searchMatches(std::string_view text, std::string_view query);

}  // namespace velmora
