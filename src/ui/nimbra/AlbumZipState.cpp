/*
 * Downloads an album as one zip into a chosen local file and reports the outcome. start() checks
 * the preconditions, raises m_downloading and launches downloadTask, which streams the reply to
 * disk, sorts the ending into success or a file, service or network failure, and writes the result
 * back if the object still lives. The bytes go through a QSaveFile, so the target path changes on
 * commit and a failed run leaves an earlier file there as it was.
 */
#include "nimbra/AlbumZipState.h"

#include "service/Api.h"
#include "util/Localized.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>

#include <qcoro/qcoronetworkreply.h>

#include <memory>

namespace velmora::ui {

namespace {

// The coroutine resumes out of the reply's own finished signal, so the reply is handed to the
// event loop for deletion instead of being destroyed in the middle of it.
struct ZipReplyDeleter {
    void operator()(QNetworkReply* reply) const {
        if (reply) reply->deleteLater();
    }
};

// What arrived: the body of a 200 goes to the file as it comes, the start of any other body is kept
// for its message.
struct ZipTransfer {
    explicit ZipTransfer(const QString& file) : out(file) {}
    QSaveFile out;
    bool writing = false;
    bool fileFailed = false;
    // 0 until a drain has read the HTTP status.
    int status = 0;
    QByteArray refusal;
};

QString zipNetworkText() {
    return QString::fromStdString(localized(QT_TRANSLATE_NOOP("Velmora", "Chưa tải được album — kiểm tra mạng")));
}

QString zipFileText() {
    return QString::fromStdString(
        localized(QT_TRANSLATE_NOOP("Velmora", "Không lưu được file zip — kiểm tra chỗ lưu và dung lượng ổ đĩa")));
}

}  // namespace

AlbumZipState::AlbumZipState(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies)) {}

QString AlbumZipState::label() const {
    return QString::fromStdString(m_downloading ? localized(QT_TRANSLATE_NOOP("Velmora", "Đang tải album…"))
                                                : localized(QT_TRANSLATE_NOOP("Velmora", "Tải cả album (.zip)")));
}

// A slash would be taken as a folder separator: title A/B with full set gives "A-B - bản gốc.zip"
// in Vietnamese.
QString AlbumZipState::fileName(const std::string& title, bool full) {
    QString name = QString::fromStdString(title).replace(u'/', u'-');
    if (full) name += QString::fromStdString(localized(QT_TRANSLATE_NOOP("Velmora", " - bản gốc")));
    return name + QStringLiteral(".zip");
}

QUrl AlbumZipState::downloadsFolder() const {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    return folder.isEmpty() ? QUrl() : QUrl::fromLocalFile(folder);
}

QUrl AlbumZipState::proposedFile(bool full) const {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    const QString name = fileName(m_album ? m_album->title : std::string(), full);
    return QUrl::fromLocalFile(folder.isEmpty() ? name : QDir(folder).filePath(name));
}

std::string AlbumZipState::refusalMessage(int status, const QByteArray& body) {
    auto decode = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decode(body);
    // The error state is known once the assignment above has run the decoding; a body that isn't
    // valid UTF-8 is dropped rather than shown garbled.
    if (decode.hasError()) text.clear();
    // The service's JSON refusal carries its message; a plain text body is the message itself.
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (document.isObject()) {
        // "message" wins over "error" when both are strings.
        for (const char* key : {"message", "error"})
            if (const QJsonValue value = document.object().value(QLatin1String(key)); value.isString()) {
                text = value.toString();
                break;
            }
    }
    // Blank or overlong text falls through to the general line with the status, so a 503 with an
    // empty body still names 503.
    if (!text.trimmed().isEmpty() && text.size() < kMaxMessage) return text.toStdString();
    return localized(QT_TRANSLATE_NOOP("Velmora", "Máy chủ báo lỗi (%lld)"), {std::to_string(status)});
}

