/*
 * Answers the upload sheet's questions from three held parts, the exports, the catalog and the
 * uploads' engine, plus the files, the name and the options form. Nothing derived is cached: the
 * album lookup, the sign-in and canStart() are worked out again on each read. So whatever can
 * alter an answer has to end in changed(), the signal QML re-reads on. appear() fills the form for
 * a new album, and start() passes the files on once canStart() holds.
 */
#include "export/ExportUploadState.h"

#include "delivery/AlbumKind.h"
#include "delivery/LiveAlbumOptions.h"
#include "delivery/LiveShare.h"
#include "service/AuthManager.h"
#include "util/Localized.h"

namespace velmora::ui {
namespace {

std::vector<std::filesystem::path> paths(const QStringList& files) {
    std::vector<std::filesystem::path> out;
    out.reserve(std::size_t(files.size()));
    for (const QString& file : files) out.emplace_back(file.toStdString());
    return out;
}

}  // namespace

ExportUploadState::ExportUploadState(QObject* parent) : QObject(parent) {
    // Turning the PIN on or editing it goes straight to the model, and the setters here emit
    // nothing themselves. Without this forwarding, canStart would not be read again after an edit.
    connect(&m_options, &LiveAlbumOptionsModel::changed, this, &ExportUploadState::changed);
}

void ExportUploadState::setExports(Exports* exports) {
    if (!m_exports.hold(exports)) return;
    Q_EMIT changed();
}

void ExportUploadState::setCatalog(PhotoCatalog* catalog) {
    if (!m_catalog.hold(catalog)) return;
    // The album lookup may answer differently once albums change, which also moves guestLink,
    // canStart and sheetHeight.
    m_catalog.follow({&PhotoCatalog::albumsChanged}, this, &ExportUploadState::changed);
    Q_EMIT changed();
}

void ExportUploadState::setUploads(Uploads* uploads) {
    if (!m_uploads.hold(uploads)) return;
    if (m_uploads) {
        LiveShare& engine = m_uploads->liveShare();
        // Both signals belong to the engine inside the uploads, so they are connected here by
        // hand; signedIn() reads the token that the second one reports.
        m_uploads.keep(connect(&engine, &LiveShare::foldersChanged, this, &ExportUploadState::changed));
        m_uploads.keep(connect(&engine, &LiveShare::tokenChanged, this, &ExportUploadState::changed));
    }
    Q_EMIT changed();
}

void ExportUploadState::setFiles(QStringList files) {
    if (files == m_files) return;
    m_files = std::move(files);
    Q_EMIT changed();
}

void ExportUploadState::setName(QString name) {
    if (name == m_name) return;
    m_name = std::move(name);
    Q_EMIT changed();
}

bool ExportUploadState::existingAlbum() const {
    return m_exports && m_exports->exportUploadAlbum(paths(m_files), m_name.toStdString()).has_value();
}

QString ExportUploadState::guestLink() const {
    if (!m_exports) return {};
    const auto album = m_exports->exportUploadAlbum(paths(m_files), m_name.toStdString());
    return album ? QString::fromStdString(album->guestLink).remove(QStringLiteral("https://")) : QString();
}

QString ExportUploadState::summary() const {
    return QString::fromStdString(localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "%n ảnh đã xuất của “%@”"),
                                                 m_files.size(), {m_name.toStdString()}));
}

QString ExportUploadState::newAlbumTitle() const {
    return QString::fromStdString(
        localized(QT_TRANSLATE_NOOP("Velmora", "Album mới “%@”"), {editedAlbumTitle(m_name.toStdString())}));
}

bool ExportUploadState::signedIn() const { return m_uploads && m_uploads->liveShare().token().has_value(); }

AuthManager* ExportUploadState::auth() const { return m_uploads ? m_uploads->liveShare().auth() : nullptr; }

bool ExportUploadState::validPin(const QString& pin) { return albumPin::valid(pin.toStdString()); }

bool ExportUploadState::canStart() const {
    if (!m_exports || !signedIn() || m_files.isEmpty()) return false;
    // The PIN matters only for a new album with the PIN switched on. With an existing album, a
    // half-typed "12" in the form does not block the start.
    return existingAlbum() || !usePin() || validPin(pin());
}

void ExportUploadState::appear() {
    if (m_uploads && !existingAlbum()) m_options.loadRemembered(m_uploads->liveShare());
}

void ExportUploadState::start() {
    // QML can call this at any time, so the condition is checked here too and not left to the
    // button.
    if (!canStart()) return;
    std::optional<LiveAlbumOptions> options;
    // The options stay empty for an existing album, so form values never travel with files that go
    // to one.
    if (!existingAlbum()) options = m_options.options();
    // The task is not awaited here, so started() does not wait for the upload's outcome.
    [[maybe_unused]] auto task = m_exports->uploadExported(paths(m_files), m_name.toStdString(), std::move(options));
    Q_EMIT started();
}

}  // namespace velmora::ui
