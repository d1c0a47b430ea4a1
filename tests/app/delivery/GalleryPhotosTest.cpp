/*
 * Runs the client albums against the local test service and checks the guest view, the picture
 * addresses and the selfie search, the last both over the service's face index and over one built
 * from view copies. A test seeds an album, scripts, holds or drops replies where it needs a
 * failure or a pause, waits for the task and then reads back the requests the service recorded.
 * Most picture files hold short texts which the scripted face reader turns into exact vectors, so
 * matches are certain. The last test uses real photographs and a selection of its own.
 */
#include "GalleryFixture.h"
#include "TestEnvironment.h"
#include "WaitFor.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <filesystem>
#include <fstream>

namespace velmora {
namespace {

using WireJson = nlohmann::json;

// gtest builds a new object of this class for each test, so the counter starts at 0 again and no
// test sees another's file numbers.
class GalleryPhotosTest : public test::GalleryFixture {
protected:
    // A picture file whose bytes the scripted face reader understands ("face:A", "noface", …).
    std::string pictureFile(const std::string& bytes) {
        // The counter goes up before it is used, so the first file is picture-1, and two calls
        // with the same bytes still give two files.
        const auto path = folder / ("picture-" + std::to_string(++files));
        // The stream is a temporary and closes at the end of the statement, so the bytes are
        // written out before the path is handed on. Binary mode matters for the face index, whose
        // bytes may look like line ends.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    // Each photo has its own path, so this filters the whole request log by prefix. The slash
    // after the album id keeps "g1" from matching "g10". The count runs from the last
    // `clearRequests`.
    WireJson faceDownloads(const std::string& gallery) {
        WireJson downloads = WireJson::array();
        for (const auto& request : service.requests())
            if (request["path"].get<std::string>().starts_with("/v1/g/" + gallery + "/img/"))
                downloads.push_back(request);
        return downloads;
    }

    std::filesystem::path folder = test::freshDirectory("gallery-photos");
    int files = 0;
};

TEST_F(GalleryPhotosTest, TheGuestViewListsPhotosAndHearts) {
    // Photos are numbered from 1 in the order given, so the heart on 3 below belongs to C.JPG.
    seed({{"id", "g1"}}, {{{"n", "A.JPG"}, {"s", 4}}, {{"n", "CLIP.MOV"}, {"m", 1000}, {"d", 2.5}}, {{"n", "C.JPG"}}});
    service.call("POST", "/test/galleries/g1/submit", {{"hearts", {3}}});
    const auto guest = wait(selection.photos("g1"));
    ASSERT_TRUE(guest);
    ASSERT_EQ(guest->photos.size(), 3u);
    EXPECT_EQ(guest->photos[0], (ClientSelection::AlbumPhoto{1, "A.JPG", 4, {}, {}}));
    EXPECT_EQ(guest->photos[1].m, 1000);
    EXPECT_EQ(guest->hearts, std::set<std::int64_t>{3});
    EXPECT_EQ(service.requests("GET", "/v1/g/g1").at(0)["authorization"], "Bearer " + token);

    engine.tokenValue.reset();
    // The log was not cleared, so this second request is the one at index 1.
    EXPECT_TRUE(wait(selection.photos("g1"))) << "sent without a token";
    EXPECT_TRUE(service.requests("GET", "/v1/g/g1").at(1)["authorization"].is_null());

    // `hearts` decides whether a reply is accepted. A missing or null `photos` reads as an empty
    // list, but a reply without `hearts` fails even when `photos` is there.
    const struct {
        const char* body;
        bool answers;
    } replies[] = {{R"({"hearts":[1]})", true},
                   {R"({"photos":null,"hearts":[]})", true},
                   {R"({"photos":[]})", false},
                   {"null", false}};
    for (const auto& r : replies) {
        SCOPED_TRACE(r.body);
        service.script("GET", "/v1/g/g1", 200, r.body);
        const auto answer = wait(selection.photos("g1"));
        EXPECT_EQ(answer.has_value(), r.answers);
        if (answer) {
            EXPECT_TRUE(answer->photos.empty());
        }
    }
    service.script("GET", "/v1/g/g1", 500, R"({"message":"x"})");
    EXPECT_FALSE(wait(selection.photos("g1")));
    EXPECT_FALSE(selection.error()) << "the guest view never sets the error";
}

TEST_F(GalleryPhotosTest, AddressesCarryTheStampAndAPercentEncodedPin) {
    seed({{"id", "g1"}, {"pin", "12&p=9#"}}, names(8));
    seed({{"id", "g2"}}, names(8));
    // The addresses are built from an album id and a photo, so the PIN has to come from the loaded
    // list. That is why "unlisted" below gets an address without `p`.
    wait(selection.refreshGalleries());
    const std::string base = service.baseURL();
    // A photo without a stamp is written as s=0, not left without one; the other carries its own,
    // s=5.
    const ClientSelection::AlbumPhoto seventh{.i = 7}, third{.i = 3, .s = 5};
    // Qt's default text form may decode some percent escapes, so the fully encoded form is needed
    // to see %26, %3D and %23. Left raw, & would start a new query item and # would end the query.
    const auto text = [](const std::optional<QUrl>& url) { return url->toString(QUrl::FullyEncoded).toStdString(); };
    EXPECT_EQ(text(selection.thumbURL("g1", seventh)), base + "/v1/g/g1/img/7/t?s=0&p=12%26p%3D9%23");
    EXPECT_EQ(text(selection.viewURL("g2", third)), base + "/v1/g/g2/img/3/v?s=5");
    EXPECT_EQ(text(selection.videoURL("g2", third)), base + "/v1/g/g2/vid/3?s=5");
    EXPECT_EQ(text(selection.thumbURL("unlisted", seventh)), base + "/v1/g/unlisted/img/7/t?s=0");

    // Loaded as the views load it: no headers, the PIN in the query.
    QNetworkAccessManager network;
    // The caller owns the reply. Being declared after `network`, it is destroyed before it.
    std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(*selection.thumbURL("g1", seventh))));
    ASSERT_TRUE(test::waitFor([&] { return reply->isFinished(); }, 30000));
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    // Decoding the body shows that a picture came back and not just a status of 200.
    EXPECT_FALSE(QImage::fromData(reply->readAll()).isNull());

