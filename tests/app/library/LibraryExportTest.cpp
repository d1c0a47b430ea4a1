#include "ProjectFixture.h"
#include "library/Exports.h"
#include "library/LibraryParts.h"
#include "library/PhotoCatalog.h"
#include "library/PhotoLoading.h"
#include "library/Projects.h"

#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::Pair;

class LibraryExportTest : public test::ProjectFixture {
protected:
    void TearDown() override {
        ProjectFixture::TearDown();
        for (const char* key : {"exportSettings", "exportHistory"}) libraryDefaults().remove(key);
    }
    std::vector<PhotoRef> projectPhotos() {
        std::vector<PhotoRef> photos;
        for (const Uuid& id : albumNamed("Shoot").photoIDs) photos.push_back(catalogOf(*library).photo(id));
        return photos;
    }
};

TEST_F(LibraryExportTest, AnExportKeepsTheMachineAwakeUntilItsLastJobEndsAndWritesTheFiles) {
    writePhoto("Shoot/IMG_1.jpg");
    writePhoto("Shoot/IMG_2.dng");
    projectsOf(*library).newProject(folder / "Shoot");
    settleImport();
    ExportSettings settings = exportsOf(*library).exportSettings();
    settings.folderPath = (folder / "Out").string();
    settings.revealAfterExport = true;
    exportsOf(*library).setExportSettings(settings);

    const auto photos = projectPhotos();
    ASSERT_EQ(photos.size(), 2u);
    exportsOf(*library).exportPhotos({photos[0]}, {});
    exportsOf(*library).exportPhotos({photos[1]}, {.silent = true});
    EXPECT_THAT(desktop->awake, ElementsAre(Pair(true, "Xuất ảnh"))) << "one hold for both jobs, silent ones included";
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return exportsOf(*library).exportHistory().size() == 1 && desktop->awake.size() == 2; }, 20000));

    EXPECT_THAT(desktop->awake, ElementsAre(Pair(true, "Xuất ảnh"), Pair(false, "Xuất ảnh")));
    EXPECT_TRUE(fs::exists(folder / "Out" / "IMG_1_edit.jpg"));
    EXPECT_TRUE(fs::exists(folder / "Out" / "IMG_2_edit.jpg"));
    EXPECT_THAT(desktop->revealed, ElementsAre(folder / "Out"))
        << "the visible job opens its folder, the silent one none";
    EXPECT_EQ(exportsOf(*library).exportHistory().front().succeeded(), 1);
}

TEST_F(LibraryExportTest, AnEndedExportKeepsNoAnalysisOfItsPhotosButTheShownPhotoKeepsItsOwn) {
    writePhoto("Shoot/IMG_1.jpg");
    writePhoto("Shoot/IMG_2.dng");
    projectsOf(*library).newProject(folder / "Shoot");
    settleImport();
    ExportSettings settings = exportsOf(*library).exportSettings();
    settings.folderPath = (folder / "Out").string();
    settings.revealAfterExport = false;
    exportsOf(*library).setExportSettings(settings);
    const auto photos = projectPhotos();
    ASSERT_EQ(photos.size(), 2u);
    bool shown = false;
    loadingOf(*library).ensureLoaded(photos[1], true, [&] { shown = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown; }, 20000));
    const auto ownAnalysis = photos[1]->analysis;
    ASSERT_NE(ownAnalysis, nullptr);

    const auto job = exportsOf(*library).exportPhotos(photos, {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return job->isOver(); }, 20000));
    ASSERT_EQ(job->written().size(), 2u);
    EXPECT_EQ(photos[0]->exportAnalysis, nullptr);
    EXPECT_EQ(photos[0]->analysis, nullptr) << "the analysis the export lent a photo not shown goes with it";
    EXPECT_NE(photos[0]->status().kind, PhotoItem::Status::Kind::Ready) << "nothing of it is loaded";
    EXPECT_EQ(photos[1]->exportAnalysis, nullptr);
    EXPECT_EQ(photos[1]->analysis, ownAnalysis) << "the shown photo keeps what its view reads";
    EXPECT_EQ(photos[1]->status().kind, PhotoItem::Status::Kind::Ready);
}

TEST_F(LibraryExportTest, TheChosenFolderBecomesTheStoredExportFolderAndACancelKeepsTheOld) {
    desktop->chosenFolder = folder / "Delivery";
    exportsOf(*library).chooseExportFolder();
    EXPECT_EQ(exportsOf(*library).exportSettings().folderPath, (folder / "Delivery").string());
    EXPECT_EQ(ExportSettings::stored(libraryDefaults()).folderPath, (folder / "Delivery").string()) << "stored at once";

    desktop->chosenFolder.reset();
    exportsOf(*library).chooseExportFolder();
    EXPECT_EQ(exportsOf(*library).exportSettings().folderPath, (folder / "Delivery").string());
}

}  // namespace
}  // namespace velmora
