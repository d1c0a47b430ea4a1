/*
 * Runs the exporter end to end on small pictures in a fresh folder and reads the files back, often
 * with the format libraries themselves, so that what is in the file is checked apart from the
 * app's own loader. The fixture makes a source and a request, and exportPhoto turns them into a
 * file or an error. Many tests pass their own render step, which lets them see the exporter's
 * inputs, replace the pixels, or stop, interrupt and count the work midway. The last tests take
 * the bytes of a plain export as the reference for exports made another way.
 */
#include "render/Exporter.h"

#include "DngWriter.h"
#include "HostileFiles.h"
#include "LoadingFixtures.h"
#include "PixelTesting.h"
#include "TestEnvironment.h"
#include "image/Render.h"
#include "io/Heif.h"
#include "io/Jpeg.h"
#include "io/Orientation.h"
#include "render/EditRenderer.h"
#include "render/ExportAnalysis.h"
#include "render/ExportJobNames.h"
#include "render/ExportMetadata.h"
#include "render/stages/GPUGate.h"
#include "util/FileIO.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#pragma GCC diagnostic pop

#include <gmock/gmock.h>
#include <libheif/heif.h>
#include <png.h>
#include <tiffio.h>
#include <turbojpeg.h>

#include <array>
#include <atomic>
#include <chrono>
#include <fstream>
#include <future>
#include <mutex>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using Exporter::ExportError;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

// Adds camera metadata to a JPEG written by the loading fixtures.
void addCameraMetadata(const fs::path& file, int orientation, bool gps) {
    auto image = Exiv2::ImageFactory::open(file.string());
    // Read before changing, since writeMetadata writes back the metadata held in memory. Until
    // that last call nothing here reaches the file.
    image->readMetadata();
    Exiv2::ExifData& exif = image->exifData();
    exif["Exif.Image.Make"] = std::string("Kavrendo");
    exif["Exif.Image.Model"] = std::string("K1");
    // The 16-bit type makes Exiv2 store the tag as a SHORT, the type Exif gives the orientation.
    // Only the tag is set; the pixels stay as they were drawn.
    exif["Exif.Image.Orientation"] = std::uint16_t(orientation);
    exif["Exif.Image.Software"] = std::string("Camera firmware 1.0");
    exif["Exif.Photo.DateTimeOriginal"] = std::string("2026:06:01 10:11:12");
    // Raw bytes with their count, without a terminator: just something for the export to leave
    // out.
    exif["Exif.Photo.MakerNote"] = Exiv2::DataValue(reinterpret_cast<const Exiv2::byte*>("vendor"), 6);
    if (gps) {
        exif["Exif.GPSInfo.GPSLatitudeRef"] = std::string("N");
        Exiv2::Value::AutoPtr latitude = Exiv2::Value::create(Exiv2::unsignedRational);
        // Degrees, minutes and seconds as three fractions: 10° 45′ 0″. Exiv2 copies the value it
        // is given in add, so the pointer here still owns its own.
        latitude->read("10/1 45/1 0/1");
        exif.add(Exiv2::ExifKey("Exif.GPSInfo.GPSLatitude"), latitude.get());
    }
    // Outside ASCII on purpose, so that a wrong text encoding on the way to the export would show.
    image->iptcData()["Iptc.Application2.City"] = std::string("Đà Lạt");
    image->writeMetadata();
}

// Tags by their Exiv2 key, as text. The tests read required ones with at(), which throws and so
// fails the test when a tag is missing, and use count() or find() where a tag may be absent.
struct ReadBack {
    std::map<std::string, std::string> exif;
    std::map<std::string, std::string> iptc;
    bool icc = false;
};

ReadBack readBack(const fs::path& file) {
    auto image = Exiv2::ImageFactory::open(file.string());
    image->readMetadata();
    ReadBack r;
    for (const auto& d : image->exifData()) r.exif[d.key()] = d.toString();
    for (const auto& d : image->iptcData()) r.iptc[d.key()] = d.toString();
    r.icc = image->iccProfileDefined();
    return r;
}

#pragma GCC diagnostic pop

int pngBitDepth(const fs::path& file) {
    const auto bytes = files::read(file);
    // A PNG starts with 8 signature bytes, then the header chunk's length and type at 4 bytes
    // each, then width and height at 4 each. That is 24 bytes, so the bit depth is the byte at
    // index 24. A missing or shorter file gives 0, which matches no depth the tests expect.
    return bytes && bytes->size() > 24 ? int(std::uint8_t((*bytes)[24])) : 0;
}

int tiffBitsPerSample(const fs::path& file) {
    const std::unique_ptr<TIFF, decltype(&TIFFClose)> tif(TIFFOpen(file.c_str(), "r"), &TIFFClose);
    std::uint16_t bits = 0;
    // bits stays 0 when the file does not open or the tag is not set, so a failure shows up as a
    // wrong depth.
    if (tif) TIFFGetField(tif.get(), TIFFTAG_BITSPERSAMPLE, &bits);
    return bits;
}

// The XMP packet a HEIF file's primary image carries; empty when there is none.
std::string heifXmp(const fs::path& file) {
    const std::unique_ptr<heif_context, decltype(&heif_context_free)> context(heif_context_alloc(), &heif_context_free);
    if (heif_context_read_from_file(context.get(), file.c_str(), nullptr).code != heif_error_Ok) return {};
    heif_image_handle* raw = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &raw).code != heif_error_Ok) return {};
    // Declared after the context, so it is released before the context is freed.
    const std::unique_ptr<heif_image_handle, decltype(&heif_image_handle_release)> handle(raw,
                                                                                          &heif_image_handle_release);
    // At most eight blocks are looked at, which is ample for the files these tests write.
    heif_item_id ids[8];
    const int count = heif_image_handle_get_list_of_metadata_block_IDs(handle.get(), "mime", ids, 8);
    for (int i = 0; i < count; ++i) {
        // Blocks of type "mime" can hold other things than XMP, so the content type decides.
        if (std::string(heif_image_handle_get_metadata_content_type(handle.get(), ids[i])) != "application/rdf+xml")
            continue;
        // The string has to have the block's full size before the call, which copies the bytes
        // straight into it.
        std::string packet(heif_image_handle_get_metadata_size(handle.get(), ids[i]), '\0');
        if (heif_image_handle_get_metadata(handle.get(), ids[i], packet.data()).code == heif_error_Ok) return packet;
    }
    return {};
}

