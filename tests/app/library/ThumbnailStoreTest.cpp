/*
 * Checks that thumbnails come out upright and within their size limit, that they are served from
 * memory, cache files or the source photo, and that waiting requests are merged, reordered and
 * dropped correctly. Most tests build photos that are red on one half and blue on the other, so
 * two sampled pixels reveal the orientation. Requests are made on the main thread and their
 * completions arrive there, so tests must let its events run before they look at results. Tests
 * that depend on timing hold the single reader at a gate. The memory cache is also tested by
 * itself.
 */
#include "library/ThumbnailStore.h"

#include "DngWriter.h"
#include "PhotoFixtures.h"
#include "TestEnvironment.h"
#include "WaitFor.h"
#include "io/Jpeg.h"

#include <QCoreApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <condition_variable>
#include <fstream>
#include <mutex>

namespace velmora {
namespace {

// Loads through the store and waits for the completion on the main thread.
Thumbnail loadNow(ThumbnailStore& store, const Uuid& id, const std::filesystem::path& url, bool edited,
                  bool* answeredAtOnce = nullptr) {
    // The completion writes into these locals through references, so the function waits for it
    // before it returns.
    bool done = false;
    Thumbnail result;
    store.load(id, url, edited, [&](Thumbnail image) {
        result = std::move(image);
        done = true;
    });
    // Read before waiting, so it is true only if the completion ran inside load() itself, which is
    // how an answer from memory shows.
    if (answeredAtOnce) *answeredAtOnce = done;
    EXPECT_TRUE(test::waitFor([&] { return done; }, 30000));
    return result;
}

// The colour at a point, as red minus blue: positive on the red half, negative on the blue one.
int redness(const RgbImage& image, int x, int y) {
    // A pixel is three bytes, red first and blue last, so the result runs from -255 to 255. Green
    // is ignored.
    const std::uint8_t* p = image.row(y) + x * 3;
    return int(p[0]) - int(p[2]);
}

// Between the limits the budget is a 128th of the machine's memory: 16 GB gives 128 MB. 128 GB
// would give 1024 MB but stops at 256 MB, and an unknown or zero size gets the lower limit of 64
// MB.
TEST(ThumbnailStore, TheMemoryBudgetFollowsTheMachineWithinItsLimits) {
    constexpr std::int64_t kGB = std::int64_t(1) << 30;
    constexpr std::size_t kMB = std::size_t(1) << 20;
    const struct {
        std::int64_t machine;
        std::size_t budget;
    } cases[] = {{-1, 64 * kMB},        {0, 64 * kMB},         {8 * kGB, 64 * kMB},
                 {16 * kGB, 128 * kMB}, {32 * kGB, 256 * kMB}, {128 * kGB, 256 * kMB}};
    for (const auto& c : cases)
        EXPECT_EQ(ThumbnailStore::memoryBudgetFor(c.machine), c.budget) << c.machine / kGB << " GB";
}

// The 1600 by 800 picture shrinks to 480 by 240 with its longer side at the limit. Orientations 6
// and 8 swap the sides to 240 by 480.
TEST(ThumbnailStore, QuickThumbnailsAreUprightAndAtMost480) {
    const auto folder = test::freshDirectory("thumbs-upright");
    ThumbnailStore store(folder / "Thumbs");
    const struct {
        int orientation;
        int width, height;
        bool redOnTop, redOnLeft;
    } cases[] = {
        {1, 480, 240, false, true},   // stored landscape, red on the left
        {6, 240, 480, true, false},   // turned clockwise: the left half goes to the top
        {8, 240, 480, false, false},  // turned counter-clockwise: the left half goes to the bottom
        {3, 480, 240, false, false},  // upside down: red on the right
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orientation);
        const auto file = folder / ("o" + std::to_string(c.orientation) + ".jpg");
        test::writeJpegWithExif(file, test::twoColourPicture(1600, 800),
                                {{"Exif.Image.Orientation", std::to_string(c.orientation)}});
        // A new id for each case keeps a picture made for an earlier orientation from being
        // served.
        const Uuid id = Uuid::random();
        const Thumbnail thumb = loadNow(store, id, file, false);
        ASSERT_TRUE(thumb);
        EXPECT_EQ(thumb->width, c.width);
        EXPECT_EQ(thumb->height, c.height);
        if (c.width > c.height) {
            // Samples ten pixels in from the edge at half height. Comparing two truth values also
            // checks the blue side: for orientation 3 the left edge must not be red.
            EXPECT_EQ(redness(*thumb, 10, thumb->height / 2) > 0, c.redOnLeft);
        } else {
            EXPECT_EQ(redness(*thumb, thumb->width / 2, 10) > 0, c.redOnTop);
        }
        const auto written = jpeg::decodeFile(store.quickFile(id));
        ASSERT_TRUE(written);
        EXPECT_EQ(written->width, c.width) << "the file holds the upright picture too";
    }
}

TEST(ThumbnailStore, RawFilesGiveTheirEmbeddedPreviewUpright) {
    const auto folder = test::freshDirectory("thumbs-raw");
    ThumbnailStore store(folder / "Thumbs");
    const auto file = folder / "IMG_0002.dng";
    // The picture is 64 by 32 with orientation 6, so the upright preview has to be 32 by 64.
    test::writeSyntheticDng(file, test::twoColourPicture(64, 32), 6);
    const Thumbnail thumb = loadNow(store, Uuid::random(), file, false);
    ASSERT_TRUE(thumb);
    EXPECT_EQ(thumb->width, 32);
    EXPECT_EQ(thumb->height, 64);
    EXPECT_GT(redness(*thumb, 16, 4), 0) << "the preview's left half is on top";
    EXPECT_LT(redness(*thumb, 16, 60), 0);
}

// Every readable photo gets a picture, not only those with a JPEG inside: a RAW file without a
// preview is developed, other formats are read whole. Each is red on the left, blue on the right.
TEST(ThumbnailStore, PhotosWithoutAQuickPathAreReadWhole) {
    const auto folder = test::freshDirectory("thumbs-whole");
    ThumbnailStore store(folder / "Thumbs");
    const auto rawFile = [&](int width, int height) {
        test::DngSpec spec;
        spec.width = width;
        spec.height = height;
        // On the left half red is 0.5, and on the right half blue is 0.5; other values are 0.02.
        // The test against 1 is needed because green on the right half would otherwise pass the
        // comparison and be bright as well.
        spec.scene = [width](int x, int, int c) { return (x < width / 2) == (c == 0) && c != 1 ? 0.5 : 0.02; };
        // The width is part of the name, so the two RAW files do not overwrite each other.
        const auto file = folder / ("IMG_" + std::to_string(width) + ".DNG");
        EXPECT_TRUE(test::writeDng(spec, file));
        return file;
    };
    const auto pngFile = [&] {
        const auto file = folder / "scan.png";
        const RgbImage picture = test::twoColourPicture(600, 300);
        // QImage uses the picture's memory without copying it, so the picture has to outlive the
        // save. The row length is passed because QImage would otherwise assume rows padded to four
        // bytes.
        const QImage image(picture.row(0), picture.width, picture.height, picture.width * 3, QImage::Format_RGB888);
        EXPECT_TRUE(image.save(QString::fromStdString(file.string())));
        return file;
    };
    // Filling this table writes the photos, so they exist before the first load. 1200 by 800 fits
    // the limit as 480 by 320, while 200 by 100 stays as it is.
    const struct {
        const char* name;
        std::filesystem::path file;
        int width, height;
    } cases[] = {
        {"RAW without a preview, developed at half size", rawFile(1200, 800), 480, 320},
        {"RAW smaller than a thumbnail, never enlarged", rawFile(200, 100), 200, 100},
        {"PNG", pngFile(), 480, 240},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Uuid id = Uuid::random();
        const Thumbnail thumb = loadNow(store, id, c.file, false);
        ASSERT_TRUE(thumb);
        EXPECT_EQ(thumb->width, c.width);
        EXPECT_EQ(thumb->height, c.height);
        // Samples at one eighth and seven eighths of the width, 60 and 420 for a width of 480,
        // well away from the colour edge. The margin of 40 asks for a clear colour and not a
        // slight tint.
        EXPECT_GT(redness(*thumb, thumb->width / 8, thumb->height / 2), 40);
        EXPECT_LT(redness(*thumb, thumb->width * 7 / 8, thumb->height / 2), -40);
        EXPECT_TRUE(std::filesystem::exists(store.quickFile(id))) << "made once, then read from its file";
    }
}

// The steps build on one another, each changing what the store holds for the same id, so their
// order matters.
TEST(ThumbnailStore, ServesMemoryThenFilesThenTheSource) {
    const auto folder = test::freshDirectory("thumbs-flow");
    ThumbnailStore store(folder / "Thumbs");
    const auto file = folder / "small.jpg";
    test::writeJpegWithExif(file, test::twoColourPicture(200, 100), {});
    const Uuid id = Uuid::random();

    // Starts as true so that the check below passes only if loadNow really cleared it.
    bool atOnce = true;
    const Thumbnail quick = loadNow(store, id, file, false, &atOnce);
    ASSERT_TRUE(quick);
    EXPECT_FALSE(atOnce);
    EXPECT_EQ(quick->width, 200) << "a small picture is never enlarged";
    EXPECT_TRUE(std::filesystem::exists(store.quickFile(id)));
    EXPECT_EQ(loadNow(store, id, file, false, &atOnce), quick);
    EXPECT_TRUE(atOnce) << "the second request is answered from memory";

    EXPECT_FALSE(store.hasEdited(id));
    const Thumbnail fallback = loadNow(store, id, file, true);
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->width, 200) << "without an edited file the quick one serves";

