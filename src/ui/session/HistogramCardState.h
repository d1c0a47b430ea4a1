#pragma once

#include "kit/CameraFollow.h"
#include "kit/RowsModel.h"
#include "kit/SelectedPhotoView.h"
#include "tethering/CameraController.h"

#include <QtQml/qqmlregistration.h>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QStringList>

namespace velmora::ui {

// What the histogram card's summary line says: "Live view" while the camera streams, else the
// current photo's capture facts, else nothing (the view says "Chưa có ảnh"); and whether the
// current photo is a RAW file. `liveFeed` is the feed the chart draws, none while live view is off.
class HistogramCardState : public velmora::ui::SelectedPhotoView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::CameraController* camera READ camera WRITE setCamera NOTIFY cameraChanged)
    Q_PROPERTY(bool live READ live NOTIFY changed)
    // Role fact.
    Q_PROPERTY(velmora::ui::RowsModel* facts READ factRows CONSTANT)
    Q_PROPERTY(bool raw READ raw NOTIFY changed)
    Q_PROPERTY(velmora::LiveViewFeed* liveFeed READ liveFeed NOTIFY changed)

public:
    explicit HistogramCardState(QObject* parent = nullptr);

    CameraController* camera() const { return m_camera; }
    void setCamera(CameraController* camera);

    bool live() const;
    QStringList facts() const;
    RowsModel* factRows() { return &m_facts; }
    bool raw() const;
    LiveViewFeed* liveFeed() const { return live() ? &m_camera->liveView() : nullptr; }

Q_SIGNALS:
    void cameraChanged();
    void changed();

private:
    void currentPhotoChanged() override;

    CameraFollow m_camera;
    RowsModel m_facts{{"fact"}, QStringLiteral("place"), this};
};

}  // namespace velmora::ui
