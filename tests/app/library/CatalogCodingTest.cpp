// The fast catalog reader against the reader it replaced, and the saves that reuse each unchanged
// record's bytes against a fresh encoding: the file format is the same both ways.
#include "camera/ManualLoop.h"
#include "library/CatalogEncoder.h"
#include "library/CatalogStore.h"
#include "library/PhotoCatalog.h"

#include "CatalogFixture.h"
#include "PreviousCatalogReader.h"
#include "TestEnvironment.h"
#include "util/FileIO.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

namespace velmora {
namespace {

using namespace std::chrono_literals;
using json::Json;

// An edited photo as a photographer leaves it: sliders, a brushed local adjustment, a snapshot.
PhotoRecord editedRecord(std::size_t i) {
    PhotoRecord r;
    r.id = Uuid::random();
    r.path = "/photos/Cưới \"Lan\"/IMG_" + std::to_string(i) + ".CR3";
    r.settings.basic.exposure = 0.25 + double(i % 5) / 10;
    r.settings.basic.contrast = 12;
    LocalAdjustment brushed(MaskComponent::Kind::Brush);
    MaskStroke stroke;
    stroke.radius = 0.03;
    for (int p = 0; p < 5; ++p) stroke.points.push_back({0.3 + p * 0.01, 0.4});
    brushed.components.front().strokes.push_back(stroke);
    brushed.shadows = 20;
    r.settings.local = {brushed};
    r.rating = long(i % 6);
    r.keywords = {"cưới", "Đà Lạt"};
    r.added = Date{757382400.5 + double(i)};
    r.snapshots = std::vector<Snapshot>{Snapshot{Uuid::random(), "Trước", Date{757390000.0}, EditSettings::neutral()}};
    return r;
}

// Both readers on one text: the same outcome, the same records, the same reasons for each left out.
void expectSameAsBefore(const std::string& text) {
    const auto now = decodeCatalog(text);
    const auto before = test::decodeCatalogAsBefore(text);
    ASSERT_EQ(now.has_value(), before.has_value()) << (now ? before.error().message : now.error().message);
    if (!now) return;
    EXPECT_EQ(*json::encode(now->file), *json::encode(before->file));
    EXPECT_EQ(now->skipped, before->skipped);
}

TEST(CatalogReader, ReadsEveryFileAsThePreviousReaderDid) {
    const auto changed = [](const std::function<void(Json&)>& change) {
        Json stored = test::fixtureCatalog();
        change(stored);
        return stored.dump();
    };
    const struct {
        std::string text;
        const char* why;
    } cases[] = {
        {test::fixtureCatalog().dump(), "a catalog of the whole-document writer: keys sorted, photos in the middle"},
        {test::fixtureCatalog().dump(2), "indented, as a person might save it"},
        {changed([](Json& j) { j["photos"][0]["flag"] = 2; }), "a record out of range is left out"},
        {changed([](Json& j) {
             j["photos"].insert(j["photos"].begin() + 1, {3, Json::array({1}), "x", nullptr});
         }),
         "elements that are no object among photos"},
        {changed([](Json& j) { j["albums"][0]["kind"] = Json::object(); }), "an album left out"},
        {changed([](Json& j) { j["photos"] = Json::array(); }), "no photos"},
        {changed([](Json& j) { j["photos"] = Json::object(); }), "photos that are no list"},
        {changed([](Json& j) { j.erase("photos"); }), "no photos key"},
        {changed([](Json& j) { j.erase("version"); }), "no version"},
        {changed([](Json& j) { j["trash"] = nullptr; }), "null trash"},
        {changed([](Json& j) {
             j["future"] = {{"photos", {1, 2}}};
         }),
         "an unknown key, with a photos key inside"},
        {changed([](Json& j) { j["photos"][0]["path"] = "/ảnh/\"quoted\"\\back\tslash\u0001"; }), "escapes in a path"},
        {R"({"photos":[{"id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F"}],"version":1,"albums":[],"folders":[]})",
         "a photo without its keys, with its id in the reason"},
        {R"({"version":1,"photos":[],"albums":[],"folders":[],"pho\u0074os":{}})", "an escaped key"},
        {R"({"version":1,"photos":[],"albums":[],"folders":[]} trailing)", "text after the catalog"},
        {R"({"version":1,"photos":[{"id":]})", "a record that is no JSON"},
        {R"({"version":1,"photos":[)", "cut off"},
        {"[]", "a list"},
        {"", "empty"},
        {"\"catalog\"", "a text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        expectSameAsBefore(c.text);
    }
}

// Photos are decoded side by side; the catalog keeps their order and names those left out in order.
TEST(CatalogReader, KeepsTheOrderOfPhotosAndOfThoseLeftOut) {
    CatalogFile catalog;
    for (std::size_t i = 0; i < 700; ++i) catalog.photos.push_back(editedRecord(i));
    Json stored = Json::parse(*encodeCatalog(catalog));
    for (std::size_t i = 3; i < 700; i += 7) stored["photos"][i]["rating"] = "five";
    const std::string text = stored.dump();
    expectSameAsBefore(text);
    const auto decoded = decodeCatalog(text);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->skipped.size(), 100u);
    ASSERT_EQ(decoded->file.photos.size(), 600u);
    EXPECT_EQ(decoded->file.photos[3], catalog.photos[4]);
    EXPECT_EQ(decoded->file.photos.back(), catalog.photos.back());
}

// The store reads a file as the reader reads its text.
TEST(CatalogReader, ReadsAFileInPlace) {
    const auto file = test::freshDirectory("in-place") / "catalog.json";
    const std::string text = test::fixtureCatalog().dump();
    ASSERT_TRUE(files::writeAtomically(file, text));
    const auto loaded = catalog::load(file);
    ASSERT_EQ(loaded.state, catalog::LoadOutcome::State::Loaded) << loaded.problem;
    EXPECT_EQ(*json::encode(loaded.catalog->file), *json::encode(decodeCatalog(text)->file));
}

class CatalogSaves : public testing::Test {
protected:
    test::ManualLoop loop;
    PhotoCatalog catalog{loop, 1000ms};
    CatalogEncoder encoder;
    std::filesystem::path file = test::freshDirectory("saves") / "catalog.json";

