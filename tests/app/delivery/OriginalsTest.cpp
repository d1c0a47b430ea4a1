/*
 * Tests the way from a client's picked file names to copies of the camera originals. SourceIndex
 * walks the card folders and files what it finds by stem and by number, Matcher and
 * ClientSelection choose one original per pick together with its sidecars, and Copier writes them
 * to a folder under free names. The tests work on real files in a temporary folder, where only
 * size and modification time matter, since these decide both which candidate wins and whether a
 * copy already exists. The folder helpers that turn titles and home paths into text are checked at
 * the end.
 */
#include "ScopedTimeZone.h"
#include "delivery/ClientSelection.h"
#include "delivery/Copier.h"
#include "delivery/OriginalsFolders.h"
#include "delivery/SourceIndex.h"
#include "io/PhotoFileKinds.h"
#include "util/FileOps.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <set>

namespace velmora::test {
namespace {

namespace fs = std::filesystem;
using How = PickResult::How;

// Creates the parent folders as needed, so a test can name any path. The content is plain filler
// and no picture, so none of these files has a capture date to read. ASSERT_TRUE returns only from
// this helper, which is why it has to be void.
void write(const fs::path& file, std::size_t bytes, char fill = 'x') {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << std::string(bytes, fill);
    ASSERT_TRUE(out.good()) << file;
}

// Sets access and modification time alike. Call it after write(), as writing the file again would
// put the current time back.
void setTime(const fs::path& file, std::int64_t secondsSince1970) {
    const timespec times[2] = {{secondsSince1970, 0}, {secondsSince1970, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0) << file;
}

std::vector<std::string> names(const fs::path& folder) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder)) found.push_back(entry.path().filename().string());
    // The order in which a directory is listed is unspecified, so sorting is what makes the lists
    // comparable.
    std::sort(found.begin(), found.end());
    return found;
}

// A card: two camera folders holding IMG_0001.CR3 with its sidecar at different times, a Nikon
// name, a proxy clip, a resource-fork file, a hidden folder and a link back to the top.
class OriginalsTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        root = fs::path(dir.path().toStdString());
        card = root / "CARD";
        write(card / "DCIM/100CANON/IMG_0001.CR3", 1000);
        write(card / "DCIM/100CANON/IMG_0001.xmp", 10);
        write(card / "DCIM/101CANON/IMG_0001.CR3", 1200);
        write(card / "DCIM/101CANON/IMG_0001.xmp", 12);
        // The two bodies' shots lie 7200 seconds apart, two hours, so a pick's time can point
        // clearly to one of them. The later shot is also the larger file.
        setTime(card / "DCIM/100CANON/IMG_0001.CR3", 1'700'000'000);
        setTime(card / "DCIM/101CANON/IMG_0001.CR3", 1'700'007'200);
        write(card / "DCIM/100NIKON/DSC_1234.NEF", 900);
        write(card / "PRIVATE/Proxy/C0001.MP4", 50);
        write(card / "DCIM/100CANON/._IMG_0001.CR3", 4);
        write(card / ".Trashes/IMG_0009.CR3", 4);
        // Following this link would walk the card again inside itself without end.
        fs::create_directory_symlink(card, card / "DCIM/loop");
    }

    // Pins the local time zone during each test, so the results do not depend on the machine's own
    // setting.
    ScopedTimeZone zone{"Asia/Ho_Chi_Minh"};
    QTemporaryDir dir;
    fs::path root, card;
};

TEST_F(OriginalsTest, IndexSkipsHiddenFilesLinksAndFilesSidecarsApart) {
    const SourceIndex index = SourceIndex::build({card}, {}, false);
    std::vector<std::string> indexed;
    // Paths are taken relative to the card, because the temporary folder has another name in every
    // run.
    for (const auto& file : index.files()) indexed.push_back(fs::relative(file.url, card).string());
    std::sort(indexed.begin(), indexed.end());
    EXPECT_EQ(indexed, (std::vector<std::string>{"DCIM/100CANON/IMG_0001.CR3", "DCIM/100CANON/IMG_0001.xmp",
                                                 "DCIM/100NIKON/DSC_1234.NEF", "DCIM/101CANON/IMG_0001.CR3",
                                                 "DCIM/101CANON/IMG_0001.xmp", "PRIVATE/Proxy/C0001.MP4"}));
    // files() lists the sidecars too, but a search by stem returns only the two RAWs. Otherwise an
    // .xmp could be chosen as the original of a pick.
    const auto raws = index.named("IMG_0001");
    ASSERT_EQ(raws.size(), 2u) << "sidecars are not filed under the stem";
    const auto sidecars = index.sidecars(raws[0]);
    ASSERT_EQ(sidecars.size(), 1u);
    EXPECT_EQ(sidecars[0].url.parent_path(), raws[0].url.parent_path()) << "only the sidecar beside the file";
    // The number key has no underscore, so "DSC1234" finds DSC_1234.NEF.
    EXPECT_EQ(index.numbered("DSC1234").size(), 1u);

    // Leaving out one camera folder removes its candidate, and the name that was ambiguous now has
    // one match.
    const SourceIndex skipped = SourceIndex::build({card}, {card / "DCIM/101CANON"}, false);
    EXPECT_EQ(skipped.named("IMG_0001").size(), 1u);
}

