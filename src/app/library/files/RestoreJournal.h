#pragma once

#include "util/Fields.h"
#include "util/FileOps.h"
#include "util/Json.h"
#include "util/Uuid.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// A file of a trash entry that a restore puts back under a numbered name, its old place being
// taken. Until the catalog naming the new place is saved, only the restore journal knows it.
struct RestorePlacement {
    std::string before;   // the photo's path when it was trashed
    std::string inTrash;  // where the entry says the file is
    std::string placed;   // the numbered name it goes to

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("before", &RestorePlacement::before);
        visit("inTrash", &RestorePlacement::inTrash);
        visit("placed", &RestorePlacement::placed);
    }

    friend bool operator==(const RestorePlacement&, const RestorePlacement&) = default;
};

void to_json(json::Json&, const RestorePlacement&);
void from_json(const json::Json&, RestorePlacement&);

// The folder of restore journals, beside the trash folder.
std::filesystem::path restoreJournalFolder(const std::filesystem::path& trashFolder);

// The journal of one restore of an entry, a file of its own in the journal folder: a line naming
// the entry and its catalog, then a line per placement. Each placement is on disk before its file
// moves; the file is removed once the catalog holding the restore is saved.
class RestoreJournal {
public:
    // Writes nothing until the first placement.
    RestoreJournal(std::filesystem::path folder, const Uuid& entry, std::filesystem::path catalogFile,
                   files::FileOps& ops);
    ~RestoreJournal();
    RestoreJournal(const RestoreJournal&) = delete;
    RestoreJournal& operator=(const RestoreJournal&) = delete;

    // Adds the placement and flushes it to disk. False when it is not durable (nor any after
    // it): the file must then stay where it is.
    bool record(const RestorePlacement& placement);
    // The journal's file once something was recorded, to be removed after the save.
    std::optional<std::filesystem::path> written() const { return m_file; }

private:
    bool append(const std::string& line);

    std::filesystem::path m_folder;
    Uuid m_entry;
    std::filesystem::path m_catalogFile;
    files::FileOps& m_ops;
    int m_fd = -1;
    std::optional<std::filesystem::path> m_file;
    bool m_failed = false;  // a line may be cut short: nothing more is recorded after it
};

// A journal found on disk. A line cut short by a crash is left out: its file never moved.
struct FoundRestoreJournal {
    std::filesystem::path file;
    Uuid entry;
    std::filesystem::path catalogFile;
    std::vector<RestorePlacement> placements;
};

// The journals in the folder; files that are not journals are passed over.
std::vector<FoundRestoreJournal> readRestoreJournals(const std::filesystem::path& folder);

}  // namespace velmora
