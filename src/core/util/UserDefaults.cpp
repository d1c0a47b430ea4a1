/*
 * Keeps one QSettings INI store per suite behind a mutex and converts between std::string and
 * QString at its edge. A lock lasts for a single call, so a read followed by a write is not one
 * atomic step. JSON values travel through the string accessors, which do the locking for them.
 */
#include "util/UserDefaults.h"

#include "util/Json.h"

#include <QSettings>

#include <cstdlib>

namespace velmora {
namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

std::string defaultSuite() {
    // A variable that is set but empty counts as unset.
    if (const char* suite = std::getenv("VELMORA_DEFAULTS"); suite && *suite) return suite;
    return "Velmora Photo";
}

}  // namespace

UserDefaults& UserDefaults::shared() {
    static UserDefaults defaults(defaultSuite());
    return defaults;
}

UserDefaults& UserDefaults::standard() {
    // Hands out the shared object when it already is the app's suite, so both accessors then use
    // one mutex and one QSettings.
    if (shared().suite() == "Velmora Photo") return shared();
    static UserDefaults defaults("Velmora Photo");
    return defaults;
}

UserDefaults::UserDefaults(const std::string& suite)
    : m_suite(suite),
      m_settings(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Velmora"),
                                             qt(suite))) {}

// Defined here because the header only forward-declares QSettings, and unique_ptr needs the
// complete type to delete it.
UserDefaults::~UserDefaults() = default;

bool UserDefaults::contains(const std::string& key) const {
    std::lock_guard lock(m_mutex);
    return m_settings->contains(qt(key));
}

void UserDefaults::remove(const std::string& key) {
    std::lock_guard lock(m_mutex);
    m_settings->remove(qt(key));
}

std::optional<std::string> UserDefaults::string(const std::string& key) const {
    std::lock_guard lock(m_mutex);
    const QVariant value = m_settings->value(qt(key));
    if (!value.isValid()) return std::nullopt;
    return value.toString().toStdString();
}

void UserDefaults::setString(const std::string& key, const std::string& value) {
    std::lock_guard lock(m_mutex);
    m_settings->setValue(qt(key), qt(value));
}

bool UserDefaults::boolean(const std::string& key, bool fallback) const {
    std::lock_guard lock(m_mutex);
    const QVariant value = m_settings->value(qt(key));
    // Only a missing key gives the fallback. Stored text is converted by QVariant's rule: empty,
    // "0" and "false" are false, other text such as "no" is true.
    return value.isValid() ? value.toBool() : fallback;
}

void UserDefaults::setBoolean(const std::string& key, bool value) {
    std::lock_guard lock(m_mutex);
    m_settings->setValue(qt(key), value);
}

double UserDefaults::real(const std::string& key, double fallback) const {
    std::lock_guard lock(m_mutex);
    bool ok = false;
    const double value = m_settings->value(qt(key)).toDouble(&ok);
    // Unlike boolean(), this also falls back when the stored value does not convert: "abc" gives
    // `fallback`, as a missing key does.
    return ok ? value : fallback;
}

void UserDefaults::setReal(const std::string& key, double value) {
    std::lock_guard lock(m_mutex);
    m_settings->setValue(qt(key), value);
}

long long UserDefaults::integer(const std::string& key, long long fallback) const {
    std::lock_guard lock(m_mutex);
    bool ok = false;
    const long long value = m_settings->value(qt(key)).toLongLong(&ok);
    return ok ? value : fallback;
}

void UserDefaults::setInteger(const std::string& key, long long value) {
    std::lock_guard lock(m_mutex);
    m_settings->setValue(qt(key), value);
}

std::optional<nlohmann::json> UserDefaults::json(const std::string& key) const {
    // No lock is taken here: string() locks the same non-recursive mutex, so holding it already
    // would deadlock.
    const auto text = string(key);
    if (!text) return std::nullopt;
    auto parsed = velmora::json::parse(*text);
    if (!parsed) return std::nullopt;
    return std::move(*parsed);
}

void UserDefaults::setJson(const std::string& key, const nlohmann::json& value) {
    // Compact output. Invalid UTF-8 becomes U+FFFD, where the default handler would throw.
    setString(key, value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void UserDefaults::sync() {
    std::lock_guard lock(m_mutex);
    m_settings->sync();
}

}  // namespace velmora
