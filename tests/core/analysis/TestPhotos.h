#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace velmora::test {

// A real photograph fetched by scripts/install-deps outside the repository (VELMORA_TEST_DATA_DIR,
// given to the test files that use it); $VELMORA_TEST_DATA overrides the folder at run time.
inline std::filesystem::path testPhoto(const std::string& name) {
    if (const char* dir = std::getenv("VELMORA_TEST_DATA"); dir && *dir) return std::filesystem::path(dir) / name;
    return std::filesystem::path(VELMORA_TEST_DATA_DIR) / name;
}

inline std::vector<std::uint8_t> bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace velmora::test
