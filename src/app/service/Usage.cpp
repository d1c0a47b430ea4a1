/*
 * Counts usage events in memory and posts them as one JSON object per batch. Nothing is counted
 * before start has succeeded, and consent is read anew at each add and flush, so a change of mind
 * applies from the next call. A flush moves the counts into sendBatch, which adds them back if the
 * request fails, leaving them for a later flush.
 */
#include "service/Usage.h"

#include "service/Api.h"
#include "util/UserDefaults.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTextBoundaryFinder>

namespace velmora {
namespace {

constexpr int kNameLength = 64;  // user-perceived characters
constexpr std::chrono::seconds kFlushInterval{300};

// The first 64 characters as the user sees them (grapheme clusters), not bytes or code units.
std::string cutName(const std::string& name) {
    const QString text = QString::fromStdString(name);
    // Positions are in UTF-16 units, as left() expects: 64 emoji of two units each are cut at 128.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int characters = 0;
    while (finder.toNextBoundary() != -1)
        if (++characters == kNameLength) return text.left(finder.position()).toStdString();
    return name;
}

}  // namespace

Usage& Usage::shared() {
    static Usage* usage = new Usage(Dependencies{}, QCoreApplication::instance());  // owned by the application
    return *usage;
}

Usage::Usage(Dependencies dependencies, QObject* parent)
    : QObject(parent),
      m_config(std::move(dependencies.config)),
      m_defaults(dependencies.defaults ? *dependencies.defaults : UserDefaults::shared()),
      m_environmentHas(dependencies.environmentHas ? std::move(dependencies.environmentHas)
                                                   : [](const char* name) { return qEnvironmentVariableIsSet(name); }) {
    // Only the interval is set here; the timer runs once start allows it.
    m_timer.setInterval(kFlushInterval);
    connect(&m_timer, &QTimer::timeout, this, &Usage::flush);
}

Usage::Usage() : Usage(Dependencies{}) {}

bool Usage::consent() const { return m_defaults.boolean("privacyConsent", false); }

void Usage::start() {
    if (m_started) return;
    // Leaves m_started false, so every later add is ignored as well.
    if (m_environmentHas("VELMORA_CATALOG") || m_environmentHas("VELMORA_DEFAULTS")) return;
    // Must come before the add below, which refuses to count until it is set.
    m_started = true;
    add("app.open", 1);
    m_timer.start();
    if (auto* application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &Usage::flush);
}

void Usage::add(const std::string& name, std::int64_t count) {
    if (!m_started || count <= 0 || !consent()) return;
    // Names that share their first 64 characters share one counter.
    m_counts[cutName(name)] += count;
}

void Usage::flush() {
    if (!consent()) {
        // Counts gathered before consent was withdrawn are dropped, not kept for later.
        m_counts.clear();
        return;
    }
    if (m_counts.empty()) return;
    // The exchange empties the map first, so events added during the request belong to the next
    // batch.
    [[maybe_unused]] auto task = sendBatch(std::exchange(m_counts, {}));
}

QCoro::Task<> Usage::sendBatch(std::map<std::string, std::int64_t> batch) {
    json::Json events = json::Json::object();
    for (const auto& [name, count] : batch) events[name] = count;
    const json::Json body{{"app", "photo"},
                          {"platform", API::kPlatform},
                          {"version", QCoreApplication::applicationVersion().toStdString()},
                          {"events", events}};
    // The built-in service, never the VELMORA_API override, and never a token.
    const auto url = API::checkedURL(m_config.apiBaseURL + "/v1/events");
    const auto text = json::dump(body);
    if (!url || !text) co_return;  // dropped: nothing to send it to, or nothing to send
    API::Outgoing outgoing{QNetworkRequest(*url), "POST", QByteArray::fromStdString(*text)};
    outgoing.request.setRawHeader("content-type", "application/json");
    // In milliseconds: 20 s without any data moving aborts the request.
    outgoing.request.setTransferTimeout(20000);
    QPointer<Usage> self(this);
    const auto reply = co_await API::exchange(std::move(outgoing));
    if (!self) co_return;
    const bool sent = reply && reply->status >= 200 && reply->status <= 299;
    // Added, not assigned: 3 from the failed batch and 2 counted meanwhile make 5.
    if (!sent)
        for (const auto& [name, count] : batch) m_counts[name] += count;
    Q_EMIT batchFinished(sent);
}

}  // namespace velmora
