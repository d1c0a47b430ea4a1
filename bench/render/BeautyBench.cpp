// A 24-megapixel portrait exported with every skin and eye slider at 1, against the same photo
// with the portrait sliders off, in one run: the ratio says what the beauty pass costs whatever
// the machine. Uncached, as an export renders: the skin work runs inside the work rectangle.
// Twice: the render to an 8-bit bitmap alone, and the whole export of the portrait as a camera
// JPEG (decode, render, encode, metadata and file), as the app writes it, each setting on its own
// and both in pairs, one right after the other. The render alone is timed on one thread too: how
// far it scales from one core to all of them. The pairs' beauty exports, and a repeat export on
// one thread, say by stage where a repeat export's render goes.
// Then the editor's side at its 2048-pixel preview: the first keyed render of the photo; a render
// after a settings change, the photo's products already kept; a skin slider drag that reuses the
// cached spot stage, a blemish slider drag that reuses the first spot pass, blemish steps that
// blend the found spots in again, and a face-slim drag
// that reuses the whole skin retouch, each against the preview with beauty off and each with
// where its time goes by stage. Last, how far the preview's pixels lie from the export's render
// of the same frame.

#include "TimingReporter.h"
#include "analysis/PhotoAnalysis.h"
#include "edit/EditSettings.h"
#include "image/Kernels.h"
#include "image/Render.h"
#include "io/Jpeg.h"
#include "render/EditRenderer.h"
#include "render/Exporter.h"
#include "util/ProcessMemory.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <tbb/task_arena.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace velmora {
namespace {

constexpr int kWidth = 6000, kHeight = 4000;
constexpr int kMaskWidth = 1536, kMaskHeight = 1024;  // the analysis size
// The face: a skin ellipse, normalised, y up.
constexpr double kCx = 0.5, kCy = 0.55, kRx = 0.1, kRy = 0.22;

bool inSkin(double u, double v) {
    const double a = (u - kCx) / kRx, b = (v - kCy) / kRy;
    return a * a + b * b <= 1;
}

// Two dozen dark spots 8 to 14 pixels across, on two rings round the face's centre clear of the
// eyes and mouth, and a red blotch on one cheek: the blemish passes have real spots to fill.
double spotDarkening(int x, int y) {
    double darkening = 0;
    for (int i = 0; i < 24; ++i) {
        const double ring = i % 2 ? 0.75 : 0.3, angle = 0.2 + i * 0.2618;
        const double sx = (kCx + ring * kRx * std::cos(angle)) * kWidth,
                     sy = (kCy + ring * kRy * std::sin(angle)) * kHeight;
        const double radius = 4 + i % 4, dx = x + 0.5 - sx, dy = y + 0.5 - sy;
        if (std::abs(dx) > 3 * radius || std::abs(dy) > 3 * radius) continue;
        darkening = std::max(darkening, 0.3 * std::exp(-2 * (dx * dx + dy * dy) / (radius * radius)));
    }
    return darkening;
}

float4 portraitPixel(int x, int y) {
    const double u = (x + 0.5) / kWidth, v = (y + 0.5) / kHeight;
    const float grain = 0.02f * std::sin(float(x) * 1.7f) * std::cos(float(y) * 1.3f);
    if (!inSkin(u, v)) return {0.12f + 0.1f * float(u), 0.15f, 0.2f + 0.1f * float(v), 1};
    const float keep = float(1 - spotDarkening(x, y));
    const double bu = (u - (kCx + 0.05)) / 0.012, bv = (v - (kCy - 0.05)) / 0.018;
    const float blotch = float(std::exp(-(bu * bu + bv * bv)));
    return {(0.6f + grain + 0.06f * blotch) * keep, (0.38f + grain - 0.03f * blotch) * keep, (0.28f + grain) * keep, 1};
}

const Image& photo() {
    static const Image image = [] {
        PixelBuffer pixels(Rect{0, 0, kWidth, kHeight});
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) pixels(x, y) = portraitPixel(x, y);
        return Image::fromPixels(std::move(pixels));
    }();
    return image;
}

// The same portrait as a camera JPEG, written once.
const std::filesystem::path& portraitFile() {
    static const std::filesystem::path file = [] {
        const auto folder = std::filesystem::temp_directory_path() / "velmora-beauty-bench";
        std::filesystem::create_directories(folder);
        RgbImage picture(kWidth, kHeight);
        for (int y = 0; y < kHeight; ++y) {
            std::uint8_t* p = picture.row(y);
            for (int x = 0; x < kWidth; ++x, p += 3) {
                const float4 c = portraitPixel(x, y);
                const float rgb[3] = {c.r, c.g, c.b};
                for (int i = 0; i < 3; ++i) p[i] = std::uint8_t(std::clamp(rgb[i] * 255.0f + 0.5f, 0.0f, 255.0f));
            }
        }
        const auto path = folder / "P1000125.JPG";
        if (!jpeg::writeFile(picture, path, 92)) std::abort();
        return path;
    }();
    return file;
}

