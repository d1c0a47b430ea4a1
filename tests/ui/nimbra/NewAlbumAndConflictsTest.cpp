/*
 * Drives the new cloud album wizard and the conflict sheet through their QML and checks what
 * reaches the service, the upload queue and the disk. The wizard's preparation step is swapped for
 * one the test controls: held behind one gate per batch, so that the states in between can be
 * checked, or answered at once with a fixed list. Files enter through add or pick and count once
 * batchDone has fired. The conflict fixture extends the wizard's, but records clashes in the
 * library, opens the comparison sheet and collects the uids that get queued. In both parts, a flag
 * on each file separates the app's own copies, which may be deleted, from the user's files, which
 * must stay.
 */
#include "NimbraPanelFixture.h"
#include "library/CloudAlbumUploads.h"
#include "library/Desktop.h"
#include "library/Library.h"
#include "library/Uploads.h"
#include "nimbra/ConflictCompareState.h"
#include "nimbra/NewCloudAlbumState.h"

#include <gtest/gtest.h>

#include <QFuture>
#include <QPromise>
#include <QQuickItem>
#include <QSignalSpy>

#include <qcoro/qcorofuture.h>

#include <deque>
#include <fstream>
#include <memory>

namespace velmora::test {
namespace {

using ui::ConflictCompareState;
using ui::NewCloudAlbumState;

// The default bytes cannot be decoded as a picture; these tests go by names and by whether a file
// exists.
void writeFile(const std::filesystem::path& file, const std::string& bytes = "not a real picture") {
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete when the
    // function returns.
    std::ofstream(file, std::ios::binary) << bytes;
}

// The library's preparation, once the test lets it go on.
QCoro::Task<std::vector<CloudFile>> preparedWhenLetGo(QPointer<Library> library,
                                                      std::vector<std::filesystem::path> paths, QFuture<void> gate) {
    // The parameters are taken by value because the coroutine is suspended here while its caller
    // goes on; references could dangle by the time the gate opens.
    co_await gate;
    // The library may be destroyed while the gate is shut. The QPointer is then null and the batch
    // comes out empty.
    if (!library) co_return {};
    co_return co_await library->uploads()->cloudUploads().prepare(std::move(paths));
}

// Never suspends on anything, so batchDone can fire before add or pick returns. Tests that use it
// look at the spy's count before they wait.
QCoro::Task<std::vector<CloudFile>> preparedAs(std::vector<CloudFile> files) { co_return files; }

// A chooser that records what it was asked and answers with the files it was given.
class ChoosingDesktop final : public Desktop {
public:
    explicit ChoosingDesktop(std::vector<std::filesystem::path> answer) : m_answer(std::move(answer)) {}
    void chooseFilesOrFolders(const FileChoice& choice, std::function<void(Chosen)> done) override {
        asked.push_back(choice);
        // Answers before returning, so a test can look at `asked` straight after pick().
        done(m_answer);
    }
    void reveal(const std::filesystem::path&) override {}
    std::vector<FileChoice> asked;

private:
    std::vector<std::filesystem::path> m_answer;
};

// A batch whose preparation waits for `letGo`.
struct HeldBatch {
    std::shared_ptr<QPromise<void>> promise = std::make_shared<QPromise<void>>();
    // Started at once, so the future handed out counts as running until letGo finishes it, and
    // whoever awaits it stays suspended until then.
    HeldBatch() { promise->start(); }
    void letGo() { promise->finish(); }
};

class NewAlbumAndConflictsTest : public NimbraPanelFixture {
protected:
    void SetUp() override {
        NimbraPanelFixture::SetUp();
        // `folder` is ready only after the base SetUp, so this path cannot be built any earlier.
        picked = folder / "picked";
    }

