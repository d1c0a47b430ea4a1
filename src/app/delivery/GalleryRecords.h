#pragma once

// The records of the cloud albums as the service sends them. Each lists its keys once
// (`forEachField`); its JSON and equality come from that list. Reads are strict: a required key
// that is missing or of another type fails the whole reply, an optional one may be missing or
// null, and keys not listed are ignored.

#include "util/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The account's quota use, reported with the gallery list.
struct NimbraUsage {
    std::int64_t used = 0;  // photos used
    std::int64_t max = 0;   // photos allowed
    std::optional<std::int64_t> fullBytes;
    std::optional<std::int64_t> fullMax;

    template <class Self, class Visit>
    static void forEachField(Self& r, Visit&& visit) {
        visit("used", r.used);
        visit("max", r.max);
        visit("fullBytes", r.fullBytes);
        visit("fullMax", r.fullMax);
    }
    friend bool operator==(const NimbraUsage&, const NimbraUsage&) = default;
};

namespace gallery {

// Writes and strictly reads a record through its field list.
template <class T>
void writeFields(json::Json& j, const T& record) {
    T::forEachField(record, [&j](std::string_view key, const auto& field) { json::write(j, key, field); });
}
template <class T>
void readFields(const json::Json& j, T& record) {
    json::requireObject(j);
    T::forEachField(record, [&j](std::string_view key, auto& field) { json::require(j, key, field); });
}

// One of the photographer's galleries.
struct Remote {
    std::string id;
    std::string title;
    std::string link;
    std::optional<std::string> guestLink;
    std::optional<bool> live;
    std::optional<bool> full;
    std::int64_t hearts = 0;
    std::int64_t count = 0;
    std::int64_t bytes = 0;
    std::string createdAt;
    std::string expiresAt;
    std::optional<std::string> keepUntil;
    std::optional<std::string> submittedAt;  // present once the client submitted picks
    std::optional<std::int64_t> cover;
    std::optional<std::string> thumb;
    std::optional<std::string> pin;
    std::optional<bool> faces;
    std::optional<bool> requests;
    std::optional<std::int64_t> pendingRequests;
    std::optional<std::string> updatedAt;

    template <class Self, class Visit>
    static void forEachField(Self& r, Visit&& visit) {
        visit("id", r.id);
        visit("title", r.title);
        visit("link", r.link);
        visit("guestLink", r.guestLink);
        visit("live", r.live);
        visit("full", r.full);
        visit("hearts", r.hearts);
        visit("count", r.count);
        visit("bytes", r.bytes);
        visit("createdAt", r.createdAt);
        visit("expiresAt", r.expiresAt);
        visit("keepUntil", r.keepUntil);
        visit("submittedAt", r.submittedAt);
        visit("cover", r.cover);
        visit("thumb", r.thumb);
        visit("pin", r.pin);
        visit("faces", r.faces);
        visit("requests", r.requests);
        visit("pendingRequests", r.pendingRequests);
        visit("updatedAt", r.updatedAt);
    }
    friend bool operator==(const Remote&, const Remote&) = default;
};

// The client's picks of one gallery.
struct Detail {
    std::vector<std::string> hearted;  // file names
    std::optional<std::string> note;
    std::optional<std::string> submittedAt;
    std::int64_t count = 0;

    template <class Self, class Visit>
    static void forEachField(Self& r, Visit&& visit) {
        visit("hearted", r.hearted);
        visit("note", r.note);
        visit("submittedAt", r.submittedAt);
        visit("count", r.count);
    }
    friend bool operator==(const Detail&, const Detail&) = default;
};

struct GalleryList {
    std::vector<Remote> galleries;
    std::optional<NimbraUsage> usage;

    template <class Self, class Visit>
    static void forEachField(Self& r, Visit&& visit) {
        visit("galleries", r.galleries);
        visit("usage", r.usage);
    }
};

// One file stored in a gallery.
struct AlbumFile {
    std::int64_t i = 0;
    std::string n;
    std::string uid;
    std::optional<std::string> hash;

