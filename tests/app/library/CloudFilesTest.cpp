// Picked files for a cloud album: which go, in which order, and the name conflicts that wait for
// the photographer across a restart. The engine has no token here, so what it queues stays queued.
#include "TestEnvironment.h"
#include "delivery/ClientSelection.h"
#include "delivery/LiveShare.h"
#include "library/CloudAlbumUploads.h"
#include "util/UserDefaults.h"

#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// Stands in for the upload engine where the album selection needs one. It answers with nothing and
// ignores each request, so no test reaches a network through it.
class NoToken : public UploadEngineLink {
public:
    std::optional<std::string> token() override { return std::nullopt; }
    std::map<std::string, QDateTime> lastUpload() override { return {}; }
    void indexFaces(const std::string&, bool) override {}
    void makePreviews(const std::string&, bool) override {}
    void forgetPrint(const std::string&) override {}
};

class CloudFilesTest : public testing::Test {
protected:
    // The engine is given this folder as its place for temporary copies, and files written under
    // it count as the app's own.
    void SetUp() override { fs::create_directories(folder / "tmp"); }
    // Conflicts are kept in the user defaults, so they would outlive the test if the key stayed.
    void TearDown() override { defaults.remove(CloudConflictStore::kKey); }

    fs::path write(const std::string& relative, const std::string& content = "x") {
        const fs::path file = folder / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
        return file;
    }
    // Each call gives a new object over the same engine, albums and defaults. Dropping one and
    // asking for another is how a test plays a restart: what the new one knows about conflicts
    // must come from the store.
    std::unique_ptr<CloudAlbumUploads> uploads() {
        return std::make_unique<CloudAlbumUploads>(CloudAlbumUploads::Dependencies{
            engine, albums, defaults, [this](std::string text) { told.push_back(std::move(text)); }});
    }
    template <class T>
    T await(QCoro::Task<T> task) {
        // Runs the event loop until the task ends, so a test can use its result in plain sequence.
        return QCoro::waitFor(std::move(task));
    }
    void await(QCoro::Task<> task) { QCoro::waitFor(std::move(task)); }
    std::vector<std::string> names(const std::vector<CloudFile>& files) {
        std::vector<std::string> all;
        for (const CloudFile& file : files) all.push_back(file.name);
        return all;
    }

    // Members are built in this order. The folder comes before the engine, which takes its paths
    // from it, and the link before the album selection, which keeps a pointer to it.
    fs::path folder = test::freshDirectory("cloud-files");
    UserDefaults defaults{"cloud-files-" + Uuid::random().string()};
    LiveShare engine{{folder / "nimbra-queue.json", folder / "tmp", nullptr, [] {}, {}}};
    NoToken link;
    ClientSelection albums{ClientSelection::Dependencies{.engine = &link}};
    std::vector<std::string> told;
};

TEST_F(CloudFilesTest, PickedFilesAreSortedAsNumbersWithHiddenFilesAndRawTwinsLeftOut) {
    for (const char* name : {"Pick/IMG_1.CR2", "Pick/IMG_1.JPG", "Pick/IMG_10.JPG", "Pick/IMG_2.JPG", "Pick/.x.jpg",
                             "Pick/clip.MOV", "Pick/notes.txt", "Pick/.hidden/IMG_3.JPG"})
        write(name);
    const auto files = await(uploads()->prepare({folder / "Pick"}));
    // IMG_1.CR2 gives way to the JPG of the same name, and IMG_10 follows IMG_2 because the digits
    // compare as a number. The lower-case clip.MOV comes first, so case does not decide the order.
    EXPECT_THAT(names(files), ElementsAre("clip.MOV", "IMG_1.JPG", "IMG_2.JPG", "IMG_10.JPG"));
    EXPECT_EQ(files[1].hash, LiveShare::fingerprint(folder / "Pick" / "IMG_1.JPG"));
    EXPECT_FALSE(files[1].temp);
    EXPECT_TRUE(told.empty());
}

