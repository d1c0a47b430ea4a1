#pragma once

#include "kit/LibraryBinding.h"
#include "kit/LibraryView.h"
#include "kit/RowsModel.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>

namespace velmora {
class Library;
}

namespace velmora::ui {

// The current photo's snapshots: saving the present edit under a name, applying one as an
// ordinary undoable edit, overwriting one with the present edit and deleting one (asking first).
class SnapshotListState : public velmora::ui::LibraryView {
    Q_OBJECT
    QML_ELEMENT
    // Roles rowId, name and inUse; inUse while its settings equal the photo's present ones.
    Q_PROPERTY(velmora::ui::RowsModel* rows READ rowsModel CONSTANT)

public:
    explicit SnapshotListState(QObject* parent = nullptr);

    void setLibrary(Library* library) override;
    // Each row: {id, name, inUse}.
    QVariantList rows() const;
    RowsModel* rowsModel() { return &m_rows; }

    // A blank name takes the default "Snapshot N · dd/MM HH:mm".
    Q_INVOKABLE void save(const QString& name);
    Q_INVOKABLE void apply(const QString& id);
    Q_INVOKABLE void overwrite(const QString& id);
    Q_INVOKABLE void remove(const QString& id);

Q_SIGNALS:
    void changed();

private:
    void refresh();

    CurrentPhotoWatch m_photo;
    RowsModel m_rows{{{"rowId", "id"}, "name", "inUse"}, QStringLiteral("id"), this};
};

}  // namespace velmora::ui
