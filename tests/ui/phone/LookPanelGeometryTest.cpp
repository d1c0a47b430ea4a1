/*
 * Checks the looks panel's sizes and the illustration's offset as pure arithmetic, comparing
 * tables of worked results with a small tolerance.
 */
#include "phone/LookPanelGeometry.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// The cell widths fit margins of 16 and gaps of 10: 390 - 32 - 3 * 10 = 328, and a quarter of that
// is 82. The slider adds 38 to the height. The height is at least the content's and at most half
// the screen; on the tall screen it is 1366 / 3 - 46 = 409.3333.
TEST(LookPanelGeometryTest, HeightColumnsAndCellsOfScreenSizes) {
    const struct {
        double width, height;
        bool slider;
        int columns;
        double cell, panel;
        const char* why;
    } cases[] = {
        {390, 844, true, 4, 82, 297, "phone with the strength slider"},
        {390, 844, false, 4, 82, 259, "phone without it"},
        {320, 568, true, 3, 89.3333, 284, "the content passes half the height: half it is"},
        {1024, 1366, true, 11, 81.0909, 409.3333, "a tall screen: a third less the bar"},
        {60, 500, false, 1, 28, 205, "narrower than one column: still one"},
        {390, 600, false, 4, 82, 259, "a short screen: the floor of 184 is below the content"},
    };
    for (const auto& c : cases) {
        const ui::LookPanelGeometry g = ui::lookPanelGeometry(c.width, c.height, c.slider);
        EXPECT_EQ(g.columns, c.columns) << c.why;
        EXPECT_NEAR(g.cell, c.cell, 1e-3) << c.why;
        EXPECT_NEAR(g.height, c.panel, 1e-3) << c.why;
    }
}

// The point of interest is aimed at 42 % of the frame, then the offset is limited so the picture
// covers the frame. With interest at the bottom, 96.6 - 537 = -440.4 would leave a gap, so it
// stops at 230 - 537 = -307.
TEST(LookPanelGeometryTest, ArtKeepsItsPointOfInterestWithoutGaps) {
    const struct {
        double width, height, focusY, aspect, y;
        const char* why;
    } cases[] = {
        {358, 230, 0.375, 1.5, -104.775, "the feed's edit card"},
        {100, 400, 0.375, 1.5, 0, "frame taller than the picture: it stays at the top"},
        {358, 230, 0, 1.5, 0, "interest at the top edge: never moved down"},
        {358, 230, 1, 1.5, 230 - 537, "interest at the bottom: no gap below the picture"},
    };
    for (const auto& c : cases) EXPECT_NEAR(ui::artPhotoY(c.width, c.height, c.focusY, c.aspect), c.y, 1e-9) << c.why;
}

}  // namespace
}  // namespace velmora::test
