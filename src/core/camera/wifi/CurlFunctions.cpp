/*
 * Loads libcurl while the program runs and hands out its functions as a table of pointers. The
 * first request opens the library, resolves the names and initialises it; the outcome, good or
 * bad, is then kept for the rest of the process.
 */
#include "camera/wifi/CurlFunctions.h"

#include "util/Log.h"
#include "util/RuntimeLibraries.h"

#include <optional>

namespace velmora {
namespace {

std::optional<CurlFunctions> openCurl() {
    RuntimeLibraries libraries;
    CurlFunctions f;
    // libcurl has kept this name, and its interface, since version 7.16.
    const bool loaded =
        libraries.open({"libcurl.so.4"}) && libraries.find(f.globalInit, "curl_global_init") &&
        libraries.find(f.easyInit, "curl_easy_init") && libraries.find(f.easyCleanup, "curl_easy_cleanup") &&
        libraries.find(f.easySetopt, "curl_easy_setopt") && libraries.find(f.easyGetinfo, "curl_easy_getinfo") &&
        libraries.find(f.multiInit, "curl_multi_init") && libraries.find(f.multiCleanup, "curl_multi_cleanup") &&
        libraries.find(f.multiAddHandle, "curl_multi_add_handle") &&
        libraries.find(f.multiRemoveHandle, "curl_multi_remove_handle") &&
        libraries.find(f.multiPerform, "curl_multi_perform") && libraries.find(f.multiPoll, "curl_multi_poll") &&
        libraries.find(f.multiInfoRead, "curl_multi_info_read") && libraries.find(f.slistAppend, "curl_slist_append") &&
        libraries.find(f.slistFreeAll, "curl_slist_free_all");
    // The chain above stops at the first name that fails, so a table is returned complete or not
    // at all.
    if (!loaded) {
        Log::warning("camera", "libcurl is not available, so cameras cannot be asked over HTTP: " + libraries.error());
        return std::nullopt;
    }
    // libcurl wants its global set-up before other calls, so no caller gets the table until this
    // has succeeded.
    if (f.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        Log::warning("camera", "libcurl does not initialise, so cameras cannot be asked over HTTP");
        return std::nullopt;
    }
    return f;
}

}  // namespace

const CurlFunctions* curlFunctions() {
    // Runs once even with concurrent first callers. A failure is not retried: later calls return
    // null again, which callers must check for.
    static const std::optional<CurlFunctions> functions = openCurl();
    return functions ? &*functions : nullptr;
}

}  // namespace velmora
