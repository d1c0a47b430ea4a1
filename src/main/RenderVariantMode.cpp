/*
 * Renders one photo of the library with a part of its analysis or its settings taken out, chosen
 * by a word, and prints the bitmap's size and the time it took. A coroutine on the main thread
 * finds the photo, waits for its analysis and its background, and applies the word to both
 * analysis and settings. A detached thread then decodes and renders from its own copies and ends
 * the process. Each failure prints one line and exits with 1, from whichever thread meets it.
 */
#include "RenderVariantMode.h"

#include "HeadlessExit.h"
#include "ModeDispatch.h"
#include "library/BrowsingState.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/Rendering.h"
#include "library/SelectionState.h"
#include "render/EditRenderer.h"

#include <qcoro/qcorotask.h>
#include <qcoro/qcorotimer.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace velmora {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kAnalysisLimit = 180s;
constexpr auto kBackgroundLimit = 60s;
constexpr double kAreaSide = 1500;

[[noreturn]] void failVariant(const char* line) {
    std::printf("%s\n", line);
    exitProcess(1);
}

// The record with every public field copied: the analysis itself is shared and never changed.
// The retouch model's per-face maps are not carried over; they belong to the faces found.
std::shared_ptr<PhotoAnalysis> copiedAnalysis(const PhotoAnalysis& a) {
    // A field added to PhotoAnalysis has to be added here too; otherwise the variants that go
    // through this copy render with its default value, and the difference looks like an effect of
    // the word.
    auto r = std::make_shared<PhotoAnalysis>();
    r->faces = a.faces;
    r->joints = a.joints;
    r->bodies = a.bodies;
    r->hands = a.hands;
    r->personTop = a.personTop;
    r->personBottom = a.personBottom;
    r->personMask = a.personMask;
    r->personInstances = a.personInstances;
    r->skinMask = a.skinMask;
    r->colourSkinMask = a.colourSkinMask;
    r->skinParse = a.skinParse;
    r->skinParseOther = a.skinParseOther;
    r->skinScales = a.skinScales;
    r->skinRect = a.skinRect;
    r->eyeMask = a.eyeMask;
    r->mouthMask = a.mouthMask;
    r->lipsMask = a.lipsMask;
    r->browMask = a.browMask;
    r->underEyeMask = a.underEyeMask;
    r->crowsFeetMask = a.crowsFeetMask;
    r->foreheadMask = a.foreheadMask;
    r->smileLineMask = a.smileLineMask;
    r->neckMask = a.neckMask;
    r->armpitMask = a.armpitMask;
    r->armpits = a.armpits;
    r->armpitRadius = a.armpitRadius;
    r->cheekMask = a.cheekMask;
    r->contourShadowMask = a.contourShadowMask;
    r->contourHighlightMask = a.contourHighlightMask;
    r->faceMask = a.faceMask;
    r->blemishMask = a.blemishMask;
    r->noseMask = a.noseMask;
    r->autoTone = a.autoTone;
    r->headroom = a.headroom;
    r->rawAsShot = a.rawAsShot;
    r->sceneLinear = a.sceneLinear;
    r->depth = a.depth;
    return r;
}

// Off the main thread: decode, render and make the bitmap, then end the process.
void renderVariant(std::shared_ptr<EditRenderer> renderer, std::filesystem::path file,
                   std::shared_ptr<const PhotoAnalysis> analysis, EditSettings settings,
                   std::optional<Image> background, std::string word) {
    const auto decoded = EditRenderer::load(file);
    if (!decoded) failVariant("FAIL đọc ảnh");
    // Started after decoding, so the printed seconds cover rendering and making the bitmap only.
    const auto start = Clock::now();
    // Only the presence of AREA counts; an empty value turns it on as well.
    const bool area = std::getenv("AREA") != nullptr;
    // The area run passes no cache key, while the full run uses one made of the file's path.
    const std::optional<std::string> cacheKey =
        area ? std::nullopt : std::optional<std::string>("full|" + file.string());
    const Image rendered = renderer->render(*decoded, *analysis, settings, background, cacheKey, false);
    const Rect extent = rendered.extent().integral();
    Rect crop = extent;
    if (area)
        crop = Rect{extent.x + extent.width / 2 - kAreaSide / 2, extent.y + extent.height / 2 - kAreaSide / 2,
                    kAreaSide, kAreaSide}
                   .intersected(extent);
    const auto bitmap =
        renderer->createCGImageInStrips(rendered.cropped(crop), PixelFormat::RGBA8, ColorSpace::displayP3);
    if (!bitmap) failVariant("FAIL dựng ảnh");
    std::printf("OK %s %d×%d %.1f s\n", word.c_str(), bitmap->width, bitmap->height,
                std::chrono::duration<double>(Clock::now() - start).count());
    exitProcess(0);
}

