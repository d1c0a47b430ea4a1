#include "delivery/UploadQueueRecords.h"

#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <array>
#include <cctype>

namespace velmora {
namespace {

void writeFlag(json::Json& j, const char* key, const std::optional<bool>& flag) {
    if (flag.value_or(false)) j[key] = true;
}

// Seconds since 2001 as a number; a time that is not finite cannot be stored.
struct StoredDate {
    static bool read(const json::Json& j, Date& out) { return json::readReal(j, out.secondsSince2001); }
};

}  // namespace

bool UploadJob::isVideo() const {
    static constexpr std::array<const char*, 4> kVideo = {"mp4", "mov", "m4v", "webm"};
    const QString suffix = QFileInfo(QString::fromStdString(file)).suffix().toLower();
    return std::any_of(kVideo.begin(), kVideo.end(), [&](const char* type) { return suffix == QLatin1String(type); });
}

void to_json(json::Json& j, const UploadJob& job) {
    j = json::Json::object();
    j["uid"] = job.uid;
    j["gallery"] = job.gallery;
    j["file"] = job.file;
    j["name"] = job.name;
    writeFlag(j, "full", job.full);
    writeFlag(j, "replace", job.replace);
    writeFlag(j, "temp", job.temp);
    if (job.account) j["account"] = *job.account;
    writeFlag(j, "new", job.reportedNew);
}

void from_json(const json::Json& j, UploadJob& job) {
    json::requireObject(j);
    json::require(j, "uid", job.uid);
    json::require(j, "gallery", job.gallery);
    json::require(j, "file", job.file);
    json::require(j, "name", job.name);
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
        auto text = json::dump(j);
        if (!text) return std::nullopt;
        return std::move(*text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<UploadQueueState> decodeQueueFile(std::string_view text) {
    auto parsed = json::parse(text);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    const json::Json& j = *parsed;
    try {
        UploadQueueState state;
        json::require(j, "queue", state.queue);
        json::require(j, "sent", state.sent);
        json::require(j, "stems", state.stems);
        std::optional<std::map<std::string, LiveGallery>> folders;
        json::require(j, "folders", folders);
        std::optional<std::map<std::string, std::string>> prints;
        json::require(j, "prints", prints);
        state.folders = folders.value_or(decltype(state.folders){});
        state.prints = prints.value_or(decltype(state.prints){});
        if (const json::Json* times = json::member(j, "lastUpload"); times && !times->is_null()) {
            if (!times->is_object()) return std::nullopt;
            for (const auto& [gallery, value] : times->items()) {
                Date date;
                if (!StoredDate::read(value, date)) return std::nullopt;
                state.lastUpload[gallery] = date;
            }
        }
        return state;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string uploadStem(const std::string& name) {
    std::string stem = name;
    // As path handling removes an extension: the last dot, unless it starts the name.
    if (const auto dot = stem.rfind('.'); dot != std::string::npos && dot > 0) stem.erase(dot);
    return QString::fromStdString(stem).toUpper().toStdString();
}

}  // namespace velmora
