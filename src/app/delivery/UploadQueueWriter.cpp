/*
 * Hands queue snapshots from the submitting threads to one writer thread through a single pending
 * slot. One mutex guards the slot, the tickets and the ending flag, and one condition variable
 * signals both new work and finished writes.
 */
#include "delivery/UploadQueueWriter.h"

#include "util/FileIO.h"
#include "util/Paths.h"

#include <utility>

namespace velmora {

UploadQueueWriter::UploadQueueWriter(Listener written) : m_written(std::move(written)) {}

UploadQueueWriter::~UploadQueueWriter() {
    {
        const std::lock_guard lock(m_mutex);
        m_ending = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

std::uint64_t UploadQueueWriter::submit(std::filesystem::path file, UploadQueueState state) {
    std::uint64_t ticket = 0;
    {
        const std::lock_guard lock(m_mutex);
        ticket = ++m_lastTicket;
        // Replaces a waiting snapshot: with 1 being written, submitting 2 and then 3 drops 2, and
        // the finished ticket goes from 1 to 3.
        m_pending = Pending{ticket, std::move(file), std::move(state)};
        if (!m_thread.joinable()) m_thread = std::thread([this] { run(); });
    }
    m_changed.notify_all();
    return ticket;
}

void UploadQueueWriter::flush() {
    std::unique_lock lock(m_mutex);
    // A failed write advances m_doneTicket too, so this wait ends either way; lastStored tells
    // whether the data was stored.
    m_changed.wait(lock, [&] { return m_doneTicket >= m_lastTicket; });
}

std::uint64_t UploadQueueWriter::lastSubmitted() const {
    const std::lock_guard lock(m_mutex);
    return m_lastTicket;
}

std::uint64_t UploadQueueWriter::lastStored() const {
    const std::lock_guard lock(m_mutex);
    return m_storedTicket;
}

void UploadQueueWriter::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [&] { return m_ending || m_pending; });
        // Pending work is checked before ending, so the last snapshot is still written.
        if (!m_pending) return;
        Pending job = std::move(*m_pending);
        m_pending.reset();
        lock.unlock();

        Written written{job.ticket, false, 0, {}};
        if (const auto text = encodeQueueFile(job.state)) {
            paths::ensureDirectory(job.file.parent_path());
            const auto result = files::writeAtomically(job.file, *text, files::Existing::Replace, 0600);
            written.ok = bool(result);
            written.bytes = text->size();
            if (!result) written.problem = result.error().message;
        } else {
            written.problem = "the queue could not be encoded";
        }
        // Runs unlocked and before the tickets advance: a listener that called flush here would
        // wait for itself.
        if (m_written) m_written(written);

        lock.lock();
        m_doneTicket = job.ticket;
        if (written.ok) m_storedTicket = job.ticket;
        m_changed.notify_all();
    }
}

}  // namespace velmora