// A stored mask at the analysis size, rows from the top, 255 where `inside` (normalised, y up).
template <class Inside>
MaskImage maskOf(Inside inside) {
    auto mask = std::make_shared<Bitmap8>(kMaskWidth, kMaskHeight, 1);
    for (int top = 0; top < kMaskHeight; ++top)
        for (int x = 0; x < kMaskWidth; ++x)
            mask->data[std::size_t(top) * kMaskWidth + x] =
                inside((x + 0.5) / kMaskWidth, 1 - (top + 0.5) / kMaskHeight) ? 255 : 0;
    return mask;
}

const PhotoAnalysis& portrait() {
    static const std::unique_ptr<PhotoAnalysis> analysis = [] {
        auto a = std::make_unique<PhotoAnalysis>();
        PhotoAnalysis::Face face;
        face.bounds = {kCx - kRx, kCy - kRy, 2 * kRx, 2 * kRy};
        face.leftEye = PointD{kCx - 0.04, kCy + 0.06};
        face.rightEye = PointD{kCx + 0.04, kCy + 0.06};
        face.eyeWidth = 0.03;
        face.mouth = PointD{kCx, kCy - 0.1};
        face.nose = PointD{kCx, kCy - 0.02};
        face.chin = PointD{kCx, kCy - kRy};
        a->faces.push_back(face);
        a->skinMask = maskOf(inSkin);
        a->colourSkinMask = a->skinMask;
        a->skinRect = {kCx - kRx - 0.01, kCy - kRy - 0.01, 2 * kRx + 0.02, 2 * kRy + 0.02};
        const auto band = [](double v0, double v1) {
            return maskOf([=](double u, double v) { return inSkin(u, v) && v > v0 && v < v1; });
        };
        a->underEyeMask = band(kCy + 0.01, kCy + 0.04);
        a->crowsFeetMask = band(kCy + 0.04, kCy + 0.07);
        a->foreheadMask = band(kCy + 0.12, kCy + 0.2);
        a->smileLineMask = band(kCy - 0.12, kCy - 0.04);
        a->eyeMask = band(kCy + 0.05, kCy + 0.07);
        return a;
    }();
    return *analysis;
}

EditSettings settings(bool beauty) {
    EditSettings s;
    BeautySettings& b = s.beauty;
    b.blemish = b.redness = b.darkCircles = b.eyeBags = b.crowsFeet = b.foreheadLines = b.smileLines = 0;
    b.skinSmooth = b.evenTone = b.shine = b.darkCircles = b.eyeBrighten = b.teethWhiten = 0;
    if (beauty) {
        b.blemish = b.redness = b.darkCircles = b.eyeBags = b.crowsFeet = b.foreheadLines = b.smileLines = 1;
        b.neckLines = b.skinSmooth = b.skinTexture = b.evenTone = b.shine = b.skinBrighten = b.eyeBrighten = 1;
        b.extra.moleRemove = b.extra.glabella = b.extra.mouthLines = 1;
    }
    return s;
}

// Where a render's time goes: the times between the renderer's stage labels, each stage ending at
// its label (the beauty pass's stages, then the rest of the graph), and the final render of the
// frame after them, summed over the steps. A stage a step skips adds its time to the next. Each
// stage's wall time and the process's CPU time over it (every thread's): on a loaded machine the
// wall time swings with the other processes' share of the cores, the CPU time far less.
class StageClock {
public:
    static constexpr const char* kStages[] = {"beauty spot area", "beauty spots",    "beauty retouch",
                                              "beauty creases",   "beauty wrinkles", "beauty evening",
                                              "beauty skin tone", "graph built",     "final render"};

    // Over a whole export, `exportSteps` starts each step at the render's start, after the
    // decode, and ends it with the final render once the pixels are done, before the file.
    explicit StageClock(bool exportSteps = false) {
        EditRenderer::memHook = [this, exportSteps](const std::string& label) {
            if (!m_listening) return;
            if (exportSteps && label == "render start") start();
            else if (exportSteps && label == "pixels done") lap("final render");
            else if (std::find(std::begin(kStages), std::end(kStages), label) != std::end(kStages)) lap(label);
        };
    }
    ~StageClock() { EditRenderer::memHook = nullptr; }
    StageClock(const StageClock&) = delete;
    StageClock& operator=(const StageClock&) = delete;

    void start() {
        m_last = std::chrono::steady_clock::now();
        m_lastCpu = cpuMs();
    }
    void lap(const std::string& stage) {
        const auto now = std::chrono::steady_clock::now();
        const double cpu = cpuMs();
        m_totals[stage] += std::chrono::duration<double, std::milli>(now - m_last).count();
        m_cpuTotals[stage] += cpu - m_lastCpu;
        m_last = now;
        m_lastCpu = cpu;
    }
    void step() { ++m_steps; }
    // Whether the renderer's labels count: off, a render between the timed ones adds nothing.
    void listen(bool on) { m_listening = on; }

