// The gallery passes against the local test service: watermarked previews in batches, their
// throttle, and the face data.
#include "GalleryFixture.h"
#include "LiveShareFixture.h"

#include "WaitFor.h"
#include "delivery/ClientSelection.h"
#include "service/Studio.h"

#include <QImage>

#include <algorithm>

namespace velmora {
namespace {

using testing::ElementsAre;

// Faces by a pixel of the picture: every view has one face, its first byte the red of the top
// left corner, so a record can be traced to its photo.
class CornerFaces : public FaceReader {
public:
    std::optional<std::vector<float>> selfie(std::span<const std::uint8_t>) override { return std::nullopt; }
    std::optional<std::vector<std::int8_t>> vectors(std::span<const std::uint8_t> jpeg) override {
        const QImage image = QImage::fromData(jpeg.data(), int(jpeg.size()));
        if (image.isNull()) return std::nullopt;
        return std::vector<std::int8_t>(128, 1);
    }
    bool offered() override { return isOffered; }
    bool isOffered = true;
};

class LiveSharePreviewsTest : public test::LiveShareFixture {
protected:
    void SetUp() override {
        LiveShareFixture::SetUp();
        album =
            service.call("POST", "/test/uploads/albums", {{"token", token}, {"requests", true}, {"faces", true}})["id"];
        link.tokenValue = token;
        clientAlbums = std::make_unique<ClientSelection>(ClientSelection::Dependencies{.engine = &link});
        engine = std::make_unique<LiveShare>(
            LiveShare::Dependencies{queueFile(), temporary(), &clock, [] {}, {}, clientAlbums.get(), &studio, &faces});
        engine->setTokenOverride(token);
    }
    void TearDown() override { engine.reset(); }

    void features(bool on) {
        service.call("POST", "/test/uploads/albums/" + album + "/features", {{"requests", on}, {"faces", on}});
    }
    // Sends `count` photos of that size to the album and waits until the service holds them. They
    // go up while the guest features are off, so only the passes give them previews and face data.
    // `count` photos sent before the album had guest features; the first is `width` x `height`,
    // the rest small, as a test looks at no preview but the first one's.
    void fill(int count, int width = 640, int height = 480) {
        features(false);
        for (int n = 1; n <= count; ++n)
            enqueue(photo("IMG_" + std::to_string(n) + ".jpg", n == 1 ? width : 640, n == 1 ? height : 480),
                    "P" + std::to_string(n));
        ASSERT_TRUE(settle(120000));
        ASSERT_EQ(stored(album)["items"].size(), std::size_t(count));
        features(true);
    }
    std::vector<nlohmann::json> items() {
        std::vector<nlohmann::json> all;
        const nlohmann::json held = stored(album);
        for (const auto& item : held["items"]) all.push_back(item);
        return all;
    }
    std::size_t galleryReads() { return service.requests("GET", "/v1/gallery/" + album).size(); }

