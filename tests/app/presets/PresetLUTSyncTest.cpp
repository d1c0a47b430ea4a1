/*
 * Runs the sync of a test machine against the account service of the fixture and checks which LUT
 * files travel with the presets. A test fills a store folder, adds presets that name LUTs by id,
 * calls syncNow and then reads the requests the service recorded. Uploads are judged by their
 * body, downloads by what the store holds afterwards. The store is reached through
 * LUTStore::shared(), so a LUTStoreFolder has to exist before a LUT is added or looked up.
 */
#include "presets/PresetLUTSync.h"

#include "presets/LUTChoices.h"
#include "presets/PackedLUT.h"

#include "AccountFixture.h"
#include "LUTFixture.h"
#include "library/Library.h"
#include "library/PresetUse.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <fstream>

namespace velmora {
namespace {

using test::identityCube;

class PresetLUTSyncTest : public test::AccountFixture {
protected:
    static EditSettings withLUT(const LUTRef& lut) {
        EditSettings settings;
        settings.basic.extra.lut = lut;
        return settings;
    }
    // Posts the packed text under whatever id is given, without deriving the id from the text.
    // That lets a test put a file on the account whose key does not belong to its contents.
    void seedAccountLUT(const std::string& id, const std::string& name, const std::string& text) {
        service.call("POST", "/test/account/luts",
                     {{"token", token}, {"id", id}, {"name", name}, {"cube", packed::pack(text).value()}});
    }
    // Matches by path prefix, so the list request, fetches and uploads by id all count.
    std::size_t lutRequests() {
        std::size_t count = 0;
        for (const auto& request : service.requests())
            if (request["path"].get<std::string>().starts_with("/v1/luts")) ++count;
        return count;
    }
};

TEST_F(PresetLUTSyncTest, UploadsTheFileOnceUnderTheFirstPresetsName) {
    Machine a = machine("A");
    test::LUTStoreFolder store(testName());
    const std::string text = identityCube(2, "uploaded once");
    const LUTRef lut = store.add(text, "Stored name");
    // Both presets name the same id, with names that differ from each other and from the stored
    // one. The body checked below therefore shows which of the three names is sent.
    addPreset(*a.library, "First", withLUT(LUTRef{lut.id, "Teal đầu tiên", 80}));
    addPreset(*a.library, "Second", withLUT(LUTRef{lut.id, "Teal thứ hai", 50}));
    ASSERT_TRUE(a.syncNow());
    const auto puts = service.requests("PUT", "/v1/luts/" + lut.id);
    ASSERT_EQ(puts.size(), 1u);
    const auto body = json::parse(puts[0]["body"].get<std::string>()).value();
    EXPECT_EQ(body["name"], "Teal đầu tiên");
    EXPECT_EQ(packed::unpack(body["cube"].get<std::string>()), text) << "the cube unpacks to the file's text";
    EXPECT_EQ(puts[0]["authorization"], "Bearer " + token);

    // Drops the requests of the first run, so the counts below belong to the second alone.
    service.clearRequests();
    ASSERT_TRUE(a.syncNow());
    EXPECT_EQ(service.requests("GET", "/v1/luts").size(), 1u);
    EXPECT_EQ(lutRequests(), 1u) << "listed and here: no upload, no fetch";
}

TEST_F(PresetLUTSyncTest, FetchesOnlyAFileWhoseTextIsTheLUTAskedFor) {
    Machine a = machine("A");
    test::LUTStoreFolder store(testName());
    const std::string wanted = identityCube(2, "fetched from the account");
    const std::string impostor = identityCube(2, "some other file");
    const std::string wantedID = LUTStore::id(wanted);
    // This key has the length and digits of a normal id but is not the id of the impostor's text.
    // The file is therefore requested and can only be turned down after its text has arrived.
    const std::string impostorKey = "00000000000000aa";
    seedAccountLUT(wantedID, "Từ tài khoản", wanted);
    seedAccountLUT(impostorKey, "Giả", impostor);
    addPreset(*a.library, "Uses wanted", withLUT(LUTRef{wantedID, "Wanted", 100}));
    addPreset(*a.library, "Uses impostor", withLUT(LUTRef{impostorKey, "Impostor", 100}));
    addPreset(*a.library, "Unknown", withLUT(LUTRef{"00000000000000bb", "Nowhere", 100}));
    // The spy starts after the presets are added, so their own signals are not counted.
    QSignalSpy presets(a.library->presetUse(), &PresetUse::presetsChanged);

    ASSERT_TRUE(a.syncNow());
    EXPECT_EQ(service.requests("GET", "/v1/luts/" + wantedID).size(), 1u);
    EXPECT_EQ(service.requests("GET", "/v1/luts/" + impostorKey).size(), 1u);
    EXPECT_TRUE(service.requests("GET", "/v1/luts/00000000000000bb").empty()) << "not on the account: not asked";
    EXPECT_TRUE(LUTStore::shared().has(wantedID));
    EXPECT_FALSE(LUTStore::shared().has(impostorKey));
    EXPECT_FALSE(LUTStore::shared().has(LUTStore::id(impostor))) << "a text of another id is not kept";
    EXPECT_GE(presets.count(), 1) << "the LUT panels read the store again";
    // The first argument is empty, which leaves the presets and the store as the source of the
    // choice for the fetched LUT.
    const auto choices = lutChoices({}, a.library->presetUse()->presets(), LUTStore::shared());
    EXPECT_TRUE(std::any_of(choices.begin(), choices.end(), [&](const LUTChoice& c) { return c.ref.id == wantedID; }));
}

TEST_F(PresetLUTSyncTest, AnIdOutsideTheStoresFormReadsNoFileAndSendsNothing) {
    Machine a = machine("A");
    Machine b = machine("B");
    test::LUTStoreFolder store(testName());
    std::filesystem::create_directories(store.folder());
    // The file lies where the store folder joined with "../secret" and ".cube" would lead. If a
    // path were built from the id, there would be a real file to upload and the count below would
    // not be 0.
    std::ofstream(store.folder().parent_path() / "secret.cube") << identityCube(2, "private file");
    addPreset(*a.library, "Escape", withLUT(LUTRef{"../secret", "Secret", 100}));
    ASSERT_TRUE(a.syncNow());
    EXPECT_EQ(lutRequests(), 0u) << "the preset travels, its LUT id does not";

    // A covers the upload direction. B has the preset but no such LUT, so it covers the fetch
    // direction.
    ASSERT_TRUE(b.syncNow()) << "B receives the preset naming ../secret";
    EXPECT_EQ(lutRequests(), 0u);
}

TEST_F(PresetLUTSyncTest, UploadsUpToTheWireLimitAndNeverFailsTheSync) {
    Machine a = machine("A");
    test::LUTStoreFolder store(testName());
    const LUTRef fits = store.add(test::cubeOfPackedLength(packed::kMaxPackedLength), "Fits");
    // Base64 grows in steps of 4 characters, so the limit plus 4 is the shortest packed text that
    // is too long.
    const LUTRef over = store.add(test::cubeOfPackedLength(packed::kMaxPackedLength + 4), "Over");
    addPreset(*a.library, "Fits", withLUT(fits));
    addPreset(*a.library, "Over", withLUT(over));
    ASSERT_TRUE(a.syncNow());
    EXPECT_EQ(service.requests("PUT", "/v1/luts/" + fits.id).size(), 1u) << "1,300,000 characters go up";
    EXPECT_TRUE(service.requests("PUT", "/v1/luts/" + over.id).empty()) << "1,300,004 do not";

    service.script("GET", "/v1/luts", 500, "{}");
    EXPECT_TRUE(a.syncNow()) << "a failed LUT list leaves the preset sync's success";
    EXPECT_TRUE(a.sync->note()->starts_with("Đã đồng bộ"));
}

// A preset without a LUT saves even the list request, as lutRequests() would count it.
TEST_F(PresetLUTSyncTest, NoPresetWithALUTAsksNothing) {
    Machine a = machine("A");
    addPreset(*a.library, "Plain");
    ASSERT_TRUE(a.syncNow());
    EXPECT_EQ(lutRequests(), 0u);
    EXPECT_TRUE(lutsInUse(Preset::builtIns()).empty()) << "built-in presets take no part";
}

}  // namespace
}  // namespace velmora
