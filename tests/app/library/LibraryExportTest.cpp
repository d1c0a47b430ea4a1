#include "ProjectFixture.h"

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
        for (const char* key : {"exportSettings", "exportHistory"}) Library::defaults().remove(key);
    }
    std::vector<PhotoRef> projectPhotos() {
        std::vector<PhotoRef> photos;
        for (const Uuid& id : albumNamed("Shoot").photoIDs) photos.push_back(library->photo(id));
        return photos;
    }
};

TEST_F(LibraryExportTest, AnExportKeepsTheMachineAwakeUntilItsLastJobEndsAndWritesTheFiles) {
    writePhoto("Shoot/IMG_1.jpg");
    writePhoto("Shoot/IMG_2.dng");
    library->newProject(folder / "Shoot");
    settleImport();
    ExportSettings settings = library->exportSettings();
    settings.folderPath = (folder / "Out").string();
    settings.revealAfterExport = true;
    library->setExportSettings(settings);

    const auto photos = projectPhotos();
    ASSERT_EQ(photos.size(), 2u);
    library->exportPhotos({photos[0]}, false, false, false, false);
    library->exportPhotos({photos[1]}, true, false, false, false);
    EXPECT_THAT(desktop->awake, ElementsAre(Pair(true, "Xuất ảnh"))) << "one hold for both jobs, silent ones included";
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return library->exportHistory().size() == 1 && desktop->awake.size() == 2; }, 20000));

    EXPECT_THAT(desktop->awake, ElementsAre(Pair(true, "Xuất ảnh"), Pair(false, "Xuất ảnh")));
    EXPECT_TRUE(fs::exists(folder / "Out" / "IMG_1_edit.jpg"));
    EXPECT_TRUE(fs::exists(folder / "Out" / "IMG_2_edit.jpg"));
    EXPECT_THAT(desktop->revealed, ElementsAre(folder / "Out"))
        << "the visible job opens its folder, the silent one none";
    EXPECT_EQ(library->exportHistory().front().succeeded(), 1);
}

TEST_F(LibraryExportTest, TheChosenFolderBecomesTheStoredExportFolderAndACancelKeepsTheOld) {
    desktop->chosenFolder = folder / "Delivery";
    library->chooseExportFolder();
    EXPECT_EQ(library->exportSettings().folderPath, (folder / "Delivery").string());
    EXPECT_EQ(ExportSettings::stored(library->defaults()).folderPath, (folder / "Delivery").string())
        << "stored at once";

    desktop->chosenFolder.reset();
    library->chooseExportFolder();
    EXPECT_EQ(library->exportSettings().folderPath, (folder / "Delivery").string());
}

}  // namespace
}  // namespace velmora
