#pragma once

#include "canvas/CanvasPicture.h"
#include "canvas/CanvasState.h"
#include "canvas/PaneLayout.h"
#include "canvas/ZoomPan.h"
#include "kit/RowsModel.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QVariantList>

#include <optional>

namespace velmora::ui {

// One image pane of the canvas: where its photo is drawn for the library's zoom and pan, its
// layers' places, and the pan, pinch and double-click gestures, which write the library's zoom
// and pan. The edited pane reports the visible part of the photo to the library.
class CanvasPaneState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::ui::CanvasState* canvas READ canvas WRITE setCanvas NOTIFY canvasChanged)
    // 0 the single pane, 1 the unedited pane of side by side, 2 its edited pane.
    Q_PROPERTY(int role READ role WRITE setRole NOTIFY roleChanged)
    Q_PROPERTY(double boxWidth READ boxWidth WRITE setBoxWidth NOTIFY boxChanged)
    Q_PROPERTY(double boxHeight READ boxHeight WRITE setBoxHeight NOTIFY boxChanged)
    Q_PROPERTY(double inset READ inset WRITE setInset NOTIFY boxChanged)
    // Screen pixels per point.
    Q_PROPERTY(double displayScale READ displayScale WRITE setDisplayScale NOTIFY boxChanged)

    Q_PROPERTY(bool main READ main NOTIFY roleChanged)
    Q_PROPERTY(velmora::ui::PictureRef picture READ picture NOTIFY layoutChanged)
    Q_PROPERTY(double drawnWidth READ drawnWidth NOTIFY layoutChanged)
    Q_PROPERTY(double drawnHeight READ drawnHeight NOTIFY layoutChanged)
    Q_PROPERTY(double scaleX READ scaleX NOTIFY layoutChanged)
    Q_PROPERTY(double scaleY READ scaleY NOTIFY layoutChanged)
    Q_PROPERTY(double cropAngle READ cropAngle NOTIFY layoutChanged)
    // The crop's centring plus the library's pan.
    Q_PROPERTY(double offsetX READ offsetX NOTIFY layoutChanged)
    Q_PROPERTY(double offsetY READ offsetY NOTIFY layoutChanged)
    Q_PROPERTY(double turnAngle READ turnAngle NOTIFY layoutChanged)
    Q_PROPERTY(bool cropShade READ cropShade NOTIFY layoutChanged)
    Q_PROPERTY(QSizeF cropShadeSize READ cropShadeSize NOTIFY layoutChanged)
    Q_PROPERTY(QPointF pan READ pan NOTIFY layoutChanged)
    Q_PROPERTY(QSizeF fitBox READ fitBox NOTIFY layoutChanged)
    Q_PROPERTY(bool panEnabled READ panEnabled NOTIFY layoutChanged)
    Q_PROPERTY(bool dragging READ dragging NOTIFY draggingChanged)
    // The detail render's picture for this pane and its place over the drawn photo.
    Q_PROPERTY(velmora::ui::PictureRef detailPicture READ detailPicture NOTIFY layoutChanged)
    Q_PROPERTY(QRectF detailFrame READ detailFrame NOTIFY layoutChanged)
    // The faces' click areas over the drawn photo, in the analysis's order.
    Q_PROPERTY(velmora::ui::RowsModel* faceBoxes READ faceBoxRows CONSTANT)
    // The part of the pane the transformed photo covers (its bounding box), for the checkerboard.
    Q_PROPERTY(QRectF coveredRect READ coveredRect NOTIFY layoutChanged)
    // The brush circle's diameter in points; 0 hides it.
    Q_PROPERTY(double brushDiameter READ brushDiameter NOTIFY layoutChanged)
    // While a double click's zoom eases in: a scale about the pane's centre and a shift applied
    // after the layout's own transforms (1 and 0 otherwise).
    Q_PROPERTY(double easeScale READ easeScale NOTIFY easeChanged)
    Q_PROPERTY(double easeX READ easeX NOTIFY easeChanged)
    Q_PROPERTY(double easeY READ easeY NOTIFY easeChanged)

public:
    explicit CanvasPaneState(QObject* parent = nullptr);

    CanvasState* canvas() const { return m_canvas; }
    void setCanvas(CanvasState* canvas);
    int role() const { return m_role; }
    void setRole(int role);
    double boxWidth() const { return m_box.width; }
    void setBoxWidth(double width);
    double boxHeight() const { return m_box.height; }
    void setBoxHeight(double height);
    double inset() const { return m_inset; }
    void setInset(double inset);
    double displayScale() const { return m_displayScale; }
    void setDisplayScale(double scale);

    bool main() const { return m_role != 1; }
    PictureRef picture() const;
    // The layout for the library's state now.
    canvas::PaneLayout layout() const;
    double drawnWidth() const { return layout().drawn.width; }
    double drawnHeight() const { return layout().drawn.height; }
    double scaleX() const { return layout().scaleX; }
    double scaleY() const { return layout().scaleY; }
    double cropAngle() const { return layout().cropAngle; }
    double offsetX() const;
    double offsetY() const;
    double turnAngle() const { return layout().turnAngle(); }
    bool cropShade() const;
    QSizeF cropShadeSize() const;
    QPointF pan() const;
    QSizeF fitBox() const;
    bool panEnabled() const { return layout().panEnabled; }
    bool dragging() const { return m_dragStart.has_value(); }
    PictureRef detailPicture() const;
    QRectF detailFrame() const;
    QVariantList faceBoxes() const;
    RowsModel* faceBoxRows() { return &m_faceBoxes; }
    QRectF coveredRect() const;
    double brushDiameter() const;
    canvas::ZoomSettle ease() const;
    double easeScale() const { return ease().scale; }
    double easeX() const { return ease().shift.x; }
    double easeY() const { return ease().shift.y; }

    // A pan drag moved by the translation since its start; ignored unless panning is enabled.
    Q_INVOKABLE void dragTo(double dx, double dy);
    // The end of a pan drag, panning or not: the detail of what is now visible follows.
    Q_INVOKABLE void dragEnded();
    // A pinch (or a zoom step of the wheel) at `magnification` of its start, begun at (x, y).
    Q_INVOKABLE void pinchTo(double magnification, double x, double y);
    Q_INVOKABLE void pinchEnded();
    // A double click at (x, y): to 1:1 about that point, or back to fitted.
    Q_INVOKABLE void doubleClick(double x, double y);
    // One step of the wheel with Ctrl held, `angle` in eighths of a degree, about (x, y).
    Q_INVOKABLE void wheelZoom(double angle, double x, double y);

Q_SIGNALS:
    void canvasChanged();
    void roleChanged();
    void boxChanged();
    void layoutChanged();
    void draggingChanged();
    void easeChanged();

private:
    // The parts of the canvas this pane lays its photo out for.
    EditToolState* tools() const;
    Rendering* rendering() const;
    PhotoRef currentPhoto() const;
    canvas::ZoomPan zoomPan() const;
    void apply(const canvas::ZoomPan& next);
    void onLayoutInputs();
    void reportViewport();
    double fileWidth() const;

    QPointer<CanvasState> m_canvas;
    HeldPart<EditToolState> m_watched;
    int m_role = 0;
    SizeD m_box;
    double m_inset = 0;
    double m_displayScale = 1;
    std::optional<PointD> m_dragStart;
    std::optional<canvas::ZoomPan> m_pinchStart;
    RowsModel m_faceBoxes{{"box"}, QStringLiteral("place"), this};
};

}  // namespace velmora::ui