    template <class Self, class Visit>
    static void forEachField(Self& r, Visit&& visit) {
        visit("i", r.i);
        visit("n", r.n);
        visit("uid", r.uid);
        visit("hash", r.hash);
    }
    friend bool operator==(const AlbumFile&, const AlbumFile&) = default;
};

struct FileList {
    std::optional<std::vector<AlbumFile>> files;

    template <class Self, class Visit>
    static void forEachField(Self& r, Visit&& visit) {
        visit("files", r.files);
    }
};

// A private link: a guest address showing chosen photos of one gallery.
struct Share {
    std::string id;
    std::string link;
    std::string title;
    std::vector<std::int64_t> i;
    std::int64_t count = 0;
    std::string createdAt;

    template <class Self, class Visit>
    static void forEachField(Self& r, Visit&& visit) {
        visit("id", r.id);
        visit("link", r.link);
        visit("title", r.title);
        visit("i", r.i);
        visit("count", r.count);
        visit("createdAt", r.createdAt);
    }
    friend bool operator==(const Share&, const Share&) = default;

    // The default title of a new link: "Khách " and one more than the greatest "Khách N" or
    // "Guest N" among the links, or than their number when that is greater.
    static std::string nextGuestName(const std::vector<Share>& links);
};

struct ShareList {
    std::vector<Share> shares;

    template <class Self, class Visit>
    static void forEachField(Self& r, Visit&& visit) {
        visit("shares", r.shares);
    }
};

// A guest's request for photos to receive and to print.
struct GuestRequest {
    std::string id;
    std::string name;
    std::optional<std::string> note;
    std::vector<std::int64_t> h;  // photos to receive
    std::vector<std::int64_t> p;  // photos to print
    std::string status;           // "new", "accepted", "declined", as sent
    std::string createdAt;
    std::optional<std::string> shareId;
    std::optional<std::string> link;

    template <class Self, class Visit>
    static void forEachField(Self& r, Visit&& visit) {
        visit("id", r.id);
        visit("name", r.name);
        visit("note", r.note);
        visit("h", r.h);
        visit("p", r.p);
        visit("status", r.status);
        visit("createdAt", r.createdAt);
        visit("shareId", r.shareId);
        visit("link", r.link);
    }
    friend bool operator==(const GuestRequest&, const GuestRequest&) = default;
};

struct RequestList {
    std::vector<GuestRequest> requests;

    template <class Self, class Visit>
    static void forEachField(Self& r, Visit&& visit) {
        visit("requests", r.requests);
    }
};

struct AcceptedRequest {
    GuestRequest request;
    Share share;

    template <class Self, class Visit>
    static void forEachField(Self& r, Visit&& visit) {
        visit("request", r.request);
        visit("share", r.share);
    }
};

struct RequestReply {
    GuestRequest request;

    template <class Self, class Visit>
    static void forEachField(Self& r, Visit&& visit) {
        visit("request", r.request);
    }
};

// One item of a gallery as guests see it; "m" marks a video.
struct AlbumPhoto {
    std::int64_t i = 0;
    std::string n;
    std::optional<std::int64_t> s;  // stamp: a new one gives new addresses
    std::optional<std::int64_t> m;  // bytes of a video
    std::optional<double> d;        // duration of a video

    template <class Self, class Visit>
    static void forEachField(Self& r, Visit&& visit) {
        visit("i", r.i);
        visit("n", r.n);
        visit("s", r.s);
        visit("m", r.m);
        visit("d", r.d);
    }
    friend bool operator==(const AlbumPhoto&, const AlbumPhoto&) = default;
};

struct GuestView {
    std::optional<std::vector<AlbumPhoto>> photos;
    std::vector<std::int64_t> hearts;

    template <class Self, class Visit>
    static void forEachField(Self& r, Visit&& visit) {
        visit("photos", r.photos);
        visit("hearts", r.hearts);
    }
};

struct RemovedPhoto {
    std::int64_t i = 0;
    std::string uid;

    template <class Self, class Visit>
    static void forEachField(Self& r, Visit&& visit) {
        visit("i", r.i);
        visit("uid", r.uid);
    }
    friend bool operator==(const RemovedPhoto&, const RemovedPhoto&) = default;
};

struct Removed {
    std::vector<RemovedPhoto> removed;

