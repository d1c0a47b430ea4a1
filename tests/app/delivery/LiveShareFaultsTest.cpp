// The upload engine against what goes wrong around it: names that are not UTF-8, a queue file that
// cannot be written, a second process on the same queue, album ids no path can hold, hostile
// video layouts and tokens.
#include "../library/ChildProcess.h"
#include "LiveShareFixture.h"

#include "WaitFor.h"
#include "delivery/CloudVideo.h"
#include "util/FileIO.h"

#include <QSignalSpy>

#include <fstream>

namespace velmora::test {
namespace {

namespace fs = std::filesystem;

// Adds engines on a chosen queue file and queue files written ahead of them. An engine reads its
// queue while it is constructed, so a test calls writeQueue() before startOn().
class LiveShareFaultsTest : public LiveShareFixture {
protected:
    // An engine on another queue file than the fixture's.
    LiveShare& startOn(const fs::path& queue) {
        // Assigning over the old engine would build the new one first, while the old one still
        // held its queue.
        engine.reset();
        engine = std::make_unique<LiveShare>(LiveShare::Dependencies{queue, temporary(), &clock, [] {}, {}});
        return *engine;
    }
    static void writeQueue(const fs::path& file, const UploadQueueState& state) {
        fs::create_directories(file.parent_path());
        // ASSERT_TRUE leaves just this helper, so a test goes on after a failed write and has to
        // notice it by its own checks.
        ASSERT_TRUE(files::writeAtomically(file, *encodeQueueFile(state), files::Existing::Replace, 0600));
    }
};

TEST_F(LiveShareFaultsTest, PhotosWhoseNamesAreNotUtf8GoUpAndTheQueueKeepsBeingWritten) {
    // A lone \xe9 lacks its continuation bytes, \xff and \xfe occur nowhere in UTF-8, and \xc3
    // must be followed by a continuation byte, which \x28 is not. nlohmann's dump() throws on such
    // strings by default.
    const std::vector<std::string> names = {"IMG_\xe9.jpg", "\xff\xfe.jpg", "a\xc3\x28.jpg"};
    start();
    for (std::size_t i = 0; i < names.size(); ++i) enqueue(photo(names[i]), "U" + std::to_string(i));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(engine->queue().empty());
    EXPECT_EQ(engine->sent().at(album), int(names.size()));
    EXPECT_EQ(engine->lastError(), std::nullopt);
    engine->flush();
    // This local hides the fixture's stored(), hence this->stored() below.
    const auto stored = decodeQueueFile(*files::read(queueFile()));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->sent.at(album), int(names.size()));
    // Held in a local: a loop over a member of the temporary reply would read it after it is destroyed.
    const nlohmann::json onService = this->stored(album);
    for (const auto& item : onService["items"]) EXPECT_TRUE(item["complete"].get<bool>());
}

TEST_F(LiveShareFaultsTest, AFailedQueueWriteIsShownAndRetriedWhileStoredJobsRun) {
    const fs::path queueFolder = folder / "q";
    const fs::path queue = queueFolder / "nimbra-queue.json";
    const struct {
        const char* why;
        std::function<void()> spoil;
        std::function<void()> mend;
    } cases[] = {
        {"the queue's folder became a file",
         [&] {
             // Moved aside, not deleted, so that mend can bring back the folder with the queue
             // file in it. The plain file put in its place makes every path below it fail to open.
             fs::rename(queueFolder, folder / "q-kept");
             std::ofstream(queueFolder) << "x";
         },
         [&] {
             fs::remove(queueFolder);
             fs::rename(folder / "q-kept", queueFolder);
         }},
        {"the queue file became a folder",
         [&] {
             fs::remove(queue);
             // A file cannot be renamed over a folder, and the inner folder keeps this one from
             // being removed as an empty one.
             fs::create_directories(queue / "inside");
         },
         [&] { fs::remove_all(queue); }},
    };
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The round number keeps uids apart, so the service ends up with two photos from each of
        // two rounds.
        const std::string storedUid = "STORED-" + std::to_string(round), fresh = "FRESH-" + std::to_string(round);
        const auto before = photo("before-" + std::to_string(round) + ".jpg");
        UploadQueueState state;
        state.queue = {{storedUid, album, before.string(), before.filename().string(), {}, {}, {}, {}, {}}};
        writeQueue(queue, state);
        clock.waits.clear();
        startOn(queue);
        ASSERT_EQ(engine->queue().size(), 1u);

        // The order matters: the engine has already loaded the stored job, and the spoiled path is
        // there before the new job needs its first write. The token comes last, so no upload
        // starts earlier.
        c.spoil();
        enqueue(photo("after-" + std::to_string(round) + ".jpg"), fresh);
        engine->setTokenOverride(token);
        ASSERT_TRUE(test::waitFor([&] { return engine->queue().size() == 1 && engine->running().empty(); }, 30000));
        EXPECT_EQ(engine->queue().front().uid, fresh) << "the stored job went up; the new one waits for the disk";
        ASSERT_TRUE(engine->lastError());
        EXPECT_TRUE(engine->lastError()->starts_with("Không lưu được hàng đợi: ")) << *engine->lastError();
        EXPECT_GE(engine->saveFailures(), 1);
        ASSERT_FALSE(clock.waits.empty()) << "a retry is scheduled";
        EXPECT_EQ(clock.waits.front(), 2);

        // Advancing the clock sets off the retry, so the path has to be whole again by then.
        c.mend();
        clock.advance(clock.waits.back());
        ASSERT_TRUE(settle());
        EXPECT_TRUE(engine->queue().empty());
        EXPECT_EQ(engine->saveFailures(), 0);
        EXPECT_EQ(engine->lastError(), std::nullopt);
        engine->flush();
        const auto written = decodeQueueFile(*files::read(queue));
        ASSERT_TRUE(written);
        EXPECT_TRUE(written->queue.empty());
        // The next round writes this same queue file, so the engine must have let go of it.
        engine.reset();
        ++round;
    }
    EXPECT_EQ(stored(album)["items"].size(), 4u);
}