    // The edited picture can be served from memory straight away, while its file may still be on
    // its way to disk. That is why the test waits for the store to go idle before it asks
    // hasEdited.
    store.saveEdited(id, test::twoColourPicture(60, 30));
    const Thumbnail edited = loadNow(store, id, file, true, &atOnce);
    EXPECT_TRUE(atOnce);
    EXPECT_EQ(edited->width, 60);
    store.waitUntilIdle();
    EXPECT_TRUE(store.hasEdited(id));

    store.removeEdited(id);
    EXPECT_FALSE(store.hasEdited(id));
    // With the edited picture removed, an edited request falls back to the quick one, 200 wide
    // again and not 60.
    EXPECT_EQ(loadNow(store, id, file, true)->width, 200);

    // Forgetting has to clear the memory as well as the files. With the source deleted too, a
    // picture left in memory would still be returned by the last load.
    store.forget(id);
    EXPECT_FALSE(std::filesystem::exists(store.quickFile(id)));
    std::filesystem::remove(file);
    EXPECT_FALSE(loadNow(store, id, file, false)) << "forgotten, and the source is gone";
}

TEST(ThumbnailStore, AnUndecodableFileGetsNoneAndNoFile) {
    const auto folder = test::freshDirectory("thumbs-bad");
    ThumbnailStore store(folder / "Thumbs");
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the store reads it.
    std::ofstream(folder / "bad.jpg") << "not a picture";
    const Uuid id = Uuid::random();
    // A failure still calls the completion, with an empty thumbnail; without that call loadNow
    // would wait until its time limit.
    EXPECT_FALSE(loadNow(store, id, folder / "bad.jpg", false));
    EXPECT_FALSE(std::filesystem::exists(store.quickFile(id)));
}

