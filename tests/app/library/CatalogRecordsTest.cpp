/*
 * Checks how catalog records and import settings are read from JSON and written back. Most catalog
 * tests take a fresh fixture, change its JSON tree, dump it to text and decode that, so the reader
 * sees text as it would from disk. Two readers are compared: json::decode fails on any bad record,
 * while decodeCatalog leaves the record out and reports it in skipped. Import settings are more
 * lenient still, falling back to a default key by key.
 */
#include "library/CatalogFile.h"
#include "library/ImportSettings.h"

#include "CatalogFixture.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using json::Json;
using test::fixtureCatalog;

// The fixture is fetched once and kept, because its trash date follows the clock and a second call
// might not compare equal.
TEST(CatalogFile, FixtureRoundTripsWithItsKeysAndValues) {
    const Json stored = fixtureCatalog();
    const auto decoded = decodeCatalog(stored.dump());
    ASSERT_TRUE(decoded) << decoded.error().message;
    EXPECT_TRUE(decoded->skipped.empty());
    const CatalogFile& c = decoded->file;
    ASSERT_EQ(c.photos.size(), 2u);
    EXPECT_EQ(c.photos[0].flag, PhotoFlag::Reject);
    EXPECT_EQ(c.photos[0].label, ColorLabel::Purple);
    EXPECT_EQ(c.photos[0].added.secondsSince2001, 757382400.25);
    EXPECT_EQ(c.photos[0].meta->fileSize, 45123456789);
    EXPECT_FALSE(c.photos[1].snapshots) << "absent stays absent";
    EXPECT_EQ(c.albums[1].kind.smartRule()->lastDays, 7);
    EXPECT_TRUE(c.albums[2].kind.isManual());
    EXPECT_EQ(c.trash->front().files.at("/photos/b.jpg"), "/Trash/C0000000/1234ABCD-b.jpg");

    const auto written = json::encode(c);
    ASSERT_TRUE(written);
    // Comparing parsed trees ignores key order and spacing but not a missing or extra key, so a
    // default written out for the plain photo would fail here.
    EXPECT_EQ(Json::parse(*written), stored) << "keys, upper-case ids, dates and omitted defaults unchanged";
    // A line break inside a string is escaped in JSON, so a raw one could only come from indented
    // output.
    EXPECT_EQ(written->find('\n'), std::string::npos) << "compact";
    const auto streamed = encodeCatalog(c);
    ASSERT_TRUE(streamed);
    EXPECT_EQ(Json::parse(*streamed), stored) << "the photo-by-photo writer gives the same document";
}

TEST(CatalogFile, IdentifiersAreWrittenUpperCaseAndReadInEitherCase) {
    Json stored = fixtureCatalog();
    stored["photos"][1]["id"] = "f621e1f8-c36c-495a-93fc-0c247a3e6e50";
    const auto decoded = decodeCatalog(stored.dump());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(json::Codec<Uuid>::write(decoded->file.photos[1].id), "F621E1F8-C36C-495A-93FC-0C247A3E6E50");
}

