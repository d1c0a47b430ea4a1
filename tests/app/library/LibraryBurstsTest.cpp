/*
 * Checks how frames shot in quick succession are grouped, marked as blurry, folded into stacks and
 * scored for sharpness. Photos are made from a name, a capture time in seconds, a sharpness score
 * and a lens. Refreshing the visible list applies the grouping: it sets the blurry marks and shows
 * one frame per folded burst. Measuring fills in missing scores in the background, batch by batch,
 * and each batch refreshes that list again.
 */
#include "LibraryFixture.h"
#include "WaitFor.h"
#include "library/BrowsingState.h"
#include "library/Culling.h"
#include "library/Library.h"
#include "library/PhotoCatalog.h"
#include "library/SelectionState.h"

#include <QTest>

#include <gmock/gmock.h>

#include <atomic>

namespace velmora {
namespace {

using testing::ElementsAre;

class BurstsTest : public test::LibraryFixture {
protected:
    std::vector<std::size_t> groupSizes(const std::vector<PhotoRef>& photos) {
        std::vector<std::size_t> sizes;
        for (const auto& group : Culling::bursts(photos)) sizes.push_back(group.size());
        return sizes;
    }
};

TEST_F(BurstsTest, ABurstIsAChainOfFramesOfOneCameraLensAndFocalLength) {
    const PhotoRef late = add({"d", 2.7}), a = add({"a", 0}), b = add({"b", 0.8}), c = add({"c", 1.6});
    // The input is out of order and the groups come back by time. Gaps of 0.8 s link a, b and c
    // although they span 1.6 s, since neighbours are compared; d follows 1.1 s later and stands
    // alone.
    const auto groups = Culling::bursts({late, a, b, c});
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_THAT(groups[0], ElementsAre(a, b, c));
    EXPECT_THAT(groups[1], ElementsAre(late));

    const PhotoRef other = add({"e", 10.5, {}, "85mm"}), bare = add({"f", 10.0, {}, std::nullopt});
    const PhotoRef bare2 = add({"g", 10.9, {}, std::nullopt});
    // These two are 0.5 s apart, so it is the lens that parts them. Below, two frames that both
    // lack lens and focal length count as equal.
    EXPECT_FALSE(Culling::sameBurst(*other, *bare));
    bare->meta->focal.reset();
    bare2->meta->focal.reset();
    EXPECT_TRUE(Culling::sameBurst(*bare, *bare2));

    const PhotoRef exact = add({"h", 1.0});
    EXPECT_TRUE(Culling::sameBurst(*a, *exact));  // exactly one second still counts
    const PhotoRef copy = add({"a copy", 0});
    copy->copyOf = a->id;
    // A copy has the capture time of its source, yet it must not form a burst with it.
    EXPECT_FALSE(Culling::sameBurst(*a, *copy));
    const PhotoRef undated = add({"u", std::nullopt});
    // Three photos give two groups, because a photo without a capture date belongs to none.
    EXPECT_EQ(groupSizes({a, undated, copy}), (std::vector<std::size_t>{1, 1}));
}

// In a burst the limit is 0.45 times the best score. A single frame is held to a fixed floor,
// which lies between the 100 that fails here and the 110 that passes. The pair of zeros needs that
// floor too: 0.45 × 0 is 0, and no score would be below it.
TEST_F(BurstsTest, BlurryMarksCompareWithTheSharpestFrameOrTheFloor) {
    const PhotoRef sharp = add({"a", 0, 300}), soft = add({"b", 0.5, 100}), okay = add({"c", 1.0, 140});
    const PhotoRef single = add({"d", 100, 100}), fine = add({"e", 200, 110});
    const PhotoRef zeroA = add({"f", 300, 0}), zeroB = add({"g", 300.5, 0});
    const PhotoRef failed = add({"h", 400, -1}), unmeasured = add({"i", 500});
    const PhotoRef undated = add({"j", std::nullopt, 5});
    // Both marks are set against what a judgement would give: the failed frame has to lose its
    // mark, while the undated one has to keep its mark despite a score of 5.
    failed->setBlurry(true);
    undated->setBlurry(false);
    library->browsing()->refreshVisible(false);
    EXPECT_FALSE(sharp->blurry());
    EXPECT_TRUE(soft->blurry());  // below 0.45 x 300 = 135
    EXPECT_FALSE(okay->blurry());
    EXPECT_TRUE(single->blurry());
    EXPECT_FALSE(fine->blurry());
    EXPECT_TRUE(zeroA->blurry());
    EXPECT_TRUE(zeroB->blurry());
    EXPECT_FALSE(failed->blurry());  // an old mark is cleared
    EXPECT_FALSE(unmeasured->blurry());
    EXPECT_FALSE(undated->blurry());  // no capture date: mark left as it was

    undated->setBlurry(true);
    library->browsing()->setFilter({.state = LibraryFilter::StateFilter::Blurry});
    EXPECT_EQ(library->browsing()->visible().size(), 4u);  // soft, single and the stacked zeros shown as one, undated
}

TEST_F(BurstsTest, StacksFoldBurstsIntoTheirBestFrame) {
    std::vector<PhotoRef> frames;
    for (int i = 0; i < 5; ++i) frames.push_back(add({"f" + std::to_string(i), i * 0.5, 200.0 + i}));
    const PhotoRef alone = add({"alone", 100});
    library->browsing()->refreshVisible(false);
    EXPECT_THAT(visibleIDs(), ElementsAre(frames[4]->id, alone->id));  // the sharpest represents
    EXPECT_EQ(library->culling()->stacks().at(frames[4]->id).size(), 5u);

    frames[2]->setFlag(PhotoFlag::Pick);
    // The current photo is moved out of the burst first, as a current frame would represent it.
    // The order of precedence is the current frame, then a pick, then the highest score.
    library->selectionState()->setCurrentID(alone->id);
    library->browsing()->refreshVisible(true);
    EXPECT_THAT(visibleIDs(), ElementsAre(frames[2]->id, alone->id));

    library->selectionState()->setCurrentID(frames[3]->id);
    library->browsing()->refreshVisible(true);
    EXPECT_THAT(visibleIDs(), ElementsAre(frames[3]->id, alone->id));

    // Unfolding shows all five frames beside the single one, hence 6; a second toggle folds them
    // again.
    library->culling()->toggleStack(frames[3]->id);
    EXPECT_EQ(visibleIDs().size(), 6u);
    library->culling()->toggleStack(frames[3]->id);
    EXPECT_THAT(visibleIDs(), ElementsAre(frames[3]->id, alone->id));
    library->culling()->toggleStack(alone->id);  // never represented a stack
    EXPECT_EQ(visibleIDs().size(), 2u);

    // Bursts are stacked only while sorting by capture date. Going back to that order with the
    // preference switched off leaves the stacks empty as well.
    library->browsing()->setSortKey(SortKey::Name);
    EXPECT_EQ(visibleIDs().size(), 6u);
    EXPECT_TRUE(library->culling()->stacks().empty());
    library->browsing()->setSortKey(SortKey::CaptureDate);
    Library::standardDefaults().setBoolean("stackBursts", false);
    library->browsing()->refreshVisible(true);
    EXPECT_EQ(visibleIDs().size(), 6u);
    EXPECT_TRUE(library->culling()->stacks().empty());
}

TEST_F(BurstsTest, WithoutScoresOrPicksTheFirstFrameRepresents) {
    const PhotoRef first = add({"a", 0}), second = add({"b", 0.5});
    library->browsing()->refreshVisible(false);
    // Cleared before the second refresh, because a current frame would represent the burst and
    // hide the rule for the first one.
    library->selectionState()->setCurrentID(std::nullopt);
    library->browsing()->refreshVisible(true);
    EXPECT_THAT(visibleIDs(), ElementsAre(first->id));
    EXPECT_EQ(library->culling()->stacks().at(first->id), (std::vector<Uuid>{first->id, second->id}));
}

TEST_F(BurstsTest, MeasurementScoresInBatchesAndPicksUpLateArrivals) {
    std::vector<PhotoRef> photos;
    for (int i = 0; i < 95; ++i) photos.push_back(add({"p" + std::to_string(i), i * 10.0}));
    add({"missing", 5000})->meta->sharpness = -1;  // failed before: never retried
    // Atomic because the measure function may run on worker threads while the test reads the
    // count.
    std::atomic<int> measured = 0;
    library->culling()->setSharpnessMeasure([&](const std::filesystem::path& file) -> std::optional<double> {
        ++measured;
        if (file.filename() == "p7") return std::nullopt;
        return 500.0;
    });
    int refreshes = 0;
    QObject::connect(library->browsing(), &BrowsingState::visibleChanged, [&] { ++refreshes; });
    library->culling()->measureSharpness();
    EXPECT_TRUE(library->culling()->sharpnessRunning());
    // Added while the run is under way. The second measureSharpness() call does nothing, so it is
    // the running pass that has to pick this photo up.
    const PhotoRef late = add({"late", 9000});
    library->culling()->measureSharpness();  // running: does nothing
    ASSERT_TRUE(test::waitFor([&] { return late->meta->sharpness.has_value(); }, 30000));
    ASSERT_TRUE(test::waitFor([&] { return !library->culling()->sharpnessRunning(); }, 30000));
    // 95 photos plus the late one; the photo already scored -1 is skipped. A measurement without a
    // result is stored as -1, so p7 will not be tried again either.
    EXPECT_EQ(measured.load(), 96);
    EXPECT_EQ(refreshes, 4);  // 40, 40, 15, then the late photo
    EXPECT_EQ(photos[7]->meta->sharpness, -1);
    EXPECT_EQ(photos[8]->meta->sharpness, 500);
    EXPECT_TRUE(library->catalog().savePending());
}

}  // namespace
}  // namespace velmora
