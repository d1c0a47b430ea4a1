#pragma once

#include "util/Dispatch.h"

#include <QByteArray>
#include <QList>

#include <filesystem>
#include <functional>
#include <string>

namespace velmora {

class UserDefaults;

// Crash and hang reports, sent to the service's diagnostics endpoint only with the user's
// consent ("privacyConsent"). Each report waits as one JSON file in the pending folder until the
// service accepts it. Never shown to the user; failures are swallowed.
class CrashReports {
public:
    struct Dependencies {
        std::string baseURL;                              // empty: the built-in service, never VELMORA_API
        std::filesystem::path folder;                     // empty: "Diagnostics" under the app's data folder
        std::filesystem::path spool;                      // empty: the crash handler's folder
        UserDefaults* defaults = nullptr;                 // null: the standard defaults
        std::function<bool(const char*)> environmentHas;  // empty: the process environment
    };

    static CrashReports& shared();
    CrashReports();
    explicit CrashReports(Dependencies dependencies);
    ~CrashReports();

    // Once at launch (main thread): takes the reports of earlier runs (the crash handler's spool)
    // as a delivery, then queues a send pass. Nothing at all in test runs (VELMORA_CATALOG or
    // VELMORA_DEFAULTS set).
    void start();
    bool started() const { return m_started; }
    // New reports (JSON documents): saved as pending files when consent is given, then a pass.
    void didReceive(const QList<QByteArray>& payloads);
    // Uploads one report; blocks until the request has ended. True for an HTTP 2xx answer.
    static bool send(const QByteArray& report, const std::string& baseURL);

    const std::filesystem::path& folder() const { return m_folder; }
    // Blocks until the queued saves and passes have run (tests, quit).
    void waitUntilIdle() { m_queue.waitUntilIdle(); }

    // Reports of exactly this size or larger are deleted unsent.
    static constexpr std::uintmax_t kMaxReportBytes = 900'000;

private:
    void save(QList<QByteArray> payloads);
    void sendPending();
    bool consent() const;

    std::string m_baseURL;
    std::filesystem::path m_folder;
    std::filesystem::path m_spool;
    UserDefaults& m_defaults;
    std::function<bool(const char*)> m_environmentHas;
    bool m_started = false;
    DispatchQueue m_queue{"vn.kavrendo.velmora.photo.diagnostics"};
};

}  // namespace velmora
