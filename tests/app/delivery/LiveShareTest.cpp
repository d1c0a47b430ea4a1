/*
 * Runs a LiveShare upload engine through whole jobs against a test service that can script
 * replies, hold requests, cut connections and record what arrived. Most tests first arrange the
 * service's behaviour, then call start(), enqueue files and wait for the engine to settle. They
 * then compare three views of the same work: the engine's queue and counters, the service's stored
 * items and blobs, and the recorded requests. Back-off runs on a clock the tests advance by hand,
 * so a failed attempt shows up as a new entry in clock.waits and nothing retries until the test
 * moves time. Scripts, holds and drops have to be in place before the enqueue they are meant to
 * hit.
 */
#include "LiveShareFixture.h"

#include "WaitFor.h"
#include "delivery/CloudVideo.h"
#include "delivery/UploadStatus.h"
#include "delivery/WebCopies.h"
#include "util/FileIO.h"

#include <httplib.h>

#include <fstream>

namespace velmora::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class LiveShareTest : public LiveShareFixture {};

std::string text(const QByteArray& bytes) { return bytes.toStdString(); }

// A stem is compared without its extension and without regard to case, so "img_0001.JPG" repeats
// "IMG_0001.jpg" even though its uid differs. The engine is built by hand here instead of through
// start(), which leaves it without a token and keeps the jobs in the queue to be counted.
TEST_F(LiveShareTest, AStemIsQueuedOnceUnlessChecked) {
    std::vector<std::string> points;
    engine = std::make_unique<LiveShare>(LiveShare::Dependencies{
        queueFile(), temporary(), &clock, [] {}, [&](std::string_view point) { points.emplace_back(point); }});
    const auto first = photo("IMG_0001.jpg");
    // No token: the jobs wait, silently.
    engine->enqueue(first, "IMG_0001.jpg", "A", album, {});
    engine->enqueue(first, "img_0001.JPG", "B", album, {});
    engine->flush();
    // The callback runs some time after flush(), hence the wait. Both enqueues together lead to a
    // single call.
    ASSERT_TRUE(test::waitFor([&] { return points.size() == 1; }, 5000));
    EXPECT_EQ(engine->queue().size(), 1u);
    EXPECT_FALSE(engine->lastError());

    // With checked set, the caller has already decided about the duplicate, so the job is queued
    // although its stem is known. The stem set does not grow: it keeps the first spelling, while
    // pending() counts both jobs.
    engine->enqueue(first, "img_0001.JPG", "B", album, {.checked = true});
    engine->flush();
    ASSERT_TRUE(test::waitFor([&] { return points.size() == 2; }, 5000));
    EXPECT_EQ(engine->queue().size(), 2u);
    EXPECT_EQ(engine->pending(album), 2);
    EXPECT_EQ(engine->stems().at(album), std::set<std::string>{"IMG_0001"});
    EXPECT_TRUE(engine->running().empty());
}

// Follows one photo through its four requests in strict order: "add" registers it and returns
// addresses, two PUTs carry the copies, "done" closes it. trail() is compared with ElementsAre, so
// an extra or reordered request fails the test.
TEST_F(LiveShareTest, OnePhotoGoesAddThenCopiesThenDoneWithTheTokenOnlyOnServicePaths) {
    start();
    const auto file = photo("IMG_1.jpg", 3000, 2000);
    enqueue(file, "P1");
    ASSERT_TRUE(settle());
    EXPECT_TRUE(engine->queue().empty());
    EXPECT_EQ(engine->sent().at(album), 1);
    EXPECT_EQ(reorders, 1);
    EXPECT_FALSE(engine->lastError());
    ASSERT_TRUE(engine->uploadSeconds());
    const std::string base = "/v1/gallery/" + album;
    // The album is new, so its first photo gets index 1, and the copies land under /1/.
    const std::string storage = "/storage/" + album + "/1/";
    EXPECT_THAT(trail(), ElementsAre("POST " + base + "/add", "PUT " + storage + "t", "PUT " + storage + "v",
                                     "POST " + base + "/done"));
    for (const auto& request : service.requests()) {
        // Storage addresses must be reached without the account's token, which belongs to the
        // service's own paths only. The loop checks both directions, so a token sent to storage
        // fails just as one left off a gallery path does.
        if (request["path"].get<std::string>().starts_with("/storage/")) {
            EXPECT_TRUE(request["authorization"].is_null());
            EXPECT_EQ(request["contentType"], "image/jpeg");
        } else if (request["path"].get<std::string>().starts_with(base)) {
            EXPECT_EQ(request["authorization"], "Bearer " + token);
        }
    }
    // Making the copies again from the same file has to give identical bytes, which lets the test
    // compare blobs directly. Retries lean on the same property.
    const auto copies = WebCopies::make(file);
    ASSERT_TRUE(copies);
    EXPECT_EQ(blob(album + "/1/t"), text(copies->thumb));
    EXPECT_EQ(blob(album + "/1/v"), text(copies->view));
    const auto item = stored(album)["items"][0];
    // The recorded width is that of the web copy, not of the source: 3000 pixels across come down
    // to 2048.
    EXPECT_EQ(item["w"], 2048);
    EXPECT_EQ(item["f"], 0);
    EXPECT_EQ(item["r"], false);
    EXPECT_EQ(item["hash"], *LiveShare::fingerprint(file));
    EXPECT_TRUE(std::filesystem::exists(file));  // not a temporary copy: kept
}