// "4:4:4", "4:2:0", … as the JPEG header declares its chroma sampling.
std::string jpegSubsampling(const std::string& bytes) {
    const std::unique_ptr<void, decltype(&tjDestroy)> handle(tjInitDecompress(), &tjDestroy);
    // sampling starts at -1, so a header that leaves it unset comes out as "other -1" and matches
    // neither expected text.
    int width = 0, height = 0, sampling = -1, colourspace = 0;
    tjDecompressHeader3(handle.get(), reinterpret_cast<const unsigned char*>(bytes.data()), (unsigned long)bytes.size(),
                        &width, &height, &sampling, &colourspace);
    switch (sampling) {
    case TJSAMP_444: return "4:4:4";
    case TJSAMP_420: return "4:2:0";
    default: return "other " + std::to_string(sampling);
    }
}

std::vector<std::string> hiddenFiles(const fs::path& folder) {
    std::vector<std::string> names;
    // The iterator throws when the folder does not exist, so callers must know that it does. An
    // unfinished export would show up here under a name starting with a dot.
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().front() == '.') names.push_back(entry.path().filename().string());
    return names;
}

// GoogleTest builds a new fixture object for each test, so the folder is requested anew each time
// and file names may repeat between tests. Sources go straight into the folder and exports into
// "out" below it. Nothing here creates "out": a successful export has to have done so.
class ExporterTest : public testing::Test {
protected:
    fs::path folder = test::freshDirectory("exporter");

    // The content is JPEG whatever extension the name has, and width and height are those of the
    // stored pixels, before the orientation tag is applied.
    fs::path cameraJpeg(const std::string& name, int width, int height, int orientation = 1, bool gps = true) {
        const fs::path file = folder / name;
        test::writeJpeg(test::quadrantPicture(width, height), 0, file);
        addCameraMetadata(file, orientation, gps);
        return file;
    }

    // Tests that choose the destination themselves pass an empty name and overwrite it.
    Exporter::Request request(const fs::path& source, const std::string& outName, ExportSettings settings = {}) {
        Exporter::Request r;
        r.source = source;
        r.settings = settings;
        r.destination = folder / "out" / outName;
        return r;
    }
};

// Orientation 6 asks for a quarter turn, so 60 × 40 stored pixels have to come out as 40 × 60.
TEST_F(ExporterTest, CameraJpegComesOutUprightWithItsMetadata) {
    const fs::path source = cameraJpeg("P1000123.JPG", 60, 40, 6);
    const auto written = Exporter::exportPhoto(request(source, "P1000123_edit.jpg"));
    ASSERT_TRUE(written) << written.error().localizedDescription();
    EXPECT_EQ(*written, folder / "out" / "P1000123_edit.jpg");

    // The stored pixels are upright: what the oriented source shows at the top left is at the top left.
    const auto pixels = jpeg::decodeFile(*written);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->width, 40);
    EXPECT_EQ(pixels->height, 60);
    const RgbImage upright = oriented(test::quadrantPicture(60, 40), 6);
    // One point near each corner, five or six pixels in, so away from the borders between the
    // quadrants. The tolerance of 40 takes up JPEG loss, while a picture turned the wrong way
    // would have another quadrant's colour there.
    for (const auto& [x, y] : {std::pair{5, 5}, std::pair{34, 5}, std::pair{5, 54}, std::pair{34, 54}})
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(pixels->row(y)[x * 3 + c], upright.row(y)[x * 3 + c], 40) << x << "," << y << " channel " << c;

    const ReadBack meta = readBack(*written);
    // The turn is already in the pixels. Copying the source's 6 would make a viewer turn the
    // picture a second time.
    EXPECT_EQ(meta.exif.at("Exif.Image.Orientation"), "1");
    EXPECT_EQ(meta.exif.at("Exif.Image.Software"), "Velmora");
    EXPECT_EQ(meta.exif.at("Exif.Image.Make"), "Kavrendo");
    EXPECT_EQ(meta.exif.at("Exif.Photo.DateTimeOriginal"), "2026:06:01 10:11:12");
    EXPECT_EQ(meta.exif.at("Exif.GPSInfo.GPSLatitudeRef"), "N");
    EXPECT_EQ(meta.exif.count("Exif.GPSInfo.GPSLatitude"), 1u);
    EXPECT_EQ(meta.exif.count("Exif.Photo.MakerNote"), 0u) << "maker notes are not carried over";
    EXPECT_EQ(meta.iptc.at("Iptc.Application2.City"), "Đà Lạt");
    EXPECT_TRUE(meta.icc) << "the colour space is embedded";
    EXPECT_THAT(hiddenFiles(folder / "out"), testing::IsEmpty()) << "no temporary file left";
}

TEST_F(ExporterTest, MetadataFollowsTheSettingsAndTheSource) {
    const fs::path withoutGps = cameraJpeg("nogps.jpg", 32, 32, 1, false);
    const auto a = Exporter::exportPhoto(request(withoutGps, "a.jpg"));
    ASSERT_TRUE(a);
    const ReadBack kept = readBack(*a);
    // Walks the whole list because a stray GPS tag could have any name. rfind with position 0 can
    // match only at the start of the key, so this is a prefix test.
    for (const auto& [key, value] : kept.exif) EXPECT_EQ(key.rfind("Exif.GPSInfo.", 0), std::string::npos) << key;

    ExportSettings off;
    off.keepMetadata = false;
    // The source has orientation 3, so the 1 found below cannot have been copied from it.
    const auto b = Exporter::exportPhoto(request(cameraJpeg("full.jpg", 32, 32, 3), "b.jpg", off));
    ASSERT_TRUE(b);
    const ReadBack bare = readBack(*b);
    EXPECT_EQ(bare.exif.at("Exif.Image.Orientation"), "1") << "the orientation is always written";
    // Nothing but the orientation: the software name is left out too when metadata is not kept.
    EXPECT_EQ(bare.exif.size(), 1u);
    EXPECT_TRUE(bare.iptc.empty());
}

