#pragma once

#include "kit/HeldPart.h"
#include "library/BrowsingState.h"
#include "library/PhotoCatalog.h"
#include "library/Projects.h"
#include "util/Uuid.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>

#include <vector>

namespace velmora::ui {

// The cards of one group of the albums overview: the projects (newest first) or the smart and
// manual albums (in the library's order), each with its cover photo, kind symbol and counts.
class AlbumCardModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    // The catalog that holds the albums; the browsing that lists the projects, counts an album's
    // photos and browses the clicked one; the projects that pick each cover.
    Q_PROPERTY(velmora::PhotoCatalog* catalog READ catalog WRITE setCatalog NOTIFY partsChanged)
    Q_PROPERTY(velmora::BrowsingState* browsing READ browsing WRITE setBrowsing NOTIFY partsChanged)
    Q_PROPERTY(velmora::Projects* projects READ projects WRITE setProjects NOTIFY partsChanged)
    // The projects' group, else the other albums'.
    Q_PROPERTY(bool projectGroup READ projectGroup WRITE setProjectGroup NOTIFY partsChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { AlbumIdRole = Qt::UserRole + 1, NameRole, SymbolRole, CountsRole, ActiveRole, CoverIdRole };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    PhotoCatalog* catalog() const { return m_catalog; }
    void setCatalog(PhotoCatalog* catalog);
    BrowsingState* browsing() const { return m_browsing; }
    void setBrowsing(BrowsingState* browsing);
    Projects* projects() const { return m_projects; }
    void setProjects(Projects* projects);
    bool projectGroup() const { return m_projectGroup; }
    void setProjectGroup(bool projectGroup);
    int count() const { return int(m_albums.size()); }

    // A click on a card: the grid browses that album.
    Q_INVOKABLE void browse(const QString& albumId);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void partsChanged();
    void countChanged();

private:
    void reload();
    // Every part is given.
    bool ready() const;

    HeldPart<PhotoCatalog> m_catalog;
    HeldPart<BrowsingState> m_browsing;
    HeldPart<Projects> m_projects;
    bool m_projectGroup = true;
    std::vector<Uuid> m_albums;
};

}  // namespace velmora::ui
