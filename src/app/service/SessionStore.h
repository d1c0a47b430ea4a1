#pragma once

#include "service/Account.h"
#include "service/CredentialStore.h"

#include <filesystem>
#include <optional>
#include <string>

namespace velmora {

class UserDefaults;

// The signed-in session between runs: the token in the credential store, the account record as
// JSON in the user defaults. When no secret service can be reached the token is kept in memory
// for this run only (`tokenInMemoryOnly`), never written in the clear. The legacy token file of
// earlier releases is read once, moved into the credential store and deleted.
class SessionStore {
public:
    static constexpr const char* kService = "vn.kavrendo.velmora.session";
    static constexpr const char* kAccountKey = "auth.account";
    static constexpr const char* kTokenItem = "session";

    SessionStore(CredentialStore& credentials, UserDefaults& defaults, std::filesystem::path legacyTokenFile);

    // "Velmora/session.token" in the data folder of earlier releases.
    static std::filesystem::path defaultLegacyTokenFile();

    std::optional<std::string> token();
    std::optional<Account> account() const;
    void save(const std::string& token, const Account& account);
    void clear();

    // True once the credential store was found unreachable in this run.
    bool tokenInMemoryOnly() const { return m_unavailable; }

private:
    std::optional<std::string> legacyToken();
    void noteStatus(CredentialStore::Status status);

    CredentialStore& m_credentials;
    UserDefaults& m_defaults;
    std::filesystem::path m_legacyFile;
    std::optional<std::string> m_memoryToken;
    bool m_unavailable = false;
};

}  // namespace velmora