// A JPEG export merges its metadata into the encoded bytes in memory: the bytes that merging it
// into the written file gives.
TEST_F(ExporterTest, MetadataMergedInMemoryGivesTheBytesOfTheFileMergedInPlace) {
    const fs::path withGps = cameraJpeg("gps.jpg", 40, 24, 6), bare = folder / "bare.jpg";
    test::writeJpeg(test::quadrantPicture(40, 24), 0, bare);
    const struct {
        fs::path source;
        bool keep;
        ExportSettings::ColorSpace space;
        const char* why;
    } cases[] = {
        {withGps, true, ExportSettings::ColorSpace::SRGB, "camera tags, GPS and IPTC kept"},
        {withGps, true, ExportSettings::ColorSpace::DisplayP3, "a wide colour space"},
        {withGps, false, ExportSettings::ColorSpace::SRGB, "metadata not kept"},
        {bare, true, ExportSettings::ColorSpace::SRGB, "a source without metadata"},
    };
    const auto encoded = files::read(bare);  // as the encoder gives it, without metadata
    ASSERT_TRUE(encoded);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // One object serves both ways of writing, so a difference can only come from the merging
        // itself.
        const ExportMetadata metadata(c.source, c.keep, 40, 24, c.space);
        const fs::path inPlace = folder / "in-place.jpg";
        // The stream is a temporary that closes at the end of this statement. The bytes are
        // therefore on file before writeInto opens it.
        std::ofstream(inPlace, std::ios::binary).write(encoded->data(), std::streamsize(encoded->size()));
        ASSERT_TRUE(metadata.writeInto(inPlace));
        std::vector<std::uint8_t> inMemory(encoded->begin(), encoded->end());
        ASSERT_TRUE(metadata.writeInto(inMemory));
        const auto written = files::read(inPlace);
        ASSERT_TRUE(written);
        EXPECT_EQ(inMemory, std::vector<std::uint8_t>(written->begin(), written->end()));
        // Equal bytes would also result if neither way had added anything; this rules that out.
        EXPECT_GT(inMemory.size(), encoded->size()) << "the metadata went in";
    }
    // Three bytes that are no picture: the merge reports failure through its result and does not
    // throw.
    std::vector<std::uint8_t> notAPicture{'n', 'o', 't'};
    EXPECT_FALSE(ExportMetadata(withGps, true, 40, 24, ExportSettings::ColorSpace::SRGB).writeInto(notAPicture));
}

TEST_F(ExporterTest, PngAndTiffCarrySixteenBitsAndHeicDecodesBack) {
    const fs::path source = cameraJpeg("P1.jpg", 48, 32);
    // The same settings go through all three exports with only the format and colour space changed
    // in between.
    ExportSettings settings;
    settings.format = ExportSettings::Format::Png;
    const auto png = Exporter::exportPhoto(request(source, "P1.png", settings));
    ASSERT_TRUE(png) << png.error().detail;
    EXPECT_EQ(pngBitDepth(*png), 16);
    EXPECT_EQ(readBack(*png).exif.at("Exif.Image.Make"), "Kavrendo");

    settings.format = ExportSettings::Format::Tiff;
    settings.colorSpace = ExportSettings::ColorSpace::AdobeRGB;
    const auto tiff = Exporter::exportPhoto(request(source, "P1.tiff", settings));
    ASSERT_TRUE(tiff) << tiff.error().detail;
    // The JPEG source has eight bits, so sixteen here are the exporter's choice and not taken over
    // from the source.
    EXPECT_EQ(tiffBitsPerSample(*tiff), 16);
    const ReadBack tiffMeta = readBack(*tiff);
    EXPECT_EQ(tiffMeta.exif.at("Exif.Image.Orientation"), "1");
    EXPECT_EQ(tiffMeta.exif.at("Exif.Image.Software"), "Velmora");
    EXPECT_EQ(tiffMeta.exif.at("Exif.GPSInfo.GPSLatitudeRef"), "N");
    EXPECT_EQ(EditRenderer::load(*tiff)->extent(), (Rect{0, 0, 48, 32}));

    settings.format = ExportSettings::Format::Heic;
    settings.colorSpace = ExportSettings::ColorSpace::DisplayP3;
    const auto heic = Exporter::exportPhoto(request(source, "P1.heic", settings));
    ASSERT_TRUE(heic) << heic.error().detail;
    const auto decoded = heif::decodeFile(*heic);
    ASSERT_TRUE(decoded) << decoded.error().message;
    EXPECT_EQ(decoded->width, 48);
    EXPECT_EQ(decoded->height, 32);
    // The top-left quadrant is red.
    EXPECT_GT(decoded->row(4)[4 * 3], 200);
    // Both limits are loose because HEIC is lossy and the file is in Display P3. Pure sRGB red has
    // codes near (234, 51, 35) there, which pass just as (255, 0, 0) does.
    EXPECT_LT(decoded->row(4)[4 * 3 + 1], 60);
}

TEST_F(ExporterTest, ColourSpacesEncodeTheSameColourDifferently) {
    // Linear sRGB green (0, 0.5, 0): the wider spaces have a greener green primary, so the same
    // colour needs other codes there. Each file embeds its profile, so the loader, which honours
    // embedded profiles, reads the same colour back from all three.
    const Image green = Image::constant({0, 0.5f, 0, 1}).cropped(Rect{0, 0, 4, 4});
    // Calls write directly, below exportPhoto, so no source is loaded. EXPECT is used since the
    // ASSERT macros return nothing and cannot stand in a lambda that returns a path.
    const auto written = [&](ExportSettings::ColorSpace space) {
        ExportSettings s;
        s.colorSpace = space;
        s.format = ExportSettings::Format::Tiff;
        s.keepMetadata = false;
        const fs::path to = folder / (std::string(ExportSettings::id(space)) + ".tiff");
        // No file none.jpg exists. With keepMetadata off the write must succeed without it.
        EXPECT_TRUE(Exporter::write(green, to, s, folder / "none.jpg"));
        return to;
    };
    const fs::path srgb = written(ExportSettings::ColorSpace::SRGB);
    const fs::path p3 = written(ExportSettings::ColorSpace::DisplayP3);
    const fs::path adobe = written(ExportSettings::ColorSpace::AdobeRGB);
    EXPECT_NE(files::read(srgb), files::read(p3));
    EXPECT_NE(files::read(srgb), files::read(adobe));
    for (const fs::path& file : {srgb, p3, adobe}) {
        const auto loaded = EditRenderer::load(file);
        ASSERT_TRUE(loaded) << file;
        // The tolerance applies to linear sRGB. Codes written for one space and read as another
        // would miss the green by more than that or leave red where there should be none.
        const float4 pixel = render(*loaded, Rect{0, 0, 1, 1}).at(0, 0);
        EXPECT_NEAR(pixel.r, 0.0f, 0.01f) << file;
        EXPECT_NEAR(pixel.g, 0.5f, 0.01f) << file;
        EXPECT_NEAR(pixel.b, 0.0f, 0.01f) << file;
    }
}

