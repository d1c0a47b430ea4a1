/*
 * Runs LookThumbs against a real renderer with small generated photos. A job (key plus edit
 * settings) and a photo (id, proxy, analysis) go in, and the picture comes back through a callback
 * while the test waits in the event loop. The tests then look up the same job and photo in the
 * cache, or change one part of them, to see what counts as a hit. They also cover jobs that must
 * answer without rendering, and eviction once the cache is full.
 */
#include "CatalogViewFixture.h"
#include "analysis/PhotoAnalysis.h"
#include "image/PixelBuffer.h"
#include "library/Library.h"
#include "library/PreviewEngine.h"
#include "library/Rendering.h"
#include "phone/LookThumbs.h"

#include <QTest>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using ui::LookThumbs;

// A small generated photo: a colour ramp, different for each `seed`.
Image rampPhoto(int width, int height, float seed) {
    PixelBuffer pixels(Rect{0, 0, double(width), double(height)});
    const PixelSpan span = pixels.span();
    for (int y = 0; y < height; ++y) {
        float4* row = span.row(y);
        // Red follows x and green follows y, but the seed scales only red and blue. At seed 0.5
        // blue is 0.25 and red stays below 0.5, while green is the same as at seed 1.
        for (int x = 0; x < width; ++x)
            row[x] = {float(x) / float(width) * seed, float(y) / float(height), 0.5f * seed, 1};
    }
    return Image::fromPixels(std::move(pixels));
}

class LookThumbsTest : public CatalogViewFixture {
protected:
    void SetUp() override {
        CatalogViewFixture::SetUp();
        // Must follow the base SetUp, because the renderer belongs to the library that the fixture
        // opens there.
        thumbsHeld = std::make_unique<LookThumbs>(library->rendering()->previewEngine().renderer());
    }
    void TearDown() override {
        thumbsHeld.reset();  // before the renderer it uses
        CatalogViewFixture::TearDown();
    }

    // Every photo made here carries the same id, so two of them give equal keys and differ only in
    // proxy and analysis object.
    LookThumbs::Photo photo(Image proxy) const {
        return {.id = id, .proxy = std::move(proxy), .analysis = std::make_shared<PhotoAnalysis>()};
    }

    // Renders and waits for the answer on this thread.
    QImage rendered(const LookThumbs::Job& job, const LookThumbs::Photo& from,
                    std::shared_ptr<LookThumbs::Ticket> ticket = {}) {
        std::optional<QImage> answer;
        thumbs().render(
            job, from, [&](QImage picture) { answer = std::move(picture); }, std::move(ticket));
        // The wait keeps processing events, so an answer delivered through this thread's event
        // loop can arrive while it polls.
        EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 20000));
        // A timeout also returns a null picture, so tests that expect null rely on the check above
        // to prove an answer really came.
        return answer.value_or(QImage());
    }

    Uuid id = Uuid::random();
    std::unique_ptr<LookThumbs> thumbsHeld;
    LookThumbs& thumbs() { return *thumbsHeld; }
};

TEST_F(LookThumbsTest, LooksRenderOffThreadFromASmallCopyAndAreKept) {
    const LookThumbs::Photo wide = photo(rampPhoto(480, 320, 1));
    const LookThumbs::Job none{LookThumbs::keyOf(id, "none"), EditSettings{}};
    EditSettings brighter;
    brighter.basic.exposure = 1.5;
    const LookThumbs::Job look{LookThumbs::keyOf(id, "p:bright"), brighter};

    const QImage plain = rendered(none, wide);
    ASSERT_FALSE(plain.isNull());
    EXPECT_EQ(plain.size(), QSize(240, 160)) << "at most 240 pixels on the long side";
    EXPECT_EQ(plain.format(), QImage::Format_RGBA8888);
    EXPECT_TRUE(thumbs().lastRenderOffThread());
    const QImage bright = rendered(look, wide);
    EXPECT_NE(plain, bright) << "each look shows its own settings";
    // Pixel (120, 80) is the middle of the 240 by 160 picture, where the ramp is neither black nor
    // at its brightest.
    EXPECT_GT(qGray(bright.pixel(120, 80)), qGray(plain.pixel(120, 80)));

    ASSERT_TRUE(thumbs().cached(look, wide));
    EXPECT_EQ(*thumbs().cached(look, wide), bright);
    EditSettings changed = brighter;
    changed.basic.contrast = 20;
    // The key is unchanged here and only contrast differs, so the key alone cannot decide a hit.
    EXPECT_FALSE(thumbs().cached({look.key, changed}, wide)) << "a hit needs equal settings";

    const QImage small = rendered({LookThumbs::keyOf(id, "none"), EditSettings{}}, photo(rampPhoto(200, 100, 1)));
    EXPECT_EQ(small.size(), QSize(200, 100)) << "a small proxy is never enlarged";
}

