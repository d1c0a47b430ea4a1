#pragma once

// The upload engine's queue file, "nimbra-queue.json": its jobs and per-album bookkeeping.

#include "delivery/LiveGallery.h"
#include "util/Date.h"
#include "util/Json.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmora {

// One queued upload: one file for one album.
struct UploadJob {
    std::string uid;      // the photo's identity in the album
    std::string gallery;  // album id on the service
    // The bytes of the path and name as the file system gave them, UTF-8 or not: stored exactly
    // (escaped under "fileBytes" and "nameBytes" when they are not UTF-8).
    std::string file;  // absolute path
    std::string name;  // the name the photo takes in the album
    // The three flags are true or absent when the engine sets them; a false read from a file stays
    // false and counts as not set. Only true is ever written.
    std::optional<bool> full;
    std::optional<bool> replace;
    std::optional<bool> temp;
    // The account that queued the job; absent in files of earlier versions, and then taken by
    // the first account that runs it. Jobs of another account wait.
    std::optional<std::string> account;
    // The service reported the photo new in the album and "done" may already have completed it:
    // kept so that a run cut short before its success was saved still counts the photo once.
    std::optional<bool> reportedNew;

    std::string key() const { return gallery + "/" + uid; }
    bool isFull() const { return full.value_or(false); }
    bool isReplace() const { return replace.value_or(false); }
    bool isTemp() const { return temp.value_or(false); }
    // mp4, mov, m4v or webm, in any case.
    bool isVideo() const;

    friend bool operator==(const UploadJob&, const UploadJob&) = default;
};

void to_json(json::Json&, const UploadJob&);
void from_json(const json::Json&, UploadJob&);

// Everything the file keeps.
struct UploadQueueState {
    std::vector<UploadJob> queue;
    std::map<std::string, std::int64_t> sent;
    std::map<std::string, std::set<std::string>> stems;
    std::map<std::string, LiveGallery> folders;
    std::map<std::string, std::string> prints;
    std::map<std::string, Date> lastUpload;
    // Temporary copies of dropped jobs, still to be deleted: a run killed between storing the
    // queue without a job and deleting its copy deletes it on the next start.
    std::vector<std::string> droppedCopies;

    friend bool operator==(const UploadQueueState&, const UploadQueueState&) = default;
};

// Compact JSON of the whole state; none when a value cannot be written.
std::optional<std::string> encodeQueueFile(const UploadQueueState& state);

// A queue file read entry by entry: a job or bookkeeping entry that does not decode is left out
// and named in `problems`, and the rest is kept.
struct QueueFileReading {
    UploadQueueState state;
    std::vector<std::string> problems;
};
// None only when the text is not a JSON object: nothing in it can be read.
std::optional<QueueFileReading> readQueueFile(std::string_view text);
// readQueueFile's state.
std::optional<UploadQueueState> decodeQueueFile(std::string_view text);

// The text for the service and the user: the bytes when they are UTF-8, else with each broken
// sequence replaced by U+FFFD.
std::string readableText(const std::string& bytes);

// The name minus its last extension, upper-cased: "a.b.jpg" gives "A.B".
std::string uploadStem(const std::string& name);

}  // namespace velmora
