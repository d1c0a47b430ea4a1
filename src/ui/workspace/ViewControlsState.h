#pragma once

#include "library/EditToolState.h"
#include "library/Navigation.h"
#include "library/Rendering.h"
#include "library/SelectionState.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>
#include <vector>

namespace velmora::ui {

// The row under the canvas: before/after compare modes, zoom steps of 1.5 around the centre and
// the zoom text ("Vừa", "100%" where one pixel of the photo file covers one screen pixel).
class ViewControlsState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The compare, zoom and crop state it shows and sets; the screen size and current photo the
    // percentage comes from; the view mode it follows.
    Q_PROPERTY(velmora::EditToolState* editTools READ editTools WRITE setEditTools NOTIFY partsChanged)
    Q_PROPERTY(velmora::Rendering* rendering READ rendering WRITE setRendering NOTIFY partsChanged)
    Q_PROPERTY(velmora::SelectionState* selectionState READ selectionState WRITE setSelectionState NOTIFY partsChanged)
    Q_PROPERTY(velmora::Navigation* navigation READ navigation WRITE setNavigation NOTIFY partsChanged)
    Q_PROPERTY(bool hasCurrent READ hasCurrent NOTIFY changed)
    Q_PROPERTY(int compare READ compare NOTIFY changed)
    Q_PROPERTY(QString zoomText READ zoomText NOTIFY changed)
    Q_PROPERTY(bool cropEditing READ cropEditing NOTIFY changed)
    // The unedited photo, shown while the before button is held.
    Q_PROPERTY(bool showBefore READ showBefore WRITE setShowBefore NOTIFY changed)

public:
    static constexpr double kZoomStep = 1.5;

    using QObject::QObject;

    // "Vừa" up to zoom 1.001, else the whole percent (truncated) and "%" of the screen pixels one
    // file pixel covers: `screenPerFilePixel` (device pixels per file pixel as the canvas draws
    // the photo now); without it, the zoom itself.
    static QString zoomText(double zoom, std::optional<double> screenPerFilePixel);

    EditToolState* editTools() const { return m_editTools; }
    void setEditTools(EditToolState* editTools);
    Rendering* rendering() const { return m_rendering; }
    void setRendering(Rendering* rendering);
    SelectionState* selectionState() const { return m_selection; }
    void setSelectionState(SelectionState* selection);
    Navigation* navigation() const { return m_navigation; }
    void setNavigation(Navigation* navigation);
    bool hasCurrent() const;
    int compare() const;
    QString zoomText() const;
    bool cropEditing() const;
    bool showBefore() const;
    void setShowBefore(bool show);

    Q_INVOKABLE void setCompare(int mode);
    Q_INVOKABLE void zoomIn();
    Q_INVOKABLE void zoomOut();
    // Back to fit, directly: zoom 1 and no pan.
    Q_INVOKABLE void fit();

Q_SIGNALS:
    void partsChanged();
    void changed();

private:
    // Announces the parts and what they show after one of them was given.
    void given(std::vector<QMetaObject::Connection>& held, std::vector<QMetaObject::Connection> connections);

    QPointer<EditToolState> m_editTools;
    QPointer<Rendering> m_rendering;
    QPointer<SelectionState> m_selection;
    QPointer<Navigation> m_navigation;
    std::vector<QMetaObject::Connection> m_toolChanges, m_renderingChanges, m_selectionChanges, m_navigationChanges;
};

}  // namespace velmora::ui
