#pragma once

#include "library/SelectionState.h"

#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QRectF>

#include <memory>
#include <optional>

namespace velmora {
struct Bitmap;
}  // namespace velmora

namespace velmora::ui {

// A round thumbnail of one face of the current photo, cropped from its unedited picture off the
// GUI thread. Until the crop arrives, or without a picture, it shows a grey disc.
class FaceThumb : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // The current photo whose face is cropped.
    Q_PROPERTY(velmora::SelectionState* selectionState READ selectionState WRITE setSelectionState NOTIFY
                   selectionStateChanged)
    Q_PROPERTY(QRectF bounds READ bounds WRITE setBounds NOTIFY boundsChanged)  // normalised, origin bottom left
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)

public:
    // The square around the face, 1.4 times its longer side, clamped to the W × H picture;
    // none for an empty picture or a square wholly outside it.
    static std::optional<QRectF> cropRect(const QRectF& bounds, int width, int height);

    explicit FaceThumb(QQuickItem* parent = nullptr);
    ~FaceThumb() override;

    SelectionState* selectionState() const { return m_selection; }
    void setSelectionState(SelectionState* selection);
    QRectF bounds() const { return m_bounds; }
    void setBounds(const QRectF& bounds);
    bool loaded() const { return !m_crop.isNull(); }
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void selectionStateChanged();
    void boundsChanged();
    void loadedChanged();

private:
    void followCurrent();
    void reload();

    QPointer<SelectionState> m_selection;
    QMetaObject::Connection m_moved, m_photo;
    QRectF m_bounds;
    std::shared_ptr<const Bitmap> m_source;  // the picture the crop came from
    QImage m_crop;
    quint64 m_generation = 0;  // a newer crop makes the answers of older ones stale
};

}  // namespace velmora::ui
