/*
 * Exports real files from an imported project and checks what lands on disk, what the desktop was
 * asked to do, which analyses stay for a later export, and how the target folder is chosen. Photos
 * are written first, then newProject() and settleImport() fill the album, and only then can a test
 * fetch them. Exports finish later than the call that starts them, so tests wait for the job or
 * the history before looking at results. The fixture's `desktop` records wake holds and revealed
 * folders and answers the folder chooser.
 */
#include "ProjectFixture.h"
#include "WaitFor.h"
#include "library/Exports.h"
#include "library/Library.h"
#include "library/PhotoCatalog.h"
#include "library/PhotoLoading.h"
#include "library/Projects.h"
#include "render/AnalysisNeeds.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include <fstream>
#include <iterator>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::Pair;

class LibraryExportTest : public test::ProjectFixture {
protected:
    // Gives the photos in the order of the album "Shoot", so it fits only tests that import a
    // folder of that name, and only after settleImport().
    std::vector<PhotoRef> projectPhotos() {
        std::vector<PhotoRef> photos;
        for (const Uuid& id : albumNamed("Shoot").photoIDs) photos.push_back(library->catalog().photo(id));
        return photos;
    }
};

TEST_F(LibraryExportTest, AnExportKeepsTheMachineAwakeUntilItsLastJobEndsAndWritesTheFiles) {
    writePhoto("Shoot/IMG_1.jpg");
    writePhoto("Shoot/IMG_2.dng");
    library->projects()->newProject(folder / "Shoot");
    settleImport();
    // Starts from the current export settings and replaces two fields, so the others keep their
    // values.
    ExportSettings settings = library->exports()->exportSettings();
    settings.folderPath = (folder / "Out").string();
    settings.revealAfterExport = true;
    library->exports()->setExportSettings(settings);

    const auto photos = projectPhotos();
    ASSERT_EQ(photos.size(), 2u);
    library->exports()->exportPhotos({photos[0]}, {});
    library->exports()->exportPhotos({photos[1]}, {.silent = true});
    EXPECT_THAT(desktop->awake, ElementsAre(Pair(true, "Xuất ảnh"))) << "one hold for both jobs, silent ones included";
    // The second entry in `awake` is the release, which comes once both jobs are over. The history
    // is expected to hold one entry for two jobs, because the silent one is not listed.
    ASSERT_TRUE(test::waitFor(
        [&] { return library->exports()->exportHistory().size() == 1 && desktop->awake.size() == 2; }, 20000));

    EXPECT_THAT(desktop->awake, ElementsAre(Pair(true, "Xuất ảnh"), Pair(false, "Xuất ảnh")));
    EXPECT_TRUE(fs::exists(folder / "Out" / "IMG_1_edit.jpg"));
    EXPECT_TRUE(fs::exists(folder / "Out" / "IMG_2_edit.jpg"));
    EXPECT_THAT(desktop->revealed, ElementsAre(folder / "Out"))
        << "the visible job opens its folder, the silent one none";
    EXPECT_EQ(library->exports()->exportHistory().front().succeeded(), 1);
}

// A photo keeps its export's analysis for the next export, which develops the file alone; a photo
// not shown is no more loaded for its views than before. Past the budget the oldest analyses go.
TEST_F(LibraryExportTest, AnEndedExportsAnalysisStaysForTheNextExportWithinTheBudget) {
    writePhoto("Shoot/IMG_1.jpg");
    writePhoto("Shoot/IMG_2.dng");
    library->projects()->newProject(folder / "Shoot");
    settleImport();
    ExportSettings settings = library->exports()->exportSettings();
    settings.folderPath = (folder / "Out").string();
    settings.revealAfterExport = false;
    library->exports()->setExportSettings(settings);
    const auto photos = projectPhotos();
    ASSERT_EQ(photos.size(), 2u);
    bool shown = false;
    // Only the second photo is loaded for its views, which gives the test one shown and one
    // unshown photo to compare.
    library->loading()->ensureLoaded(photos[1], true, [&] { shown = true; });
    ASSERT_TRUE(test::waitFor([&] { return shown; }, 20000));
    // A shared pointer compares by address, so the later checks ask for the very same object and
    // not for equal contents. Holding it here also keeps its address from being reused.
    const auto ownAnalysis = photos[1]->analysis;
    ASSERT_NE(ownAnalysis, nullptr);

    const auto job = library->exports()->exportPhotos(photos, {});
    ASSERT_TRUE(test::waitFor([&] { return job->isOver(); }, 20000));
    ASSERT_EQ(job->written().size(), 2u);
    const auto kept = photos[0]->exportAnalysis;
    EXPECT_NE(kept, nullptr);
    EXPECT_EQ(photos[0]->analysis, nullptr) << "the analysis the export lent a photo not shown goes with it";
    EXPECT_NE(photos[0]->status().kind, PhotoItem::Status::Kind::Ready) << "nothing of it is loaded for its views";
    EXPECT_NE(photos[1]->exportAnalysis, nullptr);
    EXPECT_EQ(photos[1]->analysis, ownAnalysis) << "the shown photo keeps what its view reads";
    EXPECT_EQ(photos[1]->status().kind, PhotoItem::Status::Kind::Ready);

    const auto again = library->exports()->exportPhotos({photos[0]}, {});
    ASSERT_TRUE(test::waitFor([&] { return again->isOver(); }, 20000));
    ASSERT_EQ(again->written().size(), 1u);
    EXPECT_EQ(photos[0]->exportAnalysis, kept) << "the second export analysed the photo again";

    // A budget of 0 lets the kept analyses go at once, without waiting for another export.
    library->exports()->setAnalysisBudget(0);
    EXPECT_EQ(photos[0]->exportAnalysis, nullptr);
    EXPECT_EQ(photos[1]->exportAnalysis, nullptr);
    EXPECT_EQ(photos[1]->analysis, ownAnalysis) << "the view's own analysis is not the budget's";
}

