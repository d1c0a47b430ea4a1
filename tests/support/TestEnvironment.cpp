/*
 * Gives tests their paths: one temporary sandbox per process, emptied subfolders inside it, and
 * the fixture folder set at build time.
 */
#include "TestEnvironment.h"

#include <unistd.h>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace velmora::test {

const std::filesystem::path& sandbox() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "velmora-test-XXXXXX").string();
        // mkdtemp replaces the X's in the string's own buffer, so `pattern` then holds the real
        // name.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make the test sandbox");
        return std::filesystem::path(pattern);
    }();
    return folder;
}

std::filesystem::path freshDirectory(const std::string& name) {
    const auto folder = sandbox() / name;
    // Asking for a name again deletes what its earlier user left there.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

std::filesystem::path fixture(const std::string& relative) {
    return std::filesystem::path(VELMORA_FIXTURES) / relative;
}

}  // namespace velmora::test
