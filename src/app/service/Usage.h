#pragma once

#include "service/AppConfig.h"

#include <QObject>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace velmora {

class UserDefaults;

// Anonymous counters of named usage events, sent in batches to the built-in service every
// 300 s and at quit, only with the user's consent ("privacyConsent") and never in test or
// scenario runs (VELMORA_CATALOG or VELMORA_DEFAULTS in the environment).
class Usage : public QObject {
    Q_OBJECT
public:
    struct Dependencies {
        AppConfig config = AppConfig::builtIn();
        UserDefaults* defaults = nullptr;                 // null: UserDefaults::shared()
        std::function<bool(const char*)> environmentHas;  // empty: the process environment
    };

    static Usage& shared();
    Usage();
    explicit Usage(Dependencies dependencies, QObject* parent = nullptr);

    void start();
    // Cheap, never fails; main thread only.
    void add(const std::string& name, std::int64_t count = 1);
    // Sends the pending counts; the request is not waited for.
    void flush();

    bool started() const { return m_started; }
    const std::map<std::string, std::int64_t>& counts() const { return m_counts; }

Q_SIGNALS:
    // A batch's request ended; a failed batch is already back in the counts.
    void batchFinished(bool sent);

private:
    QCoro::Task<> sendBatch(std::map<std::string, std::int64_t> batch);
    bool consent() const;

    AppConfig m_config;
    UserDefaults& m_defaults;
    std::function<bool(const char*)> m_environmentHas;
    std::map<std::string, std::int64_t> m_counts;
    QTimer m_timer;
    bool m_started = false;
};

}  // namespace velmora