TEST_F(LiveShareFaultsTest, ASecondProcessOnTheSameQueueIsRefused) {
    UploadQueueState state;
    state.queue = {{"HELD", album, (folder / "a.jpg").string(), "a.jpg", {}, {}, {}, {}, {}}};
    state.sent = {{album, 2}};
    writeQueue(queueFile(), state);
    const std::string before = *files::read(queueFile());
    startOn(queueFile());  // holds the queue; no thread runs before the children end
    ASSERT_FALSE(engine->heldElsewhere());

    fs::create_directories(folder / "link");
    // "link/to" leads back to the folder itself, so all three spellings name one file. A check
    // that compared the path's text would take them for three queues.
    fs::create_symlink(folder, folder / "link" / "to");
    const fs::path spellings[] = {queueFile(), folder / "." / "nimbra-queue.json",
                                  folder / "link" / "to" / "nimbra-queue.json"};
    for (const fs::path& spelling : spellings) {
        SCOPED_TRACE(spelling.string());
        // The child calls everything that could write the queue, and the parent then compares the
        // file's bytes. The verdict travels as the exit code, since a failed expectation in a
        // child process would not reach the parent's test result.
        const ChildEnd child = runInChild([&] {
            LiveShare other(LiveShare::Dependencies{spelling, temporary(), &clock, [] {}, {}});
            other.setTokenOverride(token);
            other.enqueue(folder / "b.jpg", "b.jpg", "OTHER", album, {});
            other.save();
            other.flush();
            const bool refused =
                other.heldElsewhere() && other.queue().empty() && other.lastError() &&
                other.lastError()->find("đang được một cửa sổ Velmora Photo khác dùng") != std::string::npos;
            return refused ? 0 : 1;
        });
        EXPECT_EQ(child.exitCode, 0);
        EXPECT_EQ(*files::read(queueFile()), before) << "the holder's queue is untouched";
    }
    engine.reset();
    // Let go, the queue is anyone's again.
    const ChildEnd after = runInChild([&] {
        LiveShare other(LiveShare::Dependencies{queueFile(), temporary(), &clock, [] {}, {}});
        // One job means the child read the holder's "HELD" entry, so the queue was released with
        // its content intact.
        return !other.heldElsewhere() && other.queue().size() == 1 ? 0 : 1;
    });
    EXPECT_EQ(after.exitCode, 0);
}