// An empty want means the reading must fail. In the row with two cases each case is valid by
// itself, so only their number can be the reason for refusal.
TEST(AlbumKind, ReadsExactlyOneCase) {
    const struct {
        Json kind;
        std::optional<Album::Kind> want;
        const char* why;
    } cases[] = {
        {{{"manual", Json::object()}}, Album::Kind::manual(), "manual with an empty inner object"},
        {{{"session", {{"path", "/p"}}}, {"other", 1}}, Album::Kind::session("/p"), "unknown keys are not counted"},
        {{{"smart", {{"_0", {{"minRating", 2}, {"text", ""}}}}}},
         Album::Kind::smart(SmartRule{.minRating = 2}),
         "smart rule"},
        {Json::object(), std::nullopt, "no case"},
        {{{"manual", Json::object()}, {"smart", {{"_0", {{"minRating", 0}, {"text", ""}}}}}},
         std::nullopt,
         "two cases"},
        {{{"session", Json::object()}}, std::nullopt, "a session needs its path"},
        {{{"smart", Json::object()}}, std::nullopt, "a smart album needs _0"},
        {{{"smart", {{"_0", {{"text", ""}}}}}}, std::nullopt, "a rule needs minRating"},
        {{{"manual", 1}}, std::nullopt, "the manual payload is an object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto kind = json::fromJson<Album::Kind>(c.kind);
        EXPECT_EQ(kind.has_value(), c.want.has_value());
        if (!kind || !c.want) continue;
        EXPECT_EQ(*kind, *c.want);
        // The unknown key is read past but not kept: {"session": {"path": "/p"}, "other": 1} comes
        // back without "other". Erasing it does nothing in the rows that lack it.
        Json written = c.kind;
        written.erase("other");
        EXPECT_EQ(*json::toJson(*c.want), written) << "written back with its one case key";
    }
}

// Each row spoils one value of the first photo. The fault in meta/width costs the whole photo, not
// just its metadata, because null counts as absent and the key is required.
TEST(CatalogFile, RecordFaultsLeaveOutOnlyThatRecord) {
    const struct {
        const char* pointer;
        Json value;
        const char* why;
    } cases[] = {
        {"/photos/0/flag", 2, "a flag outside -1..1"},
        {"/photos/0/label", 6, "a label outside 0..5"},
        {"/photos/0/rating", "4", "a wrong type"},
        {"/photos/0/meta/width", nullptr, "a required key inside metadata"},
        {"/photos/0/id", "not-an-id", "a malformed identifier"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Json stored = fixtureCatalog();
        stored[Json::json_pointer(c.pointer)] = c.value;
        EXPECT_FALSE(json::decode<CatalogFile>(stored.dump())) << "the strict reading fails as a whole";
        const auto decoded = decodeCatalog(stored.dump());
        ASSERT_TRUE(decoded);
        ASSERT_EQ(decoded->skipped.size(), 1u);
        // rfind with position 0 matches only at the start, so the report has to begin with the
        // place of the fault.
        EXPECT_EQ(decoded->skipped[0].rfind("photos[0]", 0), 0u) << decoded->skipped[0];
        ASSERT_EQ(decoded->file.photos.size(), 1u) << "the other photo is kept";
        // The first album lists the dropped photo and has it as its cover, yet it is not left out
        // for that.
        EXPECT_EQ(decoded->file.albums.size(), 3u);
    }
    Json badAlbum = fixtureCatalog();
    badAlbum["albums"][0]["kind"] = Json::object();
    const auto decoded = decodeCatalog(badAlbum.dump());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->file.albums.size(), 2u);
    EXPECT_EQ(decoded->file.photos.size(), 2u);
}

TEST(CatalogFile, TopLevelRules) {
    // The change is made before the dump and on a new fixture, so no case sees the edits of
    // another.
    const auto read = [](const std::function<void(Json&)>& change) {
        Json stored = fixtureCatalog();
        change(stored);
        return decodeCatalog(stored.dump());
    };
    EXPECT_TRUE(read([](Json& j) { j["version"] = 2; })) << "any version reads like 1";
    EXPECT_TRUE(read([](Json& j) { j["lastImportBatch"] = nullptr; })->file.lastImportBatch == std::nullopt)
        << "null reads as absent";
    EXPECT_FALSE(read([](Json& j) { j["trash"] = nullptr; })->file.trash) << "absent trash reads as empty";
    // Faults in the document's own structure, such as a missing photos key or a list of the wrong
    // type, fail the whole reading, unlike a fault inside one record.
    EXPECT_FALSE(read([](Json& j) { j.erase("photos"); })) << "photos are required";
    EXPECT_FALSE(read([](Json& j) { j["folders"] = 3; }));
    EXPECT_FALSE(read([](Json& j) { j["photos"] = Json::object(); }));
    // The stored list becomes photo, 3, [1], plain. The two middle elements are skipped, so the
    // plain photo moves from index 3 to index 1.
    const auto odd = read([](Json& j) { j["photos"].insert(j["photos"].begin() + 1, {3, Json::array({1})}); });
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->file.photos.size(), 2u);
    EXPECT_EQ(odd->skipped.size(), 2u) << "elements that are no object are left out, the photos around them kept";
    EXPECT_EQ(odd->file.photos[1].path, "/photos/b.jpg");
    // The version may have another value, but the key itself is required.
    EXPECT_FALSE(read([](Json& j) { j.erase("version"); }));
    // Text cut off in the middle fails, and so does valid JSON whose top level is not an object.
    EXPECT_FALSE(decodeCatalog("{\"version\": 1, \"photos\": ["));
    EXPECT_FALSE(decodeCatalog("[]"));
}

TEST(ImportSettings, ReadsEachKeyTolerantly) {
    const ImportSettings fresh;
    EXPECT_EQ(*json::fromJson<ImportSettings>(Json::object()), fresh);
    EXPECT_FALSE(fresh.renameEnabled);
    EXPECT_EQ(fresh.renameTemplate, "{session}_{n}");
    EXPECT_EQ(fresh.nextNumber, 1);
    EXPECT_TRUE(fresh.autoExport && fresh.autoSelect && !fresh.copyOnImport);
    EXPECT_EQ(fresh.cameraFileTypes, ImportFileTypes::Jpeg);
    EXPECT_EQ(fresh.nextEffect, ImportSettings::NextEffect::SyncPrevious);

    // Three of the four keys fall back to their defaults: the string "7" is not converted to a
    // number, "tiff" is no known file type, and "preset" is a known effect but comes without a
    // presetID.
    const auto odd = json::fromJson<ImportSettings>(
        {{"nextNumber", "7"}, {"renameEnabled", true}, {"cameraFileTypes", "tiff"}, {"nextEffect", "preset"}});
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->nextNumber, 1);
    EXPECT_TRUE(odd->renameEnabled) << "the other keys still read";
    EXPECT_EQ(odd->cameraFileTypes, ImportFileTypes::Jpeg);
    EXPECT_EQ(odd->nextEffect, ImportSettings::NextEffect::SyncPrevious) << "no preset to apply";

    ImportSettings withPreset;
    // The preset effect survives a round trip only together with an id, so both are set here.
    withPreset.presetID = Preset::defaultID();
    withPreset.nextEffect = ImportSettings::NextEffect::Preset;
    withPreset.cameraFileTypes = ImportFileTypes::Both;
    EXPECT_EQ(*json::decode<ImportSettings>(*json::encode(withPreset)), withPreset);
    // An unset preset leaves its key out of the output instead of writing null.
    EXPECT_FALSE(json::toJson(fresh)->contains("presetID"));
}

}  // namespace
}  // namespace velmora
