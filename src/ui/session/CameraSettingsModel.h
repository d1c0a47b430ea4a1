#pragma once

#include "kit/CameraFollow.h"
#include "kit/RowsModel.h"
#include "tethering/CameraController.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QMetaObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace velmora::ui {

// One row of the camera settings section: a maker setting, or a standard PTP property.
struct CameraSettingRow {
    struct Choice {
        QString label;
        std::int64_t value = 0;
        bool current = false;
        friend bool operator==(const Choice&, const Choice&) = default;
    };
    bool maker = false;
    std::uint32_t code = 0;  // the maker setting's key, or the property code
    QString title;
    QString value;
    bool readOnly = false;
    bool canStep = false;         // maker rows only
    std::vector<Choice> choices;  // empty: the value is shown as text
    friend bool operator==(const CameraSettingRow&, const CameraSettingRow&) = default;
};

// The rows of the camera settings section, rebuilt whenever the hub announces a change: the
// maker's settings when its extension filled any, else the standard properties the camera
// described (never the battery), else none and a status text. Rows with the same codes change in
// place. Choices and steps go to the camera; the new values come back as a rebuild.
class CameraSettingsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::CameraController* camera READ camera WRITE setCamera NOTIFY cameraChanged)
    Q_PROPERTY(Kind kind READ kind NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(QString identity READ identity NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    Q_PROPERTY(bool statusIsWarning READ statusIsWarning NOTIFY changed)
    Q_PROPERTY(bool reportsDials READ reportsDials NOTIFY changed)
    Q_PROPERTY(bool pollSettings READ pollSettings WRITE setPollSettings NOTIFY changed)
    Q_PROPERTY(bool canRefresh READ canRefresh NOTIFY changed)

public:
    enum class Kind { Maker, Standard, Status };
    Q_ENUM(Kind)
    enum DataRole {
        CodeRole = Qt::UserRole + 1,
        MakerRole,
        TitleRole,
        ValueRole,
        ReadOnlyRole,
        CanStepRole,
        HasMenuRole,
        ChoicesRole,  // a RowsModel with roles label and current, in the camera's order
    };
    Q_ENUM(DataRole)

    explicit CameraSettingsModel(QObject* parent = nullptr);

    CameraController* camera() const { return m_camera; }
    void setCamera(CameraController* camera);
    const std::vector<CameraSettingRow>& rows() const { return m_rows; }
    int count() const { return int(m_rows.size()); }
    Kind kind() const;
    // "manufacturer model"; empty before the device information arrives.
    QString identity() const;
    QString statusText() const;
    bool statusIsWarning() const;
    // A Canon EOS camera reports its dials by itself: no polling switch.
    bool reportsDials() const { return m_camera && m_camera->isCanonEOS(); }
    bool pollSettings() const { return m_camera && m_camera->pollSettings(); }
    void setPollSettings(bool on);
    bool canRefresh() const { return m_camera && m_camera->sessionOpen(); }

    Q_INVOKABLE void refresh();
    // Sends choice `index` of row `row`, or steps a maker row; nothing for rows or choices that are not there.
    Q_INVOKABLE void choose(int row, int index);
    Q_INVOKABLE void step(int row, int by);

    static std::vector<CameraSettingRow> build(const CameraController& camera);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void cameraChanged();
    void changed();

private:
    void rebuild();
    // The choices of the row with this maker flag and code; kept while a menu may still show them.
    RowsModel& choicesOf(bool maker, std::uint32_t code);

    CameraFollow m_camera;
    std::vector<CameraSettingRow> m_rows;
    std::map<std::pair<bool, std::uint32_t>, std::unique_ptr<RowsModel>> m_choices;
};

}  // namespace velmora::ui
