/*
 * Keeps the session token in memory and brings the credential store into line with it in the
 * background. Saves and clears change the shared State at once, then leave a TokenJob in its
 * single waiting slot, which runJobs empties one job at a time. Loading asks the credential store
 * first, falls back to the legacy file, and gives way to a save or clear made meanwhile. The
 * coroutines share ownership of the State, so destroying the store does not cut them short. The
 * account record bypasses the jobs and goes straight to the user defaults.
 */
#include "service/SessionStore.h"

#include "service/OffMainThread.h"
#include "service/SessionToken.h"
#include "util/Log.h"
#include "util/UserDefaults.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTimer>

#include <fstream>
#include <iterator>
#include <system_error>

namespace velmora {
// What happens to the legacy file once a job has run.
enum class SessionStore::LegacyFile { Keep, Remove, RemoveWhenStored };

// One job for the store's one item: write a token, or remove it (no token).
struct SessionStore::TokenJob {
    std::optional<std::string> token;
    LegacyFile legacy = LegacyFile::Keep;
};

namespace {

std::optional<std::string> readLegacyFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoded text is dropped; decoding only sets the error flag tested next. The bytes go
    // back untrimmed, and loadInto judges their characters.
    [[maybe_unused]] const QString decoded = utf8(QByteArray::fromStdString(text));
    if (utf8.hasError()) return std::nullopt;
    return text;
}

QFuture<void> removeLegacyFile(const std::filesystem::path& file) {
    return offMainThread([file] {
        std::error_code ignored;
        // The error_code overload reports a missing or locked file without throwing. A file that
        // stays behind is tried again by the next load that finds a token in the credential store.
        std::filesystem::remove(file, ignored);
    });
}

}  // namespace

struct SessionStore::State {
    std::shared_ptr<CredentialStore> credentials;
    std::filesystem::path legacyFile;
    std::optional<std::string> token;
    bool loaded = false;
    std::uint64_t changes = 0;  // saves and clears so far: a load that sees it move lost the race
    bool unavailable = false;
    std::function<void()> onAvailability;
    std::optional<TokenJob> next;  // only the newest waiting job matters: each sets the whole item
    bool writing = false;

    // Only Unavailable and Ok move the flag; another status leaves it as it was. The handler hears
    // changes, not results: two Unavailable in a row call it once.
    void note(CredentialStore::Status status) {
        const bool was = unavailable;
        if (status == CredentialStore::Status::Unavailable) unavailable = true;
        else if (status == CredentialStore::Status::Ok) unavailable = false;
        if (was != unavailable && onAvailability) onAvailability();
    }
};

// The coroutines below hold the state, never the store, so they may outlive it.
QCoro::Task<> SessionStore::runJobs(std::shared_ptr<State> state) {
    // Set before the first suspension, so a schedule call made during a write only fills the slot
    // and starts no second loop.
    state->writing = true;
    while (state->next) {
        const TokenJob job = std::move(*state->next);
        // The slot is emptied before the write suspends, leaving room for a newer job. If A is
        // being written while B is saved and then a clear arrives, the clear replaces B and B
        // never reaches the store.
        state->next.reset();
        CredentialStore::Status status;
        if (job.token)
            status = co_await state->credentials->write(SessionStore::kService, SessionStore::kTokenItem, *job.token);
        else status = co_await state->credentials->remove(SessionStore::kService, SessionStore::kTokenItem);
        state->note(status);
        // The legacy file goes only once the store holds the token: it is the only copy until then.
        if (job.legacy == LegacyFile::Remove ||
            (job.legacy == LegacyFile::RemoveWhenStored && status == CredentialStore::Status::Ok)) {
            auto removal = removeLegacyFile(state->legacyFile);
            co_await removal;
        }
    }
    // Nothing suspends between the last test of the slot and this line, so a job queued on this
    // thread is either seen by the loop or starts a new one.
    state->writing = false;
}

// The task object may be dropped: a QCoro task starts at once and its coroutine runs on without
// it.
void SessionStore::schedule(const std::shared_ptr<State>& state, TokenJob job) {
    state->next = std::move(job);
    if (!state->writing) [[maybe_unused]]
        auto task = runJobs(state);
}

