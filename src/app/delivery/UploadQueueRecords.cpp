/*
 * Turns the upload queue's state into compact JSON text and back. Writing is all or nothing: one
 * value that cannot be written leaves the caller with no text. Reading goes entry by entry: each
 * job or bookkeeping entry is decoded on its own, and one that fails is described in the list of
 * problems while its neighbours still reach the state. Both directions spell out the same keys
 * separately, so a key changed on one side must change on the other.
 */
#include "delivery/UploadQueueRecords.h"

#include "util/Utf8.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>

namespace velmora {
namespace {

// False and absent both leave the key out. A job read with "full": false is therefore written
// without it and comes back with the flag absent: isFull() answers the same, but operator== tells
// the two jobs apart.
void writeFlag(json::Json& j, const char* key, const std::optional<bool>& flag) {
    if (flag.value_or(false)) j[key] = true;
}

// Seconds since 2001 as a number; a time that is not finite cannot be stored.
struct StoredDate {
    static bool read(const json::Json& j, Date& out) { return json::readReal(j, out.secondsSince2001); }
};

// Paths and names are bytes: UTF-8 ones are stored as they are; any other also goes under
// `bytesKey`, percent-encoded, beside a readable stand-in that earlier versions can still read.
void writeBytes(json::Json& j, const char* key, const char* bytesKey, const std::string& bytes) {
    j[key] = readableText(bytes);
    // For example, the path /p/caf\xE9.jpg is stored with U+FFFD in place of the broken byte under
    // `key`, and as "%2Fp%2Fcaf%E9.jpg" under `bytesKey`. The escaped form is plain ASCII, so the
    // JSON text stays valid UTF-8.
    if (!utf8::isValid(bytes)) j[bytesKey] = QByteArray::fromStdString(bytes).toPercentEncoding().toStdString();
}

// The reverse of writeBytes. The escaped form wins where it is present, because the readable one
// has already lost the broken bytes; `key` is then not looked at.
void requireBytes(const json::Json& j, const char* key, const char* bytesKey, std::string& out) {
    const json::Json* escaped = json::member(j, bytesKey);
    if (!escaped) return json::require(j, key, out);
    // Thrown rather than returned, so that it ends the decoding of the whole entry; the catch
    // blocks in readQueueFile turn it into one problem and go on.
    if (!escaped->is_string()) throw json::ReadError(std::string("unreadable key \"") + bytesKey + "\"");
    out = QByteArray::fromPercentEncoding(QByteArray::fromStdString(escaped->get<std::string>())).toStdString();
}

// The sections of the file, each read entry by entry; an entry that does not decode is named in
// `problems` and left out. A section may be missing (earlier versions wrote fewer).
struct Sections {
    // Both members are borrowed: the parsed file and the list of problems must outlive this
    // object.
    const json::Json& file;
    std::vector<std::string>& problems;

    // A missing or null section gives nullptr silently, as there is nothing to report; one of
    // another type gives nullptr and a problem.
    const json::Json* array(const char* key) {
        const json::Json* section = json::member(file, key);
        if (!section || section->is_null()) return nullptr;
        if (section->is_array()) return section;
        problems.push_back(std::string("\"") + key + "\" set aside: not an array");
        return nullptr;
    }
    // `read` can refuse an entry by returning false or by throwing; both end in the same problem
    // text. It should store into the state only once the value has decoded, since nothing here
    // undoes a partial change.
    void eachEntry(const char* key, const std::function<bool(const std::string&, const json::Json&)>& read) {
        const json::Json* section = json::member(file, key);
        if (!section || section->is_null()) return;
        if (!section->is_object()) {
            problems.push_back(std::string("\"") + key + "\" set aside: not an object");
            return;
        }
        for (const auto& [entry, value] : section->items()) {
            bool ok = false;
            try {
                ok = read(entry, value);
            } catch (const std::exception&) {
                ok = false;
            }
            if (!ok)
                problems.push_back(std::string("\"") + key + "\" entry \"" + entry +
                                   "\" set aside: " + json::dump(value).value_or("?"));
        }
    }
};

}  // namespace

bool UploadJob::isVideo() const {
    static constexpr std::array<const char*, 4> kVideo = {"mp4", "mov", "m4v", "webm"};
    // The suffix comes from the path, not from the job's `name`, and is what follows the last dot:
    // "/p/clip.old.MP4" gives "mp4" and counts as a video.
    const QString suffix = QFileInfo(QString::fromStdString(file)).suffix().toLower();
    return std::any_of(kVideo.begin(), kVideo.end(), [&](const char* type) { return suffix == QLatin1String(type); });
}

std::string readableText(const std::string& bytes) {
    if (utf8::isValid(bytes)) return bytes;
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size())).toStdString();
}

void to_json(json::Json& j, const UploadJob& job) {
    j = json::Json::object();
    j["uid"] = job.uid;
    j["gallery"] = job.gallery;
    writeBytes(j, "file", "fileBytes", job.file);
    writeBytes(j, "name", "nameBytes", job.name);
    writeFlag(j, "full", job.full);
    writeFlag(j, "replace", job.replace);
    writeFlag(j, "temp", job.temp);
    if (job.account) j["account"] = *job.account;
    writeFlag(j, "new", job.reportedNew);
}

