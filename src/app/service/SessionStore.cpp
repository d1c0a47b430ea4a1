#include "service/SessionStore.h"

#include "util/UserDefaults.h"

#include <QStandardPaths>
#include <QStringDecoder>

#include <fstream>
#include <iterator>
#include <system_error>

namespace velmora {

SessionStore::SessionStore(CredentialStore& credentials, UserDefaults& defaults, std::filesystem::path legacyTokenFile)
    : m_credentials(credentials), m_defaults(defaults), m_legacyFile(std::move(legacyTokenFile)) {}

std::filesystem::path SessionStore::defaultLegacyTokenFile() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return std::filesystem::path(data.toStdString()) / "Velmora" / "session.token";
}

void SessionStore::noteStatus(CredentialStore::Status status) {
    if (status == CredentialStore::Status::Unavailable) m_unavailable = true;
    else if (status == CredentialStore::Status::Ok) m_unavailable = false;
}

std::optional<std::string> SessionStore::token() {
    const auto lookup = m_credentials.read(kService, kTokenItem);
    noteStatus(lookup.status);
    if (lookup.status == CredentialStore::Status::Ok) return lookup.secret;
    if (m_memoryToken) return m_memoryToken;
    return legacyToken();
}

std::optional<std::string> SessionStore::legacyToken() {
    std::ifstream file(m_legacyFile, std::ios::binary);
    if (!file) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    file.close();
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8(QByteArray::fromStdString(text));
    if (utf8.hasError()) return std::nullopt;
    // Move it into the credential store; the file stays only while no store can take it.
    if (m_credentials.write(kService, kTokenItem, text) == CredentialStore::Status::Ok) {
        std::error_code ignored;
        std::filesystem::remove(m_legacyFile, ignored);
    } else {
        m_unavailable = true;
    }
    return text;
}

std::optional<Account> SessionStore::account() const {
    const auto stored = m_defaults.json(kAccountKey);
    if (!stored) return std::nullopt;
    auto account = json::fromJson<Account>(*stored);
    if (!account) return std::nullopt;
    return *account;
}

void SessionStore::save(const std::string& token, const Account& account) {
    const auto status = m_credentials.write(kService, kTokenItem, token);
    noteStatus(status);
    if (status == CredentialStore::Status::Ok) m_memoryToken.reset();
    else m_memoryToken = token;
    if (const auto encoded = json::toJson(account)) m_defaults.setJson(kAccountKey, *encoded);
}

void SessionStore::clear() {
    noteStatus(m_credentials.remove(kService, kTokenItem));
    m_memoryToken.reset();
    std::error_code ignored;
    std::filesystem::remove(m_legacyFile, ignored);
    m_defaults.remove(kAccountKey);
}

}  // namespace velmora
