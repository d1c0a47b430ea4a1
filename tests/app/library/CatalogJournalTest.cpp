// Saves between whole writes append what changed to the catalog's journal; loading replays it.
// Whatever the moment a write or a compaction stops, the catalog loads to the state before or after
// it, never a mix, and a journal that does not belong to the file is never applied.
#include "library/CatalogJournal.h"
#include "library/CatalogKeeper.h"
#include "library/CatalogStore.h"
#include "library/CatalogWriter.h"
#include "library/Library.h"
#include "library/PhotoCatalog.h"

#include "ChildProcess.h"
#include "FaultyFileOps.h"
#include "LibraryFixture.h"
#include "PreviousCatalogReader.h"
#include "TestEnvironment.h"
#include "library/PhotoItem.h"
#include "library/PhotoRecordText.h"
#include "util/FileIO.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <thread>

namespace velmora {
namespace {

namespace fs = std::filesystem;

std::string journalText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeJournalText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Every call fails with EIO from the `allowed`-th on, doing nothing: the process stopped there. A
// kill leaves the page cache in place, so what the calls before did is what a restart finds.
class StoppingFileOps final : public files::FileOps {
public:
    explicit StoppingFileOps(int allowed) : m_allowed(allowed) {}
    int calls() const { return m_calls; }

    int open(const fs::path& file, int flags, mode_t mode) override {
        return go() ? real().open(file, flags, mode) : -1;
    }
    int makeTemporary(std::string& pattern) override { return go() ? real().makeTemporary(pattern) : -1; }
    ssize_t write(int fd, const void* data, std::size_t size) override {
        return go() ? real().write(fd, data, size) : -1;
    }
    int sync(int fd) override { return go() ? real().sync(fd) : -1; }
    // A descriptor is closed whatever happens: the process's end would close it too.
    int close(int fd) override { return go() ? real().close(fd) : (real().close(fd), -1); }
    int rename(const fs::path& from, const fs::path& to) override { return go() ? real().rename(from, to) : -1; }
    int renameWithoutReplacing(const fs::path& from, const fs::path& to) override {
        return go() ? real().renameWithoutReplacing(from, to) : -1;
    }
    int link(const fs::path& from, const fs::path& to) override { return go() ? real().link(from, to) : -1; }
    int remove(const fs::path& file) override { return go() ? real().remove(file) : -1; }

private:
    static files::FileOps& real() { return files::FileOps::posix(); }
    bool go() {
        if (m_calls++ < m_allowed) return true;
        errno = EIO;
        return false;
    }
    int m_allowed;
    int m_calls = 0;
};

constexpr int kUnlimited = 1 << 30;

PhotoRecord journalPhoto(int n) {
    PhotoRecord record;
    record.id = Uuid::nameBased({}, "journal photo " + std::to_string(n));
    record.path = "/photos/wedding/IMG_" + std::to_string(1000 + n) + ".CR3";
    record.rating = 0;
    return record;
}

// A catalog on disk and a writer that continues its journal, with the live snapshot beside it.
class CatalogJournal : public testing::Test {
protected:
    void SetUp() override {
        folder = test::freshDirectory(testing::UnitTest::GetInstance()->current_test_info()->name());
        file = folder / "catalog.json";
        for (int n = 0; n < 40; ++n) snapshot.photos.push_back(std::make_shared<const PhotoRecord>(journalPhoto(n)));
        snapshot.rest.projectsMigrated = true;
        ASSERT_TRUE(catalog::save(file, snapshot));
    }

    // A writer that appends to the journal of what is on disk now.
    std::unique_ptr<CatalogWriter> continuingWriter(files::FileOps& ops = files::FileOps::posix()) {
        auto writer = std::make_unique<CatalogWriter>(nullptr, ops, CatalogWriter::Options{.journalAbove = 0});
        const auto loaded = catalog::load(file);
        EXPECT_EQ(loaded.state, catalog::LoadOutcome::State::Loaded) << loaded.problem;
        EXPECT_TRUE(loaded.journal.continuing);
        if (loaded.journal.continuing) writer->continueJournal(file, snapshot, *loaded.journal.continuing);
        return writer;
    }

