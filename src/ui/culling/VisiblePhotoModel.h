#pragma once

#include "culling/RowIndex.h"
#include "kit/HeldLibrary.h"
#include "library/PhotoCatalog.h"
#include "util/Uuid.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>

#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

namespace velmora {
class Library;
}

namespace velmora::ui {

// The library's visible photos as rows with named roles, in their order: what the grid and the
// filmstrip show. A new list is one reset (nothing when the order stayed); a change of one photo,
// of the current photo or of the selection is a `dataChanged` of the rows it touches. Photos are
// watched only once a view asked for their row, so a long list costs nothing until scrolled.
class VisiblePhotoModel : public QAbstractListModel {
    Q_OBJECT
    Q_MOC_INCLUDE("library/Library.h")
    QML_ELEMENT
    Q_PROPERTY(velmora::Library* library READ library WRITE setLibrary NOTIFY libraryChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // The row of the current photo; -1 when it is none or not visible.
    Q_PROPERTY(int currentRow READ currentRow NOTIFY currentRowChanged)
    // One more row after the photos, with an empty photoId: the grid's add cell.
    Q_PROPERTY(bool trailingCell READ trailingCell WRITE setTrailingCell NOTIFY trailingCellChanged)

public:
    enum Role {
        PhotoIdRole = Qt::UserRole + 1,
        NameRole,
        TooltipRole,
        RatingRole,
        FlagRole,
        LabelRole,
        LabelColorRole,
        EditedRole,
        ExportedRole,
        BlurryRole,
        FromCameraRole,
        RawRole,
        LoadingRole,
        FailedRole,
        MissingRole,
        StackCountRole,
        CurrentRole,
        SelectedRole,
        CloudStateRole,  // the photo's CloudState as a number; -1 for none
    };
    Q_ENUM(Role)

    explicit VisiblePhotoModel(QObject* parent = nullptr);

    Library* library() const;
    void setLibrary(Library* library);
    int count() const { return int(m_rows.size()); }
    int currentRow() const;
    bool trailingCell() const { return m_trailingCell; }
    void setTrailingCell(bool trailing);
    std::optional<int> rowOf(const Uuid& id) const;
    // The photo of a row; none outside the list.
    PhotoRef photoAt(int row) const;
    Q_INVOKABLE QString photoIdAt(int row) const;
    // The row of the photo with this id; -1 when it is not visible.
    Q_INVOKABLE int rowOfId(const QString& photoId) const;

    // A role's value for a row without a photo (the add cell, a blank), of the role's own type.
    static QVariant emptyData(int role);
    // The names of the roles, as roleNames() gives them.
    static QHash<int, QByteArray> roles();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void libraryChanged();
    void countChanged();
    void trailingCellChanged();
    void currentRowChanged();
    // The current photo changed to this visible row (not to none, not to a hidden photo).
    void currentMoved(int row);

private:
    void reload();
    void indexRows();
    void visibleChanged();
    void selectionChanged();
    void currentChanged();
    void marksChanged();
    void cloudStatesChanged();
    void watch(const PhotoRef& photo) const;
    void photoChanged(const Uuid& id);
    void rowsChanged(const std::set<Uuid>& ids, const QList<int>& roles);

    HeldLibrary m_library;
    std::vector<PhotoRef> m_rows;
    RowIndex m_rowOf;
    std::set<Uuid> m_selection;     // as last announced
    std::optional<Uuid> m_current;  // as last announced
    bool m_trailingCell = false;
    mutable std::unordered_map<Uuid, QMetaObject::Connection> m_watched;
};

}  // namespace velmora::ui
