/*
 * Produces diagnostic output for an analysed photo: mask pictures, local adjustment masks and
 * render timings. The two mask writers put PNG files on disk and print short lines beside them,
 * while the benchmark only prints. Text goes out through the caller's `print`. The benchmark
 * depends on its order: an unreported warm-up comes first, and the stage cache is filled before
 * the drags and the final comparison, which use the same key.
 */
#include "ProcessDiagnostics.h"

#include "MaskDump.h"
#include "analysis/AnalysisImage.h"
#include "analysis/PhotoAnalysis.h"
#include "analysis/SkinMasks.h"
#include "edit/EditSettings.h"
#include "image/Render.h"
#include "render/EditRenderer.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <system_error>
#include <vector>

namespace velmora {
namespace {

using Clock = std::chrono::steady_clock;

// The shortest text that reads back as the same number.
template <class Number>
std::string plain(Number value) {
    char text[32];
    // The shortest form of a double takes at most 24 characters, so 32 are enough. to_chars adds
    // no terminating zero, hence the string built from two pointers.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// A rectangle as the platform's text form writes it: "{{x, y}, {width, height}}".
std::string rectangleText(const RectD& r) {
    return "{{" + plain(r.x) + ", " + plain(r.y) + "}, {" + plain(r.width) + ", " + plain(r.height) + "}}";
}

void save(const MaskImage& mask, const std::string& label, const std::filesystem::path& folder,
          const std::string& base) {
    // A null mask writes nothing. Base "photo" and label "skin" give "photo_skin.png".
    if (mask) writePng(*mask, folder / (base + "_" + label + ".png"));
}

// One channel of a map stretched to width × height (nearest sample): the blue channel of a colour
// map, the only channel of a grey one.
std::vector<std::uint8_t> stretchedChannel(const Bitmap8& map, int channel, int width, int height) {
    std::vector<std::uint8_t> out(std::size_t(width) * height);
    // Asking for channel 2 of a one-channel map falls back to channel 0.
    const int c = map.channels > channel ? channel : 0;
    for (int y = 0; y < height; ++y) {
        // Multiplies in 64 bits before dividing, so large sizes do not overflow. Stretching 100
        // rows to 300, y = 299 reads row 99. The map must not be empty, or the row would be -1;
        // the callers' paths test empty() first.
        const int sy = std::min(map.height - 1, int(std::int64_t(y) * map.height / height));
        for (int x = 0; x < width; ++x) {
            const int sx = std::min(map.width - 1, int(std::int64_t(x) * map.width / width));
            out[std::size_t(y) * width + x] = map.row(sy)[sx * map.channels + c];
        }
    }
    return out;
}

// The proxy at width × height with the skin in red (weight 0.55) and the parse's blue channel in
// light blue (weight 0.5) over it.
Bitmap8 skinOverlay(const PhotoAnalysis& analysis, const Image& proxy) {
    // Needs a skin mask that is present and not empty, which writeSkinDebugImages tests before
    // calling.
    const Bitmap8& skin = *analysis.skinMask;
    const int width = skin.width, height = skin.height;
    const Rect whole = proxy.extent();
    // Moves the proxy's corner to the origin before scaling, because an offset would be scaled too
    // and shift the photo against the mask. A proxy 2048 wide starting at x = 10, with a mask 512
    // wide, is moved by -10 and scaled by 0.25.
    const Image base =
        proxy.translated(-whole.x, -whole.y).transformed(Affine::scale(width / whole.width, height / whole.height));
    Bitmap8 out = PhotoAnalyzer::renderRGBA8(base, Rect{0, 0, double(width), double(height)});
    const auto blend = [&](const std::vector<std::uint8_t>& alpha, double weight, const float colour[3]) {
        for (std::size_t i = 0; i < alpha.size(); ++i) {
            // A full mask at weight 0.55 turns a channel value of 100 into 185 where the colour is
            // 1 and 45 where it is 0. The fourth byte of each pixel is left alone.
            const double a = weight * alpha[i] / 255.0;
            for (int c = 0; c < 3; ++c) {
                std::uint8_t& v = out.data[4 * i + c];
                v = std::uint8_t(std::lround(v * (1 - a) + 255.0 * colour[c] * a));
            }
        }
    };
    static constexpr float kRed[3] = {1, 0, 0}, kBlue[3] = {0, 0.4f, 1};
    // Red goes first and blue is mixed over the result, so where both are full a red value of 185
    // drops to 93.
    blend(stretchedChannel(skin, 0, width, height), 0.55, kRed);
    if (analysis.skinParse && !analysis.skinParse->empty())
        blend(stretchedChannel(*analysis.skinParse, 2, width, height), 0.5, kBlue);
    return out;
}

// Wall-clock milliseconds of one call.
double timed(const std::function<void()>& work) {
    // The steady clock is not moved by changes to the system time.
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// `pattern` must take exactly two doubles. Text beyond 159 characters is cut off.
std::string format(const char* pattern, double a, double b) {
    char text[160];
    std::snprintf(text, sizeof text, pattern, a, b);
    return text;
}

// The largest difference in red, green or blue between two renders of one rectangle.
float largestDifference(const Image& a, const Image& b, const Rect& rect) {
    // Pixels are addressed by the rectangle's own coordinates, so both images are rendered over
    // the same one. Alpha is not compared.
    const PixelBuffer first = render(a, rect), second = render(b, rect);
    float largest = 0;
    for (int y = int(rect.y); y < int(rect.maxY()); ++y)
        for (int x = int(rect.x); x < int(rect.maxX()); ++x) {
            const float4 p = first.view().row(y)[x], q = second.view().row(y)[x];
            largest = std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        }
    return largest;
}

}  // namespace

void writeSkinDebugImages(const PhotoAnalysis& analysis, const Image& proxy, const std::filesystem::path& folder,
                          const std::string& baseName, const PrintLine& print) {
    // A failure here is dropped; the pictures then fail to write and are skipped.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    save(analysis.skinMask, "skin", folder, baseName);
    save(analysis.skinParse, "parse", folder, baseName);
    save(analysis.skinParseOther, "parse_other", folder, baseName);
    // The hands mask takes its size from the parse, so without a parse there is no hands picture.
    if (analysis.skinParse && !analysis.skinParse->empty())
        save(PhotoAnalyzer::handsMask(analysis.hands, analysis.skinParse->width, analysis.skinParse->height), "hands",
             folder, baseName);
    save(analysis.blemishMask, "blemish_area", folder, baseName);
    // The index ties each printed line to its picture: "scale 0" describes "<base>_scale0.png".
    for (std::size_t i = 0; i < analysis.skinScales.size(); ++i) {
        const auto& scale = analysis.skinScales[i];
        char line[96];
        std::snprintf(line, sizeof line, "scale %zu: face width %.4f rect ", i, scale.faceWidth);
        print(line + rectangleText(scale.rect));
        save(scale.weight, "scale" + std::to_string(i), folder, baseName);
    }
    if (analysis.skinMask && !analysis.skinMask->empty())
        writePng(skinOverlay(analysis, proxy), folder / (baseName + "_overlay.png"));
}

void writeLocalMasks(const EditSettings& settings, const PhotoAnalysis& analysis, const Image& proxy,
                     const std::string& prefix, const PrintLine& print) {
    if (settings.local.empty()) return;
    const EditRenderer renderer;
    // Made once and shared, since each adjustment's mask is computed from the same display image.
    const Image source = renderer.display(proxy, analysis);
    const Rect whole = proxy.extent();
    const Rect area{0, 0, whole.width, whole.height};
    for (std::size_t i = 0; i < settings.local.size(); ++i) {
        const auto mask = renderer.localMask(settings.local[i], analysis, source);
        // False both when there is no mask and when the file cannot be written, so "nil" is
        // printed in either case.
        const bool written =
            mask && writePng(PhotoAnalyzer::renderGrey8(*mask, area), prefix + "-" + std::to_string(i) + ".png");
        if (!written) print("mask " + std::to_string(i) + " nil");
    }
}

void runRenderBenchmarks(const EditSettings& settings, const PhotoAnalysis& analysis, const Image& proxy,
                         const PrintLine& print) {
    const EditRenderer renderer;
    const std::string key = "bench";
    // Renders to 8-bit pixels and drops them, so the timings include that work. An infinite extent
    // has no size to render, so the proxy's stands in.
    const auto convert = [&](const Image& rendered) {
        const Rect extent = rendered.extent();
        PhotoAnalyzer::renderRGBA8(rendered, extent.isInfinite() ? proxy.extent() : extent);
    };
    const auto renderWith = [&](const EditSettings& s, const std::optional<std::string>& cacheKey) {
        return renderer.render(proxy, analysis, s, std::nullopt, cacheKey, false);
    };

    convert(renderWith(settings, std::nullopt));  // warm-up, not reported
    std::vector<double> previews;
    for (int k = 0; k < 5; ++k) previews.push_back(timed([&] { convert(renderWith(settings, std::nullopt)); }));
    double sum = 0;
    for (double ms : previews) sum += ms;
    print(format("preview 2048 px: %.0f ms (min %.0f ms)", sum / previews.size(),
                 *std::min_element(previews.begin(), previews.end())));

    renderWith(settings, key);  // fills the stage cache
    struct Drag {
        const char* name;
        std::function<void(EditSettings&, int)> set;
    };
    // The loop below passes k from 1 to 6, giving values from 0.1 to 0.6; the added 0.3 makes
    // blemish run from 0.4 to 0.9.
    const std::vector<Drag> drags{
        {"lip colour", [](EditSettings& s, int k) { s.beauty.lipColor = k / 10.0; }},
        {"eye brighten", [](EditSettings& s, int k) { s.beauty.eyeBrighten = k / 10.0; }},
        {"skin smooth", [](EditSettings& s, int k) { s.beauty.skinSmooth = k / 10.0; }},
        {"blemish", [](EditSettings& s, int k) { s.beauty.blemish = k / 10.0 + 0.3; }},
        {"exposure", [](EditSettings& s, int k) { s.basic.exposure = k / 10.0; }},
    };
    for (const auto& drag : drags) {
        double first = 0, later = 0;
        for (int k = 1; k <= 6; ++k) {
            // Starts again from the original settings, so only the dragged value differs from one
            // step to the next.
            EditSettings step = settings;
            drag.set(step, k);
            // The first step after a change of slider is counted apart from the five that follow.
            // With 80 ms and then five of 20 ms, the line reads 80 and 20. The divisor 5 below
            // belongs to this loop's count of 6.
            const double ms = timed([&] { convert(renderWith(step, key)); });
            (k == 1 ? first : later) += ms;
        }
        char line[128];
        std::snprintf(line, sizeof line, "  drag %s: first %.0f ms, then %.0f ms", drag.name, first, later / 5);
        print(line);
    }

    // These values lie outside the ranges the drags set for the same fields, so the cached render
    // has to work out a new value.
    const std::vector<std::pair<const char*, std::function<void(EditSettings&)>>> edits{
        {"lip", [](EditSettings& s) { s.beauty.lipColor = 0.7; }},
        {"smooth", [](EditSettings& s) { s.beauty.skinSmooth = 0.9; }},
        {"blemish", [](EditSettings& s) { s.beauty.blemish = 0.95; }},
    };
    for (const auto& [name, edit] : edits) {
        EditSettings changed = settings;
        edit(changed);
        // Both renders use the same settings and differ only in the key, so a difference above 0
        // comes from reusing cached stages.
        const Image cached = renderWith(changed, key), fresh = renderWith(changed, std::nullopt);
        const Rect extent = cached.extent().isInfinite() ? proxy.extent() : cached.extent();
        print(std::string("  cached vs fresh (") + name + "): max diff " +
              plain(largestDifference(cached, fresh, extent)));
    }
}

}  // namespace velmora
