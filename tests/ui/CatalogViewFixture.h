#pragma once

#include "QmlHarness.h"
#include "TestEnvironment.h"
#include "TestLibrary.h"
#include "util/Uuid.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace velmora::test {

// A library that loads a catalog the test wrote first: the project "Cưới Lan & Minh" (12 photos,
// 3 edited, 2 exported), the project "Chân dung" (3 photos), the manual album "Chọn lọc" (2 of
// the wedding photos) and the smart album "Năm sao".
class CatalogViewFixture : public testing::Test {
protected:
    // What the app remembers between runs outside the catalog: one test's tab, tool, layout or saved
    // presets must not become the next test's starting point (the edit tab decides what a click on
    // the photo does; a preset saved by one test would fill the next one's empty list).
    static constexpr const char* kRememberedKeys[] = {
        "importSettings",   "projectShowInfo", "pickPromoDismissed", "guideSeen",          "homeSort",
        "cloudAIConsent",   "editTab",         "editToolOpen",       "filmstripPlacement", "filmstripSidePortrait",
        "colorGradingView", "railPresets",     "copyParts2",         "userPresets",        "presetTombstones"};

    void SetUp() override;
    void TearDown() override;

    // Browses an album on the project screen.
    void browse(const Uuid& album);

    // Makes the library reachable from test QML as `testLibrary`.
    void expose(QmlHarness& ui) const;

    std::filesystem::path folder;
    TestLibrary library;
    Uuid wedding, portrait, picks, fiveStars;

private:
    void writeCatalog();
};

}  // namespace velmora::test