    void SetUp() override {
        std::vector<PhotoRef> photos;
        for (std::size_t i = 0; i < 100; ++i) photos.push_back(std::make_shared<PhotoItem>(editedRecord(i)));
        catalog.registerPhotos(std::move(photos));
    }
    PhotoRef at(std::size_t i) const { return catalog.items()[i]; }

    // Saves through the encoder that remembers, and checks the file against an encoding from
    // nothing and against the previous reader. How many records had to be encoded.
    std::size_t saveAndCheck() {
        const CatalogSnapshot snapshot = catalog.snapshot();
        const auto saved = catalog::save(file, snapshot, encoder);
        EXPECT_TRUE(saved);
        const auto written = files::read(file);
        EXPECT_EQ(*written, *encodeCatalog(snapshot)) << "no record's bytes are stale";
        const auto before = test::decodeCatalogAsBefore(*written);
        EXPECT_TRUE(before && before->skipped.empty());
        if (before) {
            EXPECT_EQ(before->file.photos.size(), snapshot.photos.size());
            for (std::size_t i = 0; i < before->file.photos.size() && i < snapshot.photos.size(); ++i)
                EXPECT_EQ(before->file.photos[i], *snapshot.photos[i]) << "the previous release reads it";
        }
        return encoder.lastEncodedCount();
    }
};

TEST_F(CatalogSaves, EncodeOnlyTheRecordsThatChanged) {
    EXPECT_EQ(saveAndCheck(), 100u) << "the first save encodes everything";
    EXPECT_EQ(saveAndCheck(), 0u) << "nothing changed";

    at(7)->setRating(1);
    EXPECT_EQ(saveAndCheck(), 1u);

    EditSettings settings = at(8)->settings();
    settings.basic.exposure = -1.5;
    at(8)->setSettings(settings);
    at(9)->setKeywords({"cô dâu"});
    EXPECT_EQ(saveAndCheck(), 2u);

    catalog.removePhotos({at(0)->id, at(50)->id});
    EXPECT_EQ(saveAndCheck(), 0u) << "removing photos encodes none";

    catalog.registerPhoto(std::make_shared<PhotoItem>(editedRecord(500)));
    PhotoRecord replacement = editedRecord(501);
    replacement.id = at(3)->id;
    catalog.replacePhoto(at(3), std::make_shared<PhotoItem>(replacement));
    catalog.setAlbums({Album{}});
    EXPECT_EQ(saveAndCheck(), 2u) << "a new photo and a replaced one";
}

// An encoding that failed leaves nothing behind that could pass for a record's bytes, and photos
// that only changed places keep theirs.
TEST_F(CatalogSaves, AFailedEncodingAndAReorderingKeepTheBytesRight) {
    EXPECT_EQ(saveAndCheck(), 100u);

    EditSettings settings = at(4)->settings();
    settings.basic.exposure = std::numeric_limits<double>::quiet_NaN();
    at(4)->setSettings(settings);
    EXPECT_FALSE(encoder.encode(catalog.snapshot(), NonFinite::Fail)) << "a strict encoding refuses the number";
    const auto saved = catalog::save(file, catalog.snapshot(), encoder);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->replacedNumbers, 1);
    EXPECT_EQ(encoder.lastEncodedCount(), 1u) << "the refused record is encoded again";
    EXPECT_NE(files::read(file)->find(R"("exposure":null)"), std::string::npos);

    settings.basic.exposure = 0.5;
    at(4)->setSettings(settings);
    EXPECT_EQ(saveAndCheck(), 1u);

    // Same count, other order: every record moved, none is encoded again.
    CatalogSnapshot reversed = catalog.snapshot();
    std::reverse(reversed.photos.begin(), reversed.photos.end());
    ASSERT_TRUE(catalog::save(file, reversed, encoder));
    EXPECT_EQ(encoder.lastEncodedCount(), 0u);
    EXPECT_EQ(*files::read(file), *encodeCatalog(reversed));
}

}  // namespace
}  // namespace velmora