// The three requests are made before the main thread handles events again, so they can share a
// single read of the source.
TEST(ThumbnailStore, RequestsForOnePictureShareOneDecode) {
    const auto folder = test::freshDirectory("thumbs-merge");
    ThumbnailStore store(folder / "Thumbs");
    const auto file = folder / "small.jpg";
    test::writeJpegWithExif(file, test::twoColourPicture(200, 100), {});
    const Uuid id = Uuid::random();
    std::vector<Thumbnail> answers;
    // The first read cannot answer before the main thread runs again, so both wait on it.
    for (int i = 0; i < 3; ++i) store.load(id, file, false, [&](Thumbnail t) { answers.push_back(std::move(t)); });
    ASSERT_TRUE(test::waitFor([&] { return answers.size() == 3; }, 30000));
    EXPECT_EQ(store.sourceDecodes(), 1);
    // The first answer must hold a picture, since three empty answers would be equal too.
    EXPECT_TRUE(answers[0] && answers[0] == answers[1] && answers[1] == answers[2]);
}

// Holds the store's readers until released, and records the order of the reads they made.
struct ReaderGate {
    // Guards `open` and `arrived`, which the reader threads and the main thread both use.
    std::mutex mutex;
    std::condition_variable changed;
    // Stays true once released, so later reads pass without stopping.
    bool open = false;
    int arrived = 0;
    // Counts the arrival before it waits, so the main thread can learn that a reader is held here.
    // Readers and the main thread wait on the same condition, so notify_all is needed: waking a
    // single waiter could pick the wrong one.
    void pass() {
        std::unique_lock lock(mutex);
        ++arrived;
        changed.notify_all();
        changed.wait(lock, [&] { return open; });
    }
    // Tests the count and not just the signal, so an arrival that came before this call is not
    // missed.
    void waitForArrivals(int count) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return arrived >= count; });
    }
    void release() {
        std::lock_guard lock(mutex);
        open = true;
        changed.notify_all();
    }
};

