/*
 * Drives the whole preset sync between test machines that share one account service. Changes go
 * through presetUse() of a library, a run uploads, merges and deletes, and the tests compare the
 * libraries, the tombstones, the status note and the recorded requests. Most runs are started
 * directly, either to completion with syncNow or as a coroutine with syncInto when something has
 * to happen during the run. The debounce test instead advances the fixture's loop and lets the
 * change itself start the run.
 */
#include "presets/PresetSync.h"

#include "presets/PresetTime.h"

#include "AccountFixture.h"
#include "library/Library.h"
#include "library/PresetUse.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <qcoro/qcorotask.h>

namespace velmora {
namespace {

using namespace std::chrono_literals;

class PresetSyncTest : public test::AccountFixture {};

// A run the test does not wait for at once.
QCoro::Task<> syncInto(PresetSync* sync, bool* result, bool* done) {
    *result = co_await sync->syncPresets();
    *done = true;
}

TEST_F(PresetSyncTest, CarriesCreationRenameAndDeletionBetweenTwoMachines) {
    Machine a = machine("A");
    Machine b = machine("B");
    const Preset made = addPreset(*a.library, "Chân dung");
    // `made` is a copy and keeps the first name. The upload must carry the new one, so the run has
    // to read the library as it is now.
    a.library->presetUse()->renamePreset(made, "Chân dung ấm");
    ASSERT_TRUE(a.syncNow());
    EXPECT_FALSE(a.sync->syncing());
    EXPECT_TRUE(a.sync->note()->starts_with("Đã đồng bộ với tài khoản lúc ")) << *a.sync->note();
    const auto put = service.requests("PUT", "/v1/presets/" + made.id.string());
    ASSERT_EQ(put.size(), 1u) << "the upper-case id in the path";
    const auto body = json::parse(put[0]["body"].get<std::string>()).value();
    EXPECT_EQ(body["name"], "Chân dung ấm");
    EXPECT_EQ(body["kind"], "full");

    ASSERT_TRUE(b.syncNow());
    const Preset* arrived = b.preset(made.id);
    ASSERT_TRUE(arrived);
    const Preset* original = a.preset(made.id);
    EXPECT_EQ(arrived->name, "Chân dung ấm");
    EXPECT_EQ(arrived->kind, original->kind);
    EXPECT_EQ(arrived->settings, original->settings);
    // Compared in milliseconds because that is the precision in which the time travels; the two
    // dates may differ below it.
    EXPECT_EQ(presettime::millis(arrived->updatedAt), presettime::millis(original->updatedAt)) << "A's time in ms";
    EXPECT_FALSE(arrived->builtIn);

    // A has uploaded the preset and B has received it with the same time, so neither run has a
    // newer version to send.
    service.clearRequests();
    ASSERT_TRUE(a.syncNow());
    ASSERT_TRUE(b.syncNow());
    EXPECT_TRUE(service.requests("PUT", "/v1/presets/" + made.id.string()).empty()) << "equal times send nothing";

    a.library->presetUse()->deletePreset(Preset(*a.preset(made.id)));  // a copy: the call changes the list it is in
    // A deletion leaves a tombstone under the id with its time in milliseconds. It stays until a
    // run has delivered it to the account.
    const auto stones = a.tombstones();
    ASSERT_EQ(stones.size(), 1u);
    const double deletedAt = stones.at(made.id.string());
    ASSERT_TRUE(a.syncNow());
    const auto deletions = service.requests("DELETE", "/v1/presets/" + made.id.string());
    ASSERT_EQ(deletions.size(), 1u);
    // The cast matters, since std::to_string of a double would append six decimals to the time.
    EXPECT_EQ(deletions[0]["target"],
              "/v1/presets/" + made.id.string() + "?at=" + std::to_string((long long)deletedAt));
    EXPECT_TRUE(a.tombstones().empty()) << "the account took the deletion";

    ASSERT_TRUE(b.syncNow());
    EXPECT_FALSE(b.preset(made.id)) << "B learns of the deletion";
    // A run after the deletion is complete, when A no longer has a tombstone to shield it from a
    // returning copy.
    ASSERT_TRUE(a.syncNow());
    EXPECT_FALSE(a.preset(made.id)) << "and it does not come back";
}

TEST_F(PresetSyncTest, ADeletionDuringARunIsNotUndoneByThatRun) {
    Machine a = machine("A");
    Machine b = machine("B");
    const Preset kept = addPreset(*a.library, "Giữ");
    const Preset doomed = addPreset(*a.library, "Xoá giữa chừng");
    ASSERT_TRUE(a.syncNow());
    ASSERT_TRUE(b.syncNow());
    // This rename serves as a signal: once A shows the new name, its run is known to have merged
    // the account's list.
    b.library->presetUse()->renamePreset(Preset(*b.preset(kept.id)), "Giữ, sửa trên B");
    ASSERT_TRUE(b.syncNow());

    // A's next run merges B's rename, then waits on the upload of a new preset.
    const Preset fresh = addPreset(*a.library, "Mới");
    // Holding this upload keeps A's run open after its merge, which gives the test a fixed point
    // for the deletion.
    service.hold("upload", "PUT", "/v1/presets/" + fresh.id.string());
    service.clearRequests();
    bool first = false, second = false, firstDone = false, secondDone = false;
    // The task starts at once and returns at its first suspension. It writes through pointers to
    // these local flags, so the test waits for both runs before it ends.
    auto running = syncInto(a.sync, &first, &firstDone);
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.preset(kept.id)->name == "Giữ, sửa trên B"; }, 30000));
    EXPECT_TRUE(a.sync->syncing());

    // The list fetched by the first run still contains this preset, and that run is not over yet.
    a.library->presetUse()->deletePreset(Preset(*a.preset(doomed.id)));
    // Asked for while the first run is busy, so it has to wait for a run of its own. That run
    // sends the deletion the first one could not know of.
    auto followUp = syncInto(a.sync, &second, &secondDone);
    service.release("upload");
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstDone && secondDone; }, 30000));
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);
    EXPECT_EQ(service.requests("GET", "/v1/presets").size(), 2u) << "one follow-up run, after the first";
    EXPECT_EQ(service.requests("DELETE", "/v1/presets/" + doomed.id.string()).size(), 1u);
    EXPECT_TRUE(a.tombstones().empty());
    EXPECT_FALSE(a.preset(doomed.id)) << "the account's copy did not bring it back";

    ASSERT_TRUE(b.syncNow());
    EXPECT_FALSE(b.preset(doomed.id));
    EXPECT_TRUE(b.preset(fresh.id));
}

