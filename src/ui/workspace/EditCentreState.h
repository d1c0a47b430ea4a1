#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace velmora::ui {

// The edit centre's own choices: which tool panel floats over the canvas ("editToolOpen") and
// where the filmstrip goes, remembered apart for a wide centre ("filmstripPlacement") and a tall
// one ("filmstripSidePortrait"). A square centre counts as wide.
class EditCentreState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString toolName READ toolName NOTIFY toolChanged)
    Q_PROPERTY(bool historyOpen READ historyOpen NOTIFY toolChanged)
    Q_PROPERTY(bool tall READ tall NOTIFY placementChanged)
    // "bottom" or "left": the placement in force for the present shape.
    Q_PROPERTY(QString placement READ placement NOTIFY placementChanged)
    Q_PROPERTY(QString placementTitle READ placementTitle NOTIFY placementChanged)

public:
    static constexpr const char* kToolKey = "editToolOpen";
    static constexpr const char* kWideKey = "filmstripPlacement";
    static constexpr const char* kTallKey = "filmstripSidePortrait";
    static constexpr const char* kHistoryTool = "history";

    explicit EditCentreState(QObject* parent = nullptr);

    QString toolName() const { return m_toolName; }
    bool historyOpen() const { return m_toolName == QLatin1String(kHistoryTool); }
    bool tall() const { return m_tall; }
    QString placement() const;
    static QString placementTitle(const QString& placement);
    QString placementTitle() const { return placementTitle(placement()); }

    // The centre's size; its shape picks the stored placement.
    Q_INVOKABLE void setSize(double width, double height);
    // Stores the other placement for the present shape only.
    Q_INVOKABLE void togglePlacement();
    // Opens the tool, or closes it when it is the open one.
    Q_INVOKABLE void toggleTool(const QString& name);
    Q_INVOKABLE void closeTool();

Q_SIGNALS:
    void toolChanged();
    void placementChanged();

private:
    void setToolName(const QString& name);

    QString m_toolName;
    bool m_tall = false;
};

}  // namespace velmora::ui
