/*
 * Checks the pictures that EditOperations publishes for the edit view, the tint of the selected
 * mask and the heal visualisation, and how their background jobs end when the library goes. The
 * fixture writes a real JPEG, enters edit mode and lets the first render finish. New pictures
 * arrive asynchronously, so tests change some state and wait for a different picture, while
 * clearing one is expected to show at once.
 */
#include "EditingFixture.h"
#include "PhotoFixtures.h"

#include "WaitFor.h"
#include "library/EditModule.h"
#include "library/EditOperations.h"
#include "library/EditToolState.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoLoading.h"
#include "library/Rendering.h"

#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>

namespace velmora::test {
namespace {

class OverlaysTest : public EditingFixture {
protected:
    EditOperations& ops() { return *library->editOperations(); }
    void SetUp() override {
        EditingFixture::SetUp();
        writeJpegWithExif(folder / "photo.jpg", twoColourPicture(320, 200), {});
        photo = addPhoto("photo.jpg");
        open(photo);
        library->navigation()->enterEdit();
        // Waits for a preview with no render still running, so the tests start from a settled
        // state. A fatal failure here keeps the test body from running.
        ASSERT_TRUE(test::waitFor(
            [&] { return bool(library->rendering()->preview()) && !library->rendering()->rendering(); }, 20000));
        ASSERT_TRUE(photo->proxy && photo->analysis);
    }
    // Waits for the next overlay published after `change`.
    Rendering::Picture overlayAfter(const std::function<void()>& change) {
        // The new overlay is recognised by being another picture object, not by its pixels, so one
        // that looks the same still counts. On a timeout the current value is returned, possibly
        // null, which is why callers assert it.
        const Rendering::Picture before = ops().maskOverlay();
        change();
        EXPECT_TRUE(test::waitFor([&] { return ops().maskOverlay() && ops().maskOverlay() != before; }, 20000));
        return ops().maskOverlay();
    }
    // Takes x and y as fractions from 0 to 1 and reads the fourth of four bytes per pixel. In a
    // 320 × 200 bitmap, 0.5 and 0.45 give column 159 (from 159.5) and row 89 (from 89.55).
    static int alphaAt(const Bitmap& bitmap, double x, double y) {
        return bitmap.row(int(y * (bitmap.height - 1)))[std::size_t(x * (bitmap.width - 1)) * 4 + 3];
    }
    PhotoRef photo;
};

TEST_F(OverlaysTest, TheSelectedMaskShowsAsATintWhateverItsAmount) {
    library->editTools()->setEditTab(EditModule::Local);
    const auto full = overlayAfter([&] { ops().addMask(MaskComponent::Kind::Radial); });
    ASSERT_TRUE(full);
    EXPECT_EQ(full->width, 320);
    EXPECT_EQ(full->height, 200);
    // Half of 255 is about 128; the tolerance of 3 leaves room for rounding.
    EXPECT_NEAR(alphaAt(*full, 0.5, 0.45), 128, 3) << "inside the ellipse: half opacity";
    EXPECT_EQ(alphaAt(*full, 0.02, 0.98), 0) << "outside it: nothing";
    const std::uint8_t* centre = full->row(90) + 160 * 4;
    EXPECT_GT(centre[0], centre[1]) << "red";

    library->editTools()->setShowMask(true);
    const auto weak = overlayAfter([&] {
        ops().setMaskValue("amount", 0.2);
        // Setting a mask value switches the overlay off, so it is turned on again before waiting
        // for the picture.
        library->editTools()->setShowMask(true);
    });
    ASSERT_TRUE(weak);
    EXPECT_EQ(alphaAt(*weak, 0.5, 0.45), alphaAt(*full, 0.5, 0.45)) << "the amount does not dim the overlay";

    // Read without waiting: the overlay is cleared during the call that changes the selection.
    library->editTools()->setSelectedLocalID(Uuid::random());
    EXPECT_EQ(ops().maskOverlay(), nullptr) << "a selection that matches no mask clears it";
    library->editTools()->setEditTab(EditModule::Color);
    EXPECT_EQ(ops().maskOverlay(), nullptr);
}

TEST_F(OverlaysTest, TheHealVisualisationFollowsItsSwitchesAndLevel) {
    library->editTools()->setEditTab(EditModule::Retouch);
    ops().setHealVisualize(true);
    ops().setHealVisualizeLevel(1.5);
    ASSERT_TRUE(test::waitFor([&] { return ops().visualizeImage() != nullptr; }, 20000));
    const Rendering::Picture high = ops().visualizeImage();
    ops().setHealVisualizeLevel(1.0);
    // The level changed from 1.5 to 1.0, so a new picture is made even though its pixels come out
    // the same.
    ASSERT_TRUE(test::waitFor([&] { return ops().visualizeImage() != high; }, 20000));
    const Bitmap& one = *ops().visualizeImage();
    ASSERT_EQ(one.width, high->width);
    // Compares width × 4 bytes per row, which leaves out anything a row may hold beyond its
    // pixels.
    for (int y = 0; y < one.height; ++y)
        ASSERT_EQ(0, std::memcmp(one.row(y), high->row(y), std::size_t(one.width) * 4))
            << "levels above 1 count as 1, row " << y;

    library->editTools()->setRetouchTool(EditToolState::RetouchTool::Slim);
    ops().refreshVisualize();
    EXPECT_EQ(ops().visualizeImage(), nullptr) << "only the heal tool shows it";
}

// Overlay jobs run on the loading part's queues and post their pictures to the edit operations,
// which go before the loading part: the library stops those queues before any part goes, so a job
// under way never finds the operations gone.
TEST_F(OverlaysTest, AJobUnderWayEndsBeforeTheEditOperationsGo) {
    // Guards the three flags below, which the job, the releaser and the thread that destroys the
    // operations share.
    std::mutex mutex;
    std::condition_variable changed;
    bool started = false, released = false, operationsGone = false;
    std::atomic<bool> sawOperationsGone{false};
    // Without a receiver object the lambda runs directly in the thread that emits the signal, here
    // during library.reset().
    QObject::connect(&ops(), &QObject::destroyed, [&] {
        const std::lock_guard lock(mutex);
        operationsGone = true;
        changed.notify_all();
    });
    library->loading()->backgroundQueue().async([&] {
        std::unique_lock lock(mutex);
        started = true;
        changed.notify_all();
        changed.wait(lock, [&] { return released; });
        sawOperationsGone = operationsGone;
    });
    {
        std::unique_lock lock(mutex);
        // Makes sure the reset meets a job that is running and not one still waiting in the queue.
        changed.wait(lock, [&] { return started; });
    }
    // Releases the job once the operations are gone, or after a bound when the library waits for it.
    std::jthread releaser([&] {
        std::unique_lock lock(mutex);
        // Covers both outcomes. If the library waits for the job, the operations cannot go, the 2
        // seconds pass and the job records false; if the operations go first, the wait ends early
        // and the job records true. Without the bound, the correct order would hang.
        changed.wait_for(lock, std::chrono::seconds(2), [&] { return operationsGone; });
        released = true;
        changed.notify_all();
    });
    library.reset();
    releaser.join();
    EXPECT_FALSE(sawOperationsGone) << "the edit operations went while a job on the loading queue still ran";
}

}  // namespace
}  // namespace velmora::test