    template <class Self, class Visit>
    static void forEachField(Self& r, Visit&& visit) {
        visit("removed", r.removed);
    }
};

// A trashed gallery.
struct Trashed {
    std::string id;
    std::string title;
    std::int64_t count = 0;
    std::optional<std::string> thumb;
    std::string deletedAt;
    std::string purgeAt;

    template <class Self, class Visit>
    static void forEachField(Self& r, Visit&& visit) {
        visit("id", r.id);
        visit("title", r.title);
        visit("count", r.count);
        visit("thumb", r.thumb);
        visit("deletedAt", r.deletedAt);
        visit("purgeAt", r.purgeAt);
    }
    friend bool operator==(const Trashed&, const Trashed&) = default;
};

// A trashed private link.
struct TrashedShare {
    std::string id;
    std::string galleryId;
    std::string albumTitle;
    std::string title;
    std::int64_t count = 0;
    std::string purgeAt;

    template <class Self, class Visit>
    static void forEachField(Self& r, Visit&& visit) {
        visit("id", r.id);
        visit("galleryId", r.galleryId);
        visit("albumTitle", r.albumTitle);
        visit("title", r.title);
        visit("count", r.count);
        visit("purgeAt", r.purgeAt);
    }
    friend bool operator==(const TrashedShare&, const TrashedShare&) = default;
};

// A trashed photo of a gallery.
struct TrashedPhoto {
    std::string galleryId;
    std::string albumTitle;
    std::int64_t i = 0;
    std::optional<std::string> thumb;
    std::string purgeAt;

    template <class Self, class Visit>
    static void forEachField(Self& r, Visit&& visit) {
        visit("galleryId", r.galleryId);
        visit("albumTitle", r.albumTitle);
        visit("i", r.i);
        visit("thumb", r.thumb);
        visit("purgeAt", r.purgeAt);
    }
    friend bool operator==(const TrashedPhoto&, const TrashedPhoto&) = default;

    // "<galleryId>-<i>", e.g. "g1-7".
    std::string id() const { return galleryId + "-" + std::to_string(i); }
};

struct TrashListing {
    std::vector<Trashed> galleries;
    std::optional<std::vector<TrashedShare>> shares;
    std::optional<std::vector<TrashedPhoto>> photos;

    template <class Self, class Visit>
    static void forEachField(Self& r, Visit&& visit) {
        visit("galleries", r.galleries);
        visit("shares", r.shares);
        visit("photos", r.photos);
    }
};

// The trash as the calls hand it on: absent lists read as empty.
struct Trash {
    std::vector<Trashed> albums;
    std::vector<TrashedShare> shares;
    std::vector<TrashedPhoto> photos;
    friend bool operator==(const Trash&, const Trash&) = default;
};

// The reply of a purge round; "more" says the service still holds trashed items.
struct PurgeReply {
    bool ok = false;
    std::optional<bool> more;

    template <class Self, class Visit>
    static void forEachField(Self& r, Visit&& visit) {
        visit("ok", r.ok);
        visit("more", r.more);
    }
};

// The replies of the title and keep settings.
struct TitleReply {
    std::string title;

    template <class Self, class Visit>
    static void forEachField(Self& r, Visit&& visit) {
        visit("title", r.title);
    }
};

struct DaysReply {
    std::int64_t days = 0;

    template <class Self, class Visit>
    static void forEachField(Self& r, Visit&& visit) {
        visit("days", r.days);
    }
};

// Every record above codes through its field list.
template <class T>
concept FieldListed = requires(T& record) {
    T::forEachField(record, [](std::string_view, auto&) {});
};
template <FieldListed T>
void to_json(json::Json& j, const T& record) {
    writeFields(j, record);
}
template <FieldListed T>
void from_json(const json::Json& j, T& record) {
    readFields(j, record);
}

}  // namespace gallery

void to_json(json::Json&, const NimbraUsage&);
void from_json(const json::Json&, NimbraUsage&);

}  // namespace velmora