// "_DSC01234" gives DSC and the last four of 01234, so DSC1234. In "20240512_1234" the first long
// run is the date, with no letters before it, so the key is 0512 and not 1234. Three digits as in
// "IMG_123" are too few for a key.
TEST(NumberKey, TakesTheLettersBeforeTheFirstLongRunAndItsLastFourDigits) {
    const struct {
        const char* stem;
        std::optional<std::string> key;
    } cases[] = {
        {"IMG_0001", "IMG0001"},      {"_DSC01234", "DSC1234"},  {"DSCF1234-2", "DSCF1234"}, {"20240512_1234", "0512"},
        {"A7III_0042", std::nullopt}, {"IMG_123", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(SourceIndex::numberKey(c.stem), c.key) << c.stem;
}

// One pick for each outcome. "DSC01234" shares the number key of DSC_1234.NEF, and "IMG_0001-2"
// matches once its suffix is taken off. "WEDDING-0001" has the right digits but other letters, so
// it is not matched to IMG_0001. Results come back in the order of the picks.
TEST_F(OriginalsTest, FindsExactNumberedAndRenamedOriginals) {
    const auto results = ClientSelection::findOriginals(
        {"IMG_0001.JPG", "DSC01234.jpg", "IMG_0001-2.jpg", "WEDDING-0001.jpg"}, false, {}, {card}, {});
    ASSERT_EQ(results.size(), 4u);

    EXPECT_EQ(results[0].how, How::Exact);
    ASSERT_TRUE(results[0].match);
    // Neither date can be compared with the pick's: the larger file wins.
    EXPECT_EQ(results[0].match->url, card / "DCIM/101CANON/IMG_0001.CR3");
    EXPECT_EQ(results[0].note, QStringLiteral("Có 2 file cùng tên — đã chọn file khớp giờ chụp nhất"));
    ASSERT_EQ(results[0].sidecars.size(), 1u);
    // The sidecar comes from the chosen file's own folder, although the other folder has one of
    // the same name.
    EXPECT_EQ(results[0].sidecars[0].url, card / "DCIM/101CANON/IMG_0001.xmp");

    EXPECT_EQ(results[1].how, How::ByNumber);
    ASSERT_TRUE(results[1].match);
    EXPECT_EQ(results[1].match->url.filename(), "DSC_1234.NEF");
    EXPECT_EQ(results[1].note, QStringLiteral("Chỉ khớp số file, không đọc được giờ chụp — nên kiểm tra lại"));

    EXPECT_EQ(results[2].how, How::Renamed);
    ASSERT_TRUE(results[2].match);
    EXPECT_EQ(results[2].match->stem, "IMG_0001");

    EXPECT_EQ(results[3].how, How::NotFound);
    EXPECT_FALSE(results[3].match);
    EXPECT_FALSE(results[3].note);
}

TEST_F(OriginalsTest, PrefersTheCandidateShotClosestToThePick) {
    const fs::path pick = root / "export/IMG_0001.JPG";  // no EXIF: its own time counts
    write(pick, 5);
    // 5 seconds after the shot in 101CANON and 7205 after the one in 100CANON, so the first is
    // chosen.
    setTime(pick, 1'700'007'205);
    const SourceIndex index = SourceIndex::build({card}, {}, false);
    auto result = Matcher::match(pick, MediaKind::Image, index, FileTypes::raws());
    ASSERT_TRUE(result.match);
    EXPECT_EQ(result.match->url, card / "DCIM/101CANON/IMG_0001.CR3");
    // Now the pick is 5 seconds from the older shot. That file is the smaller one, which shows
    // that time is weighed before size.
    setTime(pick, 1'700'000'005);
    result = Matcher::match(pick, MediaKind::Image, index, FileTypes::raws());
    EXPECT_EQ(result.match->url, card / "DCIM/100CANON/IMG_0001.CR3");

    // A library file of the pick's stem is handed to the matcher as the pick, so it is never its
    // own original; then it is the last resort, with the sidecars beside it.
    const fs::path library = root / "project/IMG_7777.CR3";
    write(library, 30);
    write(root / "project/IMG_7777.xmp", 3);
    // The project folder is among the sources, so the index does contain the library file. It is
    // first ruled out as its own original and comes back only because nothing else carries the
    // stem.
    const auto fallback =
        ClientSelection::findOriginals({"IMG_7777.jpg"}, false, {{"IMG_7777", library}}, {card, root / "project"}, {});
    ASSERT_TRUE(fallback[0].match);
    EXPECT_EQ(fallback[0].how, How::Exact);
    EXPECT_EQ(fallback[0].match->url, library);
    ASSERT_EQ(fallback[0].sidecars.size(), 1u);
    EXPECT_EQ(fallback[0].sidecars[0].url, root / "project/IMG_7777.xmp");
}

TEST_F(OriginalsTest, APickedNameThatIsAPathIsNotFoundAndItsFileNeverRead) {
    const fs::path outside = root / "elsewhere/IMG_0001.JPG";  // would choose a candidate by its time
    write(outside, 5);
    setTime(outside, 1'700'007'205);
    const std::string names[] = {
        outside.string(),
        "sub/IMG_0001.JPG",
        "../../IMG_0001.JPG",
        std::string("IMG_0001.JPG\0/x", 15),
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // The card does hold IMG_0001, so a search that cut each name down to its last component
        // would succeed. The whole name has to be refused instead.
        const auto results = ClientSelection::findOriginals({name}, false, {}, {card}, {});
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].how, How::NotFound);
        EXPECT_FALSE(results[0].match);
        EXPECT_EQ(results[0].note, QStringLiteral("Tên ảnh không hợp lệ"));
    }
}

// The real calls, except that flushing a folder fails as on a failing disk.
class FolderFlushFails final : public files::FileOps {
public:
    int open(const fs::path& file, int flags, mode_t mode) override {
        const int fd = posix().open(file, flags, mode);
        // A descriptor does not tell sync() what it refers to, so folders are remembered here by
        // the flag they were opened with.
        if (fd >= 0 && (flags & O_DIRECTORY)) m_folders.insert(fd);
        return fd;
    }
    int makeTemporary(std::string& pattern) override { return posix().makeTemporary(pattern); }
    ssize_t write(int fd, const void* data, std::size_t size) override { return posix().write(fd, data, size); }
    int sync(int fd) override {
        if (!m_folders.contains(fd)) return posix().sync(fd);
        // Callers read the reason from errno after a result of -1, so both are set as the real
        // call would do.
        errno = EIO;
        return -1;
    }
    int close(int fd) override {
        // The system hands out closed descriptor numbers again. Without this, a regular file
        // opened later under the same number would fail its flush too.
        m_folders.erase(fd);
        return posix().close(fd);
    }
    int rename(const fs::path& from, const fs::path& to) override { return posix().rename(from, to); }
    int renameWithoutReplacing(const fs::path& from, const fs::path& to) override {
        return posix().renameWithoutReplacing(from, to);
    }
    int link(const fs::path& from, const fs::path& to) override { return posix().link(from, to); }
    int remove(const fs::path& file) override { return posix().remove(file); }

private:
    std::set<int> m_folders;
};

// The folder is flushed after the file has taken its final name, and until then a power loss could
// undo the new entry. The copy is therefore reported as failed and not counted, although the file
// can already be seen.
TEST_F(OriginalsTest, ACopyWhoseFolderCannotBeFlushedIsReportedFailed) {
    const SourceIndex index = SourceIndex::build({card}, {}, false);
    const SourceFile raw = index.named("IMG_0001")[0];
    const SourceFile xmp = index.sidecars(raw)[0];
    FolderFlushFails ops;
    const auto outcome = Copier::run({{raw, root / "out"}, {xmp, root / "out"}}, {}, {}, ops);
    EXPECT_EQ(outcome.copied, 0);
    ASSERT_EQ(outcome.failed.size(), 2u);
    for (const auto& [name, message] : outcome.failed)
        EXPECT_NE(message.find("Cannot flush the folder"), std::string::npos) << name << ": " << message;
    EXPECT_TRUE(fs::exists(root / "out" / raw.url.filename())) << "the complete copy stays in place";
}

TEST_F(OriginalsTest, CopiesUnderAFreeNameAndNeverLeavesATemporaryFile) {
    const SourceIndex index = SourceIndex::build({card}, {}, false);
    const SourceFile raw = index.named("IMG_0001")[0];
    const SourceFile xmp = index.sidecars(raw)[0];
    const fs::path out = root / "out";
    // Takes the RAW's name with a file of 77 bytes, which matches neither shot. The copier has to
    // step aside to "(2)", while the sidecar finds its own name free.
    write(out / "IMG_0001.CR3", 77, 'o');

    std::vector<std::pair<std::int64_t, int>> calls;
    const auto outcome =
        Copier::run({{raw, out}, {xmp, out}}, [&](std::int64_t bytes, int jobs) { calls.emplace_back(bytes, jobs); });
    EXPECT_EQ(outcome.copied, 2);
    EXPECT_EQ(outcome.skipped, 0);
    EXPECT_TRUE(outcome.failed.empty());
    EXPECT_EQ(names(out), (std::vector<std::string>{"IMG_0001 (2).CR3", "IMG_0001.CR3", "IMG_0001.xmp"}));
    EXPECT_EQ(fs::file_size(out / "IMG_0001.CR3"), 77u) << "the other file stays untouched";
    // The copy takes over the source's modification time. The second run below needs this to
    // recognise it.
    EXPECT_EQ(fs::last_write_time(out / "IMG_0001 (2).CR3"), fs::last_write_time(raw.url));
    ASSERT_FALSE(calls.empty());
    // The last progress report covers everything: the bytes of both files added up, and 2 finished
    // jobs.
    EXPECT_EQ(calls.back(), std::make_pair(raw.size + xmp.size, 2));

    // Once more: both are found, the RAW under its numbered name.
    const auto again = Copier::run({{raw, out}, {xmp, out}}, {});
    EXPECT_EQ(again.copied, 0);
    EXPECT_EQ(again.skipped, 2);
    EXPECT_EQ(again.files, (std::vector<fs::path>{out / "IMG_0001 (2).CR3", out / "IMG_0001.xmp"}));
}

TEST_F(OriginalsTest, ASameSizedFileOfAnotherTimeIsNotTakenForTheOriginal) {
    const SourceIndex index = SourceIndex::build({card}, {}, false);
    const SourceFile raw = index.named("IMG_0001")[0];
    const fs::path out = root / "out";
    // Same name and same size, but the time is that of this write and not the card's. Size alone
    // would take it for the copy and the real original would never be delivered.
    write(out / "IMG_0001.CR3", std::size_t(raw.size), 'z');  // another body's shot, same size
    const auto outcome = Copier::run({{raw, out}}, {});
    EXPECT_EQ(outcome.copied, 1);
    EXPECT_EQ(outcome.skipped, 0);
    EXPECT_EQ(outcome.files, std::vector<fs::path>{out / "IMG_0001 (2).CR3"});

    // The copier's own copy carries the source's time: found again, and the other shot stays.
    const auto again = Copier::run({{raw, out}}, {});
    EXPECT_EQ(again.copied, 0);
    EXPECT_EQ(again.skipped, 1);
    EXPECT_EQ(names(out), (std::vector<std::string>{"IMG_0001 (2).CR3", "IMG_0001.CR3"}));
}

// The originals' search knows every camera RAW kind there is, including the ones the editor
// neither opens nor develops.
TEST(OriginalKinds, EveryCameraRawKindIsAnOriginal) {
    for (const RawKind& kind : rawKinds()) EXPECT_TRUE(FileTypes::raws().contains(kind.extension)) << kind.extension;
    // The loop shows that no kind is left out; the equal count shows that nothing else was added.
    EXPECT_EQ(FileTypes::raws().size(), rawKinds().size());
}

TEST(CopierNames, CountFromTwoAndKeepNoTrailingDot) {
    QTemporaryDir dir;
    const fs::path root(dir.path().toStdString());
    write(root / "IMG_0001.CR3", 1);
    write(root / "IMG_0001 (2).CR3", 1);
    write(root / "README", 1);
    // "(2)" is taken as well, so counting goes on to 3. A name without an extension gets the
    // number at its end, with no dot after it.
    EXPECT_EQ(Copier::freeName(root / "IMG_0001.CR3"), root / "IMG_0001 (3).CR3");
    EXPECT_EQ(Copier::freeName(root / "README"), root / "README (2)");
}

// Kills a real process in the middle of a copy, since SIGKILL lets no destructor or clean-up run.
// What is left on disk is then exactly what the copier had written by that moment.
TEST(CopierKilled, LeavesNoPartialFileUnderTheFinalName) {
    QTemporaryDir dir;
    const fs::path root(dir.path().toStdString());
    const fs::path big = root / "in/C0001.MP4";
    // Three chunks, so that a stop after the first leaves the copy clearly incomplete.
    write(big, 3 * Copier::kChunk);
    const auto source = sourceFileAt(big);
    ASSERT_TRUE(source);
    int ready[2];
    // The pipe has to exist before fork() so that both processes share it.
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child must never return into the test, or it would run the remaining checks and remove
    // the shared temporary folder. It either waits in the callback or leaves through _exit, which
    // skips destructors.
    if (child == 0) {
        // After the first chunk, tell the parent and wait there to be killed.
        Copier::run({{*source, root / "out"}}, [&](std::int64_t, int) {
            const char byte = 1;
            [[maybe_unused]] auto sent = ::write(ready[1], &byte, 1);
            for (;;) ::pause();
        });
        ::_exit(0);
    }
    char byte = 0;
    // Blocks until the child reports its first chunk, so the kill cannot come before the copy has
    // begun.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // A child that had finished normally would prove nothing, so the test makes sure that the
    // signal ended it.
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_FALSE(fs::exists(root / "out/C0001.MP4"));
    EXPECT_TRUE(fs::exists(root / "out/C0001.MP4.vmpart")) << "only the temporary file can be partial";

    // The next copy replaces the stale temporary file and finishes.
    const auto outcome = Copier::run({{*source, root / "out"}}, {});
    EXPECT_EQ(outcome.copied, 1);
    EXPECT_EQ(names(root / "out"), std::vector<std::string>{"C0001.MP4"});
    EXPECT_EQ(fs::file_size(root / "out/C0001.MP4"), 3 * Copier::kChunk);
}

TEST(CopierCancelled, StopsBetweenChunksAndRemovesItsTemporaryFile) {
    QTemporaryDir dir;
    const fs::path root(dir.path().toStdString());
    write(root / "in/A.MP4", 2 * Copier::kChunk);
    bool cancel = false;
    // The progress callback asks for the stop after the first of two chunks, and the copier sees
    // it before the second. A cancelled job counts neither as copied nor as failed.
    const auto outcome = Copier::run(
        {{*sourceFileAt(root / "in/A.MP4"), root / "out"}}, [&](std::int64_t, int) { cancel = true; },
        [&] { return cancel; });
    EXPECT_EQ(outcome.copied, 0);
    EXPECT_TRUE(outcome.failed.empty());
    // Listing the folder also shows that it was created; only the temporary file in it is gone.
    EXPECT_TRUE(names(root / "out").empty());
}

// A slash becomes a dash, so a title can never add a level or climb out of the root. Titles that
// are blank or begin with a dot fall back to "Album", which covers "../../etc" as well. Spaces at
// both ends are trimmed.
TEST(OriginalsFolders, TitlesBecomeOneComponentInsideTheRoot) {
    const struct {
        const char* title;
        const char* folder;
    } cases[] = {{"..", "Album"},      {".", "Album"},         {"", "Album"},          {"  ", "Album"},
                 {".hidden", "Album"}, {"An/Binh", "An-Binh"}, {"../../etc", "Album"}, {" Cưới An ", "Cưới An"}};
    const fs::path root = "/home/studio/Anh";
    for (const auto& c : cases) {
        const auto folder = folderUnder(root, c.title);
        ASSERT_TRUE(folder) << c.title;
        EXPECT_EQ(*folder, root / c.folder) << c.title;
    }
    // A NUL byte would cut the path short in system calls, so it is replaced like a slash. The
    // explicit length 3 carries it into the string.
    EXPECT_EQ(folderComponent(std::string("a\0b", 3)), "a-b");
}

// The home path has to match whole components from the start: "/home/anna" begins with the letters
// of "/home/an" but is another folder, and a home path found further inside is left alone.
TEST(OriginalsFolders, ShortensOnlyAWholeLeadingHome) {
    EXPECT_EQ(homeShortened("/home/an/x", "/home/an"), QStringLiteral("~/x"));
    EXPECT_EQ(homeShortened("/home/anna/x", "/home/an"), QStringLiteral("/home/anna/x"));
    EXPECT_EQ(homeShortened("/home/an", "/home/an"), QStringLiteral("~"));
    EXPECT_EQ(homeShortened("/srv/home/an/x", "/home/an"), QStringLiteral("/srv/home/an/x"));
}

}  // namespace
}  // namespace velmora::test
