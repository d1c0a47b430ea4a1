import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Velmora.Kit

// The reset button of an inspector section header. `title` is the section's translation key.
T.AbstractButton {
    id: root
    property string title
    property SectionReset section

    readonly property bool changed: section ? section.changed : false
    readonly property int targetCount: section ? section.targetCount : 0
    readonly property string toolTipText: targetCount < 2
        ? qsTr("Đặt lại “%1”").arg(qsTranslate("Velmora", title))
        : qsTr("Đặt lại “%1” cho %n ảnh đang chọn", "", targetCount).arg(qsTranslate("Velmora", title))

    enabled: changed || targetCount >= 2
    hoverEnabled: true
    implicitWidth: 24
    implicitHeight: 20

    contentItem: Item {}
    background: Rectangle {
        radius: 5
        color: root.changed ? Theme.withAlpha(Theme.accent, 0.25) : "transparent"
        Symbol {
            anchors.centerIn: parent
            symbol: "arrow.counterclockwise"
            size: 11
            weight: Font.DemiBold
            color: root.changed ? Theme.accent : Theme.withAlpha(Theme.secondary, 0.5)
        }
    }
    onClicked: if (section) section.requested(title)

    ToolTip.visible: hovered
    ToolTip.text: toolTipText
    ToolTip.delay: 700
}