TEST_F(ExporterTest, RawColoursOutsideSrgbSurviveToADisplayP3Export) {
    // A camera whose native space is linear Display P3 records a green that sRGB cannot hold.
    test::DngSpec spec;
    // Full colour at each pixel, so no demosaicing can mix neighbouring values into the result.
    spec.mosaic = false;
    // A DNG colour matrix leads from XYZ to the camera's values. This one leads to linear Display
    // P3, so the scene values below are amounts of the Display P3 primaries.
    spec.colorMatrix1 = {2.4934969, -0.9313836, -0.4027108, -0.8294890, 1.7626641,
                         0.0236247, 0.0358458,  -0.0761724, 0.9568845};
    // In linear sRGB the red of (0.03, 0.5, 0.03) is about 1.225 × 0.03 - 0.225 × 0.5 = -0.076.
    // Developing may change the scale but a red clearly below zero remains, and that is what marks
    // the colour as outside sRGB.
    spec.scene = [](int, int, int c) { return c == 1 ? 0.5 : 0.03; };
    const fs::path source = folder / "green.dng";
    ASSERT_TRUE(test::writeDng(spec, source));
    // Read back through each file's embedded profile, as linear sRGB: the sRGB file has lost the
    // part outside its gamut, the Display P3 file keeps it.
    const auto readBackGreen = [&](ExportSettings::ColorSpace space) {
        ExportSettings settings;
        settings.format = ExportSettings::Format::Tiff;
        settings.colorSpace = space;
        const auto written =
            Exporter::exportPhoto(request(source, std::string(ExportSettings::id(space)) + ".tiff", settings));
        EXPECT_TRUE(written);
        // After a failed export or load the lambda hands on an empty value. The failure is already
        // recorded, and the checks that follow do not dereference an empty optional.
        const auto loaded = written ? EditRenderer::load(*written) : std::nullopt;
        EXPECT_TRUE(loaded);
        // The rendered buffer is addressed in the picture's coordinates, hence (32, 24) and not
        // (0, 0) for a rectangle of one pixel.
        return loaded ? render(*loaded, Rect{32, 24, 1, 1}).at(32, 24) : float4{};
    };
    const float4 srgb = readBackGreen(ExportSettings::ColorSpace::SRGB);
    const float4 p3 = readBackGreen(ExportSettings::ColorSpace::DisplayP3);
    // An sRGB file has no code for a negative amount of red, so the part outside its range is gone
    // by the time it is read.
    EXPECT_GE(srgb.r, 0.0f);
    EXPECT_GT(p3.g, 0.2f);
    EXPECT_LT(p3.r, -0.02f) << "negative red: a green outside sRGB";
}

TEST_F(ExporterTest, LongEdgeBoundsTheSourceBeforeRendering) {
    const Image landscape = Image::constant({0.2f, 0.3f, 0.4f, 1}).cropped(Rect{0, 0, 6000, 4000});
    // 4000 × 2048 / 6000 is 1365.3, and the part of a row is dropped.
    EXPECT_EQ(Exporter::scaledToLongEdge(landscape, 2048).extent(), (Rect{0, 0, 2048, 1365}));
    EXPECT_EQ(Exporter::scaledToLongEdge(landscape, 8000).extent(), landscape.extent()) << "never enlarged";
    // Comparing nodes is stricter than comparing extents: with no limit set, the very same image
    // comes back without a scaling step added.
    EXPECT_EQ(Exporter::scaledToLongEdge(landscape, 0).node(), landscape.node()) << "0 keeps the full size";
    const Image portrait = Image::constant({1, 1, 1, 1}).cropped(Rect{0, 0, 300, 500});
    EXPECT_EQ(Exporter::scaledToLongEdge(portrait, 100).extent(), (Rect{0, 0, 60, 100})) << "height is the long edge";

    // The render step sees the scaled photo.
    ExportSettings settings;
    settings.longEdge = 40;
    // Filled in by the render step, which otherwise hands its input on unchanged.
    Rect seen;
    const auto written = Exporter::exportPhoto(request(cameraJpeg("big.jpg", 120, 80), "big.jpg", settings),
                                               [&](const Image& scaled, const Exporter::RenderInputs&) {
                                                   seen = scaled.extent();
                                                   return scaled;
                                               });
    ASSERT_TRUE(written);
    EXPECT_EQ(seen, (Rect{0, 0, 40, 26})) << "80 / 3 rows: whole pixels only";
    EXPECT_EQ(jpeg::decodeFile(*written)->width, 40);
}

// The render step is told the photo by its file as it is now and the size it was decoded at: a
// repeat export names the same photo, a file written again or a decode of another size another.
TEST_F(ExporterTest, TheRenderStepIsToldThePhotoByItsFileAndDecodedSize) {
    const fs::path source = cameraJpeg("named.jpg", 120, 80);
    // One entry for each run of the render step. The indices below count on each export rendering
    // once; an attempt made again would add an entry and shift those after it.
    std::vector<std::optional<std::string>> seen;
    const auto exported = [&](const Exporter::Request& r) {
        const auto written = Exporter::exportPhoto(r, [&](const Image& scaled, const Exporter::RenderInputs& inputs) {
            seen.push_back(inputs.photoKey);
            return scaled;
        });
        EXPECT_TRUE(written) << written.error().detail;
    };
    exported(request(source, "a.jpg"));
    exported(request(source, "b.jpg"));
    // Two missing keys would compare equal, so the first must be known to hold one before the
    // comparison means anything.
    ASSERT_TRUE(seen[0]);
    EXPECT_EQ(seen[1], seen[0]);
    EXPECT_NE(seen[0]->find(source.string()), std::string::npos);

    Exporter::Request decodedSmaller = request(source, "c.jpg");
    // Hands over a picture that is already decoded, at 60 × 40 where the file holds 120 × 80. File
    // and time are the same, so the size alone has to change the key; a cached result for one size
    // must not pass for another.
    decodedSmaller.decoded = Image::constant({0.5f, 0.5f, 0.5f, 1}).cropped(Rect{0, 0, 60, 40});
    exported(decodedSmaller);
    EXPECT_NE(seen[2], seen[0]);

    // Only the modification time moves, not the content. Five seconds are enough for file systems
    // that keep times coarsely.
    fs::last_write_time(source, fs::last_write_time(source) + std::chrono::seconds(5));
    exported(request(source, "d.jpg"));
    EXPECT_NE(seen[3], seen[0]) << "the file was written again";
}

TEST_F(ExporterTest, LongEdgeIsThatOfTheCroppedPhoto) {
    ExportSettings settings;
    settings.longEdge = 40;
    auto r = request(cameraJpeg("wide.jpg", 200, 100), "wide.jpg", settings);
    // The crop is in fractions of the photo: x 0.25 and width 0.5 select columns 50 to 150 of 200,
    // and the full height of 100 stays.
    r.edits.crop.x = 0.25;
    r.edits.crop.width = 0.5;  // 100 × 100 of the photo remain
    const auto written = Exporter::exportPhoto(r);
    ASSERT_TRUE(written) << written.error().detail;
    const auto picture = jpeg::decodeFile(*written);
    ASSERT_TRUE(picture);
    EXPECT_EQ(std::max(picture->width, picture->height), 40) << "not 20, as a limit applied before the crop gives";
    // The crop's long edge is 100 pixels and the limit 40, a scale of 0.4. The whole photo is
    // scaled by that to 80 × 40, so that the later crop leaves 40 × 40.
    EXPECT_EQ(Exporter::scaledToLongEdge(Image::constant({1, 1, 1, 1}).cropped(Rect{0, 0, 200, 100}), 40, r.edits.crop)
                  .extent(),
              (Rect{0, 0, 80, 40}));
}

