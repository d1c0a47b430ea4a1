/*
 * Pins down how LUT texts become ids, parsed tables and stored files. Small generators build .cube
 * texts, which go first to the static functions for hashing and parsing, then through stores that
 * write to a folder of their own. The parser tests compare against a plain identity table, and the
 * folder tests tell cached answers from those read off the disk. The last tests touch process-wide
 * state, the shared store and an environment variable, so they must put both back for tests that
 * expect them unset.
 */
#include "edit/LUTStore.h"

#include "edit/BuiltInLUTs.h"

#include "TestEnvironment.h"
#include "util/FileIO.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace velmora {
namespace {

// An identity table of edge n: entry (r, g, b) holds (r, g, b) / (n − 1), red fastest.
std::string identityCube(int n, const std::string& header = "", const std::string& newline = "\n") {
    // The header goes directly before the size line, so a caller must end it with its own line
    // break. Edge 3 gives the steps 0, 0.5 and 1; edge 1 would divide by zero.
    std::string text = header + "LUT_3D_SIZE " + std::to_string(n) + newline;
    for (int b = 0; b < n; ++b)
        for (int g = 0; g < n; ++g)
            for (int r = 0; r < n; ++r)
                text += std::to_string(double(r) / (n - 1)) + " " + std::to_string(double(g) / (n - 1)) + " " +
                        std::to_string(double(b) / (n - 1)) + newline;
    return text;
}

// Ids are file names in the store, so the fixed values guard tables already on disk: another hash
// would no longer find them.
TEST(LUTStoreId, IsTheDoubleFNVHashOfTheText) {
    EXPECT_EQ(LUTStore::id(""), "c3b6daaf13c71aed");
    EXPECT_EQ(LUTStore::id("abc"), "1048abf787c5f413");
    // Both line endings parse to the same table, yet the ids differ, because the id belongs to the
    // text and not to the table.
    EXPECT_NE(LUTStore::id("abc\n"), LUTStore::id("abc\r\n")) << "every byte counts";
}

// A size line followed by `entries` equal data lines.
std::string withSize(const std::string& sizeLine, int entries) {
    std::string text = sizeLine + "\n";
    // Each data line is six bytes. The largest text here has 130³ = 2,197,000 of them, about 13
    // MB, so reserving once avoids repeated copying.
    text.reserve(text.size() + std::size_t(entries) * 6);
    for (int i = 0; i < entries; ++i) text += "0 0 0\n";
    return text;
}

TEST(CubeParser, AcceptsSizesTwoTo129Only) {
    for (const int size : {2, 129}) {
        // Both limits come with a complete table: 8 lines for size 2 and 129³ = 2,146,689 for size
        // 129.
        const auto cube = LUTStore::parse(withSize("LUT_3D_SIZE " + std::to_string(size), size * size * size));
        ASSERT_TRUE(cube) << size;
        EXPECT_EQ(cube->size, size);
        // Four floats per entry, since alpha is stored too. The cast comes first so that the whole
        // product is computed as size_t.
        EXPECT_EQ(cube->data.size(), std::size_t(size) * size * size * 4);
    }
    EXPECT_FALSE(LUTStore::parse(withSize("LUT_3D_SIZE 1", 1)));
    // The number of data lines matches the size here, so the refusal can come only from the upper
    // limit.
    EXPECT_FALSE(LUTStore::parse(withSize("LUT_3D_SIZE 130", 130 * 130 * 130)));
    EXPECT_FALSE(LUTStore::parse(withSize("LUT_3D_SIZE 0", 0)));
    EXPECT_FALSE(LUTStore::parse(withSize("LUT_3D_SIZE -2", 8)));
    EXPECT_FALSE(LUTStore::parse(withSize("LUT_3D_SIZE", 8)));
    EXPECT_FALSE(LUTStore::parse(withSize("LUT_3D_SIZE 2.0", 8)));
    // An explicit plus sign still reads as an integer, while "2.0" above does not.
    EXPECT_TRUE(LUTStore::parse(withSize("LUT_3D_SIZE +2", 8)));
    // Size 2 needs 2³ = 8 lines; one fewer and one more are both refused, so a table is neither
    // padded nor cut.
    EXPECT_FALSE(LUTStore::parse(withSize("LUT_3D_SIZE 2", 7)));
    EXPECT_FALSE(LUTStore::parse(withSize("LUT_3D_SIZE 2", 9)));
    EXPECT_FALSE(LUTStore::parse(withSize("", 8))) << "no size line";
    EXPECT_FALSE(LUTStore::parse(""));
    EXPECT_FALSE(LUTStore::parse("\n\r\n"));
}

TEST(CubeParser, ASize33TableNeedsExactlyItsDataLines) {
    // 33³ = 35,937 data lines, each with real fractions rather than the equal lines of withSize.
    const std::string table = identityCube(33);
    ASSERT_TRUE(LUTStore::parse(table));
    EXPECT_FALSE(LUTStore::parse(table + "0 0 0\n"));
    // Drops the last data line. The search starts just before the final line break, so it finds
    // the break that ends the line before, and the + 1 keeps that one.
    EXPECT_FALSE(LUTStore::parse(table.substr(0, table.rfind('\n', table.size() - 2) + 1)));
}

TEST(CubeParser, StopsAtTheFirstDataLineBeyondTheSize) {
    // Far more lines than size 129 allows, with no size at all: refused, not collected.
    const std::string flood = withSize("", 129 * 129 * 129 + 1);
    EXPECT_FALSE(LUTStore::parse(flood));
    // The flood starts with the line break of its empty size line, which here ends the line
    // "LUT_3D_SIZE 130".
    EXPECT_FALSE(LUTStore::parse("LUT_3D_SIZE 130" + flood));
}

TEST(CubeParser, ReadsTheGrammarTolerantly) {
    // Each text departs from the plain size-2 table in one respect and must parse to the same
    // result. Rows that replace the size line cut the generated one off at its first line break.
    const struct {
        std::string text;
        const char* why;
    } accepted[] = {
        {identityCube(2, "", "\r\n"), "CR LF line endings"},
        {identityCube(2, "", "\r"), "CR line endings"},
        {"lut_3d_size 2\n" + identityCube(2).substr(identityCube(2).find('\n') + 1), "a lower-case keyword"},
        {identityCube(2, "TITLE \"Warm\"\n# made by hand\n  # indented comment\n"), "title and comments are ignored"},
        {"\tLUT_3D_SIZE\t2\n" + identityCube(2).substr(identityCube(2).find('\n') + 1), "tab indentation"},
        {identityCube(2, "LUT_3D_INPUT_RANGE 0 1\nKEYWORD_WE_DO_NOT_KNOW 3\n"), "unknown lines are skipped"},
        {identityCube(2, "", "\xE2\x80\xA8"), "Unicode line separators"},
        {identityCube(2, "\xC2\xA0\n"), "a line of no-break space is blank"},
    };
    // The ASSERT guards the dereferences below; when it fails it ends the whole test, so later
    // rows are not tried.
    for (const auto& c : accepted) {
        SCOPED_TRACE(c.why);
        const auto cube = LUTStore::parse(c.text);
        ASSERT_TRUE(cube);
        EXPECT_EQ(cube->size, 2);
        EXPECT_EQ(*cube, *LUTStore::parse(identityCube(2)));
    }
}

TEST(CubeParser, PacksEntriesInFileOrderWithAlphaOne) {
    // Red, green and blue of the first entry differ, so swapped channels would show, and its
    // fourth number 0.9 must not end up as alpha.
    const auto cube =
        LUTStore::parse("LUT_3D_SIZE 2\n0.1 0.2 0.3 0.9\n1 0 0\n0 1 0\n1 1 0\n0 0 1\n1 0 1\n0 1 1\n1 1 1\n");
    ASSERT_TRUE(cube);
    // Eight floats are the first two entries. The second being 1 0 0 shows that data stays in file
    // order.
    EXPECT_EQ(std::vector<float>(cube->data.begin(), cube->data.begin() + 8),
              (std::vector<float>{0.1f, 0.2f, 0.3f, 1, 1, 0, 0, 1}))
        << "a fourth number is ignored; alpha is always 1";
    EXPECT_FALSE(LUTStore::parse("LUT_3D_SIZE 2\n0.1 0.2\n1 0 0\n0 1 0\n1 1 0\n0 0 1\n1 0 1\n0 1 1\n1 1 1\n"))
        << "a line of two numbers is skipped, leaving the table short";
    // The 3D table after this header is complete, so the 1D keyword alone causes the refusal,
    // unlike unknown keywords, which are skipped.
    EXPECT_FALSE(LUTStore::parse(identityCube(2, "LUT_1D_SIZE 2\n"))) << "1D tables are refused";
}

TEST(CubeParser, KeepsTheDomainAsTheInputRange) {
    using Bounds = std::pair<std::array<float, 3>, std::array<float, 3>>;
    // Returns nullopt for a refused text, so that refusal can be compared with the wanted result
    // like any other outcome.
    const auto parsed = [](const std::string& header) -> std::optional<std::pair<Bounds, std::vector<float>>> {
        // The first entry starts with 2, above the usual range, so clamping or dividing by the
        // domain would change it.
        const auto cube =
            LUTStore::parse(header + "LUT_3D_SIZE 2\n2 1 0.5\n0 0 0\n0 0 0\n0 0 0\n0 0 0\n0 0 0\n0 0 0\n0 0 0\n");
        if (!cube) return std::nullopt;
        return std::pair{Bounds{cube->domainMin, cube->domainMax},
                         std::vector<float>(cube->data.begin(), cube->data.begin() + 4)};
    };
    const std::vector<float> firstEntry{2, 1, 0.5f, 1};
    // An empty `want` means the text is refused. A bound left out keeps its default: DOMAIN_MIN 0
    // 2 0 sets green's lower bound to 2 against an upper bound of 1. One bad channel is enough, as
    // in DOMAIN_MIN 1 0 0, where red alone runs from 1 to 1.
    const struct {
        const char* header;
        std::optional<Bounds> want;
        const char* why;
    } cases[] = {
        {"", Bounds{{0, 0, 0}, {1, 1, 1}}, "no domain lines: 0…1"},
        {"DOMAIN_MIN 0 0 0\nDOMAIN_MAX 1 1 1\n", Bounds{{0, 0, 0}, {1, 1, 1}}, "written out"},
        {"DOMAIN_MAX 2 2 2\n", Bounds{{0, 0, 0}, {2, 2, 2}}, "a wider range"},
        {"domain_min -0.5 0 0\nDOMAIN_MAX 3 x 2 2\n", Bounds{{-0.5f, 0, 0}, {3, 2, 2}},
         "tokens that are no numbers are skipped"},
        {"DOMAIN_MIN 0 0\n", std::nullopt, "two bounds fail the table"},
        {"DOMAIN_MIN 1 0 0\nDOMAIN_MAX 1 1 1\n", std::nullopt, "an empty range cannot be looked up"},
        {"DOMAIN_MIN 0 2 0\n", std::nullopt, "a reversed range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto cube = parsed(c.header);
        ASSERT_EQ(cube.has_value(), c.want.has_value());
        if (!cube) continue;
        EXPECT_EQ(cube->first, *c.want);
        EXPECT_EQ(cube->second, firstEntry) << "the domain never rescales the table's values";
    }
}

// Each test gets its own store, with an empty cache. The folder is not created here, so a test
// that writes files itself before the store has added any must create it first.
class LUTStoreFiles : public ::testing::Test {
protected:
    // Two levels below the fresh directory, so adding a table has to create the missing parents as
    // well.
    std::filesystem::path folder = test::freshDirectory("luts") / "nested" / "LUTs";
    LUTStore store;
    void SetUp() override { store.setDirectory(folder); }

    // Counts regular files of any extension, so a leftover temporary file would show. The iterator
    // throws if the folder does not exist.
    std::size_t fileCount() const {
        std::size_t count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) count += entry.is_regular_file();
        return count;
    }
};

TEST_F(LUTStoreFiles, KeepsEachTextOnceUnderItsContentId) {
    const std::string text = identityCube(3, "# warm look\n");
    const auto first = store.add(text, "Warm");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->id, LUTStore::id(text));
    EXPECT_EQ(first->name, "Warm");
    EXPECT_EQ(first->amount, 100);
    const auto file = folder / (first->id + ".cube");
    EXPECT_EQ(files::read(file), text);

