// The client window: the current photo's best picture on black, the placeholder without one, and
// the open flag the session panel's client-screen switch shows.
#include "ShellTesting.h"
#include "TestLibrary.h"
#include "kit/WindowActions.h"
#include "library/Library.h"
#include "library/PhotoCatalog.h"
#include "library/SelectionState.h"
#include "shell/ClientPictureState.h"
#include "util/UserDefaults.h"

#include <QTest>

namespace velmora {
namespace {

using test::appOptions;
using test::child;
using ui::ClientPictureState;

// Gives a null pointer when the allocation fails; otherwise the bitmap is moved, not copied, into
// shared read-only ownership.
std::shared_ptr<const Bitmap> bitmap(int width, int height) {
    auto made = Bitmap::allocate(width, height, PixelFormat::RGBA8, std::nullopt);
    return made ? std::make_shared<const Bitmap>(std::move(*made)) : nullptr;
}

// The stored switch outlives a single test, so it is removed on both sides: before, against a
// value left by an earlier run, and after, so that later tests do not inherit it.
class ClientWindowTest : public testing::Test {
protected:
    void SetUp() override { UserDefaults::shared().remove("clientWindow"); }
    void TearDown() override { UserDefaults::shared().remove("clientWindow"); }
};

TEST_F(ClientWindowTest, ThePictureFallsBackFromBeforeToThumbnailToNone) {
    // Declared before the state, so the library is still alive when the state that points to it is
    // destroyed.
    const test::TestLibrary held = test::makeTestLibrary();
    Library& library = *held;
    ClientPictureState state;
    state.setLibrary(&library);
    EXPECT_EQ(state.source(), ClientPictureState::Source::None) << "no current photo";

    auto photo = std::make_shared<PhotoItem>(Uuid::random(), "/nowhere/A.JPG", EditSettings::neutral(), false);
    library.catalog().registerPhoto(photo);
    library.selectionState()->setCurrentID(photo->id);
    EXPECT_EQ(state.source(), ClientPictureState::Source::None) << "a current photo with no image yet";
    EXPECT_TRUE(state.picture().empty());

    // The spy starts after the photo became current, so that change cannot satisfy the count
    // below.
    QSignalSpy changed(&state, &ClientPictureState::pictureChanged);
    auto thumbnail = std::make_shared<RgbImage>(48, 32);
    photo->setThumbnail(thumbnail);
    EXPECT_GE(changed.count(), 1) << "the photo's own change redraws the window";
    EXPECT_EQ(state.source(), ClientPictureState::Source::Thumbnail);
    // The images differ in width, 48 against 60 below, so the width proves which one is returned.
    EXPECT_EQ(state.picture().width(), 48);

    photo->before = bitmap(60, 40);
    EXPECT_EQ(state.source(), ClientPictureState::Source::Before) << "the unedited image before the thumbnail";
    EXPECT_EQ(state.picture().width(), 60);

    // The photo still has both images; without a current photo neither may be shown.
    library.selectionState()->setCurrentID(std::nullopt);
    EXPECT_EQ(state.source(), ClientPictureState::Source::None);
}

TEST_F(ClientWindowTest, ClosingTheWindowTurnsTheSwitchOffAndTheSwitchOpensIt) {
    VelmoraApp app(appOptions());
    ASSERT_TRUE(app.start());
    ui::WindowActions::shared().open(QStringLiteral("client"));
    QQuickWindow* client = app.clientWindow();
    ASSERT_NE(client, nullptr);
    EXPECT_TRUE(client->isVisible());
    EXPECT_TRUE(child(client, "clientPlaceholder")->isVisible()) << "nothing to show yet";
    EXPECT_FALSE(child(client, "clientPicture")->isVisible());
    test::saveScreenshot(client, "shell-client-window-placeholder");

    // Stored as true first, so the false read below can only come from closing the window.
    UserDefaults::shared().setBoolean("clientWindow", true);
    client->close();
    EXPECT_FALSE(client->isVisible());
    // The fallback is true, so a key that was merely missing would fail this check.
    EXPECT_FALSE(UserDefaults::shared().boolean("clientWindow", true)) << "closing stores false";

    // Closing hides the window without destroying it: the same pointer must become visible again.
    ui::WindowActions::shared().open(QStringLiteral("client"));
    EXPECT_TRUE(client->isVisible());
    ui::WindowActions::shared().dismiss(QStringLiteral("client"));
    EXPECT_FALSE(client->isVisible());
    ui::WindowActions::shared().open(QStringLiteral("settings"));
    EXPECT_EQ(app.settingsWindow(), nullptr) << "only the client window answers to its name";
}

}  // namespace
}  // namespace velmora