    // Finds the wizard's state by its object name in the loaded sheet. The ASSERT inside ends only
    // this method, so callers wrap the call in ASSERT_NO_FATAL_FAILURE and never go on with a null
    // wizard.
    void openWizard() {
        expose(ui);
        ui.load(R"(
            import Velmora.Nimbra
            Item { NewCloudAlbumSheet { id: sheet; objectName: "sheet"; uploads: testLibrary.uploads } })");
        QMetaObject::invokeMethod(ui.object("sheet"), "open");
        ui.settle();
        wizard = qobject_cast<NewCloudAlbumState*>(ui.object("newCloudAlbumState"));
        ASSERT_TRUE(wizard);
        // Each batch waits for the next gate the test hands out.
        wizard->setPrepare([this](std::vector<std::filesystem::path> paths) {
            // One new gate for each call, so gates[0] belongs to the first batch the wizard asks
            // for and gates[1] to the second.
            gates.emplace_back();
            return preparedWhenLetGo(library.get(), std::move(paths), gates.back().promise->future());
        });
    }
    QList<QUrl> urls(const std::vector<std::string>& names) {
        QList<QUrl> list;
        for (const auto& name : names) {
            // The files are really written, so preparation finds something on disk and a test can
            // check later that they are still there.
            writeFile(picked / name);
            list.push_back(QUrl::fromLocalFile(QString::fromStdString((picked / name).string())));
        }
        return list;
    }
    // Opens one gate and waits for that batch to come in. False means that the batch was never
    // asked for or did not finish within 30 seconds.
    bool letGo(std::size_t batch) {
        // Preparation may not have been asked for yet. Batch 1 needs two gates in the list, hence
        // the strict comparison.
        if (!eventually([&] { return gates.size() > batch; })) return false;
        // Listens before the gate opens, so the signal cannot slip by between the two.
        QSignalSpy done(wizard, &NewCloudAlbumState::batchDone);
        gates[batch].letGo();
        return done.wait(30000);
    }

