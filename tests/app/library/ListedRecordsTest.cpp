// A photo is listed before its edit documents are checked: the record read for the list is the
// record a whole read gives, and a document checked afterwards that is no JSON ends the read as
// it ended when every record was read whole.
#include "library/CatalogReader.h"
#include "library/CatalogStore.h"
#include "library/PhotoRecordReader.h"
#include "library/PhotoRecordText.h"

#include "TestEnvironment.h"
#include "util/FileIO.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

// Replaces the first occurrence only, so a marker that appears several times has to be lengthened
// to reach a later one, as the cases do by including a snapshot's name. A missing marker is
// reported as a failure: without that, a change in the encoding would leave the text as it was and
// the case would test nothing.
std::string listedReplaced(std::string text, std::string_view from, std::string_view to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// A photo as a working catalog holds it: an edited document, two snapshots, the document
// before a preset.
PhotoRecord listedFullRecord() {
    PhotoRecord record;
    // Name-based ids come out the same on every run, so the encoded text does too.
    record.id = Uuid::nameBased({}, "listed");
    record.path = "/p/a.jpg";
    EditSettings settings = EditSettings::neutral();
    settings.basic.exposure = 0.5;
    LocalAdjustment brushed(MaskComponent::Kind::Brush);
    brushed.shadows = 20;
    settings.local = {brushed};
    record.settings = settings;
    // The first snapshot is neutral and the second carries the photo's own edits, so the record
    // holds both kinds of document.
    record.snapshots = std::vector{Snapshot{Uuid::nameBased({}, "s1"), "Trước", Date{1}, EditSettings::neutral()},
                                   Snapshot{Uuid::nameBased({}, "s2"), "Sau", Date{2}, settings}};
    record.presetBefore = EditSettings::neutral();
    return record;
}

// Encoded once and kept for the whole run. The cases copy this text and change the copy, so the
// reference stays valid and the base the same for all of them.
const std::string& listedFullText() {
    static const std::string text = *encodePhotoRecord(listedFullRecord());
    return text;
}

// Only the photo's own document becomes neutral here; the second snapshot keeps its edits, so a
// reader that mixed up the two would be noticed.
std::string listedUnedited() {
    PhotoRecord record = listedFullRecord();
    record.settings = EditSettings::neutral();
    return *encodePhotoRecord(record);
}

// Joins ready record texts without looking inside them, which lets broken records through on
// purpose. An empty list still gives a well-formed catalog.
std::string listedCatalogOf(const std::vector<std::string>& photos) {
    std::string text = R"({"version":1,"photos":[)";
    for (std::size_t i = 0; i < photos.size(); ++i) text += (i > 0 ? "," : "") + photos[i];
    return text + R"(],"albums":[],"folders":[]})";
}

struct ListedCase {
    const char* name;
    std::string record;
};

// The cases bend the full record without breaking its JSON. To swap a value, the replacement
// writes the new one and then opens an unknown key that takes over the old body: "settings":{...}
// turns into "settings":[],"x":{...}, so the brackets still match. A duplicate key is put in front
// of the existing one, to show which of the two counts.
std::vector<ListedCase> listedCases() {
    const std::string& full = listedFullText();
    const std::string settingsKey = R"("settings":{)";
    return {
        {"a working photo", full},
        {"unedited", listedUnedited()},
        {"two global adjustments, the last counts",
         listedReplaced(full, settingsKey, settingsKey + R"("basic":{"exposure":3},)")},
        {"no global adjustments", listedReplaced(full, R"("basic":)", R"("unknown":)")},
        {"a key written with an escape", listedReplaced(full, R"("snapshots":)", R"("sn\u0061pshots":)")},
        {"settings twice, the last no object", listedReplaced(full, R"("rating":)", R"("settings":5,"rating":)")},
        {"a snapshot that is no object", listedReplaced(full, R"("snapshots":[)", R"("snapshots":[7,)")},
        {"a snapshot's settings that are no object",
         listedReplaced(full, R"("name":"Trước","settings":{)", R"("name":"Trước","settings":[],"x":{)")},
        {"no document before a preset", listedReplaced(full, R"("presetBefore":{)", R"("presetBefore":null,"y":{)")},
        {"an integer beyond 64 bits in a document",
         listedReplaced(full, R"("local":[)", R"("local":[],"big":123456789012345678901234567890,"z":[)")},
        {"an integer beyond 64 bits in the global adjustments",
         listedReplaced(full, R"("basic":{)", R"("basic":{"big":123456789012345678901234567890,)")},
    };
}

// Reads the same text in both ways and compares outcome, problem, record and neutrality. The
// outcome itself is not fixed: a case that is refused passes as well, provided both readers refuse
// it with the same words.
TEST(ListedRecords, ReadForTheListAsAWholeReadReadsThem) {
    const auto source = CatalogText::copy(listedCatalogOf({}));
    for (const ListedCase& c : listedCases()) {
        SCOPED_TRACE(c.name);
        const auto text = CatalogText::copy(c.record);
        // Two readers over one text, so nothing the whole read leaves behind in its reader can
        // help the listed read.
        PhotoRecordReader whole(text, CatalogReader::kDeepestRecord), listed(text, CatalogReader::kDeepestRecord);
        PhotoRecord wholeRecord, listedRecord;
        std::string wholeProblem, listedProblem;
        std::vector<std::string_view> unchecked;
        const auto wholeOutcome = whole.read(text->text(), wholeRecord, wholeProblem);
        const auto listedOutcome = listed.readListed(text->text(), listedRecord, listedProblem, unchecked);
        ASSERT_EQ(listedOutcome, wholeOutcome);
        EXPECT_EQ(listedProblem, wholeProblem);
        EXPECT_EQ(listedRecord, wholeRecord);
        EXPECT_EQ(listedRecord.settings.neutralWithoutDecoding(), wholeRecord.settings.neutralWithoutDecoding());
        // What is left for the check has to begin as an object, so a document replaced by a
        // number, an array or null must not turn up here.
        for (const std::string_view document : unchecked) {
            EXPECT_EQ(document.front(), '{');
            EXPECT_NE(text->text().find(document), std::string_view::npos) << "a view of the record";
        }
    }
}

// The documents left unchecked are those a list does not read: the photo's own, its snapshots'
// and the one before a preset.
TEST(ListedRecords, TheDocumentsAreLeftForTheCheck) {
    const auto text = CatalogText::copy(listedFullText());
    PhotoRecordReader reader(text, CatalogReader::kDeepestRecord);
    PhotoRecord record;
    std::string problem;
    std::vector<std::string_view> unchecked;
    ASSERT_EQ(reader.readListed(text->text(), record, problem, unchecked), PhotoRecordReader::Outcome::Read);
    // One document of the photo, two of its snapshots and one from before the preset: 1 + 2 + 1 =
    // 4.
    EXPECT_EQ(unchecked.size(), 4u);
    for (const std::string_view document : unchecked) EXPECT_TRUE(reader.check(document));
    // Neither the read nor the checks above may decode the document. It is still undecoded here,
    // yet already known not to be neutral.
    EXPECT_FALSE(record.settings.isDecoded());
    EXPECT_EQ(record.settings.neutralWithoutDecoding(), false) << "told by the global adjustments";
}

// Where a document that is no JSON lies makes no difference: the file is no catalog, with the
// reason a whole read of its record gives, and the photos after it change nothing.
TEST(ListedRecords, ADocumentThatIsNoJsonMakesTheFileUnreadableAsBefore) {
    const std::string& full = listedFullText();
    // The faults are of different kinds: literals cut short (nul, tru), an escape JSON does not
    // have (\q), and an array closed by a brace. They lie in different documents of the record,
    // and all must end in the same way.
    const std::vector<std::pair<const char*, std::string>> broken{
        {"the photo's own", listedReplaced(full, R"("local":[)", R"("local":[nul,)")},
        {"a snapshot's", listedReplaced(full, R"("name":"Sau","settings":{)", R"("name":"Sau","settings":{"x":tru,)")},
        {"the one before a preset", listedReplaced(full, R"("presetBefore":{)", R"("presetBefore":{"x":"\q",)")},
        {"a snapshot's, open",
         listedReplaced(full, R"("name":"Sau","settings":{)", R"("name":"Sau","settings":{"x":[},)")},
    };
    // JSON allows no leading zero, so this record is broken too, but outside its documents. Placed
    // after a broken record, it must not replace the reason given for the first one.
    const std::string later = listedReplaced(full, R"("rating":0)", R"("rating":01)");
    for (const auto& [where, record] : broken) {
        SCOPED_TRACE(where);
        const auto text = CatalogText::copy(record);
        PhotoRecordReader reader(text, CatalogReader::kDeepestRecord);
        PhotoRecord ignored;
        std::string problem;
        // The whole read supplies the expected reason. The checks below compare with it, so no
        // wording of the parser is fixed in this test.
        ASSERT_EQ(reader.read(text->text(), ignored, problem), PhotoRecordReader::Outcome::NotJson);
        // First the broken record sits between two good ones, then it comes before one with a
        // fault of its own. Both catalogs must report the first fault.
        for (const auto& photos : {std::vector{full, record, full}, std::vector{record, later}}) {
            const auto decoded = decodeCatalog(listedCatalogOf(photos));
            ASSERT_FALSE(decoded);
            EXPECT_EQ(decoded.error().message, "JSON parse failed: " + problem);
        }
        // A new directory for each round, because the load sets the unreadable file aside and
        // would otherwise leave its traces to the next round.
        const auto file = test::freshDirectory("listed-broken") / "catalog.json";
        ASSERT_TRUE(files::writeAtomically(file, listedCatalogOf({full, record})));
        std::vector<std::string> listed;
        bool heard = false;
        // Runs of one photo hand the good and the broken record over separately. The callbacks
        // write to locals by reference, which have to live until the load returns.
        catalog::LoadParts parts{.head = {},
                                 .photos =
                                     [&](PhotoRun run) {
                                         for (const auto& photo : run.records) listed.push_back(photo.path);
                                     },
                                 .listed = [&] { heard = true; },
                                 .photosPerRun = 1};
        const auto outcome = catalog::load(file, catalog::Access::Owner, parts, {});
        EXPECT_EQ(outcome.state, catalog::LoadOutcome::State::Unreadable);
        EXPECT_EQ(outcome.problem, "JSON parse failed: " + problem);
        // The broken photo is listed as well, since its fault lies in a document that is checked
        // later. Callers may thus have shown photos from a file that turns out unreadable.
        EXPECT_EQ(listed.size(), 2u) << "listed before the check";
        EXPECT_TRUE(heard);
        ASSERT_TRUE(outcome.setAside);
        // The file set aside must hold the written text unchanged, the broken document included.
        EXPECT_EQ(files::read(*outcome.setAside), listedCatalogOf({full, record}));
    }
}

// A document simdjson refuses that the JSON helper reads (an integer beyond 64 bits) keeps its
// photo, as the whole read did.
TEST(ListedRecords, ADocumentOnlyTheHelperReadsKeepsItsPhoto) {
    // The number goes into the second snapshot, the one the last expectation looks up with at(1).
    // The other photo keeps the plain text and serves as the comparison.
    const std::string big = listedReplaced(listedFullText(), R"("name":"Sau","settings":{)",
                                           R"("name":"Sau","settings":{"big":123456789012345678901234567890,)");
    const auto decoded = decodeCatalog(listedCatalogOf({big, listedFullText()}));
    ASSERT_TRUE(decoded) << decoded.error().message;
    EXPECT_TRUE(decoded->skipped.empty());
    ASSERT_EQ(decoded->file.photos.size(), 2u);
    EXPECT_EQ(decoded->file.photos[0].snapshots->at(1).settings.get(),
              decoded->file.photos[1].snapshots->at(1).settings.get())
        << "the key it does not know aside, the same document";
}

}  // namespace
}  // namespace velmora
