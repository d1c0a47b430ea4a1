#pragma once

// The replies of the upload calls. Reads are strict: a required key missing or of another type
// fails the reply; an optional one may be missing or null.

#include "delivery/GalleryRecords.h"
#include "util/Json.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velmora::upload {

// The video file's state on the service.
struct PartsState {
    std::int64_t part = 0;
    std::int64_t parts = 0;
    bool done = false;

    template <class Self, class Visit>
    static void forEachField(Self& r, Visit&& visit) {
        visit("part", r.part);
        visit("parts", r.parts);
        visit("done", r.done);
    }
};

// One announced item: its index, whether the service holds it complete, and where its copies go.
struct AddedItem {
    std::int64_t i = 0;
    bool ready = false;
    std::optional<std::string> t, v, f;
    std::optional<bool> isNew;
    std::optional<PartsState> m;

    template <class Self, class Visit>
    static void forEachField(Self& r, Visit&& visit) {
        visit("i", r.i);
        visit("ready", r.ready);
        visit("t", r.t);
        visit("v", r.v);
        visit("f", r.f);
        visit("new", r.isNew);
        visit("m", r.m);
    }
};

struct Added {
    std::vector<AddedItem> photos;
    std::optional<NimbraUsage> usage;
    std::optional<bool> faces;
    std::optional<bool> requests;

    template <class Self, class Visit>
    static void forEachField(Self& r, Visit&& visit) {
        visit("photos", r.photos);
        visit("usage", r.usage);
        visit("faces", r.faces);
        visit("requests", r.requests);
    }
};

struct DoneReply {
    std::vector<std::int64_t> ready;

    template <class Self, class Visit>
    static void forEachField(Self& r, Visit&& visit) {
        visit("ready", r.ready);
    }
};

// The addresses of the video parts asked for: part number (decimal) to address.
struct PartAddresses {
    std::optional<std::map<std::string, std::string>> urls;

    template <class Self, class Visit>
    static void forEachField(Self& r, Visit&& visit) {
        visit("urls", r.urls);
    }
};

struct PartReceipt {
    std::string etag;

    template <class Self, class Visit>
    static void forEachField(Self& r, Visit&& visit) {
        visit("etag", r.etag);
    }
};

// The created album.
struct Created {
    std::string id;
    std::string link;
    std::string guestLink;
    std::string expiresAt;
    std::optional<NimbraUsage> usage;
    std::optional<bool> full;
    std::optional<std::string> pin;

    template <class Self, class Visit>
    static void forEachField(Self& r, Visit&& visit) {
        visit("id", r.id);
        visit("link", r.link);
        visit("guestLink", r.guestLink);
        visit("expiresAt", r.expiresAt);
        visit("usage", r.usage);
        visit("full", r.full);
        visit("pin", r.pin);
    }
};

void from_json(const json::Json&, PartsState&);
void to_json(json::Json&, const PartsState&);
void from_json(const json::Json&, AddedItem&);
void to_json(json::Json&, const AddedItem&);
void from_json(const json::Json&, Added&);
void to_json(json::Json&, const Added&);
void from_json(const json::Json&, DoneReply&);
void to_json(json::Json&, const DoneReply&);
void from_json(const json::Json&, PartAddresses&);
void to_json(json::Json&, const PartAddresses&);
void from_json(const json::Json&, PartReceipt&);
void to_json(json::Json&, const PartReceipt&);
void from_json(const json::Json&, Created&);
void to_json(json::Json&, const Created&);

}  // namespace velmora::upload
