// Arbitrary text to the ".cube" reader: it must never crash, and a table it accepts must have
// the size it claims and finite entries only (one non-finite entry poisons every mix).

#include "edit/CubeParser.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto cube = parseCube(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!cube) return 0;
    if (cube->size < LUTCube::kMinSize || cube->size > LUTCube::kMaxSize) __builtin_trap();
    if (cube->data.size() != std::size_t(cube->size) * cube->size * cube->size * 4) __builtin_trap();
    for (const float v : cube->data)
        if (!std::isfinite(v)) __builtin_trap();
    return 0;
}