// Throws at the first field that does not decode, leaving `job` partly filled, so a caller must
// discard it then.
void from_json(const json::Json& j, UploadJob& job) {
    json::requireObject(j);
    json::require(j, "uid", job.uid);
    json::require(j, "gallery", job.gallery);
    requireBytes(j, "file", "fileBytes", job.file);
    requireBytes(j, "name", "nameBytes", job.name);
    json::require(j, "full", job.full);
    json::require(j, "replace", job.replace);
    json::require(j, "temp", job.temp);
    json::require(j, "account", job.account);
    json::require(j, "new", job.reportedNew);
}

std::optional<std::string> encodeQueueFile(const UploadQueueState& state) {
    try {
        json::Json j = json::Json::object();
        json::Json queue = json::Json::array();
        for (const UploadJob& job : state.queue) queue.push_back(job);
        j["queue"] = std::move(queue);
        j["sent"] = state.sent;
        json::Json stems = json::Json::object();
        for (const auto& [gallery, set] : state.stems) stems[gallery] = json::Json(set);
        j["stems"] = std::move(stems);
        json::Json folders = json::Json::object();
        for (const auto& [key, gallery] : state.folders) folders[key] = gallery;
        j["folders"] = std::move(folders);
        j["prints"] = state.prints;
        json::Json times = json::Json::object();
        for (const auto& [gallery, time] : state.lastUpload) times[gallery] = json::writeReal(time.secondsSince2001);
        j["lastUpload"] = std::move(times);
        // The only section left out when empty; the reader takes a missing section as no entries.
        if (!state.droppedCopies.empty()) {
            json::Json dropped = json::Json::array();
            for (const std::string& file : state.droppedCopies) {
                // An object instead of a bare string, to leave room for the escaped bytes beside
                // the readable path.
                json::Json entry = json::Json::object();
                writeBytes(entry, "file", "fileBytes", file);
                dropped.push_back(std::move(entry));
            }
            j["droppedCopies"] = std::move(dropped);
        }
        auto text = json::dump(j);
        if (!text) return std::nullopt;
        return std::move(*text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<QueueFileReading> readQueueFile(std::string_view text) {
    auto parsed = json::parse(text);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    const json::Json& j = *parsed;
    QueueFileReading reading;
    UploadQueueState& state = reading.state;
    Sections sections{j, reading.problems};
    if (const json::Json* queue = sections.array("queue")) {
        std::size_t index = 0;
        for (const json::Json& entry : *queue) {
            try {
                // The job is appended only after it has decoded in full, so the queue keeps the
                // file's order without gaps.
                state.queue.push_back(entry.get<UploadJob>());
            } catch (const std::exception& e) {
                reading.problems.push_back("job " + std::to_string(index) + " set aside: " + e.what() + ": " +
                                           json::dump(entry).value_or("?"));
            }
            // Counts refused entries too, so the number in a problem is the position in the file:
            // if the second of three jobs fails, it is reported as "job 1" and the queue holds the
            // other two.
            ++index;
        }
    }
    sections.eachEntry("sent", [&](const std::string& gallery, const json::Json& value) {
        std::int64_t count = 0;
        // Decoded into a local first, so a refused value leaves no entry for this gallery in the
        // state; the readers below do the same.
        if (!json::Codec<std::int64_t>::read(value, count)) return false;
        state.sent[gallery] = count;
        return true;
    });
    sections.eachEntry("stems", [&](const std::string& gallery, const json::Json& value) {
        std::set<std::string> stems;
        if (!json::Codec<std::set<std::string>>::read(value, stems)) return false;
        state.stems[gallery] = std::move(stems);
        return true;
    });
    sections.eachEntry("folders", [&](const std::string& key, const json::Json& value) {
        auto gallery = json::fromJson<LiveGallery>(value);
        if (!gallery) return false;
        state.folders[key] = std::move(*gallery);
        return true;
    });
    sections.eachEntry("prints", [&](const std::string& key, const json::Json& value) {
        if (!value.is_string()) return false;
        state.prints[key] = value.get<std::string>();
        return true;
    });
    sections.eachEntry("lastUpload", [&](const std::string& gallery, const json::Json& value) {
        Date date;
        if (!StoredDate::read(value, date)) return false;
        state.lastUpload[gallery] = date;
        return true;
    });
    if (const json::Json* dropped = sections.array("droppedCopies")) {
        for (const json::Json& entry : *dropped) {
            try {
                json::requireObject(entry);
                std::string file;
                requireBytes(entry, "file", "fileBytes", file);
                state.droppedCopies.push_back(std::move(file));
            } catch (const std::exception& e) {
                reading.problems.push_back(std::string("a dropped copy set aside: ") + e.what());
            }
        }
    }
    return reading;
}

// Drops the problems, so a caller cannot tell a complete reading from one with entries set aside;
// readQueueFile gives both.
std::optional<UploadQueueState> decodeQueueFile(std::string_view text) {
    auto reading = readQueueFile(text);
    if (!reading) return std::nullopt;
    return std::move(reading->state);
}

std::string uploadStem(const std::string& name) {
    std::string stem = name;
    // As path handling removes an extension: the last dot, unless it starts the name.
    if (const auto dot = stem.rfind('.'); dot != std::string::npos && dot > 0) stem.erase(dot);
    // Going through QString upper-cases letters beyond ASCII as well: "é.jpg" gives "É". A name
    // such as ".jpg" keeps its leading dot and gives ".JPG".
    return QString::fromStdString(stem).toUpper().toStdString();
}

}  // namespace velmora