void AlbumZipState::start(const QUrl& file, bool full) {
    // Refused calls return without a signal or an error; m_downloading lets one download run at a
    // time.
    if (m_downloading || !m_album || !file.isLocalFile() || file.toLocalFile().isEmpty()) return;
    const auto token = m_deps.token ? m_deps.token() : std::nullopt;
    if (!token) return;
    m_downloading = true;
    m_error.reset();
    Q_EMIT changed();
    // Id, token and path are passed by value and live in the coroutine, so a change of m_album
    // during the download doesn't affect it.
    downloadTask(this, m_album->id, full, *token, file.toLocalFile().toStdString());
}

QCoro::Task<> AlbumZipState::downloadTask(QPointer<AlbumZipState> self, std::string album, bool full, std::string token,
                                          std::filesystem::path file) {
    std::optional<std::string> failure;
    const std::string path = "/v1/gallery/" + API::segment(album) + "/zip" + (full ? "?full=1" : "");
    auto outgoing = API::buildRequest(path, "GET", token, std::nullopt, kIdleSeconds);
    if (!outgoing) {
        failure = zipNetworkText().toStdString();
    } else {
        // The token stays with the service: redirects only within its origin.
        outgoing->request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                       QNetworkRequest::SameOriginRedirectPolicy);
        auto transfer = std::make_shared<ZipTransfer>(QString::fromStdString(file.string()));
        std::unique_ptr<QNetworkReply, ZipReplyDeleter> reply(API::network().get(outgoing->request));
        QNetworkReply* const watched = reply.get();
        // Runs on each readyRead and once more at the end. The status decides where the bytes go:
        // a 200 opens the file, anything else collects in refusal up to kMaxErrorBody.
        const auto drain = [watched, transfer] {
            if (transfer->status == 0) {
                transfer->status = watched->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                if (transfer->status == 200) {
                    transfer->writing = transfer->out.open(QIODevice::WriteOnly);
                    if (!transfer->writing) {
                        transfer->fileFailed = true;
                        // abort() finishes the reply, which wakes the coroutine below with
                        // fileFailed already set.
                        watched->abort();
                        return;
                    }
                }
            }
            const QByteArray piece = watched->readAll();
            if (transfer->writing) {
                if (transfer->out.write(piece) != piece.size()) {
                    transfer->fileFailed = true;
                    transfer->writing = false;
                    transfer->out.cancelWriting();
                    watched->abort();
                }
            } else if (transfer->refusal.size() < kMaxErrorBody) {
                transfer->refusal += piece.left(kMaxErrorBody - transfer->refusal.size());
            }
        };
        QObject::connect(watched, &QNetworkReply::readyRead, watched, drain);
        co_await watched;
        // A 200 with an empty body may end without readyRead; this run then reads the status and
        // opens the file. After a file failure the aborted reply is left alone.
        if (!transfer->fileFailed) drain();  // whatever is left
        const int status = watched->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const auto code = watched->error();
        // Errors below the content ones are the connection's; the others come with a status.
        const bool transport = code != QNetworkReply::NoError && code < QNetworkReply::ContentAccessDenied;
        // Tested first because abort() leaves a cancelled error, which counts as transport and
        // would be reported as network trouble. A 404, by contrast, is a content error and goes to
        // refusalMessage.
        if (transfer->fileFailed) {
            failure = zipFileText().toStdString();
        } else if (!transport && status == 200) {
            if (!transfer->writing) transfer->writing = transfer->out.open(QIODevice::WriteOnly);  // an empty zip
            if (!transfer->writing || !transfer->out.commit()) failure = zipFileText().toStdString();
            transfer->writing = false;
        } else if (!transport && status != 0) {
            failure = refusalMessage(status, transfer->refusal);
        } else {
            failure = zipNetworkText().toStdString();
        }
        // Still writing means the connection broke partway through a 200 body; the partial data is
        // discarded.
        if (transfer->writing && failure) transfer->out.cancelWriting();
    }
    // The owner may have been destroyed during the await; the file is committed or dropped by
    // then, and there is nobody left to tell.
    if (!self) co_return;
    self->m_downloading = false;
    self->m_error = failure;
    Q_EMIT self->changed();
    if (!failure && self->m_deps.reveal) self->m_deps.reveal(file);
}

}  // namespace velmora::ui