TEST_F(LiveShareFaultsTest, AJobForAnAlbumIdNoPathCanHoldIsDroppedWithAMessage) {
    // Each id would bend a path such as /v1/gallery/<id>/add: dots climb, a slash adds a segment,
    // an empty id leaves one blank, and "?" or "#" ends the path early.
    const char* ids[] = {"../x", "a/b", "", "a?b", "..", "g#1"};
    start();
    QSignalSpy dropped(engine.get(), &LiveShare::jobDropped);
    int n = 0;
    for (const char* id : ids) {
        SCOPED_TRACE(id);
        // The increment comes before the check, so the first id, ID-0, expects one drop in total.
        // The spy counts across all ids.
        const std::string uid = "ID-" + std::to_string(n++);
        engine->enqueue(photo(uid + ".jpg"), uid + ".jpg", uid, id, {});
        ASSERT_TRUE(test::waitFor([&] { return engine->queue().empty() && engine->running().empty(); }, 30000));
        EXPECT_EQ(dropped.size(), n);
        ASSERT_TRUE(engine->lastError());
        EXPECT_EQ(*engine->lastError(),
                  "Mã album “" + std::string(id) + "” không hợp lệ — bỏ các ảnh gửi vào album này");
    }
    EXPECT_TRUE(clock.waits.empty()) << "never tried again as a lost connection";
}

TEST_F(LiveShareFaultsTest, AVideoPartLayoutOutsideTheBoundsIsRefusedBeforeAnyPart) {
    const auto file = folder / "clip.mp4";
    const std::int64_t size = 6'000'000;
    std::ofstream(file, std::ios::binary) << std::string(std::size_t(size), 'v');
    // For 6,000,000 bytes, parts of 5 << 20 (5,242,880) make two, the second holding 757,120.
    // Three parts leave the last empty, and one part leaves those 757,120 bytes out. Six parts of
    // 1 << 20 do cover the file, so that case fails on part size alone.
    const struct {
        std::int64_t part;
        std::int64_t parts;
        const char* why;
    } cases[] = {
        {1, 1, "one part of a byte: the whole file in one read"},
        {1, size, "a part per byte: millions of parts to keep"},
        {1 << 20, 6, "parts below 5 MB"},
        {5 << 20, 3, "a third part with nothing in it"},
        {5 << 20, 1, "one part shorter than the file"},
    };
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        CloudVideo::forgetParts();
        clock.waits.clear();
        const nlohmann::json added = {{"photos",
                                       {{{"i", 1},
                                         {"ready", false},
                                         {"new", true},
                                         {"m", {{"part", c.part}, {"parts", c.parts}, {"done", false}}}}}}};
        service.script("POST", "/v1/gallery/" + album + "/add", 200, added.dump());
        // A refused layout leaves the job queued, so later cases retry the same one instead of
        // adding another.
        if (engine->queue().empty()) enqueue(file, "V1");
        else engine->retry();
        ASSERT_TRUE(test::waitFor([&] { return clock.waits.size() == 1 && engine->running().empty(); }, 60000));
        EXPECT_TRUE(service.requests("POST", "/v1/gallery/" + album + "/vparts").empty());
        EXPECT_EQ(engine->pending(album), 1) << "the video stays queued";
    }
    // A sane layout from the service itself sends the video.
    service.call("POST", "/test/uploads/config", {{"partSize", 5 << 20}});
    engine->retry();
    ASSERT_TRUE(settle(60000));
    EXPECT_EQ(engine->sent().at(album), 1);
}

TEST_F(LiveShareFaultsTest, ATokenWithCharactersNoTokenHasSendsNothing) {
    // The first two would end a header line and begin another. The rest hold a space, a control
    // character, padding with nothing before it, and a comma.
    const char* tokens[] = {"abc\r\nX-Injected: 1", "abc\nX: y", "abc def", "abc\x7f", "=", "a,b"};
    start(false);
    enqueue(photo("a.jpg"), "A");
    for (const char* bad : tokens) {
        SCOPED_TRACE(bad);
        clock.waits.clear();
        engine->setTokenOverride(std::string(bad));
        // The clock stands still, so without this call the job would sit out the back-off from the
        // previous token.
        engine->retry();
        ASSERT_TRUE(test::waitFor([&] { return clock.waits.size() == 1 && engine->running().empty(); }, 30000));
        EXPECT_EQ(engine->lastError(), "Phiên đăng nhập hết hạn — đăng nhập lại để tiếp tục tải ảnh");
        // The service's record spans the whole loop, so an empty list after the last token covers
        // all of them.
        EXPECT_TRUE(service.requests("POST", "/v1/gallery/" + album + "/add").empty());
    }
    // The same job goes up with a good token, which shows that the refusals kept it in the queue.
    engine->setTokenOverride(token);
    engine->retry();
    ASSERT_TRUE(settle());
    EXPECT_EQ(engine->sent().at(album), 1);
}

}  // namespace
}  // namespace velmora::test