    // Backdating the file by an hour makes a rewrite visible; without it, two writes in quick
    // succession could carry the same time.
    const auto past = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    std::filesystem::last_write_time(file, past);
    const auto second = store.add(text, "Same, renamed");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->id, first->id);
    // The name comes from the call and is no part of the id, so one stored file can go by several
    // names.
    EXPECT_EQ(second->name, "Same, renamed");
    EXPECT_EQ(fileCount(), 1u) << "no temporary file is left behind either";
    EXPECT_EQ(std::filesystem::last_write_time(file), past) << "not rewritten";
    EXPECT_EQ(store.text(first->id), text) << "comments and spacing included";
}

TEST_F(LUTStoreFiles, ResolvesFromTheCacheOrTheFile) {
    const std::string text = identityCube(2);
    const std::string id = LUTStore::id(text);
    EXPECT_FALSE(store.has(id));
    ASSERT_TRUE(store.add(text, "Identity"));
    // Taking the file away separates the two sources: what still answers comes from the cache.
    std::filesystem::remove(folder / (id + ".cube"));
    EXPECT_TRUE(store.has(id)) << "answered from the cache without the file";
    EXPECT_FALSE(store.text(id)) << "the text always comes from the file";

    // A second store on the same folder has cached nothing, so its first lookup must read and
    // parse the file.
    LUTStore fresh;
    fresh.setDirectory(folder);
    ASSERT_TRUE(files::writeAtomically(folder / (id + ".cube"), text));
    const auto cube = fresh.cube(id);
    ASSERT_TRUE(cube);
    EXPECT_EQ(*cube, *LUTStore::parse(text));
    // Compares the pointers, not the contents: the second lookup returns the same object.
    EXPECT_EQ(fresh.cube(id), cube) << "the parsed table is cached and shared";
}

