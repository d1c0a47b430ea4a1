#include "delivery/UploadTries.h"

#include <cmath>

namespace velmora::upload {
namespace {

// The longest Retry-After an attempt waits out itself; a longer one pauses the engine's queue.
constexpr double kLongestWaitInAttempt = 2;
constexpr double kFirstTryPause = 0.25;  // seconds after a refusal without Retry-After, doubling

bool busyStatus(int status) {
    return status == 429 || status == 500 || status == 502 || status == 503 || status == 504;
}

}  // namespace

std::optional<double> nextTryAfter(const UploadFailure& failure, int tryNumber, WhenLost lost) {
    if (tryNumber + 1 >= ReplyPace::kTries || failure.unreadable || failure.unusableAlbum) return std::nullopt;
    const API::Failure* refusal = API::asFailure(failure.error);
    const bool refused = failure.answered || (refusal && refusal->kind == API::Failure::Kind::Http);
    if (refused) {
        if (refusal && refusal->kind == API::Failure::Kind::Http && !busyStatus(refusal->status)) return std::nullopt;
        if (failure.retryAfter) return *failure.retryAfter <= kLongestWaitInAttempt ? failure.retryAfter : std::nullopt;
        return kFirstTryPause * std::pow(2.0, tryNumber);
    }
    if (!std::holds_alternative<API::TransportError>(failure.error) || lost == WhenLost::Report) return std::nullopt;
    return 0.0;
}

}  // namespace velmora::upload
