#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace velmora {

// One parsed 3D colour look-up table.
struct LUTCube {
    static constexpr int kMinSize = 2;
    static constexpr int kMaxSize = 129;

    int size = 0;  // edge N of the lattice
    // N³ entries of (R, G, B, 1) in the order of the file's data lines: red varies fastest,
    // then green, then blue, the order colour-cube filters take.
    std::vector<float> data;

    friend bool operator==(const LUTCube&, const LUTCube&) = default;
};

// Parses the text of a ".cube" file: keywords in any letter case, any line ending, "#"
// comments; the domain bounds are folded into the values. Absent for anything but a complete
// 3D table of size 2…129 (a 1D table included). Stops as soon as the data lines outnumber
// what the size allows, so a huge text cannot exhaust memory.
std::optional<LUTCube> parseCube(std::string_view text);

}  // namespace velmora
