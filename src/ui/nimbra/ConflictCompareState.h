#pragma once

#include "delivery/GalleryRecords.h"
#include "kit/HeldPart.h"
#include "library/CloudFiles.h"
#include "library/Uploads.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace velmora {
class ClientSelection;
}

namespace velmora::ui {

// One row per same-name clash of an album: the picked file's name, the album photo's thumbnail
// (empty when the album's photos do not hold it) and the file, and whether the new file is chosen.
class ConflictRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the comparison sheet")

public:
    enum Role { PathRole = Qt::UserRole + 1, NameRole, OldThumbRole, PickRole, UseNewRole };
    struct Row {
        QString path;
        QString name;
        QUrl oldThumb;
        QUrl pick;
        bool useNew = false;
        friend bool operator==(const Row&, const Row&) = default;
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A new set of clashes is one reset; a choice changes its row only.
    void show(std::vector<Row> rows);
    void choose(const std::set<QString>& useNew);
    const std::vector<Row>& rows() const { return m_rows; }

private:
    std::vector<Row> m_rows;
};

// The comparison of an album's same-name clashes: per pair, the album's photo or the new file;
// confirming gives the chosen files the old photos' places (their hearts stay) and the rest up.
// Closes by itself when the clashes go from some to none.
class ConflictCompareState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::Uploads* uploads READ uploads WRITE setUploads NOTIFY uploadsChanged)
    Q_PROPERTY(velmora::ui::ConflictRows* rows READ rows CONSTANT)
    Q_PROPERTY(int chosenCount READ chosenCount NOTIFY changed)
    Q_PROPERTY(QString confirmText READ confirmText NOTIFY changed)
    Q_PROPERTY(bool keepAllProminent READ keepAllProminent NOTIFY changed)
    Q_PROPERTY(bool replaceAllProminent READ replaceAllProminent NOTIFY changed)
    Q_PROPERTY(int pending READ pending NOTIFY changed)
    Q_PROPERTY(QString pendingText READ pendingText NOTIFY changed)

public:
    explicit ConflictCompareState(QObject* parent = nullptr);

    Uploads* uploads() const { return m_uploads; }
    void setUploads(Uploads* uploads);
    void setSelection(ClientSelection* selection) { m_selection = selection; }
    // The album and its photos as the album view last loaded them (for the old thumbnails).
    void begin(gallery::Remote album, std::vector<gallery::AlbumPhoto> photos);
    // An album of the account's list, without its photos; false when it is not listed.
    Q_INVOKABLE bool beginFor(const QString& albumId);

    ConflictRows* rows() { return &m_rows; }
    int chosenCount() const { return int(m_useNew.size()); }
    QString confirmText() const;
    bool keepAllProminent() const { return m_useNew.empty(); }
    bool replaceAllProminent() const;
    int pending() const;
    QString pendingText() const;

    Q_INVOKABLE void keepAll();
    Q_INVOKABLE void replaceAll();
    Q_INVOKABLE void choose(const QString& path, bool useNew);
    // Settles the clashes with the choices made; the sheet closes at once.
    Q_INVOKABLE void confirm();

Q_SIGNALS:
    void uploadsChanged();
    void changed();
    void closeRequested();
    void resolved();

private:
    ClientSelection& selection() const;
    std::vector<CloudConflict> items() const;
    void refresh();
    static QCoro::Task<> resolveTask(QPointer<ConflictCompareState> self, QPointer<Uploads> uploads, std::string album,
                                     bool full, std::set<std::filesystem::path> chosen);

    HeldPart<Uploads> m_uploads;
    QPointer<ClientSelection> m_selection;
    gallery::Remote m_album;
    std::vector<gallery::AlbumPhoto> m_photos;
    ConflictRows m_rows;
    std::set<QString> m_useNew;
};

}  // namespace velmora::ui
