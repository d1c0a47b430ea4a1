/*
 * Runs the launch flags inside the test process against a real library, with no window. The
 * fixture points VELMORA_CATALOG at a fresh folder, builds the library there, and passes invented
 * command lines to runLaunchFlags, after which the tests read the library's state or the captured
 * output. Projects are filled through the importer, so their import has to end before a flag acts
 * on them. The argument and text helpers are checked separately, without a library.
 */
#include "LaunchFlags.h"
#include "LibrarySelfTests.h"
#include "TestEnvironment.h"
#include "io/Jpeg.h"
#include "io/RgbImage.h"
#include "library/BrowsingState.h"
#include "library/EditToolState.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/Projects.h"

#include <gmock/gmock.h>

#include <QTest>

#include <cstdlib>

namespace velmora {
namespace {

namespace fs = std::filesystem;

class LaunchFlagsTest : public testing::Test {
protected:
    void SetUp() override {
        // Set before the library is made, so that the library finds the test's path from its very
        // start.
        setenv("VELMORA_CATALOG", (root / "catalog.json").c_str(), 1);
        library = std::make_unique<Library>();
    }
    void TearDown() override {
        // The library goes first, while the variable is still set, so nothing it does on closing
        // can see another catalog path.
        library.reset();
        unsetenv("VELMORA_CATALOG");
    }
    fs::path photo(const std::string& name) {
        RgbImage picture(64, 48);
        // The bytes depend on the length of the name, not its letters: a.jpg and b.jpg hold the
        // same picture and differ as files only by name.
        for (std::size_t i = 0; i < picture.pixels.size(); ++i) picture.pixels[i] = std::uint8_t(i * 7 + name.size());
        const fs::path file = root / name;
        EXPECT_TRUE(jpeg::writeFile(picture, file, 90));
        return file;
    }
    void project(const std::string& name, const std::vector<fs::path>& photos) {
        library->projects()->newProject(photos, name);
        // qWaitFor keeps the event loop running, which a plain sleep would not. Running out of
        // time ends this helper but not the calling test.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !library->importer()->importRunning(); }, 30000));
    }
    void launch(const QStringList& flags, bool testCatalog) {
        // The first argument stands for the program name, as on a real command line. The
        // testCatalog field is passed separately from the environment variable, which is set in
        // every test of this fixture.
        runLaunchFlags({.library = *library,
                        .window = [] { return nullptr; },
                        .arguments = QStringList{"velmora"} + flags,
                        .testCatalog = testCatalog});
    }

    fs::path root = test::freshDirectory("launch-flags");
    std::unique_ptr<Library> library;
};

TEST_F(LaunchFlagsTest, EditOpensTheNewestProjectWithPhotosAndTabChoosesAModule) {
    project("Cưới", {photo("a.jpg"), photo("b.jpg")});
    // Made last and left empty, so the newest project is one that --edit has to pass over.
    project("Trống", {});
    const auto withPhotos = std::find_if(library->albums().begin(), library->albums().end(),
                                         [](const Album& a) { return a.name == "Cưới"; });
    ASSERT_NE(withPhotos, library->albums().end());
    // The id is copied, because launching may change the album list that the iterator points into.
    const Uuid wanted = withPhotos->id;
    // Home and Color differ from what is expected at the end, so Project, Edit and Crop can come
    // only from the flags.
    library->navigation()->setScreen(Screens::Screen::Home);
    library->editTools()->setEditTab(EditModule::Color);

    launch({"--tab", "bogus"}, false);
    EXPECT_EQ(library->editTools()->editTab(), EditModule::Color) << "a word that names no module";
    launch({"--edit", "--tab", "crop"}, false);
    EXPECT_EQ(library->browsing()->source(), LibrarySource::album(wanted)) << "the newest project with photos";
    EXPECT_EQ(library->navigation()->screen(), Screens::Screen::Project);
    EXPECT_EQ(library->navigation()->viewMode(), Screens::ViewMode::Edit);
    EXPECT_EQ(library->editTools()->editTab(), EditModule::Crop);
}

TEST_F(LaunchFlagsTest, SelfTestsNeedATestCatalog) {
    const fs::path extra = photo("extra.jpg");
    const int before = library->photoCount();
    testing::internal::CaptureStdout();
    // The import flag is valid and names a real photo, which shows that the refusal covers the
    // whole command line and not just the self-test.
    launch({"--import", QString::fromStdString(extra.string()), "--test-remove-next"}, false);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "FAIL cần VELMORA_CATALOG\n");
    EXPECT_FALSE(library->importer()->importRunning()) << "nothing imported";
    EXPECT_EQ(library->photoCount(), before);
}

TEST(LaunchFlagParts, PathsStopAtTheNextFlagAndTraceLinesNameWhatIsCurrent) {
    // c.jpg follows another flag and so does not belong to --import.
    EXPECT_EQ(pathsAfter({"velmora", "--import", "a.jpg", "b.jpg", "--test-sync", "c.jpg"}, "--import"),
              (QStringList{"a.jpg", "b.jpg"}));
    // A flag in last place gives an empty list.
    EXPECT_EQ(pathsAfter({"velmora", "--edit-photos"}, "--edit-photos"), QStringList{});
    EXPECT_EQ(shortestNumber(1.25), "1.25");
    EXPECT_EQ(shortestNumber(-0.5), "-0.5");
    EXPECT_EQ(shortestNumber(0.77), "0.77");
    EXPECT_EQ(quotedList({"a.jpg", "b (bản sao 2).jpg"}), "[\"a.jpg\", \"b (bản sao 2).jpg\"]");
    EXPECT_EQ(quotedList({}), "[]");
}

}  // namespace
}  // namespace velmora
