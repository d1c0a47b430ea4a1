#pragma once

#include "TestLibrary.h"
#include "camera/ManualLoop.h"
#include "library/PhotoItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora::test {

// A library over its own empty catalog file, with helpers that register photos directly.
class LibraryFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    struct Shot {
        std::string name;
        std::optional<double> seconds;  // capture time; none: no capture date
        std::optional<double> sharpness;
        std::optional<std::string> lens = "50mm";
    };
    PhotoRef add(const Shot& shot);
    static LibraryOptions fastOptions();
    // Replaces the library (the old one saves and goes first) with one made with these options.
    TestLibrary makeLibrary(LibraryOptions options);
    std::vector<Uuid> visibleIDs() const;
    std::vector<std::string> visibleNames() const;

    ManualLoop loop;  // for a library made with `.loop = &loop`; outlives it
    TestLibrary library;
    std::filesystem::path folder;
};

}  // namespace velmora::test