// A later export of photos whose analyses are kept decodes and analyses none of them, portrait
// work (the deepest analysis) and plain edits alike, and writes the same bytes as the first; once
// the budget let them go, it makes them again, each photo its own even when two are one file.
TEST_F(LibraryExportTest, ALaterExportAnalysesNoPhotoWhoseAnalysisIsKept) {
    writePhoto("Shoot/IMG_1.jpg");
    // A hard link gives one file two names. The import still makes two photos of it, and an
    // analysis shared by file would show up below.
    fs::create_hard_link(folder / "Shoot" / "IMG_1.jpg", folder / "Shoot" / "IMG_2.jpg");
    library->projects()->newProject(folder / "Shoot");
    settleImport();
    const auto photos = projectPhotos();
    ASSERT_EQ(photos.size(), 2u);
    EditSettings portrait = EditSettings::neutral();
    portrait.beauty.skinSmooth = 0.4;
    // Guards the set-up: if smoothing stopped needing the People depth, the test would no longer
    // cover portrait work.
    ASSERT_EQ(analysisDepthFor(portrait), AnalysisDepth::People);
    photos[0]->setSettings(portrait);
    photos[1]->setSettings(EditSettings::neutral());

    // Each export into its own folder; the analyses it made.
    const auto exportInto = [&](const std::string& name) {
        ExportSettings settings = library->exports()->exportSettings();
        settings.folderPath = (folder / name).string();
        settings.revealAfterExport = false;
        library->exports()->setExportSettings(settings);
        // The counter runs on through the library's life, so only the difference belongs to this
        // export.
        const int before = library->exports()->analysesMade();
        const auto job = library->exports()->exportPhotos(photos, {});
        EXPECT_TRUE(test::waitFor([&] { return job->isOver(); }, 20000));
        EXPECT_EQ(job->written().size(), 2u);
        return library->exports()->analysesMade() - before;
    };
    // Reads a whole file as bytes. A missing file gives an empty string, which is why the first
    // export's files are checked for content before the comparison; otherwise two missing files
    // would pass as equal.
    const auto bytes = [&](const std::string& name, const char* file) {
        std::ifstream in(folder / name / file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(exportInto("First"), 2);
    const auto kept = photos[0]->exportAnalysis;
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->depth, AnalysisDepth::People);
    EXPECT_NE(photos[1]->exportAnalysis, kept) << "each photo has its own analysis";

    EXPECT_EQ(exportInto("Later"), 0) << "the kept analyses serve the later export";
    EXPECT_EQ(photos[0]->exportAnalysis, kept);

    library->exports()->setAnalysisBudget(0);
    // The budget is still 0 here: it limits what is kept between exports, not what an export may
    // make for itself, so both photos are analysed again.
    EXPECT_EQ(exportInto("Afresh"), 2);
    for (const char* file : {"IMG_1_edit.jpg", "IMG_2_edit.jpg"}) {
        ASSERT_FALSE(bytes("First", file).empty()) << file;
        EXPECT_EQ(bytes("Later", file), bytes("First", file)) << file << ": the kept analysis renders as it did";
        EXPECT_EQ(bytes("Afresh", file), bytes("First", file)) << file;
    }
}

TEST_F(LibraryExportTest, TheChosenFolderBecomesTheStoredExportFolderAndACancelKeepsTheOld) {
    desktop->chosenFolder = folder / "Delivery";
    library->exports()->chooseExportFolder();
    EXPECT_EQ(library->exports()->exportSettings().folderPath, (folder / "Delivery").string());
    // Reads the settings anew from the defaults, apart from the copy that exports() holds.
    EXPECT_EQ(ExportSettings::stored(Library::defaults()).folderPath, (folder / "Delivery").string())
        << "stored at once";

    // No chosen folder stands for a cancelled dialog.
    desktop->chosenFolder.reset();
    library->exports()->chooseExportFolder();
    EXPECT_EQ(library->exports()->exportSettings().folderPath, (folder / "Delivery").string());
}

// The English table's name of the exports folder, as an English user's app has it.
class ExportsFolderInEnglish : public QTranslator {
public:
    QString translate(const char*, const char* source, const char*, int) const override {
        // A null string tells Qt that this translator has no entry, so any other text falls
        // through to its source.
        return QString::fromUtf8(source) == QStringLiteral("Xuat") ? QStringLiteral("Export") : QString();
    }
    // A translator with no loaded table counts as empty by default, and Qt then reports the
    // installation as failed and sends no language change event.
    bool isEmpty() const override { return false; }
};

// A project's first export names its exports folder in the user's language; from then on that
// folder is kept, whichever language the app speaks, so one project's exports never split in two.
TEST_F(LibraryExportTest, TheExportsFolderIsNamedInTheLanguageOfTheFirstExportAndKeptAfterwards) {
    writePhoto("Shoot/IMG_1.jpg");
    library->projects()->newProject(folder / "Shoot");
    settleImport();
    const auto photos = projectPhotos();
    ASSERT_EQ(photos.size(), 1u);
    // A fixed folder would take the place of the project's own, and the language would not matter.
    ASSERT_FALSE(library->exports()->exportSettings().folderPath) << "no fixed folder";
    EXPECT_EQ(library->exports()->exportFolder(photos[0]), folder / "Shoot" / "Xuat") << "in Vietnamese";

    // Held by a pointer because destroying a QTranslator also removes it from the application; the
    // resets below rely on this to return to Vietnamese.
    auto english = std::make_unique<ExportsFolderInEnglish>();
    QCoreApplication::installTranslator(english.get());
    // Asking for the folder does not create it, so the answer still follows the language until the
    // export makes the directory.
    EXPECT_EQ(library->exports()->exportFolder(photos[0]), folder / "Shoot" / "Export");
    library->exports()->exportPhotos({photos[0]}, {});
    ASSERT_TRUE(test::waitFor([&] { return library->exports()->exportHistory().size() == 1; }, 20000));
    EXPECT_TRUE(fs::exists(folder / "Shoot" / "Export" / "IMG_1_edit.jpg"));
    english.reset();  // back to Vietnamese: the folder the first export made is kept
    EXPECT_EQ(library->exports()->exportFolder(photos[0]), folder / "Shoot" / "Export");

    // A folder from an earlier export in Vietnamese is kept by an English app too.
    const struct {
        const char* existing;
        bool english;
        const char* chosen;
    } cases[] = {
        {"Xuat", true, "Xuat"}, {"Export", false, "Export"}, {nullptr, false, "Xuat"}, {nullptr, true, "Export"}};
    int n = 0;
    // Each row gets a new project, Other1 to Other4, because a folder left by one row would decide
    // the next. In row one "Xuat" exists and the app speaks English, yet "Xuat" is kept; in the
    // last row nothing exists, so English names it "Export".
    for (const auto& c : cases) {
        const fs::path project = folder / ("Other" + std::to_string(++n));
        // writePhoto() takes a path relative to the fixture's folder, hence the conversion.
        writePhoto(fs::relative(project, folder).string() + "/IMG_2.jpg");
        // An empty directory is enough to be taken for the exports folder; no exported file has to
        // be in it.
        if (c.existing) fs::create_directories(project / c.existing);
        library->projects()->newProject(project);
        settleImport();
        const PhotoRef photo = library->catalog().photo(albumNamed(project.filename().string()).photoIDs.at(0));
        if (c.english) english = std::make_unique<ExportsFolderInEnglish>();
        if (english) QCoreApplication::installTranslator(english.get());
        EXPECT_EQ(library->exports()->exportFolder(photo), project / c.chosen)
            << (c.existing ? c.existing : "none") << (c.english ? " in English" : " in Vietnamese");
        // Back to Vietnamese for the next row; in a row without a translator this does nothing.
        english.reset();
    }
}

}  // namespace
}  // namespace velmora
