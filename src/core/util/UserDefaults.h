#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <mutex>
#include <optional>
#include <string>

class QSettings;

namespace velmora {

// The user defaults: one settings suite per name ("Velmora Photo" unless VELMORA_DEFAULTS
// names another, which tests use). Structured values are stored as JSON text.
class UserDefaults {
public:
    static UserDefaults& shared();
    // The app's own suite, whatever VELMORA_DEFAULTS says: for the few keys that always live there.
    static UserDefaults& standard();
    explicit UserDefaults(const std::string& suite);
    ~UserDefaults();

    const std::string& suite() const { return m_suite; }

    bool contains(const std::string& key) const;
    void remove(const std::string& key);

    std::optional<std::string> string(const std::string& key) const;
    void setString(const std::string& key, const std::string& value);

    bool boolean(const std::string& key, bool fallback = false) const;
    void setBoolean(const std::string& key, bool value);

    double real(const std::string& key, double fallback = 0) const;
    void setReal(const std::string& key, double value);

    long long integer(const std::string& key, long long fallback = 0) const;
    void setInteger(const std::string& key, long long value);

    // Absent when the key is missing or its text is not JSON.
    std::optional<nlohmann::json> json(const std::string& key) const;
    void setJson(const std::string& key, const nlohmann::json& value);

    void sync();

private:
    std::string m_suite;
    mutable std::mutex m_mutex;
    std::unique_ptr<QSettings> m_settings;
};

}  // namespace velmora
