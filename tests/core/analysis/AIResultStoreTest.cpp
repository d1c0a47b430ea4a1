/*
 * Checks a store that keeps result pictures as PNG files named by id, with a memory cache in
 * front. Because a saved picture is served from memory, the tests build a second store on the same
 * folder whenever the file itself has to be read. Others read the raw PNG with libpng, damage or
 * delete files, or offer ids the store must refuse. The last test covers how stored samples become
 * working images.
 */
#include "analysis/AIResultStore.h"

#include "TestEnvironment.h"
#include "image/Render.h"
#include "util/FileIO.h"
#include "util/Paths.h"
#include "util/Uuid.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <fstream>
#include <memory>

namespace velmora {
namespace {

// A repeatable pattern in which neighbouring samples differ, so swapped channels or rows show up.
// In 16 bits the samples start 0, 7919, 15838; in 8 bits they start 0, 239, 222.
AIResultImage gradient(int channels, int bits, int width = 5, int height = 3) {
    AIResultImage p(width, height, channels, bits);
    const int top = bits == 16 ? 65535 : 255;
    for (std::size_t i = 0; i < p.samples.size(); ++i) p.samples[i] = std::uint16_t((i * 7919) % (top + 1));
    return p;
}

// A missing folder counts as zero, because the iterator would throw on it. Only direct entries are
// counted, subfolders among them.
std::size_t filesIn(const std::filesystem::path& folder) {
    if (!std::filesystem::exists(folder)) return 0;
    return std::size_t(std::distance(std::filesystem::directory_iterator(folder), {}));
}

// The AIResults folder does not exist yet, so the first save has to create it.
TEST(AIResultStore, SavesAndReadsBackEveryLayoutItStores) {
    const auto folder = test::freshDirectory("ai-results") / "AIResults";
    AIResultStore store;
    store.setDirectory(folder);
    const struct {
        int channels, bits;
        const char* why;
    } cases[] = {
        {4, 16, "skin residual"}, {3, 8, "sky answer"}, {1, 8, "sky mask"},
        {4, 8, "RGBA"},           {1, 16, "deep grey"}, {3, 16, "deep RGB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const AIResultImage picture = gradient(c.channels, c.bits);
        const auto id = store.save(picture);
        ASSERT_TRUE(id);
        EXPECT_TRUE(AIResultStore::isValidId(*id));
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / (*id + ".png")));

        AIResultStore restarted;  // nothing cached: the file is decoded
        restarted.setDirectory(folder);
        const auto read = restarted.image(*id);
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, picture);
        EXPECT_TRUE(restarted.has(*id));
    }
}

// A PNG as its file holds it, read by libpng with no transforms: colour type, bit depth and the
// rows' bytes, 16-bit samples big-endian.
struct StoredPng {
    // No PNG colour type is negative, so a file that could not be read fails the comparison
    // instead of passing as grey.
    int colourType = -1;
    int depth = 0;
    std::vector<std::uint8_t> bytes;
};

// libpng reports an error by jumping back to the setjmp, which then returns non-zero. The reading
// has its own function without local objects, so the jump skips no destructor here.
bool readUntransformed(png_structp png, png_infop info, std::FILE* file) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_read_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    return true;
}

StoredPng storedPng(const std::filesystem::path& file) {
    StoredPng stored;
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!in) return stored;
    // Frees the libpng structures on every way out. The png member must stay ahead of info, which
    // is created from it, and the reader is declared after the file so that it is gone before the
    // file closes.
    struct Reader {
        png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png ? png_create_info_struct(png) : nullptr;
        ~Reader() { png_destroy_read_struct(&png, &info, nullptr); }
    } reader;
    if (!reader.info || !readUntransformed(reader.png, reader.info, in.get())) return stored;
    stored.colourType = png_get_color_type(reader.png, reader.info);
    stored.depth = png_get_bit_depth(reader.png, reader.info);
    // The rows belong to the reader's structures and vanish with them, so their bytes are copied
    // out before returning.
    const png_bytepp rows = png_get_rows(reader.png, reader.info);
    const std::size_t rowBytes = png_get_rowbytes(reader.png, reader.info);
    for (png_uint_32 y = 0; y < png_get_image_height(reader.png, reader.info); ++y)
        stored.bytes.insert(stored.bytes.end(), rows[y], rows[y] + rowBytes);
    return stored;
}