// When the "add" reply carries no storage addresses, the engine posts each copy to the service
// itself, and there every request needs the token. Asking for full adds a third copy, sent after
// the two smaller ones and before "done".
TEST_F(LiveShareTest, WithoutAddressesCopiesGoToServicePathsWithTheToken) {
    service.call("POST", "/test/uploads/config", {{"noAddresses", true}});
    start();
    const auto file = photo("IMG_1.jpg");
    engine->enqueue(file, "IMG_1.jpg", "P1", album, {.full = true});
    ASSERT_TRUE(settle());
    EXPECT_EQ(engine->sent().at(album), 1);
    const std::string base = "/v1/gallery/" + album;
    EXPECT_THAT(trail(),
                ElementsAre("POST " + base + "/add", "POST " + base + "/photo/1/t", "POST " + base + "/photo/1/v",
                            "POST " + base + "/photo/1/f", "POST " + base + "/done"));
    for (const auto& request : service.requests())
        if (request["path"].get<std::string>().starts_with(base)) {
            EXPECT_EQ(request["authorization"], "Bearer " + token);
        }
    EXPECT_EQ(blob(album + "/1/f"), text(*WebCopies::full(file)));
}

// Holding the thumbnail PUT of photos 1 to 3 pins three jobs in mid-upload, so the limit can be
// seen at rest and not by timing.
TEST_F(LiveShareTest, FourJobsRunThreeAtOnce) {
    for (int i = 1; i <= 3; ++i)
        service.hold("h" + std::to_string(i), "PUT", "/storage/" + album + "/" + std::to_string(i) + "/t");
    start();
    for (int i = 1; i <= 4; ++i) enqueue(photo("IMG_" + std::to_string(i) + ".jpg"), "P" + std::to_string(i));
    ASSERT_TRUE(test::waitFor([&] { return service.call("GET", "/test/held").size() == 3; }, 30000));
    EXPECT_EQ(engine->running().size(), 3u);
    EXPECT_EQ(engine->uploading().size(), 3u);
    // pending() counts running jobs as well as waiting ones, which gives 4. The service knows only
    // 3 items, because the fourth job has not even sent its "add".
    EXPECT_EQ(engine->pending(album), 4);
    EXPECT_EQ(stored(album)["items"].size(), 3u);
    for (int i = 1; i <= 3; ++i) service.release("h" + std::to_string(i));
    ASSERT_TRUE(settle());
    EXPECT_EQ(engine->sent().at(album), 4);
    EXPECT_EQ(service.call("GET", "/test/uploads/figures")["mostOpen"], 3);
}

