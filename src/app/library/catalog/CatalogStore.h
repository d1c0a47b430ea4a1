#pragma once

#include "library/CatalogFile.h"
#include "library/CatalogJournal.h"
#include "service/CatalogLocation.h"
#include "util/Error.h"
#include "util/FileOps.h"
#include "util/Uuid.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::catalog {

// What reading a catalog file found.
struct LoadOutcome {
    enum class State {
        Missing,     // no file yet
        Loaded,      // every record read
        Partial,     // some records were left out; the original was copied to `setAside`
        Unreadable,  // the file was moved to `setAside` (absent: it could not be moved and stays)
        Stopped,     // the reader was asked to stop before the last photo
    };
    State state = State::Missing;
    std::optional<DecodedCatalog> catalog;  // Loaded and Partial
    std::optional<std::filesystem::path> setAside;
    std::string problem;  // what was wrong, for the log
    // What the journal beside the file added (its texts already read into the catalog); its
    // `continuing` only when the journal may take more records after a load that read everything.
    JournalReplay journal;
    // Photos handed over in a run that the later check of their edit documents left out (and
    // named among the records left out): the receiver drops them.
    std::vector<Uuid> withdrawn;

    // A file that failed to load and could not be kept elsewhere must never be written over.
    bool mustNotOverwrite() const { return state != State::Missing && state != State::Loaded && !setAside; }
};

// Who reads: the process that holds the catalog, or one that may only look at it.
enum class Access { Owner, ReadOnly };

// Reads and decodes the file and replays its journal over it; a file that is not fully readable is kept aside as
// "<name>.unreadable-<yyyyMMdd-HHmmss>" in its folder before anyone can save over it. A
// read-only reader changes nothing on disk: no leftovers cleared, nothing set aside. The set-aside
// goes through `ops`.
LoadOutcome load(const std::filesystem::path& file, Access access = Access::Owner,
                 files::FileOps& ops = files::FileOps::posix());

// Where a catalog read in parts goes: the catalog without its photos first, then the photos in
// runs of `photosPerRun`, in file order.
struct LoadParts {
    std::function<void(const CatalogFile& head)> head;
    std::function<void(PhotoRun run)> photos;
    // Every photo handed over; their edit documents are checked next, before the outcome.
    std::function<void()> listed;
    std::size_t photosPerRun = 5'000;
};

// The same read handing the catalog over in parts as they are decoded, for a start-up that shows
// projects before every photo is read; the outcome's catalog then holds no photos. An unreadable
// photo can show up after earlier runs went out: the outcome says so, and the receiver drops
// them. Stops between runs once `stop` is requested.
LoadOutcome load(const std::filesystem::path& file, Access access, const LoadParts& parts, std::stop_token stop,
                 files::FileOps& ops = files::FileOps::posix());

struct SaveOutcome {
    int replacedNumbers = 0;  // non-finite numbers written as null (tolerant readers take defaults)
};

// Encodes compactly and writes atomically (temporary file, flush, rename), readable by the
// user alone: the catalog holds album PINs and guest links. A failed write leaves the previous
// file as it was.
Result<SaveOutcome> save(const std::filesystem::path& file, const CatalogFile& catalog,
                         files::FileOps& ops = files::FileOps::posix());
Result<SaveOutcome> save(const std::filesystem::path& file, const CatalogSnapshot& snapshot,
                         files::FileOps& ops = files::FileOps::posix());

// Whether the file reads back as a catalog with exactly `photoCount` photos and nothing left out.
bool readsBack(const std::filesystem::path& file, std::size_t photoCount);

}  // namespace velmora::catalog
