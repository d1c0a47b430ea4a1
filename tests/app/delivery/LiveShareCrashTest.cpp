// The queue survives kill -9: children end themselves at chosen points, and a fresh engine on the
// same folder finishes the work. Each engine queues only the photos it does not find queued
// already, so a job the file forgot is never queued again: every photo must reach the service
// exactly once. The parent starts no thread before the last child has ended.
#include "../library/ChildProcess.h"
#include "LiveShareFixture.h"

#include "delivery/WebCopies.h"
#include "util/FileIO.h"

#include <httplib.h>

#include <QTimer>

#include <map>

namespace velmora::test {
namespace {

constexpr int kPhotos = 50;

class LiveShareCrashTest : public LiveShareFixture {
protected:
    // An engine in a child that queues the photos it has not seen queued and ends itself when
    // `killAt` says so.
    ChildEnd child(const std::function<bool(std::string_view)>& killAt) {
        return runInChild([&] {
            LiveShare engine(LiveShare::Dependencies{queueFile(), temporary(), &clock, [] {},
                                                     [&](std::string_view point) {
                                                         if (killAt(point)) killSelf();
                                                     }});
            queueUnseen(engine);
            engine.setTokenOverride(token);
            (void)QTest::qWaitFor([] { return false; }, 60000);
            return 3;  // never killed
        });
    }
    // Every photo whose stem the stored queue does not hold: a stem is stored with its job, so a
    // photo once stored as queued is never queued by this test again, and the engines must keep it.
    void queueUnseen(LiveShare& engine) {
        const auto found = engine.stems().find(album);
        for (std::size_t i = 0; i < files.size(); ++i) {
            const std::string name = files[i].filename().string();
            if (found != engine.stems().end() && found->second.contains(uploadStem(name))) continue;
            engine.enqueue(files[i], name, uid(i), album, {.temp = isTemp(i), .checked = true});
        }
    }
    static std::string uid(std::size_t i) { return "PHOTO-" + std::to_string(i); }
    static bool isTemp(std::size_t i) { return i % 5 == 0; }

    std::vector<std::filesystem::path> files;
};

TEST_F(LiveShareCrashTest, FiftyPhotosSurviveKillsAfterASaveMidPutAndAfterDone) {
    for (int i = 0; i < kPhotos; ++i)
        files.push_back(
            photo("IMG_" + std::to_string(1000 + i) + ".jpg", 320 + i, 240, isTemp(i) ? temporary() : folder));
    std::vector<WebCopy> expected;
    for (const auto& file : files) expected.push_back(*WebCopies::make(file));

    // 1. Right after the first enqueue's save reached the disk.
    const ChildEnd saved = child([](std::string_view point) { return point == "saved"; });
    EXPECT_TRUE(saved.killed);
    ASSERT_TRUE(decodeQueueFile(*files::read(queueFile())));

    // 2. In the middle of a PUT: the service holds the view copy of the album's fifth photo.
    service.hold("mid", "PUT", "/storage/" + album + "/5/v");
    std::unique_ptr<QTimer> poll;
    const ChildEnd midPut = child([&](std::string_view point) {
        if (point != "put /storage/" + album + "/5/v" || poll) return false;
        // Ends once the request is at the service, waiting there.
        poll = std::make_unique<QTimer>();
        QObject::connect(poll.get(), &QTimer::timeout, [&] {
            httplib::Client client("127.0.0.1", service.port());
            const auto held = client.Get("/test/held");
            if (held && held->body.find("mid") != std::string::npos) killSelf();
        });
        poll->start(10);
        return false;
    });
    EXPECT_TRUE(midPut.killed);
    service.release("mid");

    // 3. After "done" confirmed a photo, before the success was saved.
    const ChildEnd done = child([](std::string_view point) { return point == "done"; });
    EXPECT_TRUE(done.killed);
    const auto before = decodeQueueFile(*files::read(queueFile()));
    ASSERT_TRUE(before);
    EXPECT_FALSE(before->queue.empty());

    // A fresh engine on the same folder finishes the work.
    start(false);
    queueUnseen(*engine);
    engine->setTokenOverride(token);
    ASSERT_TRUE(settle(120000));
    EXPECT_TRUE(engine->queue().empty());
    EXPECT_EQ(engine->sent().at(album), kPhotos);
    engine->flush();

    const auto held = stored(album);
    std::map<std::string, int> copies;  // items per uid: none lost, none doubled
    for (const auto& item : held["items"]) {
        EXPECT_TRUE(item["complete"].get<bool>());
        ++copies[item["uid"].get<std::string>()];
    }
    for (int i = 0; i < kPhotos; ++i) EXPECT_EQ(copies[uid(std::size_t(i))], 1) << uid(std::size_t(i));
    EXPECT_EQ(held["items"].size(), std::size_t(kPhotos));
    for (const auto& item : held["items"]) {
        const std::string id = item["uid"];
        const std::size_t i = std::stoul(id.substr(6));
        const std::string prefix = album + "/" + std::to_string(item["i"].get<long long>());
        EXPECT_EQ(blob(prefix + "/t"), expected[i].thumb.toStdString()) << id;
        EXPECT_EQ(blob(prefix + "/v"), expected[i].view.toStdString()) << id;
        if (isTemp(i)) {
            EXPECT_FALSE(std::filesystem::exists(files[i])) << id;
        }
    }
    EXPECT_TRUE(std::filesystem::is_empty(temporary()));
    const auto after = decodeQueueFile(*files::read(queueFile()));
    ASSERT_TRUE(after);
    EXPECT_TRUE(after->queue.empty());
    EXPECT_EQ(after->sent.at(album), kPhotos);
}

}  // namespace
}  // namespace velmora::test
