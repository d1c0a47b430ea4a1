#include "library/LegacyMigration.h"
#include "service/CredentialStore.h"
#include "service/SessionStore.h"
#include "util/FileIO.h"

#include "TestEnvironment.h"

#include <QSettings>

#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <memory>
#include <set>

namespace velmora {
namespace {

namespace fs = std::filesystem;

class MemoryCredentials : public CredentialStore {
public:
    Lookup read(const std::string& service, const std::string& account) override {
        if (unavailable) return {Status::Unavailable, {}};
        const auto found = items.find(service + "/" + account);
        return found == items.end() ? Lookup{Status::NotFound, {}} : Lookup{Status::Ok, found->second};
    }
    Status write(const std::string& service, const std::string& account, const std::string& secret) override {
        if (unavailable) return Status::Unavailable;
        items[service + "/" + account] = secret;
        return Status::Ok;
    }
    Status remove(const std::string& service, const std::string& account) override {
        items.erase(service + "/" + account);
        return Status::Ok;
    }
    std::optional<std::string> token() const {
        const auto found = items.find(std::string(SessionStore::kService) + "/" + SessionStore::kTokenItem);
        return found == items.end() ? std::nullopt : std::optional(found->second);
    }

    std::map<std::string, std::string> items;
    bool unavailable = false;
};

class LegacyMigrationTest : public testing::Test {
protected:
    void SetUp() override {
        const auto base = test::freshDirectory(testing::UnitTest::GetInstance()->current_test_info()->name());
        places = {.applicationSupport = base / "Application Support",
                  .caches = base / "Caches",
                  .pictures = base / "home" / "Pictures",
                  .home = base / "home",
                  .preferences = base / "Preferences"};
        for (const fs::path& folder : {places.applicationSupport, places.caches, places.pictures, places.preferences})
            fs::create_directories(folder);
    }

    void migrate(std::set<std::string> environment = {}) {
        LegacyMigration::run(places, &credentials,
                             [&](const char* name) { return environment.contains(name); });
    }
    static void write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    static std::string contents(const fs::path& file) { return files::read(file).value_or("<none>"); }
    std::unique_ptr<QSettings> preferences(const std::string& suite) const {
        const auto file = places.preferences / (suite + ".ini");
        return std::make_unique<QSettings>(QString::fromStdString(file.string()), QSettings::IniFormat);
    }
    fs::path support(const std::string& relative) const { return places.applicationSupport / relative; }

    LegacyMigration::Places places;
    MemoryCredentials credentials;
};

TEST_F(LegacyMigrationTest, RunsWithTheirOwnCatalogOrDefaultsChangeNothing) {
    write(support("Velmora/catalog.glintcat.json"), "{}");
    preferences("vn.kavren.velmora")->setValue("exportSettings", "x");
    for (const char* variable : {"VELMORA_DEFAULTS", "VELMORA_CATALOG"}) {
        migrate({variable});
        EXPECT_TRUE(fs::exists(support("Velmora/catalog.glintcat.json")));
        EXPECT_FALSE(fs::exists(support("Velmora Photo")));
        EXPECT_FALSE(preferences("Velmora Photo")->contains("migratedFromVelmora"));
    }
}

TEST_F(LegacyMigrationTest, TheEarlierFolderMovesAndItsTokenGoesIntoTheCredentialStore) {
    write(support("Velmora/catalog.glintcat.json"), "catalog");
    write(support("Velmora/catalog-u1.glintcat.json"), "owner");
    write(support("Velmora/session.token"), "tok-123");
    write(places.caches / "Velmora/Thumbs/a_q.jpg", "jpeg");
    migrate();
    EXPECT_EQ(contents(support("Velmora Photo/catalog.glintcat.json")), "catalog");
    EXPECT_EQ(contents(support("Velmora Photo/catalog-u1.glintcat.json")), "owner");
    EXPECT_EQ(contents(places.caches / "Velmora Photo/Thumbs/a_q.jpg"), "jpeg");
    EXPECT_EQ(credentials.token(), "tok-123");
    EXPECT_FALSE(fs::exists(support("Velmora Photo/session.token")));
    EXPECT_FALSE(fs::exists(support("Velmora/session.token")));  // stored: no file left in the clear
}

TEST_F(LegacyMigrationTest, WithoutAStoreTheTokenStaysWhereTheAccountReadsItForTheUserAlone) {
    write(support("Velmora/session.token"), "tok-123");
    credentials.unavailable = true;
    migrate();
    const fs::path token = support("Velmora/session.token");
    EXPECT_EQ(contents(token), "tok-123");
    EXPECT_EQ(fs::status(token).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(fs::exists(support("Velmora Photo/session.token")));

    // A token already stored by this release is newer than an earlier file: the file goes.
    credentials.unavailable = false;
    credentials.write(SessionStore::kService, SessionStore::kTokenItem, "current");
    fs::remove(token);
    write(support("Velmora Photo/session.token"), "old");
    migrate();
    EXPECT_EQ(credentials.token(), "current");
    EXPECT_FALSE(fs::exists(support("Velmora Photo/session.token")));
}

TEST_F(LegacyMigrationTest, FoldersMergeWithoutReplacingAnything) {
    write(support("Velmora Photo/a.json"), "current");
    write(support("Glintworks/a.json"), "glintworks");
    write(support("Glintworks/b.json"), "b");
    write(support("Glintworks/session.token"), "glint-token");
    migrate();
    EXPECT_EQ(contents(support("Velmora Photo/a.json")), "current");
    EXPECT_EQ(contents(support("Glintworks/a.json")), "glintworks");
    EXPECT_EQ(contents(support("Velmora Photo/b.json")), "b");
    EXPECT_EQ(contents(support("Glintworks/session.token")), "glint-token");  // not an earlier token place
    EXPECT_FALSE(credentials.token());
}

TEST_F(LegacyMigrationTest, EarlierPreferencesAreCopiedOnceWithoutOverwriting) {
    preferences("Velmora Photo")->setValue("exportSettings", "mine");
    {
        const auto photo = preferences("vn.kavren.velmora.photo");
        photo->setValue("exportSettings", "earlier");
        photo->setValue("thumbSize", 200);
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
    for (const char* marker : {"migratedFromVelmoraPhoto", "migratedFromVelmora", "migratedFromGlintworks"})
        EXPECT_TRUE(app->value(marker).toBool()) << marker;

    preferences("vn.kavren.glintworks")->setValue("late", "x");
    migrate();
    EXPECT_FALSE(preferences("Velmora Photo")->contains("late"));  // done once
}

TEST_F(LegacyMigrationTest, ARootFolderNamingAnEarlierDefaultIsRepointed) {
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
        app->remove("migratedRootFolder");
        app->setValue("importSettings", importSettings);
        app->sync();
        migrate();
        app->sync();
        EXPECT_TRUE(app->value("migratedRootFolder").toBool());
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        storeAndMigrate(QString::fromStdString(json::Json{{"rootFolder", c.stored}, {"nextNumber", 7}}.dump()));
        const auto stored = json::Json::parse(app->value("importSettings").toString().toStdString());
        EXPECT_EQ(stored["rootFolder"], c.want);
        EXPECT_EQ(stored["nextNumber"], 7);
    }
    storeAndMigrate("[1, 2]");  // not an object: left as it is
    EXPECT_EQ(app->value("importSettings").toString(), "[1, 2]");
}

}  // namespace
}  // namespace velmora
