/*
 * Sends queued PTP jobs to the transport one after another. pump moves the front of m_waiting into
 * m_inFlight, arms a timer and sends; the reply or the timer, whichever reaches the loop first,
 * empties m_inFlight, calls the job back and pumps again. m_generation ties each timer and reply
 * to its own dispatch, so one that comes too late is ignored. The handlers empty m_inFlight before
 * they run a callback, because a callback may enqueue and so start the next job at once.
 */
#include "camera/PtpCommandQueue.h"

#include "util/Localized.h"

#include <cmath>
#include <utility>

namespace velmora {
namespace {

std::string wholeSeconds(double seconds) { return std::to_string(static_cast<long long>(std::trunc(seconds))); }

}  // namespace

std::string PTPJob::logName() const { return label.empty() ? PTP::hex(code) : label; }

// m_self points back to this object and is its only strong reference, so lock() in a late timer or
// reply yields null once the queue is destroyed.
PtpCommandQueue::PtpCommandQueue(MainLoop& loop, Hooks hooks)
    : m_loop(loop), m_hooks(std::move(hooks)), m_self(std::make_shared<PtpCommandQueue*>(this)) {}

PtpCommandQueue::~PtpCommandQueue() = default;

void PtpCommandQueue::log(const std::string& text, bool isError) const {
    if (m_hooks.log) m_hooks.log(text, isError);
}

void PtpCommandQueue::command(std::uint16_t code, std::vector<std::uint32_t> params, std::string label, bool quiet,
                              double timeout, bool urgent, CommandResult result) {
    if (!m_hooks.transport() || !m_hooks.sessionOpen()) {
        const CommandError error{std::nullopt, localized(kNoSession)};
        result(nullptr, &error);
        return;
    }
    // Both callbacks share one flag and one copy of the result: std::function needs copyable
    // captures, and moving the result into one callback would leave none for the other.
    auto delivered = std::make_shared<bool>(false);
    auto shared = std::make_shared<CommandResult>(std::move(result));
    PTPJob job;
    job.code = code;
    job.params = std::move(params);
    job.label = std::move(label);
    job.quiet = quiet;
    job.timeout = timeout;
    job.completion = [delivered, shared](const Bytes& data, const std::optional<PTP::Container>&) {
        // The flag is set before the caller runs, so a second delivery from inside the result
        // callback is stopped too. The data pointer is valid only during the call.
        if (std::exchange(*delivered, true)) return;
        (*shared)(&data, nullptr);
    };
    job.failure = [delivered, shared](const CommandError& error) {
        if (std::exchange(*delivered, true)) return;
        (*shared)(nullptr, &error);
    };
    enqueue(std::move(job), urgent);
}

void PtpCommandQueue::enqueue(PTPJob job, bool urgent) {
    // Urgent jobs that wait together run newest first: urgent A, then urgent B, are sent as B, A.
    if (urgent) m_waiting.push_front(std::move(job));
    else m_waiting.push_back(std::move(job));
    pump();
}

void PtpCommandQueue::pump() {
    if (!m_inFlight) {
        PtpTransport* transport = m_hooks.transport();
        // With no transport or session the jobs simply stay in m_waiting; some later pump() has to
        // pick them up.
        if (!m_waiting.empty() && transport && m_hooks.sessionOpen()) {
            m_inFlight = std::move(m_waiting.front());
            m_waiting.pop_front();
            const std::int64_t generation = ++m_generation;
            refreshBusy();
            // Seconds become whole milliseconds: 2.5 gives 2500.
            const auto timeout = std::chrono::milliseconds(std::llround(m_inFlight->timeout * 1000));
            std::weak_ptr<PtpCommandQueue*> weak = m_self;
            // The timer is not cancelled when the reply arrives. If job 7 is answered and job 8 is
            // in flight, the timer of 7 finds another generation and does nothing.
            m_loop.after(timeout, [weak, generation] {
                if (const auto self = weak.lock()) (*self)->handleTimeout(generation);
            });
            // Copied, not moved: the job in m_inFlight stays whole until its reply or time-out is
            // handled.
            PtpOperation operation{m_inFlight->code, m_inFlight->params, m_inFlight->outData,
                                   m_inFlight->expectedDataSize, m_inFlight->dataSink};
            transport->send(
                std::move(operation), timeout,
                [weak, generation, &loop = m_loop](Bytes data, Bytes response, std::optional<std::string> error) {
                    // The loop outlives the queue; the queue may be gone by then.
                    loop.post([weak, generation, data = std::move(data), response = std::move(response),
                               error = std::move(error)]() mutable {
                        if (const auto self = weak.lock())
                            (*self)->handleReply(generation, std::move(data), std::move(response), std::move(error));
                    });
                });
            return;
        }
    }
    // The reply and time-out handlers leave the busy state to pump, so two foreground jobs back to
    // back raise no idle signal between them.
    refreshBusy();
}

void PtpCommandQueue::handleReply(std::int64_t generation, Bytes data, Bytes response,
                                  std::optional<std::string> error) {
    // A reply of a job that timed out or was abandoned is dropped, even when nothing has been
    // dispatched since: its caller has already been told it failed.
    if (!m_inFlight || generation != m_generation) return;
    // Taken out before any callback: if one enqueues, pump refills m_inFlight while this job lives
    // on as a local, and the pump() at the end then finds the slot taken.
    PTPJob job = std::move(*m_inFlight);
    m_inFlight.reset();

    if (error) {
        // Only a job that is both quiet and unlabelled fails without a log line here.
        if (!job.quiet || !job.label.empty())
            log(localized(QT_TRANSLATE_NOOP("Velmora", "%@ lỗi: %@"), {job.logName(), *error}), true);
        if (job.failure) job.failure(CommandError{std::nullopt, *error});
        pump();
        return;
    }
    // The transport knows which bytes are the response: a payload that happens to look like a
    // response container is still the payload, and it is never parsed here.
    std::optional<PTP::Container> container = PTP::Container::parse(response);
    // A response that does not parse or has another type counts as absent. That is not an error:
    // the job completes with an empty container, and the log reports the number of payload bytes
    // instead of a code.
    if (container && container->type != PTP::responseBlock) container.reset();
    Bytes payload = std::move(data);

    if (container && container->code != PTP::responseOK) {
        // Logged for quiet jobs too; without a label only the failure callback learns of the code.
        if (!job.label.empty()) log(job.label + " → " + PTP::hex(container->code), true);
        if (job.failure)
            job.failure(CommandError{container->code, localized(QT_TRANSLATE_NOOP("Velmora", "Máy ảnh trả lời %@"),
                                                                {PTP::hex(container->code)})});
    } else {
        if (!job.quiet && !job.label.empty()) {
            if (container) log(job.label + " → " + PTP::hex(container->code) + " OK", false);
            else
                log(localized(QT_TRANSLATE_NOOP("Velmora", "%@ → đã gửi (%lld byte dữ liệu)"),
                              {job.label, std::to_string(payload.size())}),
                    false);
        }
        if (job.completion) job.completion(payload, container);
    }
    pump();
}

void PtpCommandQueue::handleTimeout(std::int64_t generation) {
    // The reply may have been handled first; then the slot is empty or holds a later generation.
    if (!m_inFlight || generation != m_generation) return;
    PTPJob job = std::move(*m_inFlight);
    m_inFlight.reset();
    // The fraction is dropped for display, so a time-out of 2.5 s is shown as 2.
    const std::string seconds = wholeSeconds(job.timeout);
    log(localized(QT_TRANSLATE_NOOP("Velmora", "%@: không có phản hồi (%@ s)"), {job.logName(), seconds}), true);
    // The camera may still answer; the transport cancels the transaction and waits for the
    // camera to be idle before it sends the next job, so that answer can never be taken for
    // the next job's.
    if (PtpTransport* transport = m_hooks.transport()) transport->abandonTransaction();
    // Runs after abandonTransaction, because this callback may enqueue and thereby send the next
    // job.
    if (job.failure)
        job.failure(CommandError{std::nullopt,
                                 localized(QT_TRANSLATE_NOOP("Velmora", "Máy ảnh không phản hồi (%@ s)"), {seconds})});
    pump();
}

// With D in flight and A, B, C waiting, where only B has no failure callback, D, A and C are told
// in that order and B stays queued until the next pump(). A job in flight without a failure
// callback keeps running.
void PtpCommandQueue::failPending(const std::string& message) {
    // Callbacks are collected first and run last: one that enqueues would otherwise change
    // m_waiting during the loop. Jobs they add are not failed by this call.
    std::vector<std::function<void(const CommandError&)>> failures;
    std::deque<PTPJob> kept;
    for (auto& job : m_waiting) {
        if (job.failure) failures.push_back(std::move(job.failure));
        else kept.push_back(std::move(job));
    }
    m_waiting = std::move(kept);
    const CommandError error{std::nullopt, message};
    if (m_inFlight && m_inFlight->failure) {
        // Moved to a local because the reset destroys the job that owns it.
        auto failure = std::move(m_inFlight->failure);
        m_inFlight.reset();
        ++m_generation;
        if (PtpTransport* transport = m_hooks.transport()) transport->abandonTransaction();
        failure(error);
    }
    for (const auto& failure : failures) failure(error);
    refreshBusy();
}

// Unlike failPending, this calls no failure callback and does not tell the transport to abandon
// anything.
void PtpCommandQueue::clear() {
    m_waiting.clear();
    if (m_inFlight) ++m_generation;
    m_inFlight.reset();
    refreshBusy();
}

// Counts waiting jobs as well, so it can be true while busy() is false, for example when a
// background job is in flight ahead of a foreground one.
bool PtpCommandQueue::hasPendingCommands() const {
    if (m_inFlight && !m_inFlight->background) return true;
    for (const auto& job : m_waiting)
        if (!job.background) return true;
    return false;
}

void PtpCommandQueue::refreshBusy() {
    const bool busy = m_inFlight && !m_inFlight->background;
    if (busy == m_busy) return;
    // Stored before the hook runs, so a hook that asks busy() sees the new state; only changes are
    // reported.
    m_busy = busy;
    if (m_hooks.busyChanged) m_hooks.busyChanged(busy);
}

}  // namespace velmora
