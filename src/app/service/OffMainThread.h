#pragma once

#include <QFuture>
#include <QPromise>
#include <QThreadPool>

#include <qcoro/qcorofuture.h>

#include <memory>
#include <type_traits>
#include <utility>

namespace velmora {

// Runs short blocking work (a small file read or removal) on Qt's thread pool; co_await the
// future to resume on the awaiting coroutine's own thread with the result, so the main thread
// never touches the disk. A plain function, not a coroutine: g++ 12 destroys a lambda handed to
// a coroutine by value twice.
template <class Work, class Result = std::invoke_result_t<Work>>
QFuture<Result> offMainThread(Work work) {
    auto promise = std::make_shared<QPromise<Result>>();
    QFuture<Result> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, work = std::move(work)]() mutable {
        if constexpr (std::is_void_v<Result>) {
            work();
        } else {
            promise->addResult(work());
        }
        promise->finish();
    });
    return future;
}

}  // namespace velmora
