// How long a silent upload request is given, and what a failed try leads to within its attempt.
#include "delivery/ReplyPace.h"
#include "delivery/UploadTries.h"

#include <gtest/gtest.h>

namespace velmora::upload {
namespace {

constexpr std::size_t kView = 1'000'000;  // bytes of a view copy

// The expected limits fit four times the reply time learned for a body of that size, held between
// a floor and the caller's idle time-out. The steps share one pace object and depend on their
// order: nothing learned, then a fast network, then a slow one.
TEST(ReplyPace, SilenceIsGivenUpByThePaceShownAndNeverPastTheIdleTimeOut) {
    ReplyPace pace;
    EXPECT_EQ(pace.quietLimit(300, 20, 0), 20) << "nothing learned: the idle time-out";

    // A fast network: the floors.
    for (int i = 0; i < 10; ++i) {
        pace.observe(300, 0.05);
        pace.observe(kView, 0.25);
    }
    // Four times 0.05 s is 0.2 s and four times 0.25 s is 1 s, both below their floors, so the
    // floors of 2 s and 3 s are what shows here.
    EXPECT_DOUBLE_EQ(pace.quietLimit(300, 20, 0), 2);
    EXPECT_DOUBLE_EQ(pace.quietLimit(kView, 60, 0), 3);
    EXPECT_DOUBLE_EQ(pace.quietLimit(300, 20, 1), 4) << "each further try doubles";
    EXPECT_EQ(pace.quietLimit(300, 20, ReplyPace::kTries - 1), 20) << "the last try waits it all";
    EXPECT_DOUBLE_EQ(pace.quietLimit(300, 1.5, 0), 1.5) << "an idle time-out below the floor holds";

    // The network slows down: the patience grows with it, up to the idle time-out.
    for (int i = 0; i < 40; ++i) {
        pace.observe(300, 1);
        pace.observe(kView, 6);
    }
    // Forty slow replies outweigh the ten fast ones, but a trace of those may remain, hence the
    // tolerances. Replies of 1 s and 6 s give limits near 4 s and 24 s.
    EXPECT_NEAR(pace.quietLimit(300, 20, 0), 4, 0.1);
    EXPECT_NEAR(pace.quietLimit(kView, 60, 0), 24, 0.5);
    // No body of this size was observed. Extending the line from 1 s at 300 bytes through 6 s at 1
    // MB gives about 11 s at 2 MB, and four times that is 44 s.
    EXPECT_NEAR(pace.quietLimit(2 * kView, 60, 0), 44, 1) << "a larger body is given longer";
    EXPECT_NEAR(pace.quietLimit(kView, 60, 1), 48, 1);
    EXPECT_EQ(pace.quietLimit(kView, 10, 0), 10);
}

UploadFailure refusal(int status, std::optional<double> retryAfter = {}) {
    return UploadFailure::from(API::Error{API::Failure::http(status, "x")}, retryAfter);
}

// An empty wait means no further try within this attempt, while 0.0 means another try without a
// pause, so the two must not be confused.
TEST(UploadTries, AFailedTryIsRepeatedOnlyWhereAnotherCanSucceed) {
    UploadFailure answeredCopy = UploadFailure::connectionLost();
    // This is the lost connection of the next case with a reply seen before it broke. With that
    // flag even a copy sent under Report is tried again, after the 1 s its Retry-After asks for.
    answeredCopy.answered = true;
    answeredCopy.retryAfter = 1;
    const UploadFailure lost = UploadFailure::connectionLost();
    const struct {
        const char* why;
        UploadFailure failure;
        int tryNumber;
        WhenLost whenLost;
        std::optional<double> wait;
    } cases[] = {
        {"a lost call goes again at once", lost, 0, WhenLost::Resend, 0.0},
        {"a lost copy waits for done", lost, 0, WhenLost::Report, std::nullopt},
        {"a busy service: a short pause", refusal(503), 0, WhenLost::Resend, 0.25},
        {"which doubles", refusal(500), 1, WhenLost::Resend, 0.5},
        {"its Retry-After when short", refusal(503, 1.5), 0, WhenLost::Resend, 1.5},
        {"a long one pauses the queue instead", refusal(503, 30), 0, WhenLost::Resend, std::nullopt},
        {"a refusal at a copy's address", answeredCopy, 0, WhenLost::Report, 1.0},
        {"a refusal for good", refusal(400), 0, WhenLost::Resend, std::nullopt},
        {"an expired session", refusal(401), 0, WhenLost::Resend, std::nullopt},
        {"a service's own message", UploadFailure::message("x"), 0, WhenLost::Resend, std::nullopt},
        {"an unreadable file", UploadFailure::unreadableFile(), 0, WhenLost::Resend, std::nullopt},
        {"the tries ran out", lost, ReplyPace::kTries - 1, WhenLost::Resend, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(nextTryAfter(c.failure, c.tryNumber, c.whenLost), c.wait) << c.why;
}

}  // namespace
}  // namespace velmora::upload
