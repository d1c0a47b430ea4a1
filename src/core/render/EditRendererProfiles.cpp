// Calibration (a primaries matrix and a shadow tint) and the colour profiles, which are 48³
// colour cubes built on the CPU and kept in a process-wide single-entry cache.

#include "render/EditRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora {

namespace {

using Color = EditRenderer::Color;

// The weights add up to 1, so a grey with all channels at v has luminance v, and `saturated`
// leaves greys unchanged whatever k is.
double luminance(const Color& c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; }

// Saturation scaled by k around the colour's own luminance.
Color saturated(const Color& c, double k) {
    // k = 0 gives plain grey and k = 1 the colour itself; above 1 a channel can leave 0..1, and
    // nothing is clamped here.
    const double y = luminance(c);
    return {y + (c.r - y) * k, y + (c.g - y) * k, y + (c.b - y) * k};
}

// Each channel mixed with its smoothstep by k (negative k flattens).
double curve(double v, double k) { return v + (v * v * (3 - 2 * v) - v) * k; }
// 0, 0.5 and 1 stay put for every k. With k = 0.32, 0.25 has smoothstep 0.15625 and drops to 0.22.
Color curve(const Color& c, double k) { return {curve(c.r, k), curve(c.g, k), curve(c.b, k)}; }

Color scaledPlus(const Color& c, double scale, const Color& offset) {
    return {scale * c.r + offset.r, scale * c.g + offset.g, scale * c.b + offset.b};
}

// Hue lies in [0, 1) and stays 0 for greys, which have no hue of their own.
struct Hsv {
    double hue = 0;  // turns
    double saturation = 0;
    double value = 0;
};

Hsv hsv(const Color& c) {
    const double hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b}), d = hi - lo;
    Hsv out;
    // Near-greys skip the hue, because dividing by a tiny d would blow noise up into an arbitrary
    // angle.
    if (d > 0.000001) {
        double h = 0;
        // The exact comparison is sound, since hi is a copy of one of the channels. This branch
        // goes negative when blue exceeds green.
        if (c.r == hi) h = std::fmod((c.g - c.b) / d, 6);
        else if (c.g == hi) h = (c.b - c.r) / d + 2;
        else h = (c.r - c.g) / d + 4;
        // Adding a turn and dropping the whole part wraps negative hues: h = -1 gives 0.833 turns,
        // which is 300°.
        const double turns = h / 6 + 1;
        out.hue = turns - std::floor(turns);
    }
    out.saturation = hi > 0 ? d / hi : 0;
    out.value = hi;
    return out;
}

// The grey of the black-and-white mix: luminance lifted or lowered by the bands the hue falls in.
double mono(const Color& c, const std::vector<double>& grayMix) {
    // Both in degrees: a band weighs 1 at its centre and falls in a straight line to 0 at `width`
    // away.
    struct Band {
        double centre, width;
    };
    static constexpr Band kBands[8] = {{0, 32},   {30, 32},  {60, 32},  {120, 50},
                                       {180, 50}, {240, 50}, {280, 32}, {320, 32}};
    const Hsv h = hsv(c);
    const double degrees = h.hue * 360;
    double w = 0;
    // A stored mix of another length: missing bands weigh nothing, extra ones are ignored.
    const std::size_t bands = std::min<std::size_t>(8, grayMix.size());
    for (std::size_t i = 0; i < bands; ++i) {
        const double apart = std::fabs(degrees - kBands[i].centre);
        // The shorter way round the circle. Hue 350° is 10° from the band at 0, not 350°, and so
        // weighs 1 - 10/32 = 0.6875 there.
        const double delta = std::min(apart, 360 - apart);
        w += std::max(0.0, 1 - delta / kBands[i].width) * grayMix[i] / 100;
    }
    // The saturation factor keeps greys out of the mix. Pure green with its band at -50 has w =
    // -0.5 and becomes 0.7152 * 0.55 = 0.393.
    return std::clamp(luminance(c) * (1 + 0.9 * h.saturation * w), 0.0, 1.0);
}

Profile profileOf(std::int64_t raw) { return profileFromRaw(raw).value_or(Profile::Standard); }

