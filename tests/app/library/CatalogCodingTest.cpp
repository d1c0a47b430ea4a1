// The fast catalog reader against the reader it replaced, and the saves that reuse each unchanged
// record's bytes against a fresh encoding: the file format is the same both ways.
#include "camera/ManualLoop.h"
#include "library/CatalogEncoder.h"
#include "library/CatalogReader.h"
#include "library/CatalogStore.h"
#include "library/PhotoCatalog.h"
#include "library/PhotoRecordText.h"

#include "CatalogFixture.h"
#include "PreviousCatalogReader.h"
#include "TestEnvironment.h"
#include "util/FileIO.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <stop_token>

namespace velmora {
namespace {

using namespace std::chrono_literals;
using json::Json;

// An edited photo as a photographer leaves it: sliders, a brushed local adjustment, a snapshot.
PhotoRecord editedRecord(std::size_t i) {
    // The id is random, so two calls with the same index give different records; a test that needs
    // an id again has to keep the record. The quotes and accents in the path make each record go
    // through escaping.
    PhotoRecord r;
    r.id = Uuid::random();
    r.path = "/photos/Cưới \"Lan\"/IMG_" + std::to_string(i) + ".CR3";
    EditSettings settings;
    // Cycles through five values, 0.25 to 0.65, so neighbouring records differ in their settings
    // and a mix-up between them shows.
    settings.basic.exposure = 0.25 + double(i % 5) / 10;
    settings.basic.contrast = 12;
    LocalAdjustment brushed(MaskComponent::Kind::Brush);
    MaskStroke stroke;
    stroke.radius = 0.03;
    for (int p = 0; p < 5; ++p) stroke.points.push_back({0.3 + p * 0.01, 0.4});
    // Relies on the constructor having made a first component of the given kind; front() on an
    // empty list would be undefined.
    brushed.components.front().strokes.push_back(stroke);
    brushed.shadows = 20;
    settings.local = {brushed};
    r.settings = settings;
    r.rating = long(i % 6);
    r.keywords = {"cưới", "Đà Lạt"};
    // The half second keeps a fraction in the stored number, so a reader or writer that cuts dates
    // to whole seconds is noticed.
    r.added = Date{757382400.5 + double(i)};
    r.snapshots = std::vector<Snapshot>{Snapshot{Uuid::random(), "Trước", Date{757390000.0}, EditSettings::neutral()}};
    return r;
}

// Both readers on one text: the same outcome, the same records, the same reasons for each left out.
void expectSameAsBefore(const std::string& text) {
    const auto now = decodeCatalog(text);
    const auto before = test::decodeCatalogAsBefore(text);
    // The message is evaluated only when the outcomes differ, so exactly one side holds an error
    // and that one is shown. Two failures count as equal whatever their messages say.
    ASSERT_EQ(now.has_value(), before.has_value()) << (now ? before.error().message : now.error().message);
    if (!now) return;
    // Photos are compared as records, which points at the one that differs. The rest of the
    // catalog is compared through its encoding, with the photos cleared from copies so they are
    // not compared twice.
    EXPECT_EQ(now->file.photos, before->file.photos);
    CatalogFile nowRest = now->file, beforeRest = before->file;
    nowRest.photos.clear();
    beforeRest.photos.clear();
    EXPECT_EQ(*json::encode(nowRest), *json::encode(beforeRest));
    EXPECT_EQ(now->skipped, before->skipped);
}

// The text with its first `from` replaced by `to`; the test fails if there is none.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    const auto at = text.find(from);
    // A fatal assertion returns void and cannot be used in a function that returns a string, so
    // the search result is tested again below: replace at npos would throw.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(CatalogReader, ReadsEveryFileAsThePreviousReaderDid) {
    const auto changed = [](const std::function<void(Json&)>& change) {
        // Starts from a new copy of the fixture each time, so one case's change never reaches
        // another. The dump is compact with sorted keys, which the text replacements further down
        // depend on.
        Json stored = test::fixtureCatalog();
        change(stored);
        return stored.dump();
    };
    const auto photo = [&changed](const std::function<void(Json&)>& change) {
        return changed([&](Json& j) { change(j["photos"][0]); });
    };
    // The fixture's first photo in compact text, keys sorted: `"rating":4,` is its rating.
    const std::string text = test::fixtureCatalog().dump();
    // No case states its expected result: what the previous reader makes of the text is the
    // expectation. Cases that a Json value cannot hold, such as a key given twice or a leading
    // zero, are written as text.
    const struct {
        std::string text;
        const char* why;
    } cases[] = {
        {text, "a catalog of the whole-document writer: keys sorted, photos in the middle"},
        {test::fixtureCatalog().dump(2), "indented, as a person might save it"},
        {photo([](Json& p) { p["flag"] = 2; }), "a record out of range is left out"},
        {changed([](Json& j) {
             // Puts four values after the first photo, so the photos behind them move four places
             // down. Any position named in the reasons has to count these elements as well.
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
             // The braces make the object {"photos":[1,2]}. This inner key lies one level deeper
             // than the catalog's own, so a reader that looks for the name alone would take the
             // wrong list.
             j["future"] = {{"photos", {1, 2}}};
         }),
         "an unknown key, with a photos key inside"},
        {photo([](Json& p) { p["path"] = "/ảnh/\"quoted\"\\back\tslash\u0001"; }), "escapes in a path"},
        {R"({"photos":[{"id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F"}],"version":1,"albums":[],"folders":[]})",
         "a photo without its keys, with its id in the reason"},
        {R"({"version":1,"photos":[],"albums":[],"folders":[],"pho\u0074os":{}})", "an escaped key"},
        {R"({"version":1,"photos":[],"albums":[],"folders":[]} trailing)", "text after the catalog"},
        {R"({"version":1,"photos":[{"id":]})", "a record that is no JSON"},
        {R"({"version":1,"photos":[)", "cut off"},
        {R"({"version":1,"photos":[{},],"albums":[],"folders":[]})", "a comma after the last photo"},
        {R"({"version":1,"photos":[{}],"albums":[],"folders":[],})", "a comma after the last key"},
        {R"({"version":1,"photos":[{}] "albums":[],"folders":[]})", "a missing comma"},
        {R"({"version":1,"photos":[{}}],"albums":[],"folders":[]})", "unbalanced brackets"},
        {R"({"version":1,"photos":[{"id":"\"}],"albums":[],"folders":[]})", "a string left open"},
        {"[]", "a list"},
        {"", "empty"},
        {"\"catalog\"", "a text"},
        {"\xEF\xBB\xBF" + text, "a byte order mark"},
        // Missing keys, wrong types and nulls, field by field.
        {photo([](Json& p) { p.erase("rating"); }), "a missing key"},
        {photo([](Json& p) { p["rating"] = "5"; }), "a number as text"},
        {photo([](Json& p) { p["rating"] = 4.0; }), "a whole real for an integer"},
        {photo([](Json& p) { p["rating"] = 4.5; }), "a fraction for an integer"},
        {photo([](Json& p) { p["rating"] = nullptr; }), "null for a required key"},
        {photo([](Json& p) { p["exported"] = nullptr; }), "null for an optional key"},
        {photo([](Json& p) { p["exported"] = 7; }), "a wrong type for an optional key"},
        {photo([](Json& p) {
             // Braces around plain values make a list, while braces around pairs that each begin
             // with a text make an object, as in the unknown keys of the other cases.
             p["keywords"] = {"cưới", 1};
         }),
         "a list with one element of another type"},
        {photo([](Json& p) { p["meta"]["iso"] = "400"; }), "capture facts with a wrong type"},
        {photo([](Json& p) { p["meta"] = nullptr; }), "no capture facts"},
        {photo([](Json& p) { p["id"] = "e621e1f8-c36c-495a-93fc-0c247a3e6e5f"; }), "an id in lower case"},
        {photo([](Json& p) { p["id"] = "not an id"; }), "an id that is no id"},
        {photo([](Json& p) { p["added"] = -0.0; }), "negative zero"},
        {photo([](Json& p) {
             // Gives {"deep":[1,{"x":true}]}, so skipping the unknown value means following nested
             // lists and objects to their matching end.
             p["future"] = {{"deep", {1, {{"x", true}}}}};
         }),
         "an unknown key in a photo"},
        // Edit documents: kept as text, but only when the document itself would read.
        {photo([](Json& p) { p["settings"] = Json::array(); }), "settings that are no object"},
        {photo([](Json& p) { p["settings"] = nullptr; }), "null settings"},
        {photo([](Json& p) { p.erase("settings"); }), "no settings"},
        {photo([](Json& p) {
             // Combines two things in one document: a value outside its range and a key the
             // settings do not know. Both readers must treat the pair alike.
             p["settings"] = {{"basic", {{"exposure", 9}}}, {"future", 1}};
         }),
         "settings out of range and with an unknown key"},
        {photo([](Json& p) { p["settings"] = Json::object(); }), "empty settings"},
        {photo([](Json& p) { p["snapshots"] = Json::object(); }), "snapshots that are no list"},
        {photo([](Json& p) { p["snapshots"] = {1}; }), "a snapshot that is no object"},
        {photo([](Json& p) { p["snapshots"][0].erase("settings"); }), "a snapshot without settings"},
        {photo([](Json& p) { p["snapshots"][0]["settings"] = "none"; }), "a snapshot whose settings are no object"},
        {photo([](Json& p) { p["snapshots"][0]["name"] = 1; }), "a snapshot with a wrong type"},
        {photo([](Json& p) { p["snapshots"] = nullptr; }), "null snapshots"},
        {photo([](Json& p) { p["snapshots"] = Json::array(); }), "no snapshots, as a list"},
        {photo([](Json& p) { p["presetBefore"] = 3; }), "a preset's before that is no object"},
        {photo([](Json& p) { p["presetBefore"] = nullptr; }), "a null preset's before"},
        // Numbers and keys only the text can say.
        {replaced(text, "\"rating\":4,", "\"rating\":NaN,"), "NaN"},
        {replaced(text, "\"rating\":4,", "\"rating\":Infinity,"), "infinity"},
        {replaced(text, "\"rating\":4,", "\"rating\":1e400,"), "a number beyond a double"},
        {replaced(text, "\"rating\":4,", "\"rating\":123456789012345678901234567890,"), "an integer beyond 64 bits"},
        {replaced(text, "\"rating\":4,", "\"rating\":18446744073709551615,"), "the largest 64-bit integer"},
        {replaced(text, "\"presetAmount\":0.4,", "\"presetAmount\":123456789012345678901234567890,"),
         "an integer beyond 64 bits where a real goes"},
        {replaced(text, "\"presetAmount\":0.4,", "\"presetAmount\":1e-400,"), "a real below the smallest"},
        {replaced(text, "\"exposure\":0,", "\"exposure\":123456789012345678901234567890,"),
         "an integer beyond 64 bits in the settings"},
        {replaced(text, "\"rating\":4,", "\"rating\":04,"), "a leading zero"},
        {replaced(text, "\"rating\":4,", "\"rating\":1,\"rating\":\"x\","), "a key twice, the last unreadable"},
        {replaced(text, "\"rating\":4,", "\"rating\":\"x\",\"rating\":2,"), "a key twice, the last readable"},
        {replaced(text, "\"rating\":4,", "\"r\\u0061ting\":3,"), "an escaped key in a photo"},
        {replaced(text, "\"rating\":4,", "\"rating\" : 4 ,"), "spaces around a colon"},
        {replaced(text, "\"path\":\"/photos/", "\"path\":\"/photos/\x01"), "a control character in a string"},
        {replaced(text, "\"path\":\"/photos/", "\"path\":\"/photos/\xC3\x28"), "bytes that are no UTF-8"},
        {replaced(text, "\"path\":\"/photos/", "\"path\":\"/photos/\\ud800"), "half a surrogate pair"},
    };
    // A fatal assertion inside the helper leaves only the helper, so the remaining cases still
    // run, and the trace names the one that failed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        expectSameAsBefore(c.text);
    }
}

