#pragma once

#include "kit/RowsModel.h"
#include "kit/SelectedPhotoView.h"
#include "library/Editing.h"
#include "library/PhotoSnapshots.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

namespace velmora::ui {

// The current photo's snapshots: saving the present edit under a name, applying one as an
// ordinary undoable edit, overwriting one with the present edit and deleting one (asking first).
class SnapshotListState : public velmora::ui::SelectedPhotoView {
    Q_OBJECT
    QML_ELEMENT
    // Saves, overwrites and deletes the current photo's snapshots.
    Q_PROPERTY(velmora::PhotoSnapshots* snapshots READ snapshots WRITE setSnapshots NOTIFY partsChanged)
    // The undoable write that applies a snapshot.
    Q_PROPERTY(velmora::Editing* editing READ editing WRITE setEditing NOTIFY partsChanged)
    // Roles rowId, name and inUse; inUse while its settings equal the photo's present ones.
    Q_PROPERTY(velmora::ui::RowsModel* rows READ rowsModel CONSTANT)

public:
    explicit SnapshotListState(QObject* parent = nullptr);

    PhotoSnapshots* snapshots() const { return m_snapshots; }
    void setSnapshots(PhotoSnapshots* snapshots);
    Editing* editing() const { return m_editing; }
    void setEditing(Editing* editing);

    // Each row: {id, name, inUse}.
    QVariantList rows() const;
    RowsModel* rowsModel() { return &m_rows; }

    // A blank name takes the default "Snapshot N · dd/MM HH:mm".
    Q_INVOKABLE void save(const QString& name);
    Q_INVOKABLE void apply(const QString& id);
    Q_INVOKABLE void overwrite(const QString& id);
    Q_INVOKABLE void remove(const QString& id);

Q_SIGNALS:
    void partsChanged();
    void changed();

private:
    void currentPhotoChanged() override;

    QPointer<PhotoSnapshots> m_snapshots;
    QPointer<Editing> m_editing;
    RowsModel m_rows{{{"rowId", "id"}, "name", "inUse"}, QStringLiteral("id"), this};
};

}  // namespace velmora::ui
