#include "render/DevelopingLibRaw.h"

#include "DngWriter.h"
#include "TestEnvironment.h"
#include "util/SpareMemory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace velmora {
namespace {

// Opens and unpacks `file` to develop without demosaicing (so only the passes we replace differ
// from LibRaw's own), with or without automatic brightening, which LibRaw does from the histogram
// of the result when highlights are clipped: the histogram shows in the memory image.
template <class Raw>
void openForComparison(Raw& raw, const std::filesystem::path& file, bool brightens = false) {
    auto& params = raw.imgdata.params;
    params.no_auto_bright = !brightens;
    params.output_bps = 16;
    params.use_camera_wb = 1;
    params.output_color = 0;  // camera colours, as the app develops
    params.no_interpolation = 1;
    EXPECT_EQ(raw.open_file(file.c_str()), LIBRAW_SUCCESS);
    EXPECT_EQ(raw.unpack(), LIBRAW_SUCCESS);
}

template <class Raw>
std::unique_ptr<Raw> developed(const std::filesystem::path& file, bool halfSize, bool brightens) {
    auto raw = std::make_unique<Raw>();
    raw->imgdata.params.half_size = halfSize;
    openForComparison(*raw, file, brightens);
    EXPECT_EQ(raw->dcraw_process(), LIBRAW_SUCCESS);
    return raw;
}

std::vector<std::uint8_t> memoryImage(LibRaw& raw) {
    int error = 0;
    libraw_processed_image_t* image = raw.dcraw_make_mem_image(&error);
    if (!image) return {};
    std::vector<std::uint8_t> bytes(image->data, image->data + image->data_size);
    LibRaw::dcraw_clear_mem(image);
    return bytes;
}

// The photosites are copied and scaled, and the result counted, in parallel: the same values,
// brightest value and counts as LibRaw's own loops, with and without a black level, for mosaic and
// linear files at full and half size, on a file large enough to be split into many bands. Without
// the automatic brightening the counts are left out, and the memory image is still LibRaw's. An odd
// width and height leave a half-size pixel column and row with photosites of one column or row.
TEST(DevelopingLibRaw, ScalesAndCountsThePhotositesAsLibRawDoes) {
    const auto folder = test::freshDirectory("developing-libraw");
    for (const auto [width, height] : {std::pair{640, 420}, std::pair{641, 421}})
        for (const int black : {0, 256})
            for (const bool mosaic : {true, false})
                for (const bool halfSize : {false, true})
                    for (const bool brightens : {true, false}) {
                        SCOPED_TRACE(testing::Message()
                                     << width << "×" << height << ", black " << black
                                     << (mosaic ? ", mosaic" : ", linear") << (halfSize ? ", half size" : "")
                                     << (brightens ? ", brightened" : ", not brightened"));
                        test::DngSpec spec;
                        spec.width = width;
                        spec.height = height;
                        spec.mosaic = mosaic;
                        spec.blackLevel = black;
                        spec.whiteLevel = 16000;
                        spec.asShotNeutral = {0.55, 1, 0.75};
                        spec.scene = [](int x, int y, int c) {
                            return std::min(1.0, 0.001 * x + 0.0017 * y + 0.05 * c);
                        };
                        const auto file = folder / "scaled.dng";
                        ASSERT_TRUE(test::writeDng(spec, file));

                        const auto reference = developed<LibRaw>(file, halfSize, brightens);
                        const auto ours = developed<DevelopingLibRaw>(file, halfSize, brightens);
                        EXPECT_EQ(ours->imgdata.color.data_maximum, reference->imgdata.color.data_maximum);
                        const auto& sizes = reference->imgdata.sizes;
                        ASSERT_EQ(sizes.iwidth, ours->imgdata.sizes.iwidth);
                        ASSERT_EQ(sizes.iheight, ours->imgdata.sizes.iheight);
                        ASSERT_TRUE(reference->imgdata.image && ours->imgdata.image);
                        EXPECT_EQ(std::memcmp(reference->imgdata.image, ours->imgdata.image,
                                              std::size_t(sizes.iwidth) * std::size_t(sizes.iheight) *
                                                  sizeof(*reference->imgdata.image)),
                                  0);
                        const auto expected = memoryImage(*reference);
                        ASSERT_FALSE(expected.empty());
                        EXPECT_EQ(memoryImage(*ours), expected);
                    }
}

// A full-size development of a mosaic takes the pages of spare blocks for LibRaw's working image
// when the spares hold half of it or more, and LibRaw clears it before the photosites go in: the
// values are those of LibRaw's own image, nothing of the blocks' old values shows. Too few spares,
// or a half-size development, leave the image to LibRaw.
TEST(DevelopingLibRaw, AWorkingImageOfSparePagesHoldsLibRawsValues) {
    const auto folder = test::freshDirectory("developing-libraw-spares");
    test::DngSpec spec;
    spec.width = 1024;  // a working image of 6 MB
    spec.height = 768;
    spec.blackLevel = 256;
    spec.whiteLevel = 16000;
    spec.asShotNeutral = {0.55, 1, 0.75};
    spec.scene = [](int x, int y, int c) { return std::min(1.0, 0.0007 * x + 0.0011 * y + 0.05 * c); };
    const auto file = folder / "spares.dng";
    ASSERT_TRUE(test::writeDng(spec, file));
    const auto opened = [&]<class Raw>(Raw& raw, bool halfSize) {
        raw.imgdata.params.half_size = halfSize;
        openForComparison(raw, file);
    };
    constexpr std::size_t kMB = std::size_t(1) << 20;
    struct Case {
        const char* name;
        std::vector<std::size_t> spareMegabytes;
        bool halfSize;
        bool taken;
    };
    for (const Case& c : {Case{"spares of half the image and more", {3, 2, 1}, false, true},
                          Case{"too few spares", {2}, false, false}, Case{"half size", {3, 2, 1}, true, false}}) {
        SCOPED_TRACE(c.name);
        LibRaw reference;
        opened(reference, c.halfSize);
        EXPECT_EQ(reference.dcraw_process(), LIBRAW_SUCCESS);

        spares::clear();
        std::vector<spares::Block> blocks;
        for (const std::size_t megabytes : c.spareMegabytes) {
            blocks.push_back(spares::takeOrAllocate(megabytes * kMB));
            std::memset(blocks.back().data.get(), 0xA5, blocks.back().bytes);
        }
        for (spares::Block& block : blocks) spares::put(std::move(block));
        const std::size_t held = spares::bytes();

        DevelopingLibRaw ours;
        opened(ours, c.halfSize);
        ours.takeWorkingImageFromSpares();
        EXPECT_EQ(ours.imgdata.image != nullptr, c.taken);
        if (c.taken) EXPECT_LT(spares::bytes(), held) << "no spare page went into the image";
        else EXPECT_EQ(spares::bytes(), held);
        EXPECT_EQ(ours.dcraw_process(), LIBRAW_SUCCESS);
        const auto& sizes = reference.imgdata.sizes;
        ASSERT_EQ(sizes.iwidth, ours.imgdata.sizes.iwidth);
        ASSERT_EQ(sizes.iheight, ours.imgdata.sizes.iheight);
        ASSERT_TRUE(reference.imgdata.image && ours.imgdata.image);
        EXPECT_EQ(std::memcmp(reference.imgdata.image, ours.imgdata.image,
                              std::size_t(sizes.iwidth) * sizes.iheight * sizeof(*reference.imgdata.image)),
                  0);
    }
    spares::clear();
}

// One unpack developed twice, as an export's analysis and then the export develop it: the second
// development, at full size, has LibRaw's values whether it keeps the first one's white balance
// (its copy is scaled as it is made) or takes another (the copy is made again and scaled anew).
TEST(DevelopingLibRaw, ASecondDevelopmentOfTheSamePhotositesHasLibRawsValues) {
    const auto folder = test::freshDirectory("developing-libraw-twice");
    for (const int black : {0, 256})
        for (const bool firstHalfSize : {true, false})
            for (const bool otherWhite : {false, true}) {
                SCOPED_TRACE(testing::Message() << "black " << black << (firstHalfSize ? ", half size first" : "")
                                                << (otherWhite ? ", another white balance" : ""));
                test::DngSpec spec;
                spec.width = 641;
                spec.height = 421;
                spec.blackLevel = black;
                spec.whiteLevel = 16000;
                spec.asShotNeutral = {0.55, 1, 0.75};
                spec.scene = [](int x, int y, int c) { return std::min(1.0, 0.001 * x + 0.0017 * y + 0.05 * c); };
                const auto file = folder / "twice.dng";
                ASSERT_TRUE(test::writeDng(spec, file));

                const auto twice = [&]<class Raw>(Raw& raw) {
                    auto& params = raw.imgdata.params;
                    openForComparison(raw, file);
                    params.half_size = firstHalfSize;
                    EXPECT_EQ(raw.dcraw_process(), LIBRAW_SUCCESS);
                    raw.imgdata.sizes = raw.imgdata.rawdata.sizes;
                    raw.imgdata.idata = raw.imgdata.rawdata.iparams;
                    params.half_size = 0;
                    if (otherWhite) {
                        params.use_camera_wb = 0;
                        const float mul[4] = {2.0f, 1.0f, 1.4f, 1.0f};
                        std::copy_n(mul, 4, params.user_mul);
                    }
                    EXPECT_EQ(raw.dcraw_process(), LIBRAW_SUCCESS);
                };
                LibRaw reference;
                twice(reference);
                auto ours = std::make_unique<DevelopingLibRaw>();
                twice(*ours);
                EXPECT_EQ(ours->imgdata.color.data_maximum, reference.imgdata.color.data_maximum);
                const auto& sizes = reference.imgdata.sizes;
                ASSERT_EQ(sizes.iwidth, ours->imgdata.sizes.iwidth);
                ASSERT_EQ(sizes.iheight, ours->imgdata.sizes.iheight);
                ASSERT_TRUE(reference.imgdata.image && ours->imgdata.image);
                EXPECT_EQ(std::memcmp(reference.imgdata.image, ours->imgdata.image,
                                      std::size_t(sizes.iwidth) * std::size_t(sizes.iheight) *
                                          sizeof(*reference.imgdata.image)),
                          0);
                EXPECT_EQ(memoryImage(*ours), memoryImage(reference));
            }
}

}  // namespace
}  // namespace velmora
