/*
 * Checks the state behind the curve bar on a real catalogue photo, without loading any QML. SetUp
 * makes the first visible photo current and hands the bar the library's selection and editing
 * objects. The tests then pick a channel, call an action and compare either the bar's answers or
 * the photo's whole settings.
 */
#include "CatalogViewFixture.h"
#include "edit/ToneCurve.h"
#include "library/BrowsingState.h"
#include "library/Editing.h"
#include "library/Library.h"
#include "library/PhotoItem.h"
#include "library/SelectionState.h"
#include "phone/CurveBarState.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using ui::CurveBarState;

class CurveBarStateTest : public CatalogViewFixture {
protected:
    void SetUp() override {
        CatalogViewFixture::SetUp();
        browse(wedding);
        const auto photos = library->browsing()->visible();
        // An assertion, because photos[0] below needs at least one visible photo.
        ASSERT_FALSE(photos.empty());
        photo = photos[0];
        library->selectionState()->setCurrentID(photo->id);
        bar.setSelectionState(library->selectionState());
        bar.setEditing(library->editing());
    }

    PhotoRef photo;
    CurveBarState bar;
};

TEST_F(CurveBarStateTest, ChannelsMapToTheirCurveAndHistogramSeries) {
    // The two numberings differ: the bar's channel 0 is the master curve, whose histogram is
    // series 3, while red, green and blue are channels 1 to 3 but series 0 to 2.
    const struct {
        int channel;
        const char* path;
        int histogram;
    } cases[] = {
        {0, "basic.curveMaster", 3}, {1, "basic.curveRed", 0}, {2, "basic.curveGreen", 1}, {3, "basic.curveBlue", 2}};
    for (const auto& c : cases) {
        bar.setChannel(c.channel);
        EXPECT_EQ(bar.path(), c.path);
        EXPECT_EQ(bar.histogramChannel(), c.histogram) << c.path;
    }
    // The loop leaves channel 3 chosen, and the call with 4 must not change that.
    bar.setChannel(4);
    EXPECT_EQ(bar.channel(), 3) << "a channel out of range is ignored";
    EXPECT_EQ(bar.presetNames().size(), 5);
}

TEST_F(CurveBarStateTest, PresetAndResetWriteTheChosenCurveAlone) {
    const auto& presets = ToneCurve::presets();
    ASSERT_EQ(presets.size(), 5u);
    // Blue gets a preset curve first, so the later reset has something to undo and a preset on red
    // has a neighbour it could disturb.
    EditSettings blueFirst = photo->settings();
    blueFirst.basic.curveBlue = presets[1].points;
    library->editing()->setSettings(blueFirst, photo);

    const EditSettings before = photo->settings();
    bar.setChannel(1);
    bar.applyPreset(2);
    // The expectation is the full settings with one curve replaced, so a write to any other field
    // fails the comparison. It is carried on through the later steps.
    EditSettings expected = before;
    expected.basic.curveRed = presets[2].points;
    EXPECT_EQ(photo->settings(), expected) << "a preset on red changes only the red curve";

    bar.setChannel(3);
    bar.reset();
    expected.basic.curveBlue = ToneCurve::identity();
    EXPECT_EQ(photo->settings(), expected) << "reset on blue leaves red as it was";

    bar.applyPreset(9);
    EXPECT_EQ(photo->settings(), expected) << "no such preset: nothing written";
}

}  // namespace
}  // namespace velmora::test
