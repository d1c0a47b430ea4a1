/*
 * Each function starts from default BasicAdjustments, moves the fields that shape its look and
 * returns the result by value. The catalogue uses the same grade for several looks, so an edit
 * here can change both a colour look and a style look. The first number in a bands pair picks the
 * colour band, in the order the XMP reader uses: 1 is orange, 3 green, 5 blue. Curve points are
 * input and output levels in 0…1.
 */
#include "edit/looks/LookBuilding.h"

// The colour grades of the catalogue looks; the beauty looks pair them with retouch strengths.
namespace velmora {

using looks::bands;
using looks::curve;

BasicAdjustments Preset::clearGrade() {
    BasicAdjustments b;
    b.temperature = -4;
    b.exposure = 0.08;
    b.contrast = -2;
    b.highlights = -22;
    b.shadows = 16;
    b.whites = 8;
    b.blacks = 0;
    b.vibrance = 12;
    b.saturation = -2;
    b.hslSaturation = bands({{1, -3}, {3, -12}});
    b.hslLuminance = bands({{1, 3}, {3, 8}});
    // Lifts the middle, 0.4 to 0.44, while black and white stay fixed.
    b.curveMaster = curve({{0, 0}, {0.4, 0.44}, {1, 1}});
    return b;
}

BasicAdjustments Preset::koreanGrade() {
    BasicAdjustments b;
    b.temperature = -5;
    b.tint = 3;
    b.exposure = 0.05;
    b.contrast = -8;
    b.highlights = -26;
    b.shadows = 18;
    b.blacks = 3;
    b.vibrance = 6;
    b.saturation = -4;
    b.hslHue = bands({{1, -3}, {3, 12}});
    b.hslSaturation = bands({{1, -5}, {3, -20}, {5, -10}});
    b.hslLuminance = bands({{1, 4}, {3, 10}, {5, 6}});
    // Raises black to 0.02 and lowers white to 0.98, which gives a slightly faded range without
    // pure black or white.
    b.curveMaster = curve({{0, 0.02}, {0.5, 0.52}, {1, 0.98}});
    return b;
}

// Leaves grain unset on purpose of reuse: the film look adds it through withGrain, the film
// portrait style uses the grade as it is.
BasicAdjustments Preset::kodakGrade() {
    BasicAdjustments b;
    b.temperature = 9;
    b.tint = 3;
    b.contrast = 4;
    b.highlights = -18;
    b.shadows = 8;
    b.clarity = -3;
    b.vibrance = 8;
    b.saturation = 2;
    b.vignette = -10;
    b.hslHue = bands({{2, -10}, {3, -22}});
    b.hslSaturation = bands({{1, 6}, {3, -14}, {5, -4}});
    b.hslLuminance = bands({{1, 2}});
    b.curveMaster = curve({{0, 0.025}, {0.25, 0.23}, {0.75, 0.79}, {1, 0.97}});
    b.curveRed = curve({{0, 0}, {0.5, 0.52}, {1, 1}});
    // Blue is raised in the shadows, 0 to 0.04, and lowered in the highlights, 1 to 0.93, so darks
    // turn cooler and lights warmer.
    b.curveBlue = curve({{0, 0.04}, {0.5, 0.48}, {1, 0.93}});
    return b;
}

BasicAdjustments Preset::fujiGrade() {
    BasicAdjustments b;
    b.temperature = -4;
    b.tint = -3;
    b.contrast = 12;
    b.highlights = -15;
    b.shadows = 6;
    b.vibrance = 6;
    b.saturation = -2;
    b.hslHue = bands({{3, 18}, {4, -10}});
    b.hslSaturation = bands({{0, -10}, {3, -8}, {5, -18}});
    b.hslLuminance = bands({{1, 4}, {3, -8}, {5, -10}});
    b.curveMaster = curve({{0, 0.02}, {0.25, 0.21}, {0.75, 0.8}, {1, 0.98}});
    // Two points make a straight line: green 0 becomes 0.015, and the lift fades out towards 1.
    b.curveGreen = curve({{0, 0.015}, {1, 1}});
    b.curveBlue = curve({{0, 0.025}, {1, 0.97}});
    return b;
}

// Also the base of streetPortraitGrade, so edits to fields that function does not override reach
// looks 105, 205 and 206.
BasicAdjustments Preset::streetGrade() {
    BasicAdjustments b;
    b.temperature = -6;
    b.contrast = 18;
    b.highlights = -26;
    b.shadows = 10;
    b.blacks = -10;
    b.texture = 6;
    b.clarity = 12;
    b.dehaze = 5;
    b.vibrance = -4;
    b.saturation = -15;
    b.vignette = -15;
    b.hslSaturation = bands({{1, -4}, {2, -15}, {3, -25}});
    b.curveBlue = curve({{0, 0.05}, {0.5, 0.5}, {1, 0.97}});
    return b;
}

// Sets no curve; its contrast comes from the sliders alone. Band 5 gets more saturation and less
// luminance, which deepens blues.
BasicAdjustments Preset::daylightGrade() {
    BasicAdjustments b;
    b.temperature = 4;
    b.contrast = 12;
    b.highlights = -25;
    b.shadows = 15;
    b.whites = 8;
    b.blacks = -8;
    b.texture = 5;
    b.clarity = 8;
    b.dehaze = 5;
    b.vibrance = 15;
    b.hslSaturation = bands({{5, 10}});
    b.hslLuminance = bands({{1, 3}, {5, -8}});
    return b;
}

BasicAdjustments Preset::nightGrade() {
    BasicAdjustments b;
    b.temperature = -6;
    b.contrast = 15;
    b.highlights = -35;
    b.shadows = 20;
    b.blacks = -10;
    b.clarity = 5;
    b.dehaze = 5;
    b.vignette = -15;
    b.hslHue = bands({{1, -5}, {4, 10}, {5, -10}});
    b.hslSaturation = bands({{1, 5}, {5, 10}, {6, 15}, {7, 15}});
    b.curveRed = curve({{0, 0}, {0.6, 0.62}, {1, 1}});
    // The strongest blue lift of these grades: black goes to 0.08, the middle stays at 0.5 and
    // white drops to 0.95.
    b.curveBlue = curve({{0, 0.08}, {0.5, 0.5}, {1, 0.95}});
    return b;
}

BasicAdjustments Preset::weddingGrade() {
    BasicAdjustments b;
    b.temperature = 4;
    b.contrast = 0;
    b.highlights = -30;
    b.shadows = 12;
    b.whites = 4;
    b.vibrance = 10;
    b.saturation = 0;
    b.hslHue = bands({{3, 10}});
    b.hslSaturation = bands({{1, 3}, {3, -22}});
    // Band 1 is lowered here, while the other grades that set its luminance raise it.
    b.hslLuminance = bands({{1, -3}, {3, 12}, {4, 6}});
    b.curveMaster = curve({{0, 0.01}, {0.25, 0.26}, {0.75, 0.76}, {1, 1}});
    return b;
}

BasicAdjustments Preset::monoGrade() {
    BasicAdjustments b;
    b.contrast = 20;
    b.highlights = -15;
    b.shadows = 10;
    b.clarity = 10;
    // Removes the colour through saturation, the same value XMPPreset::parse writes for a
    // grayscale preset.
    b.saturation = -100;
    b.hslLuminance = bands({{0, 4}, {1, 5}});
    // An S curve adds to the contrast setting: 0.25 drops to 0.21 and 0.75 rises to 0.8.
    b.curveMaster = curve({{0, 0}, {0.25, 0.21}, {0.75, 0.8}, {1, 1}});
    return b;
}

}  // namespace velmora