    // The process's CPU time so far, user and system, in milliseconds.
    static double cpuMs() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
        return ms(usage.ru_utime) + ms(usage.ru_stime);
    }

    // One line: each stage's milliseconds a step, wall and (in brackets) CPU.
    std::string line() const {
        static const char* const names[] = {"pipeline and spot area",
                                            "spot passes, flakes and redness",
                                            "retouch",
                                            "crease dodges and zone smoothing",
                                            "lifts",
                                            "tone evening",
                                            "circles, shine and tone",
                                            "features, extras and warps",
                                            "final render"};
        std::string text;
        for (std::size_t i = 0; i < std::size(kStages); ++i) {
            const auto perStep = [&](const std::map<std::string, double>& totals) {
                const auto found = totals.find(kStages[i]);
                return found == totals.end() || m_steps == 0 ? 0 : found->second / m_steps;
            };
            char part[128];
            std::snprintf(part, sizeof part, "%s%s %.1f (%.1f)", i ? ", " : "", names[i], perStep(m_totals),
                          perStep(m_cpuTotals));
            text += part;
        }
        return text + " ms (CPU ms)";
    }

private:
    std::chrono::steady_clock::time_point m_last;
    double m_lastCpu = 0;
    std::map<std::string, double> m_totals, m_cpuTotals;
    int m_steps = 0;
    bool m_listening = true;
};

std::map<std::string, std::string>& stageLines() {
    static std::map<std::string, std::string> lines;
    return lines;
}

