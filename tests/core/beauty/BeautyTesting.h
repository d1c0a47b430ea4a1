#pragma once

// A synthetic portrait for the beauty stages: a skin ellipse on a grey-blue ground with landmarks,
// dark 6-pixel spots, a red blotch and thin dark creases; and reading single pixels.

#include "../render/MaskTesting.h"
#include "PixelTesting.h"
#include "analysis/PhotoAnalysis.h"
#include "edit/BeautySettings.h"
#include "image/Render.h"
#include "render/kernels/KernelMath.h"

#include <cmath>
#include <memory>
#include <vector>

namespace velmora::test {

inline float4 pixelAt(const Image& image, int x, int y) {
    const PixelBuffer b = render(image, Rect{double(x), double(y), 1, 1});
    return b.view().row(y)[x];
}

// Gamma-2.2 luma of a linear pixel, as the spot detection measures it.
inline float lumaOf(float4 p) { return kernels::L601(kernels::gam(p.rgb())); }

struct Portrait {
    static constexpr int kSide = 240;
    static constexpr double kCx = 120, kCy = 120, kRx = 70, kRy = 90;  // the skin ellipse, rows from the top
    // Spot centres (column, row from the top), away from the features.
    static inline const std::vector<std::pair<int, int>> kSpots{{95, 120}, {145, 120}, {100, 150}, {142, 152}};
    static constexpr int kBlotchX = 120, kBlotchTop = 105;

    static bool inSkin(double x, double top) {
        const double u = (x + 0.5 - kCx) / kRx, v = (top + 0.5 - kCy) / kRy;
        return u * u + v * v <= 1;
    }
    static float4 linear(float r, float g, float b) {
        return {std::pow(r, 2.2f), std::pow(g, 2.2f), std::pow(b, 2.2f), 1};
    }

    Image image;
    PhotoAnalysis analysis;

    Portrait() {
        image = picture(kSide, kSide, [](int x, int top) {
            if (!inSkin(x, top)) return linear(0.35f, 0.40f, 0.45f);
            for (const auto& [sx, st] : kSpots)
                if (std::hypot(x + 0.5 - sx, top + 0.5 - st) <= 3) return linear(0.62f, 0.44f, 0.37f);
            if (std::hypot(x + 0.5 - kBlotchX, top + 0.5 - kBlotchTop) <= 7) return linear(0.86f, 0.56f, 0.50f);
            // Thin dark creases under the eyes.
            if ((top == 100 || top == 101) && ((x > 80 && x < 108) || (x > 132 && x < 160)))
                return linear(0.70f, 0.53f, 0.45f);
            return linear(0.80f, 0.62f, 0.52f);
        });
        analysis.skinMask = maskOf(kSide, kSide, [](int x, int top) { return inSkin(x, top); });
        analysis.skinRect = {50.0 / kSide, 30.0 / kSide, 140.0 / kSide, 180.0 / kSide};
        PhotoAnalysis::Face face;
        face.bounds = {50.0 / kSide, 30.0 / kSide, 140.0 / kSide, 180.0 / kSide};
        const auto at = [](double x, double top) { return PointD{x / kSide, 1 - top / kSide}; };
        face.leftEye = at(95, 88);
        face.rightEye = at(145, 88);
        face.mouth = at(120, 180);
        face.nose = at(120, 130);
        analysis.faces.push_back(face);
    }

    // Gamma luma contrast of a spot in rendered pixels: the clear skin around it minus its centre.
    static double spotContrast(const PixelBuffer& pixels, int sx, int top) {
        const int y = kSide - 1 - top;
        const auto luma = [&](int x, int row) { return lumaOf(pixels.view().row(row)[x]); };
        const int offsets[4][2] = {{9, 0}, {-9, 0}, {0, 9}, {0, -9}};
        double ring = 0;
        for (const auto& o : offsets) ring += luma(sx + o[0], y + o[1]);
        return ring / 4 - luma(sx, y);
    }
    static float4 at(const PixelBuffer& pixels, int x, int top) { return pixels.view().row(kSide - 1 - top)[x]; }
};

// Beauty settings with every slider off: a test turns on what it exercises.
inline BeautySettings beautyOff() {
    BeautySettings s;
    s.blemish = s.redness = s.darkCircles = s.eyeBags = s.crowsFeet = s.foreheadLines = s.smileLines = 0;
    s.skinSmooth = s.skinTexture = s.evenTone = s.shine = s.eyeBrighten = s.teethWhiten = 0;
    return s;
}

}  // namespace velmora::test
