#pragma once

#include "delivery/GalleryRecords.h"

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {
class ClientSelection;
class CloudAlbumUploads;
}  // namespace velmora

namespace velmora::ui {

// Adding photos and folders from this machine to a live album: the album's file list is fetched
// while the picks are prepared, files the album already holds are skipped (and said so), and
// same-name files with other content wait as conflicts. One add at a time.
class AlbumAddState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the album detail")
    Q_PROPERTY(bool adding READ adding NOTIFY changed)
    Q_PROPERTY(QString label READ label NOTIFY changed)
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed)

public:
    using Picked = std::optional<std::vector<std::filesystem::path>>;
    struct Dependencies {
        CloudAlbumUploads& uploads;
        ClientSelection& albums;
        std::function<void(std::optional<std::string>)> tell;  // the status line
        // The open panel for photos, videos and folders under the prompt; none when cancelled.
        std::function<void(std::string, std::function<void(Picked)>)> pick;
    };

    AlbumAddState(Dependencies dependencies, QObject* parent = nullptr);

    // The album the picks go to (its id and whether it keeps full-size files).
    void setAlbum(std::optional<gallery::Remote> album);

    bool adding() const { return m_adding; }
    QString label() const;
    QString symbol() const { return m_adding ? QStringLiteral("hourglass") : QStringLiteral("plus"); }

    // The add button: the open panel, then the add of what was chosen.
    Q_INVOKABLE void pickMore();
    // Ends when the add has ended; does nothing while another runs.
    QCoro::Task<> add(std::vector<std::filesystem::path> picked);

Q_SIGNALS:
    void changed();

private:
    static QCoro::Task<> addTask(QPointer<AlbumAddState> self, std::vector<std::filesystem::path> picked);
    void finish();

    Dependencies m_deps;
    std::optional<gallery::Remote> m_album;
    bool m_adding = false;
    int m_count = 0;  // the items the running add started with
};

}  // namespace velmora::ui
