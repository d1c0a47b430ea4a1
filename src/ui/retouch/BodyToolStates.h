#pragma once

#include "edit/Creative.h"
#include "kit/RowsModel.h"
#include "retouch/RetouchToolState.h"

#include <QString>
#include <QVariantList>

#include <optional>

namespace velmora::ui {

// The liquify panel: the tool of the next stroke, its size (shown ×1000), pressure and density
// (×100), and the count of strokes with the removal of the last one or of all.
class LiquifyControlsState : public velmora::ui::RetouchToolState {
    Q_OBJECT
    QML_ELEMENT
    // The tools in the order of the liquify modes: roles toolTitle, toolIcon and selected.
    Q_PROPERTY(velmora::ui::RowsModel* tools READ toolRows CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(double size READ size NOTIFY changed)
    Q_PROPERTY(double pressure READ pressure NOTIFY changed)
    Q_PROPERTY(double density READ density NOTIFY changed)

public:
    explicit LiquifyControlsState(QObject* parent = nullptr);

    // Each tool: {title, icon, selected}.
    QVariantList tools() const;
    RowsModel* toolRows() { return &m_tools; }
    int count() const { return int(manual().liquify.size()); }
    double size() const;
    double pressure() const;
    double density() const;

    Q_INVOKABLE void pickTool(int index);
    Q_INVOKABLE void setSize(double shown);
    Q_INVOKABLE void setPressure(double shown);
    Q_INVOKABLE void setDensity(double shown);
    Q_INVOKABLE void removeLast();
    Q_INVOKABLE void removeAll();

private:
    RowsModel m_tools{{{"toolTitle", "title"}, {"toolIcon", "icon"}, "selected"}, QStringLiteral("title"), this};
};

// The slim or zoom tool's panel: the strength of the selected area (stored −1…1, shown ×100),
// the count of areas and their adding and removal.
class BodyAreaControlsState : public velmora::ui::RetouchToolState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool zoom READ zoom WRITE setZoom NOTIFY changed)  // zoom circles, else slim bands
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY changed)  // names an area of the photo
    Q_PROPERTY(bool anySelected READ anySelected NOTIFY changed)    // any id at all
    Q_PROPERTY(double amount READ amount NOTIFY changed)

public:
    using RetouchToolState::RetouchToolState;

    bool zoom() const { return m_zoom; }
    void setZoom(bool zoom);
    int count() const;
    bool hasSelection() const;
    bool anySelected() const { return selectedID().has_value(); }
    double amount() const;

    Q_INVOKABLE void setAmount(double shown);
    Q_INVOKABLE void add();
    Q_INVOKABLE void removeSelected();
    Q_INVOKABLE void removeAll();

private:
    std::optional<Uuid> selectedID() const;

    bool m_zoom = false;
};

// The height tool's panel: the stretch (stored −1…1, shown ×100), the keep-face switch and the
// reset. Writes store the band the overlay shows together with the changed value.
class HeightControlsState : public velmora::ui::RetouchToolState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double amount READ amount NOTIFY changed)
    Q_PROPERTY(bool keepFace READ keepFace NOTIFY changed)
    Q_PROPERTY(bool canReset READ canReset NOTIFY changed)

public:
    using RetouchToolState::RetouchToolState;

    double amount() const { return manual().height.amount * 100; }
    bool keepFace() const { return manual().height.keepFace || manual().height.lockHead; }
    bool canReset() const { return manual().height != HeightStretch{}; }

    Q_INVOKABLE void setAmount(double shown);
    Q_INVOKABLE void setKeepFace(bool on);
    Q_INVOKABLE void reset();

private:
    void store(const std::function<void(HeightStretch&)>& change);
};

// The body panel's mode and manual tool: {value, title, icon} pills of the tools in the body
// order (height, slim, zoom, liquify) and which controls show under them.
class BodyPanelState : public velmora::ui::RetouchToolState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool manualMode READ manualMode NOTIFY changed)
    Q_PROPERTY(QVariantList tools READ tools CONSTANT)
    Q_PROPERTY(QString tool READ tool NOTIFY changed)
    // "height", "zoom", "liquify" or "slim" (also for the heal tool).
    Q_PROPERTY(QString controls READ controls NOTIFY changed)

public:
    using RetouchToolState::RetouchToolState;

    bool manualMode() const { return editTools() && editTools()->bodyManual(); }
    QVariantList tools() const;
    QString tool() const;
    QString controls() const;

    Q_INVOKABLE void setManualMode(bool on);
    Q_INVOKABLE void pickTool(const QString& tool);
};

}  // namespace velmora::ui
