#pragma once

#include "library/SelectionState.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>

namespace velmora::ui {

// A view's state that shows the selection's current photo and needs no more of the library than
// the parts it names: it follows which photo is current, the catalog's photos and that photo's
// own changes (its edit, its analysis arriving). States name it `velmora::ui::SelectedPhotoView`
// as their base, for the QML type tools.
class SelectedPhotoView : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(velmora::SelectionState* selectionState READ selectionState WRITE setSelectionState NOTIFY
                   selectionStateChanged)

public:
    using QObject::QObject;

    SelectionState* selectionState() const { return m_selection; }
    void setSelectionState(SelectionState* selection);

Q_SIGNALS:
    void selectionStateChanged();

protected:
    // The current photo changed in place.
    virtual void currentPhotoChanged() = 0;
    // Another photo became current, the catalog changed or another selection came; by default the
    // same as a change in place.
    virtual void currentPhotoMoved() { currentPhotoChanged(); }
    // The current photo; none without a selection.
    PhotoRef current() const { return m_selection ? m_selection->current() : nullptr; }
    // Follows the photo current now and reads it again; the right answer to any change of which
    // photo the view shows, a part given included.
    void followCurrent();

    QPointer<SelectionState> m_selection;

private:
    QMetaObject::Connection m_moved, m_photo;
};

}  // namespace velmora::ui