    std::filesystem::path picked;
    QmlHarness ui{QSize(560, 760)};
    NewCloudAlbumState* wizard = nullptr;
    std::deque<HeldBatch> gates;
};

TEST_F(NewAlbumAndConflictsTest, TakesBatchesInDropsLaterDuplicatesAndCreatesWithTheRememberedFlag) {
    ASSERT_NO_FATAL_FAILURE(openWizard());
    EXPECT_EQ(ui.item("wizardHint")->property("text").toString(), QStringLiteral("Chọn ít nhất một ảnh để đi tiếp."));
    EXPECT_FALSE(wizard->canGoOn());

    wizard->add(
        urls({"IMG_1.JPG", "IMG_2.JPG", "IMG_3.JPG", "IMG_4.JPG", "IMG_5.JPG", "IMG_6.JPG", "IMG_7.JPG", "IMG_8.JPG"}));
    // img_1.jpeg has the same stem as IMG_1.JPG once case and extension are ignored. Both files
    // count as being read, 8 + 2 = 10, but only IMG_9.JPG is added in the end, which makes 9
    // files.
    wizard->add(urls({"img_1.jpeg", "IMG_9.JPG"}));
    EXPECT_EQ(wizard->reading(), 10);
    ASSERT_TRUE(letGo(0));
    EXPECT_EQ(wizard->fileCount(), 8);
    EXPECT_EQ(wizard->reading(), 2) << "the second batch is still being read";
    EXPECT_FALSE(wizard->canGoOn());
    // Jumps to the last step while a batch is outstanding, to show that creating is blocked there
    // too and not just moving on from the first step.
    wizard->go(2);
    EXPECT_FALSE(wizard->canCreate()) << "Create waits for every batch";
    wizard->go(0);
    ASSERT_TRUE(letGo(1));
    EXPECT_EQ(wizard->reading(), 0);
    ASSERT_EQ(wizard->fileCount(), 9) << "the stem of IMG_1 came in an earlier batch";
    EXPECT_EQ(wizard->files().back().name, "IMG_9.JPG");
    EXPECT_TRUE(std::filesystem::exists(picked / "img_1.jpeg")) << "a file the user chose is never deleted";

    ui.settle();
    // The strip shows seven thumbnails at most here, and the rest become a number: 9 files are 7
    // thumbnails and 2 extra.
    EXPECT_EQ(ui.item("stripThumbs")->property("count").toInt(), 7);
    EXPECT_TRUE(ui.item("stripExtra")->isVisible());
    EXPECT_EQ(wizard->extraCount(), 2);
    EXPECT_EQ(ui.item("dropChosen")->property("text").toString(), QStringLiteral("✓ 9 ảnh đã chọn · bấm để thêm"));

    wizard->go(1);
    wizard->setName(QStringLiteral("  Cưới An  "));
    // Steps run from 0 to 2, so 5 is brought back to 2.
    wizard->go(5);
    EXPECT_EQ(wizard->step(), 2) << "steps stay in range";
    EXPECT_EQ(wizard->createLabel(), QStringLiteral("Tạo album và gửi 9 ảnh lên"));
    wizard->options()->setUsePin(true);
    wizard->options()->setPin(QStringLiteral("123"));
    EXPECT_FALSE(wizard->canCreate()) << "a PIN of three digits";
    wizard->options()->setPin(QStringLiteral("1234"));
    ASSERT_TRUE(wizard->canCreate());
    // Two signals are watched: createFinished ends the wait, and `created` must have fired exactly
    // once by then.
    QSignalSpy created(wizard, &NewCloudAlbumState::created);
    QSignalSpy finished(wizard, &NewCloudAlbumState::createFinished);
    wizard->create();
    ASSERT_TRUE(finished.wait(30000));
    ASSERT_EQ(created.count(), 1);
    const auto posts = service.requests("POST", "/v1/gallery");
    ASSERT_EQ(posts.size(), 1u);
    const auto body = nlohmann::json::parse(posts[0]["body"].get<std::string>());
    // The test never touches this option, so the value comes from the wizard itself.
    EXPECT_EQ(body["remember"], true);
    EXPECT_EQ(body["title"], "Cưới An") << "trimmed";
}

TEST_F(NewAlbumAndConflictsTest, ClosingWithoutCreatingDeletesOnlyTheAppsCopies) {
    ASSERT_NO_FATAL_FAILURE(openWizard());
    const std::filesystem::path copy = folder / "tmp" / "IMG_1.JPG";
    writeFile(copy);
    writeFile(picked / "IMG_2.JPG");
    // The third field marks a copy made by the app. Closing must delete the first file, which has
    // it set, and leave the second, which is the user's own.
    const std::vector<CloudFile> files{{copy, "IMG_1.JPG", true, std::nullopt},
                                       {picked / "IMG_2.JPG", "IMG_2.JPG", false, std::nullopt}};
    // Takes the place of the gated preparation from openWizard. It ignores the paths it is given,
    // so adding the folder below yields exactly these two files.
    wizard->setPrepare([files](std::vector<std::filesystem::path>) { return preparedAs(files); });
    QSignalSpy done(wizard, &NewCloudAlbumState::batchDone);
    wizard->add({QUrl::fromLocalFile(QString::fromStdString(picked.string()))});
    // wait() only notices signals that come after it is called. The batch may be done already, so
    // the count is checked first.
    ASSERT_TRUE(done.count() > 0 || done.wait(30000));
    ASSERT_EQ(wizard->fileCount(), 2);
    QMetaObject::invokeMethod(ui.object("sheet"), "close");
    // Polled, so the deletion may finish a little after the sheet has closed.
    EXPECT_TRUE(eventually([&] { return !std::filesystem::exists(copy); }));
    EXPECT_TRUE(std::filesystem::exists(picked / "IMG_2.JPG"));
}

// The drop zone's click asks the desktop the library holds at that moment, not the one it had
// when the uploads were made, for photos and videos, and takes the chosen files in.
TEST_F(NewAlbumAndConflictsTest, PickingAsksTheLibrarysDesktopForPhotosAndVideos) {
    ASSERT_NO_FATAL_FAILURE(openWizard());
    writeFile(picked / "IMG_1.JPG");
    const auto desktop = std::make_shared<ChoosingDesktop>(std::vector{picked / "IMG_1.JPG"});
    library->setDesktop(desktop);
    const std::vector<CloudFile> files{{picked / "IMG_1.JPG", "IMG_1.JPG", false, std::nullopt}};
    wizard->setPrepare([files](std::vector<std::filesystem::path>) { return preparedAs(files); });
    QSignalSpy done(wizard, &NewCloudAlbumState::batchDone);
    wizard->pick();
    ASSERT_EQ(desktop->asked.size(), 1u);
    EXPECT_TRUE(desktop->asked[0].videos);
    EXPECT_EQ(desktop->asked[0].prompt, "Chọn");
    ASSERT_TRUE(done.count() > 0 || done.wait(30000));
    EXPECT_EQ(wizard->fileCount(), 1);
}

// Three picks clash with photos of album "gc": IMG_1 to IMG_3, held as app-made copies.
class ConflictSheetTest : public NewAlbumAndConflictsTest {
protected:
    void SetUp() override {
        NewAlbumAndConflictsTest::SetUp();
        std::vector<CloudConflict> clashes;
        for (int i = 1; i <= 3; ++i) {
            const std::string name = "IMG_" + std::to_string(i) + ".JPG";
            copies.push_back(folder / "tmp" / "clash" / name);
            writeFile(copies.back());
            // Each clash pairs the new file with the old photo. For i = 2 these are the copy
            // IMG_2.JPG, flagged as the app's, and old photo 2 with uid "UID-2".
            clashes.push_back(
                {{copies.back(), name, true, "new-" + name}, {i, name, "UID-" + std::to_string(i), "old-" + name}});
        }
        // Recorded before begin(), which is given just the album and an empty second argument, so
        // the sheet has to find the clashes in this record.
        library->uploads()->cloudUploads().conflicts().record("gc", clashes);
        expose(ui);
        ui.load(R"(
            import Velmora.Nimbra
            Item { ConflictCompareSheet { id: sheet; objectName: "sheet"; uploads: testLibrary.uploads } })");
        compare = qobject_cast<ConflictCompareState*>(ui.object("conflictCompareState"));
        ASSERT_TRUE(compare);
        gallery::Remote album;
        album.id = "gc";
        compare->begin(album, {});
        QMetaObject::invokeMethod(ui.object("sheet"), "open");
        ui.settle();
        // What the upload engine is given, as it is given it (it may send and drop jobs at once).
        QObject::connect(engine.get(), &LiveShare::queueChanged, [this] {
            // The signal can come many times with the same job still in the queue; the set keeps
            // each uid once. Jobs of other albums are left out.
            for (const auto& job : engine->queue())
                if (job.gallery == "gc") queued.insert(job.uid);
        });
    }
    bool sheetOpen() { return ui.object("sheet")->property("visible").toBool(); }

