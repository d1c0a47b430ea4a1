#pragma once

#include "kit/HeldLibrary.h"
#include "util/Uuid.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>

#include <vector>

namespace velmora {
class Library;
}

namespace velmora::ui {

// The cards of one group of the albums overview: the projects (newest first) or the smart and
// manual albums (in the library's order), each with its cover photo, kind symbol and counts.
class AlbumCardModel : public QAbstractListModel {
    Q_OBJECT
    Q_MOC_INCLUDE("library/Library.h")
    QML_ELEMENT
    Q_PROPERTY(velmora::Library* library READ library WRITE setLibrary NOTIFY libraryChanged)
    Q_PROPERTY(bool projects READ projects WRITE setProjects NOTIFY libraryChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { AlbumIdRole = Qt::UserRole + 1, NameRole, SymbolRole, CountsRole, ActiveRole, CoverIdRole };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    Library* library() const;
    void setLibrary(Library* library);
    bool projects() const { return m_projects; }
    void setProjects(bool projects);
    int count() const { return int(m_albums.size()); }

    // A click on a card: the grid browses that album.
    Q_INVOKABLE void browse(const QString& albumId);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void libraryChanged();
    void countChanged();

private:
    void reload();

    HeldLibrary m_library;
    bool m_projects = true;
    std::vector<Uuid> m_albums;
};

}  // namespace velmora::ui
