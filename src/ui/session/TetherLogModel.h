/*
 * Declares a flat list model whose rows come from its own copy of the camera log. The private
 * follow step brings that copy up to date and announces the difference to views.
 */
#pragma once

#include "kit/CameraFollow.h"
#include "tethering/CameraController.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QMetaObject>
#include <QPointer>

namespace velmora::ui {

// The tether log as a list, oldest first, following the hub's log as lines arrive or it is cleared.
class TetherLogModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::CameraController* camera READ camera WRITE setCamera NOTIFY cameraChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // Starts above Qt::UserRole to keep clear of Qt's built-in roles.
    enum DataRole { TextRole = Qt::UserRole + 1, IsErrorRole };
    Q_ENUM(DataRole)

    explicit TetherLogModel(QObject* parent = nullptr);

    CameraController* camera() const { return m_camera; }
    void setCamera(CameraController* camera);
    // Counts the copied lines, so it matches the rows announced to views even if the log has
    // already moved on.
    int count() const { return int(m_lines.size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void cameraChanged();
    void countChanged();

private:
    void follow();

    CameraFollow m_camera;
    // Must change only between the model's begin and end calls, or views lose track of their rows.
    std::vector<CameraController::LogLine> m_lines;
};

}  // namespace velmora::ui
