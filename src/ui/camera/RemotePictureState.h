#pragma once

#include "camera/MonitorEngine.h"
#include "canvas/CanvasPicture.h"
#include "kit/CameraFollow.h"
#include "tethering/CameraController.h"
#include "tethering/QtMainLoop.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSizeF>

#include <vector>

namespace velmora::ui {

// The live picture area of the camera remote: which picture it draws (the monitor's processed one,
// else the feed's frame) and where, fitted into the area, and what a click on it does: over Wi-Fi
// it asks the camera to focus there and shows a mark for 1.2 s; over a cable nothing.
class RemotePictureState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::CameraController* camera READ camera WRITE setCamera NOTIFY cameraChanged)
    Q_PROPERTY(velmora::ui::MonitorEngine* engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(velmora::LiveViewFeed* feed READ feed NOTIFY cameraChanged)
    Q_PROPERTY(QSizeF area READ area WRITE setArea NOTIFY areaChanged)
    Q_PROPERTY(velmora::ui::PictureRef picture READ picture NOTIFY pictureChanged)
    Q_PROPERTY(Showing showing READ showing NOTIFY pictureChanged)
    Q_PROPERTY(QRectF imageRect READ imageRect NOTIFY pictureChanged)
    Q_PROPERTY(bool hasFocusMark READ hasFocusMark NOTIFY focusMarkChanged)
    Q_PROPERTY(QPointF focusMark READ focusMark NOTIFY focusMarkChanged)

public:
    enum class Showing { Picture, Waiting, Off };
    Q_ENUM(Showing)
    static constexpr std::chrono::milliseconds kFocusMark{1200};

    explicit RemotePictureState(QObject* parent = nullptr);

    CameraController* camera() const { return m_camera; }
    void setCamera(CameraController* camera);
    MonitorEngine* engine() const { return m_engine; }
    void setEngine(MonitorEngine* engine);
    LiveViewFeed* feed() const { return m_camera ? &m_camera->liveView() : nullptr; }
    QSizeF area() const { return m_area; }
    void setArea(QSizeF area);
    // Times the focus mark; tests pass a loop whose clock they move.
    void setLoop(MainLoop* loop) { m_loop = loop ? loop : &m_qtLoop; }

    PictureRef picture() const;
    Showing showing() const;
    QRectF imageRect() const { return imageRect(m_area, picture()); }
    bool hasFocusMark() const { return m_focusMark.has_value(); }
    QPointF focusMark() const { return m_focusMark.value_or(QPointF()); }

    // The picture fitted (never cropped, also enlarged) and centred in the area; the whole area
    // without a picture.
    static QRectF imageRect(QSizeF area, const PictureRef& picture);

    // A click at a point of the area.
    Q_INVOKABLE void tap(QPointF point);

Q_SIGNALS:
    void cameraChanged();
    void engineChanged();
    void areaChanged();
    void pictureChanged();
    void focusMarkChanged();

private:
    CameraFollow m_camera;
    QPointer<MonitorEngine> m_engine;
    QMetaObject::Connection m_engineConnection;
    QSizeF m_area;
    std::optional<QPointF> m_focusMark;
    std::uint64_t m_marks = 0;  // each click's mark clears only itself
    QtMainLoop m_qtLoop{this};
    MainLoop* m_loop = &m_qtLoop;
};

}  // namespace velmora::ui
