#pragma once

#include "service/Account.h"
#include "service/CredentialStore.h"

#include <qcoro/qcorotask.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace velmora {

class UserDefaults;

// The signed-in session between runs: the token in the credential store, the account record as
// JSON in the user defaults. The token is read from the store once (`load`) and kept for the
// run; saves and removals reach the store through jobs that run one at a time in the order they
// were asked for, a newer one replacing any still waiting. When no secret service can be reached
// the token lives for this run only (`tokenInMemoryOnly`), never written in the clear. The
// legacy token file of earlier releases is read once, moved into the credential store and deleted.
class SessionStore {
public:
    static constexpr const char* kService = "vn.kavrendo.velmora.session";
    static constexpr const char* kAccountKey = "auth.account";
    static constexpr const char* kTokenItem = "session";

    SessionStore(std::shared_ptr<CredentialStore> credentials, UserDefaults& defaults,
                 std::filesystem::path legacyTokenFile);
    ~SessionStore();
    SessionStore(const SessionStore&) = delete;
    SessionStore& operator=(const SessionStore&) = delete;

    // "Velmora/session.token" in the data folder of earlier releases.
    static std::filesystem::path defaultLegacyTokenFile();

    // Reads the stored token: the credential store, else the legacy file (read off the main
    // thread). A save or clear made while it reads wins over what it finds. Safe to outlive the
    // store: it then completes without touching it.
    QCoro::Task<> load();
    bool loaded() const;

    // The token of this run, as loaded, saved or cleared; never a call to the store.
    const std::optional<std::string>& token() const;
    std::optional<Account> account() const;
    void save(const std::string& token, const Account& account);
    void clear();

    // True once the credential store was found unreachable (and not reached since).
    bool tokenInMemoryOnly() const;
    // Told whenever tokenInMemoryOnly changes.
    void setAvailabilityHandler(std::function<void()> handler);
    // True while a save or removal is on its way to the store.
    bool writing() const;
    // Runs this thread's events until the save or removal on its way has reached the store, or
    // `deadline` has passed: for the session's owner as it goes, so a sign-in just before quitting
    // is still stored, and no write is left suspended.
    void finishWrites(std::chrono::milliseconds deadline);

private:
    enum class LegacyFile;
    struct TokenJob;
    struct State;
    static QCoro::Task<> loadInto(std::shared_ptr<State> state);
    static QCoro::Task<> runJobs(std::shared_ptr<State> state);
    static void schedule(const std::shared_ptr<State>& state, TokenJob job);

    std::shared_ptr<State> m_state;  // shared with the running jobs
    UserDefaults& m_defaults;
};

}  // namespace velmora