// Photos are decoded side by side; the catalog keeps their order and names those left out in order.
TEST(CatalogReader, KeepsTheOrderOfPhotosAndOfThoseLeftOut) {
    CatalogFile catalog;
    for (std::size_t i = 0; i < 700; ++i) catalog.photos.push_back(editedRecord(i));
    // Goes through the encoder and back to a Json value so that single fields can be given a type
    // that a PhotoRecord cannot hold.
    Json stored = Json::parse(*encodeCatalog(catalog));
    // Spoils photos 3, 10, 17 and so on up to 696, which is 100 of the 700 and leaves 600.
    for (std::size_t i = 3; i < 700; i += 7) stored["photos"][i]["rating"] = "five";
    const std::string text = stored.dump();
    expectSameAsBefore(text);
    const auto decoded = decodeCatalog(text);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->skipped.size(), 100u);
    ASSERT_EQ(decoded->file.photos.size(), 600u);
    // Photo 3 is left out, so photo 4 takes its place. Photo 699 is not among the spoiled ones, so
    // the last photo stays last.
    EXPECT_EQ(decoded->file.photos[3], catalog.photos[4]);
    EXPECT_EQ(decoded->file.photos.back(), catalog.photos.back());
}

// Photos read in runs arrive whole and in file order, whatever the run's size against the chunks
// read side by side; a photo that is no JSON fails the reading after the runs before it, and a
// stop asked for during a run ends the reading before the next.
TEST(CatalogReader, HandsOverRunsInOrderUntilAFailureOrAStop) {
    CatalogFile catalog;
    for (std::size_t i = 0; i < 700; ++i) catalog.photos.push_back(editedRecord(i));
    Json stored = Json::parse(*encodeCatalog(catalog));
    // Spoils photos 5, 55 and so on up to 655, 14 in all. They are valid JSON with a wrong type,
    // so each is left out alone and the reading goes on.
    for (std::size_t i = 5; i < 700; i += 50) stored["photos"][i]["rating"] = "five";  // left out
    const std::string text = stored.dump();
    const auto reader = CatalogReader::open(CatalogText::copy(text));
    ASSERT_TRUE(reader);
    struct Case {
        std::size_t begin, end, perRun;
    };
    // The sizes divide the range evenly, with a remainder, or not at all: 700 by 300 gives runs
    // over 300, 300 and 100 photos, 700 by 129 gives six runs, and 690 to 700 by 1000 gives a
    // single one. The range 3 to 3 is empty and must deliver no run.
    const std::vector<Case> cases = {{0, 700, 700}, {0, 700, 300},    {0, 700, 129},
                                     {650, 700, 1}, {690, 700, 1000}, {3, 3, 10}};
    const auto leftOut = [](std::size_t i) { return i % 50 == 5; };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.begin << ".." << c.end << " by " << c.perRun);
        std::vector<std::string> skipped;
        std::vector<Uuid> ids;
        std::vector<std::size_t> sizes;
        const auto read = reader->runs(c.begin, c.end, c.perRun, skipped, {}, [&](PhotoRun run) {
            // Records and bytes go in pairs by index, so a photo left out must be missing from
            // both.
            EXPECT_EQ(run.records.size(), run.bytes.size());
            sizes.push_back(run.records.size());
            for (const PhotoRecord& record : run.records) ids.push_back(record.id);
        });
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, CatalogReader::RunsEnd::Done);
        std::vector<Uuid> expected;
        std::vector<std::size_t> expectedSizes;
        for (std::size_t i = c.begin; i < c.end; ++i) {
            // Runs are cut by position in the file, not by readable photos. From 0 to 300 the
            // photos 5, 55, 105, 155, 205 and 255 are left out, so that run holds 294. With runs
            // of one, photo 655 gives an empty run that is still delivered, which is why the entry
            // is added before the photo is skipped.
            if ((i - c.begin) % c.perRun == 0) expectedSizes.push_back(0);
            if (leftOut(i)) continue;
            expected.push_back(catalog.photos[i].id);
            ++expectedSizes.back();
        }
        EXPECT_EQ(sizes, expectedSizes);
        EXPECT_EQ(ids, expected);
        // Each photo left out adds exactly one reason, whichever run it was in.
        EXPECT_EQ(skipped.size(), c.end - c.begin - expected.size());
    }

    // Photo 400 no JSON: the runs before it, then the failure.
    const std::string id = "\"" + catalog.photos[400].id.string() + "\"";
    // The stray number after the id breaks the JSON of this one photo but leaves quotes and
    // brackets balanced. Opening still succeeds, and the error appears only when the photo itself
    // is read.
    const std::string broken = replaced(text, id, id + " 1");
    const auto brokenReader = CatalogReader::open(CatalogText::copy(broken));
    ASSERT_TRUE(brokenReader);
    std::vector<std::string> skipped;
    std::size_t delivered = 0;
    const auto failed =
        brokenReader->runs(0, 700, 100, skipped, {}, [&](PhotoRun run) { delivered += run.records.size() + 2; });
    EXPECT_FALSE(failed);
    EXPECT_EQ(delivered, 400u) << "four whole runs";

    std::stop_source stop;
    std::size_t runs = 0;
    // The stop is asked for while the first run is being handled. It is no failure: the result
    // holds a value, Stopped, and the handler is not called a second time.
    const auto stopped = reader->runs(0, 700, 100, skipped, stop.get_token(), [&](PhotoRun) {
        ++runs;
        stop.request_stop();
    });
    ASSERT_TRUE(stopped);
    EXPECT_EQ(*stopped, CatalogReader::RunsEnd::Stopped);
    EXPECT_EQ(runs, 1u);
}