    std::vector<std::filesystem::path> copies;
    ConflictCompareState* compare = nullptr;
    std::set<std::string> queued;
};

TEST_F(ConflictSheetTest, ReplacingAllQueuesEachUnderItsOldPhotosUid) {
    // Before any choice, every old photo is kept, so confirming straight away would replace
    // nothing.
    EXPECT_EQ(compare->confirmText(), QStringLiteral("Giữ ảnh cũ"));
    EXPECT_TRUE(compare->keepAllProminent());
    compare->replaceAll();
    EXPECT_EQ(compare->confirmText(), QStringLiteral("Thay 3 ảnh"));
    EXPECT_TRUE(compare->replaceAllProminent());
    // A choice is made by the path of the new file. Taking one of three back leaves two to
    // replace, and with a mixed choice neither of the "all" buttons stands out.
    compare->choose(QString::fromStdString(copies[0].string()), false);
    EXPECT_EQ(compare->confirmText(), QStringLiteral("Thay 2 ảnh"));
    EXPECT_FALSE(compare->replaceAllProminent());
    EXPECT_FALSE(compare->keepAllProminent());
    // Overrides the single choice again, so all three uids are expected in the queue below.
    compare->replaceAll();

    QSignalSpy resolved(compare, &ConflictCompareState::resolved);
    compare->confirm();
    EXPECT_FALSE(sheetOpen()) << "the sheet closes before the settling";
    ASSERT_TRUE(resolved.count() > 0 || resolved.wait(30000));
    // The old uids, not new ones, show that each file goes up in place of the photo it clashed
    // with.
    EXPECT_EQ(queued, (std::set<std::string>{"UID-1", "UID-2", "UID-3"}));
    EXPECT_FALSE(library->uploads()->cloudUploads().conflicts().conflicts().contains("gc"));
}

TEST_F(ConflictSheetTest, KeepingTheOldPhotosSendsNothingAndDeletesTheCopies) {
    // Replacing is chosen first, so keepAll has to undo a real choice and not merely confirm the
    // starting state.
    compare->replaceAll();
    compare->keepAll();
    EXPECT_EQ(compare->confirmText(), QStringLiteral("Giữ ảnh cũ"));
    QSignalSpy resolved(compare, &ConflictCompareState::resolved);
    compare->confirm();
    ASSERT_TRUE(resolved.count() > 0 || resolved.wait(30000));
    EXPECT_TRUE(queued.empty());
    // The copies are flagged as the app's own, so nothing needs them once the old photos are kept.
    for (const auto& copy : copies) EXPECT_FALSE(std::filesystem::exists(copy)) << copy;
}

TEST_F(ConflictSheetTest, ClosesByItselfWhenTheClashesAreSettledElsewhere) {
    ASSERT_TRUE(sheetOpen());
    // Clears the record behind the sheet's back. The sheet is not told directly and has to notice
    // the change and close.
    library->uploads()->cloudUploads().conflicts().forget("gc");
    ui.settle();
    EXPECT_FALSE(sheetOpen());
}

}  // namespace
}  // namespace velmora::test