TEST_F(LUTStoreFiles, RefusesWhatItCannotStore) {
    EXPECT_FALSE(store.add("LUT_3D_SIZE 2\n0 0 0\n", "Short"));
    // The folder still does not exist, so the table is checked before any directory is made.
    EXPECT_FALSE(std::filesystem::exists(folder)) << "nothing written for an invalid table";
    // The bytes FF and FE never occur in UTF-8. They stand in a comment line, so the table's own
    // lines are in order and the encoding decides.
    EXPECT_FALSE(store.add("# \xFF\xFE\n" + identityCube(2), "Not UTF-8"));

    LUTStore without;
    EXPECT_FALSE(without.add(identityCube(2), "No folder"));

    // A file with a well-formed id but no table inside: the parsed lookup fails while the raw text
    // can still be read.
    const std::string id = LUTStore::id("no table");
    ASSERT_TRUE(std::filesystem::create_directories(folder));
    ASSERT_TRUE(files::writeAtomically(folder / (id + ".cube"), "no table"));
    EXPECT_FALSE(store.cube(id));
    EXPECT_EQ(store.text(id), "no table");
}

TEST_F(LUTStoreFiles, OnlyLooksUpIdsOfItsOwnForm) {
    // A file an id could reach if it were used as a path.
    std::filesystem::create_directories(folder);
    // This is where folder / "../x.cube" leads, so an id used unchecked would find a valid table.
    ASSERT_TRUE(files::writeAtomically(folder.parent_path() / "x.cube", identityCube(2)));
    ASSERT_TRUE(files::writeAtomically(folder / "ABCDEF0123456789.cube", identityCube(2)));
    // In turn: a path, upper case, 15 characters, 17 characters, nothing, and 16 characters with
    // one that is no hex digit. Files exist for the first two, so their refusal comes from the
    // form of the id.
    for (const char* id :
         {"../x", "ABCDEF0123456789", "abcdef012345678", "abcdef01234567890", "", "abcdef012345678g"}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(LUTStore::isValidId(id));
        EXPECT_FALSE(store.cube(id));
        EXPECT_FALSE(store.has(id));
        EXPECT_FALSE(store.text(id));
    }
    EXPECT_TRUE(LUTStore::isValidId("0123456789abcdef"));
}

