#pragma once

#include "camera/RemoteSettingsModel.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QPointer>

namespace velmora::ui {

// The values of one setting of the remote settings model, as the value strip shows them: a label,
// whether it is the camera's value and whether it marks the zero of the exposure scale. Follows the
// model's rebuilds by the setting's id.
class RemoteSettingOptions : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::ui::RemoteSettingsModel* settings READ settings WRITE setSettings NOTIFY settingsChanged)
    Q_PROPERTY(QString settingId READ settingId WRITE setSettingId NOTIFY settingIdChanged)
    Q_PROPERTY(bool exists READ exists NOTIFY changed)
    Q_PROPERTY(QString value READ value NOTIFY changed)
    Q_PROPERTY(bool canStep READ canStep NOTIFY changed)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY changed)  // -1: none is current
    Q_PROPERTY(int count READ count NOTIFY changed)

public:
    enum DataRole { LabelRole = Qt::UserRole + 1, CurrentRole, ZeroMarkRole };
    Q_ENUM(DataRole)

    explicit RemoteSettingOptions(QObject* parent = nullptr);

    RemoteSettingsModel* settings() const { return m_settings; }
    void setSettings(RemoteSettingsModel* settings);
    QString settingId() const { return m_settingId; }
    void setSettingId(const QString& id);

    bool exists() const { return m_row.has_value(); }
    QString value() const { return m_row ? QString::fromStdString(m_row->value) : QString(); }
    bool canStep() const { return m_row && m_row->canStep; }
    int currentIndex() const;
    int count() const { return m_row ? int(m_row->options.size()) : 0; }

    Q_INVOKABLE void apply(int index);
    Q_INVOKABLE void step(int by);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void settingsChanged();
    void settingIdChanged();
    void changed();
    // The camera's value changed since the strip first showed it.
    void valueMoved();

private:
    void follow();

    QPointer<RemoteSettingsModel> m_settings;
    QMetaObject::Connection m_rebuilt;
    QString m_settingId;
    std::optional<RemoteSettingRow> m_row;
};

}  // namespace velmora::ui
