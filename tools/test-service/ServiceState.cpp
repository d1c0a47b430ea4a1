/*
 * Loads a JSON document from the state folder at construction, answers user and token queries from
 * it in memory, and writes it back whole on request. None of the methods lock, so the caller takes
 * the mutex first. Changes made by userForEmail, issueToken and deleteUser reach the disk only
 * with the next save().
 */
#include "ServiceState.h"

#include "Crypto.h"

#include <chrono>
#include <fstream>

namespace testservice {

ServiceState::ServiceState(std::filesystem::path folder) : m_folder(std::move(folder)) {
    std::filesystem::create_directories(m_folder);
    std::ifstream file(m_folder / "state.json");
    // With exceptions off, malformed text yields a discarded value, which the next check turns
    // into an empty object.
    if (file) m_data = Json::parse(file, nullptr, false);
    if (!m_data.is_object()) m_data = Json::object();
    // Later const lookups with operator[] need these keys to exist, also when an older state file
    // lacks them.
    for (const char* key : {"users", "tokens", "studios", "codes", "idTokens", "googleAccess", "googleRefresh"})
        if (!m_data.contains(key)) m_data[key] = Json::object();
    for (const char* key : {"events", "usage", "diagnostics"})
        if (!m_data.contains(key)) m_data[key] = Json::array();
    if (!m_data.contains("promos")) m_data["promos"] = Json{{"promos", Json::array()}};
}

void ServiceState::save() {
    const auto temporary = m_folder / "state.json.new";
    {
        // The inner block closes and flushes the stream before the rename, so state.json is
        // replaced only after writing ends.
        std::ofstream file(temporary, std::ios::trunc);
        file << m_data.dump(2);
    }
    std::filesystem::rename(temporary, m_folder / "state.json");
}

std::optional<std::string> ServiceState::userForToken(const std::string& token) const {
    const auto found = m_data["tokens"].find(token);
    if (found == m_data["tokens"].end()) return std::nullopt;
    return found->get<std::string>();
}

std::string ServiceState::userForEmail(const std::string& email, const std::string& name) {
    // A linear scan with exact, case-sensitive comparison.
    for (const auto& [id, user] : m_data["users"].items())
        if (user.value("email", "") == email) return id;
    const std::string id = "u-" + randomToken(6);
    Json user{{"id", id}, {"email", email}};
    if (!name.empty()) user["name"] = name;
    m_data["users"][id] = user;
    return id;
}

std::string ServiceState::issueToken(const std::string& userId, long long lifetime) {
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    const Json header{{"alg", "HS256"}, {"typ", "JWT"}};
    const Json payload{{"sub", userId}, {"exp", now.count() + lifetime}, {"jti", randomToken(8)}};
    // The third part is random, not a signature: userForToken recognises a token by finding the
    // whole string in "tokens".
    const std::string token = base64URL(header.dump()) + "." + base64URL(payload.dump()) + "." + randomToken(32);
    m_data["tokens"][token] = userId;
    return token;
}

void ServiceState::deleteUser(const std::string& userId) {
    m_data["users"].erase(userId);
    m_data["studios"].erase(userId);
    // erase returns the following iterator, so the loop advances only when it keeps an entry.
    for (auto it = m_data["tokens"].begin(); it != m_data["tokens"].end();)
        it = it.value() == userId ? m_data["tokens"].erase(it) : std::next(it);
    // With an error code, a failed removal does not throw.
    std::error_code ignored;
    std::filesystem::remove(logoFile(userId), ignored);
}

std::filesystem::path ServiceState::logoFile(const std::string& userId) const {
    return m_folder / ("logo-" + userId + ".png");
}

}  // namespace testservice