    Studio studio;
    CornerFaces faces;
    test::RecordingEngine link;  // the client albums' token: the guest view of the preview pass
    std::unique_ptr<ClientSelection> clientAlbums;
};

TEST_F(LiveSharePreviewsTest, ThirteenPhotosGoInBatchesOfSixAndEndWithWmdone) {
    fill(13, 2048, 1365);
    std::vector<std::pair<int, int>> progress;
    QObject::connect(engine.get(), &LiveShare::passProgressChanged, [&](const QString&) {
        const auto& making = engine->previewMaking();
        if (const auto entry = making.find(album); entry != making.end())
            progress.emplace_back(entry->second.done, entry->second.total);
    });
    engine->makePreviews(album, true);
    ASSERT_TRUE(test::waitFor([&] { return !engine->passRunning(album); }, 60000));
    EXPECT_THAT(progress, ElementsAre(std::pair{0, 13}, std::pair{6, 13}, std::pair{12, 13}, std::pair{13, 13}));
    const nlohmann::json done = stored(album)["wmdone"];
    std::vector<std::size_t> sizes;
    for (const auto& body : done) {
        EXPECT_EQ(body["v"], 2);
        sizes.push_back(body["i"].size());
    }
    EXPECT_THAT(sizes, ElementsAre(6u, 6u, 1u));
    for (const auto& item : items()) EXPECT_EQ(item.value("wm", 0), 1) << item["i"];

    // The preview of a 2048 x 1365 view: same size, the footer band darkening its bottom right.
    const auto all = items();
    const auto large = std::find_if(all.begin(), all.end(), [](const auto& item) { return item["w"] == 2048; });
    ASSERT_NE(large, all.end());
    const std::string index = std::to_string((*large)["i"].get<long long>());
    const QImage view = QImage::fromData(QByteArray::fromStdString(blob(album + "/" + index + "/v")));
    const QImage preview = QImage::fromData(QByteArray::fromStdString(blob(album + "/" + index + "/w")));
    ASSERT_FALSE(preview.isNull());
    EXPECT_EQ(preview.size(), QSize(2048, 1365));
    const auto brightness = [](const QImage& image, int x, int y) { return qGray(image.pixel(x, y)); };
    EXPECT_LT(brightness(preview, 2038, 1355), 0.6 * brightness(view, 2038, 1355)) << "inside the band";
    EXPECT_GT(brightness(preview, 2038, 1365 - 102 - 30), 0.8 * brightness(view, 2038, 1365 - 102 - 30))
        << "above the band";
    EXPECT_LT(brightness(preview, 10, 1355) - brightness(view, 10, 1355), 60) << "left of the band";

    // Everything marked: a later pass sends nothing.
    engine->makePreviews(album, true);
    ASSERT_TRUE(test::waitFor([&] { return galleryReads() == 2 && !engine->passRunning(album); }, 30000));
    EXPECT_EQ(service.requests("POST", "/v1/gallery/" + album + "/wm").size(), 3u);
}

TEST_F(LiveSharePreviewsTest, APhotoSentToAnAlbumWithGuestFeaturesTakesItsFaceDataThenItsPreviewAtOnce) {
    enqueue(photo("IMG_1.jpg", 640, 480), "P1");
    ASSERT_TRUE(settle(120000));
    ASSERT_TRUE(test::waitFor(
        [&] {
            const auto all = items();
            return all.size() == 1 && all[0].value("wm", 0) == 1 && all[0].value("fx", 0) == 1;
        },
        60000));
    EXPECT_EQ(galleryReads(), 0u) << "no pass ran";
    const nlohmann::json requests = service.requests();
    std::vector<std::string> order;
    for (const auto& request : requests) {
        const std::string path = request["path"];
        if (path.ends_with("/facedata") || path.ends_with("/wmdone")) order.push_back(path.substr(path.rfind('/') + 1));
    }
    EXPECT_THAT(order, ElementsAre("facedata", "wmdone"));
    EXPECT_EQ(stored(album)["wmdone"][0]["i"], nlohmann::json::array({1}));
    EXPECT_FALSE(QImage::fromData(QByteArray::fromStdString(blob(album + "/1/w"))).isNull());
}

TEST_F(LiveSharePreviewsTest, AnUnforcedPassStartsAtMostEverySixHundredSeconds) {
    fill(1);
    engine->makePreviews(album, true);  // marks the photo, so the passes below only ask
    ASSERT_TRUE(test::waitFor([&] { return galleryReads() == 1 && !engine->passRunning(album); }, 30000));
    service.clearRequests();
    clock.advance(LiveShare::kPassInterval);
    const struct {
        double after;
        bool force;
        std::size_t reads;
    } steps[] = {{0, false, 1}, {599, false, 1}, {1, false, 2}, {0, true, 3}};
    for (const auto& step : steps) {
        clock.advance(step.after);
        engine->makePreviews(album, step.force);
        ASSERT_TRUE(test::waitFor([&] { return galleryReads() == step.reads; }, 30000)) << step.after;
        // A gallery with a pass running ignores every call: the next step waits for its end.
        ASSERT_TRUE(test::waitFor([&] { return !engine->passRunning(album); }, 30000));
    }
}

TEST_F(LiveSharePreviewsTest, FaceDataGoesInBatchesOfEightAndNotWhileTheModelsAreMissing) {
    fill(9);
    faces.isOffered = false;
    engine->indexFaces(album, true);
    EXPECT_EQ(galleryReads(), 0u);
    faces.isOffered = true;
    engine->indexFaces(album, true);
    ASSERT_TRUE(test::waitFor(
        [&] {
            const auto all = items();
            return std::all_of(all.begin(), all.end(), [](const auto& item) { return item.value("fx", 0) == 1; });
        },
        60000));
    // The service stores the records before it logs their request: the pass has its last reply,
    // and so the log has the request, once the pass ends.
    ASSERT_TRUE(test::waitFor([&] { return !engine->passRunning(album); }, 30000));
    EXPECT_EQ(service.requests("POST", "/v1/gallery/" + album + "/facedata").size(), 2u);
    EXPECT_EQ(items()[0]["face"], QByteArray(128, 1).toBase64().toStdString());
}

}  // namespace
}  // namespace velmora
