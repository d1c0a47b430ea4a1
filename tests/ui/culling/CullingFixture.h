#pragma once

#include "QmlHarness.h"
#include "TestEnvironment.h"
#include "library/BrowsingState.h"
#include "library/Exports.h"
#include "library/Library.h"

#include <gtest/gtest.h>

#include <QQmlContext>
#include <QQmlEngine>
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

    void SetUp() override {
        folder = freshDirectory(testing::UnitTest::GetInstance()->current_test_info()->name());
        setenv("VELMORA_CATALOG", (folder / "catalog.glintcat.json").c_str(), 1);
        Library::defaults().remove("stackBursts");
        for (const char* key : kExportKeys) Library::defaults().remove(key);
        library = std::make_unique<Library>();
    }

    void TearDown() override {
        library.reset();
        for (const char* key : kExportKeys) Library::defaults().remove(key);
        unsetenv("VELMORA_CATALOG");
    }

    // Export actions record their jobs in the shared defaults; each test starts and leaves them empty.
    static constexpr const char* kExportKeys[] = {"exportSettings", "exportHistory"};

    // Waits for the first export job to end and gives the number of photos its record lists.
    std::optional<std::size_t> exportedCount() const {
        if (!eventually(
                [&] {
                    return library->exports()->exportJobs().empty() && !library->exports()->exportHistory().empty();
                },
                60000))
            return std::nullopt;
        return library->exports()->exportHistory().front().files.size();
    }

    // `real` photos are copies of the test photographs (cycling through them), the rest missing files.
    void makeProject(int count, int real = 0) {
        std::filesystem::create_directories(folder / "photos");
        Album project;
        project.id = Uuid::random();
        project.name = "Cưới Lan & Minh";
        project.kind = Album::Kind::session((folder / "photos").string());
        project.created = Date{700'000'000};
        std::vector<PhotoRef> added;
        for (int i = 0; i < count; ++i) {
            std::filesystem::path file;
            if (i < real) {
                const std::filesystem::path source = testPhoto(kPhotoNames[i % std::size(kPhotoNames)]);
                file = folder / "photos" / ("IMG_" + std::to_string(1000 + i) + source.extension().string());
                std::filesystem::copy_file(source, file);
            } else {
                file = folder / "photos" / ("IMG_" + std::to_string(1000 + i) + ".JPG");
            }
            auto photo = std::make_shared<PhotoItem>(Uuid::random(), file, EditSettings::neutral(), false);
            PhotoMeta meta;
            meta.captureDate = Date{800'000'000.0 + i * 10};
            meta.camera = "Z 6II";
            photo->meta = meta;
            library->registerPhoto(photo);
            project.photoIDs.push_back(photo->id);
            photos.push_back(photo);
        }
        library->setAlbums({project});
        projectID = project.id;
        library->browsing()->setSource(LibrarySource::album(project.id));
        library->setScreen(Library::Screen::Project);
        library->refreshVisible(false);
        ASSERT_EQ(library->visible().size(), std::size_t(count));
    }

    // Makes the library reachable from test QML as `testLibrary`.
    void expose(QmlHarness& ui) const {
        ui.engine().rootContext()->setContextProperty(QStringLiteral("testLibrary"), library.get());
    }

    const Uuid& id(int position) const { return library->visible().at(std::size_t(position))->id; }

    std::filesystem::path folder;
    std::unique_ptr<Library> library;
    std::vector<PhotoRef> photos;
    Uuid projectID;
};

}  // namespace velmora::test
