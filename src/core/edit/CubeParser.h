#pragma once

#include "util/ColorCube.h"
#include "util/Error.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace velmora {

// One parsed 3D colour look-up table.
struct LUTCube {
    static constexpr int kMinSize = kMinCubeDimension;
    static constexpr int kMaxSize = kMaxCubeDimension;

    int size = 0;  // edge N of the lattice
    // N³ entries of (R, G, B, 1) in the order of the file's data lines: red varies fastest,
    // then green, then blue, the order colour-cube filters take.
    std::vector<float> data;
    // The input range the lattice spans per channel (the file's DOMAIN_MIN / DOMAIN_MAX): the first
    // entry sits at the minimum, the last at the maximum.
    std::array<float, 3> domainMin{0, 0, 0};
    std::array<float, 3> domainMax{1, 1, 1};

    friend bool operator==(const LUTCube&, const LUTCube&) = default;
};

// Parses the text of a ".cube" file: keywords in any letter case, any line ending, "#"
// comments; the domain bounds are kept as the table's input range. Absent for anything but a
// complete 3D table of size 2…129 with a domain of positive width in every channel (a 1D table
// included). Stops as soon as the data lines outnumber
// what the size allows, so a huge text cannot exhaust memory.
std::optional<LUTCube> parseCube(std::string_view text);
// The same with why a text is no table, in a few localised words.
Result<LUTCube> readCube(std::string_view text);

}  // namespace velmora