TEST_F(ExporterTest, ExifColourSpaceMatchesTheEmbeddedProfile) {
    const fs::path source = cameraJpeg("C1.jpg", 32, 24);
    {
        // Scoped so that the Exiv2 image is closed before the exports read the file.
        auto image = Exiv2::ImageFactory::open(source.string());
        image->readMetadata();
        // Gives the source tags that are right for one of the three spaces only, so an export that
        // merely copied them would fail for the other two.
        image->exifData()["Exif.Photo.ColorSpace"] = std::uint16_t(1);  // the camera's own sRGB claim
        image->exifData()["Exif.Iop.InteroperabilityIndex"] = std::string("R98");
        image->writeMetadata();
    }
    // Exif knows 1 for sRGB and 65535 for uncalibrated, which covers both wide spaces; the
    // interoperability index then tells Adobe RGB apart. A null index means that the tag must be
    // absent.
    const struct {
        ExportSettings::ColorSpace space;
        const char* colorSpace;
        const char* index;
    } cases[] = {
        {ExportSettings::ColorSpace::SRGB, "1", "R98"},
        {ExportSettings::ColorSpace::DisplayP3, "65535", nullptr},
        {ExportSettings::ColorSpace::AdobeRGB, "65535", "R03"},
    };
    for (const auto& c : cases) {
        for (const auto format : {ExportSettings::Format::Jpeg, ExportSettings::Format::Tiff}) {
            ExportSettings settings;
            settings.colorSpace = c.space;
            settings.format = format;
            const std::string name =
                std::string(ExportSettings::id(c.space)) + (format == ExportSettings::Format::Jpeg ? ".jpg" : ".tif");
            SCOPED_TRACE(name);
            const auto written = Exporter::exportPhoto(request(source, name, settings));
            ASSERT_TRUE(written) << written.error().detail;
            const ReadBack back = readBack(*written);
            EXPECT_TRUE(back.icc);
            EXPECT_EQ(back.exif.at("Exif.Photo.ColorSpace"), c.colorSpace);
            const auto index = back.exif.find("Exif.Iop.InteroperabilityIndex");
            if (c.index) {
                ASSERT_NE(index, back.exif.end());
                EXPECT_EQ(index->second, c.index);
            } else {
                // The source does carry an index, so it has to be removed and not just left
                // unwritten. R98 beside a Display P3 profile would claim sRGB.
                EXPECT_EQ(index, back.exif.end()) << "Display P3 has no interoperability index";
            }
        }
    }
}

TEST_F(ExporterTest, HeicCarriesTheIptcAsXmp) {
    ExportSettings settings;
    settings.format = ExportSettings::Format::Heic;
    const auto heic = Exporter::exportPhoto(request(cameraJpeg("I1.jpg", 32, 32), "I1.heic", settings));
    ASSERT_TRUE(heic) << heic.error().detail;
    const std::string packet = heifXmp(*heic);
    ASSERT_FALSE(packet.empty());
    Exiv2::XmpData xmp;
    // Exiv2 returns 0 when the packet parses.
    ASSERT_EQ(Exiv2::XmpParser::decode(xmp, packet), 0);
    // The city was stored in the source as IPTC only, so finding it here proves the conversion and
    // not the copying of an XMP packet.
    const auto city = xmp.findKey(Exiv2::XmpKey("Xmp.photoshop.City"));
    ASSERT_NE(city, xmp.end());
    EXPECT_EQ(city->toString(), "Đà Lạt");
}

TEST_F(ExporterTest, HighQualityJpegKeepsFullColourResolution) {
    const fs::path source = cameraJpeg("Q1.jpg", 64, 48);
    // 0.9 and 0.89 sit on either side of the switch: 0.9 itself still gets full colour resolution.
    // The default of 0.92 is among them.
    for (const double quality : {0.92, 0.9, 0.89, 0.6}) {
        SCOPED_TRACE(quality);
        ExportSettings settings;
        settings.quality = quality;
        const auto written =
            Exporter::exportPhoto(request(source, "Q" + std::to_string(int(quality * 100)) + ".jpg", settings));
        ASSERT_TRUE(written);
        const auto bytes = files::read(*written);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(jpegSubsampling(*bytes), quality >= 0.9 ? "4:4:4" : "4:2:0");
    }
}

TEST_F(ExporterTest, TransparencyIsFlattenedOnWhiteOnlyForJpeg) {
    const fs::path source = cameraJpeg("cut.jpg", 16, 16);
    // Ignores the photo and returns clear black of the same extent, so the result depends only on
    // how the exporter treats transparency.
    const auto transparent = [](const Image& scaled, const Exporter::RenderInputs&) {
        return Image::constant({0, 0, 0, 0}).cropped(scaled.extent());
    };
    auto r = request(source, "cut.jpg");
    r.edits.background.mode = BackgroundSettings::Mode::Transparent;
    const auto jpg = Exporter::exportPhoto(r, transparent);
    ASSERT_TRUE(jpg);
    // Clear black on white is white. Dropping the alpha without flattening would leave 0 here.
    EXPECT_GT(jpeg::decodeFile(*jpg)->row(8)[8 * 3], 250) << "white";

    // The format does not change the destination of a request, so both have to be set.
    r.settings.format = ExportSettings::Format::Png;
    r.destination = folder / "out" / "cut.png";
    const auto png = Exporter::exportPhoto(r, transparent);
    ASSERT_TRUE(png);
    png_image image{};
    // libpng's simplified interface needs the version set and the other fields zeroed before the
    // first call.
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, png->c_str()));
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr));
    // Byte 3 is the alpha of the first pixel.
    EXPECT_EQ(rgba[3], 0) << "alpha kept";
}

