// Sessions of the earlier product, each a folder with a "session.glintworks.json", become
// projects when the library finds no readable catalog.
#include "library/CatalogFile.h"
#include "library/ImportSettingsStore.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Upkeep.h"
#include "util/FileIO.h"
#include "util/Localized.h"

#include <QFileInfo>

#include <algorithm>
#include <system_error>

namespace velmora {

namespace {

constexpr const char* kLegacySessionFile = "session.glintworks.json";

// The creation date the file system reports; none where it keeps none.
std::optional<Date> creationDate(const std::filesystem::path& entry) {
    // Qt gives an invalid time where the file system keeps no birth time, and the caller then
    // takes the present moment. Dividing by 1000.0 keeps the fraction: 1500 ms becomes 1.5 s.
    const QDateTime born = QFileInfo(QString::fromStdString(entry.string())).birthTime();
    if (!born.isValid()) return std::nullopt;
    return Date::fromUnix(double(born.toMSecsSinceEpoch()) / 1000.0);
}

// An entry without the session file, one that cannot be read and one that does not decode all give
// none. That is how the migration tells session folders from everything else under the import
// root.
std::optional<LegacySessionFile> readSessionFile(const std::filesystem::path& folder) {
    const auto text = files::read(folder / kLegacySessionFile);
    if (!text) return std::nullopt;
    auto decoded = json::decode<LegacySessionFile>(*text);
    if (!decoded) return std::nullopt;
    return std::move(*decoded);
}

}  // namespace

void Upkeep::migrateLegacySessions() {
    std::vector<std::filesystem::path> entries;
    // The error_code forms keep a missing or unreadable root folder from throwing: the loop then
    // ends at once, or keeps the entries gathered so far.
    std::error_code error;
    for (std::filesystem::directory_iterator it(m_parts.importSettings.importSettings().rootFolder, error), end;
         !error && it != end; it.increment(error))
        entries.push_back(it->path());
    // A directory is listed in no particular order. Sorting by name fixes the order in which
    // projects are added and, with it, which one ends up active.
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.filename().string() < b.filename().string(); });

    for (const std::filesystem::path& entry : entries) {
        const auto session = readSessionFile(entry);
        if (!session) continue;
        Album project{.id = Uuid::random(), .name = session->name, .kind = Album::Kind::session(entry.string())};
        project.created = creationDate(entry).value_or(Date::now());
        for (const LegacySessionFile::Photo& stored : session->photos) {
            // A photo whose file is gone, or cannot be checked, is left out, and so is one whose
            // path the catalog already holds. The project is still made when no photo remains.
            if (!std::filesystem::exists(stored.path, error) || m_parts.catalog.photoAtPath(stored.path)) continue;
            auto photo = std::make_shared<PhotoItem>(Uuid::random(), stored.path, stored.settings,
                                                     stored.fromCamera.value_or(false));
            photo->setRating(stored.rating);
            photo->meta = PhotoMeta::read(photo->url);
            // The id has to be taken before the next statement moves the pointer away, which
            // leaves `photo` empty.
            project.photoIDs.push_back(photo->id);
            m_parts.catalog.registerPhoto(std::move(photo));
        }
        std::vector<Album> albums = m_parts.catalog.albums();
        albums.push_back(std::move(project));
        // Read from the list because `project` has been moved from, and copied because the list
        // itself is moved on the next line.
        const Uuid id = albums.back().id;
        m_parts.catalog.setAlbums(std::move(albums));
        setActiveSession(id);  // each in turn: the last one migrated stays active
    }
    if (!m_parts.catalog.albums().empty())
        m_parts.navigation.setLastMessage(localizedCount(
            QT_TRANSLATE_N_NOOP("Velmora", "Đã chuyển %n phiên cũ vào thư viện"), m_parts.catalog.albums().size()));
}

}  // namespace velmora
