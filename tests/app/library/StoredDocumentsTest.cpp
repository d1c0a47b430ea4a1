// Edit documents read from a catalog stay text until something reads them, whether each photo is
// edited is known without decoding where its text shows it (and exactly as decoding says), and a
// photo that did not change is saved as the bytes it was read from.
#include "camera/ManualLoop.h"
#include "library/CatalogEncoder.h"
#include "library/CatalogReader.h"
#include "library/CatalogStore.h"
#include "library/PhotoCatalog.h"

#include "PreviousCatalogReader.h"
#include "TestEnvironment.h"
#include "util/FileIO.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

using namespace std::chrono_literals;
using json::Json;

// A catalog text of photos whose edit documents are these texts, each as it stands.
std::string catalogWith(const std::vector<std::string>& documents) {
    // Assembled by hand and not by the encoder, so that a document reaches the reader exactly as
    // written, including forms the encoder would not produce.
    std::string text = R"({"version":1,"photos":[)";
    for (std::size_t i = 0; i < documents.size(); ++i) {
        if (i > 0) text += ",";
        // The id is derived from the index, so photos in one catalog differ while the same
        // documents give the same text on each call.
        text += R"({"id":")" + Uuid::nameBased({}, std::to_string(i)).string() + R"(","path":"/p/)" +
                std::to_string(i) + R"(.jpg","rating":0,"flag":0,"label":0,"keywords":[],"added":1,)" +
                R"("fromCamera":false,"settings":)" + documents[i] + "}";
    }
    return text + R"(],"albums":[],"folders":[]})";
}

// Encoded once and kept, as the cases below take this text as their starting point many times.
const std::string& neutralText() {
    static const std::string text = *json::encode(EditSettings::neutral());
    return text;
}