// Uploads finish out of order: the quota shown is the one the service reported last, for the
// whole account; the queue's status line counts what went up.
TEST_F(LiveShareTest, TheQuotaIsTheNewestReportedForTheAccountAndTheStatusCountsWhatWentUp) {
    // Keeps the first photo open after its "add" was answered, so the second one overtakes it and
    // finishes first.
    service.hold("first", "PUT", "/storage/" + album + "/1/t");
    start();
    UploadStatus status;
    engine->publishStatus(status);
    enqueue(photo("IMG_1.jpg"), "P1");
    ASSERT_TRUE(test::waitFor([&] { return service.call("GET", "/test/held").size() == 1; }, 30000));
    enqueue(photo("IMG_2.jpg"), "P2");
    // Queue size 1 means the second job has left the queue while the first is still held. Only at
    // that point do the status figures below have one settled value.
    ASSERT_TRUE(test::waitFor([&] { return engine->queue().size() == 1; }, 30000)) << "the second went up first";
    EXPECT_EQ(status.state().queued, 1);
    EXPECT_TRUE(status.state().running);
    EXPECT_EQ(status.state().sent, 1);
    service.release("first");
    ASSERT_TRUE(settle());
    ASSERT_TRUE(engine->usage().has_value());
    // The first photo completes last, but its "add" reply was the older one and said 1. Taking the
    // figure from whichever job finishes last would put the count back from 2 to 1.
    EXPECT_EQ(engine->usage()->used, 2) << "the first's reply came earlier and counted one";

    // A second album shows the scope of the figure: it moves on to 3, where a count per album
    // would start again at 1.
    const std::string other = newAlbum();
    enqueue(photo("IMG_3.jpg"), "P3", false, other);
    ASSERT_TRUE(settle());
    EXPECT_EQ(engine->usage()->used, 3) << "the account's photos, not the album's";
    EXPECT_EQ(status.state().queued, 0);
    EXPECT_FALSE(status.state().running);
    EXPECT_EQ(status.state().sent, 3);
}

// A 403 is a decision about the album and not a passing fault, so the engine parks that album and
// sets no timer. Other albums keep uploading, and retry() is what lifts the block.
TEST_F(LiveShareTest, AForbiddenAlbumWaitsWhileAnotherGoesOnUntilRetry) {
    const std::string other = newAlbum();
    service.script("POST", "/v1/gallery/" + album + "/add", 403, R"({"message":"Album đã bị khoá"})");
    start();
    enqueue(photo("A.jpg"), "PA");
    // settle() succeeds here although A's job is still queued: a blocked album counts as being at
    // rest.
    ASSERT_TRUE(settle());
    enqueue(photo("B.jpg"), "PB", false, other);
    ASSERT_TRUE(settle());
    EXPECT_EQ(engine->blocked(), std::set<std::string>{album});
    EXPECT_EQ(engine->sent().at(other), 1);
    EXPECT_EQ(engine->pending(album), 1);
    EXPECT_EQ(engine->lastError(), "Album đã bị khoá");  // B's success keeps A's text
    EXPECT_TRUE(clock.waits.empty());                    // no back-off

    // retry() clears the error text at once, before any request is answered. The scripted 403 is
    // used up by then, so the same job now goes through.
    engine->retry();
    EXPECT_FALSE(engine->lastError());
    ASSERT_TRUE(settle());
    EXPECT_TRUE(engine->blocked().empty());
    EXPECT_EQ(engine->sent().at(album), 1);
}

// A 404 on "add" means the album no longer exists, so all of its jobs are dropped together. A
// source file is deleted only if its job was marked temporary and the file lies in the app's
// temporary folder; O.jpg meets just the first condition and stays.
TEST_F(LiveShareTest, AGoneAlbumDropsItsJobsAndOnlyTheAppsTemporaryCopies) {
    // Each add waits until all three are in, so no job is still reading its file when the drop comes.
    for (const char* name : {"g1", "g2", "g3"})
        service.hold(name, "POST", "/v1/gallery/" + album + "/add", 404, R"({"message":"hết hạn"})");
    const auto inside1 = photo("T1.jpg", 64, 64, temporary());
    const auto inside2 = photo("T2.jpg", 64, 64, temporary());
    const auto outside = photo("O.jpg", 64, 64);  // marked temporary, but not the app's own copy
    start();
    enqueue(inside1, "T1", true);
    enqueue(inside2, "T2", true);
    enqueue(outside, "O", true);
    ASSERT_TRUE(test::waitFor([&] { return service.call("GET", "/test/held").size() == 3; }, 30000));
    for (const char* name : {"g1", "g2", "g3"}) service.release(name);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(engine->queue().empty());
    EXPECT_EQ(engine->pending(album), 0);
    // The copies go once the queue without their jobs is on disk.
    EXPECT_TRUE(
        test::waitFor([&] { return !std::filesystem::exists(inside1) && !std::filesystem::exists(inside2); }, 30000));
    EXPECT_TRUE(std::filesystem::exists(outside));
    EXPECT_EQ(engine->lastError(), "Phiên giao ảnh đã hết hạn hoặc đã bị xoá (hết hạn)");
    EXPECT_TRUE(clock.waits.empty());
    // flush() comes before reading so that the file on disk reflects the final state. The queue is
    // empty there, but the three stems stay, so dropped photos still count as known.
    engine->flush();
    const auto state = decodeQueueFile(*files::read(queueFile()));
    ASSERT_TRUE(state);
    EXPECT_TRUE(state->queue.empty());
    EXPECT_EQ(state->stems.at(album).size(), 3u);
}

