/*
 * Builds the service requests that scenarios make directly and returns them as tasks for the
 * caller to await. All but the download only choose a path, a method and, where needed, a token or
 * body, then hand over to one template that adds the time-out and fixes the record the reply is
 * read into. Codes go through API::segment before they enter a path. The download takes its own
 * way because its reply is raw bytes.
 */
#include "ScenarioRequests.h"

#include "Scenario.h"

#include <QNetworkRequest>

namespace velmora::scenario {
namespace {

// A plain function, not a coroutine: the arguments reach API::request's own frame whole.
template <class Record>
Direct<Record> direct(const std::string& path, const char* method, std::optional<std::string> token = std::nullopt,
                      std::optional<json::Json> body = std::nullopt) {
    // The time-out is read from the environment anew for each request.
    return API::request<std::optional<Record>>(path, method, std::move(token), std::move(body), requestSeconds());
}

std::string feed(const std::string& code) { return "/v1/q/" + API::segment(code); }
std::string client(const std::string& clientCode) { return "/v1/g/" + API::segment(clientCode); }

}  // namespace

Direct<livetest::R> liveDevLogin(const livetest::B& body) {
    // The JSON is built before the request starts, so the caller's record need not outlive this
    // call.
    return direct<livetest::R>("/v1/crew/auth/dev", "POST", std::nullopt, json::Json(body));
}

Direct<facelive::D> faceAlbum(const std::string& token, const std::string& album) {
    return direct<facelive::D>("/v1/gallery/" + API::segment(album), "GET", token);
}

namespace delivery {

Direct<deliverytest::Tok> devLogin(const deliverytest::B& body) {
    return direct<deliverytest::Tok>("/v1/crew/auth/dev", "POST", std::nullopt, json::Json(body));
}

Direct<deliverytest::LV> editFeed(const std::string& code, int round) {
    // Rounds 1 and 2 differ in the value of e alone; both ask from stamp 0.
    return direct<deliverytest::LV>(feed(code) + "?after=0&e=" + std::to_string(round), "GET");
}

Direct<deliverytest::GV> guestPage(const std::string& code) { return direct<deliverytest::GV>(feed(code), "GET"); }

Direct<deliverytest::View> clientPage(const std::string& clientCode) {
    return direct<deliverytest::View>(client(clientCode), "GET");
}

Direct<deliverytest::OK> heart(const std::string& clientCode, const deliverytest::Heart& heart) {
    return direct<deliverytest::OK>(client(clientCode) + "/heart", "POST", std::nullopt, json::Json(heart));
}

Direct<deliverytest::OK> submit(const std::string& clientCode, const deliverytest::Note& note) {
    return direct<deliverytest::OK>(client(clientCode) + "/submit", "POST", std::nullopt, json::Json(note));
}

Direct<deliverytest::GQ> firstRemovalPoll(const std::string& code) {
    // This first poll alone carries w=1; removalPollAfter sends just a stamp.
    return direct<deliverytest::GQ>(feed(code) + "?after=0&w=1", "GET");
}

Direct<deliverytest::GQ> removalPollAfter(const std::string& code, std::int64_t after) {
    return direct<deliverytest::GQ>(feed(code) + "?after=" + std::to_string(after), "GET");
}

// The same request as guestPage, read into a different record.
Direct<deliverytest::DV> albumFeed(const std::string& code) { return direct<deliverytest::DV>(feed(code), "GET"); }

Direct<deliverytest::DV2> reexportFeed(const std::string& code, int round) {
    return direct<deliverytest::DV2>(feed(code) + "?after=0&x=" + std::to_string(round), "GET");
}

QCoro::Task<API::Reply<API::RawReply>> download(std::string pathAndQuery) {
    const auto url = API::checkedURL(API::baseURL() + pathAndQuery);
    // An address that fails the check ends the task with its error before anything is sent.
    if (!url) co_return tl::unexpected(url.error());
    API::Outgoing outgoing{QNetworkRequest(*url), "GET", {}, API::kMaxMediaReply, requestSeconds()};
    auto exchange = API::exchange(std::move(outgoing));
    co_return co_await exchange;
}

}  // namespace delivery
}  // namespace velmora::scenario
