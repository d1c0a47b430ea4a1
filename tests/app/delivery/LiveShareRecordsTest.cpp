/*
 * Checks the stored side of uploading: the queue file's text form, the fingerprints that tell
 * whether a photo or its edits changed, and small helpers for names and videos. The record tests
 * pass an UploadQueueState through encodeQueueFile and back without an engine. The engine tests
 * write a queue file first, build a LiveShare that loads it on construction, change or save its
 * state, then read the disk again. That last step needs flush() before it. No test here contacts a
 * service.
 */
#include "TestEnvironment.h"
#include "delivery/CloudVideo.h"
#include "delivery/LiveShare.h"
#include "delivery/UploadQueueRecords.h"
#include "util/UserDefaults.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>

#include <fstream>

namespace velmora::test {
namespace {

// Only the part after the last dot goes, so "a.b.jpg" gives "A.B", and a name without a dot is
// kept whole. Upper-casing must cover letters outside ASCII too: "ảnh.jpg" gives "ẢNH".
TEST(UploadStem, DropsTheLastExtensionAndUpperCases) {
    const struct {
        const char* name;
        const char* stem;
    } cases[] = {
        {"IMG_0001.jpg", "IMG_0001"}, {"img_0001.JPG", "IMG_0001"}, {"a.b.jpg", "A.B"},
        {"noext", "NOEXT"},           {"ảnh.jpg", "ẢNH"},
    };
    for (const auto& c : cases) EXPECT_EQ(uploadStem(c.name), c.stem) << c.name;
}

// The jobs here are all named "n", which has no extension, so the answer must come from the file
// path. MKV is not counted as a video, in line with CloudVideo::typeOf, which has no type for it.
TEST(UploadJob, IsAVideoByItsLowerCasedExtension) {
    const struct {
        const char* file;
        bool video;
    } cases[] = {
        {"/a/CLIP.MOV", true}, {"/a/clip.mkv", false}, {"/a/x.webm", true}, {"/a/x.M4V", true}, {"/a/x.jpg", false},
    };
    for (const auto& c : cases) EXPECT_EQ((UploadJob{"u", "g", c.file, "n"}.isVideo()), c.video) << c.file;
}

TEST(UploadQueueFile, HoldsTheStateInTheStoredForm) {
    UploadQueueState state;
    // Values go by position: the fifth is "full", the seventh "temp", the eighth "account" and the
    // ninth "new". Inserting a field in UploadJob shifts them. Optionals left empty get no key in
    // the text, as the second job shows.
    state.queue = {{"U1", "g1", "/p/a.jpg", "a.jpg", true, {}, true, std::string("acct"), {}},
                   {"U2", "g1", "/p/b.jpg", "b.jpg", false, {}, {}, {}, true}};
    state.sent = {{"g1", 3}};
    state.stems = {{"g1", {"A", "B"}}};
    // The nullopt before the PIN is an unset field as well, and the expected "folders" entry has
    // no key for it.
    state.folders = {{"k", LiveGallery{"g1", "l", "gl", "2027", true, std::nullopt, std::string("1234")}}};
    state.prints = {{"g1/ID", "2:abc"}};
    // Upload times are stored as seconds counted from Unix time 978307200, not from 1970: this
    // date becomes 12.5 in the text.
    state.lastUpload = {{"g1", Date::fromUnix(978307200 + 12.5)}};
    const auto text = encodeQueueFile(state);
    ASSERT_TRUE(text);
    // Both sides are parsed before they are compared, so key order and spacing are free to change
    // while names, values and absent keys are not.
    EXPECT_EQ(nlohmann::json::parse(*text), nlohmann::json::parse(R"({
        "queue": [{"uid":"U1","gallery":"g1","file":"/p/a.jpg","name":"a.jpg","full":true,"temp":true,"account":"acct"},
                  {"uid":"U2","gallery":"g1","file":"/p/b.jpg","name":"b.jpg","new":true}],
        "sent": {"g1": 3}, "stems": {"g1": ["A","B"]},
        "folders": {"k": {"id":"g1","link":"l","guestLink":"gl","expiresAt":"2027","on":true,"pin":"1234"}},
        "prints": {"g1/ID": "2:abc"}, "lastUpload": {"g1": 12.5}})"));
    const auto back = decodeQueueFile(*text);
    ASSERT_TRUE(back);
    auto expected = state;
    expected.queue[1].full.reset();  // a false flag is not written
    EXPECT_EQ(*back, expected);
}

// The text is written out by hand instead of being encoded first. A change made to encoder and
// decoder alike would still pass a round trip, but it fails here, where files already on disk
// would stop loading.
TEST(UploadQueueFile, AFileWrittenByTheEarlierVersionLoadsAsItWas) {
    const auto state = decodeQueueFile(R"({
        "queue": [{"uid":"U1","gallery":"g1","file":"/p/a.jpg","name":"a.jpg","full":true,"temp":true,"account":"acct"},
                  {"uid":"U2","gallery":"g1","file":"/p/ảnh.jpg","name":"ảnh.jpg","new":true}],
        "sent": {"g1": 3}, "stems": {"g1": ["A","ẢNH"]},
        "folders": {"k": {"id":"g1","link":"l","guestLink":"gl","expiresAt":"2027","on":true,"pin":"1234"}},
        "prints": {"g1/ID": "2:abc"}, "lastUpload": {"g1": 12.5}})");
    ASSERT_TRUE(state);
    UploadQueueState expected;
    expected.queue = {{"U1", "g1", "/p/a.jpg", "a.jpg", true, {}, true, std::string("acct"), {}},
                      {"U2", "g1", "/p/ảnh.jpg", "ảnh.jpg", {}, {}, {}, {}, true}};
    expected.sent = {{"g1", 3}};
    expected.stems = {{"g1", {"A", "ẢNH"}}};
    expected.folders = {{"k", LiveGallery{"g1", "l", "gl", "2027", true, std::nullopt, std::string("1234")}}};
    expected.prints = {{"g1/ID", "2:abc"}};
    expected.lastUpload = {{"g1", Date::fromUnix(978307200 + 12.5)}};
    EXPECT_EQ(*state, expected);
    // What this version writes for the same state reads back the same.
    EXPECT_EQ(decodeQueueFile(*encodeQueueFile(expected)), expected);
}

// A file name on disk is a string of bytes, while JSON text must be UTF-8. The exact bytes
// therefore travel in an extra "fileBytes" key beside a readable "name". The percent case guards
// the escaping: a name that already holds "%25" must come back with those three characters, not
// with a bare percent sign.
TEST(UploadQueueFile, KeepsNamesAndPathsThatAreNotUtf8ByteForByte) {
    const struct {
        std::string file;
        std::string name;
        const char* why;
    } cases[] = {
        {"/ảnh/IMG_1.jpg", "IMG_1.jpg", "UTF-8 stays as it is"},
        {"/p/IMG_\xe9.jpg", "IMG_\xe9.jpg", "a Latin-1 name from an old card"},
        {"/p/\xff\xfe.jpg", "\xff\xfe.jpg", "bytes that never start UTF-8"},
        {"/\xc3\x28/a.jpg", "a.jpg", "a broken sequence in a folder"},
        {"/p/100%25 \xe9.jpg", "100%25 \xe9.jpg", "a percent sign beside a broken byte"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        UploadQueueState state;
        state.queue = {{"U", "g", c.file, c.name, {}, {}, {}, {}, {}}};
        // The stem and the dropped copy carry the same broken bytes, so these sections have to
        // survive the round trip as well, not just the job.
        state.stems = {{"g", {uploadStem(c.name)}}};
        state.droppedCopies = {c.file};
        const auto text = encodeQueueFile(state);
        ASSERT_TRUE(text) << "a name that is not UTF-8 must not stop every later write";
        EXPECT_EQ(decodeQueueFile(*text), state);
        const auto stored = nlohmann::json::parse(*text)["queue"][0];
        // The extra key appears only when readableText has to alter the path. With the broken
        // folder "/\xc3\x28/" it is present although the name "a.jpg" itself is fine.
        EXPECT_EQ(stored.contains("fileBytes"), c.file != readableText(c.file)) << "UTF-8 is stored as before";
        EXPECT_EQ(stored["name"], readableText(c.name)) << "earlier versions still find a name";
    }
}

TEST(UploadQueueFile, ABrokenEntryIsSetAsideAndEverythingElseKept) {
    const std::string good = R"({"uid":"A","gallery":"g","file":"/a.jpg","name":"a.jpg"})";
    // Builds a complete file around the given queue entries, so a case can break one spot while
    // the other sections stay valid. Without a second argument the "sent" section is valid too.
    const auto file = [&](const std::string& queue, const std::string& sent = R"({"g":7})") {
        return R"({"queue":[)" + queue + R"(],"sent":)" + sent +
               R"(,"stems":{"g":["A","B"]},"folders":{"k":{"id":"g","link":"l","guestLink":"gl",)"
               R"("expiresAt":"e","on":true,"pin":"4321"}},"prints":{"g/A":"2:ab"},"lastUpload":{"g":5}})";
    };
    // `jobs` and `sentAlbums` count what must survive. Each text holds exactly one broken entry,
    // which is why a single problem is expected for all of them.
    const struct {
        std::string text;
        std::size_t jobs;
        std::size_t sentAlbums;
        const char* why;
    } cases[] = {
        {file(good + R"(,{"uid":"B","gallery":"g","file":"/b.jpg","name":"b.jpg","full":"yes"})"), 1, 1,
         "a flag that is a text"},
        {file(good + R"(,{"uid":"B","gallery":"g","file":"/b.jpg"})"), 1, 1, "a job without a name"},
        {file(good + R"(,"B")"), 1, 1, "a job that is not an object"},
        {file(good + R"(,{"uid":"B","gallery":"g","fileBytes":7,"name":"b.jpg"})"), 1, 1,
         "escaped bytes that are a number"},
        {file(good, R"({"g":7,"h":"3"})"), 1, 1, "a count that is a text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto reading = readQueueFile(c.text);
        ASSERT_TRUE(reading);
        EXPECT_EQ(reading->problems.size(), 1u);
        const UploadQueueState& state = reading->state;
        ASSERT_EQ(state.queue.size(), c.jobs);
        EXPECT_EQ(state.queue[0].uid, "A");
        // In the last case "h" is dropped for its text count while "g" keeps its 7: a bad value
        // costs its own entry, not the whole section.
        EXPECT_EQ(state.sent.size(), c.sentAlbums);
        EXPECT_EQ(state.sent.at("g"), 7);
        EXPECT_EQ(state.stems.at("g").size(), 2u);
        EXPECT_EQ(state.folders.at("k").pin, "4321") << "the album's PIN stays";
        EXPECT_EQ(state.prints.at("g/A"), "2:ab");
        EXPECT_EQ(state.lastUpload.size(), 1u);
    }
    // Text that does not parse, or whose top level is not an object, gives no reading at all. That
    // differs from an object with sections left out, which loads with no problem reported.
    EXPECT_FALSE(readQueueFile("not json"));
    EXPECT_FALSE(readQueueFile("[1,2]"));
    const auto bare = readQueueFile(R"({"queue":[]})");
    ASSERT_TRUE(bare) << "sections earlier versions did not write are empty";
    EXPECT_TRUE(bare->problems.empty());

    // Stems behave as a set, so "A" listed twice is held once. An explicit false is read as a set
    // flag, although the encoder would leave it out; comparing a state before and after a round
    // trip has to allow for that.
    const auto state = decodeQueueFile(
        R"({"queue":[{"uid":"u","gallery":"g","file":"/f","name":"n","temp":false}],"sent":{},"stems":{"g":["A","A"]}})");
    ASSERT_TRUE(state);
    EXPECT_EQ(state->queue[0].temp, false);  // stays false, counts as not set
    EXPECT_FALSE(state->queue[0].isTemp());
    EXPECT_EQ(state->stems.at("g").size(), 1u);
}

// Finds the copies the engine puts beside its queue file, recognised by the prefix because the
// rest of the name varies. Directory order is unspecified, so callers check that there is one copy
// before they use the first.
std::vector<std::filesystem::path> setAside(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("nimbra-queue.json.unreadable-"))
            found.push_back(entry.path());
    return found;
}

// The temporary stream lives until the end of the full expression, so its buffer stays valid while
// the string is filled. A file that cannot be opened gives an empty string.
std::string contentOf(const std::filesystem::path& file) {
    return std::string(std::istreambuf_iterator<char>(std::ifstream(file).rdbuf()), {});
}

TEST(UploadQueueFile, AnUnreadableFileIsSetAsideBeforeTheEngineWritesANewOne) {
    const auto folder = freshDirectory("queue-file");
    const auto file = folder / "nimbra-queue.json";
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // engine opens the file.
    std::ofstream(file) << "{broken";
    {
        // The inner scope ends the engine before the folder is examined, so nothing can write to
        // it during the checks.
        LiveShare engine(LiveShare::Dependencies{file, folder, nullptr, [] {}, {}});
        EXPECT_TRUE(engine.queue().empty());
        engine.enqueue(folder / "a.jpg", "a.jpg", "U", "g", {});
        engine.flush();
    }
    const auto aside = setAside(folder);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(contentOf(aside[0]), "{broken");
    // Exactly read and write for the owner, nothing for group or others: the file can hold album
    // links and PINs. The mask limits the comparison to the permission bits.
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    const auto state = decodeQueueFile(contentOf(file));
    ASSERT_TRUE(state);
    EXPECT_EQ(state->queue.size(), 1u);
}

// Here the text parses but job B has a flag of the wrong type. The engine must go on with job A
// and the other sections, and still keep the whole original, because its next write no longer
// contains B.
TEST(UploadQueueFile, APartlyBrokenFileKeepsItsGoodJobsAndACopyAside) {
    const auto folder = freshDirectory("queue-file");
    const auto file = folder / "nimbra-queue.json";
    const std::string text =
        R"({"queue":[{"uid":"A","gallery":"g","file":"/a.jpg","name":"a.jpg"},)"
        R"({"uid":"B","gallery":"g","file":"/b.jpg","name":"b.jpg","full":"yes"}],)"
        R"("sent":{"g":4},"stems":{"g":["A","B"]},"folders":{"k":{"id":"g","link":"l","guestLink":"gl",)"
        R"("expiresAt":"e","on":true,"pin":"4321"}},"prints":{"g/A":"2:ab"}})";
    std::ofstream(file) << text;
    {
        LiveShare engine(LiveShare::Dependencies{file, folder, nullptr, [] {}, {}});
        ASSERT_EQ(engine.queue().size(), 1u);
        EXPECT_EQ(engine.sent().at("g"), 4);
        EXPECT_EQ(engine.folders().at("k").pin, "4321");
        // No job is added in this test, so the write is requested explicitly; flush() then makes
        // sure it has reached the disk.
        engine.save();
        engine.flush();
    }
    const auto aside = setAside(folder);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(contentOf(aside[0]), text) << "the file as it was, the set-aside job with it";
    const auto state = decodeQueueFile(contentOf(file));
    ASSERT_TRUE(state);
    EXPECT_EQ(state->queue.size(), 1u);
    EXPECT_EQ(state->sent.at("g"), 4);
    EXPECT_EQ(state->prints.at("g/A"), "2:ab");
}

// The expected digest, computed independently of the engine: the first 16 bytes of a SHA-256,
// written as 32 hex digits.
std::string sha(const std::string& bytes) {
    return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256)
        .left(16)
        .toHex()
        .toStdString();
}

// The hashed input is the file size as eight bytes, lowest byte first, followed by at most the
// first 1048576 bytes of content. Reading stays bounded for large files, and the size still tells
// apart files with the same beginning.
TEST(FileHash, CoversTheSizeAndTheFirstMebibyte) {
    const auto folder = freshDirectory("file-hash");
    const auto write = [&](const char* name, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return folder / name;
    };
    EXPECT_EQ(LiveShare::fingerprint(write("empty", "")), sha(std::string(8, '\0')));
    // The length 8 is passed because the size bytes contain zeros, at which a plain C string would
    // end. Three bytes of content give 03 and seven zeros, then "abc".
    EXPECT_EQ(LiveShare::fingerprint(write("abc", "abc")), sha(std::string("\x03\0\0\0\0\0\0\0", 8) + "abc"));
    const std::string head(1 << 20, 'h');
    // Both files have 1048581 bytes and differ only past the first mebibyte, so they count as
    // equal. The next check drops one byte, to 1048580, and the size alone changes the result.
    EXPECT_EQ(LiveShare::fingerprint(write("x", head + "tail1")), LiveShare::fingerprint(write("y", head + "tail2")));
    EXPECT_NE(LiveShare::fingerprint(write("z", head + "tail")), LiveShare::fingerprint(write("x", head + "tail1")));
    EXPECT_FALSE(LiveShare::fingerprint(folder / "missing"));
}

// Follows the print kept per album and photo: a fingerprint of the settings last sent, or "?" when
// what was sent is unknown or out of date. Keys have the form "album/photo id".
TEST(EditPrints, AreNotedMarkedAndUpgraded) {
    const auto folder = freshDirectory("prints");
    LiveShare engine(LiveShare::Dependencies{folder / "q.json", folder, nullptr, [] {}, {}});
    const Uuid a = Uuid::random(), b = Uuid::random();
    EditSettings settings;
    engine.rememberPrint(settings, "g1", a);
    engine.noteUnknownPrint("g1", a);  // an entry is kept
    EXPECT_EQ(engine.sentPrint("g1", a), LiveShare::fingerprint(settings));
    engine.noteUnknownPrint("g2", a);
    EXPECT_EQ(engine.sentPrint("g2", a), "?");

    // Takes photo ids only, without an album; the known fingerprint under "g1" is replaced by "?",
    // so it can no longer match any settings.
    engine.markChanged({a});
    EXPECT_EQ(engine.sentPrint("g1", a), "?");

    // Unlike the other calls, this one takes the complete stored key, and it removes the entry
    // instead of turning it into "?".
    engine.forgetPrint("g2/" + a.string());
    EXPECT_FALSE(engine.sentPrint("g2", a));
    engine.flush();

    // Legacy values stored by an earlier version: one that still matches the photo's settings
    // becomes the current form; one whose key holds no photo id stays.
    const std::string legacy = *LiveShare::legacyFingerprints(settings).begin();
    auto state =
        *decodeQueueFile(std::string(std::istreambuf_iterator<char>(std::ifstream(folder / "q.json").rdbuf()), {}));
    state.prints["g4/" + b.string()] = legacy;
    state.prints["g5/not-a-uuid"] = legacy;
    std::ofstream(folder / "q.json") << *encodeQueueFile(state);
    LiveShare reloaded(LiveShare::Dependencies{folder / "q.json", folder, nullptr, [] {}, {}});
    UserDefaults defaults("Velmora Prints Test");
    // The upgrade runs once and leaves this flag set, as the last check shows. A flag left from an
    // earlier run of the test would make the upgrade skip its work.
    defaults.remove("printsV2");
    // Only `b` has settings to offer. The legacy value under "g4" matches one of their old
    // fingerprints, so it can be replaced by the current one.
    reloaded.upgradePrintsOnce(defaults, [&](const Uuid& id) -> std::optional<EditSettings> {
        if (id == b) return settings;
        return std::nullopt;
    });
    EXPECT_EQ(reloaded.sentPrint("g4", b), LiveShare::fingerprint(settings));
    EXPECT_EQ(reloaded.prints().at("g5/not-a-uuid"), legacy);
    EXPECT_EQ(reloaded.sentPrint("g1", a), "?");
    EXPECT_TRUE(defaults.boolean("printsV2"));
}

// The upgrade's digests are taken apart from the engine and handed back later: a print sent or
// marked changed meanwhile is newer than its upgrade and stays.
TEST(EditPrints, AnUpgradeHandedBackLaterKeepsWhatChangedMeanwhile) {
    const auto folder = freshDirectory("prints-later");
    EditSettings settings;
    const std::string legacy = *LiveShare::legacyFingerprints(settings).begin();
    // Three photos start with the same legacy print and meet different fates between reading and
    // applying: one is left alone, one is marked changed, one is sent again.
    const Uuid kept = Uuid::random(), changed = Uuid::random(), resent = Uuid::random();
    UploadQueueState state;
    for (const Uuid& id : {kept, changed, resent}) state.prints["g1/" + id.string()] = legacy;
    std::ofstream(folder / "q.json") << *encodeQueueFile(state);
    LiveShare engine(LiveShare::Dependencies{folder / "q.json", folder, nullptr, [] {}, {}});

    const auto read = engine.legacyPrints([&](const Uuid&) { return std::optional<EditSettings>(settings); });
    ASSERT_EQ(read.size(), 3u);
    // Works on the entries already read and does not touch the engine, which is what lets the
    // engine's prints move on in the meantime.
    const auto upgraded = upgradedPrints(read);
    engine.markChanged({changed});
    // The settings must differ from the ones used for the upgrade. With equal settings the new
    // print and the upgraded one would be the same, and an overwrite would go unnoticed.
    EditSettings brighter = settings;
    brighter.basic.exposure = 0.5;
    engine.rememberPrint(brighter, "g1", resent);
    engine.applyUpgradedPrints(upgraded);

    EXPECT_EQ(engine.sentPrint("g1", kept), LiveShare::fingerprint(settings));
    EXPECT_EQ(engine.sentPrint("g1", changed), "?");
    EXPECT_EQ(engine.sentPrint("g1", resent), LiveShare::fingerprint(brighter));
    // Nothing is left to upgrade: two entries hold current fingerprints, and "?" does not count as
    // a legacy value.
    EXPECT_TRUE(engine.legacyPrints([&](const Uuid&) { return std::optional<EditSettings>(settings); }).empty());
}

TEST(CloudVideo, NamesTypesAndDurations) {
    EXPECT_EQ(CloudVideo::typeOf("a/CLIP.MOV"), "video/quicktime");
    EXPECT_EQ(CloudVideo::typeOf("a/x.m4v"), "video/x-m4v");
    EXPECT_FALSE(CloudVideo::typeOf("a/x.mkv"));
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {75, "1:15"},
        {3600, "1:00:00"},
        {59.5, "1:00"},
        {0, "0:00"},
    };
    // Seconds are rounded before they are split, so 59.5 becomes 60 and carries over to "1:00"
    // instead of showing "0:60". The hours part appears for 3600 seconds, and minutes then take
    // two digits.
    for (const auto& c : cases) EXPECT_EQ(CloudVideo::durationText(c.seconds), c.text) << c.seconds;
    const RgbImage frame = CloudVideo::placeholder();
    EXPECT_EQ(frame.width, 1280);
    EXPECT_EQ(frame.height, 720);
    EXPECT_EQ(frame.row(10)[0], 28);            // 0.11 of 255
    // Pixels take three bytes, hence the factor. Row 360 is the middle of the frame, and column
    // 600 lies 40 pixels left of its centre, where the light shape must cover the dark ground.
    EXPECT_GT(frame.row(360)[(600) * 3], 200);  // inside the triangle
}

}  // namespace
}  // namespace velmora::test