// The wait doubles with each failed attempt in a row and stops growing at 60: 2, 4, 8, 16, 32,
// then 60 in place of 64, and 60 again. A success resets the count.
TEST_F(LiveShareTest, FailuresBackOffTwoToSixtySecondsAndRetryAfterIsALowerBound) {
    // Each attempt tries its request a few times before it fails.
    service.script("POST", "/v1/gallery/" + album + "/add", 500, R"({"message":"x"})", 7 * upload::ReplyPace::kTries);
    start();
    enqueue(photo("A.jpg"), "PA");
    // One round per failed attempt. It waits until the new back-off is registered and nothing runs
    // any more, since advancing the clock earlier could miss the timer.
    for (int failure = 1; failure <= 7; ++failure) {
        ASSERT_TRUE(
            test::waitFor([&] { return int(clock.waits.size()) == failure && engine->running().empty(); }, 30000));
        EXPECT_EQ(engine->lastError(), "Mất kết nối — 1 ảnh đang chờ, tự thử lại");
        // Stops half a second short of the deadline to show that nothing starts early; the
        // remaining half second then lets the next attempt begin.
        clock.advance(clock.waits.back() - 0.5);
        EXPECT_TRUE(engine->running().empty()) << "nothing starts before the back-off ends";
        clock.advance(0.5);
    }
    EXPECT_THAT(clock.waits, ElementsAre(2, 4, 8, 16, 32, 60, 60));
    ASSERT_TRUE(settle());
    EXPECT_EQ(engine->sent().at(album), 1);
    EXPECT_EQ(engine->failures(), 0);

    // After the reset the engine's own wait would be 2 seconds. The service asks for 120, and the
    // longer one wins, even above the 60 second ceiling that holds for the engine's own delays.
    service.call("POST", "/test/script",
                 {{"method", "POST"},
                  {"path", "/v1/gallery/" + album + "/add"},
                  {"status", 503},
                  {"body", R"({"message":"bận"})"},
                  {"headers", {{"Retry-After", "120"}}}});
    enqueue(photo("B.jpg"), "PB");
    // clock.waits is never cleared, so the seven earlier waits make this one the eighth.
    ASSERT_TRUE(test::waitFor([&] { return clock.waits.size() == 8 && engine->running().empty(); }, 30000));
    EXPECT_EQ(clock.waits.back(), 120);
}

// A 401 says nothing against the photo, so the job is kept and tried again after the usual 2
// seconds. Only the message differs from that of a lost connection, telling the user to sign in
// again.
TEST_F(LiveShareTest, AnExpiredSessionKeepsTheJobAndBacksOff) {
    service.script("POST", "/v1/gallery/" + album + "/add", 401, R"({"error":"unauthorized"})");
    start();
    enqueue(photo("A.jpg"), "PA");
    ASSERT_TRUE(test::waitFor([&] { return clock.waits.size() == 1 && engine->running().empty(); }, 30000));
    EXPECT_EQ(engine->lastError(), "Phiên đăng nhập hết hạn — đăng nhập lại để tiếp tục tải ảnh");
    EXPECT_EQ(engine->pending(album), 1);
    clock.advance(2);
    ASSERT_TRUE(settle());
    EXPECT_EQ(engine->sent().at(album), 1);
}

TEST_F(LiveShareTest, AConnectionDroppedMidPutRetriesWithIdenticalCopiesCountedOnce) {
    // Cuts the larger copy's upload after 2000 bytes. The clock is never advanced in this test, so
    // the second PUT has to come without waiting for a back-off.
    service.call("POST", "/test/uploads/drop", {{"path", "/storage/" + album + "/1/v"}, {"afterBytes", 2000}});
    start();
    const auto file = photo("A.jpg", 2400, 1600);
    enqueue(file, "PA");
    ASSERT_TRUE(settle());
    ASSERT_TRUE(engine->sent().contains(album)) << engine->lastError().value_or("");
    EXPECT_EQ(engine->sent().at(album), 1);
    // Two PUTs reached the same path, yet the stored bytes match and there is one item: sending a
    // copy again overwrites it and does not add to anything.
    EXPECT_EQ(service.requests("PUT", "/storage/" + album + "/1/v").size(), 2u);
    const auto copies = WebCopies::make(file);
    EXPECT_EQ(blob(album + "/1/t"), text(copies->thumb));
    EXPECT_EQ(blob(album + "/1/v"), text(copies->view));
    EXPECT_EQ(stored(album)["items"].size(), 1u);

    // The same photo again: the service holds it complete, so nothing goes up and nothing counts.
    engine->enqueue(file, "A.jpg", "PA", album, {.checked = true});
    ASSERT_TRUE(settle());
    EXPECT_EQ(engine->sent().at(album), 1);
}

