/*
 * Drives the preview engine through previews, detail cuts and full-size renders, and checks which
 * pictures come back, at what size and with which bytes. Hooks handed to the engine park a render
 * in a gate, so a test can send further requests while that render is held and the overlap does
 * not depend on luck. Completions write into plain local structs, which the tests poll with a
 * timeout before looking at the pictures. The histogram test stands apart: it measures an image
 * directly, with no engine.
 */
#include "library/PreviewEngine.h"
#include "render/ExportColor.h"

#include "PhotoFixtures.h"
#include "TestEnvironment.h"
#include "WaitFor.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace velmora {
namespace {

// A proxy of one colour, as the load pipeline makes them (half floats at the origin).
Image flatProxy(const EditRenderer& renderer, int width, int height, std::uint8_t value) {
    // The one value fills every byte of the picture, so all three channels are equal and the proxy
    // is a plain grey.
    RgbImage picture(width, height);
    std::fill(picture.pixels.begin(), picture.pixels.end(), value);
    return *renderer.proxy(picture);
}

// Holds the preview thread at its next render until opened, counting the renders it let through.
struct RenderGate {
    // Guards both the flag and the count. The single condition variable serves two kinds of
    // waiter, held renders and the test thread, so changes are announced with notify_all and each
    // waiter checks its own predicate.
    std::mutex mutex;
    std::condition_variable changed;
    bool open = true;
    int renders = 0;
    void pass() {
        std::unique_lock lock(mutex);
        // Counted before the wait, so waitForRenders(1) returns while the first render is still
        // held here, not after it has finished. Waiting releases the mutex, which lets the test go
        // on to call setOpen.
        ++renders;
        changed.notify_all();
        changed.wait(lock, [&] { return open; });
    }
    void waitForRenders(int count) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return renders >= count; });
    }
    // Closing holds only renders that arrive later; one that has already passed goes on. Tests
    // therefore close the gate before they send the request they want held.
    void setOpen(bool value) {
        std::lock_guard lock(mutex);
        open = value;
        changed.notify_all();
    }
};

// What one request delivered. The count tells a completion that never came (0) from one that came
// with empty pictures, and shows a repeated one as 2.
struct Delivered {
    int count = 0;
    PreviewEngine::Picture image, before;
    std::optional<Histogram> histogram;
    std::optional<Uuid> token;
};

// The callback keeps a reference, so the struct must stay alive until the request has completed or
// been dropped. A second completion overwrites the pictures but still raises the count.
PreviewEngine::PreviewCompletion recordInto(Delivered& into) {
    return [&into](PreviewEngine::Picture image, PreviewEngine::Picture before, std::optional<Histogram> histogram,
                   Uuid token) {
        ++into.count;
        into.image = std::move(image);
        into.before = std::move(before);
        into.histogram = std::move(histogram);
        into.token = token;
    };
}

// Three requests are sent: one is held in the gate, the next waits behind it, and the last takes
// the waiting place. Only the held and the last one may complete.
TEST(PreviewEngine, ANewerRequestReplacesAWaitingOneWhichNeverCompletes) {
    EditRenderer renderer;
    // Declared ahead of the engine because the hook refers to it: locals are destroyed in reverse
    // order, so the gate outlives the engine that may still call it.
    RenderGate gate;
    PreviewEngine engine(renderer, {.refineDelay = std::chrono::milliseconds(400),
                                    .beforePreview = [&](const PreviewEngine::Request&) { gate.pass(); }});
    const auto analysis = std::make_shared<const PhotoAnalysis>();
    const Image proxy = flatProxy(renderer, 64, 48, 128);

    gate.setOpen(false);
    Delivered running, first, second;
    engine.request({proxy, analysis, EditSettings{}, std::nullopt, Uuid::random(), true}, recordInto(running));
    gate.waitForRenders(1);  // the thread is busy: what follows waits
    EditSettings brighter;
    brighter.basic.exposure = 1;
    // Separate tokens for the two waiting requests let the test tell whose result arrived, as the
    // pictures alone would not say.
    const Uuid firstToken = Uuid::random(), secondToken = Uuid::random();
    engine.request({proxy, analysis, brighter, std::nullopt, firstToken, true}, recordInto(first));
    brighter.basic.exposure = 2;
    engine.request({proxy, analysis, brighter, std::nullopt, secondToken, true}, recordInto(second));
    gate.setOpen(true);

    ASSERT_TRUE(test::waitFor([&] { return second.count == 1 && running.count == 1; }, 10000));
    // A count of zero proves nothing while work may still be pending. Letting the engine run dry
    // and then handling the posted events gives a wrongly kept first request its chance to show up
    // before the checks below.
    engine.waitUntilIdle();
    QCoreApplication::processEvents();  // results the idle engine posted arrive now
    // The two renders are the held request and the last one; a render of the replaced request
    // would make it three.
    EXPECT_EQ(gate.renders, 2) << "the replaced request is never rendered";
    EXPECT_EQ(first.count, 0) << "and never completes";
    EXPECT_EQ(second.token, secondToken);
    ASSERT_TRUE(second.image);
    EXPECT_EQ(second.image->width, 64);
    EXPECT_EQ(second.image->height, 48);
    EXPECT_EQ(second.image->format, PixelFormat::RGBA8);
    EXPECT_EQ(second.image->colorSpace, ColorSpace::sRGB);
    ASSERT_TRUE(second.histogram);
    EXPECT_EQ(second.histogram->l.size(), 64u);
    EXPECT_FALSE(second.before) << "an identity crop has no comparison picture";
}