TEST_F(LUTStoreFiles, ServesManyThreadsAtOnce) {
    const std::string text = identityCube(9);
    std::filesystem::create_directories(folder);
    // Written past the store, so its cache is still empty and the threads compete for the first
    // load.
    ASSERT_TRUE(files::writeAtomically(folder / (LUTStore::id(text) + ".cube"), text));
    std::vector<std::shared_ptr<const LUTStore::Cube>> seen(8);
    {
        // The vector of jthreads joins them at the end of this block, so the checks below see
        // finished results. `seen` has its full size beforehand, and each thread writes its own
        // slot.
        std::vector<std::jthread> threads;
        for (std::size_t t = 0; t < seen.size(); ++t)
            threads.emplace_back([&, t] {
                // Threads 1, 3, 5 and 7 add a text of their own while the others read. With the
                // file written above that makes the five files counted at the end.
                if (t % 2) store.add(identityCube(2, "# thread " + std::to_string(t) + "\n"), "Other");
                seen[t] = store.cube(LUTStore::id(text));
            });
    }
    for (const auto& cube : seen) {
        ASSERT_TRUE(cube);
        EXPECT_EQ(cube->size, 9);
    }
    EXPECT_EQ(fileCount(), 5u);
}

TEST_F(LUTStoreFiles, AddsAFolderInFileNameOrder) {
    const auto source = test::freshDirectory("lut-source");
    ASSERT_TRUE(files::writeAtomically(source / "b.cube", identityCube(2, "# b\n")));
    ASSERT_TRUE(files::writeAtomically(source / "a.cube", identityCube(2, "# a\n")));
    ASSERT_TRUE(files::writeAtomically(source / "C.cube", identityCube(2, "# C\n")));
    // Has the right extension but no data lines, while notes.txt holds a valid table under the
    // wrong extension. Both are left out without stopping the rest.
    ASSERT_TRUE(files::writeAtomically(source / "broken.cube", "LUT_3D_SIZE 2\n"));
    ASSERT_TRUE(files::writeAtomically(source / "notes.txt", identityCube(2)));
    const auto refs = store.addFolder(source);
    ASSERT_EQ(refs.size(), 3u);
    EXPECT_EQ(refs[0].name, "C") << "plain byte order: upper case before lower case";
    EXPECT_EQ(refs[1].name, "a");
    EXPECT_EQ(refs[2].name, "b");
    // A missing folder gives an empty list, not an exception.
    EXPECT_TRUE(store.addFolder(source / "missing").empty());
}

