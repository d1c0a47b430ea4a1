/*
 * Runs the migration on a throwaway set of folders and ini files, then checks what moved, what
 * stayed and which preferences were copied. Each test lays out the earlier state, calls migrate()
 * and reads the result back from disk or through QSettings. Several migrate more than once,
 * because a later run must neither replace files nor copy preferences again.
 */
#include "library/LegacyMigration.h"
#include "util/FileIO.h"
#include "util/Json.h"

#include "TestEnvironment.h"

#include <QSettings>

#include <gmock/gmock.h>

#include <fstream>
#include <memory>
#include <set>

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Stands in for a user's folders. The directory is named after the running test, so tests do not
// see one another's files.
class LegacyMigrationTest : public testing::Test {
protected:
    void SetUp() override {
        const auto base = test::freshDirectory(testing::UnitTest::GetInstance()->current_test_info()->name());
        places = {.applicationSupport = base / "Application Support",
                  .caches = base / "Caches",
                  .pictures = base / "home" / "Pictures",
                  .home = base / "home",
                  .preferences = base / "Preferences"};
        // The home folder is missing from the list because creating Pictures inside it creates it
        // too.
        for (const fs::path& folder : {places.applicationSupport, places.caches, places.pictures, places.preferences})
            fs::create_directories(folder);
    }

    // The names in the set count as environment variables that are set. The migration asks this
    // lookup, so a test chooses the answer without touching the process's own environment.
    void migrate(std::set<std::string> environment = {}) {
        LegacyMigration::run(places, [&](const char* name) { return environment.contains(name); });
    }
    static void write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    static std::string contents(const fs::path& file) { return files::read(file).value_or("<none>"); }
    // Every call opens the suite's ini file with a new QSettings. Its destructor writes pending
    // changes, so a value set on a temporary is on disk by the end of the statement.
    std::unique_ptr<QSettings> preferences(const std::string& suite) const {
        const auto file = places.preferences / (suite + ".ini");
        return std::make_unique<QSettings>(QString::fromStdString(file.string()), QSettings::IniFormat);
    }
    fs::path support(const std::string& relative) const { return places.applicationSupport / relative; }

    // The comparison is exact: 0600 passes, while 0644 and even the stricter 0400 fail. The mask
    // drops bits outside the ordinary permissions, such as set-user-ID.
    static bool ownerOnly(const fs::path& file) {
        return (fs::status(file).permissions() & fs::perms::all) == (fs::perms::owner_read | fs::perms::owner_write);
    }

    LegacyMigration::Places places;
};

// Either variable alone must stop the whole migration, files and preferences alike, so the loop
// sets one at a time over the same untouched layout.
TEST_F(LegacyMigrationTest, RunsWithTheirOwnCatalogOrDefaultsChangeNothing) {
    write(support("Velmora/catalog.glintcat.json"), "{}");
    preferences("vn.kavren.velmora")->setValue("exportSettings", "x");
    for (const char* variable : {"VELMORA_DEFAULTS", "VELMORA_CATALOG"}) {
        migrate({variable});
        EXPECT_TRUE(fs::exists(support("Velmora/catalog.glintcat.json")));
        EXPECT_FALSE(fs::exists(support("Velmora Photo")));
        // With the marker still unset, a later run without these variables can do the copying.
        EXPECT_FALSE(preferences("Velmora Photo")->contains("migratedFromVelmora"));
    }
}

// The account module moves the token into the credential store when it starts.
TEST_F(LegacyMigrationTest, TheEarlierFolderMovesAndItsTokenGoesWhereTheAccountReadsItForTheUserAlone) {
    write(support("Velmora/catalog.glintcat.json"), "catalog");
    write(support("Velmora/catalog-u1.glintcat.json"), "owner");
    write(support("Velmora/session.token"), "tok-123");
    write(places.caches / "Velmora/Thumbs/a_q.jpg", "jpeg");
    migrate();
    EXPECT_EQ(contents(support("Velmora Photo/catalog.glintcat.json")), "catalog");
    EXPECT_EQ(contents(support("Velmora Photo/catalog-u1.glintcat.json")), "owner");
    EXPECT_EQ(contents(places.caches / "Velmora Photo/Thumbs/a_q.jpg"), "jpeg");
    // The token stays in the earlier folder although the catalogs beside it leave.
    const fs::path token = support("Velmora/session.token");
    EXPECT_EQ(contents(token), "tok-123");
    // write() asks for no particular permissions, so narrowing them is left to the migration.
    EXPECT_TRUE(ownerOnly(token));
    EXPECT_FALSE(fs::exists(support("Velmora Photo/session.token")));

    // A second earlier file never replaces the one the account reads; both stay closed.
    write(support("Velmora Photo/session.token"), "old");
    // This time both folders hold a token. Neither content may win over the other, yet the
    // permissions of both must end up narrowed.
    migrate();
    EXPECT_EQ(contents(token), "tok-123");
    EXPECT_TRUE(ownerOnly(token));
    EXPECT_TRUE(ownerOnly(support("Velmora Photo/session.token")));
}