TEST(ThumbnailStore, TheGridCancelsAndPrioritisesWaitingRequests) {
    const auto folder = test::freshDirectory("thumbs-order");
    ReaderGate gate;
    // The gate is declared before the store and so outlives it, which the hook's reference to the
    // gate requires. A single reader makes the order of the reads predictable.
    ThumbnailStore store(folder / "Thumbs", {.readers = 1, .beforeRead = [&] { gate.pass(); }});
    std::vector<std::filesystem::path> files;
    for (int i = 0; i < 4; ++i) {
        files.push_back(folder / ("p" + std::to_string(i) + ".jpg"));
        test::writeJpegWithExif(files.back(), test::twoColourPicture(100 + i, 50), {});
    }
    std::vector<int> answered;
    std::vector<ThumbnailStore::Ticket> tickets;
    for (int i = 0; i < 4; ++i)
        tickets.push_back(store.load(Uuid::random(), files[i], false, [&answered, i](Thumbnail t) {
            // The index is captured by value because the loop variable has moved on by the time an
            // answer arrives; `answered` is shared by reference.
            EXPECT_TRUE(t);
            answered.push_back(i);
        }));
    gate.waitForArrivals(1);  // the first read runs and holds the only reader
    // Requests 1, 2 and 3 are waiting at this point. Moving 3 to the front and dropping 2 leaves
    // the order 0, 3, 1.
    store.prioritise(tickets[3]);
    store.cancel(tickets[2]);
    gate.release();
    ASSERT_TRUE(test::waitFor([&] { return answered.size() == 3; }, 30000));
    // Three answers alone do not show that the cancelled request stays silent. Once the workers
    // are idle and their events are handled, a fourth answer would already be in the list.
    store.waitUntilIdle();
    QCoreApplication::processEvents();  // results the idle workers posted arrive now
    EXPECT_EQ(answered, (std::vector<int>{0, 3, 1})) << "the prioritised one runs next; the cancelled one never";
    EXPECT_EQ(store.sourceDecodes(), 3) << "a cancelled request that had not started is not read";
}

