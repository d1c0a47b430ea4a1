#pragma once

#include "library/CatalogText.h"
#include "util/Error.h"
#include "util/FileOps.h"
#include "util/Json.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora::catalog {

// Which state of a catalog file a journal continues: its size, when it was last written, and a
// checksum of its first and last bytes. A catalog written since, by a compaction, a whole save or
// a release that knows no journal, no longer matches, and the journal is not applied to it.
struct CatalogStamp {
    std::uintmax_t size = 0;
    std::int64_t modified = 0;  // nanoseconds since the epoch
    std::uint32_t sum = 0;

    friend bool operator==(const CatalogStamp&, const CatalogStamp&) = default;
};

// None when the file cannot be read.
std::optional<CatalogStamp> stampOf(const std::filesystem::path& catalog);

// "<catalog>.journal", beside the catalog.
std::filesystem::path journalPath(const std::filesystem::path& catalog);

// What one save appends: the photos that changed in place, by their position in the catalog, and
// the other keys of the catalog that changed, each as its compact JSON ("null" for a key now
// absent). Every photo list the journal applies to has `photoCount` photos.
struct JournalChanges {
    std::size_t photoCount = 0;
    std::vector<std::pair<std::size_t, std::string_view>> photos;
    std::vector<std::pair<std::string, std::string>> keys;

    bool empty() const { return photos.empty() && keys.empty(); }
    std::size_t bytes() const;
};

// The journal a writer appends to: the catalog it belongs to and how long it is (0: no file yet).
struct JournalState {
    CatalogStamp base;
    std::uintmax_t size = 0;
    std::size_t photoCount = 0;  // photos of the catalog with the journal applied
};

// Appends the changes as one record with its length and checksum, and syncs it; the first record
// makes the file, opening with the catalog's stamp, and syncs the folder too. A failure may leave
// a torn record at the end, which readers drop: append nothing more to that journal.
Result<void> appendToJournal(const std::filesystem::path& catalog, JournalState& state, const JournalChanges& changes,
                             files::FileOps& ops = files::FileOps::posix());

// Removes the journal of `catalog`, durably; none there is no failure.
Result<void> clearJournal(const std::filesystem::path& catalog, files::FileOps& ops = files::FileOps::posix());

// What the journal beside a catalog holds for it: the newest bytes of each photo and key it
// changed, record by record in the order written, up to the first record that fails its length
// or checksum.
struct JournalReplay {
    enum class State {
        None,        // no journal
        Replayed,    // records of this catalog (maybe none) were read
        Foreign,     // the journal belongs to another state of the catalog: not applied
        Unreadable,  // its opening record does not read: not applied
    };
    State state = State::None;
    std::shared_ptr<const CatalogText> text;                       // what the views below point into
    std::vector<std::pair<std::size_t, std::string_view>> photos;  // by position, ascending
    std::vector<std::pair<std::string, json::Json>> keys;
    std::size_t records = 0;  // whole records replayed
    bool tornTail = false;    // a record after them was torn or corrupt, and dropped
    // Where a writer may go on appending: the whole journal read, or none there.
    std::optional<JournalState> continuing;
    std::optional<std::filesystem::path> setAside;  // a journal not applied, kept here
    std::string problem;                            // what was wrong, for the log
};

// Reads the journal of `catalog`, whose photo list has `photoCount` photos. An owner keeps a journal
// that is not applied aside (as "<journal>.unreadable-<time>") so that nothing appends to it;
// a read-only reader changes nothing.
JournalReplay readJournal(const std::filesystem::path& catalog, std::size_t photoCount, bool owner,
                          files::FileOps& ops = files::FileOps::posix());

// Moves the journal of a catalog that was set aside after it, if there is one: it belongs to that
// file. The new name, or none.
std::optional<std::filesystem::path> setJournalAside(const std::filesystem::path& catalog, files::FileOps& ops);

}  // namespace velmora::catalog
