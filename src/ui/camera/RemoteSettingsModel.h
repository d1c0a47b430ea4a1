#pragma once

#include "camera/RemoteSettingRow.h"
#include "kit/CameraFollow.h"
#include "tethering/CameraController.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QMetaObject>
#include <QPointer>

#include <vector>

namespace velmora::ui {

// The connected camera's settings as one list, rebuilt whenever the hub announces a change: the
// Panasonic remote's settings while live view runs over Wi-Fi, else the maker's remote settings of
// the PTP session. Rows are keyed by id: a rebuild with the same ids changes rows in place, so a
// view's open setting stays open. Options and steps go to the camera through a weak pointer.
class RemoteSettingsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::CameraController* camera READ camera WRITE setCamera NOTIFY cameraChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum DataRole {
        SettingIdRole = Qt::UserRole + 1,
        TitleRole,
        ValueRole,
        CameraTextRole,
        RoleRole,  // the row's RemoteSettingRow.Role
        CanStepRole,
        HasOptionsRole,
        EnabledRole,  // options or a step
    };
    Q_ENUM(DataRole)

    explicit RemoteSettingsModel(QObject* parent = nullptr);

    CameraController* camera() const { return m_camera; }
    void setCamera(CameraController* camera);
    int count() const { return int(m_rows.size()); }
    const std::vector<RemoteSettingRow>& rows() const { return m_rows; }
    // The row with this id; null when there is none.
    const RemoteSettingRow* row(const std::string& id) const;
    Q_INVOKABLE int indexOf(const QString& id) const;

    // Asks the camera to take option `index` of a setting, or to step it; nothing for an unknown
    // setting or option, or once the hub is gone. The new value comes back as a rebuild.
    Q_INVOKABLE void apply(const QString& id, int index);
    Q_INVOKABLE void step(const QString& id, int by);

    // The rows as the hub has them now.
    static std::vector<RemoteSettingRow> build(const CameraController& camera);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void cameraChanged();
    void countChanged();
    // After every rebuild, also one that changed no row.
    void rebuilt();

private:
    void rebuild();

    CameraFollow m_camera;
    std::vector<RemoteSettingRow> m_rows;
};

}  // namespace velmora::ui