TEST_F(LegacyMigrationTest, FoldersMergeWithoutReplacingAnything) {
    // a.json exists on both sides and b.json on one: the clash leaves both copies as they were,
    // while b.json reaches the current folder.
    write(support("Velmora Photo/a.json"), "current");
    write(support("Glintworks/a.json"), "glintworks");
    write(support("Glintworks/b.json"), "b");
    write(support("Glintworks/session.token"), "glint-token");
    migrate();
    EXPECT_EQ(contents(support("Velmora Photo/a.json")), "current");
    EXPECT_EQ(contents(support("Glintworks/a.json")), "glintworks");
    EXPECT_EQ(contents(support("Velmora Photo/b.json")), "b");
    EXPECT_EQ(contents(support("Glintworks/session.token")), "glint-token");  // not an earlier token place
    EXPECT_FALSE(fs::exists(support("Velmora/session.token")));
}

TEST_F(LegacyMigrationTest, EarlierPreferencesAreCopiedOnceWithoutOverwriting) {
    preferences("Velmora Photo")->setValue("exportSettings", "mine");
    {
        // The enclosing block ends these objects before migrate() runs, so their values have been
        // written by then. thumbSize is in both domains, 200 and 120, to show which one is taken.
        const auto photo = preferences("vn.kavren.velmora.photo");
        photo->setValue("exportSettings", "earlier");
        photo->setValue("thumbSize", 200);
        // AppKit saves window positions under such keys. Both the key with a window's name and the
        // bare prefix must stay behind.
        photo->setValue("NSWindow Frame main", "0 0 800 600");
        photo->setValue("NSWindow Frame", "x");
        const auto glint = preferences("vn.kavren.glintworks");
        glint->setValue("thumbSize", 120);
        glint->setValue("language", "en");
    }
    migrate();
    const auto app = preferences("Velmora Photo");
    EXPECT_EQ(app->value("exportSettings").toString(), "mine");
    EXPECT_EQ(app->value("thumbSize").toInt(), 200);  // the first domain of the table wins
    EXPECT_EQ(app->value("language").toString(), "en");
    EXPECT_FALSE(app->contains("NSWindow Frame main"));
    EXPECT_FALSE(app->contains("NSWindow Frame"));
    // Two earlier domains were filled above, yet three markers are expected: a domain with nothing
    // to copy also counts as done.
    for (const char* marker : {"migratedFromVelmoraPhoto", "migratedFromVelmora", "migratedFromGlintworks"})
        EXPECT_TRUE(app->value(marker).toBool()) << marker;

    preferences("vn.kavren.glintworks")->setValue("late", "x");
    migrate();
    EXPECT_FALSE(preferences("Velmora Photo")->contains("late"));  // done once
}

TEST_F(LegacyMigrationTest, ARootFolderNamingAnEarlierDefaultIsRepointed) {
    // The first two paths name an earlier default in disguise, one with a tilde and a trailing
    // slash, the other with dot segments that reduce to Pictures/Velmora. The third is the user's
    // own choice and must keep its exact text, tilde included.
    const struct {
        std::string stored;
        std::string want;
    } cases[] = {
        {"~/Pictures/Glintworks/", (places.pictures / "Velmora Photo").string()},
        {(places.pictures / "Velmora/./x/..").string(), (places.pictures / "Velmora Photo").string()},
        {"~/Pictures/Other", "~/Pictures/Other"},
    };
    const auto app = preferences("Velmora Photo");
    const auto storeAndMigrate = [&](const QString& importSettings) {
        // Without removing the marker, the cases after the first would be skipped as already
        // migrated.
        app->remove("migratedRootFolder");
        app->setValue("importSettings", importSettings);
        // Writes the setting out before the migration opens the same file; the sync after it picks
        // up what the migration changed.
        app->sync();
        migrate();
        app->sync();
        // The marker is expected even where the folder needed no change.
        EXPECT_TRUE(app->value("migratedRootFolder").toBool());
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        storeAndMigrate(QString::fromStdString(json::Json{{"rootFolder", c.stored}, {"nextNumber", 7}}.dump()));
        const auto stored = json::Json::parse(app->value("importSettings").toString().toStdString());
        EXPECT_EQ(stored["rootFolder"], c.want);
        // The folder is one field of a larger object, so rewriting it must carry the other fields
        // along.
        EXPECT_EQ(stored["nextNumber"], 7);
    }
    storeAndMigrate("[1, 2]");  // not an object: left as it is
    EXPECT_EQ(app->value("importSettings").toString(), "[1, 2]");
}

}  // namespace
}  // namespace velmora