TEST(LUTStoreFolders, FollowTheApplicationFolders) {
    EXPECT_EQ(LUTStore::defaultDirectory().filename(), "LUTs");
    EXPECT_EQ(LUTStore::defaultDirectory().parent_path().filename(), "Velmora Photo");
    EXPECT_FALSE(LUTStore::shared().directory()) << "set by the application at start-up";

    const auto resources = test::freshDirectory("resources");
    // The variable belongs to the whole process, so it is removed again below. The check in
    // between is an EXPECT, which lets the test reach that line even when it fails.
    setenv("VELMORA_RESOURCES", resources.c_str(), 1);
    EXPECT_EQ(LUTStore::builtInDirectory(), resources / "LUTs");
    unsetenv("VELMORA_RESOURCES");
}

TEST(LUTStoreFolders, TheShippedLUTsAreValidTables) {
    LUTStore store;
    store.setDirectory(test::freshDirectory("shipped"));
    const auto refs = store.addFolder(std::filesystem::path(VELMORA_SOURCE_RESOURCES) / "LUTs");
    EXPECT_GE(refs.size(), 1u);
    for (const auto& ref : refs) EXPECT_TRUE(store.has(ref.id)) << ref.name;
}

// Once per process: the shipped files, sorted by name, reach the shared store; readers that come
// together get the one list.
TEST(BuiltInLUTs, AddsTheShippedFilesOnceInNameOrder) {
    // One folder per process, as the list is: a repeated run finds the files where the list was made.
    static const auto store = test::freshDirectory("builtin-store");
    LUTStore::shared().setDirectory(store);
    // Must be set before the first reader starts, because the list is made on first use, and stay
    // set until the readers have been joined.
    setenv("VELMORA_RESOURCES", VELMORA_SOURCE_RESOURCES, 1);
    // Holds addresses: equal pointers prove that the readers share one list, where equal contents
    // could also come from separate copies.
    std::array<const std::vector<LUTRef>*, 4> seen{};
    {
        std::vector<std::jthread> readers;
        for (auto& slot : seen) readers.emplace_back([&slot] { slot = &BuiltInLUTs::refs(); });
    }
    unsetenv("VELMORA_RESOURCES");
    for (const auto* list : seen) EXPECT_EQ(list, seen[0]);
    const auto& refs = *seen[0];
    ASSERT_GE(refs.size(), 2u);
    for (std::size_t i = 0; i < refs.size(); ++i) {
        SCOPED_TRACE(refs[i].name);
        EXPECT_EQ(refs[i].amount, 100);
        EXPECT_TRUE(std::filesystem::exists(store / (refs[i].id + ".cube")));
        // Strictly less, so this rules out two entries of the same name as well as a wrong order.
        if (i > 0) {
            EXPECT_LT(refs[i - 1].name, refs[i].name);
        }
    }
    EXPECT_EQ(refs[0].name, "Film Cool");
    LUTStore::shared().setDirectory(std::nullopt);  // other tests expect the unset store
}

}  // namespace
}  // namespace velmora