TEST_F(ExporterTest, PngCoverageIsKeptOrFlattenedOnWhite) {
    // Red, then a clear column whose hidden colour is green, then half-covered blue.
    const fs::path source = folder / "cut.png";
    // Four equal rows of three pixels with four bytes each, so column x starts at byte 4x of a
    // row. The colours are not premultiplied, which is how PNG stores them and what allows a clear
    // pixel to hide a colour.
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 4; ++y)
        for (const std::array<std::uint8_t, 4> p :
             {std::array<std::uint8_t, 4>{255, 0, 0, 255}, {0, 255, 0, 0}, {0, 0, 255, 128}})
            rgba.insert(rgba.end(), p.begin(), p.end());
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = 3;
    image.height = 4;
    image.format = PNG_FORMAT_RGBA;
    ASSERT_TRUE(png_image_write_to_file(&image, source.c_str(), 0, rgba.data(), 0, nullptr));

    const auto loaded = EditRenderer::load(source);
    ASSERT_TRUE(loaded);
    // The loader has to premultiply: the clear column's green times 0 is 0 in each channel, and
    // full blue at coverage 128 becomes 128 / 255, about 0.502. Filtering or scaling
    // unpremultiplied pixels would let the hidden green bleed into its neighbours.
    const PixelBuffer pixels = render(*loaded, loaded->extent());
    EXPECT_THAT(pixels.at(1, 1), test::Float4Near({0, 0, 0, 0}, 1e-6f)) << "clear, not its hidden green";
    EXPECT_NEAR(pixels.at(2, 1).a, 128 / 255.0f, 1e-6f);
    EXPECT_NEAR(pixels.at(2, 1).b, 128 / 255.0f, 1e-6f) << "premultiplied";
    const auto quick = EditRenderer::quickPicture(source, 64);
    ASSERT_TRUE(quick);
    // Three bytes on is the second pixel, since the thumbnail has three channels and no alpha. The
    // picture is smaller than the 64 asked for and keeps its size, so the column is still at x =
    // 1.
    const std::uint8_t* thumbClear = quick->picture.row(1) + 3;
    EXPECT_EQ(std::vector<int>(thumbClear, thumbClear + 3), (std::vector<int>{255, 255, 255}))
        << "thumbnails flatten on white too";

    ExportSettings settings;
    settings.keepMetadata = false;
    const auto jpg = Exporter::exportPhoto(request(source, "cut.jpg", settings));
    ASSERT_TRUE(jpg);
    const auto flat = jpeg::decodeFile(*jpg);
    ASSERT_TRUE(flat);
    // The clear column is one pixel wide between red and blue. At the default quality the JPEG
    // keeps full colour resolution, so the neighbours' chroma is not averaged into it, and 240
    // leaves room for the remaining loss.
    const std::uint8_t* clear = flat->row(1) + 3;
    EXPECT_GT(clear[0], 240);
    EXPECT_GT(clear[1], 240);
    EXPECT_GT(clear[2], 240) << "white behind the clear column";

    settings.format = ExportSettings::Format::Png;
    const auto png = Exporter::exportPhoto(request(source, "cut.png", settings));
    ASSERT_TRUE(png);
    png_image back{};
    back.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&back, png->c_str()));
    back.format = PNG_FORMAT_RGBA;
    // Read as eight bits per channel from a file with sixteen, so the half coverage may come back
    // one step off.
    std::vector<std::uint8_t> read(PNG_IMAGE_SIZE(back));
    ASSERT_TRUE(png_image_finish_read(&back, nullptr, read.data(), 0, nullptr));
    EXPECT_EQ(read[4 + 3], 0) << "the clear column stays clear";
    EXPECT_NEAR(read[8 + 3], 128, 1);
    EXPECT_EQ(read[3], 255);
}

TEST_F(ExporterTest, NamesCollidingWithinAJobBecomeTwoFiles) {
    const fs::path raw = cameraJpeg("IMG_1.CR3", 16, 16);  // a RAW name with JPEG content reads as JPEG
    const fs::path jpg = cameraJpeg("IMG_1.JPG", 16, 16);
    const ExportSettings settings;
    // The default template has no {n}, so the different indices 1 and 2 do not tell the names
    // apart, and the collision the test is about really happens.
    ASSERT_EQ(settings.fileName(raw, 1), settings.fileName(jpg, 2));
    ExportJobNames names;
    const fs::path out = folder / "job";
    // Both names are claimed before either file is written. The names handed out earlier have to
    // be remembered by the object, as looking at the folder could not reveal the clash.
    const fs::path first = names.claim(out, settings.fileName(raw, 1));
    const fs::path second = names.claim(out, settings.fileName(jpg, 2));
    EXPECT_EQ(first, out / "IMG_1_edit.jpg");
    EXPECT_EQ(second, out / "IMG_1_edit (2).jpg");
    // Counting goes on past the name already given as (2).
    EXPECT_EQ(names.claim(out, "IMG_1_edit.jpg"), out / "IMG_1_edit (3).jpg");
    for (const auto& [source, destination] : {std::pair{raw, first}, std::pair{jpg, second}}) {
        // The two exports go to the claimed paths, so both files exist afterwards only if neither
        // replaced the other.
        auto r = request(source, "");
        r.destination = destination;
        ASSERT_TRUE(Exporter::exportPhoto(r));
    }
    EXPECT_TRUE(fs::exists(first));
    EXPECT_TRUE(fs::exists(second));
}

TEST_F(ExporterTest, RefusesToWriteOverItsOwnSource) {
    const fs::path source = cameraJpeg("P1.jpg", 16, 16);
    const auto before = files::read(source);
    ExportSettings settings;
    settings.nameTemplate = "{name}";
    auto r = request(source, "");
    r.settings = settings;
    // The text differs from the source's path, and no folder "sub" exists for the system to step
    // through, so the ".." has to be resolved in the path itself before comparing.
    r.destination = folder / "sub" / ".." / settings.fileName(source, 1);  // another spelling of the source
    const auto result = Exporter::exportPhoto(r);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind, ExportError::Kind::WouldReplaceSource);
    // The refusal has to come before anything is written; bytes equal to those read at the start
    // show that.
    EXPECT_EQ(files::read(source), before);

    fs::create_symlink(source, folder / "link.jpg");
    r.destination = folder / "link.jpg";
    const auto throughLink = Exporter::exportPhoto(r);
    ASSERT_FALSE(throughLink) << "a link to the source is the source";
    EXPECT_EQ(throughLink.error().kind, ExportError::Kind::WouldReplaceSource);
    // The message names the source, P1.jpg, and not the link that was asked for.
    EXPECT_EQ(throughLink.error().localizedDescription(), "Không ghi đè lên ảnh gốc P1.jpg");
    EXPECT_EQ(files::read(source), before);
    EXPECT_TRUE(fs::is_symlink(folder / "link.jpg")) << "the link is left as it was, not replaced by a file";
    EXPECT_EQ(fs::read_symlink(folder / "link.jpg"), source);
}

