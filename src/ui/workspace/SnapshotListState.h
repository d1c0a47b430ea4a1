#pragma once

#include "kit/LibraryBinding.h"
#include "kit/LibraryView.h"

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
    // Each row: {id, name, inUse}; inUse while its settings equal the photo's present ones.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

public:
    using LibraryView::LibraryView;

    void setLibrary(Library* library) override;
    QVariantList rows() const;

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
};

}  // namespace velmora::ui
