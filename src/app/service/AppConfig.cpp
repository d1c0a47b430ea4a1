#include "service/AppConfig.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>

namespace velmora {

const AppConfig& AppConfig::builtIn() {
    static const AppConfig config = [] {
        AppConfig built{VELMORA_API_BASE_URL, VELMORA_GOOGLE_CLIENT_ID};
        built.googleDriveAPI = VELMORA_GOOGLE_DRIVE_API;
        built.googlePhotosAPI = VELMORA_GOOGLE_PHOTOS_API;
        return built;
    }();
    return config;
}

std::string AppConfig::callbackScheme() const {
    QStringList pieces = QString::fromStdString(googleClientID).split(u'.', Qt::SkipEmptyParts);
    std::reverse(pieces.begin(), pieces.end());
    return pieces.join(u'.').toStdString();
}

std::string AppConfig::redirectURI() const { return callbackScheme() + ":/oauth2redirect"; }

bool AppConfig::isConfigured() const {
    return !apiBaseURL.starts_with("REPLACE") && !googleClientID.starts_with("REPLACE");
}

std::string AppConfig::googleTokenEndpoint() const {
    if (qEnvironmentVariableIsSet("VELMORA_GOOGLE_TOKEN_URL"))
        return qEnvironmentVariable("VELMORA_GOOGLE_TOKEN_URL").toStdString();
    return googleTokenURL;
}

std::string AppConfig::googleDriveEndpoint() const {
    if (qEnvironmentVariableIsSet("VELMORA_GDRIVE_API"))
        return qEnvironmentVariable("VELMORA_GDRIVE_API").toStdString();
    return googleDriveAPI;
}

std::string AppConfig::googlePhotosEndpoint() const {
    if (qEnvironmentVariableIsSet("VELMORA_GPHOTOS_API"))
        return qEnvironmentVariable("VELMORA_GPHOTOS_API").toStdString();
    return googlePhotosAPI;
}

}  // namespace velmora
