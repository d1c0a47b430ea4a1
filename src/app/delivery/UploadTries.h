#pragma once

#include "delivery/ReplyPace.h"
#include "delivery/UploadCalls.h"
#include "delivery/UploadFailure.h"

#include <QElapsedTimer>

#include <qcoro/qcorotask.h>
#include <qcoro/qcorotimer.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace velmora::upload {

// What a lost connection or a stall gets within the attempt.
enum class WhenLost {
    Resend,  // a JSON call, which the service may take twice: at once, on a new connection
    Report,  // a copy: the service may have stored it before the reply was lost, which "done" tells
};

// Seconds before the next try of a request, or none when the failure goes to the engine: the
// service refused for good, asked for a longer pause than an attempt waits, or the tries ran out.
std::optional<double> nextTryAfter(const UploadFailure& failure, int tryNumber, WhenLost lost);

// One request within an attempt, tried up to ReplyPace::kTries times. Each try gets the quiet
// limit the pace allows; a reply that comes teaches the pace. `send` makes one try with its limit,
// `pause` waits between tries.
// Callers make the task in a statement of its own and await it in the next: GCC 12 destroys a
// lambda built inside a co_await expression twice.
template <class T>
QCoro::Task<UploadResult<T>> tried(std::function<QCoro::Task<UploadResult<T>>(double quiet)> send,
                                   std::shared_ptr<ReplyPace> pace, std::size_t bytes, double idleTimeout,
                                   WhenLost lost, TryPause pause = {}) {
    for (int number = 0;; ++number) {
        QElapsedTimer elapsed;
        elapsed.start();
        auto trying = send(pace->quietLimit(bytes, idleTimeout * timeoutScale(), number));
        auto result = co_await trying;
        if (result) {
            pace->observe(bytes, double(elapsed.nsecsElapsed()) / 1e9);
            co_return result;
        }
        const std::optional<double> wait = nextTryAfter(result.error(), number, lost);
        if (!wait) co_return result;
        if (*wait <= 0) continue;
        const std::chrono::milliseconds ms(qint64(*wait * 1000));
        if (!pause) {
            co_await QCoro::sleepFor(ms);
            continue;
        }
        auto pausing = pause(ms);
        co_await pausing;
    }
}

}  // namespace velmora::upload
