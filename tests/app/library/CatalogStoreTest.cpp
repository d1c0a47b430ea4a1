#include "library/CatalogStore.h"

#include "CatalogFixture.h"
#include "TestEnvironment.h"
#include "util/FileIO.h"
#include "util/Paths.h"

#include <QString>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <limits>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace velmora {
namespace {

// Runs a test without the catalog path override and puts it back afterwards.
class WithoutOverride : public testing::Test {
protected:
    void SetUp() override {
        if (const char* path = std::getenv("VELMORA_CATALOG")) m_saved = path;
        unsetenv("VELMORA_CATALOG");
    }
    void TearDown() override {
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
    const struct { std::string owner; std::string file; } cases[] = {
        {"64f1a2_b-c.9", "catalog-64f1a2_b-c9.glintcat.json"},
        {std::string(100, 'x'), "catalog-" + std::string(64, 'x') + ".glintcat.json"},
        {". . .", "catalog-.glintcat.json"},
        {"Nguyễn/../../x", "catalog-Nguyễnx.glintcat.json"},
        {std::string(70, 'e') , "catalog-" + std::string(64, 'e') + ".glintcat.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.owner);
        EXPECT_EQ(catalog::catalogPath(c.owner), folder / c.file);
    }
    EXPECT_EQ(catalog::cleanedOwner(std::string(66, 'e') + "\xCC\x81"), std::string(64, 'e'))
        << "the limit counts scalars";
    std::string accents;
    for (int i = 0; i < 70; ++i) accents += "\xC3\xA9";  // é, two bytes, one scalar
    EXPECT_EQ(QString::fromStdString(catalog::cleanedOwner(accents)).size(), 64);
}

TEST_F(CatalogPath, TheOverrideServesEveryOwnerAndMakesNoFolder) {
    std::filesystem::remove_all(paths::appData());
    const auto file = test::freshDirectory("override") / "fixed.json";
    setenv("VELMORA_CATALOG", file.c_str(), 1);
    EXPECT_TRUE(catalog::hasOverride());
    EXPECT_EQ(catalog::catalogPath(std::nullopt), file);
    EXPECT_EQ(catalog::catalogPath("someone"), file);
    EXPECT_FALSE(std::filesystem::exists(paths::appData()));
    unsetenv("VELMORA_CATALOG");
}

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
    CatalogFile catalog = catalogWith(2, "nan");
    catalog.photos[0].settings.basic.exposure = std::numeric_limits<double>::quiet_NaN();
    catalog.photos[1].meta = PhotoMeta{};
    catalog.photos[1].meta->shutter = std::numeric_limits<double>::infinity();
    ASSERT_FALSE(json::encode(catalog)) << "the strict encoder refuses it";
    const auto saved = catalog::save(file, catalog);
    ASSERT_TRUE(saved) << saved.error().message;
    EXPECT_EQ(saved->replacedNumbers, 2);
    const auto loaded = catalog::load(file);
    ASSERT_EQ(loaded.state, catalog::LoadOutcome::State::Loaded) << loaded.problem;
    EXPECT_EQ(loaded.catalog->file.photos[0].settings.basic.exposure, 0);
    EXPECT_FALSE(loaded.catalog->file.photos[1].meta->shutter);
    EXPECT_FALSE(json::encode(catalog)) << "the replacement ends with the save";
}

TEST(CatalogStore, AnUnreadableFileIsMovedAsideBeforeAnythingElse) {
    const auto folder = test::freshDirectory("aside");
    const auto file = folder / "catalog.json";
    ASSERT_TRUE(files::writeAtomically(file, "{\"version\": 1, \"photos\": ["));
    const auto outcome = catalog::load(file);
    EXPECT_EQ(outcome.state, catalog::LoadOutcome::State::Unreadable);
    ASSERT_TRUE(outcome.setAside);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(*files::read(*outcome.setAside), "{\"version\": 1, \"photos\": [");
    EXPECT_NE(outcome.setAside->filename().string().find("catalog.json.unreadable-"), std::string::npos);
    EXPECT_FALSE(outcome.mustNotOverwrite());
    EXPECT_EQ(catalog::load(file).state, catalog::LoadOutcome::State::Missing);
}

TEST(CatalogStore, APartlyReadableFileIsCopiedAside) {
    const auto file = test::freshDirectory("partial") / "catalog.json";
    json::Json stored = test::fixtureCatalog();
    stored["photos"][1]["flag"] = 7;
    ASSERT_TRUE(files::writeAtomically(file, stored.dump()));
    const auto outcome = catalog::load(file);
    EXPECT_EQ(outcome.state, catalog::LoadOutcome::State::Partial);
    ASSERT_TRUE(outcome.setAside);
    EXPECT_EQ(json::Json::parse(*files::read(*outcome.setAside)), stored) << "the original is kept whole";
    EXPECT_EQ(outcome.catalog->file.photos.size(), 1u);
}

// A child process saves two catalogs in turn as fast as it can and is killed at some moment;
// whatever moment that was, the file on disk is one whole catalog or the other.
TEST(CatalogStore, KillingASaveMidwayLeavesTheLastWholeCatalog) {
    const auto folder = test::freshDirectory("killed");
    const auto file = folder / "catalog.json";
    const CatalogFile first = catalogWith(3000, "first"), second = catalogWith(2000, "second");
    ASSERT_TRUE(catalog::save(file, first));
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i) (void)catalog::save(file, i % 2 ? first : second);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(40 + 37 * round));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        const auto outcome = catalog::load(file);
        ASSERT_EQ(outcome.state, catalog::LoadOutcome::State::Loaded) << outcome.problem;
        const auto count = outcome.catalog->file.photos.size();
        EXPECT_TRUE(count == 3000 || count == 2000) << count;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1)
            << "the load clears what the killed save left behind";
    }
}

}  // namespace
}  // namespace velmora
