#pragma once

#include "library/Album.h"
#include "library/CatalogText.h"
#include "library/PhotoRecord.h"
#include "library/TrashEntry.h"
#include "util/Error.h"
#include "util/Fields.h"
#include "util/Json.h"
#include "util/Uuid.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The root of the catalog file.
struct CatalogFile {
    long long version = 1;
    std::vector<PhotoRecord> photos;
    std::vector<Album> albums;
    std::vector<AlbumFolder> folders;
    std::optional<Uuid> activeSessionID;
    std::optional<Uuid> lastImportBatch;
    std::optional<bool> projectsMigrated;
    std::optional<std::vector<TrashEntry>> trash;  // absent reads as empty

    // Every key of the file; `decodeCatalog` reads the lists record by record.
    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("version", &CatalogFile::version);
        visit("photos", &CatalogFile::photos);
        visit("albums", &CatalogFile::albums);
        visit("folders", &CatalogFile::folders);
        visit("activeSessionID", &CatalogFile::activeSessionID);
        visit("lastImportBatch", &CatalogFile::lastImportBatch);
        visit("projectsMigrated", &CatalogFile::projectsMigrated);
        visit("trash", &CatalogFile::trash);
    }

    friend bool operator==(const CatalogFile&, const CatalogFile&) = default;
};

void to_json(json::Json&, const CatalogFile&);
// Strict: one bad record fails the whole file. `decodeCatalog` keeps the readable records.
void from_json(const json::Json&, CatalogFile&);

// A decoded catalog and the records that had to be left out, each with its reason.
struct DecodedCatalog {
    CatalogFile file;
    std::vector<std::string> skipped;
    std::vector<StoredJson> photoBytes;  // beside file.photos: the bytes each was read from
};

// Photos read from a catalog file, each with the bytes it was read from: saved again unchanged,
// a photo is written as those bytes.
struct PhotoRun {
    std::vector<PhotoRecord> records;
    std::vector<StoredJson> bytes;
};

// Decodes record by record: a photo, album, folder or trash entry that does not read is left
// out and named in `skipped`; only a file that is no catalog at all (not JSON, not an object,
// a top-level key missing or of the wrong type) fails.
Result<DecodedCatalog> decodeCatalog(std::string_view text);

// The catalog as a save takes it on the main thread: the photo records are shared with the live
// photos (a record is copied only once its photo changed), the rest is copied. Immutable, so it
// can be encoded on any thread.
struct CatalogSnapshot {
    std::vector<std::shared_ptr<const PhotoRecord>> photos;
    // Beside photos (or empty): the bytes a record was read from while it is that record, which
    // a save writes instead of encoding it again. Empty for a record made since.
    std::vector<StoredJson> photoBytes;
    CatalogFile rest;  // everything but the photos
};

// Compact JSON of the catalog, photo by photo (the same document `json::encode` gives, with
// the photos first), so saving a large catalog never builds a document of every photo.
Result<std::string> encodeCatalog(const CatalogFile& catalog);
Result<std::string> encodeCatalog(const CatalogSnapshot& snapshot);

// The per-session file of the earlier product, read once by the migration and never written.
struct LegacySessionFile {
    struct Photo {
        std::string path;
        EditSettings settings;
        long long rating = 0;
        std::optional<bool> fromCamera;

        static constexpr fields::Reading kReading = fields::Reading::Strict;
        template <class Visit>
        static void forEachField(Visit&& visit) {
            visit("path", &Photo::path);
            visit("settings", &Photo::settings);
            visit("rating", &Photo::rating);
            visit("fromCamera", &Photo::fromCamera);
        }

        friend bool operator==(const Photo&, const Photo&) = default;
    };
    std::string name;
    std::vector<Photo> photos;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("name", &LegacySessionFile::name);
        visit("photos", &LegacySessionFile::photos);
    }

    friend bool operator==(const LegacySessionFile&, const LegacySessionFile&) = default;
};

void to_json(json::Json&, const LegacySessionFile::Photo&);
void from_json(const json::Json&, LegacySessionFile::Photo&);
void to_json(json::Json&, const LegacySessionFile&);
void from_json(const json::Json&, LegacySessionFile&);

}  // namespace velmora
