/*
 * Supplies the service client's settings: one shared record is filled from build macros, and the
 * accessors let an environment variable replace a field each time they are called. The callback
 * scheme and redirect URI are derived from the client identifier that results, and the configured
 * check judges the same effective values.
 */
#include "service/AppConfig.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>

namespace velmora {

const AppConfig& AppConfig::builtIn() {
    static const AppConfig config = [] {
        // The two values go in by position, so apiBaseURL and googleClientID must stay the first
        // two members.
        AppConfig built{VELMORA_API_BASE_URL, VELMORA_GOOGLE_CLIENT_ID};
        built.googleDriveAPI = VELMORA_GOOGLE_DRIVE_API;
        built.googlePhotosAPI = VELMORA_GOOGLE_PHOTOS_API;
        return built;
    }();
    return config;
}

namespace {

std::string environmentOr(const char* name, const std::string& fallback) {
    // A variable that is set but empty still wins over the fallback, so an empty VELMORA_API makes
    // isConfigured false.
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariable(name).toStdString() : fallback;
}

bool isUsableSetting(const std::string& value) { return !value.empty() && !value.starts_with("REPLACE"); }

}  // namespace

std::string AppConfig::callbackScheme() const {
    // 123-abc.apps.googleusercontent.com gives com.googleusercontent.apps.123-abc; empty pieces
    // are dropped.
    QStringList pieces = QString::fromStdString(googleClient()).split(u'.', Qt::SkipEmptyParts);
    std::reverse(pieces.begin(), pieces.end());
    return pieces.join(u'.').toStdString();
}

std::string AppConfig::redirectURI() const { return callbackScheme() + ":/oauth2redirect"; }

bool AppConfig::isConfigured() const {
    return isUsableSetting(environmentOr("VELMORA_API", apiBaseURL)) && isUsableSetting(googleClient());
}

std::string AppConfig::googleClient() const { return environmentOr("VELMORA_GOOGLE_CLIENT_ID", googleClientID); }

std::string AppConfig::googleAuthEndpoint() const { return environmentOr("VELMORA_GOOGLE_AUTH_URL", googleAuthURL); }

std::string AppConfig::googleTokenEndpoint() const { return environmentOr("VELMORA_GOOGLE_TOKEN_URL", googleTokenURL); }

std::string AppConfig::googleDriveEndpoint() const { return environmentOr("VELMORA_GDRIVE_API", googleDriveAPI); }

std::string AppConfig::googlePhotosEndpoint() const { return environmentOr("VELMORA_GPHOTOS_API", googlePhotosAPI); }

}  // namespace velmora
