#pragma once

#include "edit/BasicAdjustments.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::XMPPreset {

// What an XMP develop preset translates to.
struct Result {
    std::string name;                  // the preset's own name, else the fallback name
    BasicAdjustments basic;            // starts from the defaults
    std::vector<std::string> skipped;  // keys of features present but not translated; sorted, unique

    friend bool operator==(const Result&, const Result&) = default;
};

// Reads the `crs:` settings of an XMP preset. Nothing when the data is not well-formed XML or
// holds no setting at all. Reentrant; numbers are read in the C locale.
std::optional<Result> parse(std::string_view data, const std::string& fallbackName);

}  // namespace velmora::XMPPreset
