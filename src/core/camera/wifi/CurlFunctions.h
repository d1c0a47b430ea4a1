#pragma once

#include <curl/curl.h>

namespace velmora {

// libcurl's functions, opened the first time a camera is asked over HTTP. Linked at build time,
// libcurl and the twenty-odd libraries of its protocols and sign-ins were loaded and bound at every
// start of the app and of every test process, though only Wi-Fi cameras answer over HTTP.
// (curl_easy_setopt and curl_easy_getinfo are macros in curl's header, so members take other names.)
struct CurlFunctions {
    decltype(&::curl_global_init) globalInit = nullptr;
    decltype(&::curl_easy_init) easyInit = nullptr;
    decltype(&::curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&::curl_easy_setopt) easySetopt = nullptr;
    decltype(&::curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&::curl_multi_init) multiInit = nullptr;
    decltype(&::curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&::curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&::curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&::curl_multi_perform) multiPerform = nullptr;
    decltype(&::curl_multi_poll) multiPoll = nullptr;
    decltype(&::curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&::curl_slist_append) slistAppend = nullptr;
    decltype(&::curl_slist_free_all) slistFreeAll = nullptr;
};

// The functions with the library initialised, or null when it cannot be opened or initialised
// (logged once). Safe to call from any thread.
const CurlFunctions* curlFunctions();

}  // namespace velmora