// Replaces the first occurrence of `from`. If it is absent the test is marked as failed and the
// neutral text comes back unchanged, so a renamed key cannot quietly turn a case into a plain
// neutral document.
std::string neutralWith(std::string_view from, std::string_view to) {
    std::string text = neutralText();
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Holds one edit that the text alone reveals, the exposure, and one nested in a list, the brush
// adjustment.
const EditSettings& edited() {
    static const EditSettings settings = [] {
        EditSettings made = EditSettings::neutral();
        made.basic.exposure = 0.5;
        LocalAdjustment brushed(MaskComponent::Kind::Brush);
        brushed.shadows = 20;
        made.local = {brushed};
        return made;
    }();
    return settings;
}

// The record carries documents in three places: its settings, a snapshot and the settings from
// before a preset. The checks for undecoded text come first, because reading or comparing the
// documents later decodes them.
TEST(StoredSettings, DocumentsReadFromACatalogStayTextUntilRead) {
    PhotoRecord record;
    record.id = Uuid::random();
    record.path = "/p/a.jpg";
    record.settings = edited();
    record.snapshots = std::vector{Snapshot{Uuid::random(), "Trước", Date{1}, EditSettings::neutral()}};
    record.presetBefore = EditSettings::neutral();
    CatalogFile catalog;
    catalog.photos = {record};
    const std::string text = *encodeCatalog(catalog);

    const auto decoded = decodeCatalog(text);
    // The size is part of the assertion because the next line takes a reference to the first
    // photo.
    ASSERT_TRUE(decoded && decoded->file.photos.size() == 1u);
    const PhotoRecord& read = decoded->file.photos[0];
    const std::string settingsText = *json::encode(edited());
    ASSERT_TRUE(read.settings.text());
    EXPECT_EQ(read.settings.text()->text, settingsText) << "a view of the stored text";
    EXPECT_GE(text.find(settingsText), 0u);
    EXPECT_FALSE(read.settings.isNeutral()) << "edited: the exposure says so";
    EXPECT_FALSE(read.settings.isDecoded()) << "known without decoding";
    EXPECT_FALSE(read.snapshots->front().settings.isDecoded());
    EXPECT_FALSE(read.presetBefore->isDecoded());

    // The copy is made before anything is decoded. Reading through the copy then marks the
    // original as decoded too, which shows that copies share one decoded result.
    const PhotoRecord copy = read;
    EXPECT_EQ(copy.settings.get(), edited());
    EXPECT_TRUE(read.settings.isDecoded()) << "decoded once, for every copy";
    EXPECT_EQ(read, record) << "equal to what was saved, documents decoded to compare";
    EXPECT_EQ(*json::encode(read), *json::encode(record)) << "written again as stored";
}

// The text settles the question when it is exactly the neutral text or when its global adjustments
// show an edit; otherwise the document is decoded. An exposure of 1e-9 is plainly an edit, but
// -0.0 is written differently from 0 and still compares equal to it, so that case needs decoding.
// A local adjustment, a portrait retouch or an HSL band on its own also needs decoding.
TEST(StoredSettings, WhetherAPhotoIsEditedIsWhatDecodingSays) {
    const struct {
        std::string document;
        bool decodes;  // the reader cannot tell from the text
        const char* why;
    } cases[] = {
        {neutralText(), false, "the neutral document's own text"},
        {Json::parse(neutralText()).dump(2), true, "the neutral document, indented"},
        {neutralWith("\"grain\":0,", ""), true, "a key missing that defaults to the neutral value"},
        {neutralWith("\"basic\":{", "\"future\":[1],\"basic\":{"), true, "an unknown key"},
        {neutralWith("\"exposure\":0,", "\"exposure\":0.5,"), false, "an exposure"},
        {neutralWith("\"exposure\":0,", "\"exposure\":1e-9,"), false, "a tiny exposure"},
        {neutralWith("\"exposure\":0,", "\"exposure\":-0.0,"), true, "negative zero"},
        {neutralWith("\"exposure\":0,", "\"exposure\":\"0.5\","), true, "an exposure as text reads as none"},
        {neutralWith("\"exposure\":0,", "\"exposure\":null,"), true, "a null exposure"},
        {neutralWith("\"exposure\":0,", "\"exposure\":0.5,\"exposure\":0,"), true, "the last of two keys counts"},
        {neutralWith("\"exposure\":0,", "\"exposure\":0,\"exposure\":0.5,"), false, "the last of two keys counts"},
        {neutralWith("\"contrast\":0,", "\"contrast\":400,"), false, "out of range, clamped to an edit"},
        {neutralWith("\"autoTone\":false,", ""), false, "automatic tone is on by default"},
        {neutralWith("\"autoTone\":false,", "\"autoTone\":true,"), false, "automatic tone on"},
        {neutralWith("\"autoTone\":false,", "\"autoTone\":0,"), false, "automatic tone unreadable: on"},
        {neutralWith("\"blacks\":0,", "\"blacks\":0,\"rawTemperature\":5000,"), false, "a white balance"},
        {neutralWith("\"blacks\":0,", "\"blacks\":0,\"rawTemperature\":null,"), true, "a null white balance"},
        {"{}", false, "no global adjustments: automatic tone on"},
        {neutralWith("\"basic\":{", "\"basic\":[],\"basic0\":{"), false, "global adjustments that are no object"},
        {*json::encode(edited()), false, "an exposure and a brush"},
        {neutralWith("\"local\":[]", R"("local":[{"shadows":20}])"), true, "only a local adjustment"},
        {neutralWith("\"skinSmooth\":0,", "\"skinSmooth\":0.4,"), true, "only a portrait retouch"},
        {neutralWith("\"hslHue\":[0,", "\"hslHue\":[5,"), true, "only an HSL band"},
    };
    // The documents go into one catalog in table order, so index i names both the case and its
    // photo.
    std::vector<std::string> documents;
    for (const auto& c : cases) documents.push_back(c.document);
    const auto decoded = decodeCatalog(catalogWith(documents));
    ASSERT_TRUE(decoded) << decoded.error().message;
    ASSERT_EQ(decoded->file.photos.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].why);
        const StoredSettings& settings = decoded->file.photos[i].settings;
        // The expected answer comes from decoding the document separately, so the shortcut through
        // the text is measured against the full decoder and not against a value written in the
        // table.
        const auto expected = json::decode<EditSettings>(cases[i].document);
        ASSERT_TRUE(expected);
        // Has to be read before get(), which decodes the document and would make this true for
        // each case.
        EXPECT_EQ(settings.isDecoded(), cases[i].decodes);
        EXPECT_EQ(settings.isNeutral(), *expected == EditSettings::neutral());
        EXPECT_EQ(settings.get(), *expected);
    }
}

// Photos whose documents are alike are decoded once between them to tell.
TEST(StoredSettings, AlikeDocumentsAreDecodedOnce) {
    // Indenting changes the bytes but not the meaning, so the text no longer matches the neutral
    // document's own and one decode is needed to tell.
    const std::string older = Json::parse(neutralText()).dump(1);  // as another writer left it
    const auto decoded = decodeCatalog(catalogWith({older, older, older}));
    ASSERT_TRUE(decoded);
    const auto& photos = decoded->file.photos;
    // The sum leaves open which of the three photos was decoded, and asks just that one was.
    EXPECT_EQ(
        int(photos[0].settings.isDecoded()) + int(photos[1].settings.isDecoded()) + int(photos[2].settings.isDecoded()),
        1);
    for (const PhotoRecord& photo : photos) EXPECT_TRUE(photo.settings.isNeutral());
}

