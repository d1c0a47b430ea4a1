#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include "kit/LibraryView.h"

#include <optional>

namespace velmora {
class Library;
}

namespace velmora::ui {

// The row under the canvas: before/after compare modes, zoom steps of 1.5 around the centre and
// the zoom text ("Vừa", "100%" where one pixel of the photo file covers one screen pixel).
class ViewControlsState : public velmora::ui::LibraryView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasCurrent READ hasCurrent NOTIFY changed)
    Q_PROPERTY(int compare READ compare NOTIFY changed)
    Q_PROPERTY(QString zoomText READ zoomText NOTIFY changed)
    Q_PROPERTY(bool cropEditing READ cropEditing NOTIFY changed)
    // The unedited photo, shown while the before button is held.
    Q_PROPERTY(bool showBefore READ showBefore WRITE setShowBefore NOTIFY changed)

public:
    static constexpr double kZoomStep = 1.5;

    using LibraryView::LibraryView;

    // "Vừa" up to zoom 1.001, else the whole percent (truncated) and "%" of the screen pixels one
    // file pixel covers: `screenPerFilePixel` (device pixels per file pixel as the canvas draws
    // the photo now); without it, the zoom itself.
    static QString zoomText(double zoom, std::optional<double> screenPerFilePixel);

    void setLibrary(Library* library) override;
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
    void changed();

private:
};

}  // namespace velmora::ui