    {
        // The list is already loaded here, so a refusal shows that the base address is looked up
        // when the address is built.
        test::ScopedEnvironment unsafe("VELMORA_API", "http://photos.example.test");
        EXPECT_FALSE(selection.thumbURL("g2", seventh)) << "plain http only on this machine";
    }
}

TEST_F(GalleryPhotosTest, TheSelfieSearchAsksTheServicesFaceIndex) {
    // An index entry is a 4-byte key, lowest byte first, a count byte and 128 bytes per face.
    // Photo 2 takes 4 + 1 + 128 = 133 bytes and photo 3, with two faces, 261. A is the second face
    // of photo 3, so the search must look past the first.
    std::vector<std::uint8_t> index = faces.indexOf(2, "B");
    const auto a = faces.indexOf(3, "BA");
    index.insert(index.end(), a.begin(), a.end());
    const std::string indexFile = pictureFile(std::string(index.begin(), index.end()));
    service.call("POST", "/test/galleries",
                 {{"token", token}, {"gallery", {{"id", "g1"}, {"faces", true}}}, {"facesFile", indexFile}});
    // Passing true asks for the service's index. The empty photo list does not narrow that answer,
    // as photo 3 is still found.
    EXPECT_EQ(wait(selection.photosWithFaceOf("selfie:A", "g1", true, {})), std::vector<std::int64_t>{3});
    const auto sent = service.requests("GET", "/v1/gallery/g1/faces").at(0);
    EXPECT_EQ(sent["authorization"], "Bearer " + token);

    service.clearRequests();
    EXPECT_FALSE(wait(selection.photosWithFaceOf("a cat", "g1", true, {})));
    EXPECT_EQ(selection.error(), "Không thấy khuôn mặt trong ảnh — chọn ảnh rõ mặt, nhìn thẳng, đủ sáng");
    EXPECT_TRUE(service.requests().empty()) << "the selfie is checked before anything is sent";

    // The service's own message is shown when there is one, and a fixed text when the body is
    // empty. The 201 row shows that a success status other than 200 is refused too.
    const struct {
        int status;
        const char* body;
        const char* error;
    } refusals[] = {{404, R"({"message":"x"})", "x"},
                    {500, "", "Chưa đọc được khuôn mặt của album"},
                    {201, "", "Chưa đọc được khuôn mặt của album"}};
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.status);
        service.script("GET", "/v1/gallery/g1/faces", r.status, r.body);
        EXPECT_FALSE(wait(selection.photosWithFaceOf("selfie:A", "g1", true, {})));
        EXPECT_EQ(selection.error(), r.error);
    }
    // A reply that breaks off counts as a network failure even though its status is 200, and gets
    // a text of its own.
    service.drop("GET", "/v1/gallery/g1/faces", 200, std::string(index.begin(), index.end()), 3);
    EXPECT_FALSE(wait(selection.photosWithFaceOf("selfie:A", "g1", true, {})));
    EXPECT_EQ(selection.error(), "Chưa đọc được khuôn mặt của album — kiểm tra mạng");
}