// Runs photos through loading, changing and saving with one catalog and one encoder, so that a
// second save can build on the first.
class StoredBytes : public testing::Test {
protected:
    // Declared before the catalog because members are built in order and the catalog is
    // constructed with it.
    test::ManualLoop loop;
    PhotoCatalog catalog{loop, 1000ms};
    // Kept between saves: it remembers photos it has encoded, and its count tells how many the
    // latest save had to encode.
    CatalogEncoder encoder;
    std::filesystem::path file = test::freshDirectory("stored-bytes") / "catalog.json";

    // Loads `text` from a file, as start-up does.
    void load(const std::string& text) {
        // A failed assertion here leaves this helper but not the calling test, which then stops at
        // its own check of the item count.
        ASSERT_TRUE(files::writeAtomically(file, text));
        auto loaded = catalog::load(file);
        ASSERT_EQ(loaded.state, catalog::LoadOutcome::State::Loaded) << loaded.problem;
        // Each item gets its record together with the bytes at the same index. Those bytes are
        // what allows an unchanged photo to be written back as it was read.
        std::vector<PhotoRef> photos;
        for (std::size_t i = 0; i < loaded.catalog->file.photos.size(); ++i)
            photos.push_back(std::make_shared<PhotoItem>(
                std::make_shared<const PhotoRecord>(loaded.catalog->file.photos[i]), loaded.catalog->photoBytes[i]));
        catalog.registerPhotos(std::move(photos));
    }
};