TEST_F(PresetSyncTest, SignedOutSendsNothingAndAFailedListWritesNothing) {
    Machine a = machine("A");
    // Without a token the run ends before it begins: it returns false and sets no note, emits no
    // syncingChanged and sends no request.
    a.sync->setToken([] { return std::nullopt; });
    QSignalSpy syncing(a.sync, &PresetSync::syncingChanged);
    EXPECT_FALSE(a.syncNow());
    EXPECT_FALSE(a.sync->note());
    EXPECT_EQ(syncing.count(), 0);
    EXPECT_TRUE(service.requests().empty());

    a.sync->setToken([this] { return std::optional(token); });
    const Preset doomed = addPreset(*a.library, "Đã xoá");
    a.library->presetUse()->deletePreset(doomed);
    const auto stones = a.tombstones();
    // The list is the first step of a run. When it fails, the tombstone must neither be sent nor
    // dropped, so that a later run can still deliver the deletion.
    service.script("GET", "/v1/presets", 500, R"({"message":"bảo trì"})");
    EXPECT_FALSE(a.syncNow());
    EXPECT_EQ(a.sync->note(), "Chưa đồng bộ được preset: Máy chủ báo lỗi (500): bảo trì");
    EXPECT_FALSE(a.sync->syncing());
    EXPECT_EQ(a.tombstones(), stones);
    EXPECT_TRUE(service.requests("DELETE", "/v1/presets/" + doomed.id.string()).empty());

    // The status is 200, but the record has an id and nothing else, so this covers a failure in
    // decoding rather than in transport.
    service.script("GET", "/v1/presets", 200, R"({"presets":[{"id":"x"}]})");
    EXPECT_FALSE(a.syncNow()) << "a reply that does not decode";
    EXPECT_TRUE(a.sync->note()->starts_with("Chưa đồng bộ được preset: "));
}

TEST_F(PresetSyncTest, ChangesCloserThanTheDebounceGiveOneRun) {
    Machine a = machine("A");
    const Preset made = addPreset(*a.library, "Một");
    // The preset is added at 0 ms and renamed at 500 ms, which moves the start from 800 to 1300
    // ms. At 1200 ms nothing has been sent, and the last 100 ms start the run.
    loop.advance(500ms);
    a.library->presetUse()->renamePreset(made, "Hai");  // restarts the wait
    loop.advance(700ms);
    EXPECT_TRUE(service.requests().empty()) << "0.8 s after the last change, not the first";
    loop.advance(100ms);
    // The run itself needs real event processing. Checking the note as well matters, because
    // syncing() is also false before a run has begun.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !a.sync->syncing() && a.sync->note(); }, 30000));
    EXPECT_EQ(service.requests("GET", "/v1/presets").size(), 1u);
    const auto put = service.requests("PUT", "/v1/presets/" + made.id.string());
    ASSERT_EQ(put.size(), 1u);
    EXPECT_EQ(json::parse(put[0]["body"].get<std::string>()).value()["name"], "Hai");
}

}  // namespace
}  // namespace velmora