// The render of the portrait to an 8-bit bitmap, uncached, as an export renders it.
void timePortraitRender(benchmark::State& state, const std::string& name) {
    static const EditRenderer renderer;
    const EditSettings edit = settings(state.range(0) != 0);
    const auto renderOnce = [&] {
        const Image graph = renderer.render(photo(), portrait(), edit);
        return renderer.createCGImageInStrips(graph, PixelFormat::RGBA8, std::nullopt);
    };
    // Untimed: the process's first renders of a frame this size fault its memory in; the figures
    // are those of the renders after them, as in a batch. It takes two: the second still asks for
    // blocks of sizes the spares do not hold yet (thousands of page faults, then none).
    for (int warm = 0; warm < 2; ++warm) (void)renderOnce();
    StageClock clock;
    for (auto _ : state) {
        clock.start();
        auto bitmap = renderOnce();
        clock.lap("final render");
        clock.step();
        if (!bitmap) state.SkipWithError("the render failed");
        benchmark::DoNotOptimize(bitmap);
    }
    stageLines()[name + "/" + std::to_string(state.range(0))] = clock.line();
    state.counters["MP/s"] = benchmark::Counter(kWidth * kHeight / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

void exportPortrait(benchmark::State& state) { timePortraitRender(state, "exportPortrait"); }
BENCHMARK(exportPortrait)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(2);

// The same render on one thread: against the render on every core, how well the work scales.
// On a loaded machine the other processes' share of the cores shows in the figure too.
void exportPortraitOneCore(benchmark::State& state) {
    tbb::task_arena oneCore(1);
    oneCore.execute([&] { timePortraitRender(state, "exportPortraitOneCore"); });
}
BENCHMARK(exportPortraitOneCore)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(2);

void exportPortraitFile(benchmark::State& state) {
    Exporter::Request request;
    request.source = portraitFile();
    request.analysis = std::shared_ptr<const PhotoAnalysis>(std::shared_ptr<void>(), &portrait());
    request.edits = settings(state.range(0) != 0);
    request.destination = portraitFile().parent_path() / "P1000125_edit.jpg";
    // Untimed, as above: once per setting, not again before every repetition.
    static bool warmed[2] = {false, false};
    if (!std::exchange(warmed[state.range(0) != 0], true))
        for (int warm = 0; warm < 2; ++warm) (void)Exporter::exportPhoto(request);
    for (auto _ : state)
        if (!Exporter::exportPhoto(request)) state.SkipWithError("the export failed");
    state.counters["MP/s"] = benchmark::Counter(kWidth * kHeight / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
// One export a repetition and the median of seven: a whole export writes and syncs its file, and
// on a busy machine a single one can take half as long again, which two alone do not even out.
BENCHMARK(exportPortraitFile)
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(7);

// The ratio of a beauty export to a plain one, each pair exported one right after the other: on
// a busy machine the load moves between the two benchmarks above, which run seconds apart, and
// their medians' ratio moves with it; a pair's two exports meet the same load. The order turns
// each repetition, so neither side always runs second.
std::vector<double>& pairRatios() {
    static std::vector<double> ratios;
    return ratios;
}

// The same pairs' ratios of the process's CPU time.
std::vector<double>& pairCpuRatios() {
    static std::vector<double> ratios;
    return ratios;
}

// Each side's fresh-page faults and system CPU milliseconds an export, over the same pairs: what
// the system spends handing out and zeroing memory that the spare blocks did not supply.
struct PairPages {
    std::vector<double> faults, systemMs;
};
PairPages& pairPages(bool beauty) {
    static PairPages sides[2];
    return sides[beauty ? 1 : 0];
}

void exportPortraitFilePairs(benchmark::State& state) {
    Exporter::Request request;
    request.source = portraitFile();
    request.analysis = std::shared_ptr<const PhotoAnalysis>(std::shared_ptr<void>(), &portrait());
    request.destination = portraitFile().parent_path() / "P1000125_edit.jpg";
    struct Spent {
        double seconds, cpuMs, faults, systemMs;
    };
    const auto usage = [] {
        rusage now{};
        getrusage(RUSAGE_SELF, &now);
        return now;
    };
    // The export's wall seconds, CPU, page faults and system time.
    const auto exportTime = [&](bool beauty) {
        request.edits = settings(beauty);
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = StageClock::cpuMs();
        const rusage before = usage();
        if (!Exporter::exportPhoto(request)) state.SkipWithError("the export failed");
        const rusage after = usage();
        const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
        return Spent{std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                     StageClock::cpuMs() - cpuStart, double(after.ru_minflt - before.ru_minflt),
                     ms(after.ru_stime) - ms(before.ru_stime)};
    };
    static bool warmed = false;
    if (!std::exchange(warmed, true))
        for (int warm = 0; warm < 2; ++warm) (void)exportTime(warm == 0);
    // Where the beauty exports' time goes, from the render's start to the pixels.
    StageClock clock(true);
    const auto timed = [&](bool beauty) {
        clock.listen(beauty);
        const auto time = exportTime(beauty);
        if (beauty) clock.step();
        return time;
    };
    for (auto _ : state) {
        const bool beautyFirst = pairRatios().size() % 2 == 1;
        const Spent first = timed(beautyFirst), second = timed(!beautyFirst);
        const Spent& on = beautyFirst ? first : second;
        const Spent& off = beautyFirst ? second : first;
        pairRatios().push_back(on.seconds / off.seconds);
        pairCpuRatios().push_back(on.cpuMs / off.cpuMs);
        for (const auto& [side, spent] : {std::pair(true, on), std::pair(false, off)}) {
            pairPages(side).faults.push_back(spent.faults);
            pairPages(side).systemMs.push_back(spent.systemMs);
        }
    }
    stageLines()["exportPortraitFilePairs"] = clock.line();
}
BENCHMARK(exportPortraitFilePairs)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(9);

// A repeat export of the portrait on one thread, every skin and eye slider at 1: the stages a
// repeat still computes, with what the exporter kept of the photo's earlier exports.
void exportPortraitFileOneCore(benchmark::State& state) {
    Exporter::Request request;
    request.source = portraitFile();
    request.analysis = std::shared_ptr<const PhotoAnalysis>(std::shared_ptr<void>(), &portrait());
    request.edits = settings(true);
    request.destination = portraitFile().parent_path() / "P1000125_edit.jpg";
    tbb::task_arena oneCore(1);
    oneCore.execute([&] {
        for (int warm = 0; warm < 2; ++warm) (void)Exporter::exportPhoto(request);
        StageClock clock(true);
        for (auto _ : state) {
            if (!Exporter::exportPhoto(request)) state.SkipWithError("the export failed");
            clock.step();
        }
        stageLines()["exportPortraitFileOneCore"] = clock.line();
    });
}
BENCHMARK(exportPortraitFileOneCore)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(2);

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

constexpr double kPreviewScale = 2048.0 / kWidth;

const Image& preview() {
    static const Image image = [] {
        const Image scaled = photo().transformed(Affine::scale(kPreviewScale, kPreviewScale));
        return Image::fromPixels(render(scaled, scaled.extent().integral()));
    }();
    return image;
}

void countPreviewPixels(benchmark::State& state) {
    state.counters["MP/s"] = benchmark::Counter(preview().extent().width * preview().extent().height / 1e6,
                                                benchmark::Counter::kIsIterationInvariantRate);
}

// The photo's first render in the editor: keyed, as the editor renders; a fresh renderer each
// time has an empty stage cache.
void previewPortraitFirst(benchmark::State& state) {
    EditSettings edit = settings(state.range(0) != 0);
    edit.basic.exposure = 0.01;  // with beauty off, a render of the pipeline rather than a copy of the photo
    for (auto _ : state) {
        const EditRenderer renderer;
        const Image graph = renderer.render(preview(), portrait(), edit, std::nullopt, std::string("preview"));
        benchmark::DoNotOptimize(render(graph, preview().extent()));
    }
    countPreviewPixels(state);
}
BENCHMARK(previewPortraitFirst)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Each step one slider of the shown photo moved, as the editor renders it after a settings change:
// with every slider at 1, the beauty sliders in turn, each to 0.8 on its first turn and back to 1
// on its second; with beauty off, the exposure. No step repeats the settings of an earlier one.
void previewPortrait(benchmark::State& state) {
    const bool beauty = state.range(0) != 0;
    const EditRenderer renderer;
    EditSettings edit = settings(beauty);
    edit.basic.exposure = 0.01;  // every step renders the exposure stage, whichever slider moves
    const std::string key = beauty ? "portrait" : "plain";
    (void)render(renderer.render(preview(), portrait(), edit, std::nullopt, key), preview().extent());
    BeautySettings& b = edit.beauty;
    double* const sliders[] = {&b.skinSmooth,  &b.evenTone,    &b.shine,   &b.darkCircles, &b.skinBrighten,
                               &b.eyeBrighten, &b.skinTexture, &b.redness, &b.eyeBags,     &b.neckLines};
    const int count = int(std::size(sliders));
    int step = 0;
    for (auto _ : state) {
        if (beauty) *sliders[step % count] = (step / count) % 2 ? 1 : 0.8;
        else edit.basic.exposure = 0.01 * (step + 2);
        ++step;
        const Image graph = renderer.render(preview(), portrait(), edit, std::nullopt, key);
        benchmark::DoNotOptimize(render(graph, preview().extent()));
    }
    countPreviewPixels(state);
}
BENCHMARK(previewPortrait)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// How far two renders of a frame lie apart, in 8-bit levels of the working values: the largest
// difference, the mean over the frame and the share of pixels a level or more apart.
struct PreviewDifference {
    int largest = -1;
    double mean = 0, apart = 0;
};

// How a drag's quick steps stand against the exact render that follows once the slider rests.
struct DragRest {
    double firstMs = 0, laterMs = 0;  // the drag's first step, the median of the steps after it
    double exactMs = 0;               // the exact render after the last step
    PreviewDifference difference;
    bool approximate = false;  // whether the last step took the quick path
};

std::map<std::string, DragRest>& dragRests() {
    static std::map<std::string, DragRest> rests;
    return rests;
}

PreviewDifference differenceOf(const PixelBuffer& a, const PixelBuffer& b);

// A drag of one slider of the shown photo, every beauty slider at 1 but those `prepare` sets: each
// step `move` sets the slider for step n, the photo's products already kept by the first render.
// As the editor renders a moving slider: a quick render that may approximate, then, once the
// slider rests, the exact render of the last step (timed and compared apart).
template <class Prepare, class Move>
void drag(benchmark::State& state, const std::string& name, Prepare prepare, Move move) {
    const EditRenderer renderer;
    EditSettings edit = settings(true);
    prepare(edit);
    const std::string key = "drag " + name;
    const Rect extent = preview().extent();
    (void)render(renderer.render(preview(), portrait(), edit, std::nullopt, key), extent);
    StageClock clock;
    int step = 0;
    PixelBuffer quick;
    std::vector<double> steps;
    for (auto _ : state) {
        move(edit, ++step);
        const auto begin = std::chrono::steady_clock::now();
        clock.start();
        const Image graph = renderer.render(preview(), portrait(), edit, std::nullopt, key, true);
        quick = render(graph, extent);
        benchmark::DoNotOptimize(quick);
        clock.lap("final render");
        clock.step();
        steps.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    }
    stageLines()[name] = clock.line();
    DragRest& rest = dragRests()[name];
    if (!steps.empty()) {
        rest.firstMs = steps.front();
        rest.laterMs = median(std::vector<double>(steps.begin() + 1, steps.end()));
    }
    rest.approximate = renderer.lastRenderApproximate();
    const auto start = std::chrono::steady_clock::now();
    const PixelBuffer exact = render(renderer.render(preview(), portrait(), edit, std::nullopt, key), extent);
    rest.exactMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    rest.difference = differenceOf(quick, exact);
}

// Each step a new skin smoothing value: the spot stage comes from the cache, the skin stage is redone.
void skinSmoothDrag(benchmark::State& state) {
    drag(
        state, "skinSmoothDrag", [](EditSettings&) {},
        [](EditSettings& edit, int step) { edit.beauty.skinSmooth = 0.5 + 0.01 * step; });
}
BENCHMARK(skinSmoothDrag)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Each step a new blemish value that leaves the first spot pass's threshold and blend as they
// were: that pass reads what it kept, the passes after it, whose input moved, are redone.
void blemishDrag(benchmark::State& state) {
    drag(
        state, "blemishDrag", [](EditSettings&) {},
        [](EditSettings& edit, int step) { edit.beauty.blemish = 1 - 0.005 * step; });
}
BENCHMARK(blemishDrag)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Each step a blemish value that moves the first spot pass's blend: the spot passes blend again
// from the spots the searches for their thresholds found, and the skin stage's change in the
// exact render before the drag is carried onto them.
void blemishStep(benchmark::State& state) {
    drag(
        state, "blemishStep", [](EditSettings& edit) { edit.beauty.blemish = 0.6; },
        [](EditSettings& edit, int step) { edit.beauty.blemish = 0.6 + 0.02 * step; });
}
BENCHMARK(blemishStep)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Each step a new face-slim value: the skin retouch is kept, the face warp is redone.
void faceSlimDrag(benchmark::State& state) {
    drag(
        state, "faceSlimDrag", [](EditSettings& edit) { edit.beauty.faceSlim = 0.3; },
        [](EditSettings& edit, int step) { edit.beauty.faceSlim = 0.3 + 0.01 * step; });
}
BENCHMARK(faceSlimDrag)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The preview's pixels against the export's render of the same frame with the same settings (no
// key: the full-quality graph).
// The bench's portrait, then the same with creases.
PreviewDifference* previewDifference() {
    static PreviewDifference differences[2];
    return differences;
}

// The preview with faint creases drawn across the forehead and under the eyes, where the wrinkle
// zones lie: the dodges have lines to find.
const Image& creasedPreview() {
    static const Image image = [] {
        PixelBuffer pixels = render(preview(), preview().extent());
        const double w = pixels.width(), h = pixels.height();
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = 0; x < pixels.width(); ++x) {
                const double u = (x + 0.5) / w, v = (y + 0.5) / h;
                const bool zone = (v > kCy + 0.12 && v < kCy + 0.2) || (v > kCy + 0.01 && v < kCy + 0.04);
                if (!inSkin(u, v) || !zone || std::fmod(y + 4 * std::sin(x * 0.05), 14.0) >= 2) continue;
                float4& p = pixels(x, y);
                p = {0.9f * p.r, 0.9f * p.g, 0.9f * p.b, p.a};
            }
        return Image::fromPixels(std::move(pixels));
    }();
    return image;
}

void previewAgainstExport(benchmark::State& state) {
    const EditSettings edit = settings(true);
    const Image& frame = state.range(0) ? creasedPreview() : preview();
    const Rect extent = frame.extent();
    for (auto _ : state) {
        const EditRenderer previewing, exporting;
        const PixelBuffer shown = render(previewing.render(frame, portrait(), edit, std::nullopt, "shown"), extent);
        const PixelBuffer exported = render(exporting.render(frame, portrait(), edit), extent);
        previewDifference()[state.range(0)] = differenceOf(shown, exported);
    }
}

PreviewDifference differenceOf(const PixelBuffer& shown, const PixelBuffer& exported) {
    PreviewDifference d{0, 0, 0};
    const auto level = [](float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    double sum = 0, apart = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const float4 a = shown.at(x, y), b = exported.at(x, y);
            const int most = std::max({std::abs(level(a.r) - level(b.r)), std::abs(level(a.g) - level(b.g)),
                                       std::abs(level(a.b) - level(b.b))});
            d.largest = std::max(d.largest, most);
            sum += most;
            apart += most > 0;
        }
    const double pixels = double(shown.width()) * shown.height();
    d.mean = sum / pixels, d.apart = apart / pixels;
    return d;
}
BENCHMARK(previewAgainstExport)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// A group portrait of four faces side by side at 24 MP, for the export's peak memory: the skin
// work then spans most of the frame, and each face adds its own cuts and masks.
constexpr double kGroupCx[4] = {0.2, 0.4, 0.6, 0.8};
constexpr double kGroupCy = 0.55, kGroupRx = 0.07, kGroupRy = 0.16;

int groupFaceAt(double u, double v) {
    for (int f = 0; f < 4; ++f) {
        const double a = (u - kGroupCx[f]) / kGroupRx, b = (v - kGroupCy) / kGroupRy;
        if (a * a + b * b <= 1) return f;
    }
    return -1;
}

// Written once: the process that measures the export finds it there.
const std::filesystem::path& groupFile() {
    static const std::filesystem::path file = [] {
        const auto folder = std::filesystem::temp_directory_path() / "velmora-beauty-bench";
        const auto path = folder / "P1000126.JPG";
        if (std::filesystem::exists(path)) return path;
        std::filesystem::create_directories(folder);
        RgbImage picture(kWidth, kHeight);
        for (int y = 0; y < kHeight; ++y) {
            std::uint8_t* p = picture.row(y);
            for (int x = 0; x < kWidth; ++x, p += 3) {
                const double u = (x + 0.5) / kWidth, v = 1 - (y + 0.5) / kHeight;
                const float grain = 0.02f * std::sin(float(x) * 1.7f) * std::cos(float(y) * 1.3f);
                const bool skin = groupFaceAt(u, v) >= 0;
                const float rgb[3] = {skin ? 0.6f + grain : 0.12f + 0.1f * float(u), skin ? 0.38f + grain : 0.15f,
                                      skin ? 0.28f + grain : 0.2f + 0.1f * float(v)};
                for (int i = 0; i < 3; ++i) p[i] = std::uint8_t(std::clamp(rgb[i] * 255.0f + 0.5f, 0.0f, 255.0f));
            }
        }
        if (!jpeg::writeFile(picture, path, 92)) std::abort();
        return path;
    }();
    return file;
}

// The analysis of the group portrait: four faces with eyes, eye corners and mouths, and masks.
std::shared_ptr<const PhotoAnalysis> groupAnalysis() {
    auto a = std::make_shared<PhotoAnalysis>();
    for (const double cx : kGroupCx) {
        PhotoAnalysis::Face face;
        face.bounds = {cx - kGroupRx, kGroupCy - kGroupRy, 2 * kGroupRx, 2 * kGroupRy};
        face.leftEye = PointD{cx - 0.025, kGroupCy + 0.05};
        face.rightEye = PointD{cx + 0.025, kGroupCy + 0.05};
        face.leftEyePts = {{cx - 0.035, kGroupCy + 0.05},
                           {cx - 0.025, kGroupCy + 0.055},
                           {cx - 0.015, kGroupCy + 0.05},
                           {cx - 0.025, kGroupCy + 0.045}};
        face.rightEyePts = {{cx + 0.015, kGroupCy + 0.05},
                            {cx + 0.025, kGroupCy + 0.055},
                            {cx + 0.035, kGroupCy + 0.05},
                            {cx + 0.025, kGroupCy + 0.045}};
        face.eyeWidth = 0.02;
        face.mouth = PointD{cx, kGroupCy - 0.07};
        face.nose = PointD{cx, kGroupCy - 0.015};
        face.chin = PointD{cx, kGroupCy - kGroupRy};
        a->faces.push_back(face);
    }
    const auto inFace = [](double u, double v) { return groupFaceAt(u, v) >= 0; };
    a->skinMask = maskOf(inFace);
    a->colourSkinMask = a->skinMask;
    a->skinRect = {kGroupCx[0] - kGroupRx - 0.01, kGroupCy - kGroupRy - 0.01,
                   kGroupCx[3] - kGroupCx[0] + 2 * kGroupRx + 0.02, 2 * kGroupRy + 0.02};
    const auto band = [&](double v0, double v1) {
        return maskOf([=](double u, double v) { return inFace(u, v) && v > kGroupCy + v0 && v < kGroupCy + v1; });
    };
    a->underEyeMask = band(0.01, 0.035);
    a->crowsFeetMask = band(0.035, 0.06);
    a->foreheadMask = band(0.09, 0.15);
    a->smileLineMask = band(-0.1, -0.03);
    a->eyeMask = band(0.045, 0.06);
    return a;
}

// In a process of its own (the bench starts itself with --four-face-peak): the group portrait
// exported as the app exports it, every skin and eye slider at 1; prints the peak resident memory.
int exportGroupPortraitAlone() {
    Exporter::Request request;
    request.source = groupFile();
    request.analysis = groupAnalysis();
    request.edits = settings(true);
    request.destination = groupFile().parent_path() / "P1000126_edit.jpg";
    const auto before = memoryFootprint();
    if (!Exporter::exportPhoto(request)) return 1;
    const auto after = memoryFootprint();
    if (!before || !after) return 1;
    std::printf("%lld %lld\n", (long long)(before->current >> 20), (long long)(after->peak >> 20));
    return 0;
}

// The group export's figures from a process of its own, whose peak is that export's alone.
void printGroupPortraitPeak() {
    (void)groupFile();  // written here, not inside the measured process
    const std::string command = "/proc/" + std::to_string(getpid()) + "/exe --four-face-peak";
    std::FILE* child = popen(command.c_str(), "r");
    if (!child) return;
    long long start = 0, peak = 0;
    const bool read = std::fscanf(child, "%lld %lld", &start, &peak) == 2;
    if (pclose(child) != 0 || !read) return (void)std::printf("exportFourFacePortrait: the export failed\n");
    std::printf(
        "exportFourFacePortrait 24 MP, four faces, every skin and eye slider at 1, in a process of its own: peak "
        "%lld MB, %lld MB before the export (goal at most 2048 MB)\n",
        peak, start);
}

void printRatios(const TimingReporter& reporter) {
    const double off = reporter.time("exportPortrait/0"), on = reporter.time("exportPortrait/1");
    if (off > 0 && on > 0)
        std::printf("exportPortrait every skin and eye slider at 1 / beauty off: %.2fx the time\n", on / off);
    for (const auto& [name, line] : stageLines())
        if (name.rfind("exportPortrait", 0) == 0 && name.find("/1") != std::string::npos)
            std::printf("  %s by stage: %s\n", name.c_str(), line.c_str());
    const double oneOff = reporter.time("exportPortraitOneCore/0"), oneOn = reporter.time("exportPortraitOneCore/1");
    if (off > 0 && on > 0 && oneOff > 0 && oneOn > 0)
        std::printf(
            "exportPortrait one core / every core: beauty off %.2fx the time, every skin and eye slider at 1 "
            "%.2fx\n",
            oneOff / off, oneOn / on);
    const double fileOff = reporter.time("exportPortraitFile/0"), fileOn = reporter.time("exportPortraitFile/1");
    if (fileOff > 0 && fileOn > 0)
        std::printf(
            "exportPortraitFile JPEG to JPEG, every skin and eye slider at 1 / beauty off: %.2fx the time of the "
            "medians\n",
            fileOn / fileOff);
    if (const auto& ratios = pairRatios(); !ratios.empty())
        std::printf(
            "exportPortraitFilePairs JPEG to JPEG, every skin and eye slider at 1 / beauty off, one right after the "
            "other: %.2fx the time, the median of %zu pairs (%.2f to %.2f; goal at most 2.0x)\n",
            median(ratios), ratios.size(), *std::min_element(ratios.begin(), ratios.end()),
            *std::max_element(ratios.begin(), ratios.end()));
    if (const auto& ratios = pairCpuRatios(); !ratios.empty())
        std::printf("  the same pairs' CPU time: %.2fx, the median (%.2f to %.2f)\n", median(ratios),
                    *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()));
    for (const char* name : {"exportPortraitFilePairs", "exportPortraitFileOneCore"})
        if (const auto line = stageLines().find(name); line != stageLines().end())
            std::printf("  %s repeat export with beauty, render start to pixels, by stage: %s\n", name,
                        line->second.c_str());
    if (const PairPages& on = pairPages(true), &off = pairPages(false); !on.faults.empty() && !off.faults.empty())
        std::printf(
            "  the same exports' page faults and system CPU, the medians: %.0f and %.1f ms with every skin and eye "
            "slider at 1, %.0f and %.1f ms with beauty off\n",
            median(on.faults), median(on.systemMs), median(off.faults), median(off.systemMs));
    const double firstOff = reporter.time("previewPortraitFirst/0"), firstOn = reporter.time("previewPortraitFirst/1");
    if (firstOff > 0 && firstOn > 0)
        std::printf(
            "previewPortraitFirst 2048 px, the photo's first render, every slider at 1 / beauty off: %.2fx the "
            "time\n",
            firstOn / firstOff);
    // The plain preview the goals compare with: the exposure slider moving with beauty off.
    const double previewOff = reporter.time("previewPortrait/0"), previewOn = reporter.time("previewPortrait/1");
    if (previewOff > 0 && previewOn > 0)
        std::printf(
            "previewPortrait 2048 px after a settings change, every slider at 1 / beauty off: %.2fx the time (goal at "
            "most 4x)\n",
            previewOn / previewOff);
    for (const char* name : {"skinSmoothDrag", "blemishDrag", "blemishStep", "faceSlimDrag"})
        if (const double drag = reporter.time(name); drag > 0) {
            std::printf("%s one step: %.1f ms (goal at most 16 ms)", name, drag);
            if (previewOff > 0) std::printf(", %.2fx a preview with beauty off", drag / previewOff);
            std::printf("\n  by stage: %s\n", stageLines()[name].c_str());
            if (const auto rest = dragRests().find(name); rest != dragRests().end()) {
                const PreviewDifference& d = rest->second.difference;
                std::printf(
                    "  %s: the first %.1f ms, the median after it %.1f ms; the exact render once the slider rests "
                    "%.1f ms; the last step against it: at most %d levels of 255 apart, %.4f on average, %.2f %% of "
                    "the pixels a level or more apart\n",
                    rest->second.approximate ? "quick steps" : "exact steps", rest->second.firstMs,
                    rest->second.laterMs, rest->second.exactMs, d.largest, d.mean, 100 * d.apart);
            }
        }
    for (int creased = 0; creased < 2; ++creased)
        if (const PreviewDifference& d = previewDifference()[creased]; d.largest >= 0)
            std::printf(
                "previewAgainstExport/%d 2048 px%s, the preview against the export's render of the frame: at most %d "
                "levels of 255 apart, %.4f on average, %.2f %% of the pixels a level or more apart\n",
                creased, creased ? " with creases" : "", d.largest, d.mean, 100 * d.apart);
    printGroupPortraitPeak();
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--four-face-peak") {
        velmora::restartWithStartOptions(argv, environ);  // as the app runs
        velmora::keepFreedMemoryForReuse();
        velmora::installKernelLibrary();
        return velmora::exportGroupPortraitAlone();
    }
    return velmora::runBenchmarks(
        argc, argv,
        [] {
            velmora::Kernels::warmUp();
            (void)velmora::photo();
            (void)velmora::preview();
            (void)velmora::portrait();
            (void)velmora::portraitFile();
        },
        velmora::printRatios);
}