// Qt Quick draws the preview's bytes as they are, on a screen taken to be sRGB: they must be the
// bytes an sRGB export writes. A red only Display P3 holds (clipped by either) and a skin tone.
TEST(PreviewEngine, PreviewsCarryTheBytesOfAnSrgbExport) {
    // Linear values. The red of 1.08 lies above the sRGB maximum of 1 and has to be clipped, while
    // the skin tone lies inside the range, so the two colours cover both paths.
    const float4 colours[] = {
        {1.08f, 0.066f, 0.029f, 1},  // Display P3 (0.9, 0.1, 0.05) in linear extended sRGB
        {0.62f, 0.34f, 0.22f, 1},
    };
    // Columns 0 to 15 hold the first colour and columns 16 to 31 the second, over all 8 rows.
    PixelBuffer pixels(Rect{0, 0, 32, 8});
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 32; ++x) pixels(x, y) = colours[x < 16 ? 0 : 1];
    EditRenderer renderer;
    PreviewEngine engine(renderer);
    Delivered delivered;
    // Neutral settings are used so that the comparison is about colour conversion rather than
    // about an edit.
    engine.request({Image::fromPixels(std::move(pixels)), std::make_shared<const PhotoAnalysis>(),
                    EditSettings::neutral(), std::nullopt, Uuid::random(), true},
                   recordInto(delivered));
    ASSERT_TRUE(test::waitFor([&] { return delivered.count == 1; }, 10000));
    ASSERT_TRUE(delivered.image);
    // The reference bytes come from the export converter itself, so the test follows the export
    // code instead of a table of expected numbers.
    const ExportColorConverter srgb(ExportSettings::ColorSpace::SRGB, ExportColorConverter::Depth::Bits8, true);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "P3-only red" : "skin tone");
        std::uint8_t exported[4];
        srgb.convertRow(&colours[i], 1, exported);
        // Samples row 4 at column 4 for the red and column 28 for the skin tone, both 12 columns
        // from the colour boundary at 16, where nothing from the other half should mix in. The
        // last factor of 4 is the bytes per RGBA pixel.
        const std::uint8_t* shown = delivered.image->row(4) + std::size_t(i == 0 ? 4 : 28) * 4;
        // One step of difference is allowed for rounding, as the two sides reach 8 bits by
        // separate routes. Alpha is not compared.
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(int(shown[c]), int(exported[c]), 1) << "channel " << c;
    }
}

TEST(PreviewEngine, ACropBringsAComparisonPictureOfTheSameFrame) {
    EditRenderer renderer;
    PreviewEngine engine(renderer);
    EditSettings cropped;
    // Halving the width is enough to make the crop differ from the identity, the case in which no
    // comparison picture is delivered.
    cropped.crop.width = 0.5;
    Delivered delivered;
    engine.request({flatProxy(renderer, 64, 48, 90), std::make_shared<const PhotoAnalysis>(), cropped, std::nullopt,
                    Uuid::random(), true},
                   recordInto(delivered));
    ASSERT_TRUE(test::waitFor([&] { return delivered.count == 1; }, 10000));
    // Both pictures are asserted before their sizes are read, since either may be empty and would
    // then be dereferenced.
    ASSERT_TRUE(delivered.image && delivered.before);
    EXPECT_EQ(delivered.before->width, delivered.image->width);
    EXPECT_EQ(delivered.before->height, delivered.image->height);
}