TEST_F(ExporterTest, ReportsUnreadableSourcesAndUnwritableDestinations) {
    const fs::path notImage = folder / "notes.txt";
    std::ofstream(notImage) << "not a photo";
    const auto unread = Exporter::exportPhoto(request(notImage, "notes.jpg"));
    ASSERT_FALSE(unread);
    EXPECT_EQ(unread.error().kind, ExportError::Kind::CannotRead);
    // The message joins the file name with the loader's reason, so the user sees which photo
    // failed and why.
    EXPECT_EQ(unread.error().localizedDescription(),
              "Không đọc được notes.txt: không phải tệp ảnh hoặc định dạng chưa hỗ trợ")
        << "the reason comes with the name";
    EXPECT_FALSE(fs::exists(folder / "out" / "notes.jpg"));

    // Damaged photos say so: a JPEG cut short, and one whose header claims far more than its bytes.
    const struct {
        // Neither file is plain nonsense: both start as a JPEG and only turn out to be incomplete,
        // so they must be told apart from an unsupported format.
        fs::path file;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    } damaged[] = {
        {folder / "half.jpg", test::jpegCutShort(256, 256, 0.5), "tệp bị cắt ngắn"},
        {folder / "claims.jpg", test::jpegClaimingSize(15000, 15000), "tệp bị cắt ngắn"},
    };
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.file.filename().string());
        test::writeBytes(d.file, d.bytes);
        const auto refused = Exporter::exportPhoto(request(d.file, "damaged.jpg"));
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.error().kind, ExportError::Kind::CannotRead);
        // Only the ending is compared, as the text before it holds the file name, which differs by
        // case.
        EXPECT_THAT(refused.error().localizedDescription(), testing::EndsWith(d.reason));
    }

    // A regular file takes the place of the parent folder, so the folder cannot be created. This
    // fails whatever rights the test runs with, unlike a folder made read-only.
    std::ofstream(folder / "blocker") << "a file where a folder should be";
    auto r = request(cameraJpeg("P2.jpg", 16, 16), "");
    r.destination = folder / "blocker" / "P2_edit.jpg";
    const auto unwritten = Exporter::exportPhoto(r);
    ASSERT_FALSE(unwritten);
    EXPECT_EQ(unwritten.error().kind, ExportError::Kind::CannotWrite);
    // A failed write names the destination, while a failed read names the source.
    EXPECT_EQ(unwritten.error().localizedDescription(), "Không ghi được P2_edit.jpg");
}

TEST_F(ExporterTest, AStoppedExportWritesNothingAndAnExistingFileIsReplaced) {
    const fs::path source = cameraJpeg("P3.jpg", 16, 16);
    auto r = request(source, "P3_edit.jpg");
    r.stop = std::make_shared<ExportStop>();
    const auto stopped = Exporter::exportPhoto(r, [&](const Image& scaled, const Exporter::RenderInputs&) {
        // The stop arrives when reading is done and the pixels are under way, so a check made only
        // at the start would miss it. The exporter has to look again before it writes.
        r.stop->stop();  // while the pixels are being made
        return scaled;
    });
    ASSERT_FALSE(stopped);
    EXPECT_EQ(stopped.error().kind, ExportError::Kind::Stopped);
    EXPECT_EQ(stopped.error().localizedDescription(), "Đã dừng");
    EXPECT_FALSE(fs::exists(r.destination));
    EXPECT_FALSE(ExportStop::current()) << "the slot is cleared on return";

    // The stopped export need not have created the folder, and opening a stream does not create
    // one.
    fs::create_directories(r.destination.parent_path());
    std::ofstream(r.destination) << "old";
    // The stop object stays stopped once used. Keeping it in the request would stop this export
    // too.
    r.stop.reset();
    ASSERT_TRUE(Exporter::exportPhoto(r));
    EXPECT_NE(files::read(r.destination), "old");
}

TEST_F(ExporterTest, AnAttemptInterruptedByTheGateIsMadeAgain) {
    const fs::path source = cameraJpeg("P4.jpg", 16, 16);
    int renders = 0;
    const auto interrupted = [&](const Image& scaled, const Exporter::RenderInputs&) {
        if (++renders == 1) {
            // The gate is open again by the time the step returns, so the exporter must notice
            // that it closed in between; asking whether it is closed now would not be enough.
            GPUGate::setBackground(true);  // the app left the foreground during the first attempt
            GPUGate::setBackground(false);
        }
        return scaled;
    };
    ASSERT_TRUE(Exporter::exportPhoto(request(source, "P4.jpg"), interrupted));
    // One interrupted attempt and one that went through: the second success is not followed by
    // another render.
    EXPECT_EQ(renders, 2);

    int always = 0;
    const auto everyTime = [&](const Image& scaled, const Exporter::RenderInputs&) {
        ++always;
        GPUGate::setBackground(true);
        GPUGate::setBackground(false);
        return scaled;
    };
    ASSERT_TRUE(Exporter::exportPhoto(request(source, "P4b.jpg"), everyTime));
    // The fourth attempt was interrupted like the others, yet the export succeeds: the limit ends
    // the retries and does not turn into an error.
    EXPECT_EQ(always, 4) << "at most four attempts";
}

// An export developed from the photosites its analysis unpacked writes the bytes of one that
// reads its file; an attempt made again after the gate closed reads the file, since the
// photosites went with the first.
TEST_F(ExporterTest, AnExportFromItsAnalysisUnpackWritesTheBytesOfOneFromItsFile) {
    test::DngSpec spec;
    spec.width = 96;
    spec.height = 64;
    // Green varies only across and the other two only down, so a shift, a turn or swapped channels
    // would change the bytes. The values stay between 0.05 and 0.48, clear of clipping.
    spec.scene = [](int x, int y, int c) { return c == 1 ? 0.1 + 0.004 * x : 0.05 + 0.005 * y; };
    const fs::path source = folder / "kept.dng";
    ASSERT_TRUE(test::writeDng(spec, source));
    const auto plain = Exporter::exportPhoto(request(source, "plain.jpg"));
    ASSERT_TRUE(plain);
    const auto plainBytes = files::read(*plain);
    ASSERT_TRUE(plainBytes);

    int renders = 0;
    // Interrupts the first run only and passes the work on to the normal pipeline, so the output
    // can be compared with that of the plain export.
    const auto interruptedOnce = [&](const Image& scaled, const Exporter::RenderInputs& inputs) {
        if (++renders == 1) {
            GPUGate::setBackground(true);
            GPUGate::setBackground(false);
        }
        return Exporter::pipelineRender()(scaled, inputs);
    };
    for (const bool interrupted : {false, true}) {
        SCOPED_TRACE(interrupted ? "made again" : "one attempt");
        // Developed anew for each case, because an export uses up the photosites and the second
        // case would otherwise start without them.
        auto developed = ExportAnalysis::developKeepingPhotosites(source);
        ASSERT_TRUE(developed && developed->unpacked);
        // The analysis picture is half of 96 × 64, but the export must still come out at full
        // size, which the comparison of bytes below confirms.
        EXPECT_EQ(developed->picture.extent(), (Rect{0, 0, 48, 32})) << "the analysis reads the half size";
        Exporter::Request kept = request(source, interrupted ? "again.jpg" : "kept.jpg");
        kept.unpacked = developed->unpacked;
        const auto written = interrupted ? Exporter::exportPhoto(kept, interruptedOnce) : Exporter::exportPhoto(kept);
        ASSERT_TRUE(written) << written.error().detail;
        // The photosites are gone after the export, so the first attempt took them and did not
        // fall back to reading the file. In the interrupted case the second attempt finds none and
        // reads the file.
        EXPECT_FALSE(developed->unpacked->holdsPhotosites()) << "developed from what the analysis kept";
        // Compared inside EXPECT_TRUE, so that a mismatch does not print whole files.
        EXPECT_TRUE(files::read(*written) == plainBytes);
    }
    // Only the interrupted case uses the counting step: its first attempt and the one made again.
    EXPECT_EQ(renders, 2);
}