// The store reads a file as the reader reads its text.
TEST(CatalogReader, ReadsAFileInPlace) {
    const auto file = test::freshDirectory("in-place") / "catalog.json";
    const std::string text = test::fixtureCatalog().dump();
    ASSERT_TRUE(files::writeAtomically(file, text));
    const auto loaded = catalog::load(file);
    // The outcome is checked first because the catalog is dereferenced below; a failure prints the
    // store's own problem text.
    ASSERT_EQ(loaded.state, catalog::LoadOutcome::State::Loaded) << loaded.problem;
    EXPECT_EQ(*json::encode(loaded.catalog->file), *json::encode(decodeCatalog(text)->file));
}

// Records in memory are encoded for a save exactly as the JSON helper encodes them.
TEST(PhotoRecordText, IsTheHelpersEncodingOfARecordInMemory) {
    std::vector<PhotoRecord> records = test::writtenBeforeCatalog().photos;
    for (std::size_t i = 0; i < 3; ++i) records.push_back(editedRecord(i));
    // A record with nothing set, to cover the defaults and the fields without a value that the
    // edited records fill in.
    PhotoRecord bare;
    records.push_back(bare);
    for (const PhotoRecord& record : records) EXPECT_EQ(*encodePhotoRecord(record), *json::encode(record));
    // JSON has no form for NaN, so a strict encoding must fail. The list above holds a copy of the
    // bare record, so this change does not touch the loop's input.
    EditSettings notANumber;
    notANumber.basic.exposure = std::numeric_limits<double>::quiet_NaN();
    bare.settings = notANumber;
    EXPECT_FALSE(encodePhotoRecord(bare)) << "fails as the helper does";
}