// A uniform picture puts all its pixels into one bin, so exact values can be expected: 1 in that
// bin and 0 in the others. With 64 bins, the encoded 0.506 gives 0.506 × 64 = 32.4 and so bin 32,
// whereas the linear 0.22 would have landed in bin 14. White would reach 64 and must be kept in
// the last bin, 63.
TEST(PreviewHistogram, BinsTheEncodedValues) {
    const RenderContext context({"test", std::nullopt});
    const struct {
        float linear;
        int bin;
        double black;
        const char* why;
    } cases[] = {
        {0, 0, 1, "all black: bin 0 holds everything and is capped at 1"},
        {1, 63, 0, "white lands in the last bin"},
        {0.22f, 32, 0, "linear 0.22 encodes to sRGB 0.506"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const Image image = Image::constant({c.linear, c.linear, c.linear, 1}).cropped({0, 0, 500, 300});
        const HistogramReading reading = measureHistogram(image, context);
        ASSERT_TRUE(reading.histogram);
        // The share of black is read apart from the bins: it is 1 for the black picture and 0 for
        // the other two.
        EXPECT_DOUBLE_EQ(reading.blackShare, c.black);
        for (int bin = 0; bin < Histogram::kBins; ++bin) {
            const float want = bin == c.bin ? 1.0f : 0.0f;
            EXPECT_EQ(reading.histogram->r[std::size_t(bin)], want) << bin;
            EXPECT_EQ(reading.histogram->l[std::size_t(bin)], want) << bin;
        }
    }
}

struct DetailDelivered {
    int count = 0;
    PreviewEngine::Picture image, before;
    RectD rect;
};

// Turns the asynchronous detail request into a blocking call. A timeout is recorded with EXPECT
// because the ASSERT macros return without a value and cannot be used in a function that returns
// one.
DetailDelivered detailNow(PreviewEngine& engine, const std::filesystem::path& file, RectD area, double scale) {
    DetailDelivered out;
    engine.requestDetail(
        {file, std::make_shared<const PhotoAnalysis>(), EditSettings{}, std::nullopt, area, scale, Uuid::random()},
        [&](PreviewEngine::Picture image, PreviewEngine::Picture before, RectD rect, Uuid) {
            // The whole struct is assigned at once, count included, so the wait below sees the
            // count only together with its pictures and rectangle.
            out = {1, std::move(image), std::move(before), rect};
        });
    EXPECT_TRUE(test::waitFor([&] { return out.count == 1; }, 10000));
    return out;
}

// Areas are fractions of the 200 by 100 picture. In the snapping case x runs from 0.1 × 200 = 20
// to 0.351 × 200 = 70.2, rounded out to 71; that makes 51 pixels, and the rectangle reported back
// is 51 / 200 = 0.255 wide instead of the 0.251 asked for.
TEST(PreviewEngine, DetailsAreCutFromTheFullResolutionRender) {
    const auto folder = test::freshDirectory("preview-detail");
    const auto file = folder / "photo.jpg";
    test::writeJpegWithExif(file, test::twoColourPicture(200, 100), {});
    EditRenderer renderer;
    PreviewEngine engine(renderer);
    const struct {
        RectD area;
        double scale;
        int width, height;
        RectD rect;
        const char* why;
    } cases[] = {
        {{0, 0, 0.5, 0.5}, 1.0, 100, 50, {0, 0, 0.5, 0.5}, "full resolution"},
        {{0, 0, 0.5, 0.5}, 0.9995, 100, 50, {0, 0, 0.5, 0.5}, "0.999 and above counts as full resolution"},
        {{0.5, 0.5, 0.5, 0.5}, 0.5, 50, 25, {0.5, 0.5, 0.5, 0.5}, "half resolution"},
        {{0.1, 0, 0.251, 1}, 1.0, 51, 100, {0.1, 0, 0.255, 1}, "snapped outwards to whole pixels"},
        {{2, 2, 0.5, 0.5}, 1.0, 0, 0, {}, "outside the image: nothing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto got = detailNow(engine, file, c.area, c.scale);
        // A width of 0 marks the row that expects no picture. Its completion must still arrive,
        // with an empty rectangle, or detailNow would report a timeout.
        if (c.width == 0) {
            EXPECT_FALSE(got.image);
            EXPECT_EQ(got.rect, RectD{});
            continue;
        }
        ASSERT_TRUE(got.image && got.before);
        EXPECT_EQ(got.image->width, c.width);
        EXPECT_EQ(got.image->height, c.height);
        EXPECT_NEAR(got.rect.x, c.rect.x, 1e-9);
        EXPECT_NEAR(got.rect.width, c.rect.width, 1e-9);
        EXPECT_NEAR(got.rect.height, c.rect.height, 1e-9);
    }
    // Failure to read the file is also reported through the callback, with an empty picture, so a
    // caller is not left waiting.
    const auto missing = detailNow(engine, folder / "gone.jpg", {0, 0, 1, 1}, 1);
    EXPECT_FALSE(missing.image) << "an unreadable file gives no pictures";
}

TEST(PreviewEngine, APreviewRequestStopsARunningFullRender) {
    const auto folder = test::freshDirectory("preview-full");
    const auto file = folder / "photo.jpg";
    test::writeJpegWithExif(file, test::twoColourPicture(200, 100), {});
    EditRenderer renderer;
    RenderGate fullGate;
    PreviewEngine engine(renderer, {.beforeFull = [&] { fullGate.pass(); }});
    const auto analysis = std::make_shared<const PhotoAnalysis>();

    int done = 0;
    PreviewEngine::Picture full;
    const auto record = [&](PreviewEngine::Picture image, PreviewEngine::Picture) {
        ++done;
        full = std::move(image);
    };
    // This first render runs undisturbed, to show that the same call does deliver at 200 by 100.
    // Without it, the missing delivery further down could have other causes than the preview
    // request.
    engine.renderFull({file, analysis, EditSettings{}, std::nullopt}, record);
    ASSERT_TRUE(test::waitFor([&] { return done == 1; }, 10000));
    ASSERT_TRUE(full);
    EXPECT_EQ(full->width, 200);
    EXPECT_EQ(full->height, 100);

    fullGate.setOpen(false);
    engine.renderFull({file, analysis, EditSettings{}, std::nullopt}, record);
    // The gate's count carries on from the first render, so 2 means that the second one has
    // started and is held.
    fullGate.waitForRenders(2);
    Delivered preview;
    // Sent while the full render is held, so the request is certain to meet a running one. Opening
    // the gate first would let the render finish and deliver before the preview was asked for.
    engine.request({flatProxy(renderer, 32, 32, 100), analysis, EditSettings{}, std::nullopt, Uuid::random(), true},
                   recordInto(preview));
    fullGate.setOpen(true);
    ASSERT_TRUE(test::waitFor([&] { return preview.count == 1; }, 10000));
    engine.waitUntilIdle();
    QCoreApplication::processEvents();  // results the idle engine posted arrive now
    EXPECT_EQ(done, 1) << "the stopped full render delivers nothing";
}

TEST(PreviewEngine, AFullRenderAskedForAgainWhileItRunsIsDeliveredOnceRendered) {
    const auto folder = test::freshDirectory("preview-full-again");
    const auto file = folder / "photo.jpg";
    test::writeJpegWithExif(file, test::twoColourPicture(200, 100), {});
    EditRenderer renderer;
    RenderGate fullGate;
    PreviewEngine engine(renderer, {.beforeFull = [&] { fullGate.pass(); }});
    const auto analysis = std::make_shared<const PhotoAnalysis>();
    EditSettings brighter;
    brighter.basic.exposure = 1;

    const struct {
        EditSettings again;
        int renders;
        const char* why;
    } cases[] = {
        {EditSettings{}, 1, "the same pictures are not rendered twice"},
        {brighter, 2, "other settings render anew"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The previous case must be over before the count is reset, because the reset is made
        // without the gate's mutex.
        engine.waitUntilIdle();
        fullGate.renders = 0;
        fullGate.setOpen(false);
        std::vector<PreviewEngine::Picture> delivered;
        const auto record = [&](PreviewEngine::Picture image, PreviewEngine::Picture) {
            delivered.push_back(std::move(image));
        };
        engine.renderFull({file, analysis, EditSettings{}, std::nullopt}, record);
        // Also in the second case the first request has to render, although the same settings were
        // rendered in the case before: pictures are shared with a render still running, not kept
        // for later ones.
        fullGate.waitForRenders(1);
        engine.renderFull({file, analysis, c.again, std::nullopt}, record);
        fullGate.setOpen(true);
        // Both requests deliver in either case, even when one render serves them both. A second
        // full render thus does not stop the first, unlike a preview request.
        ASSERT_TRUE(test::waitFor([&] { return delivered.size() == 2; }, 10000));
        EXPECT_EQ(fullGate.renders, c.renders);
        ASSERT_TRUE(delivered[0] && delivered[1]);
        EXPECT_EQ(delivered[0] == delivered[1], c.renders == 1) << "a repeat hands on the pictures made";
    }
}

// A face retouch at full size starts once the preview under way is done: the two would add their
// working memory up. A full render without one starts at once.
TEST(PreviewEngine, AFullRenderThatRetouchesFacesWaitsForThePreviewUnderWay) {
    const auto folder = test::freshDirectory("preview-full-waits");
    const auto file = folder / "photo.jpg";
    test::writeJpegWithExif(file, test::twoColourPicture(200, 100), {});
    EditRenderer renderer;
    RenderGate previewGate;
    std::atomic<int> fullStarts{0};
    std::atomic<bool> startedBesidePreview{false};
    PreviewEngine engine(renderer, {.beforePreview = [&](const PreviewEngine::Request&) { previewGate.pass(); },
                                    .beforeFull =
                                        [&] {
                                            // The gate's flag is a plain bool, so it is read under
                                            // the gate's mutex. A held preview does not block
                                            // this, as it gives the mutex up while waiting. The
                                            // flag is stored before the count is raised, so once
                                            // the test sees a start, the answer to whether it ran
                                            // beside the preview is settled.
                                            std::lock_guard lock(previewGate.mutex);
                                            if (!previewGate.open) startedBesidePreview = true;
                                            ++fullStarts;
                                        }});
    auto withFace = std::make_shared<PhotoAnalysis>();
    // Both cases use this same face, so it is the settings alone that decide whether the full
    // render waits.
    withFace->faces.push_back({.bounds = {0.3, 0.3, 0.3, 0.4}});
    const std::shared_ptr<const PhotoAnalysis> analysis = withFace;
    EditSettings smoothed = EditSettings::neutral();
    smoothed.beauty.skinSmooth = 0.5;

    const struct {
        EditSettings settings;
        // Also picks the timeout for watching the start: 300 ms where none should come, since that
        // time is spent in full, and up to 10 s where one must come, which ends as soon as it
        // does.
        bool waits;
        const char* why;
    } cases[] = {
        {smoothed, true, "a face retouch waits"},
        {EditSettings::neutral(), false, "no retouch: nothing to wait for"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        engine.waitUntilIdle();
        fullStarts = 0;
        startedBesidePreview = false;
        previewGate.renders = 0;
        previewGate.setOpen(false);
        Delivered preview;
        engine.request({flatProxy(renderer, 32, 16, 100), analysis, c.settings, std::nullopt, Uuid::random(), true},
                       recordInto(preview));
        previewGate.waitForRenders(1);  // the preview runs, held
        int done = 0;
        PreviewEngine::Picture full;
        engine.renderFull({file, analysis, c.settings, std::nullopt}, [&](PreviewEngine::Picture image, auto) {
            ++done;
            full = std::move(image);
        });
        // Given the time to start beside the held preview; one that waits never does.
        EXPECT_EQ(test::waitFor([&] { return fullStarts > 0; }, c.waits ? 300 : 10000), !c.waits);
        previewGate.setOpen(true);
        // Opening the gate has to release both: the preview that was held and, in the waiting
        // case, the full render behind it.
        ASSERT_TRUE(test::waitFor([&] { return done == 1 && preview.count == 1; }, 10000));
        EXPECT_TRUE(full);
        EXPECT_EQ(bool(startedBesidePreview), !c.waits);
    }
}

}  // namespace
}  // namespace velmora