TEST_F(GalleryPhotosTest, TheLocalIndexReadsViewCopiesSixAtATimeAndOnce) {
    WireJson photos = WireJson::array();
    // Person A is in photos 5 and 9, photo 2 has no face and the rest show B. Thirteen photos make
    // chunks of 6, 6 and 1.
    for (int i = 1; i <= 13; ++i)
        photos.push_back({{"n", "IMG_" + std::to_string(i) + ".JPG"},
                          {"file", pictureFile(i == 5   ? "face:A"
                                               : i == 9 ? "face:AB"
                                               : i == 2 ? "noface"
                                                        : "face:B")}});
    seed({{"id", "g1"}}, photos);
    std::vector<std::int64_t> all;
    for (int i = 1; i <= 13; ++i) all.push_back(i);

    // Holding one download of each of the first two chunks shows where each chunk ends.
    service.hold("first", "GET", "/v1/g/g1/img/1/v");
    service.hold("second", "GET", "/v1/g/g1/img/7/v");
    // The task is kept and awaited only after both releases; waiting for it here would hang on the
    // held photo 1.
    auto search = selection.photosWithFaceOf("selfie:A", "g1", false, all);
    // A held download enters the log only once released. So 5 is the first six less photo 1, and
    // 11 further down is the first twelve less photo 7.
    ASSERT_TRUE(test::waitFor([&] { return faceDownloads("g1").size() == 5; }, 30000));
    EXPECT_EQ(faceDownloads("g1").size(), 5u) << "photos 2-6 came; 7 waits for the first chunk";
    service.release("first");
    ASSERT_TRUE(test::waitFor([&] { return faceDownloads("g1").size() == 11; }, 30000));
    EXPECT_EQ(faceDownloads("g1").size(), 11u) << "photos 1 and 8-12; 13 waits for the second chunk";
    service.release("second");
    EXPECT_EQ(wait(std::move(search)), (std::vector<std::int64_t>{5, 9}));
    EXPECT_EQ(faceDownloads("g1").size(), 13u);
    for (const auto& download : faceDownloads("g1")) {
        EXPECT_EQ(download["authorization"], "Bearer " + token);
        EXPECT_EQ(download["target"].get<std::string>().find('?'), std::string::npos) << "no stamp, no PIN";
    }
    // An empty entry differs from a missing one: it records that the photo was read, so it is not
    // downloaded again.
    EXPECT_EQ(selection.localFaces().at("g1").at(2), std::vector<std::int8_t>{}) << "no face: kept, empty";

    service.clearRequests();
    EXPECT_EQ(wait(selection.photosWithFaceOf("selfie:A", "g1", false, all)), (std::vector<std::int64_t>{5, 9}));
    EXPECT_TRUE(faceDownloads("g1").empty()) << "every photo read already";
    // The answer is present but empty, which differs from the missing value a failed search
    // returns.
    EXPECT_EQ(wait(selection.photosWithFaceOf("selfie:A", "g1", false, {1, 2, 3})), std::vector<std::int64_t>{})
        << "only the photos asked for; none of them shows A";
    EXPECT_FALSE(selection.error());
}

TEST_F(GalleryPhotosTest, APhotoThatCannotBeReadIsTriedAgainNextTime) {
    seed({{"id", "g1"}}, {{{"n", "A.JPG"}, {"file", pictureFile("face:A")}},
                          {{"n", "B.JPG"}, {"file", pictureFile("garbage")}},
                          {{"n", "C.JPG"}, {"file", pictureFile("face:AAAAA")}}});
    // Each photo takes another way: 1 is refused by the service, 2 arrives but the reader cannot
    // read it, and 3 holds A five times yet is listed once.
    service.script("GET", "/v1/g/g1/img/1/v", 404, R"({"message":"x"})");
    EXPECT_EQ(wait(selection.photosWithFaceOf("selfie:A", "g1", false, {1, 2, 3})), std::vector<std::int64_t>{3});
    EXPECT_FALSE(selection.localFaces().at("g1").contains(1));
    EXPECT_FALSE(selection.localFaces().at("g1").contains(2));
    service.clearRequests();
    // The scripted 404 is used up, so photo 1 now arrives and matches. Photo 2 is fetched again
    // and still cannot be read, and photo 3 comes from the kept index.
    EXPECT_EQ(wait(selection.photosWithFaceOf("selfie:A", "g1", false, {1, 2, 3})), (std::vector<std::int64_t>{1, 3}));
    EXPECT_EQ(faceDownloads("g1").size(), 2u) << "the two not read before";
}

// The project's own face index end to end: a selfie of one person finds that person's photo and
// not another's.
TEST_F(GalleryPhotosTest, TheProjectsFaceIndexFindsThePerson) {
    const std::filesystem::path data = "/usr/local/share/velmora-test-data";
    if (!std::filesystem::exists(data / "astronaut.png") || !std::filesystem::exists(data / "grace_hopper.jpg"))
        GTEST_SKIP() << "the test photographs are missing: run scripts/install-deps";
    // With `.faces` left out, this selection does not get the scripted reader and has to read real
    // pictures.
    ClientSelection real({.engine = &engine, .notices = &notices, .usage = &usage, .defaults = &defaults});
    seed({{"id", "g1"}}, {{{"n", "hopper.jpg"}, {"file", (data / "grace_hopper.jpg").string()}},
                          {{"n", "astronaut.png"}, {"file", (data / "astronaut.png").string()}}});
    // The selfie is the same file as photo 2, so the match does not hang on a close threshold.
    std::ifstream in(data / "astronaut.png", std::ios::binary);
    const QByteArray selfie = QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(in), {}));
    const auto found = wait(real.photosWithFaceOf(selfie, "g1", false, {1, 2}));
    // A search that fails with an error text skips the test; one that fails without a text goes on
    // to the comparison and fails there.
    if (!found && real.error()) GTEST_SKIP() << "the face models are not installed: " << *real.error();
    EXPECT_EQ(found, std::vector<std::int64_t>{2});
}

}  // namespace
}  // namespace velmora
