/*
 * Gives QML the state and the two actions of the grid and editor tabs. It stores only guarded
 * pointers to its parts and one connection for each, and the answers are worked out on demand.
 */
#pragma once

#include "library/Navigation.h"
#include "library/SelectionState.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>

namespace velmora::ui {

// The switch between the photo grid and the editor; the editor needs a current photo.
class ProjectTabsState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::Navigation* navigation READ navigation WRITE setNavigation NOTIFY partsChanged)
    Q_PROPERTY(velmora::SelectionState* selectionState READ selectionState WRITE setSelectionState NOTIFY partsChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY changed)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY changed)

public:
    using QObject::QObject;

    Navigation* navigation() const { return m_navigation; }
    void setNavigation(Navigation* navigation);
    SelectionState* selectionState() const { return m_selection; }
    void setSelectionState(SelectionState* selection);
    bool editing() const;
    bool canEdit() const;

    Q_INVOKABLE void showGrid();
    Q_INVOKABLE void showEditor();

Q_SIGNALS:
    void partsChanged();
    // Shared by editing and canEdit, so a change of view mode or of current photo makes bindings
    // read both again.
    void changed();

private:
    // A QPointer turns null when its object is destroyed, which is why the methods test it before
    // use.
    QPointer<Navigation> m_navigation;
    QPointer<SelectionState> m_selection;
    QMetaObject::Connection m_viewMode, m_current;
};

}  // namespace velmora::ui