// `key` describes the settings `cube` was built from; read or change either one only while holding
// `lock`.
struct ProfileCache {
    std::mutex lock;
    std::vector<double> key;
    Image cube;
};

// EditRenderer's profileCache with its profileLock: one per process, made on first use.
ProfileCache& profileCache() {
    static ProfileCache cache;
    return cache;
}

// NaN is tested first because clamping would pass it through into the cube.
float unitChannel(double v) { return std::isnan(v) ? 0.0f : float(std::clamp(v, 0.0, 1.0)); }

// Pixel (r, g + 48·b) holds entry (r, g, b): the pixels, row after row, are the cube's bytes.
Image buildProfileCube(const BasicExtras& extra) {
    constexpr int n = EditRenderer::kProfileCubeSize;
    const Profile profile = profileOf(extra.profile);
    // An amount of 0 gives an identity cube and 100 the full profile. Monochrome profiles ignore
    // the amount, so they are never mixed with colour.
    const double l = isMonochrome(profile) ? 1 : extra.profileAmount / 100;
    PixelBuffer pixels(Rect{0, 0, double(n), double(n) * n});
    // Red runs fastest, then green, then blue, the order the cube filter reads. Entry (1, 2, 3)
    // lands on pixel (1, 146).
    for (int bi = 0; bi < n; ++bi)
        for (int gi = 0; gi < n; ++gi)
            for (int ri = 0; ri < n; ++ri) {
                const Color q{ri / double(n - 1), gi / double(n - 1), bi / double(n - 1)};
                const Color f = EditRenderer::profileColor(profile, q, extra.grayMix);
                pixels(ri, gi + n * bi) = {unitChannel(q.r + l * (f.r - q.r)), unitChannel(q.g + l * (f.g - q.g)),
                                           unitChannel(q.b + l * (f.b - q.b)), 1};
            }
    return Image::fromPixels(std::move(pixels));
}

}  // namespace

// Results may leave 0..1; `buildProfileCube` clamps them after mixing in the amount. Only the two
// monochrome profiles read grayMix.
EditRenderer::Color EditRenderer::profileColor(Profile profile, const Color& q, const std::vector<double>& grayMix) {
    switch (profile) {
    case Profile::Standard: return q;
    // Scale and offset come last, so they set the end points: black becomes (0.012, 0.01, 0.008)
    // and white (0.997, 0.995, 0.993).
    case Profile::Portrait: return scaledPlus(curve(saturated(q, 0.93), 0.12), 0.985, {0.012, 0.01, 0.008});
    case Profile::Vivid: return curve(saturated(q, 1.22), 0.32);
    case Profile::Landscape: {
        Color c = saturated(q, 1.08);
        const double hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
        // Testing hi > 0 first avoids dividing by zero on black. Colours of 5% saturation or less
        // skip the hue-dependent boost.
        if (hi > 0 && (hi - lo) / hi > 0.05) {
            const double degrees = hsv(c).hue * 360;
            if (degrees > 70 && degrees < 260) c = saturated(c, 1.12);  // greens, cyans, blues
        }
        return curve(c, 0.22);
    }
    case Profile::Neutral: return scaledPlus(curve(saturated(q, 0.88), -0.3), 0.96, {0.03, 0.03, 0.03});
    case Profile::Monochrome: {
        const double m = curve(mono(q, grayMix), 0.08);
        return {m, m, m};
    }
    case Profile::MonoContrast: {
        const double m = curve(curve(mono(q, grayMix), 0.45), 0.2);
        return {m, m, m};
    }
    case Profile::WarmFilm: {
        const Color c = curve(saturated(q, 0.9), 0.18);
        const double y = luminance(c);
        // The tint grows with luminance, so black receives only the offset. White's red reaches
        // 1.025 * 0.95 + 0.04 = 1.014 and relies on the later clamp.
        return scaledPlus({c.r + 0.025 * y, c.g + 0.005 * y, c.b - 0.03 * y}, 0.95, {0.04, 0.035, 0.03});
    }
    }
    return q;
}

