#include "ExportUploadState.h"

#include "LibraryBinding.h"
#include "delivery/LiveAlbumOptions.h"
#include "delivery/LiveShare.h"
#include "library/Library.h"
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

ExportUploadState::ExportUploadState(QObject* parent) : QObject(parent) {}

Library* ExportUploadState::library() const { return m_library; }

void ExportUploadState::setLibrary(Library* library) {
    if (!bindLibrary(m_library, library, this, {&Library::albumsChanged}, [this] { Q_EMIT changed(); })) return;
    if (m_library)
        connect(&m_library->liveShare(), &LiveShare::foldersChanged, this, &ExportUploadState::changed,
                Qt::UniqueConnection);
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

void ExportUploadState::setUsePin(bool on) {
    if (on == m_usePin) return;
    m_usePin = on;
    Q_EMIT changed();
}

void ExportUploadState::setPin(QString pin) {
    if (pin == m_pin) return;
    m_pin = std::move(pin);
    Q_EMIT changed();
}

bool ExportUploadState::existingAlbum() const {
    return m_library && m_library->exportUploadAlbum(paths(m_files), m_name.toStdString()).has_value();
}

QString ExportUploadState::guestLink() const {
    if (!m_library) return {};
    const auto album = m_library->exportUploadAlbum(paths(m_files), m_name.toStdString());
    return album ? QString::fromStdString(album->guestLink).remove(QStringLiteral("https://")) : QString();
}

QString ExportUploadState::summary() const {
    return QString::fromStdString(localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "%n ảnh đã xuất của “%@”"),
                                                 m_files.size(), {m_name.toStdString()}));
}

QString ExportUploadState::newAlbumTitle() const {
    return QString::fromStdString(
        localized(QT_TRANSLATE_NOOP("Velmora", "Album mới “%@ · Ảnh đã chỉnh”"), {m_name.toStdString()}));
}

bool ExportUploadState::signedIn() const { return m_library && m_library->liveShare().token().has_value(); }

bool ExportUploadState::validPin(const QString& pin) { return albumPin::valid(pin.toStdString()); }

bool ExportUploadState::canStart() const {
    if (!signedIn() || m_files.isEmpty()) return false;
    return existingAlbum() || !m_usePin || validPin(m_pin);
}

void ExportUploadState::start() {
    if (!canStart()) return;
    std::optional<LiveAlbumOptions> options;
    if (!existingAlbum()) {
        LiveAlbumOptions chosen;
        chosen.usePin = m_usePin;
        chosen.pin = m_pin.toStdString();
        options = chosen;
    }
    [[maybe_unused]] auto task = m_library->uploadExported(paths(m_files), m_name.toStdString(), std::move(options));
    Q_EMIT started();
}

}  // namespace velmora::ui