TEST_F(CloudFilesTest, AVideoOverFiveGigabytesIsLeftOutAndSaidSo) {
    const fs::path large = write("Videos/large.mp4"), edge = write("Videos/edge.mp4");
    // Five times 1024 cubed is 5,368,709,120 bytes. This file is one byte over that limit, the
    // next one exactly on it.
    fs::resize_file(large, 5'368'709'121);  // sparse: no disk is used
    fs::resize_file(edge, 5'368'709'120);
    const auto files = await(uploads()->prepare({folder / "Videos"}));
    EXPECT_THAT(names(files), ElementsAre("edge.mp4")) << "exactly 5 GiB stays";
    EXPECT_THAT(told, ElementsAre("Bỏ qua 1 video lớn hơn 5 GB"));
    told.clear();
    EXPECT_TRUE(await(uploads()->prepare({large})).empty());
    // With its only file left out the pick is empty, so both messages appear, the one about the
    // empty pick first.
    EXPECT_THAT(told, ElementsAre("Không có ảnh nào để tải lên", "Bỏ qua 1 video lớn hơn 5 GB"));
}

TEST_F(CloudFilesTest, AnUntitledAlbumIsNamedByItsDate) {
    EXPECT_EQ(cloudfiles::defaultAlbumName(QDateTime(QDate(2025, 3, 5), QTime(14, 30))), "Album 05-03-2025 14h30");
}

TEST_F(CloudFilesTest, AConflictSurvivesARestartAndResolvingReplacesTheOldPhotoUnderItsUid) {
    // Each pick meets the album differently. IMG_7 matches by name, ignoring case and extension,
    // but has another fingerprint; IMG_8 is already there with the same one; IMG_9 has no
    // namesake; IMG_6 matches an entry without a fingerprint, which cannot prove the photos equal.
    const fs::path seven = write("Pick/IMG_7.jpg", "new seven"), eight = write("Pick/IMG_8.JPG", "eight"),
                   nine = write("Pick/IMG_9.JPG", "nine"), gone = write("Pick/IMG_6.JPG", "six");
    auto first = uploads();
    const auto files = await(first->prepare({seven, eight, nine, gone}));
    const std::vector<gallery::AlbumFile> album{{1, "img_7.heic", "OLD-7", "another"},
                                                {2, "IMG_8.JPG", "OLD-8", LiveShare::fingerprint(eight)},
                                                {3, "IMG_6.JPG", "OLD-6", std::nullopt}};
    const auto result = await(first->add("g1", false, files, album));
    // One file is queued (IMG_9), one is already in the album (IMG_8) and two wait as conflicts
    // (IMG_7 and IMG_6).
    EXPECT_EQ(result, (CloudAlbumUploads::AddResult{1, 1, 2}));
    ASSERT_EQ(engine.queue().size(), 1u);
    EXPECT_EQ(engine.queue()[0].name, "IMG_9.JPG");
    // A new photo gets a uid of its own, and comparing it with its upper-case form shows that it
    // holds no lower-case letters.
    EXPECT_EQ(engine.queue()[0].uid, QString::fromStdString(engine.queue()[0].uid).toUpper().toStdString());
    EXPECT_FALSE(engine.queue()[0].isReplace());

    fs::remove(gone);  // a pick deleted before the next start leaves with its conflict
    // The first object goes before the second is made, so nothing but the saved store carries the
    // conflicts across.
    first.reset();
    auto second = uploads();
    ASSERT_EQ(second->conflicts().conflicts().count("g1"), 1u);
    ASSERT_EQ(second->conflicts().conflicts().at("g1").size(), 1u);
    EXPECT_EQ(second->conflicts().conflicts().at("g1")[0].old.uid, "OLD-7");

    await(second->resolve("g1", false, {seven}));
    EXPECT_TRUE(second->conflicts().conflicts().empty());
    ASSERT_EQ(engine.queue().size(), 2u);
    // The replacement takes over the uid of the album's old photo instead of getting a new one.
    // The entry queued earlier for IMG_9 keeps its place before it.
    EXPECT_EQ(engine.queue()[1].uid, "OLD-7");
    EXPECT_TRUE(engine.queue()[1].isReplace());
    EXPECT_EQ(uploads()->conflicts().conflicts().count("g1"), 0u) << "the store was saved";
}

TEST_F(CloudFilesTest, OnlyTheAppsOwnTemporaryCopiesAreEverDeleted) {
    const fs::path outside = write("Pick/IMG_5.JPG"), inside = write("tmp/IMG_5.JPG");
    // Both entries are marked as temporary, so the mark alone does not allow deletion. Only the
    // file inside the engine's temporary folder goes.
    uploads()->discard({{outside, "IMG_5.JPG", true, std::nullopt}, {inside, "IMG_5.JPG", true, std::nullopt}});
    EXPECT_TRUE(fs::exists(outside)) << "a path read back from the store that lies elsewhere";
    EXPECT_FALSE(fs::exists(inside));
}

}  // namespace
}  // namespace velmora