// Exports sharing a turn render one at a time, and each writes the file it would alone; the turn is
// free again once each export ended, whatever the export's end.
TEST_F(ExporterTest, ExportsThatShareATurnRenderOneAtATime) {
    const fs::path source = cameraJpeg("turns.JPG", 60, 40, 1);
    const auto alone = Exporter::exportPhoto(request(source, "alone.jpg"));
    ASSERT_TRUE(alone);
    const auto aloneBytes = files::read(*alone);
    // Held by shared pointer, as each request keeps its own reference to the same mutex.
    const auto turn = std::make_shared<std::mutex>();
    std::atomic<int> rendering{0}, most{0};
    const auto counted = [&](const Image& scaled, const Exporter::RenderInputs& inputs) {
        const int now = ++rendering;
        // Raises most to now without losing a larger value from another thread. When the exchange
        // fails, seen is reloaded with the current maximum, and the loop ends as soon as that is
        // at least now. With most at 1 and now at 2 it stores 2, unless another thread got there
        // first.
        for (int seen = most.load(); now > seen && !most.compare_exchange_weak(seen, now);) {}
        Image rendered = Exporter::pipelineRender()(scaled, inputs);
        // Counted down only after the pipeline returned, so two overlapping renders would both be
        // in the count and push most to 2.
        --rendering;
        return rendered;
    };
    // Declared after the mutex and the counters the tasks use. If a check below returns early, the
    // futures are destroyed first, and those from std::async wait for their task, so no task
    // outlives what it refers to.
    std::vector<std::future<Exporter::ExportResult<fs::path>>> exports;
    for (int i = 0; i < 4; ++i)
        exports.push_back(std::async(std::launch::async, [&, i] {
            // Each task has its own request and file name; only the turn and the source are
            // shared.
            Exporter::Request shared = request(source, "turn" + std::to_string(i) + ".jpg");
            shared.pixelTurn = turn;
            return Exporter::exportPhoto(shared, counted);
        }));
    for (auto& done : exports) {
        const auto written = done.get();
        ASSERT_TRUE(written) << written.error().detail;
        EXPECT_TRUE(files::read(*written) == aloneBytes);
    }
    EXPECT_EQ(most.load(), 1);
    // Taken from the test's own thread, so it succeeds only if the last export released the mutex.
    // It is locked now and has to be unlocked before it is destroyed.
    EXPECT_TRUE(turn->try_lock()) << "given back";
    turn->unlock();
}

// A photo made ahead of its start makes its pixels (the turn is given back after them) before it
// started, but no file, temporary or not: once it starts it writes the bytes of one made at once;
// stopped before its start, it writes nothing.
TEST_F(ExporterTest, AnExportMadeAheadWritesItsFileOnlyOnceItStarted) {
    const fs::path source = cameraJpeg("ahead.JPG", 60, 40, 1);
    const auto alone = Exporter::exportPhoto(request(source, "alone.jpg"));
    ASSERT_TRUE(alone);
    const auto aloneBytes = files::read(*alone);
    for (const bool stoppedFirst : {false, true}) {
        SCOPED_TRACE(stoppedFirst ? "stopped before its start" : "started");
        Exporter::Request ahead = request(source, stoppedFirst ? "stopped.jpg" : "ahead.jpg");
        ahead.pixelTurn = std::make_shared<std::mutex>();
        ahead.stop = std::make_shared<ExportStop>();
        // start holds back the file until the test allows it; rendering tells the test that the
        // pixels are being made. The two give a fixed order without sleeping.
        std::promise<void> start, rendering;
        ahead.startAfter = start.get_future().share();
        auto done = std::async(std::launch::async, [&] {
            return Exporter::exportPhoto(ahead, [&](const Image& scaled, const Exporter::RenderInputs& inputs) {
                // A promise can be set only once, so this step must not run twice in one export.
                rendering.set_value();
                return Exporter::pipelineRender()(scaled, inputs);
            });
        });
        // Bounded, because an export that waited for its start before rendering would never
        // signal, and the test would hang.
        if (rendering.get_future().wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
            // Needed before leaving: the future's destructor waits for the export, and the export
            // waits for start.
            start.set_value();
            FAIL() << "no pixels before its start";
        }
        { std::lock_guard pixelsMade(*ahead.pixelTurn); }
        // The signal came from inside the render step, while the turn was held, so taking the lock
        // above waited until the pixels were finished. From here on the export can only be waiting
        // for its start, and a file found now was written too early.
        EXPECT_FALSE(fs::exists(ahead.destination));
        // The export need not have made the folder yet, and hiddenFiles throws for one that is
        // missing.
        if (fs::exists(ahead.destination.parent_path()))
            EXPECT_TRUE(hiddenFiles(ahead.destination.parent_path()).empty());
        // Has to come before start is set. The other way round the export could write its file
        // before it saw the stop.
        if (stoppedFirst) ahead.stop->stop();
        start.set_value();
        const auto written = done.get();
        if (stoppedFirst) {
            ASSERT_FALSE(written);
            EXPECT_EQ(written.error().kind, ExportError::Kind::Stopped);
            EXPECT_FALSE(fs::exists(ahead.destination));
            // The folder exists by now, because the reference export wrote into it.
            EXPECT_TRUE(hiddenFiles(ahead.destination.parent_path()).empty());
        } else {
            ASSERT_TRUE(written) << written.error().detail;
            // Waiting between the pixels and the file must not change the result.
            EXPECT_TRUE(files::read(*written) == aloneBytes);
        }
    }
}

}  // namespace
}  // namespace velmora
