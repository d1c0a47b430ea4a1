#include "library/CatalogWriter.h"

#include "util/JsonFields.h"
#include "util/Log.h"

#include <utility>

namespace velmora {
namespace {

constexpr std::string_view kWriterLog = "catalog";

// Each key of the catalog but the photos, as its compact JSON; none when one does not encode.
std::optional<std::map<std::string, std::string>> restKeys(const CatalogFile& rest) {
    json::Json head = json::Json::object();
    try {
        const json::ReplacingNonFinite replacing;  // as the whole file writes them
        json::writeFields(head, rest);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    head.erase("photos");
    std::map<std::string, std::string> keys;
    for (const auto& [key, value] : head.items()) {
        auto text = json::dump(value);
        if (!text) return std::nullopt;
        keys.emplace(key, std::move(*text));
    }
    return keys;
}

}  // namespace

CatalogWriter::CatalogWriter(Listener written, files::FileOps& ops) : CatalogWriter(std::move(written), ops, {}) {}

CatalogWriter::CatalogWriter(Listener written, files::FileOps& ops, Options options)
    : m_written(std::move(written)), m_ops(ops), m_options(options) {}

CatalogWriter::~CatalogWriter() {
    {
        const std::lock_guard lock(m_mutex);
        m_ending = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

std::uint64_t CatalogWriter::submit(std::filesystem::path file, CatalogSnapshot snapshot, Write write) {
    std::uint64_t ticket = 0;
    {
        const std::lock_guard lock(m_mutex);
        ticket = ++m_lastTicket;
        Kind kind = write == Write::Whole ? Kind::Whole : Kind::Changes;
        // Only the last waiting job may be replaced: tickets then finish in order. What it was to
        // write whole is still written whole.
        if (!m_pending.empty() && m_pending.back().file == file && m_pending.back().kind != Kind::Baseline) {
            if (m_pending.back().kind == Kind::Whole) kind = Kind::Whole;
            m_pending.back() = Job{ticket, std::move(file), std::move(snapshot), kind, {}};
        } else {
            m_pending.push_back(Job{ticket, std::move(file), std::move(snapshot), kind, {}});
        }
        if (!m_thread.joinable()) m_thread = std::thread([this] { run(); });
    }
    m_changed.notify_all();
    return ticket;
}

void CatalogWriter::continueJournal(std::filesystem::path file, CatalogSnapshot loaded, catalog::JournalState journal) {
    {
        const std::lock_guard lock(m_mutex);
        m_pending.push_back(Job{0, std::move(file), std::move(loaded), Kind::Baseline, journal});
        if (!m_thread.joinable()) m_thread = std::thread([this] { run(); });
    }
    m_changed.notify_all();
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

CatalogWriter::Counts CatalogWriter::counts() const {
    const std::lock_guard lock(m_mutex);
    return m_counts;
}

void CatalogWriter::count(std::uint64_t Counts::*field, std::uint64_t by) {
    const std::lock_guard lock(m_mutex);
    m_counts.*field += by;
}

void CatalogWriter::run() {
    std::unique_lock lock(m_mutex);
    const auto due = [&] { return m_ending || !m_pending.empty(); };
    for (;;) {
        // A journal left alone for a while is compacted, so the next start reads the file alone.
        if (m_journaling && m_journaling->journal.size > 0) {
            if (!m_changed.wait_until(lock, m_journaling->lastRecord + m_options.compactAfterIdle, due)) {
                m_writing = true;
                lock.unlock();
                const Job compaction{0, m_journaling->file, m_journaling->written, Kind::Whole, {}};
                if (writeWhole(compaction)) count(&Counts::compactions);
                lock.lock();
                m_writing = false;
                m_changed.notify_all();
                continue;
            }
        } else {
            m_changed.wait(lock, due);
        }
        if (m_pending.empty()) return;  // ending, and everything is written
        Job job = std::move(m_pending.front());
        m_pending.pop_front();
        m_writing = true;
        lock.unlock();

        if (job.kind == Kind::Baseline) {
            adopt(job);
            lock.lock();
            m_writing = false;
            m_changed.notify_all();
            continue;
        }
        Written written{job.ticket, job.file, job.kind == Kind::Whole ? writeWhole(job) : writeChanges(job)};
        if (m_written) m_written(written);

        lock.lock();
        m_writing = false;
        m_doneTicket = job.ticket;
        m_lastOutcome = std::move(written.outcome);
        m_changed.notify_all();
    }
}

// The whole file, and then no journal: a crash between the two leaves the new file and a journal
// of the old one, which no longer matches it and is not applied.
Result<catalog::SaveOutcome> CatalogWriter::writeWhole(const Job& job) {
    auto saved = catalog::save(job.file, job.snapshot, m_encoder, m_ops);
    // Failed, the file is as it was, but the encoder has moved on: only a whole write is sound now.
    m_journaling.reset();
    if (!saved) return saved;
    count(&Counts::wholeWrites);
    const auto stamp = catalog::stampOf(job.file);
    if (stamp) count(&Counts::bytesWritten, stamp->size);
    if (auto cleared = catalog::clearJournal(job.file, m_ops); !cleared) {
        Log::warning(kWriterLog, cleared.error().message);
        return saved;
    }
    if (!stamp || stamp->size < m_options.journalAbove) return saved;
    auto keys = restKeys(job.snapshot.rest);
    if (!keys) return saved;
    m_journaling = Journaling{job.file,         catalog::JournalState{*stamp, 0, job.snapshot.photos.size()},
                              job.snapshot,     {},
                              std::move(*keys), std::chrono::steady_clock::now()};
    return saved;
}

bool CatalogWriter::compactionDue(std::size_t recordBytes) const {
    const auto& journal = m_journaling->journal;
    return double(journal.size + recordBytes) > m_options.compactAtShare * double(journal.base.size);
}

Result<catalog::SaveOutcome> CatalogWriter::writeChanges(const Job& job) {
    if (!m_journaling || m_journaling->file != job.file) return writeWhole(job);
    const auto encoded = m_encoder.encode(job.snapshot);
    if (!encoded) {
        m_journaling.reset();  // entries left without bytes: the next write is whole
        return tl::unexpected(encoded.error());
    }
    Journaling& journaling = *m_journaling;
    catalog::JournalChanges changes;
    changes.photoCount = job.snapshot.photos.size();
    // Photos that came, went or moved are written whole: the journal changes photos in place.
    if (!m_encoder.lastInPlace() || changes.photoCount != journaling.journal.photoCount) return writeWhole(job);
    for (const std::size_t at : m_encoder.lastChanged()) changes.photos.emplace_back(at, encoded->photos[at]);
    if (encoded->rest != journaling.rest) {
        auto keys = restKeys(job.snapshot.rest);
        if (!keys) return writeWhole(job);
        for (const auto& [key, value] : *keys)
            if (const auto before = journaling.keys.find(key);
                before == journaling.keys.end() || before->second != value)
                changes.keys.emplace_back(key, value);
        for (const auto& [key, value] : journaling.keys)
            if (!keys->contains(key)) changes.keys.emplace_back(key, "null");
        journaling.keys = std::move(*keys);
        journaling.rest = encoded->rest;
    }
    const catalog::SaveOutcome outcome{encoded->replacedNumbers};
    if (changes.empty()) {
        journaling.written = job.snapshot;
        return outcome;
    }
    if (compactionDue(changes.bytes())) {
        auto whole = writeWhole(job);
        if (whole) count(&Counts::compactions);
        return whole;
    }
    const auto before = journaling.journal.size;
    if (auto appended = catalog::appendToJournal(job.file, journaling.journal, changes, m_ops); !appended) {
        // A record may be torn at the journal's end, and nothing after it would be read: write whole.
        Log::warning(kWriterLog, appended.error().message + "; writing the whole catalog instead");
        return writeWhole(job);
    }
    count(&Counts::journalRecords);
    count(&Counts::bytesWritten, journaling.journal.size - before);
    journaling.written = job.snapshot;
    journaling.lastRecord = std::chrono::steady_clock::now();
    return outcome;
}

void CatalogWriter::adopt(const Job& job) {
    m_journaling.reset();
    // Learns every record's bytes; those read from the file or its journal are not even encoded.
    const auto encoded = m_encoder.encode(job.snapshot);
    if (!encoded || job.journal.base.size < m_options.journalAbove) return;
    if (job.journal.photoCount != job.snapshot.photos.size()) return;
    auto keys = restKeys(job.snapshot.rest);
    if (!keys) return;
    m_journaling = Journaling{job.file,      job.journal,      job.snapshot,
                              encoded->rest, std::move(*keys), std::chrono::steady_clock::now()};
}

}  // namespace velmora