// Column k is where primary k ends up, and each row builds one output channel. With all shifts at
// zero the result is the identity.
EditRenderer::Matrix3 EditRenderer::calibrationMatrix(const BasicExtras& extra) {
    const double shifts[3][2] = {
        {extra.redHue, extra.redSat}, {extra.greenHue, extra.greenSat}, {extra.blueHue, extra.blueSat}};
    const double root3 = std::sqrt(3.0), u = 1 / root3;
    Matrix3 m{};
    for (int k = 0; k < 3; ++k) {
        const double p[3] = {k == 0 ? 1.0 : 0.0, k == 1 ? 1.0 : 0.0, k == 2 ? 1.0 : 0.0};
        const double y = 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2];
        // Only the offset from the primary's own luminance is turned and scaled; y is added back
        // afterwards.
        const double s[3] = {p[0] - y, p[1] - y, p[2] - y};
        // Rodrigues' rotation about the grey axis; ±100 turns the primary by π/7.
        const double theta = shifts[k][0] / 100 * std::numbers::pi / 7;
        // Taken as offset × axis, which sets the direction: a positive red hue shift adds blue and
        // takes away green.
        const double cross[3] = {(s[1] - s[2]) / root3, (s[2] - s[0]) / root3, (s[0] - s[1]) / root3};
        const double along = u * (s[0] + s[1] + s[2]);
        // A saturation shift of 100 gives a gain of 1.6, and -100 gives 0.4.
        const double gain = 1 + 0.6 * shifts[k][1] / 100;
        for (int i = 0; i < 3; ++i) {
            const double turned =
                s[i] * std::cos(theta) + cross[i] * std::sin(theta) + u * along * (1 - std::cos(theta));
            m[std::size_t(i)][std::size_t(k)] = y + gain * turned;
        }
    }
    for (auto& row : m) {
        // Equal inputs come out multiplied by the row sum, so all three sums must be 1. A sum near
        // zero is left undivided.
        const double sum = row[0] + row[1] + row[2];
        if (std::fabs(sum) > 0.000001)
            for (double& v : row) v /= sum;  // grey stays grey
    }
    return m;
}

Image EditRenderer::profileCube(const BasicExtras& extra) {
    // Everything `buildProfileCube` reads must be in the key, or a stale cube would be returned. A
    // NaN never equals itself, so it forces a rebuild on each call.
    std::vector<double> key{double(extra.profile), extra.profileAmount};
    key.insert(key.end(), extra.grayMix.begin(), extra.grayMix.end());
    ProfileCache& cache = profileCache();
    // Held through the build: a thread that needs another cube waits rather than building twice.
    std::lock_guard lock(cache.lock);
    if (!cache.cube.isEmpty() && cache.key == key) return cache.cube;
    // The cube is built before either member changes, so an exception during the build leaves the
    // old pair matching.
    cache.cube = buildProfileCube(extra);
    cache.key = std::move(key);
    return cache.cube;
}

Image EditRenderer::applyCalibrationAndProfile(const Image& image, const BasicExtras& extra) const {
    const Rect extent = image.extent();
    Image current = image;
    if (extra.hasCalibration()) {
        const Matrix3 m = calibrationMatrix(extra);
        const auto row = [&m](int i) {
            const auto& r = m[std::size_t(i)];
            return float4{float(r[0]), float(r[1]), float(r[2]), 0};
        };
        current = current
                      .applyingFilter("CIColorMatrix", {{"inputRVector", row(0)},
                                                        {"inputGVector", row(1)},
                                                        {"inputBVector", row(2)},
                                                        {"inputAVector", float4{0, 0, 0, 1}}})
                      .cropped(extent);
        // Tint is applied only inside the calibration branch, after the matrix; values within ±0.5
        // count as none.
        if (std::fabs(extra.shadowTint) > 0.5) current = current.applyColor("shadowTint", {extra.shadowTint / 100});
    }
    // Checked separately so that a monochrome profile is applied even when `hasProfile()` is
    // false.
    const bool monochrome =
        extra.profile == std::int64_t(Profile::Monochrome) || extra.profile == std::int64_t(Profile::MonoContrast);
    if (!(extra.hasProfile() || monochrome)) return current;
    return current
        .applyingFilter("CIColorCubeWithColorSpace",
                        {{"inputCubeDimension", kProfileCubeSize}, {"inputCubeData", profileCube(extra)}})
        .cropped(extent);
}

}  // namespace velmora
