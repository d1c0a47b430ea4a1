#include "CrashReports.h"

#include "ReportText.h"

#include "diagnostics/CrashHandler.h"
#include "service/Api.h"
#include "service/AppConfig.h"
#include "util/FileIO.h"
#include "util/Json.h"
#include "util/Paths.h"
#include "util/UserDefaults.h"
#include "util/Uuid.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSysInfo>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

namespace velmora {
namespace {

namespace fs = std::filesystem;

bool processEnvironmentHas(const char* name) { return std::getenv(name) != nullptr; }

QByteArray uploadBody(const QByteArray& report) {
    const std::string version = QCoreApplication::applicationVersion().toStdString();
    const json::Json body = {
        {"app", "photo"},
        {"version", version},
        {"build", version},
        {"os", "Linux " + QSysInfo::prettyProductName().toStdString()},
        // Invalid UTF-8 becomes U+FFFD: the report travels as text, not as a nested object.
        {"payload", reportText(std::string_view(report.constData(), std::size_t(report.size())))},
    };
    return QByteArray::fromStdString(json::dump(body).value_or("{}"));
}

}  // namespace

CrashReports& CrashReports::shared() {
    static CrashReports instance;
    return instance;
}

CrashReports::CrashReports() : CrashReports(Dependencies{}) {}

CrashReports::CrashReports(Dependencies dependencies)
    : m_baseURL(dependencies.baseURL.empty() ? AppConfig::builtIn().apiBaseURL : std::move(dependencies.baseURL)),
      m_folder(dependencies.folder.empty() ? paths::appData() / "Diagnostics" : std::move(dependencies.folder)),
      m_spool(dependencies.spool.empty() ? CrashHandler::defaultFolder() : std::move(dependencies.spool)),
      m_defaults(dependencies.defaults ? *dependencies.defaults : UserDefaults::standard()),
      m_environmentHas(dependencies.environmentHas ? std::move(dependencies.environmentHas) : processEnvironmentHas) {}

CrashReports::~CrashReports() { m_queue.waitUntilIdle(); }

bool CrashReports::consent() const { return m_defaults.boolean("privacyConsent", false); }

void CrashReports::start() {
    if (m_environmentHas("VELMORA_CATALOG") || m_environmentHas("VELMORA_DEFAULTS")) return;
    m_started = true;
    // The crash handler's reports of earlier runs are this platform's "past payloads": each is
    // taken once, so it leaves the spool whether or not consent keeps it.
    QList<QByteArray> past;
    for (const fs::path& file : CrashHandler::spooledReports(m_spool)) {
        if (auto payload = CrashHandler::payloadFromSpool(file)) past.append(*payload);
        std::error_code ignored;
        fs::remove(file, ignored);
    }
    didReceive(past);
    m_queue.async([this] { sendPending(); });
}

void CrashReports::didReceive(const QList<QByteArray>& payloads) { save(payloads); }

void CrashReports::save(QList<QByteArray> payloads) {
    if (payloads.isEmpty() || !consent()) return;
    m_queue.async([this, payloads = std::move(payloads)] {
        std::error_code ignored;
        fs::create_directories(m_folder, ignored);
        for (const QByteArray& payload : payloads) {
            const fs::path file = m_folder / (Uuid::random().string() + ".json");
            (void)files::writeAtomically(file, std::string_view(payload.constData(), std::size_t(payload.size())));
        }
        sendPending();
    });
}

void CrashReports::sendPending() {
    if (!consent()) return;
    std::error_code error;
    fs::directory_iterator entries(m_folder, error);
    if (error) return;
    // Listed first, then sent: deleting while iterating would disturb the listing.
    std::vector<fs::path> files;
    for (const auto& entry : entries) files.push_back(entry.path());
    for (const fs::path& file : files) {
        if (file.extension() != ".json") continue;
        std::error_code ignored;
        const auto bytes = files::read(file);
        if (!bytes || std::uintmax_t(bytes->size()) >= kMaxReportBytes) {
            fs::remove(file, ignored);
            continue;
        }
        if (!send(QByteArray::fromStdString(*bytes), m_baseURL)) return;  // the rest waits for a later pass
        fs::remove(file, ignored);
    }
}

bool CrashReports::send(const QByteArray& report, const std::string& baseURL) {
    // No bearer token travels here, but the same rule keeps reports off plain http to the world.
    const auto url = API::checkedURL(baseURL + "/v1/diagnostics");
    if (!url || !url->isValid()) return false;
    QNetworkRequest request(*url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setTransferTimeout(20'000);
    // Any thread: a manager and a loop of its own, so the caller blocks until the request ends.
    QNetworkAccessManager network;
    QEventLoop loop;
    std::unique_ptr<QNetworkReply> reply(network.post(request, uploadBody(report)));
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished()) loop.exec();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 200 && status <= 299;
}

}  // namespace velmora
