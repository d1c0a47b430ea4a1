#include "analysis/MaskCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace velmora {
namespace {

double mass(const Bitmap8& m) { return std::accumulate(m.data.begin(), m.data.end(), 0.0) / 255; }

TEST(MaskCanvas, ShapesCoverTheirExactArea) {
    MaskCanvas canvas(200, 100, 0);
    canvas.fillEllipse({60, 50}, {40, 20});
    EXPECT_NEAR(mass(canvas.bitmap()), 3.14159265 * 20 * 10, 3);
    MaskCanvas polygon(200, 100, 0);
    polygon.fillPolygon({{100.25, 20.5}, {140.25, 20.5}, {140.25, 50.5}, {100.25, 50.5}});
    EXPECT_NEAR(mass(polygon.bitmap()), 40 * 30, 0.5);
    MaskCanvas line(200, 100, 0);
    line.strokeLine({{20, 80}, {180, 80}}, 6, false);
    EXPECT_NEAR(mass(line.bitmap()), 160 * 6 + 3.14159265 * 9, 5) << "round ends";
    // y grows upwards: the line lies near the top rows.
    EXPECT_EQ(line.bitmap().row(20)[100], 255);
    EXPECT_EQ(line.bitmap().row(80)[100], 0);
}

TEST(MaskCanvas, SofteningOnlyRoundTheDrawingMatchesSofteningEverything) {
    for (const double sigma : {0.5, 3.0, 12.0}) {
        MaskCanvas near(300, 200, 255), wide(300, 200, 255);
        for (MaskCanvas* c : {&near, &wide}) {
            c->setLevel(0);
            c->fillEllipse({150, 100}, {30, 20});
            c->fillEllipse({8, 190}, {10, 10});  // cut by the picture's edge
        }
        wide.setLevel(255);
        wide.fillEllipse({290, 5}, {6, 6});  // white on white: marks the far corner drawn
        // OpenCV rounds a few pixels at the picture's edge one level apart when it blurs a part.
        const auto a = near.softened(sigma), b = wide.softened(sigma);
        int largest = 0;
        for (std::size_t i = 0; i < a->data.size(); ++i) largest = std::max(largest, std::abs(a->data[i] - b->data[i]));
        EXPECT_LE(largest, 1) << sigma;
    }
}

}  // namespace
}  // namespace velmora
