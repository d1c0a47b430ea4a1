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

// What a camera shot's journal opens with: the photo it becomes, the project it joins, the
// catalog that is to hold it and the file as the camera handed it over.
struct ArrivalHead {
    Uuid photo;
    std::optional<Uuid> project;
    std::string catalog;
    std::string arrived;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("photo", &ArrivalHead::photo);
        visit("project", &ArrivalHead::project);
        visit("catalog", &ArrivalHead::catalog);
        visit("arrived", &ArrivalHead::arrived);
    }

    friend bool operator==(const ArrivalHead&, const ArrivalHead&) = default;
};

void to_json(json::Json&, const ArrivalHead&);
void from_json(const json::Json&, ArrivalHead&);

// The folder of arrival journals, beside the catalog file.
std::filesystem::path arrivalJournalFolder(const std::filesystem::path& catalogFile);

// The journal of one camera shot on its way into a project, a file of its own in the journal
// folder: the head, then each place the shot is moved to, written before that move. Until the
// catalog holding the photo is saved, only the journal knows that a file in the project's folder
// is a shot on its way in; the file is removed after that save. A killed process loses no line
// written, so nothing is synced: a flush on the main thread for each shot would cost more than a
// power cut puts at stake before the catalog's own synced save.
class ArrivalJournal {
public:
    // Writes the head at once; a journal that cannot be written records nothing, and the shot
    // goes in as it would without one.
    ArrivalJournal(const std::filesystem::path& folder, const ArrivalHead& head,
                   files::FileOps& ops = files::FileOps::posix());
    ~ArrivalJournal();
    ArrivalJournal(const ArrivalJournal&) = delete;
    ArrivalJournal& operator=(const ArrivalJournal&) = delete;

    // Records a place before the shot moves there.
    void moving(const std::filesystem::path& to);
    // The journal's file when its head was written, to be removed after the save.
    const std::optional<std::filesystem::path>& written() const { return m_file; }

private:
    bool append(const std::string& line);

    files::FileOps& m_ops;
    int m_fd = -1;
    std::optional<std::filesystem::path> m_file;
};

// Removes the journals once the catalog that holds their photos is on disk.
void forgetArrivalJournals(const std::vector<std::filesystem::path>& journals);

// A journal found on disk, its places in the order written. A line cut short is left out: its
// move never began.
struct FoundArrival {
    std::filesystem::path file;
    ArrivalHead head;
    std::vector<std::filesystem::path> places;
};

// The journals in the folder; files that are not journals, or too large for one, are passed over.
std::vector<FoundArrival> readArrivalJournals(const std::filesystem::path& folder);

}  // namespace velmora
