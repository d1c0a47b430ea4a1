/*
 * Builds the slider settings of fourteen looks, one Preset function per look. A function starts
 * from a default BasicAdjustments, overwrites the fields its look needs and returns the result by
 * value, so a field it leaves out keeps its default. Compound values go through two helpers: bands
 * turns sparse {band, value} pairs into eight-entry lists, and curve turns {input, output} points
 * into a tone curve. The functions take no input and share no state, so call order does not
 * matter; the number, name and category of a look are not set here.
 */
#include "edit/looks/LookBuilding.h"

// Film-stock emulations. Every look with grain uses roughness 55; only the tungsten stock glows.
namespace velmora {

using looks::bands;
using looks::curve;

BasicAdjustments Preset::portra160() {
    BasicAdjustments b;
    b.temperature = 6;
    b.tint = 2;
    b.contrast = -2;
    b.highlights = -22;
    b.shadows = 10;
    b.vibrance = 6;
    b.saturation = -3;
    b.hslHue = bands({{2, -6}, {3, -18}});
    b.hslSaturation = bands({{1, 4}, {3, -14}, {5, -6}});
    b.hslLuminance = bands({{1, 3}});
    // Input 0 comes out at 0.02 and input 1 at 0.97, so the curve gives neither pure black nor
    // pure white. From 0.3 to 0.75 it climbs 0.49 over 0.45, a slope of about 1.09, which keeps
    // the midtones from going flat.
    b.curveMaster = curve({{0, 0.02}, {0.3, 0.29}, {0.75, 0.78}, {1, 0.97}});
    b.extra.grain = 10;
    b.extra.grainSize = 20;
    b.extra.grainRoughness = 55;
    return b;
}

BasicAdjustments Preset::ektar100() {
    BasicAdjustments b;
    b.temperature = 3;
    b.contrast = 14;
    b.highlights = -15;
    b.blacks = -6;
    b.vibrance = 16;
    b.saturation = 4;
    // Band 5 gains 12 here and loses 8 in luminance below, so that colour gets deeper rather than
    // brighter.
    b.hslSaturation = bands({{0, 8}, {1, 4}, {5, 12}});
    b.hslLuminance = bands({{5, -8}});
    b.curveMaster = curve({{0, 0}, {0.25, 0.22}, {0.75, 0.79}, {1, 1}});
    b.extra.grain = 8;
    b.extra.grainSize = 18;
    b.extra.grainRoughness = 55;
    return b;
}

BasicAdjustments Preset::gold200() {
    BasicAdjustments b;
    b.temperature = 14;
    b.tint = 4;
    b.contrast = 10;
    b.highlights = -15;
    b.shadows = 6;
    b.vibrance = 6;
    b.saturation = 6;
    b.hslHue = bands({{2, -6}, {3, -15}});
    b.hslSaturation = bands({{2, 10}, {3, -6}, {5, -8}});
    b.curveMaster = curve({{0, 0.02}, {0.25, 0.23}, {0.5, 0.52}, {1, 0.97}});
    // Blue is raised by 0.03 at black but lowered at the middle (0.5 to 0.47) and at white (1 to
    // 0.92). Less blue means more yellow, so this adds to the warmth of temperature 14 from the
    // midtones up.
    b.curveBlue = curve({{0, 0.03}, {0.5, 0.47}, {1, 0.92}});
    b.extra.grain = 18;
    b.extra.grainSize = 25;
    b.extra.grainRoughness = 55;
    return b;
}

BasicAdjustments Preset::pro400h() {
    BasicAdjustments b;
    b.temperature = -3;
    b.tint = -2;
    b.exposure = 0.05;
    b.contrast = -4;
    b.highlights = -20;
    b.shadows = 12;
    b.vibrance = 4;
    b.saturation = -2;
    b.hslHue = bands({{3, 20}, {5, -8}});
    b.hslSaturation = bands({{1, -3}, {3, -10}, {5, -6}});
    b.hslLuminance = bands({{1, 3}, {3, 6}});
    b.curveMaster = curve({{0, 0.025}, {0.5, 0.52}, {1, 0.97}});
    // Two points suffice: green gains 0.015 at black and nothing at white, a tint that fades out
    // as tones get brighter.
    b.curveGreen = curve({{0, 0.015}, {1, 1}});
    b.extra.grain = 12;
    b.extra.grainSize = 20;
    b.extra.grainRoughness = 55;
    return b;
}

BasicAdjustments Preset::cinestill800t() {
    BasicAdjustments b;
    b.temperature = -16;
    b.tint = 1;
    b.contrast = 12;
    b.highlights = -22;
    b.shadows = 10;
    b.blacks = -4;
    b.vibrance = 6;
    b.saturation = 2;
    b.hslHue = bands({{0, 4}, {5, -10}});
    b.hslSaturation = bands({{0, 12}, {1, 6}, {5, 10}});
    // This look sets no master curve; the red and blue channel curves shape the tones. Red peaks
    // at 0.6 to 0.63 and returns to 1 at white, while blue ends at 0.95, so highlights turn warmer
    // against the cold temperature of -16.
    b.curveRed = curve({{0, 0}, {0.6, 0.63}, {1, 1}});
    b.curveBlue = curve({{0, 0.04}, {0.5, 0.52}, {1, 0.95}});
    b.extra.grain = 22;
    b.extra.grainSize = 30;
    b.extra.grainRoughness = 55;
    b.extra.glow = 10;
    b.extra.halation = 45;
    return b;
}

BasicAdjustments Preset::hp5() {
    BasicAdjustments b;
    b.contrast = 16;
    b.highlights = -12;
    b.shadows = 8;
    b.blacks = -4;
    // Removes the colour, so the luminance bands below decide how light the grey of a hue becomes.
    // That needs the original hues to be still known when the bands are applied.
    b.saturation = -100;
    b.hslLuminance = bands({{0, 3}, {1, 5}});
    b.curveMaster = curve({{0, 0.015}, {0.5, 0.5}, {1, 0.98}});
    b.extra.grain = 26;
    b.extra.grainSize = 30;
    b.extra.grainRoughness = 55;
    return b;
}

BasicAdjustments Preset::triX() {
    BasicAdjustments b;
    b.contrast = 28;
    b.whites = 6;
    b.blacks = -12;
    b.clarity = 8;
    b.saturation = -100;
    b.hslLuminance = bands({{0, 2}, {1, 4}, {5, -10}});
    // The ends stay fixed while 0.25 drops to 0.2 and 0.75 rises to 0.8: a midtone slope of 1.2,
    // on top of the contrast slider at 28.
    b.curveMaster = curve({{0, 0}, {0.25, 0.2}, {0.75, 0.8}, {1, 1}});
    b.extra.grain = 32;
    b.extra.grainSize = 32;
    b.extra.grainRoughness = 55;
    return b;
}

BasicAdjustments Preset::classicChrome() {
    BasicAdjustments b;
    b.temperature = -2;
    b.contrast = 12;
    b.highlights = -18;
    b.shadows = -4;
    b.blacks = -4;
    b.vibrance = -4;
    b.saturation = -18;
    b.hslHue = bands({{0, 4}, {3, -12}, {5, -8}});
    b.hslSaturation = bands({{0, -12}, {1, -6}, {3, -18}, {5, -22}});
    b.hslLuminance = bands({{3, -6}, {5, -14}});
    b.curveMaster = curve({{0, 0.02}, {0.25, 0.2}, {0.75, 0.8}, {1, 0.98}});
    // Hue and Sat work as pairs: the hue picks the toning colour, the strength beside it how much
    // is mixed in. Cool shadows at 195 face warm highlights at 45.
    b.extra.shadowsHue = 195;
    b.extra.shadowsSat = 10;
    b.extra.highHue = 45;
    b.extra.highSat = 6;
    b.extra.grain = 8;
    b.extra.grainSize = 18;
    b.extra.grainRoughness = 55;
    return b;
}

BasicAdjustments Preset::classicNeg() {
    BasicAdjustments b;
    b.tint = 3;
    b.contrast = 18;
    b.highlights = -22;
    b.shadows = 4;
    b.blacks = -6;
    b.saturation = -12;
    b.hslHue = bands({{0, -4}, {2, -8}, {3, 18}});
    b.hslSaturation = bands({{0, 8}, {3, -15}, {5, -6}});
    b.curveMaster = curve({{0, 0.03}, {0.3, 0.26}, {0.75, 0.8}, {1, 0.96}});
    // The middle is pinned at 0.5, so blue rises in the shadows and falls in the highlights
    // without shifting mid grey. The toning below pulls the same way, with 185 against 25.
    b.curveBlue = curve({{0, 0.05}, {0.5, 0.5}, {1, 0.93}});
    b.extra.shadowsHue = 185;
    b.extra.shadowsSat = 18;
    b.extra.highHue = 25;
    b.extra.highSat = 12;
    b.extra.grain = 14;
    b.extra.grainSize = 22;
    b.extra.grainRoughness = 55;
    return b;
}

BasicAdjustments Preset::velvia() {
    BasicAdjustments b;
    b.contrast = 16;
    b.highlights = -12;
    b.blacks = -8;
    b.vibrance = 18;
    b.saturation = 14;
    b.hslSaturation = bands({{0, 6}, {3, 14}, {5, 16}, {6, 10}});
    // Bands 3 and 5 also gain 14 and 16 in saturation; darkening them keeps the stronger colour
    // dense.
    b.hslLuminance = bands({{3, -6}, {5, -10}});
    b.curveMaster = curve({{0, 0}, {0.25, 0.21}, {0.75, 0.8}, {1, 1}});
    return b;
}

BasicAdjustments Preset::astia() {
    BasicAdjustments b;
    b.temperature = 2;
    b.contrast = -4;
    b.highlights = -16;
    b.shadows = 10;
    b.vibrance = 6;
    b.saturation = 4;
    b.hslSaturation = bands({{1, -4}, {5, 10}});
    b.hslLuminance = bands({{1, 6}, {2, 4}});
    b.curveMaster = curve({{0, 0.01}, {0.5, 0.51}, {1, 0.99}});
    return b;
}

BasicAdjustments Preset::eterna() {
    BasicAdjustments b;
    b.contrast = -16;
    b.highlights = -28;
    b.shadows = 20;
    b.vibrance = -4;
    b.saturation = -24;
    b.hslHue = bands({{3, 10}});
    b.hslSaturation = bands({{0, -8}, {3, -12}});
    // Output runs from 0.05 to 0.94, a range of 0.89, with 0.5 unchanged. The negative contrast,
    // lowered highlights and raised shadows flatten the picture further.
    b.curveMaster = curve({{0, 0.05}, {0.5, 0.5}, {1, 0.94}});
    b.extra.shadowsHue = 190;
    b.extra.shadowsSat = 14;
    b.extra.highHue = 40;
    b.extra.highSat = 5;
    b.extra.grain = 6;
    b.extra.grainSize = 16;
    b.extra.grainRoughness = 55;
    return b;
}

BasicAdjustments Preset::nostalgicNeg() {
    BasicAdjustments b;
    b.temperature = 8;
    b.tint = 2;
    b.contrast = -2;
    b.highlights = -18;
    b.shadows = 10;
    b.saturation = -4;
    b.hslHue = bands({{2, -6}, {3, -10}});
    b.hslSaturation = bands({{2, 6}, {3, -8}});
    b.curveMaster = curve({{0, 0.03}, {0.5, 0.52}, {1, 0.96}});
    // Both toning hues are warm, 30 and 38, so this is no warm and cool split; the strengths 6 and
    // 20 put most of the colour in the highlights.
    b.extra.shadowsHue = 30;
    b.extra.shadowsSat = 6;
    b.extra.highHue = 38;
    b.extra.highSat = 20;
    b.extra.grain = 12;
    b.extra.grainSize = 22;
    b.extra.grainRoughness = 55;
    return b;
}

BasicAdjustments Preset::acros() {
    BasicAdjustments b;
    b.contrast = 18;
    b.highlights = -10;
    b.shadows = 4;
    b.blacks = -6;
    b.clarity = 4;
    b.saturation = -100;
    // With colour removed, bands 0 and 5 end up 32 points apart (10 against -22), which separates
    // hues that would otherwise give similar greys.
    b.hslLuminance = bands({{0, 10}, {1, 8}, {4, -10}, {5, -22}});
    b.curveMaster = curve({{0, 0.01}, {0.25, 0.22}, {0.75, 0.79}, {1, 1}});
    b.extra.grain = 14;
    b.extra.grainSize = 14;
    b.extra.grainRoughness = 55;
    return b;
}

}  // namespace velmora