// A file the release before wrote reads as it wrote it, and this release writes that same file from
// the same catalog, so each reads what the other writes; loaded and saved again, untouched or with
// a photo changed, the file still reads in the reader of the release before.
TEST(CatalogFormat, RoundTripsWithTheReleaseBefore) {
    const auto fixture = files::read(test::fixture("catalog/written-before.json"));
    ASSERT_TRUE(fixture);
    const CatalogFile expected = test::writtenBeforeCatalog();
    const auto read = decodeCatalog(*fixture);
    ASSERT_TRUE(read && read->skipped.empty());
    EXPECT_EQ(read->file.photos, expected.photos);
    // Encoded from records built in memory, without any stored bytes to reuse, so this tests the
    // encoder itself against the fixture.
    EXPECT_EQ(*encodeCatalog(expected), *fixture) << "written as the release before wrote it";

    test::ManualLoop loop;
    PhotoCatalog catalog{loop, 1000ms};
    const auto file = test::freshDirectory("round-trip") / "catalog.json";
    ASSERT_TRUE(files::writeAtomically(file, *fixture));
    const auto loaded = catalog::load(file);
    ASSERT_EQ(loaded.state, catalog::LoadOutcome::State::Loaded);
    std::vector<PhotoRef> photos;
    for (std::size_t i = 0; i < loaded.catalog->file.photos.size(); ++i)
        photos.push_back(std::make_shared<PhotoItem>(
            std::make_shared<const PhotoRecord>(loaded.catalog->file.photos[i]), loaded.catalog->photoBytes[i]));
    catalog.registerPhotos(std::move(photos));
    // Albums and the active session are not part of the photos. Without them the saved file would
    // differ from the fixture even though each record is right.
    catalog.setAlbums(loaded.catalog->file.albums);
    catalog.setActiveSessionID(loaded.catalog->file.activeSessionID);
    CatalogEncoder encoder;
    ASSERT_TRUE(catalog::save(file, catalog.snapshot(), encoder));
    // This encoder has saved nothing yet, so a count of zero shows that the bytes came with the
    // loaded photos and not from the encoder's own memory.
    EXPECT_EQ(encoder.lastEncodedCount(), 0u);
    EXPECT_EQ(*files::read(file), *fixture) << "saved untouched, the file is as it was";

    catalog.items()[0]->setRating(2);
    // Works on a copy of the settings; the photo changes only when they are set again.
    EditSettings settings = catalog.items()[1]->settings();
    settings.basic.exposure = -0.5;
    catalog.items()[1]->setSettings(settings);
    ASSERT_TRUE(catalog::save(file, catalog.snapshot(), encoder));
    const auto before = test::decodeCatalogAsBefore(*files::read(file));
    ASSERT_TRUE(before && before->skipped.empty());
    // Both photos are indexed below, so another count has to end the test here.
    ASSERT_EQ(before->file.photos.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(before->file.photos[i], catalog.items()[i]->record());
    EXPECT_EQ(before->file.albums, expected.albums);
}

// Holds a catalog of 100 photos and one encoder that lasts for a whole test, so each save can
// reuse what the one before it encoded. GoogleTest builds a new object for each test, so the
// counts always start from an encoder that remembers nothing.
class CatalogSaves : public testing::Test {
protected:
    // Declared before the catalog, which is constructed with it: members are built in this order
    // and destroyed in reverse, so the loop outlives the catalog.
    test::ManualLoop loop;
    PhotoCatalog catalog{loop, 1000ms};
    CatalogEncoder encoder;
    std::filesystem::path file = test::freshDirectory("saves") / "catalog.json";

    void SetUp() override {
        std::vector<PhotoRef> photos;
        // Built from records alone, without stored bytes, so the first save has to encode each of
        // them.
        for (std::size_t i = 0; i < 100; ++i) photos.push_back(std::make_shared<PhotoItem>(editedRecord(i)));
        catalog.registerPhotos(std::move(photos));
    }
    // Goes by the present place in the list, so after a removal the same index means another
    // photo.
    PhotoRef at(std::size_t i) const { return catalog.items()[i]; }

    // Saves through the encoder that remembers, and checks the file against an encoding from
    // nothing and against the previous reader. How many records had to be encoded.
    std::size_t saveAndCheck() {
        // One snapshot serves the save and both comparisons, so they all describe the same state
        // of the catalog.
        const CatalogSnapshot snapshot = catalog.snapshot();
        const auto saved = catalog::save(file, snapshot, encoder);
        EXPECT_TRUE(saved);
        const auto written = files::read(file);
        // The reference encoding does not use the remembering encoder. If a changed photo were
        // written with its old bytes, the two texts would differ here even when the count looks
        // right.
        EXPECT_EQ(*written, *encodeCatalog(snapshot)) << "no record's bytes are stale";
        const auto before = test::decodeCatalogAsBefore(*written);
        EXPECT_TRUE(before && before->skipped.empty());
        // The check above does not end the function, so the value is tested again before use. The
        // loop likewise stops at the shorter list if the counts differ.
        if (before) {
            EXPECT_EQ(before->file.photos.size(), snapshot.photos.size());
            for (std::size_t i = 0; i < before->file.photos.size() && i < snapshot.photos.size(); ++i)
                EXPECT_EQ(before->file.photos[i], *snapshot.photos[i]) << "the previous release reads it";
        }
        // Still the count of the save above, since nothing after it goes through this encoder.
        return encoder.lastEncodedCount();
    }
};

TEST_F(CatalogSaves, EncodeOnlyTheRecordsThatChanged) {
    EXPECT_EQ(saveAndCheck(), 100u) << "the first save encodes everything";
    EXPECT_EQ(saveAndCheck(), 0u) << "nothing changed";

    at(7)->setRating(1);
    EXPECT_EQ(saveAndCheck(), 1u);

    // Changes two photos in different fields before one save: settings in one, keywords in the
    // other. The count is per record, so the result is 2.
    EditSettings settings = at(8)->settings();
    settings.basic.exposure = -1.5;
    at(8)->setSettings(settings);
    at(9)->setKeywords({"cô dâu"});
    EXPECT_EQ(saveAndCheck(), 2u);

    // The photos behind the removed ones move up but keep their bytes. From here on at(3) is the
    // photo that was at index 4.
    catalog.removePhotos({at(0)->id, at(50)->id});
    EXPECT_EQ(saveAndCheck(), 0u) << "removing photos encodes none";

    catalog.registerPhoto(std::make_shared<PhotoItem>(editedRecord(500)));
    PhotoRecord replacement = editedRecord(501);
    // The replacement takes over the id with other content. An encoder that found bytes by id
    // alone would write the old photo and count 1 instead of 2.
    replacement.id = at(3)->id;
    catalog.replacePhoto(at(3), std::make_shared<PhotoItem>(replacement));
    // The album list changes as well, yet the count stays at 2 because it covers photo records
    // only.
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
    // Encodes without writing a file, on the same encoder as the saves, so that whatever the
    // failure might leave behind would show in the next one.
    EXPECT_FALSE(encoder.encode(catalog.snapshot(), NonFinite::Fail)) << "a strict encoding refuses the number";
    const auto saved = catalog::save(file, catalog.snapshot(), encoder);
    ASSERT_TRUE(saved);
    // The save takes the way that the strict encoding refuses: the one number that is not finite
    // is written as null and reported in the count.
    EXPECT_EQ(saved->replacedNumbers, 1);
    EXPECT_EQ(encoder.lastEncodedCount(), 1u) << "the refused record is encoded again";
    EXPECT_NE(files::read(file)->find(R"("exposure":null)"), std::string::npos);

    // The photo is valid again, so the bytes with the null must not be used any more: exactly this
    // record is encoded anew.
    settings.basic.exposure = 0.5;
    at(4)->setSettings(settings);
    EXPECT_EQ(saveAndCheck(), 1u);

    // Same count, other order: every record moved, none is encoded again.
    CatalogSnapshot reversed = catalog.snapshot();
    // Only the snapshot's list is turned round; the catalog keeps its order. With 100 photos no
    // record stays at its index, so bytes remembered by position would all be wrong.
    std::reverse(reversed.photos.begin(), reversed.photos.end());
    ASSERT_TRUE(catalog::save(file, reversed, encoder));
    EXPECT_EQ(encoder.lastEncodedCount(), 0u);
    // The count alone would not show bytes given to the wrong record, so the file is also compared
    // with a fresh encoding in the new order.
    EXPECT_EQ(*files::read(file), *encodeCatalog(reversed));
}

}  // namespace
}  // namespace velmora