TEST_F(LiveShareTest, AnAttemptAfterAFailedOneTakesTheCopiesOfAnUnchangedFileAndMakesNewOnesOfAChangedOne) {
    start();
    const auto failOneAttempt = [&] {
        // Exactly as many failing replies as one attempt sends, so one attempt fails and the
        // following one finds a working service.
        service.script("POST", "/v1/gallery/" + album + "/add", 500, R"({"message":"x"})", upload::ReplyPace::kTries);
    };
    // The argument is the total of back-offs since the start and not per photo, which is why the
    // second photo waits for 2.
    const auto failed = [&](std::size_t attempts) {
        return test::waitFor([&] { return clock.waits.size() == attempts && engine->running().empty(); }, 30000);
    };

    // Other bytes of the same size and time once the first attempt made its copies: only the copies
    // it kept can still show the picture.
    const auto kept = photo("A.jpg", 1200, 800);
    const auto keptCopies = WebCopies::make(kept);
    failOneAttempt();
    enqueue(kept, "PA");
    ASSERT_TRUE(failed(1));
    const auto written = std::filesystem::last_write_time(kept);
    const auto size = std::filesystem::file_size(kept);
    // Text of the same length replaces the picture, which can no longer be decoded. If the next
    // attempt read the file again it would drop the job, so the upload can succeed only from the
    // copies kept in memory or on disk.
    std::ofstream(kept, std::ios::binary | std::ios::trunc) << std::string(size, 'x');
    // Has to follow the rewrite, because writing sets a new modification time. With size and time
    // both as before, the file counts as unchanged.
    std::filesystem::last_write_time(kept, written);
    clock.advance(clock.waits.back());
    ASSERT_TRUE(settle());
    EXPECT_EQ(blob(album + "/1/v"), text(keptCopies->view));
    EXPECT_EQ(blob(album + "/1/t"), text(keptCopies->thumb));

    // A picture written anew between the attempts goes up as it is now.
    const auto changed = photo("B.jpg", 1200, 800);
    failOneAttempt();
    enqueue(changed, "PB");
    ASSERT_TRUE(failed(2));
    // Writes a smaller picture to the same path. The expected copies are made after this line, so
    // they show the 900 by 600 version; reusing the first attempt's copies would upload the old
    // one.
    photo("B.jpg", 900, 600);
    const auto changedCopies = WebCopies::make(changed);
    clock.advance(clock.waits.back());
    ASSERT_TRUE(settle());
    EXPECT_EQ(blob(album + "/2/v"), text(changedCopies->view));
    EXPECT_EQ(engine->sent().at(album), 2);
}

