#include "library/CatalogWriter.h"

#include "library/CatalogEncoder.h"

#include <utility>

namespace velmora {

CatalogWriter::CatalogWriter(Listener written, files::FileOps& ops) : m_written(std::move(written)), m_ops(ops) {}

CatalogWriter::~CatalogWriter() {
    {
        const std::lock_guard lock(m_mutex);
        m_ending = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

std::uint64_t CatalogWriter::submit(std::filesystem::path file, CatalogSnapshot snapshot) {
    std::uint64_t ticket = 0;
    {
        const std::lock_guard lock(m_mutex);
        ticket = ++m_lastTicket;
        // Only the last waiting job may be replaced: tickets then finish in order.
        if (!m_pending.empty() && m_pending.back().file == file)
            m_pending.back() = Job{ticket, std::move(file), std::move(snapshot)};
        else m_pending.push_back(Job{ticket, std::move(file), std::move(snapshot)});
        if (!m_thread.joinable()) m_thread = std::thread([this] { run(); });
    }
    m_changed.notify_all();
    return ticket;
}

Result<catalog::SaveOutcome> CatalogWriter::wait(std::uint64_t ticket) {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return m_doneTicket >= ticket; });
    // Nothing newer was submitted meanwhile (one submitting thread), so this is the covering write.
    return *m_lastOutcome;
}

bool CatalogWriter::busy() const {
    const std::lock_guard lock(m_mutex);
    return m_writing || !m_pending.empty();
}

void CatalogWriter::run() {
    CatalogEncoder encoder;  // each unchanged record's bytes, from one save to the next
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [&] { return m_ending || !m_pending.empty(); });
        if (m_pending.empty()) return;  // ending, and everything is written
        Job job = std::move(m_pending.front());
        m_pending.pop_front();
        m_writing = true;
        lock.unlock();

        Written written{job.ticket, job.file, catalog::save(job.file, job.snapshot, encoder, m_ops)};
        if (m_written) m_written(written);

        lock.lock();
        m_writing = false;
        m_doneTicket = job.ticket;
        m_lastOutcome = std::move(written.outcome);
        m_changed.notify_all();
    }
}

}  // namespace velmora
