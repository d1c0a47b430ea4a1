#pragma once

#include "edit/EditSettings.h"

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace velmora {

// The parts of an edit document that copy, paste and sync carry, in the order of the copy sheet.
// Per-photo data (face tags, person profiles and bodies, AI results), the manual retouch layer
// and the preset source travel with no part.
enum class SettingsPart { Basic, Beauty, Body, Effects, Background, Clothes, Crop, Local };

inline constexpr std::array kSettingsParts{SettingsPart::Basic,   SettingsPart::Beauty,     SettingsPart::Body,
                                           SettingsPart::Effects, SettingsPart::Background, SettingsPart::Clothes,
                                           SettingsPart::Crop,    SettingsPart::Local};

constexpr auto enumStrings(SettingsPart) {
    using P = SettingsPart;
    return std::array{std::pair{P::Basic, std::string_view("basic")},
                      std::pair{P::Beauty, std::string_view("beauty")},
                      std::pair{P::Body, std::string_view("body")},
                      std::pair{P::Effects, std::string_view("effects")},
                      std::pair{P::Background, std::string_view("background")},
                      std::pair{P::Clothes, std::string_view("clothes")},
                      std::pair{P::Crop, std::string_view("crop")},
                      std::pair{P::Local, std::string_view("local")}};
}

std::string_view rawValue(SettingsPart part);
std::string title(SettingsPart part);   // localised
std::string detail(SettingsPart part);  // localised
std::string_view icon(SettingsPart part);

namespace settingsParts {

// "tất cả" for all eight parts, else the titles in part order joined by ", ".
std::string describe(const std::set<SettingsPart>& parts);
// Brings a remembered comma-separated part list up to the split of effects off basic and of
// body and clothes off beauty; every piece, known or not, stays as it was.
std::string upgraded(std::string_view stored);

// The receiver's document with the chosen parts of `source`; per-photo data, the manual layer
// and the preset source stay the receiver's.
EditSettings merged(const EditSettings& source, const std::set<SettingsPart>& parts, const EditSettings& receiver);
// `settings` with the five per-photo fields of `photo` (face tags, person profiles and
// bodies, AI skin, AI sky).
EditSettings keepingTags(EditSettings settings, const EditSettings& photo);

}  // namespace settingsParts
}  // namespace velmora