// The texts are taken by value because the coroutine outlives the call that starts it; they live
// in its frame across the waits.
QCoro::Task<> runVariant(std::string albumText, std::string fileName, std::string word) {
    auto library = std::make_unique<Library>();
    // Lets the event loop run for a second before the albums are read.
    auto settle = QCoro::sleepFor(1s);
    co_await settle;
    const Album* album = nullptr;
    for (const Album& candidate : library->albums())
        if (candidate.name.find(albumText) != std::string::npos) {
            album = &candidate;
            break;
        }
    PhotoRef photo;
    if (album)
        for (const PhotoRef& candidate : library->browsing()->photos(LibrarySource::album(album->id)))
            if (candidate->url.filename().string() == fileName) {
                photo = candidate;
                break;
            }
    if (!photo) failVariant("FAIL không thấy ảnh");
    library->selectionState()->setCurrentID(photo->id);
    // Opening the photo in the edit view comes before the wait, as nothing else here asks for its
    // analysis.
    library->navigation()->enterEdit();
    const auto start = Clock::now();
    while (!photo->analysis) {
        if (Clock::now() - start >= kAnalysisLimit) failVariant("FAIL chưa phân tích xong");
        // Sleeping through co_await hands the thread back to the event loop between looks; a
        // blocking sleep would stall the work being waited for on it.
        auto pause = QCoro::sleepFor(50ms);
        co_await pause;
    }
    const auto analysis = analysisVariant(photo->analysis, word);
    // The word is applied before the background is requested, so with nobg or base the wait is for
    // what the changed settings need.
    const EditSettings settings = settingsVariant(library->rendering()->renderSettings(*photo), word);
    const auto waitStart = Clock::now();
    // The callback is empty because readiness is polled: the same request is repeated every 50 ms
    // until it is ready or 60 seconds have passed.
    auto background = library->rendering()->backgroundImage(settings, std::nullopt, [] {});
    while (!background.ready) {
        if (Clock::now() - waitStart >= kBackgroundLimit) failVariant("FAIL ảnh nền");
        auto pause = QCoro::sleepFor(50ms);
        co_await pause;
        background = library->rendering()->backgroundImage(settings, std::nullopt, [] {});
    }
    // The thread gets its own renderer and copies or shared ownership of its inputs. The library
    // ends with this coroutine, possibly while the render is still going, so no reference into it
    // may be passed.
    std::thread(renderVariant, std::make_shared<EditRenderer>(), photo->url, analysis, settings,
                std::move(background.image), word)
        .detach();
}

}  // namespace

std::shared_ptr<const PhotoAnalysis> analysisVariant(const std::shared_ptr<const PhotoAnalysis>& analysis,
                                                     const std::string& word) {
    if (word == "noanalysis") {
        auto empty = std::make_shared<PhotoAnalysis>();
        // The automatic tone is the one result carried over; all else is as in a photo with
        // nothing found.
        empty->autoTone = analysis->autoTone;
        return empty;
    }
    if (!analysis) return analysis;
    // Words meant for the settings, such as notone, pass through here with the shared analysis
    // uncopied.
    if (word != "nofaces" && word != "nobody" && word != "noskin" && word != "noperson") return analysis;
    std::shared_ptr<PhotoAnalysis> changed = copiedAnalysis(*analysis);
    if (word == "nofaces") {
        // Empties the list of faces only; the masks already made from the photo, such as those for
        // eyes and lips, stay.
        changed->faces.clear();
    } else if (word == "nobody") {
        changed->joints.clear();
        changed->bodies.clear();
        changed->hands.clear();
    } else if (word == "noskin") {
        changed->skinMask = nullptr;
        changed->colourSkinMask = nullptr;
        changed->skinParse = nullptr;
        changed->skinParseOther = nullptr;
        changed->skinScales.clear();
    } else {
        // Only noperson can get here, as the test above let just four words through.
        changed->personMask = nullptr;
        changed->personInstances.clear();
    }
    return changed;
}

// Changes its own copy and returns it. The words here and those of analysisVariant do not overlap,
// so one word alters either the settings or the analysis; an unknown word alters neither and gives
// the plain render. For example, noblemish sets blemish and redness to 0 and keeps skinSmooth,
// while nobeauty resets the entire beauty group.
EditSettings settingsVariant(EditSettings settings, const std::string& word) {
    const EditSettings fresh;
    if (word == "nobeauty") settings.beauty = fresh.beauty;
    else if (word == "notone") settings.basic = fresh.basic;
    else if (word == "nobg") settings.background = fresh.background;
    else if (word == "base") settings = fresh;
    else if (word == "noblemish") settings.beauty.blemish = settings.beauty.redness = 0;
    else if (word == "nosmooth") settings.beauty.skinSmooth = settings.beauty.evenTone = settings.beauty.shine = 0;
    else if (word == "noaging")
        settings.beauty.darkCircles = settings.beauty.eyeBags = settings.beauty.crowsFeet =
            settings.beauty.foreheadLines = settings.beauty.smileLines = 0;
    return settings;
}

int runRenderVariant(const std::vector<std::string>& arguments) {
    // The task object is dropped at return, but the coroutine goes on from the event loop. Fewer
    // than three arguments make at throw before it starts.
    [[maybe_unused]] auto task = runVariant(arguments.at(0), arguments.at(1), arguments.at(2));
    return kStillRunning;
}

}  // namespace velmora