QCoro::Task<> SessionStore::loadInto(std::shared_ptr<State> state) {
    // Taken before the first suspension, to be compared once the reads are done.
    const std::uint64_t changes = state->changes;
    const auto lookup = co_await state->credentials->read(SessionStore::kService, SessionStore::kTokenItem);
    state->note(lookup.status);
    std::optional<std::string> token;
    bool fromLegacyFile = false;
    if (lookup.status == CredentialStore::Status::Ok) {
        token = lookup.secret;
        // A session stored by this release is newer than an earlier release's file.
        auto removal = removeLegacyFile(state->legacyFile);
        co_await removal;
    } else {
        // Reached for every status but Ok, so an unreachable store still yields the legacy
        // session. The path is captured by value because the reading runs on another thread.
        auto reading = offMainThread([file = state->legacyFile] { return readLegacyFile(file); });
        token = co_await reading;
        fromLegacyFile = token.has_value();
    }
    if (token && !isUsableToken(*token)) {
        Log::warning("session", "the stored session token has characters a token cannot have; signing in again");
        token.reset();
        fromLegacyFile = false;  // left where it is, not imported
    }
    state->loaded = true;
    // With the count at 0 on entry and a save during the read, 1 != 0 ends the load here and the
    // saved token stays. The store still counts as loaded.
    if (state->changes != changes) co_return;
    state->token = token;
    // If this write fails the file remains, and a later load can import it again.
    if (fromLegacyFile) schedule(state, {token, LegacyFile::RemoveWhenStored});
}

SessionStore::SessionStore(std::shared_ptr<CredentialStore> credentials, UserDefaults& defaults,
                           std::filesystem::path legacyTokenFile)
    : m_state(std::make_shared<State>()), m_defaults(defaults) {
    m_state->credentials = std::move(credentials);
    m_state->legacyFile = std::move(legacyTokenFile);
}

// Jobs may still hold the State after this; without the handler, note can no longer call into the
// owner.
SessionStore::~SessionStore() { m_state->onAvailability = nullptr; }

std::filesystem::path SessionStore::defaultLegacyTokenFile() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return std::filesystem::path(data.toStdString()) / "Velmora" / "session.token";
}

QCoro::Task<> SessionStore::load() { return loadInto(m_state); }
bool SessionStore::loaded() const { return m_state->loaded; }
const std::optional<std::string>& SessionStore::token() const { return m_state->token; }
bool SessionStore::tokenInMemoryOnly() const { return m_state->unavailable; }
bool SessionStore::writing() const { return m_state->writing; }
void SessionStore::finishWrites(std::chrono::milliseconds deadline) {
    // With no write under way there is nothing to wait for, and the event loop below needs an
    // application object.
    if (!m_state->writing || !QCoreApplication::instance()) return;
    const QDeadlineTimer until(deadline);
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        // Checked on each 5 ms tick, so the wait can pass the deadline by about one tick.
        if (!m_state->writing || until.hasExpired()) loop.quit();
    });
    check.start(std::chrono::milliseconds(5));
    loop.exec();
    if (m_state->writing) Log::warning("session", "the session was still being written to the credential store");
}
void SessionStore::setAvailabilityHandler(std::function<void()> handler) {
    m_state->onAvailability = std::move(handler);
}

std::optional<Account> SessionStore::account() const {
    const auto stored = m_defaults.json(kAccountKey);
    if (!stored) return std::nullopt;
    auto account = json::fromJson<Account>(*stored);
    if (!account) return std::nullopt;
    return *account;
}

void SessionStore::save(const std::string& token, const Account& account) {
    ++m_state->changes;
    m_state->token = token;
    schedule(m_state, {token, LegacyFile::Keep});
    if (const auto encoded = json::toJson(account)) m_defaults.setJson(kAccountKey, *encoded);
}

void SessionStore::clear() {
    ++m_state->changes;
    m_state->token.reset();
    // The file goes whatever the store answers; left behind, it could be imported by the next load
    // and sign the user in again.
    schedule(m_state, {std::nullopt, LegacyFile::Remove});
    m_defaults.remove(kAccountKey);
}

}  // namespace velmora