// Results outlive the app's versions, so their files keep PNG's own layout, which every reader and
// the files already stored share: samples in RGB(A) order, 16-bit ones big-endian.
TEST(AIResultStore, FilesHoldTheSamplesInPngsOwnLayout) {
    const auto folder = test::freshDirectory("ai-results-layout");
    AIResultStore store;
    store.setDirectory(folder);
    const struct {
        int channels, bits, colourType;
    } cases[] = {
        {1, 8, PNG_COLOR_TYPE_GRAY},
        {3, 16, PNG_COLOR_TYPE_RGB},
        {4, 8, PNG_COLOR_TYPE_RGBA},
        {4, 16, PNG_COLOR_TYPE_RGBA},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.channels << " channels, " << c.bits << " bits");
        const AIResultImage picture = gradient(c.channels, c.bits, 3, 2);
        const auto id = store.save(picture);
        ASSERT_TRUE(id);
        std::vector<std::uint8_t> want;
        for (const std::uint16_t sample : picture.samples) {
            // The high byte goes first: the sample 7919 is 0x1EEF and must appear in the file as
            // 1E, EF. An 8-bit sample adds its low byte only.
            if (c.bits == 16) want.push_back(std::uint8_t(sample >> 8));
            want.push_back(std::uint8_t(sample & 0xFF));
        }
        const StoredPng stored = storedPng(folder / (*id + ".png"));
        EXPECT_EQ(stored.colourType, c.colourType);
        EXPECT_EQ(stored.depth, c.bits);
        EXPECT_EQ(stored.bytes, want);
    }
}

