#pragma once

#include "culling/RowIndex.h"
#include "kit/HeldPart.h"
#include "library/BrowsingState.h"
#include "library/Culling.h"
#include "library/PhotoCatalog.h"
#include "library/SelectionState.h"
#include "library/Upkeep.h"
#include "library/Uploads.h"
#include "util/Uuid.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>

#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

namespace velmora::ui {

// The library's visible photos as rows with named roles, in their order: what the grid and the
// filmstrip show. A new list is one reset (nothing when the order stayed); a change of one photo,
// of the current photo or of the selection is a `dataChanged` of the rows it touches. Photos are
// watched only once a view asked for their row, so a long list costs nothing until scrolled.
class VisiblePhotoModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    // The rows and their order; which are selected and current; the photos whose files are gone;
    // the cloud states of the albums' copies, and the catalog whose albums change them; the stacks.
    Q_PROPERTY(velmora::BrowsingState* browsing READ browsing WRITE setBrowsing NOTIFY partsChanged)
    Q_PROPERTY(velmora::SelectionState* selectionState READ selectionState WRITE setSelectionState NOTIFY partsChanged)
    Q_PROPERTY(velmora::Upkeep* upkeep READ upkeep WRITE setUpkeep NOTIFY partsChanged)
    Q_PROPERTY(velmora::Uploads* uploads READ uploads WRITE setUploads NOTIFY partsChanged)
    Q_PROPERTY(velmora::PhotoCatalog* catalog READ catalog WRITE setCatalog NOTIFY partsChanged)
    Q_PROPERTY(velmora::Culling* culling READ culling WRITE setCulling NOTIFY partsChanged)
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

    BrowsingState* browsing() const { return m_browsing; }
    void setBrowsing(BrowsingState* browsing);
    SelectionState* selectionState() const { return m_selectionState; }
    void setSelectionState(SelectionState* selectionState);
    Upkeep* upkeep() const { return m_upkeep; }
    void setUpkeep(Upkeep* upkeep);
    Uploads* uploads() const { return m_uploads; }
    void setUploads(Uploads* uploads);
    PhotoCatalog* catalog() const { return m_catalog; }
    void setCatalog(PhotoCatalog* catalog);
    Culling* culling() const { return m_culling; }
    void setCulling(Culling* culling);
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
    void partsChanged();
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

    HeldPart<BrowsingState> m_browsing;
    HeldPart<SelectionState> m_selectionState;
    HeldPart<Upkeep> m_upkeep;
    HeldPart<Uploads> m_uploads;
    HeldPart<PhotoCatalog> m_catalog;
    HeldPart<Culling> m_culling;
    std::vector<PhotoRef> m_rows;
    RowIndex m_rowOf;
    std::set<Uuid> m_selection;     // as last announced
    std::optional<Uuid> m_current;  // as last announced
    bool m_trailingCell = false;
    mutable std::unordered_map<Uuid, QMetaObject::Connection> m_watched;
};

}  // namespace velmora::ui
