#pragma once

#include <string>

namespace velmora {

// The built-in configuration of the service client. The values come from the build
// (VELMORA_API_BASE_URL, VELMORA_GOOGLE_CLIENT_ID); a value still starting with "REPLACE" means
// the build was not configured. The environment can stand in for each of them at run time (a
// local service and its sign-in provider on this machine). Models take a copy, so tests hand in
// their own.
struct AppConfig {
    std::string apiBaseURL;      // scheme and host, no trailing slash
    std::string googleClientID;  // digits-letters.apps.googleusercontent.com
    std::string googleAuthURL = "https://accounts.google.com/o/oauth2/v2/auth";
    std::string googleTokenURL = "https://oauth2.googleapis.com/token";
    std::string appleAuthURL = "https://appleid.apple.com/auth/authorize";
    std::string googleDriveAPI = "https://www.googleapis.com";             // scheme and host
    std::string googlePhotosAPI = "https://photoslibrary.googleapis.com";  // scheme and host

    static const AppConfig& builtIn();

    // The client identifier's (googleClient) dot-separated pieces reversed, then ":/oauth2redirect".
    std::string redirectURI() const;
    // The part of redirectURI before the colon.
    std::string callbackScheme() const;
    // Whether the service and the sign-in are usable: the base URL (VELMORA_API when set, else
    // apiBaseURL) and the Google client identifier (googleClient) both set and not "REPLACE…".
    bool isConfigured() const;
    // VELMORA_GOOGLE_CLIENT_ID when set, else googleClientID.
    std::string googleClient() const;
    // VELMORA_GOOGLE_AUTH_URL when set, else googleAuthURL.
    std::string googleAuthEndpoint() const;
    // VELMORA_GOOGLE_TOKEN_URL when set, else googleTokenURL.
    std::string googleTokenEndpoint() const;
    // VELMORA_GDRIVE_API and VELMORA_GPHOTOS_API when set, else the values above.
    std::string googleDriveEndpoint() const;
    std::string googlePhotosEndpoint() const;
    // Where Apple posts its answer: the built-in base URL, never the VELMORA_API override.
    std::string appleRedirectURI() const { return apiBaseURL + "/v1/auth/apple/callback"; }
};

inline constexpr const char* kAppleServiceID = "vn.kavrendo.velmora.signin";
inline constexpr const char* kAppleCallbackScheme = "velmora-auth";

}  // namespace velmora
