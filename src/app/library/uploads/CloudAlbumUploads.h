#pragma once

#include "delivery/LiveAlbumOptions.h"
#include "library/CloudFiles.h"

#include <qcoro/qcorotask.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmora {

class ClientSelection;
class LiveShare;
class UserDefaults;

// Picked files and folders sent to an existing cloud album: files the album already holds are
// skipped, name clashes are set aside as conflicts that survive a restart until the photographer
// settles them. Main thread; the disk work of the preparation runs off it.
class CloudAlbumUploads {
public:
    struct Dependencies {
        LiveShare& engine;
        ClientSelection& albums;
        UserDefaults& defaults;
        std::function<void(std::string)> tell;  // the library's status line
    };
    struct AddResult {
        int sent = 0;
        int skipped = 0;
        int conflicts = 0;
        friend bool operator==(const AddResult&, const AddResult&) = default;
    };

    explicit CloudAlbumUploads(Dependencies dependencies);

    // The sendable files among the picked ones, sorted, each with its file hash; tells when none is
    // left or when videos over 5 GB were left out.
    QCoro::Task<std::vector<CloudFile>> prepare(std::vector<std::filesystem::path> picked);
    // A new album made with the options (and remembered as the account's defaults), holding the
    // files; its id, or none when it could not be made (told, and the files discarded). An empty
    // title names it after `now`.
    QCoro::Task<std::optional<std::string>> create(std::vector<CloudFile> files, std::string title,
                                                   LiveAlbumOptions options, QDateTime now);
    // Sends the new files to the album, skips those it holds, records the clashes.
    QCoro::Task<AddResult> add(std::string album, bool full, std::vector<CloudFile> files,
                               std::vector<gallery::AlbumFile> existing);
    // Queues the files; a stem in `replacing` goes under that album photo's uid, replacing it.
    QCoro::Task<> send(std::vector<CloudFile> files, std::string album, bool full,
                       std::map<std::string, std::string> replacing);
    // The chosen picks (by path) replace their album photos; the others are given up.
    QCoro::Task<> resolve(std::string album, bool full, std::set<std::filesystem::path> chosen);
    // Deletes the app-made copies among the files.
    void discard(const std::vector<CloudFile>& files) const;

    CloudConflictStore& conflicts() { return m_conflicts; }

private:
    Dependencies m_deps;
    CloudConflictStore m_conflicts;
};

}  // namespace velmora