TEST(ThumbnailStore, AnEditedPictureSavedDuringARequestWins) {
    const auto folder = test::freshDirectory("thumbs-stale");
    ReaderGate gate;
    ThumbnailStore store(folder / "Thumbs", {.readers = 1, .beforeRead = [&] { gate.pass(); }});
    const auto file = folder / "small.jpg";
    test::writeJpegWithExif(file, test::twoColourPicture(200, 100), {});
    const Uuid id = Uuid::random();
    Thumbnail answer;
    // Asks for the edited picture while none exists, so the read heads for the quick fallback,
    // which would be 200 wide.
    store.load(id, file, true, [&](Thumbnail t) { answer = std::move(t); });
    // Makes sure the fallback read has begun before the edited picture is saved, which is the
    // overlap under test.
    gate.waitForArrivals(1);
    store.saveEdited(id, test::twoColourPicture(60, 30));
    gate.release();
    ASSERT_TRUE(test::waitFor([&] { return bool(answer); }, 30000));
    EXPECT_EQ(answer->width, 60) << "the quick fallback read before the save does not replace it";
    bool atOnce = false;
    // Asks again to check that the finished fallback did not replace the edited picture in memory
    // either.
    EXPECT_EQ(loadNow(store, id, file, true, &atOnce)->width, 60);
    EXPECT_TRUE(atOnce);
}

TEST(ThumbnailMemory, KeepsTheMostRecentlyUsedWithinItsBudget) {
    const auto picture = [](int width) { return std::make_shared<const RgbImage>(RgbImage(width, 10)); };
    // The cost of one 10 by 10 picture is the unit here, so the budget below holds exactly three
    // of them.
    const std::size_t one = ThumbnailMemory::bytesOf(RgbImage(10, 10));
    ThumbnailMemory memory(3 * one);
    memory.insert("a", picture(10));
    memory.insert("b", picture(10));
    memory.insert("c", picture(10));
    EXPECT_TRUE(memory.find("a")) << "reading a makes b the least recently used";
    memory.insert("d", picture(10));
    EXPECT_FALSE(memory.find("b"));
    // These lookups also count as uses and run from left to right, which leaves a as the least
    // recently used, then c, then d.
    EXPECT_TRUE(memory.find("a") && memory.find("c") && memory.find("d"));
    EXPECT_EQ(memory.bytes(), 3 * one);

    memory.insert("wide", picture(20));  // twice the size: two entries make room
    // The wide picture costs two units, so a and c go while d stays: two entries that fill the
    // budget of three.
    EXPECT_EQ(memory.count(), 2u);
    EXPECT_LE(memory.bytes(), memory.budget());
    memory.insert("huge", picture(1000));
    EXPECT_FALSE(memory.find("huge")) << "a picture larger than the budget is not kept";
    memory.erase("wide");
    // One entry of one unit is left after the erase, so turning the huge picture away did not
    // empty the memory.
    EXPECT_EQ(memory.count(), 1u);
    EXPECT_EQ(memory.bytes(), one);
}

TEST(ThumbnailMemory, TrimmingLetsTheLeastRecentlyUsedGo) {
    const std::size_t one = ThumbnailMemory::bytesOf(RgbImage(10, 10));
    ThumbnailMemory memory(10 * one);
    for (const char* key : {"a", "b", "c"}) memory.insert(key, std::make_shared<const RgbImage>(RgbImage(10, 10)));
    // Looking up a moves it behind b and c, so b is the first to go when memory is trimmed to two
    // pictures.
    ASSERT_TRUE(memory.find("a"));
    memory.trimTo(2 * one);
    EXPECT_FALSE(memory.find("b")) << "the least recently used went";
    EXPECT_TRUE(memory.find("a") && memory.find("c"));
    // Trimming to zero has to empty the memory and bring its byte count back to zero with it.
    memory.trimTo(0);
    EXPECT_EQ(memory.count(), 0u);
    EXPECT_EQ(memory.bytes(), 0u);
}

TEST(ThumbnailStore, CacheFilesAreWrittenWholeButNotFlushed) {
    // The write path is the atomic one without the flush; what can be checked here is that the
    // file is complete and no temporary is left beside it.
    const auto folder = test::freshDirectory("thumbs-write");
    const auto file = folder / "x_q.jpg";
    // Called without a store, so the folder holds nothing but what this write leaves in it.
    ThumbnailStore::writeJPEG(test::twoColourPicture(40, 20), file);
    const auto written = jpeg::decodeFile(file);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->width, 40);
    // The folder was empty before, so a count of one means the finished file is there and no
    // temporary is beside it.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++entries;
    EXPECT_EQ(entries, 1);
}

}  // namespace
}  // namespace velmora