TEST_F(LookThumbsTest, ACancelledJobIsNotRenderedAndNoPhotoRendersNothing) {
    const LookThumbs::Photo wide = photo(rampPhoto(96, 64, 1));
    const LookThumbs::Job job{LookThumbs::keyOf(id, "p:gone"), EditSettings{}};
    auto ticket = std::make_shared<LookThumbs::Ticket>();
    ticket->cancel();  // the cell scrolled away before its turn
    // A cancelled job must still call back, with a null picture; staying silent would fail the
    // wait in rendered().
    EXPECT_TRUE(rendered(job, wide, ticket).isNull());
    EXPECT_EQ(thumbs().renderCount(), 0);
    EXPECT_FALSE(thumbs().cached(job, wide)) << "nothing kept";

    LookThumbs::Photo loading = wide;
    // Resets the pointer in the copy only, so `wide` keeps its analysis.
    loading.analysis.reset();
    EXPECT_TRUE(rendered(job, loading).isNull()) << "no analysis yet: nothing rendered";
    EXPECT_EQ(thumbs().renderCount(), 0);
}

TEST_F(LookThumbsTest, AReplacedProxyGivesANewThumbnail) {
    const LookThumbs::Job job{LookThumbs::keyOf(id, "none"), EditSettings{}};
    const LookThumbs::Photo first = photo(rampPhoto(120, 80, 1));
    const QImage before = rendered(job, first);
    ASSERT_FALSE(before.isNull());

    const LookThumbs::Photo sharper = photo(rampPhoto(480, 320, 0.5f));
    EXPECT_FALSE(thumbs().cached(job, sharper)) << "the kept picture belongs to the old proxy";
    const QImage after = rendered(job, sharper);
    EXPECT_EQ(after.size(), QSize(240, 160)) << "the small copy is made again from the new proxy";
    // The old picture is scaled to the new size first. Unequal sizes alone would make the two
    // differ and prove nothing about their content.
    EXPECT_NE(after, before.scaled(after.size()));
    // Two calls to render, two renders: the cache lookup in between does not add to the count.
    EXPECT_EQ(thumbs().renderCount(), 2);
}

TEST_F(LookThumbsTest, TheOldestPictureGoesBeyondTheLimit) {
    const LookThumbs::Photo tiny = photo(rampPhoto(8, 8, 1));
    auto jobAt = [&](std::size_t i) { return LookThumbs::Job{LookThumbs::keyOf(id, "p:" + std::to_string(i)), {}}; };
    std::size_t answered = 0;
    // The bound is inclusive, so this asks for kCacheLimit + 1 pictures under different keys, one
    // more than fits. Exactly one has to go, which the checks on jobs 0 and 1 pin down.
    for (std::size_t i = 0; i <= LookThumbs::kCacheLimit; ++i)
        thumbs().render(jobAt(i), tiny, [&](QImage) { ++answered; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered == LookThumbs::kCacheLimit + 1; }, 60000));
    EXPECT_FALSE(thumbs().cached(jobAt(0), tiny)) << "first in, first out";
    EXPECT_TRUE(thumbs().cached(jobAt(1), tiny));
    EXPECT_TRUE(thumbs().cached(jobAt(LookThumbs::kCacheLimit), tiny));
}

}  // namespace
}  // namespace velmora::test
