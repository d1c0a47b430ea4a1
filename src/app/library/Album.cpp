#include "library/Album.h"

namespace velmora {

const std::string* Album::Kind::sessionPath() const {
    const auto* session = std::get_if<Session>(&value);
    return session ? &session->path : nullptr;
}

const SmartRule* Album::Kind::smartRule() const {
    const auto* smart = std::get_if<Smart>(&value);
    return smart ? &smart->rule : nullptr;
}

void to_json(json::Json& j, const SmartRule& r) {
    json::write(j, "minRating", r.minRating);
    json::write(j, "flag", r.flag);
    json::write(j, "label", r.label);
    json::write(j, "edited", r.edited);
    json::write(j, "exported", r.exported);
    json::write(j, "fromCamera", r.fromCamera);
    json::write(j, "text", r.text);
    json::write(j, "lastDays", r.lastDays);
}

void from_json(const json::Json& j, SmartRule& r) {
    json::requireObject(j);
    json::require(j, "minRating", r.minRating);
    json::require(j, "flag", r.flag);
    json::require(j, "label", r.label);
    json::require(j, "edited", r.edited);
    json::require(j, "exported", r.exported);
    json::require(j, "fromCamera", r.fromCamera);
    json::require(j, "text", r.text);
    json::require(j, "lastDays", r.lastDays);
}

void to_json(json::Json& j, const AlbumFolder& f) {
    json::write(j, "id", f.id);
    json::write(j, "name", f.name);
    json::write(j, "parentID", f.parentID);
}

void from_json(const json::Json& j, AlbumFolder& f) {
    json::requireObject(j);
    json::require(j, "id", f.id);
    json::require(j, "name", f.name);
    json::require(j, "parentID", f.parentID);
}

void to_json(json::Json& j, const Album::Kind& k) {
    if (const auto* path = k.sessionPath()) {
        json::Json session = json::Json::object();
        json::write(session, "path", *path);
        j["session"] = std::move(session);
    } else if (const auto* rule = k.smartRule()) {
        json::Json smart = json::Json::object();
        json::write(smart, "_0", *rule);
        j["smart"] = std::move(smart);
    } else {
        j["manual"] = json::Json::object();
    }
}

void from_json(const json::Json& j, Album::Kind& k) {
    json::requireObject(j);
    const int cases = int(j.contains("session")) + int(j.contains("smart")) + int(j.contains("manual"));
    if (cases != 1) throw json::ReadError("an album kind names exactly one case");
    if (const auto* session = json::member(j, "session")) {
        json::requireObject(*session);
        Album::Session value;
        json::require(*session, "path", value.path);
        k.value = std::move(value);
    } else if (const auto* smart = json::member(j, "smart")) {
        json::requireObject(*smart);
        Album::Smart value;
        json::require(*smart, "_0", value.rule);
        k.value = std::move(value);
    } else {
        json::requireObject(*json::member(j, "manual"));
        k.value = Album::Manual{};
    }
}

void to_json(json::Json& j, const Album& a) {
    json::write(j, "id", a.id);
    json::write(j, "name", a.name);
    json::write(j, "kind", a.kind);
    json::write(j, "photoIDs", a.photoIDs);
    json::write(j, "parentID", a.parentID);
    json::write(j, "created", a.created);
    json::write(j, "preferJPEG", a.preferJPEG);
    json::write(j, "touched", a.touched);
    json::write(j, "coverID", a.coverID);
    json::write(j, "googleDriveAuto", a.googleDriveAuto);
    json::write(j, "autoRefreshUploads", a.autoRefreshUploads);
    json::write(j, "live", a.live);
    json::write(j, "delivery", a.delivery);
}

void from_json(const json::Json& j, Album& a) {
    json::requireObject(j);
    json::require(j, "id", a.id);
    json::require(j, "name", a.name);
    json::require(j, "kind", a.kind);
    json::require(j, "photoIDs", a.photoIDs);
    json::require(j, "parentID", a.parentID);
    json::require(j, "created", a.created);
    json::require(j, "preferJPEG", a.preferJPEG);
    json::require(j, "touched", a.touched);
    json::require(j, "coverID", a.coverID);
    json::require(j, "googleDriveAuto", a.googleDriveAuto);
    json::require(j, "autoRefreshUploads", a.autoRefreshUploads);
    json::require(j, "live", a.live);
    json::require(j, "delivery", a.delivery);
}

}  // namespace velmora
