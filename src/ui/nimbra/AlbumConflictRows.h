#pragma once

#include "library/CloudFiles.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QString>
#include <QUrl>

#include <string>
#include <vector>

namespace velmora {
class Uploads;
}

namespace velmora::ui {

// The album's picks that wait because another photo of the album has their name: the banner's
// count and one waiting tile each (the new file and its name). Follows the library's conflicts.
class AlbumConflictRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the album detail")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QString bannerText READ bannerText NOTIFY countChanged)

public:
    enum Role { FileRole = Qt::UserRole + 1, NameRole };

    explicit AlbumConflictRows(Uploads& uploads, QObject* parent = nullptr);

    void setAlbum(std::string album, bool full);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    QString bannerText() const;
    // The "xmark": every album photo stays, the waiting files are given up, without asking.
    Q_INVOKABLE void keepOld();

Q_SIGNALS:
    void countChanged();

private:
    void refresh();

    Uploads& m_uploads;
    std::string m_album;
    bool m_full = false;
    std::vector<CloudConflict> m_rows;
};

}  // namespace velmora::ui
