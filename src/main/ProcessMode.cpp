#include "ProcessMode.h"

#include "AISkinExchange.h"
#include "CommandLine.h"
#include "MaskDump.h"
#include "ProcessDiagnostics.h"
#include "ProcessOptions.h"
#include "ProcessPhases.h"
#include "ProcessReports.h"
#include "analysis/Detectors.h"
#include "analysis/PhotoAnalyzer.h"
#include "analysis/SkinParser.h"
#include "edit/LUTStore.h"
#include "image/Render.h"
#include "io/PictureProblem.h"
#include "render/AnalysisNeeds.h"
#include "render/EditRenderer.h"
#include "render/ExportAnalysis.h"
#include "render/Exporter.h"
#include "render/RendererContext.h"
#include "util/ProcessMemory.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>

#include <tbb/info.h>

namespace velmora {

namespace {

using Clock = std::chrono::steady_clock;

using ExportAnalysis::kProxyEdge;
using ExportAnalysis::proxyOf;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// With VELMORA_MEM in the environment (any value), one line per label with the memory footprint.
void memNote(std::string_view label) {
    if (!std::getenv("VELMORA_MEM")) return;
    const auto memory = memoryFootprint();
    if (!memory) return;
    std::printf("MEM %.*s: %lld MB, peak %lld MB, t %.2f\n", int(label.size()), label.data(),
                (long long)(memory->current >> 20), (long long)(memory->peak >> 20), secondsSince(memT0()));
}

// The proxy as the 8-bit sRGB picture the heal source search reads; empty when it cannot be
// rendered (the search then proposes its fixed positions).
std::shared_ptr<const RgbImage> srgbPicture(const Image& proxy) {
    auto picture = std::make_shared<RgbImage>();
    const RenderContext context({"velmora.process.proxy", std::nullopt});
    const auto bitmap = context.createBitmap(proxy, proxy.extent(), PixelFormat::RGBA8, ColorSpace::sRGB);
    if (!bitmap) return picture;
    *picture = RgbImage(bitmap->width, bitmap->height);
    for (int y = 0; y < bitmap->height; ++y) {
        const std::uint8_t* from = bitmap->row(y);
        std::uint8_t* to = picture->row(y);
        for (int x = 0; x < bitmap->width; ++x) std::copy_n(from + 4 * x, 3, to + 3 * x);
    }
    return picture;
}

// A spot searches round its centre, a brushed path along its points.
HealSourceFinder healSourceFinder(std::shared_future<std::shared_ptr<const RgbImage>> picture) {
    return [picture](const std::vector<LiquifyStroke::Point>& area, double radius, LiquifyStroke::Point centre) {
        const RgbImage& searched = *picture.get();
        if (area.size() == 1) return HealSpot::autoSource(searched, centre.x, centre.y, radius);
        return HealSpot::autoSource(searched, area, radius, centre.x, centre.y);
    };
}

// From this many cores the decode and the analysis picture leave cores idle beside them.
constexpr int kManyCores = 8;

// What the full development waits for before it starts. Given at the latest when it goes, so that
// a run that ends early (a failure, an analysis without a picture) never leaves it waiting.
class StartSignal {
public:
    StartSignal() = default;
    StartSignal(const StartSignal&) = delete;
    StartSignal& operator=(const StartSignal&) = delete;
    ~StartSignal() { give(); }
    void give() {
        std::call_once(m_given, [this] { m_promise.set_value(); });
    }
    std::shared_future<void> awaited() const { return m_awaited; }

private:
    std::promise<void> m_promise;
    std::shared_future<void> m_awaited = m_promise.get_future().share();
    std::once_flag m_given;
};

int fail(const std::string& message) {
    std::fputs(message.c_str(), stderr);
    return 1;
}

// "Không đọc được ảnh: tệp bị cắt ngắn (…what the decoder said)".
std::string unreadable(const Error& error) {
    return "Không đọc được ảnh: " + pictureProblem(error) + " (" + error.message + ")\n";
}

ExportSettings exportSettings(const std::filesystem::path& output, const ProcessOptions& options) {
    ExportSettings settings;
    std::string extension = output.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    settings.format = extension == ".png" ? ExportSettings::Format::Png : ExportSettings::Format::Jpeg;
    if (const auto n = options.integer("--long")) settings.longEdge = *n;
    return settings;
}

// How far the analysis goes for the edits the options make: as far as they read, and the whole
// way for the options that read the analysis itself (a person's profile or tags, the AI skin
// exchange, the reports and dumps).
AnalysisDepth analysisDepthOf(const ProcessOptions& options) {
    for (const char* readsAnalysis : {"--person", "--tag", "--ai-skin", "--ai-skin-crop", "--verbose", "--dump-masks",
                                      "--debug-skin", "--dump-local", "--bench"})
        if (options.has(readsAnalysis)) return AnalysisDepth::People;
    // The edits as they will be made, without an analysis: what matters here is what they switch on.
    EditSettings settings;
    const HealSourceFinder unsearched = [](const std::vector<LiquifyStroke::Point>&, double,
                                           LiquifyStroke::Point centre) { return centre; };
    const ProcessContext context{PhotoAnalysis::empty(), unsearched, [](const std::string&) {}};
    if (!applyEditOptions(options, context, settings)) return AnalysisDepth::People;  // reported below
    applyZero(options, settings);
    return analysisDepthFor(settings);
}

}  // namespace

int runProcess(const std::vector<std::string>& arguments) {
    if (arguments.size() < 2) return fail("Không đọc được ảnh\n");
    const ProcessOptions options(args().empty() ? arguments : args());
    // Declared before the work on other threads that records into it, which ends before it goes.
    ProcessPhases phases(memT0());
    // An option where a path belongs (`--process in.jpg --long 1024`, the output forgotten) would
    // otherwise become a file named after it, and the option's value would be dropped unread.
    for (const std::string& path : {arguments[0], arguments[1]})
        if (path.starts_with('-'))
            return fail("Lỗi: \"" + path + "\" là một tùy chọn, không phải tên tệp: --process ẢNH TỆP_RA [tùy chọn]\n");
    const std::filesystem::path input = arguments[0], output = arguments[1];
    LUTStore::shared().setDirectory(LUTStore::defaultDirectory());  // the LUTs settings name, where the app keeps them

    // One decode serves the proxy, the analysis and the export; an output at most half the
    // sensor's size is developed at half size.
    const ExportSettings outputSettings = exportSettings(output, options);
    // The analysis models the edits need load while the file decodes: neither needs the other.
    const AnalysisDepth depth = analysisDepthOf(options);
    const auto loading = depth == AnalysisDepth::Picture ? std::launch::deferred : std::launch::async;
    // The face detector's first runs too, without the analysis waiting for them to start, on
    // cores the decode leaves idle. Below eight they take turns with it and the model loads:
    // still under way when the proxy is ready, they keep the analysis's own requests waiting (on
    // four cores its face and pose requests started a third of a second late) and only add their
    // work to the analysis's.
    const int cores = tbb::info::default_concurrency();
    const bool warmUp = cores >= kManyCores;
    // Without the warm-up, which runs the installation's shared detectors, the models are loaded
    // for this run alone and dropped after the analysis (see below).
    auto detectorsLoaded = std::async(loading, [depth, warmUp, &phases] {
        return phases.time("models: load", [depth, warmUp] {
            return warmUp ? Detectors::installed(depth) : Detectors::loadedAnew(depth);
        });
    });
    auto detectorsWarmed = std::async(warmUp ? loading : std::launch::deferred, [depth, &phases] {
        phases.time("models: first runs", [depth] { Detectors::installed(depth).warmUp(); });
    });
    const bool raw = EditRenderer::isRAW(input);
    // A RAW developed larger than the proxy is the longest wait of the run: one unpack serves the
    // proxy, from its half-size development, and the full development, which runs beside the
    // analysis.
    const bool developBeside = raw && (outputSettings.longEdge <= 0 || outputSettings.longEdge > kProxyEdge);
    std::future<Result<Image>> developing;
    // Declared after the development, so given before its end is waited for.
    StartSignal developmentStart;
    // On three to seven cores the analysis picture, which every request but the tiled face search
    // waits for, rendered beside the development's loops at half the speed it has alone, while
    // cores idled later: there the development starts once the picture is made, beside the
    // requests. On two cores both are busy throughout either way; on many the picture has cores
    // to spare. On one core it would only take turns with the analysis, the two holding their
    // working memory at once: it starts after the analysis, whose blocks, given back by then,
    // become its working image's pages instead of fresh ones.
    constexpr int kFewCores = 3;
    const bool oneCore = cores < 2;
    if ((cores < kFewCores && !oneCore) || cores >= kManyCores || depth == AnalysisDepth::Picture)
        developmentStart.give();
    Result<Image> decoded = failure("");
    const auto waitForDecode = [&]() -> bool {
        if (developing.valid()) decoded = developing.get();
        return bool(decoded);
    };
    Image proxy;
    // The as-shot white the unpack's open read, when there was one.
    std::optional<std::optional<whitebalance::TemperatureTint>> unpackedAsShot;
    if (developBeside) {
        auto developed = phases.time("unpack + half-size development",
                                     [&] { return ExportAnalysis::developKeepingPhotosites(input); });
        if (!developed) return fail(unreadable(developed.error()));
        proxy = phases.time("proxy", [&] { return proxyOf(developed->picture); });
        if (developed->unpacked) unpackedAsShot = ExportAnalysis::asShotOf(*developed->unpacked);
        developing = std::async(std::launch::async, [developed = std::move(*developed), &outputSettings, &phases,
                                                     oneCore, start = developmentStart.awaited()]() mutable {
            if (!developed.unpacked) return Result<Image>(developed.picture);  // a picture LibRaw does not read
            // The half-size development's copy is spent once the proxy is made: its block goes
            // back to the spares for the full development, not on until this task is collected.
            developed.picture = Image();
            start.wait();
            return phases.time("full-size development", [&] {
                // On one core the analysis's blocks are given back by now.
                return developed.unpacked->developLast(
                    outputSettings.longEdge,
                    oneCore ? UnpackedRaw::WorkingPages::FromSpares : UnpackedRaw::WorkingPages::Fresh);
            });
        });
    } else {
        // Otherwise the one development is made here.
        decoded = phases.time("decode", [&] { return EditRenderer::open(input, outputSettings.longEdge); });
        if (!decoded) return fail(unreadable(decoded.error()));
        proxy = proxyOf(*decoded);
    }
    if (proxy.isEmpty()) {
        developmentStart.give();
        if (developing.valid()) developing.wait();
        return fail("Không đọc được ảnh\n");
    }

    const auto t0 = Clock::now();
    Clock::time_point pixelsDone{}, fileEncoded{}, metadataWritten{};
    EditRenderer::memHook = [&](const std::string& label) {
        memNote(label);
        if (label == "pixels done") pixelsDone = Clock::now();
        if (label == "file encoded") fileEncoded = Clock::now();
        if (label == "metadata written") metadataWritten = Clock::now();
    };
    memNote("proxy");
    SkinParser::disabled = processSwitches(options).noParser;
    // What the edits need besides the analysis is read beside it: the RAW's as-shot white and,
    // when spots are to be healed, the 8-bit picture their source search reads (made only if
    // asked for otherwise: the analysis needs every core).
    auto asShot = std::async(unpackedAsShot ? std::launch::deferred : std::launch::async, [&] {
        if (unpackedAsShot) return *unpackedAsShot;
        return raw ? EditRenderer::rawAsShot(input) : std::nullopt;
    });
    const bool healing = options.has("--heal") || options.has("--heal-path");
    const auto picture =
        std::async(healing ? std::launch::async : std::launch::deferred, [&] { return srgbPicture(proxy); }).share();
    Detectors detectors = phases.time("waiting for the models", [&] { return detectorsLoaded.get(); });
    if (processSwitches(options).debugBlemishes) EditRenderer::debugBlemishes = true;
    if (processSwitches(options).noStrips) EditRenderer::noStrips = true;
    // The analysis lets go of the proxy's pixels once it has its working copy, unless something
    // reads the proxy after it: their block then serves the analysis's own pictures.
    const bool proxyReadAfter = healing || options.has("--dump-masks") || options.has("--debug-skin") ||
                                options.has("--dump-local") || options.has("--bench");
    const std::shared_ptr<PhotoAnalysis> analysis = phases.time("analysis", [&] {
        return PhotoAnalyzer::analyze(proxyReadAfter ? proxy : std::move(proxy), raw, depth, std::move(detectors), [&] {
            if (!oneCore) developmentStart.give();
        });
    });
    // The analysis had this run's own models to itself and let go of them: their weights and
    // working blobs, about 55 MB of the heap for a RAW without faces, are handed back before the
    // full-size development and the render fault in their blocks, which then take those pages
    // instead of fresh ones.
    if (!warmUp) giveBackFreeMemory();
    developmentStart.give();
    for (const PhotoAnalyzer::StageSpan& span : PhotoAnalyzer::spans())
        phases.add("analysis: " + span.name, span.start, span.end);
    if (const auto white = asShot.get()) analysis->rawAsShot = PhotoAnalysis::AsShot{white->temperature, white->tint};
    memNote("analysis");
    if (const auto folder = options.value("--dump-masks"))
        if (const std::string error = dumpMasks(*analysis, proxy, *folder); !error.empty()) return fail(error + "\n");

    EditSettings settings;
    const PrintLine print = [](const std::string& line) { std::printf("%s\n", line.c_str()); };
    const ProcessContext context{*analysis, healSourceFinder(picture), print};
    if (auto applied = applyEditOptions(options, context, settings); !applied)
        return fail("Lỗi: " + applied.error().message + "\n");
    // A LUT the settings name that cannot be read would be left out of the export without a word.
    if (const auto& lut = settings.basic.extra.lut)
        if (auto table = LUTStore::shared().table(lut->id); !table)
            return fail("Lỗi: LUT “" + lut->name + "” (" + lut->id + "): " + table.error().message + "\n");
    if (options.has("--verbose")) printAnalysisReport(*analysis, print);
    if (const auto folder = options.value("--debug-skin"))
        writeSkinDebugImages(*analysis, proxy, *folder, input.stem().string(), print);
    if (const auto prefix = options.value("--dump-local")) writeLocalMasks(settings, *analysis, proxy, *prefix, print);
    if (options.has("--bench")) runRenderBenchmarks(settings, *analysis, proxy, print);
    // Nothing reads the proxy from here on: its pixels go back to the spares for the export's
    // blocks, which otherwise take part of theirs fresh.
    if (healing) picture.wait();
    proxy = Image();
    const auto t1 = Clock::now();
    if (!phases.time("waiting for the development", waitForDecode)) return fail(unreadable(decoded.error()));
    applyZero(options, settings);
    if (!exchangeAISkin(options, *decoded, *analysis, output, print, settings))
        return fail("Không tính được phần AI sửa\n");

    Exporter::Request request;
    request.source = input;
    request.analysis = analysis;
    request.edits = settings;
    request.settings = outputSettings;
    request.destination = output;
    request.decoded = *decoded;
    const auto exportOnce = [&]() -> bool {
        const auto written = Exporter::exportPhoto(request);
        if (!written) {
            // A refusal's reason is its description already.
            const bool plain =
                written.error().detail.empty() || written.error().kind == Exporter::ExportError::Kind::Refused;
            const std::string detail = plain ? "" : " (" + written.error().detail + ")";
            fail("Lỗi: " + written.error().localizedDescription() + detail + "\n");
        }
        return bool(written);
    };
    const auto exportStart = Clock::now();
    if (!exportOnce()) return 1;
    phases.add("export: render", exportStart, pixelsDone);
    phases.add("export: encode (the last rows)", pixelsDone, fileEncoded);
    phases.add("export: metadata", fileEncoded, metadataWritten);
    phases.add("export: sync, rename", metadataWritten);
    memNote("export");
    const long long times = options.integer("--export-times").value_or(1);
    for (long long m = 2; m <= times; ++m) {
        if (!exportOnce()) return 1;
        memNote("export " + std::to_string(m));
    }
    std::string notes;
    for (const std::string& note : EditRenderer().notes(*analysis, settings))
        notes += (notes.empty() ? "" : " · ") + note;
    print(notes);
    if (options.has("--verbose")) printAutoToneReport(*analysis, print);
    // --phases tells where the time went without the reports, which take the analysis further.
    if (options.has("--verbose") || options.has("--phases")) phases.print(print);
    std::printf("Xuất ảnh %.2f s · Xong trong %.2f s → %s\n", secondsSince(t1), secondsSince(t0), arguments[1].c_str());
    return 0;
}

}  // namespace velmora
