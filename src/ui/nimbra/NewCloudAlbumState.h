#pragma once

#include "albumoptions/LiveAlbumOptionsModel.h"
#include "kit/HeldPart.h"
#include "kit/RowsModel.h"
#include "library/CloudFiles.h"
#include "library/Uploads.h"

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace velmora::ui {

// The new-album wizard in three steps: the photos (picked or dropped, prepared by the uploads and
// taken in batch by batch, a stem already taken in by an earlier batch dropped), the name and keep
// time, and the album options. Create makes the album and queues every file; closing without it
// deletes the app-made copies among the files. One state per opening of the sheet.
class NewCloudAlbumState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The cloud albums' uploads: they choose, prepare and give up the files and make the album.
    Q_PROPERTY(velmora::Uploads* uploads READ uploads WRITE setUploads NOTIFY uploadsChanged)
    Q_PROPERTY(int step READ step NOTIFY changed)
    Q_PROPERTY(int stepCount READ stepCount CONSTANT)
    Q_PROPERTY(QString stepTitle READ stepTitle NOTIFY changed)
    Q_PROPERTY(QString stepText READ stepText NOTIFY changed)
    Q_PROPERTY(int fileCount READ fileCount NOTIFY changed)
    // Role file.
    Q_PROPERTY(velmora::ui::RowsModel* stripFiles READ stripFileRows CONSTANT)
    Q_PROPERTY(int extraCount READ extraCount NOTIFY changed)
    Q_PROPERTY(int reading READ reading NOTIFY changed)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString namePlaceholder READ namePlaceholder NOTIFY changed)
    Q_PROPERTY(velmora::ui::LiveAlbumOptionsModel* options READ options CONSTANT)
    Q_PROPERTY(bool creating READ creating NOTIFY changed)
    Q_PROPERTY(bool canGoOn READ canGoOn NOTIFY changed)
    Q_PROPERTY(bool canCreate READ canCreate NOTIFY changed)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY changed)
    Q_PROPERTY(QString hint READ hint NOTIFY changed)
    Q_PROPERTY(bool hintWarning READ hintWarning NOTIFY changed)
    Q_PROPERTY(QString createLabel READ createLabel NOTIFY changed)
    Q_PROPERTY(QString readingText READ readingText NOTIFY changed)
    Q_PROPERTY(QString chosenText READ chosenText NOTIFY changed)

public:
    static constexpr int kSteps = 3;
    static constexpr int kStrip = 7;  // thumbnails before the "+k" tile
    // The uploads' preparation of picked files (expanded, filtered, hashed); tests hold it.
    using Prepare = std::function<QCoro::Task<std::vector<CloudFile>>(std::vector<std::filesystem::path>)>;

    explicit NewCloudAlbumState(QObject* parent = nullptr);
    ~NewCloudAlbumState() override;

    Uploads* uploads() const { return m_uploads; }
    void setUploads(Uploads* uploads);
    void setPrepare(Prepare prepare) { m_prepare = std::move(prepare); }

    int step() const { return m_step; }
    int stepCount() const { return kSteps; }
    QString stepTitle() const;
    QString stepText() const;
    int fileCount() const { return int(m_files.size()); }
    const std::vector<CloudFile>& files() const { return m_files; }
    QList<QUrl> stripFiles() const;
    RowsModel* stripFileRows() { return &m_stripFiles; }
    int extraCount() const { return m_files.size() > std::size_t(kStrip) ? int(m_files.size()) - kStrip : 0; }
    int reading() const { return m_reading; }
    QString name() const { return m_name; }
    void setName(const QString& name);
    QString defaultName() const { return m_defaultName; }
    QString namePlaceholder() const;
    LiveAlbumOptionsModel* options() { return &m_options; }
    bool creating() const { return m_creating; }
    bool canGoOn() const;
    bool canCreate() const;
    bool signedIn() const;
    QString hint() const;
    bool hintWarning() const { return !signedIn(); }
    QString createLabel() const;
    QString readingText() const;
    QString chosenText() const;

    // Starts the sheet: the remembered options, and the given files taken in.
    Q_INVOKABLE void start(const QList<QUrl>& initial);
    Q_INVOKABLE void go(int step);
    // The drop zone's click: the chooser for photos, videos and folders.
    Q_INVOKABLE void pick();
    // A batch of files and folders: prepared, then the new ones appended.
    Q_INVOKABLE void add(const QList<QUrl>& urls);
    Q_INVOKABLE void create();
    // The sheet goes away: without an album made, its app-made copies are deleted.
    Q_INVOKABLE void close();
    // The local files among dropped URLs, in order.
    static QList<QUrl> localFiles(const QList<QUrl>& urls);

Q_SIGNALS:
    void uploadsChanged();
    void changed();
    // The album was made; the sheet closes and the manager selects it.
    void created(const QString& id);
    // A batch was taken in (or nothing came of it).
    void batchDone();
    void createFinished();

private:
    static QCoro::Task<> addTask(QPointer<NewCloudAlbumState> self, std::vector<std::filesystem::path> paths);
    static QCoro::Task<> createTask(QPointer<NewCloudAlbumState> self, QPointer<Uploads> uploads,
                                    std::vector<CloudFile> files, std::string title,
                                    std::shared_ptr<const LiveAlbumOptions> options);

    HeldPart<Uploads> m_uploads;
    Prepare m_prepare;
    LiveAlbumOptionsModel m_options;
    std::vector<CloudFile> m_files;
    int m_reading = 0;  // items of the batches still being prepared, each batch counted apart
    QString m_name;
    QString m_defaultName;
    int m_step = 0;
    bool m_creating = false;
    bool m_created = false;
    bool m_closed = false;
    RowsModel m_stripFiles{{"file"}, QStringLiteral("place"), this};
};

}  // namespace velmora::ui