    void rate(std::size_t at, long rating) {
        PhotoRecord changed = *snapshot.photos[at];
        changed.rating = rating;
        snapshot.photos[at] = std::make_shared<const PhotoRecord>(std::move(changed));
    }

    bool saveChanges(CatalogWriter& writer) {
        return writer.wait(writer.submit(file, snapshot, CatalogWriter::Write::Changes)).has_value();
    }

    // The catalog as a whole write of the live snapshot gives it, and as the file and journal load.
    std::string expected() const { return *encodeCatalog(snapshot); }
    std::string loadedText() const {
        const auto loaded = catalog::load(file, catalog::Access::ReadOnly);
        if (!loaded.catalog) return "unreadable: " + loaded.problem;
        return *encodeCatalog(loaded.catalog->file);
    }

    fs::path folder, file;
    CatalogSnapshot snapshot;
};

// Several records over the same photos and keys: the newest of each wins, and the file itself
// is not written.
TEST_F(CatalogJournal, AChangeAppendsOnlyItselfAndLoadsInTheOrderWritten) {
    const std::string whole = journalText(file);
    auto writer = continuingWriter();
    for (const long rating : {1, 2, 3}) {
        rate(5, rating);
        ASSERT_TRUE(saveChanges(*writer));
    }
    rate(30, 4);
    snapshot.rest.activeSessionID = Uuid::nameBased({}, "project");
    snapshot.rest.albums.push_back(Album{.id = Uuid::nameBased({}, "album"), .name = "Cưới"});
    ASSERT_TRUE(saveChanges(*writer));
    snapshot.rest.activeSessionID.reset();  // a key now absent
    ASSERT_TRUE(saveChanges(*writer));

    EXPECT_EQ(journalText(file), whole) << "the catalog file is not rewritten";
    EXPECT_EQ(writer->counts().journalRecords, 5u);
    EXPECT_LT(fs::file_size(catalog::journalPath(file)), whole.size()) << "only what changed is written";
    EXPECT_EQ(loadedText(), expected());
    const auto loaded = catalog::load(file, catalog::Access::ReadOnly);
    EXPECT_EQ(loaded.catalog->file.photos[5].rating, 3) << "the newest record of a photo wins";
    EXPECT_EQ(loaded.journal.records, 5u);
}

// A crash inside a record leaves a torn tail; a record changed on disk fails its checksum. Either
// is dropped with what follows, and the records before it still apply.
TEST_F(CatalogJournal, ATornOrCorruptTailIsDroppedAndTheRestApplied) {
    auto writer = continuingWriter();
    rate(1, 2);
    ASSERT_TRUE(saveChanges(*writer));
    const std::string afterFirst = expected();
    const auto firstSize = fs::file_size(catalog::journalPath(file));
    rate(1, 5);
    rate(2, 5);
    ASSERT_TRUE(saveChanges(*writer));
    writer.reset();
    const std::string journal = journalText(catalog::journalPath(file));
    const std::string second = journal.substr(firstSize);

    std::string corrupt = journal;
    const auto rating = corrupt.find("\"rating\":5", firstSize);
    ASSERT_NE(rating, std::string::npos);
    corrupt[rating + 9] = '4';  // still a valid record, only its checksum tells
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"torn in the record's frame", journal.substr(0, firstSize + 6)},
        {"torn in its payload", journal.substr(0, firstSize + second.size() / 2)},
        {"one byte short", journal.substr(0, journal.size() - 1)},
        {"a byte changed", corrupt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeJournalText(catalog::journalPath(file), c.text);
        const auto loaded = catalog::load(file, catalog::Access::ReadOnly);
        ASSERT_EQ(loaded.state, catalog::LoadOutcome::State::Loaded) << "a journal never costs the load";
        EXPECT_EQ(*encodeCatalog(loaded.catalog->file), afterFirst);
        EXPECT_TRUE(loaded.journal.tornTail);
        EXPECT_THAT(loaded.journal.problem, testing::HasSubstr("dropped"));
        EXPECT_FALSE(loaded.journal.continuing) << "nothing may be appended behind a torn record";
    }
}

// A whole write by a release that knows no journal, or a journal copied beside another catalog:
// the journal names another file and is kept aside, not applied.
TEST_F(CatalogJournal, AJournalOfAnotherCatalogIsKeptAsideNotApplied) {
    auto writer = continuingWriter();
    rate(3, 5);
    ASSERT_TRUE(saveChanges(*writer));
    writer.reset();
    const std::string journal = journalText(catalog::journalPath(file));

    const struct {
        const char* what;
        std::function<void()> replace;
    } cases[] = {
        {"the same catalog written whole since",
         [&] {
             CatalogSnapshot older = snapshot;
             older.photos[3] = std::make_shared<const PhotoRecord>(journalPhoto(3));
             ASSERT_TRUE(catalog::save(file, older));
         }},
        {"another catalog of as many photos",
         [&] {
             CatalogSnapshot other = snapshot;
             for (auto& photo : other.photos) {
                 PhotoRecord renamed = *photo;
                 renamed.rating = 1;
                 photo = std::make_shared<const PhotoRecord>(std::move(renamed));
             }
             ASSERT_TRUE(catalog::save(file, other));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.replace();
        const std::string onDisk = journalText(file);
        writeJournalText(catalog::journalPath(file), journal);
        const auto loaded = catalog::load(file);
        ASSERT_EQ(loaded.state, catalog::LoadOutcome::State::Loaded);
        EXPECT_EQ(loaded.journal.state, catalog::JournalReplay::State::Foreign);
        EXPECT_EQ(*encodeCatalog(loaded.catalog->file), *encodeCatalog(decodeCatalog(onDisk)->file)) << "not applied";
        ASSERT_TRUE(loaded.journal.setAside);
        EXPECT_EQ(journalText(*loaded.journal.setAside), journal) << "kept as it was";
        EXPECT_FALSE(fs::exists(catalog::journalPath(file)));
        EXPECT_TRUE(loaded.journal.continuing) << "a new journal starts";
        fs::remove(*loaded.journal.setAside);
    }
}

// The calls of one write, stopped after each of them in turn: the catalog then loads to the state
// before or after that write, and to the state after once every call went through.
void stopAtEveryStep(const std::function<void(files::FileOps&)>& write, const std::function<std::string()>& loaded,
                     const std::function<void()>& reset, const std::string& before, const std::string& after) {
    reset();
    StoppingFileOps counting(kUnlimited);
    write(counting);
    ASSERT_EQ(loaded(), after);
    ASSERT_GT(counting.calls(), 3);
    for (int allowed = 0; allowed <= counting.calls(); ++allowed) {
        SCOPED_TRACE("stopped after " + std::to_string(allowed) + " of " + std::to_string(counting.calls()) + " calls");
        reset();
        StoppingFileOps stopping(allowed);
        write(stopping);
        const std::string state = loaded();
        EXPECT_TRUE(state == before || state == after) << state.substr(0, 300);
        if (allowed == counting.calls()) {
            EXPECT_EQ(state, after);
        }
    }
}

// A journal's first record (which makes the file), its second, and a compaction of it, each
// stopped after every call: a record already written is never lost, and nothing loads half a write.
TEST_F(CatalogJournal, AWriteOrCompactionStoppedAtAnyStepLoadsBeforeOrAfterIt) {
    const CatalogSnapshot initial = snapshot;
    const struct {
        const char* what;
        int recordsBefore;
        CatalogWriter::Write write;
    } cases[] = {
        {"the journal's first record", 0, CatalogWriter::Write::Changes},
        {"its second record", 1, CatalogWriter::Write::Changes},
        {"a compaction", 1, CatalogWriter::Write::Whole},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CatalogSnapshot base;
        const auto reset = [&] {
            snapshot = initial;
            ASSERT_TRUE(catalog::save(file, snapshot));
            ASSERT_TRUE(catalog::clearJournal(file));
            if (c.recordsBefore > 0) {
                auto writer = continuingWriter();
                rate(7, 1);
                ASSERT_TRUE(saveChanges(*writer));
            }
            base = snapshot;
        };
        reset();
        const std::string before = expected();
        const auto rated = [](const std::shared_ptr<const PhotoRecord>& record, long long rating) {
            PhotoRecord changed = *record;
            changed.rating = rating;
            return std::make_shared<const PhotoRecord>(std::move(changed));
        };
        CatalogSnapshot next = base;
        next.photos[7] = rated(base.photos[7], 2);
        next.photos[8] = rated(base.photos[8], 3);
        const std::string after = *encodeCatalog(next);
        stopAtEveryStep(
            [&](files::FileOps& ops) {
                const auto loaded = catalog::load(file, catalog::Access::ReadOnly);
                ASSERT_TRUE(loaded.journal.continuing);
                CatalogWriter writer(nullptr, ops, CatalogWriter::Options{.journalAbove = 0});
                writer.continueJournal(file, base, *loaded.journal.continuing);
                (void)writer.wait(writer.submit(file, next, c.write));
            },
            [&] { return loadedText(); }, reset, before, after);
    }
}

// A process killed inside a record's write: what reached the file is a torn tail, dropped at the
// next load, and the record before it stays.
TEST_F(CatalogJournal, AProcessKilledInsideARecordLosesOnlyThatRecord) {
    auto writer = continuingWriter();
    rate(4, 3);
    ASSERT_TRUE(saveChanges(*writer));
    writer.reset();
    const std::string afterFirst = expected();
    auto loaded = catalog::load(file, catalog::Access::ReadOnly);
    ASSERT_TRUE(loaded.journal.continuing);
    catalog::JournalState state = *loaded.journal.continuing;
    PhotoRecord changed = *snapshot.photos[4];
    changed.rating = 5;
    const std::string bytes = *encodePhotoRecord(changed);
    for (const std::uint64_t reached : {std::uint64_t(0), std::uint64_t(5), std::uint64_t(bytes.size() / 2)}) {
        SCOPED_TRACE(reached);
        test::FaultyFileOps ops;
        ops.arm(test::FaultyFileOps::Fault::dieAfterBytes, reached);
        const auto end = test::runInChild([&] {
            (void)catalog::appendToJournal(file, state, {snapshot.photos.size(), {{4, bytes}}, {}}, ops);
            return 0;
        });
        ASSERT_TRUE(end.killed) << "exit " << end.exitCode;
        EXPECT_EQ(loadedText(), afterFirst);
        // What the killed write left is dropped by the next writer, which starts the file anew.
        EXPECT_EQ(fs::file_size(catalog::journalPath(file)), state.size + reached);
        fs::resize_file(catalog::journalPath(file), state.size);
    }
}

// Past its share of the catalog's size the journal is written into the file and cleared; so it
// is after a while without saves.
TEST_F(CatalogJournal, AGrownOrIdleJournalIsCompactedIntoTheFile) {
    {
        CatalogWriter writer(nullptr, files::FileOps::posix(),
                             CatalogWriter::Options{.journalAbove = 0, .compactAtShare = 0.05});
        const auto loaded = catalog::load(file);
        writer.continueJournal(file, snapshot, *loaded.journal.continuing);
        rate(1, 1);
        ASSERT_TRUE(saveChanges(writer));
        EXPECT_TRUE(fs::exists(catalog::journalPath(file)));
        for (std::size_t at = 2; at < 12; ++at) rate(at, 2);
        ASSERT_TRUE(saveChanges(writer));
        EXPECT_EQ(writer.counts().compactions, 1u);
        EXPECT_FALSE(fs::exists(catalog::journalPath(file)));
        EXPECT_EQ(journalText(file), expected()) << "the whole file, as a whole save writes it";
        rate(13, 4);
        ASSERT_TRUE(saveChanges(writer));
        EXPECT_EQ(writer.counts().journalRecords, 2u) << "a new journal after the compaction";
    }
    EXPECT_EQ(loadedText(), expected());

    CatalogWriter idle(nullptr, files::FileOps::posix(),
                       CatalogWriter::Options{.journalAbove = 0, .compactAfterIdle = std::chrono::milliseconds(1)});
    const auto loaded = catalog::load(file);
    idle.continueJournal(file, snapshot, *loaded.journal.continuing);
    rate(20, 5);
    ASSERT_TRUE(saveChanges(idle));
    // The loaded journal may itself go idle and be compacted before this save arrives; then the
    // save's own record is compacted in its turn. Either way, the journal ends in the file.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while ((idle.busy() || fs::exists(catalog::journalPath(file))) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    EXPECT_GE(idle.counts().compactions, 1u);
    EXPECT_FALSE(fs::exists(catalog::journalPath(file)));
    EXPECT_EQ(journalText(file), expected());
}

using LibraryJournal = test::LibraryFixture;

// The library over a catalog with a journal: a rating is appended, a restart replays it, and a
// quit leaves only the catalog file, the same bytes a whole save writes, which the reader of the
// release before reads with every change.
TEST_F(LibraryJournal, ChangesGoToTheJournalAndAQuitWritesTheWholeFile) {
    LibraryOptions options = fastOptions();
    options.journalCatalogAbove = 0;
    library = makeLibrary(options);
    const auto file = fs::path(std::getenv("VELMORA_CATALOG"));
    const auto journal = catalog::journalPath(file);
    // Enough photos that one record is well below a quarter of the file, which would compact it.
    for (int n = 0; n < 20; ++n) add({"IMG_" + std::to_string(n) + ".jpg"});
    const PhotoRef rated = library->catalog().items()[1];
    ASSERT_TRUE(library->catalogKeeper()->saveCatalogNow());
    const std::string whole = journalText(file);

    QSignalSpy saved(library->catalogKeeper(), &CatalogKeeper::catalogSaved);
    rated->setRating(4);
    library->catalog().scheduleSave();
    ASSERT_TRUE(saved.wait(30000));
    ASSERT_TRUE(fs::exists(journal));
    EXPECT_TRUE(journalText(file) == whole) << "the catalog file is not rewritten";

    library = makeLibrary(options);  // nothing waits to be saved: the journal stays as it is
    ASSERT_EQ(library->catalog().items().size(), 20u);
    EXPECT_EQ(library->catalog().items()[1]->rating(), 4);
    QSignalSpy savedAgain(library->catalogKeeper(), &CatalogKeeper::catalogSaved);
    library->catalog().items()[0]->setRating(2);
    library->catalog().scheduleSave();
    ASSERT_TRUE(savedAgain.wait(30000));
    EXPECT_TRUE(journalText(file) == whole) << "the restarted library goes on with the journal";

    library->catalogKeeper()->saveBeforeQuit();
    EXPECT_FALSE(fs::exists(journal));
    const std::string quit = journalText(file);
    EXPECT_TRUE(quit == *encodeCatalog(library->catalog().snapshot())) << "as a whole save writes it";
    const auto before = test::decodeCatalogAsBefore(quit);
    ASSERT_TRUE(before);
    ASSERT_EQ(before->file.photos.size(), 20u);
    EXPECT_EQ(before->file.photos[0].rating, 2);
    EXPECT_EQ(before->file.photos[1].rating, 4);
}

}  // namespace
}  // namespace velmora