TEST_F(StoredBytes, AnUntouchedPhotoIsSavedAsItWasRead) {
    // Written by another hand: spaces, its own key order, keys this release does not know.
    const std::string untouched =
        R"({ "path": "/p/a.jpg", "id": "E621E1F8-C36C-495A-93FC-0C247A3E6E5F", "rating": 3, "flag": 0,)"
        R"( "label": 0, "keywords": [ "cưới" ], "added": 1.0, "fromCamera": false, "future": {"x": [1, 2]},)"
        R"( "settings": {"basic": {"autoTone": false, "exposure": 0.50}, "future": true} })";
    // The trailing zero in 2.50 and the unknown key would not both survive decoding and encoding,
    // so finding this text in the saved file shows that it was copied.
    const std::string ratedSettings = R"({"future": true, "basic": {"exposure": 2.50}})";
    const std::string rated =
        R"({"path":"/p/b.jpg","id":"F621E1F8-C36C-495A-93FC-0C247A3E6E50","rating":0,"flag":0,"label":0,)"
        R"("keywords":[],"added":2,"fromCamera":false,"settings":)" +
        ratedSettings + "}";
    load(R"({"version":1,"photos":[)" + untouched + "," + rated + R"(],"albums":[],"folders":[]})");
    ASSERT_EQ(catalog.items().size(), 2u);
    // Edited because its exposure is 0.50, although the document also has a key that is unknown
    // here.
    EXPECT_TRUE(catalog.items()[0]->isEdited());
    // Changes the second photo's record but not its edits, so the record has to be encoded while
    // its settings text can be reused.
    catalog.items()[1]->setRating(5);

    ASSERT_TRUE(catalog::save(file, catalog.snapshot(), encoder));
    EXPECT_EQ(encoder.lastEncodedCount(), 1u) << "only the rated photo is encoded";
    const auto written = files::read(file);
    ASSERT_TRUE(written);
    EXPECT_NE(written->find(untouched), std::string::npos) << "the very bytes that were read";
    // In the loaded text the flag follows the rating; in the encoded one the settings do. The
    // match can therefore come only from a newly encoded record, with the stored settings text
    // placed inside it.
    EXPECT_NE(written->find(R"("rating":5,"settings":)" + ratedSettings + "}"), std::string::npos)
        << "the rated photo encoded, its edits put in as they were stored";
    EXPECT_FALSE(catalog.items()[1]->storedRecord()->settings.isDecoded()) << "a rating change decodes no edits";

    // The previous release reads what this one wrote.
    const auto before = test::decodeCatalogAsBefore(*written);
    ASSERT_TRUE(before && before->skipped.empty());
    ASSERT_EQ(before->file.photos.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(before->file.photos[i], catalog.items()[i]->record());
    EXPECT_EQ(before->file.photos[1].rating, 5);

    // Changed, the photo is encoded again; the next save writes what this one encoded.
    EditSettings settings = catalog.items()[0]->settings();
    settings.basic.contrast = 10;
    catalog.items()[0]->setSettings(settings);
    ASSERT_TRUE(catalog::save(file, catalog.snapshot(), encoder));
    // One again, not two: the rated photo's encoding from the first save is reused.
    EXPECT_EQ(encoder.lastEncodedCount(), 1u);
    // By now both photos have been encoded, so the file equals a plain encoding of the catalog.
    // After the first save it would not have, because the untouched photo kept its own spacing and
    // key order.
    EXPECT_EQ(*files::read(file), *encodeCatalog(catalog.snapshot()));
}

// A photo record nested deeper than the JSON helper parses makes the file unreadable, however
// deep: it neither loads half-checked nor exhausts the stack.
TEST(CatalogReader, ARecordNestedTooDeeplyMakesTheFileUnreadable) {
    // Puts balanced lists under an unknown key inside the settings; two lists give "future":[[]].
    // The text stays valid JSON at any count, so depth is the sole reason for it to be refused.
    const auto nested = [](std::size_t lists) {
        return catalogWith({neutralWith(
            "\"local\":[]", "\"local\":[],\"future\":" + std::string(lists, '[') + std::string(lists, ']'))});
    };
    // The record, its settings and the lists.
    constexpr std::size_t kLevelsLeft = CatalogReader::kDeepestRecord - 2;
    const auto deepest = decodeCatalog(nested(kLevelsLeft));
    ASSERT_TRUE(deepest) << deepest.error().message;
    EXPECT_EQ(deepest->file.photos.size(), 1u);
    EXPECT_TRUE(decodeCatalog(nested(kLevelsLeft)).has_value());
    // One list too many tests the boundary itself, and the large count tests that a far deeper
    // text is refused in the same way.
    for (const std::size_t lists : {kLevelsLeft + 1, std::size_t(100'000)}) {
        SCOPED_TRACE(lists);
        EXPECT_FALSE(decodeCatalog(nested(lists)));
    }
    // The same refusal has to come through loading from disk, as an outcome the caller can act on.
    const auto file = test::freshDirectory("deep") / "catalog.json";
    ASSERT_TRUE(files::writeAtomically(file, nested(1'000'000)));
    EXPECT_EQ(catalog::load(file).state, catalog::LoadOutcome::State::Unreadable);
}

// A large file is mapped, not copied: it reads the same, at a page boundary too, and its pages can
// be handed back and read again.
TEST(CatalogText, AMappedFileReadsAsItsCopy) {
    const auto file = test::freshDirectory("mapped") / "catalog.json";
    std::vector<std::string> documents(40, *json::encode(edited()));
    std::string text = catalogWith(documents);
    // A text of 10000 bytes leaves 1808 over, so 2288 spaces bring it to 12288, three times 4096.
    // A text that already fits gains a full 4096. Trailing spaces do not change what the JSON
    // means.
    text.append(4096 - text.size() % 4096, ' ');  // ends exactly at a page's end
    ASSERT_TRUE(files::writeAtomically(file, text));

    // With 0 as the second argument even this small file is mapped; without it the same file is
    // copied, as checked below.
    const auto mapped = CatalogText::read(file, 0);
    ASSERT_TRUE(mapped);
    EXPECT_EQ(mapped->holding(), CatalogText::Holding::Mapped);
    EXPECT_EQ(mapped->text(), text);
    // The zero bytes after the text must be readable. Where pages are 4096 bytes, this file fills
    // its last page and leaves no rest of a page to supply them.
    for (std::size_t i = 0; i < CatalogText::kPadding; ++i) EXPECT_EQ(mapped->text().data()[text.size() + i], 0);
    mapped->releaseAll();
    EXPECT_EQ(mapped->text(), text) << "read again after its pages went back";
    EXPECT_EQ(CatalogText::read(file)->holding(), CatalogText::Holding::Copied) << "a small file is copied";

    auto reader = CatalogReader::open(mapped);
    ASSERT_TRUE(reader);
    std::vector<std::string> skipped;
    // Reads the full range in one run; records that cannot be used would be named in `skipped`.
    const auto run = reader->photos(0, reader->photoCount(), skipped);
    ASSERT_TRUE(run);
    // The mapped text and a string in memory must give equal records.
    EXPECT_EQ(run->records, decodeCatalog(text)->file.photos);
    EXPECT_EQ(run->records.back().settings.get(), edited());
    // The photo's bytes refer to the mapped text itself, not to a copy of it.
    EXPECT_EQ(run->bytes.back().source, mapped);
}

}  // namespace
}  // namespace velmora
