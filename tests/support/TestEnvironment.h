#pragma once

#include <filesystem>

namespace velmora::test {

// The private folder this test process uses as its home for data, settings, cache and state.
const std::filesystem::path& sandbox();

// A fresh empty folder inside the sandbox.
std::filesystem::path freshDirectory(const std::string& name);

// The repository's fixture folder.
std::filesystem::path fixture(const std::string& relative);

}  // namespace velmora::test
