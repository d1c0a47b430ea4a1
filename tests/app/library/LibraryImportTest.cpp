/*
 * Exercises importing from both ends: the pure path rules that sort out RAW and JPEG files, and
 * whole imports run through a library over a temporary catalog. The fixture tests write files
 * under `folder`, start an import, wait for it to settle, then read the catalog, the albums and
 * the last message shown. When an import stops at the RAW or JPEG question, the wait ends with the
 * question open, so the test has to answer it and settle again before it reads results. Messages
 * are compared as full Vietnamese texts, counts included, so a change of wording in the app has to
 * be made here too.
 */
#include "DngWriter.h"
#include "HostileFiles.h"
#include "ProjectFixture.h"

#include "WaitFor.h"
#include "library/BrowsingState.h"
#include "library/ImportSettings.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Projects.h"
#include "library/Questions.h"
#include "library/Screens.h"
#include "library/SelectionState.h"
#include "util/FileIO.h"

#include <QTest>

#include <atomic>
#include <latch>

#include <gtest/gtest.h>

namespace velmora {
namespace {

namespace fs = std::filesystem;

class LibraryImportTest : public test::ProjectFixture {
protected:
    // With no value for `copy` the saved import settings decide, so copyOnImport() takes effect.
    // An explicit false wins over those settings and leaves the files where they are.
    void import(const std::vector<fs::path>& paths, std::optional<bool> copy = std::nullopt) {
        QList<QUrl> urls;
        for (const auto& path : paths) urls.append(QUrl::fromLocalFile(QString::fromStdString(path.string())));
        library->importer()->importFiles(urls, copy);
        settleImport();
    }
    // Names come in catalog order and repeat if a photo was added twice, so comparing the list
    // checks both the order and the absence of duplicates.
    std::vector<std::string> itemNames() const {
        std::vector<std::string> names;
        for (const PhotoRef& photo : library->catalog().items()) names.push_back(photo->name());
        return names;
    }
    // Starts from the current settings and changes one flag, because the whole object is replaced
    // and the project root set up for the test has to survive.
    void copyOnImport() {
        ImportSettings settings = library->importer()->importSettings();
        settings.copyOnImport = true;
        library->importer()->setImportSettings(settings);
    }
};

TEST(ImportFileRules, PairsAndDuplicatesFollowTheWholePath) {
    // These paths need not exist, since the rule works on the list alone. In the fourth case the
    // three files share the key /a/x, so they form one group and the result is 1, not 2.
    const struct {
        std::vector<fs::path> files;
        int pairs;
        const char* why;
    } cases[] = {
        {{"/a/x.CR3", "/a/x.JPG", "/a/y.JPG"}, 1, "one RAW with its JPEG"},
        {{"/a/x.CR3", "/a/X.JPG"}, 0, "the pair key keeps letter case"},
        {{"/a/x.CR3", "/b/x.JPG"}, 0, "another folder"},
        {{"/a/x.CR3", "/a/x.JPG", "/a/x.png"}, 1, "a group counts once"},
        {{"/a/x.jpg", "/a/x.png"}, 0, "no RAW file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Importer::rawJPEGPairs(c.files), c.pairs);
    }
    // The flag says whether RAW wins within a group. Without a RAW file a group still shrinks to
    // one entry, here the JPEG before the PNG; with one, true keeps x.CR3 and false keeps x.JPG.
    EXPECT_EQ(Importer::dropRAWDuplicates({"/a/x.jpg", "/a/x.png"}, true), std::vector<fs::path>{"/a/x.jpg"});
    EXPECT_EQ(Importer::dropRAWDuplicates({"/a/x.JPG", "/a/x.CR3"}, true), std::vector<fs::path>{"/a/x.CR3"});
    EXPECT_EQ(Importer::dropRAWDuplicates({"/a/x.JPG", "/a/x.CR3"}, false), std::vector<fs::path>{"/a/x.JPG"});
}

TEST_F(LibraryImportTest, PartnersAreFoundBesideTheFileWithCaseIgnored) {
    // Partner lookup reads the real folder, so the files have to exist. x.CR3 and X.JPG differ in
    // case on purpose: here they belong together, while rawJPEGPairs counts such names as 0 pairs.
    for (const char* name : {"x.CR3", "X.JPG", "y.JPG", "y.txt", "z.cr2"}) writePhoto(std::string("pairs/") + name);
    Importer::FolderListings listings;
    EXPECT_EQ(Importer::pairFile(folder / "pairs/x.CR3", listings), folder / "pairs/X.JPG");
    EXPECT_EQ(Importer::pairFile(folder / "pairs/X.JPG", listings), folder / "pairs/x.CR3");
    EXPECT_FALSE(Importer::pairFile(folder / "pairs/y.JPG", listings)) << "a text file is no partner";
    EXPECT_FALSE(Importer::pairFile(folder / "pairs/z.cr2", listings));
    EXPECT_FALSE(Importer::pairFile(folder / "nowhere/x.CR3", listings)) << "an unreadable folder has no pairs";
    // The count is of files that have a partner, not of pairs: x.CR3 and X.JPG each find the
    // other, which makes 2, and y.JPG adds nothing.
    EXPECT_EQ(Importer::pairCount({folder / "pairs/x.CR3", folder / "pairs/X.JPG", folder / "pairs/y.JPG"}), 2);
}

TEST_F(LibraryImportTest, FoldersAreSearchedWithoutHiddenEntries) {
    writePhoto("shoot/.hidden.jpg");
    // The file's own name is not hidden, only its folder is, so this shows that hidden folders are
    // not entered at all.
    writePhoto("shoot/.cache/inside.jpg");
    writePhoto("shoot/sub/deep.JPG");
    ASSERT_TRUE(files::writeAtomically(folder / "shoot/notes.txt", "not a photo"));
    EXPECT_EQ(Importer::imageFiles({folder / "shoot"}), std::vector<fs::path>{folder / "shoot/sub/deep.JPG"});
    // Neither path exists. The photo is still passed on, which lets a later step report it as a
    // file that could not be copied instead of dropping it silently.
    EXPECT_EQ(Importer::imageFiles({folder / "gone/IMG_1.JPG", folder / "gone/notes.txt"}),
              std::vector<fs::path>{folder / "gone/IMG_1.JPG"})
        << "a file is taken on its extension alone";
}

// The same folder is imported three times, once for each answer: cancel, RAW, then JPEG. The later
// rounds also show what happens to photos already in the project.
TEST_F(LibraryImportTest, TheRawJpegQuestionChoosesTheFileOfEachPair) {
    writePhoto("card/IMG_1.dng");
    writePhoto("card/IMG_1.JPG");
    writePhoto("card/IMG_2.JPG");
    library->projects()->newSession("Tiec");
    const Uuid project = *library->catalog().activeSessionID();

    import({folder / "card"});
    // The import has settled but waits for an answer. IMG_1 alone has both kinds, hence the "1" in
    // the message; IMG_2 needs no choice.
    ASSERT_TRUE(library->questions()->alert());
    EXPECT_EQ(library->questions()->alert()->title, "Ảnh có cả RAW và JPEG");
    EXPECT_EQ(library->questions()->alert()->message,
              "1 ảnh có cả RAW và JPEG cùng tên. Nhập loại nào? Áp dụng cho cả dự án, đổi "
              "lại được ở “Dùng JPEG thay RAW” (Bảng phiên chụp).");
    EXPECT_EQ(library->questions()->alert()->confirmButton, "Nhập RAW");
    EXPECT_EQ(library->questions()->alert()->alternativeButton, "Nhập JPEG");
    EXPECT_EQ(library->questions()->alert()->cancelButton, "Hủy");
    library->questions()->answerAlert(false);
    EXPECT_TRUE(library->catalog().items().empty()) << "cancel imports nothing";

    import({folder / "card"});
    library->questions()->answerAlert(true);
    settleImport();
    EXPECT_EQ(itemNames(), (std::vector<std::string>{"IMG_1.dng", "IMG_2.JPG"}));
    EXPECT_FALSE(library->catalog().album(project)->preferJPEG) << "RAW, the choice an absent preference means";

    import({folder / "card"});
    // The question comes up again although both photos are already in the project. Choosing JPEG
    // now has to change the existing IMG_1 entry rather than add a third photo.
    library->questions()->chooseAlertAlternative();
    settleImport();
    EXPECT_EQ(library->catalog().album(project)->preferJPEG, true);
    EXPECT_EQ(itemNames(), (std::vector<std::string>{"IMG_1.JPG", "IMG_2.JPG"}))
        << "the project's RAW photo switched to its JPEG, keeping its id";
    // Still two members after three rounds: a photo that switches its file keeps its place in the
    // album.
    EXPECT_EQ(library->catalog().album(project)->photoIDs.size(), 2u);
    EXPECT_EQ(library->navigation()->lastMessage(), "Đã nhập 2 ảnh");
}

TEST_F(LibraryImportTest, SwitchingAProjectToJpegRepointsItsPhotos) {
    writePhoto("card/IMG_1.dng");
    writePhoto("card/IMG_1.jpg");
    library->projects()->newSession("Tiec");
    const Uuid project = *library->catalog().activeSessionID();
    import({folder / "card/IMG_1.dng"});
    const PhotoRef raw = library->catalog().items().front();
    // Rated before the switch, so the test can tell a photo that was repointed from one that was
    // removed and imported afresh.
    raw->setRating(4);

    library->importer()->setPreferJPEG(true, project);
    // Read back by id, because the id is what has to stay the same while the file behind it
    // changes.
    const PhotoRef switched = library->catalog().photo(raw->id);
    ASSERT_TRUE(switched);
    EXPECT_EQ(switched->url, folder / "card/IMG_1.jpg");
    EXPECT_EQ(switched->rating(), 4);
    // The lookup by path has to move along with the photo: the JPEG's path finds it and the DNG's
    // path finds nothing. A leftover entry would make a later import of the DNG look like a known
    // photo.
    EXPECT_EQ(library->catalog().photoAtPath((folder / "card/IMG_1.jpg").string()), switched);
    EXPECT_FALSE(library->catalog().photoAtPath((folder / "card/IMG_1.dng").string()));
    EXPECT_EQ(library->navigation()->lastMessage(), "Đã dùng JPEG cho 1 ảnh");

    library->importer()->setPreferJPEG(true, project);
    // The message of the first switch has to be gone as well, as nothing in the test clears it
    // between the two calls.
    EXPECT_FALSE(library->navigation()->lastMessage()) << "nothing left to switch";
}

TEST_F(LibraryImportTest, FilesComeInNaturalOrderAndOnlyOnce) {
    // Written out of order on purpose. Sorting as plain text would give IMG_10, IMG_100, IMG_9;
    // natural order compares the numbers 9, 10 and 100.
    for (const char* name : {"IMG_10.JPG", "IMG_9.JPG", "IMG_100.JPG"}) writePhoto(std::string("set/") + name);
    import({folder / "set"});
    EXPECT_EQ(itemNames(), (std::vector<std::string>{"IMG_9.JPG", "IMG_10.JPG", "IMG_100.JPG"}));
    EXPECT_EQ(library->browsing()->source(), LibrarySource::fixed(LibrarySource::Kind::All))
        << "browsing all, the view stays";
    // After an import the current photo is the last one that came in.
    EXPECT_EQ(library->selectionState()->currentID(), library->catalog().items().back()->id);
    const std::optional<Uuid> firstBatch = library->catalog().lastImportBatch();
    ASSERT_TRUE(firstBatch);
    for (const PhotoRef& photo : library->catalog().items()) EXPECT_EQ(photo->importBatch, firstBatch);
    EXPECT_TRUE(library->catalog().items().front()->meta) << "capture facts are read";

    import({folder / "set/IMG_9.JPG", folder / "set/IMG_10.JPG"});
    // Files imported in place a second time are found by their path, so the catalog stays at 3.
    // The message still counts the 2 files handed over, unlike a repeated copy, which reports them
    // as already there.
    EXPECT_EQ(library->catalog().items().size(), 3u);
    EXPECT_EQ(library->selectionState()->selection(), std::set<Uuid>{*library->selectionState()->currentID()})
        << "the current photo alone is selected";
    EXPECT_EQ(library->navigation()->lastMessage(), "Đã nhập 2 ảnh");
    EXPECT_NE(library->catalog().lastImportBatch(), firstBatch) << "the new batch moves on though no photo carries it";

    import({folder / "set/notes.txt"});
    // The extension rules the file out, so nothing is left to import and a text of its own
    // replaces the count.
    EXPECT_EQ(library->navigation()->lastMessage(), "Không có ảnh mới");
}

TEST_F(LibraryImportTest, TheImportCommandImportsWhatTheChooserGives) {
    writePhoto("set/IMG_1.JPG");
    writePhoto("set/IMG_2.JPG");
    // `chosen` has no value yet, which stands for a dismissed dialog. The empty list set next
    // stands for a confirmed dialog with nothing picked; the two are separate cases that both
    // import nothing.
    library->importer()->pickAndImport();
    desktop->chosen = std::vector<fs::path>{};
    library->importer()->pickAndImport();
    settleImport();
    EXPECT_TRUE(library->catalog().items().empty()) << "cancelled, then confirmed with nothing chosen";

    desktop->chosen = std::vector<fs::path>{folder / "set"};
    library->importer()->pickAndImport();
    settleImport();
    EXPECT_EQ(itemNames(), (std::vector<std::string>{"IMG_1.JPG", "IMG_2.JPG"}));
    // Two fruitless rounds and the real one each opened the dialog, so index 2 below is the
    // request that led to the import.
    ASSERT_EQ(desktop->asked.size(), 3u);
    EXPECT_EQ(desktop->asked[2].prompt, "Nhập");
    EXPECT_EQ(desktop->asked[2].message, "Chọn ảnh, thư mục, hoặc cả hai (giữ Ctrl để chọn nhiều)");
    EXPECT_FALSE(desktop->asked[2].videos);
}

TEST_F(LibraryImportTest, CopyingGoesIntoTheActiveProjectAndCountsFailures) {
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) writePhoto(std::string("card/") + name);
    library->projects()->newSession("A");
    const Uuid a = *library->catalog().activeSessionID();
    library->projects()->newSession("B");
    const Uuid b = *library->catalog().activeSessionID();
    // A is made active and then B is opened, which separates two roles that usually fall together:
    // the copies land in A's Goc folder, while the photos become members of B.
    library->setActiveSessionID(a);
    library->navigation()->openProject(b);
    const fs::path goc = projectsRoot() / "A" / "Goc";
    // Takes the name c.jpg in the target folder before the import, with other contents, so the
    // incoming c.jpg has to become "c (2).jpg".
    ASSERT_TRUE(files::writeAtomically(goc / "c.jpg", "another c"));
    copyOnImport();

    import({folder / "card", folder / "card/missing.jpg"});
    // Four files were tried: the three in the folder arrive, and missing.jpg is accepted for its
    // extension but fails when it is copied.
    EXPECT_EQ(library->navigation()->lastMessage(), "Đã nhập 3 ảnh · 1 ảnh không chép được");
    for (const PhotoRef& photo : library->catalog().items()) EXPECT_EQ(photo->url.parent_path(), goc);
    EXPECT_EQ(*files::read(goc / "c.jpg"), "another c") << "a different file of that name is kept";
    EXPECT_EQ(*files::read(goc / "c (2).jpg"), *files::read(folder / "card/c.jpg")) << "and the copy takes a new name";
    EXPECT_EQ(library->catalog().album(b)->photoIDs.size(), 3u) << "members of the browsed project";
    EXPECT_TRUE(library->catalog().album(a)->photoIDs.empty());

    import({folder / "card/gone1.jpg", folder / "card/gone2.jpg"});
    // With no file copied at all, the message names the failure alone instead of starting with "0
    // imported".
    EXPECT_EQ(library->navigation()->lastMessage(), "Không chép được 2 ảnh vào thư viện");
}

TEST_F(LibraryImportTest, DamagedPhotosAreKeptButNotImportedAndTheResultSaysWhich) {
    writePhoto("card/good.jpg");
    test::writeBytes(folder / "card/half.jpg", test::jpegCutShort(256, 192, 0.5));
    test::writeBytes(folder / "card/claims.jpg", test::jpegClaimingSize(15000, 15000));
    test::DngSpec spec;
    spec.width = 256;
    spec.height = 192;
    spec.directoryFirst = true;
    ASSERT_TRUE(test::writeDng(spec, folder / "whole.dng"));
    // The DNG is written whole outside the card folder, so the import does not pick it up, and
    // only its first half is placed among the files to import.
    const std::string raw = *files::read(folder / "whole.dng");
    test::writeBytes(folder / "card/cut.dng", raw.substr(0, raw.size() / 2));
    library->projects()->newSession("A");
    copyOnImport();
    import({folder / "card"});
    // Damaged files are listed by name with the reason, in name order, and stay out of the
    // imported count: 1 good, 3 damaged.
    EXPECT_EQ(library->navigation()->lastMessage(),
              "Đã nhập 1 ảnh · 3 ảnh bị hỏng, không nhập: claims.jpg (tệp bị cắt ngắn), "
              "cut.dng (tệp bị cắt ngắn), half.jpg (tệp bị cắt ngắn)");
    EXPECT_EQ(itemNames(), std::vector<std::string>{"good.jpg"}) << "never counted as a good copy";
    const fs::path goc = projectsRoot() / "A" / "Goc";
    // A damaged file is still copied byte for byte into the project's folder; what it is denied is
    // a place in the catalog. The user so keeps whatever the card held.
    for (const char* name : {"half.jpg", "claims.jpg", "cut.dng"})
        EXPECT_EQ(files::read(goc / name), files::read(folder / "card" / name)) << name << " is kept as it came";

    // Without copying the file stays where it is, and only damaged photos: said so alone.
    import({folder / "card/half.jpg"}, false);
    EXPECT_EQ(library->navigation()->lastMessage(), "1 ảnh bị hỏng, không nhập: half.jpg (tệp bị cắt ngắn)");
    EXPECT_TRUE(fs::exists(folder / "card/half.jpg"));
}

TEST_F(LibraryImportTest, TheSameFileCopiedAgainIsAlreadyThereAndNotAddedTwice) {
    for (const char* name : {"a.jpg", "b.jpg"}) writePhoto(std::string("card/") + name);
    library->projects()->newSession("A");
    copyOnImport();
    import({folder / "card"});
    EXPECT_EQ(library->navigation()->lastMessage(), "Đã nhập 2 ảnh");
    import({folder / "card"});
    // The name and the contents both match what is in the folder, so no second copy is written. A
    // file of the same name with other contents would be copied under a new name instead.
    EXPECT_EQ(library->navigation()->lastMessage(), "Đã nhập 0 ảnh · 2 ảnh đã có sẵn");
    EXPECT_EQ(itemNames(), (std::vector<std::string>{"a.jpg", "b.jpg"}));
    EXPECT_FALSE(fs::exists(projectsRoot() / "A" / "Goc" / "a (2).jpg"));
}

// Two latches stop the import right after its first file: `firstCopied` tells the test it got
// there, and `resume` keeps the copying thread waiting until the cancel is in place.
TEST_F(LibraryImportTest, ACancelledImportKeepsWhatItImported) {
    for (int i = 0; i < 20; ++i) writePhoto("card/IMG_" + std::to_string(i) + ".jpg");
    std::latch firstCopied(1), resume(1);
    std::atomic<int> copied = 0;
    LibraryOptions options = fastOptions();
    options.stepHook = [&](std::string_view step) {
        // The step name is tested first, so other steps do not raise the counter. Of the copy
        // steps, the first finds 0 and blocks; the later ones return at once.
        if (step != "import.copied" || copied++ > 0) return;
        firstCopied.count_down();
        resume.wait();
    };
    library = makeLibrary(options);
    library->projects()->newSession("A");
    copyOnImport();
    // Called directly, because import() would wait for the import to settle while the hook is
    // still holding it.
    library->importer()->importFiles({QUrl::fromLocalFile(QString::fromStdString((folder / "card").string()))},
                                     std::nullopt);
    ASSERT_TRUE(test::waitFor([&] { return firstCopied.try_wait(); }, 10000));
    // The total size is waited for separately: it may not be known yet when the first file has
    // been copied.
    ASSERT_TRUE(test::waitFor(
        [&] { return library->importer()->importProgress() && library->importer()->importProgress()->totalBytes > 0; },
        30000));
    EXPECT_EQ(library->importer()->importProgress()->totalFiles, 20);
    // The cancel has to come before the latch is opened, or the copying could move on to a second
    // file and the count of 1 below would not hold.
    library->importer()->cancelImport();
    resume.count_down();
    settleImport();
    EXPECT_EQ(library->catalog().items().size(), 1u);
    EXPECT_EQ(library->navigation()->lastMessage(), "Đã nhập 1 ảnh");
    EXPECT_FALSE(library->importer()->importProgress());
}

// Three kinds of source are tried: a plain album takes the photo and stays in view, a smart album
// gives way to the recent imports, and the view of all photos does not change.
TEST_F(LibraryImportTest, TheBrowsedSourceDecidesMembershipAndView) {
    const fs::path a = writePhoto("card/a.jpg"), b = writePhoto("card/b.jpg"), c = writePhoto("card/c.jpg");
    const Album manual = library->projects()->newAlbum("Chọn", std::nullopt, {});
    library->projects()->openAlbum(manual.id);
    import({a});
    EXPECT_EQ(library->browsing()->source(), LibrarySource::album(manual.id));
    EXPECT_EQ(library->catalog().album(manual.id)->photoIDs.size(), 1u);

    Album smart;
    smart.id = Uuid::random();
    smart.name = "5 sao";
    smart.kind = Album::Kind::smart(SmartRule{.minRating = 5});
    // setAlbums takes the complete list, so the smart album is added to a copy of the current one;
    // passing it alone would drop the others.
    std::vector<Album> albums = library->catalog().albums();
    albums.push_back(smart);
    library->catalog().setAlbums(albums);
    library->projects()->openAlbum(smart.id);
    import({b});
    EXPECT_EQ(library->browsing()->source(), LibrarySource::fixed(LibrarySource::Kind::Recent));

    library->browsing()->setSource(LibrarySource::fixed(LibrarySource::Kind::All));
    import({c});
    EXPECT_EQ(library->browsing()->source(), LibrarySource::fixed(LibrarySource::Kind::All));
}

TEST_F(LibraryImportTest, WithoutAnActiveProjectImportsMakeTodaysProject) {
    const fs::path a = writePhoto("card/a.jpg");
    copyOnImport();
    {
        // Lives just for the import, the moment in which the dated project is made.
        DatedProjects dated;
        import({a});
    }
    const Album* today = library->browsing()->activeSession();
    ASSERT_NE(today, nullptr);
    EXPECT_EQ(library->browsing()->source(), LibrarySource::album(today->id));
    EXPECT_EQ(memberNames(*today), std::vector<std::string>{"a.jpg"});
    // The new project serves as the copy target at once: the photo already points into its Goc
    // folder, not at the card.
    EXPECT_EQ(library->catalog().items().front()->url, fs::path(*today->kind.sessionPath()) / "Goc" / "a.jpg");
}

TEST_F(LibraryImportTest, AQuickEditOpensTheEditorAndKeepsTheActiveProject) {
    const fs::path a = writePhoto("card/a.jpg"), b = writePhoto("card/b.jpg");
    library->projects()->newSession("P");
    const Uuid p = *library->catalog().activeSessionID();
    // This request is good for one import, which clears it; the first check after the import makes
    // sure of that.
    library->importer()->setPendingPickToEdit(true);

    import({b, a});
    EXPECT_FALSE(library->importer()->pendingPickToEdit());
    EXPECT_EQ(library->catalog().activeSessionID(), p);
    ASSERT_EQ(library->catalog().albums().size(), 2u);
    // The quick edit's album is added after P, so it is the last of the two. P has to stay active,
    // or later imports would go into the quick album.
    const Album& quick = library->catalog().albums().back();
    EXPECT_TRUE(quick.name.starts_with("Chỉnh nhanh "));
    // Handed over as b, a but stored in name order, which also decides that a.jpg is the one
    // opened in the editor.
    EXPECT_EQ(memberNames(quick), (std::vector<std::string>{"a.jpg", "b.jpg"}));
    EXPECT_EQ(library->selectionState()->currentID(), quick.photoIDs.front());
    EXPECT_EQ(library->navigation()->screen(), Screen::Project);
    EXPECT_EQ(library->navigation()->viewMode(), ViewMode::Edit);
}

}  // namespace
}  // namespace velmora
