#pragma once

#include "QmlHarness.h"
#include "TestEnvironment.h"
#include "TestLibrary.h"
#include "library/PhotoItem.h"

#include <gtest/gtest.h>

#include <QString>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora::test {

// The real photographs scripts/install-deps fetches; $VELMORA_TEST_DATA overrides the folder.
inline std::filesystem::path testPhoto(const std::string& name) {
    if (const char* dir = std::getenv("VELMORA_TEST_DATA"); dir && *dir) return std::filesystem::path(dir) / name;
    return std::filesystem::path("/usr/local/share/velmora-test-data") / name;
}

// Lets the event loop run until the condition holds; false when it never did.
inline bool eventually(const std::function<bool()>& condition, int milliseconds = 30000) {
    return QTest::qWaitFor(condition, milliseconds);
}

// A library of one project, "Cưới Lan & Minh", browsed on the project screen. Its photos are
// copies of the real test photographs (so their thumbnails are real) or, past those, files that
// do not exist. Capture times follow the order the photos were added, so the grid shows them so.
class CullingFixture : public testing::Test {
protected:
    static constexpr const char* kPhotoNames[] = {"sample1.jpg", "sample2.jpg", "sample3.jpg",     "sample4.jpg",
                                                  "sample5.jpg", "sample6.jpg", "grace_hopper.jpg"};

    void SetUp() override;
    void TearDown() override;

    // Export actions record their jobs in the shared defaults; each test starts and leaves them empty.
    static constexpr const char* kExportKeys[] = {"exportSettings", "exportHistory"};

    // Waits for the first export job to end and gives the number of photos its record lists.
    std::optional<std::size_t> exportedCount() const;

    // `real` photos are copies of the test photographs (cycling through them), the rest missing files.
    void makeProject(int count, int real = 0);

    // Makes the library reachable from test QML as `testLibrary`.
    void expose(QmlHarness& ui) const;
    // The grid page on the exposed library's parts, as a document to load.
    static QString gridPageQml();
    // The bindings that hand the filmstrip the exposed library's parts.
    static QString filmstripParts();

    // The id of the photo at this place of the visible list.
    const Uuid& id(int position) const;

    std::filesystem::path folder;
    TestLibrary library;
    std::vector<PhotoRef> photos;
    Uuid projectID;
};

}  // namespace velmora::test