// Addresses come from the service's reply, so their scheme is checked before use. With a file: or
// qrc: address the attempt fails and backs off like any other, the job stays queued, and nothing
// is written to the local path.
TEST_F(LiveShareTest, AnAddressThatIsNotHttpsOrLoopbackHttpIsNeverPut) {
    service.script("POST", "/v1/gallery/" + album + "/add", 200,
                   R"({"photos":[{"i":1,"ready":false,"t":"file:///tmp/velmora-x","v":"qrc:/x"}]})");
    start();
    enqueue(photo("A.jpg"), "PA");
    ASSERT_TRUE(test::waitFor([&] { return clock.waits.size() == 1 && engine->running().empty(); }, 30000));
    for (const auto& request : service.requests()) EXPECT_NE(request["method"], "PUT");
    EXPECT_FALSE(std::filesystem::exists("/tmp/velmora-x"));
    EXPECT_EQ(engine->pending(album), 1);
}

// Both faults lie with the photo itself and would come back on each retry, so the job is dropped
// with a message naming the file and no back-off is set.
TEST_F(LiveShareTest, AnUnreadableFileAndARefusalDropTheJobAndKeepTheStem) {
    service.script("POST", "/v1/gallery/" + album + "/add", 400, R"({"message":"sai định dạng"})");
    start();
    enqueue(photo("A.jpg"), "PA");
    ASSERT_TRUE(settle());
    EXPECT_EQ(engine->lastError(), "Máy chủ không nhận ảnh A.jpg: sai định dạng");
    EXPECT_TRUE(engine->queue().empty());
    // A new uid does not help: duplicates are judged by stem, and the queue is already empty right
    // after the call, with no upload to wait for.
    enqueue(photo("A.jpg"), "PA2");  // the stem stays recorded
    EXPECT_TRUE(engine->queue().empty());

    const auto broken = folder / "broken.jpg";
    // The bytes are not an image, so making the copies fails and the job ends there.
    std::ofstream(broken) << "not a picture";
    enqueue(broken, "PB");
    ASSERT_TRUE(settle());
    EXPECT_EQ(engine->lastError(), "Không đọc được ảnh broken.jpg — bỏ qua ảnh này");
    EXPECT_TRUE(engine->queue().empty());
    EXPECT_TRUE(clock.waits.empty());
}

// A run killed after storing the queue without a job but before deleting the job's temporary copy:
// the next start deletes the copies the file lists, but not one a queued job still names, and never
// a file outside the app's temporary folder.
TEST_F(LiveShareTest, CopiesOfDroppedJobsAKillLeftGoAtTheNextStart) {
    const auto left = photo("LEFT.jpg", 64, 64, temporary());
    const auto named = photo("NAMED.jpg", 64, 64, temporary());
    const auto outside = photo("OUT.jpg", 64, 64);
    // The queue file is written by hand before start(), which puts the engine in the position of
    // one that was killed halfway through its clean-up.
    UploadQueueState state;
    // Another account's job: it waits, so nothing runs while the test looks.
    state.queue = {{"P1", album, named.string(), "NAMED.jpg", {}, {}, {}, std::string("someone-else"), {}}};
    state.stems[album] = {"NAMED"};
    // Three listed copies, one for each rule: LEFT may go, NAMED is still the source of a queued
    // job, and OUT lies outside the temporary folder. A listing alone is therefore not enough to
    // delete a file.
    state.droppedCopies = {left.string(), named.string(), outside.string()};
    ASSERT_TRUE(files::writeAtomically(queueFile(), *encodeQueueFile(state)));
    start();
    EXPECT_FALSE(std::filesystem::exists(left));
    EXPECT_TRUE(std::filesystem::exists(named)) << "a queued job still needs it";
    EXPECT_TRUE(std::filesystem::exists(outside)) << "not the app's own copy";
    EXPECT_EQ(engine->queue().size(), 1u);
}

// P1 belongs to another account and stands first in the queue, yet it must not hold up P2 behind
// it. P2 has no owner, so the account now signed in uploads it; P1 stays until its own account
// returns.
TEST_F(LiveShareTest, JobsOfAnotherAccountWait) {
    UploadQueueState state;
    state.queue = {{"P1", album, photo("A.jpg").string(), "A.jpg", {}, {}, {}, std::string("someone-else"), {}},
                   {"P2", album, photo("B.jpg").string(), "B.jpg", {}, {}, {}, std::nullopt, {}}};
    state.stems[album] = {"A", "B"};
    ASSERT_TRUE(files::writeAtomically(queueFile(), *encodeQueueFile(state)));
    start();
    ASSERT_TRUE(test::waitFor([&] { return engine->sent().contains(album) && engine->running().empty(); }, 30000));
    ASSERT_EQ(engine->queue().size(), 1u);
    EXPECT_EQ(engine->queue()[0].uid, "P1");
    EXPECT_EQ(engine->sent().at(album), 1);
    EXPECT_EQ(stored(album)["items"][0]["uid"], "P2");  // the job without an owner was taken by this account
}

// A 25 MB clip with 10 MB parts makes parts of 10, 10 and 5 MB. Part 3 fails in the first attempt,
// and the second must remember the receipts of parts 1 and 2 and send only the third.
TEST_F(LiveShareTest, AVideoGoesInPartsAndAFailedPartIsTheOnlyOneSentAgain) {
    // What is remembered about parts is shared by the whole class and outlives one engine, so it
    // is cleared first to keep other tests' uploads out of this one.
    CloudVideo::forgetParts();
    const auto file = folder / "CLIP.MOV";
    {
        std::ofstream out(file, std::ios::binary);
        std::string block(1 << 20, '\0');
        for (int mb = 0; mb < 25; ++mb) {
            // The pattern shifts by 7 with each megabyte: block 0 starts with byte 0, block 1 with
            // 7, block 10 with 70. A part read from the wrong offset would therefore differ from
            // the expected slice.
            for (std::size_t i = 0; i < block.size(); ++i) block[i] = char((mb * 7 + i * 13) & 0xFF);
            out << block;
        }
    }
    service.call("POST", "/test/uploads/config", {{"partSize", 10 << 20}});
    // The part is stored and its reply lost. A connection cut while the body still goes out is no
    // sure failure: the network layer may send an idempotent PUT again by itself, unseen by the engine.
    service.call("POST", "/test/uploads/drop", {{"path", "/storage/" + album + "/1/part/3"}, {"afterStoring", true}});
    start();
    enqueue(file, "V1");
    ASSERT_TRUE(test::waitFor([&] { return clock.waits.size() == 1 && engine->running().empty(); }, 60000));
    EXPECT_TRUE(engine->videoProgress().empty());
    const auto firstParts = service.requests("POST", "/v1/gallery/" + album + "/vparts").size();
    EXPECT_EQ(firstParts, 3u);
    clock.advance(2);
    ASSERT_TRUE(settle(60000));
    EXPECT_EQ(engine->sent().at(album), 1);
    EXPECT_FALSE(engine->uploadSeconds());  // videos leave the photo average alone

    const auto parts = service.requests("POST", "/v1/gallery/" + album + "/vparts");
    ASSERT_EQ(parts.size(), 4u);
    // The fourth request for an address names part 3 alone, which shows that the finished parts
    // were not asked for again.
    EXPECT_EQ(nlohmann::json::parse(parts[3]["body"].get<std::string>())["n"], nlohmann::json::array({3}));
    const auto all = *files::read(file);
    const std::size_t mb = 1 << 20;
    EXPECT_EQ(blob(album + "/1/part/1"), all.substr(0, 10 * mb));
    EXPECT_EQ(blob(album + "/1/part/2"), all.substr(10 * mb, 10 * mb));
    // The last part starts at 20 MB and holds the 5 MB that remain, 5242880 bytes, the same figure
    // that its receipt carries below.
    EXPECT_EQ(blob(album + "/1/part/3"), all.substr(20 * mb, 5 * mb));
    const auto item = stored(album)["items"][0];
    EXPECT_EQ(item["vdone"], nlohmann::json::parse(R"([{"n":1,"e":"\"e-1-10485760\""},{"n":2,"e":"\"e-2-10485760\""},)"
                                                   R"({"n":3,"e":"\"e-3-5242880\""}])"));
    EXPECT_EQ(item["m"]["type"], "video/quicktime");
    EXPECT_EQ(item["m"]["size"], 25 * 1024 * 1024);
    // The file is only a byte pattern, so no duration can be read from it and the field is left
    // out. The video is still accepted, with a placeholder as its poster.
    EXPECT_FALSE(item["m"].contains("dur"));
    EXPECT_EQ(item["w"], 1280);  // the placeholder poster
    EXPECT_EQ(item["h"], 720);
}

