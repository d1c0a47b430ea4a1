#pragma once

#include "delivery/GalleryRecords.h"
#include "service/Api.h"

#include <QNetworkReply>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace velmora {

// Why one attempt of an upload job ended early: the file could not be read or made into copies,
// or the exchange with the service failed (its status decides what the engine does).
struct UploadFailure {
    bool unreadable = false;
    API::Error error;
    std::optional<double> retryAfter;  // seconds the service asked to wait
    // The album id cannot go into a service path: no attempt will ever reach the service.
    bool unusableAlbum = false;
    // A copy the service answered with a refusal, so it holds none of it; a copy whose connection
    // failed instead may have reached it before the reply was lost.
    bool answered = false;

    static UploadFailure unreadableFile() { return {true, API::Error{API::CodingError{"unreadable"}}, {}}; }
    static UploadFailure refusedAlbumId() {
        return {false, API::Error{API::CodingError{"an id that cannot go into a path"}}, {}, true};
    }
    static UploadFailure from(API::Error error, std::optional<double> retryAfter = {}) {
        return {false, std::move(error), retryAfter};
    }
    // A handed-out address that refused a copy, or a part without a receipt: the engine tries the
    // job again later, as after any lost connection.
    static UploadFailure connectionLost() {
        return {false, API::Error{API::TransportError{QNetworkReply::RemoteHostClosedError, "connection lost"}}, {}};
    }
    static UploadFailure message(std::string text) {
        return {false, API::Error{API::Failure::described(std::move(text))}, {}};
    }
    static UploadFailure http(int status, std::string text) {
        return {false, API::Error{API::Failure::http(status, std::move(text))}, {}};
    }
};

template <class T>
using UploadResult = tl::expected<T, UploadFailure>;

// What a finished job reports: the account's quota when the reply carried one, and whether the
// service counted the photo new in the album.
struct Uploaded {
    std::optional<NimbraUsage> usage;
    bool isNew = true;
    // Which of the engine's add replies carried `usage`, in the order they came: uploads finish
    // out of order, and a reply that came earlier holds an older count.
    std::uint64_t usageOrder = 0;
};

}  // namespace velmora
