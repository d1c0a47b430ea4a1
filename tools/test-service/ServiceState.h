#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

namespace testservice {

using Json = nlohmann::json;

// Everything the service remembers, kept in one JSON document in the state folder (rewritten
// after every change) plus one logo file per user. All access holds the mutex.
class ServiceState {
public:
    explicit ServiceState(std::filesystem::path folder);

    std::mutex& mutex() { return m_mutex; }
    Json& data() { return m_data; }  // users, tokens, studios, promos, events, usage, codes, idTokens
    void save();

    // The user of a bearer token, or none.
    std::optional<std::string> userForToken(const std::string& token) const;
    // The user with that e-mail, made when new.
    std::string userForEmail(const std::string& email, const std::string& name = {});
    // A JWT-shaped session token for the user, expiring `lifetime` seconds from now.
    std::string issueToken(const std::string& userId, long long lifetime = 30 * 24 * 3600);
    void deleteUser(const std::string& userId);

    std::filesystem::path logoFile(const std::string& userId) const;
    const std::filesystem::path& folder() const { return m_folder; }

private:
    std::filesystem::path m_folder;
    std::mutex m_mutex;
    Json m_data;
};

}  // namespace testservice
