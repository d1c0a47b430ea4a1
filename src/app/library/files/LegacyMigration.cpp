#include "library/LegacyMigration.h"

#include "util/Json.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <array>
#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

namespace velmora {

namespace {

namespace fs = std::filesystem;

constexpr const char* kCurrentFolder = "Velmora Photo";
constexpr const char* kTokenFile = "session.token";

struct EarlierDomain {
    const char* marker;
    const char* domain;
};
// In this order: for a key found in several, the first one wins.
constexpr std::array kEarlierDomains{EarlierDomain{"migratedFromVelmoraPhoto", "vn.kavren.velmora.photo"},
                                     EarlierDomain{"migratedFromVelmora", "vn.kavren.velmora"},
                                     EarlierDomain{"migratedFromGlintworks", "vn.kavren.glintworks"}};

QString qt(const fs::path& path) { return QString::fromStdString(path.string()); }

bool isThere(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

// Moves each earlier folder into the current one: whole when there is none yet, else entry by
// entry without replacing anything (the token file is left to the token step).
void mergeDataFolders(const fs::path& base) {
    const fs::path current = base / kCurrentFolder;
    for (const char* earlierName : {"Velmora", "Glintworks"}) {
        const fs::path earlier = base / earlierName;
        if (!isThere(earlier)) continue;
        std::error_code error;
        if (!isThere(current)) {
            fs::rename(earlier, current, error);
            continue;
        }
        std::vector<fs::path> entries;
        for (fs::directory_iterator it(earlier, error), end; !error && it != end; it.increment(error))
            entries.push_back(it->path());
        for (const fs::path& entry : entries) {
            const fs::path target = current / entry.filename();
            if (entry.filename() == kTokenFile || isThere(target)) continue;
            fs::rename(entry, target, error);
        }
    }
}

void ownerOnly(const fs::path& file) {
    std::error_code ignored;
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ignored);
}

// The token file goes where the account module reads it, readable by the user alone; the
// account moves it into the credential store when it starts (no store call waits here).
void placeSessionToken(const fs::path& applicationSupport) {
    const fs::path moved = applicationSupport / kCurrentFolder / kTokenFile;
    const fs::path accountFile = applicationSupport / "Velmora" / kTokenFile;
    if (!isThere(moved)) {
        if (isThere(accountFile)) ownerOnly(accountFile);
        return;
    }
    if (isThere(accountFile)) {  // the account module reads that one; this one stays, closed
        ownerOnly(accountFile);
        ownerOnly(moved);
        return;
    }
    std::error_code error;
    fs::create_directories(accountFile.parent_path(), error);
    fs::rename(moved, accountFile, error);
    ownerOnly(error ? moved : accountFile);
}

void copyEarlierPreferences(QSettings& app, const fs::path& preferences) {
    for (const EarlierDomain& row : kEarlierDomains) {
        if (app.value(row.marker).toBool()) continue;
        const fs::path file = preferences / (std::string(row.domain) + ".ini");
        if (isThere(file)) {
            QSettings earlier(qt(file), QSettings::IniFormat);
            const QStringList present = app.allKeys();
            for (const QString& key : earlier.allKeys())
                if (!present.contains(key) && !key.startsWith(u"NSWindow Frame")) app.setValue(key, earlier.value(key));
        }
        app.setValue(row.marker, true);
    }
}

// A leading "~" expanded, "." and ".." resolved, no trailing slash.
QString standardized(const QString& path, const fs::path& home) {
    QString expanded = path;
    if (expanded == u"~" || expanded.startsWith(u"~/")) expanded.replace(0, 1, qt(home));
    return QDir::cleanPath(expanded);
}

void repointRootFolder(QSettings& app, const LegacyMigration::Places& places) {
    constexpr const char* kMarker = "migratedRootFolder";
    if (app.value(kMarker).toBool()) return;
    const QVariant stored = app.value("importSettings");
    auto settings = json::parse(stored.toString().toStdString()).value_or(json::Json());
    if (stored.isValid() && settings.is_object() && settings.contains("rootFolder") &&
        settings["rootFolder"].is_string()) {
        const QString root =
            standardized(QString::fromStdString(settings["rootFolder"].get<std::string>()), places.home);
        for (const char* earlier : {"Glintworks", "Velmora"})
            if (root == QDir::cleanPath(qt(places.pictures / earlier))) {
                settings["rootFolder"] = (places.pictures / kCurrentFolder).string();
                app.setValue("importSettings", QString::fromStdString(settings.dump(
                                                   -1, ' ', false, nlohmann::json::error_handler_t::replace)));
                break;
            }
    }
    app.setValue(kMarker, true);
}

}  // namespace

LegacyMigration::Places LegacyMigration::userPlaces() {
    const auto location = [](QStandardPaths::StandardLocation which) {
        return fs::path(QStandardPaths::writableLocation(which).toStdString());
    };
    // The folder of the app's own preference suite, as UserDefaults opens it.
    const QSettings own(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Velmora"),
                        QString::fromUtf8(kCurrentFolder));
    return {.applicationSupport = location(QStandardPaths::GenericDataLocation),
            .caches = location(QStandardPaths::GenericCacheLocation),
            .pictures = location(QStandardPaths::PicturesLocation),
            .home = QDir::homePath().toStdString(),
            .preferences = QFileInfo(own.fileName()).absolutePath().toStdString()};
}

void LegacyMigration::run() {
    run(userPlaces(), [](const char* name) { return std::getenv(name) != nullptr; });
}

void LegacyMigration::run(const Places& places, const std::function<bool(const char*)>& environmentHas) {
    // Runs with a catalog or a preferences suite of their own leave the user's data alone.
    if (environmentHas("VELMORA_CATALOG") || environmentHas("VELMORA_DEFAULTS")) return;
    mergeDataFolders(places.applicationSupport);
    mergeDataFolders(places.caches);
    placeSessionToken(places.applicationSupport);
    QSettings app(qt(places.preferences / (std::string(kCurrentFolder) + ".ini")), QSettings::IniFormat);
    copyEarlierPreferences(app, places.preferences);
    repointRootFolder(app, places);
    app.sync();
}

}  // namespace velmora
