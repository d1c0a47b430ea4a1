/*
 * Checks that a catalog gets its own file per owner, that a save either replaces that file whole
 * or leaves it alone, and that a load keeps what it cannot read. Path tests run with the override
 * variable cleared and restored around them. Store tests save or write a file in a fresh folder,
 * load it again and compare the reported state with what is on disk. The overwrite tests build on
 * one prepared catalog and break a second save at a chosen byte, either in a forked child that
 * dies there or in this process with a full disk.
 */
#include "library/CatalogStore.h"

#include "CatalogFixture.h"
#include "ChildProcess.h"
#include "FaultyFileOps.h"
#include "TestEnvironment.h"
#include "util/FileIO.h"
#include "util/Paths.h"

#include <QString>

#include <gmock/gmock.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace velmora {
namespace {

// Runs a test without the catalog path override and puts it back afterwards.
class WithoutOverride : public testing::Test {
protected:
    void SetUp() override {
        // The value is copied into a string before the variable is removed, because the pointer
        // from getenv need not stay valid afterwards. A variable that was not set leaves m_saved
        // empty.
        if (const char* path = std::getenv("VELMORA_CATALOG")) m_saved = path;
        unsetenv("VELMORA_CATALOG");
    }
    void TearDown() override {
        // Only a value found at the start is put back. A test that sets the variable itself
        // therefore has to unset it, or it would stay set when there was none before.
        if (m_saved) setenv("VELMORA_CATALOG", m_saved->c_str(), 1);
    }

private:
    std::optional<std::string> m_saved;
};

using CatalogPath = WithoutOverride;

TEST_F(CatalogPath, OneFilePerOwnerInTheAppDataFolder) {
    const auto folder = paths::appData();
    EXPECT_EQ(catalog::catalogPath(std::nullopt), folder / "catalog.glintcat.json");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // Letters, digits, underscore and hyphen stay; dots, spaces and slashes go, so "64f1a2_b-c.9"
    // becomes "64f1a2_b-c9" and "Nguyễn/../../x" cannot climb out of the folder. An owner with
    // nothing left, ". . .", still gets the hyphen, which keeps its file apart from the one
    // without an owner.
    const struct {
        std::string owner;
        std::string file;
    } cases[] = {
        {"64f1a2_b-c.9", "catalog-64f1a2_b-c9.glintcat.json"},
        {std::string(100, 'x'), "catalog-" + std::string(64, 'x') + ".glintcat.json"},
        {". . .", "catalog-.glintcat.json"},
        {"Nguyễn/../../x", "catalog-Nguyễnx.glintcat.json"},
        {std::string(70, 'e'), "catalog-" + std::string(64, 'e') + ".glintcat.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.owner);
        EXPECT_EQ(catalog::catalogPath(c.owner), folder / c.file);
    }
    // The combining accent follows the 66th letter, so it lies past the cut and 64 plain letters
    // remain.
    EXPECT_EQ(catalog::cleanedOwner(std::string(66, 'e') + "\xCC\x81"), std::string(64, 'e'))
        << "the limit counts scalars";
    std::string accents;
    // Seventy letters make 140 bytes. A limit of 64 bytes would keep only 32 of them, so a result
    // of 64 shows that bytes are not what is counted. QString counts UTF-16 units, and é takes
    // one.
    for (int i = 0; i < 70; ++i) accents += "\xC3\xA9";  // é, two bytes, one scalar
    EXPECT_EQ(QString::fromStdString(catalog::cleanedOwner(accents)).size(), 64);
}

TEST_F(CatalogPath, TheOverrideServesEveryOwnerAndMakesNoFolder) {
    // The folder has to be gone first, or the check below could not tell whether asking for the
    // path made it.
    std::filesystem::remove_all(paths::appData());
    const auto file = test::freshDirectory("override") / "fixed.json";
    setenv("VELMORA_CATALOG", file.c_str(), 1);
    EXPECT_TRUE(catalog::hasOverride());
    EXPECT_EQ(catalog::catalogPath(std::nullopt), file);
    EXPECT_EQ(catalog::catalogPath("someone"), file);
    EXPECT_FALSE(std::filesystem::exists(paths::appData()));
    unsetenv("VELMORA_CATALOG");
}

// Ids are random, so two calls with the same arguments give different catalogs. The tag goes into
// both path and keywords and tells the catalogs apart on disk.
CatalogFile catalogWith(std::size_t photos, const std::string& tag) {
    CatalogFile catalog;
    for (std::size_t i = 0; i < photos; ++i) {
        PhotoRecord record;
        record.id = Uuid::random();
        record.path = "/shots/" + tag + "/IMG_" + std::to_string(i) + ".CR3";
        record.keywords = {tag};
        catalog.photos.push_back(std::move(record));
    }
    return catalog;
}

TEST(CatalogStore, ANonFiniteNumberIsSavedAsItsDefault) {
    const auto file = test::freshDirectory("nonfinite") / "catalog.json";
    // One photo gets a NaN in a plain number, the other an infinity in an optional one. They come
    // back as 0 and as no value, which makes the two replacements counted below.
    CatalogFile catalog = catalogWith(2, "nan");
    EditSettings notANumber;
    notANumber.basic.exposure = std::numeric_limits<double>::quiet_NaN();
    catalog.photos[0].settings = notANumber;
    catalog.photos[1].meta = PhotoMeta{};
    catalog.photos[1].meta->shutter = std::numeric_limits<double>::infinity();
    ASSERT_FALSE(json::encode(catalog)) << "the strict encoder refuses it";
    const auto saved = catalog::save(file, catalog);
    ASSERT_TRUE(saved) << saved.error().message;
    EXPECT_EQ(saved->replacedNumbers, 2);
    const auto loaded = catalog::load(file);
    ASSERT_EQ(loaded.state, catalog::LoadOutcome::State::Loaded) << loaded.problem;
    EXPECT_EQ(loaded.catalog->file.photos[0].settings.get().basic.exposure, 0);
    EXPECT_FALSE(loaded.catalog->file.photos[1].meta->shutter);
    // The caller's catalog still holds its NaN and infinity after the save, and the encoder is
    // strict again for whoever uses it next.
    EXPECT_FALSE(json::encode(catalog)) << "the replacement ends with the save";
}

TEST(CatalogStore, AnUnreadableFileIsMovedAsideBeforeAnythingElse) {
    const auto folder = test::freshDirectory("aside");
    const auto file = folder / "catalog.json";
    // The text stops inside the photo array, so it is not valid JSON and no photo can be recovered
    // from it.
    ASSERT_TRUE(files::writeAtomically(file, "{\"version\": 1, \"photos\": ["));
    const auto outcome = catalog::load(file);
    EXPECT_EQ(outcome.state, catalog::LoadOutcome::State::Unreadable);
    ASSERT_TRUE(outcome.setAside);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(*files::read(*outcome.setAside), "{\"version\": 1, \"photos\": [");
    EXPECT_NE(outcome.setAside->filename().string().find("catalog.json.unreadable-"), std::string::npos);
    // The old bytes now live under another name, so a new save at this path destroys nothing. The
    // second load finds no file there and reports it missing, not unreadable.
    EXPECT_FALSE(outcome.mustNotOverwrite());
    EXPECT_EQ(catalog::load(file).state, catalog::LoadOutcome::State::Missing);
}

TEST(CatalogStore, APartlyReadableFileIsCopiedAside) {
    const auto file = test::freshDirectory("partial") / "catalog.json";
    json::Json stored = test::fixtureCatalog();
    // The file stays valid JSON and only this one photo carries a value that cannot be read, so
    // the rest still loads.
    stored["photos"][1]["flag"] = 7;
    ASSERT_TRUE(files::writeAtomically(file, stored.dump()));
    const auto outcome = catalog::load(file);
    EXPECT_EQ(outcome.state, catalog::LoadOutcome::State::Partial);
    ASSERT_TRUE(outcome.setAside);
    EXPECT_EQ(json::Json::parse(*files::read(*outcome.setAside)), stored) << "the original is kept whole";
    EXPECT_EQ(outcome.catalog->file.photos.size(), 1u);
}

// A catalog saved over another, and the size of its file.
class CatalogOverwrite : public testing::Test {
protected:
    void SetUp() override {
        folder = test::freshDirectory(testing::UnitTest::GetInstance()->current_test_info()->name());
        file = folder / "catalog.json";
        // The second catalog is saved elsewhere first to learn its length in bytes, from which the
        // tests work out their break points. Using another folder keeps the catalog's own folder
        // free of extra files.
        const auto probe = test::freshDirectory("probe") / "catalog.json";
        ASSERT_TRUE(catalog::save(probe, second));
        secondSize = std::filesystem::file_size(probe);
        ASSERT_TRUE(catalog::save(file, first));
    }
    void expectFirstWhole() const {
        const auto outcome = catalog::load(file);
        ASSERT_EQ(outcome.state, catalog::LoadOutcome::State::Loaded) << outcome.problem;
        EXPECT_EQ(outcome.catalog->file.photos.size(), 3000u) << "the previous catalog, whole";
    }
    // Files in the folder other than the catalog, with their sizes.
    std::vector<std::uintmax_t> others() const {
        std::vector<std::uintmax_t> sizes;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path() != file) sizes.push_back(entry.file_size());
        return sizes;
    }

    // Both are constant and built once, so each save of the second catalog has the length measured
    // in SetUp. The differing photo counts, 3000 and 2000, show which of them a load returned.
    const CatalogFile first = catalogWith(3000, "first"), second = catalogWith(2000, "second");
    std::filesystem::path folder, file;
    std::uintmax_t secondSize = 0;
};

// A child process saves over the catalog and is killed inside the write, at chosen points;
// whatever the moment, the file on disk is the previous catalog, whole.
TEST_F(CatalogOverwrite, KillingASaveMidwayLeavesTheLastWholeCatalog) {
    using Fault = test::FaultyFileOps::Fault;
    const struct {
        const char* why;
        Fault fault;
        std::uintmax_t bytes;
    } cases[] = {
        {"before the first byte", Fault::dieAfterBytes, 0},
        {"midway", Fault::dieAfterBytes, secondSize / 2},
        {"one byte short", Fault::dieAfterBytes, secondSize - 1},
        {"every byte flushed, before the rename", Fault::dieBeforeRename, secondSize},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        test::FaultyFileOps ops;
        ops.arm(c.fault, c.bytes);
        // The fault is armed before the fork, so the child inherits it. The return is reached only
        // if the fault never fires, and the check on the child's end then fails.
        const auto end = test::runInChild([&] {
            (void)catalog::save(file, second, ops);
            return 0;
        });
        ASSERT_TRUE(end.killed) << "exit " << end.exitCode;
        // This has to come before the load, which removes the temporary file. The first case
        // expects one file of 0 bytes, the midway case one of half the length.
        EXPECT_THAT(others(), testing::ElementsAre(c.bytes)) << "the killed save's temporary file, as far as it got";
        expectFirstWhole();
        EXPECT_THAT(others(), testing::IsEmpty()) << "the load clears what the killed save left behind";
    }
}

TEST_F(CatalogOverwrite, AFullDiskKeepsThePreviousCatalogAndSaysWhy) {
    // No child is needed here, as a full disk makes the save return an error instead of ending the
    // process.
    for (const std::uintmax_t room : {std::uintmax_t(0), secondSize / 2, secondSize - 1}) {
        SCOPED_TRACE(room);
        test::FaultyFileOps ops;
        ops.arm(test::FaultyFileOps::Fault::diskFull, room);
        const auto saved = catalog::save(file, second, ops);
        ASSERT_FALSE(saved);
        EXPECT_THAT(saved.error().message, testing::HasSubstr(std::strerror(ENOSPC)));
        EXPECT_EQ(ops.written(), room);
        expectFirstWhole();
        EXPECT_THAT(others(), testing::IsEmpty()) << "nothing is left of the failed write";
    }
}

}  // namespace
}  // namespace velmora
