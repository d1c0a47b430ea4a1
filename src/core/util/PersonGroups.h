#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace velmora {

// The person group of a face; portrait work is scaled per group. Analysis guesses it and the edit
// model stores it, so it sits below both.
enum class PersonGroup { Woman, Man, Child, ElderWoman, ElderMan };

inline constexpr std::array kPersonGroups{PersonGroup::Woman, PersonGroup::Man, PersonGroup::Child,
                                          PersonGroup::ElderWoman, PersonGroup::ElderMan};

constexpr auto enumStrings(PersonGroup) {
    return std::array{std::pair{PersonGroup::Woman, std::string_view("woman")},
                      std::pair{PersonGroup::Man, std::string_view("man")},
                      std::pair{PersonGroup::Child, std::string_view("child")},
                      std::pair{PersonGroup::ElderWoman, std::string_view("elderWoman")},
                      std::pair{PersonGroup::ElderMan, std::string_view("elderMan")}};
}

std::string title(PersonGroup);        // localised display title
std::string_view symbol(PersonGroup);  // symbol image name used by the panels

}  // namespace velmora