// The service refuses "vdone" because it no longer has the parts, so the remembered receipts are
// worthless and must be thrown away. Unlike a 400 on "add", this one keeps the job.
TEST_F(LiveShareTest, PartsTheServiceForgotAfterAResumedStartGoAgainInFull) {
    CloudVideo::forgetParts();
    const auto file = folder / "clip.mp4";
    // Three parts of the smallest size the engine takes, the last a short one.
    std::ofstream(file, std::ios::binary) << std::string(2 * CloudVideo::kMinPartBytes + 10000, 'v');
    service.call("POST", "/test/uploads/config", {{"partSize", CloudVideo::kMinPartBytes}});
    service.call("POST", "/test/uploads/drop", {{"path", "/storage/" + album + "/1/part/3"}, {"afterBytes", 100}});
    service.script("POST", "/v1/gallery/" + album + "/vdone", 400, R"({"message":"không có phần nào"})");
    start();
    enqueue(file, "V1");
    // Two failures are expected, the cut in part 3 and then the refused "vdone". Each sets a
    // back-off that the test has to run out.
    for (std::size_t failures = 1; failures <= 2; ++failures) {
        ASSERT_TRUE(test::waitFor([&] { return clock.waits.size() == failures && engine->running().empty(); }, 30000));
        clock.advance(clock.waits.back());
    }
    ASSERT_TRUE(settle());
    EXPECT_EQ(engine->sent().at(album), 1);
    std::vector<int> asked;
    for (const auto& request : service.requests("POST", "/v1/gallery/" + album + "/vparts"))
        asked.push_back(nlohmann::json::parse(request["body"].get<std::string>())["n"][0]);
    // The first attempt, the resumed one (part 3 only, then "vdone" refused), then all again.
    // Parts 1 and 2 start together, but each is asked for once it is read: the lane that is done
    // first may ask for part 3 before the other asks for its part, never before both.
    ASSERT_EQ(asked.size(), 7u);
    for (const std::size_t first : {0, 4}) {
        EXPECT_THAT(std::vector(asked.begin() + first, asked.begin() + first + 3), UnorderedElementsAre(1, 2, 3));
        EXPECT_NE(asked[first], 3) << "part 3 waits for a free lane";
    }
    EXPECT_EQ(asked[3], 3);
    EXPECT_EQ(engine->lastError(), std::nullopt);
}