TEST(AIResultStore, ADamagedFileReadsAsMissing) {
    const auto folder = test::freshDirectory("ai-results-damaged");
    AIResultStore store;
    store.setDirectory(folder);
    const auto id = store.save(gradient(4, 16, 64, 64));
    ASSERT_TRUE(id);
    const auto file = folder / (*id + ".png");
    const std::string whole = files::read(file).value_or("");
    ASSERT_GT(whole.size(), 100u);
    // The 33 bytes are the 8-byte PNG signature and the 25-byte header chunk, so the size and
    // format can be read but there is no pixel data. This case fails later in the decoder than the
    // text that is no PNG.
    const struct {
        std::string bytes;
        const char* what;
    } cases[] = {
        {whole.substr(0, whole.size() / 2), "cut in half"},
        {whole.substr(0, 33), "signature and header only"},
        {"not a picture", "not a PNG"},
        {"", "empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The temporary stream closes at the end of this statement, so the damaged bytes are in
        // the file before the store reads it.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
        AIResultStore restarted;  // nothing cached: the file is decoded
        restarted.setDirectory(folder);
        EXPECT_FALSE(restarted.image(*id));
    }
}

TEST(AIResultStore, TheAppsStoreLivesInItsDataFolder) {
    ASSERT_EQ(AIResultStore::shared().directory(), paths::appData() / "AIResults");
    // Guards the tests themselves: the shared store must point into the sandbox and not at a
    // user's real data.
    EXPECT_TRUE(AIResultStore::shared().directory()->string().starts_with(test::sandbox().string()));
}

TEST(AIResultStore, WithoutADirectoryNothingIsStored) {
    const auto folder = test::freshDirectory("ai-results-none");
    AIResultStore store;
    EXPECT_FALSE(store.save(gradient(1, 8)));
    // The id is a fresh UUID, so the refusal comes from the missing folder and not from the form
    // of the id.
    EXPECT_FALSE(store.image(Uuid::random().string()));
    EXPECT_EQ(filesIn(folder), 0u);
}

// An id is a UUID in the case Uuid prints it, optionally followed by a single "-mask". As ids
// become file names, anything else must be refused by both save and image, above all path parts
// such as "../".
TEST(AIResultStore, AcceptsOnlyItsOwnIds) {
    const auto folder = test::freshDirectory("ai-results-ids");
    AIResultStore store;
    store.setDirectory(folder / "AIResults");
    const std::string uuid = Uuid::random().string();
    std::string lower = uuid;
    // The cast is needed because tolower is undefined for negative char values.
    for (char& ch : lower) ch = char(std::tolower(static_cast<unsigned char>(ch)));

    for (const std::string& bad : {std::string(), std::string("abc"), std::string("../") + uuid, lower, uuid + "-other",
                                   uuid + "-mask-mask", std::string("-mask"), uuid + "/x"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(AIResultStore::isValidId(bad));
        EXPECT_FALSE(store.save(gradient(1, 8), bad));
        EXPECT_FALSE(store.image(bad));
    }
    // Even the AIResults folder is absent after these refusals, so an id is checked before
    // anything is created on disk.
    EXPECT_EQ(filesIn(folder), 0u) << "no file is written outside or inside the store";

    // A given id is kept and returned as it is. The picture and its mask share one UUID but are
    // two separate files.
    EXPECT_EQ(store.save(gradient(1, 8), uuid + "-mask"), uuid + "-mask");
    EXPECT_EQ(store.save(gradient(3, 8), uuid), uuid);
    EXPECT_EQ(filesIn(folder / "AIResults"), 2u);
}

TEST(AIResultStore, ServesSavedPicturesFromMemoryUntilEvictedByCost) {
    const auto folder = test::freshDirectory("ai-results-cache");
    // 16 × 16 pixels with four 16-bit channels take 2048 bytes, so the budget holds three such
    // pictures and a fourth must push one out.
    const AIResultImage picture = gradient(4, 16, 16, 16);  // 2 KB each
    AIResultStore store(3 * picture.cost());
    store.setDirectory(folder);

    std::vector<std::string> ids;
    for (int i = 0; i < 3; ++i) ids.push_back(*store.save(picture));
    // With the files gone, a picture that is still found can only have come from memory.
    for (const auto& id : ids) std::filesystem::remove(folder / (id + ".png"));
    for (const auto& id : ids) EXPECT_TRUE(store.image(id)) << "a saved picture outlives its file in memory";

    (void)store.image(ids[0]);  // most recently used again
    // The reads above left the order of use as 1, 2, 0 from oldest to newest. The fourth picture
    // goes over the budget, so picture 1 is dropped, and with its file deleted it cannot be loaded
    // again.
    ids.push_back(*store.save(picture));
    EXPECT_TRUE(store.image(ids[0]));
    EXPECT_FALSE(store.image(ids[1])) << "the least recently used picture is dropped past the budget";
    EXPECT_TRUE(store.image(ids[2]));
    EXPECT_TRUE(store.image(ids[3]));

    AIResultStore restarted;
    restarted.setDirectory(folder);
    EXPECT_FALSE(restarted.image(ids[0])) << "after a restart a deleted file is gone";
}

// The second picture differs in size and channels. It is read once from the same store and once
// from a new one, because both the cached copy and the file have to be replaced.
TEST(AIResultStore, ReplacesAnExistingFileOfTheSameId) {
    const auto folder = test::freshDirectory("ai-results-replace");
    AIResultStore store;
    store.setDirectory(folder);
    const std::string id = Uuid::random().string();
    ASSERT_TRUE(store.save(gradient(3, 8), id));
    const AIResultImage second = gradient(1, 8, 4, 4);
    ASSERT_TRUE(store.save(second, id));
    EXPECT_EQ(*store.image(id), second);
    AIResultStore restarted;
    restarted.setDirectory(folder);
    EXPECT_EQ(*restarted.image(id), second);
    EXPECT_EQ(filesIn(folder), 1u);
}

// Stored rows run from the top down while working images count y upwards, so row 0 of a two-row
// mask is found at y = 1. A grey mask fills the colour channels and gets an alpha of 1.
TEST(AIResultStore, ResultImagesBecomeWorkingImagesBottomUp) {
    AIResultImage mask(2, 2, 1, 8);
    mask.samples = {255, 255, 0, 0};  // top row white
    const PixelBuffer m = render(resultImage(mask, false), {0, 0, 2, 2});
    EXPECT_EQ(m.at(0, 1).r, 1.0f) << "the top row is the highest y";
    EXPECT_EQ(m.at(1, 0).g, 0.0f);
    EXPECT_EQ(m.at(0, 1).a, 1.0f);

    AIResultImage residual(1, 1, 4, 16);
    // With false as the second argument the numbers pass unchanged: 32767 / 65535 is just under
    // 0.5. Decoding them as sRGB would bend the residual.
    residual.samples = {32767, 65535, 0, 65535};
    const float4 r = render(resultImage(residual, false), {0, 0, 1, 1}).at(0, 0);
    EXPECT_NEAR(r.r, 0.5f, 1e-4f) << "residuals keep their stored numbers";
    EXPECT_EQ(r.g, 1.0f);

    AIResultImage sky(1, 1, 3, 8);
    // With true the samples are decoded: 188 / 255 is 0.737 in sRGB, which is about 0.503 in
    // linear light.
    sky.samples = {188, 0, 255};
    const float4 s = render(resultImage(sky, true), {0, 0, 1, 1}).at(0, 0);
    EXPECT_NEAR(s.r, 0.5029f, 1e-3f) << "sRGB answers are decoded to linear";
    EXPECT_EQ(s.b, 1.0f);
}

}  // namespace
}  // namespace velmora
