#include "service/AppConfig.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>

namespace velmora {

const AppConfig& AppConfig::builtIn() {
    static const AppConfig config{VELMORA_API_BASE_URL, VELMORA_GOOGLE_CLIENT_ID};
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
    if (qEnvironmentVariableIsSet("VELMORA_GOOGLE_TOKEN_URL")) return qEnvironmentVariable("VELMORA_GOOGLE_TOKEN_URL").toStdString();
    return googleTokenURL;
}

}  // namespace velmora