TEST_F(LiveShareTest, APartWithoutAReceiptReadsAsALostConnection) {
    CloudVideo::forgetParts();
    const auto file = folder / "clip.mp4";
    std::ofstream(file, std::ios::binary) << std::string(CloudVideo::kMinPartBytes + 5000, 'v');
    service.call("POST", "/test/uploads/config", {{"partSize", CloudVideo::kMinPartBytes}});
    // Storage answers 200 but gives no receipt for the part. Without one "vdone" could not name
    // it, so the attempt counts as failed despite the good status, and the job is kept.
    service.script("PUT", "/storage/" + album + "/1/part/1", 200, "");
    start();
    enqueue(file, "V1");
    ASSERT_TRUE(test::waitFor([&] { return clock.waits.size() == 1 && engine->running().empty(); }, 30000));
    EXPECT_EQ(engine->lastError(), "Mất kết nối — 1 ảnh đang chờ, tự thử lại");
    EXPECT_EQ(engine->pending(album), 1);
}

// Without a token create() fails locally and sends no request at all. The rest checks that the
// returned record is built from the service's reply and not from the options that were asked for.
TEST_F(LiveShareTest, CreateSendsTheOptionsAndKeepsTheRepliedRecord) {
    start(false);
    auto refused = QCoro::waitFor(engine->create("Cưới", {}));
    ASSERT_FALSE(refused);
    EXPECT_EQ(API::describe(refused.error()), "Đăng nhập tài khoản Velmora để giao ảnh live");
    EXPECT_TRUE(service.requests("POST", "/v1/gallery").empty());

    engine->setTokenOverride(token);
    auto made = QCoro::waitFor(engine->create("Cưới", {.full = true, .pin = "1234", .faces = true, .remember = true}));
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->on);
    EXPECT_EQ(made->full, true);
    EXPECT_EQ(made->pin, "1234");
    EXPECT_TRUE(engine->usage());
    auto plain = QCoro::waitFor(engine->create("Tiệc", {.full = true, .days = 7, .requests = true}));
    ASSERT_TRUE(plain);
    const auto bodies = service.requests("POST", "/v1/gallery");
    ASSERT_EQ(bodies.size(), 2u);
    // Options left unset are still sent with their defaults, here 30 days and requests off. The
    // pin is the exception: without one the key is left out entirely.
    EXPECT_EQ(nlohmann::json::parse(bodies[0]["body"].get<std::string>()),
              nlohmann::json::parse(R"({"title":"Cưới","days":30,"live":true,"full":true,"pin":"1234",)"
                                    R"("faces":true,"requests":false,"remember":true})"));
    EXPECT_FALSE(nlohmann::json::parse(bodies[1]["body"].get<std::string>()).contains("pin"));

    // A bare reply that confirms neither full nor pin. The record therefore says full is off and
    // has no pin, although the call asked for both.
    service.script("POST", "/v1/gallery", 200, R"({"id":"x1","link":"l","guestLink":"g","expiresAt":"e"})");
    auto bare = QCoro::waitFor(engine->create("Tiệc", {.full = true, .days = 7, .pin = "9"}));
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->full, false);
    EXPECT_FALSE(bare->pin);
    EXPECT_FALSE(engine->usage());  // a reply without a quota clears it
}

}  // namespace
}  // namespace velmora::test
