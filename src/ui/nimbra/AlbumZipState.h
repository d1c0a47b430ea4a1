#pragma once

#include "delivery/GalleryRecords.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace velmora::ui {

// The whole album as one zip file the service makes (the 2048-pixel copies, or the originals of an
// album that keeps them), saved where the photographer chose and then shown in the file manager.
// The reply is written as it arrives into a temporary file beside the chosen one, which takes the
// chosen name only once the whole body arrived with status 200: a failed download never touches a
// file already there.
class AlbumZipState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the album detail")
    Q_PROPERTY(bool downloading READ downloading NOTIFY changed)
    Q_PROPERTY(QString label READ label NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(bool offersOriginals READ offersOriginals NOTIFY changed)

public:
    static constexpr double kIdleSeconds = 600;
    static constexpr qint64 kMaxErrorBody = 64 << 10;  // read of a refusal, for its message
    static constexpr int kMaxMessage = 300;            // characters of a message shown as it is

    struct Dependencies {
        std::function<std::optional<std::string>()> token;         // the upload engine's session
        std::function<void(const std::filesystem::path&)> reveal;  // the saved file in the file manager
    };

    AlbumZipState(Dependencies dependencies, QObject* parent = nullptr);

    void setAlbum(std::optional<gallery::Remote> album) {
        m_album = std::move(album);
        Q_EMIT changed();
    }
    bool downloading() const { return m_downloading; }
    QString label() const;
    QString error() const { return QString::fromStdString(m_error.value_or("")); }
    bool offersOriginals() const { return m_album && m_album->full.value_or(false); }

    // "Cưới 12-5.zip", "Cưới 12-5 - bản gốc.zip".
    static QString fileName(const std::string& title, bool full);
    // The name in the downloads folder, for the save panel.
    Q_INVOKABLE QUrl proposedFile(bool full) const;
    Q_INVOKABLE QUrl downloadsFolder() const;
    // The place was chosen: downloads there unless no one is signed in (then nothing happens).
    Q_INVOKABLE void start(const QUrl& file, bool full);
    // The message of a refusal: the body when it is UTF-8 text under 300 characters, else the status.
    static std::string refusalMessage(int status, const QByteArray& body);

Q_SIGNALS:
    void changed();

private:
    static QCoro::Task<> downloadTask(QPointer<AlbumZipState> self, std::string album, bool full, std::string token,
                                      std::filesystem::path file);

    Dependencies m_deps;
    std::optional<gallery::Remote> m_album;
    bool m_downloading = false;
    std::optional<std::string> m_error;
};

}  // namespace velmora::ui
