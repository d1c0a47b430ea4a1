#pragma once

// The requests the scenarios send the service themselves, beside the app's own traffic. Each goes
// through API::request, waits scenario::requestSeconds() at most, and gives no record for a
// JSON null reply.

#include "DeliveryRecords.h"
#include "FaceLiveRecords.h"
#include "LiveTestRecords.h"
#include "service/Api.h"

#include <qcoro/qcorotask.h>

#include <cstdint>
#include <optional>
#include <string>

namespace velmora::scenario {

template <class Record>
using Direct = QCoro::Task<API::Reply<std::optional<Record>>>;

// The live album scenario's dev login.
Direct<livetest::R> liveDevLogin(const livetest::B& body);
// The face live scenario's read of its album, on the run's session token.
Direct<facelive::D> faceAlbum(const std::string& token, const std::string& album);

// The delivery scenario's requests. `code` is the last part of the album's guest link (or its
// client link where a step says so), `clientCode` that of its client link; each is sent as one
// path segment. None carries a token: they act as the guest or the client would.
namespace delivery {
Direct<deliverytest::Tok> devLogin(const deliverytest::B& body);
// The feed as the edit step reads it; `round` 1 before the edit, 2 after.
Direct<deliverytest::LV> editFeed(const std::string& code, int round);
Direct<deliverytest::GV> guestPage(const std::string& code);
Direct<deliverytest::View> clientPage(const std::string& clientCode);
Direct<deliverytest::OK> heart(const std::string& clientCode, const deliverytest::Heart& heart);
Direct<deliverytest::OK> submit(const std::string& clientCode, const deliverytest::Note& note);
// The open guest page's poll: the first from the start, then after the largest stamp seen.
Direct<deliverytest::GQ> firstRemovalPoll(const std::string& code);
Direct<deliverytest::GQ> removalPollAfter(const std::string& code, std::int64_t after);
Direct<deliverytest::DV> albumFeed(const std::string& code);
// The feed as the re-export step reads it; `round` 1 before the re-export, 2 after.
Direct<deliverytest::DV2> reexportFeed(const std::string& code, int round);
// A photo file as a guest downloads it: a plain GET of the service's `pathAndQuery`, the bytes
// and headers whatever the status, within the requests' time-out.
QCoro::Task<API::Reply<API::RawReply>> download(std::string pathAndQuery);
}  // namespace delivery

}  // namespace velmora::scenario
