import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Inspector

// A left and a right strength that move together while the right side has no value of its own
// (linked) and apart once it has one. The link button switches: unlinking starts the right side
// at the left value, linking drops the right value.
Column {
    id: root
    required property SelectionState selectionState
    required property Editing editing
    required property Rendering rendering
    property string title
    property string leftPath
    property string rightPath
    readonly property bool linked: right.value === undefined || right.value === null
    readonly property real leftValue: left.value ?? 0
    readonly property real rightValue: linked ? leftValue : right.value

    width: parent ? parent.width : 0
    spacing: 2

    SettingsBinding { id: left; selectionState: root.selectionState; editing: root.editing; rendering: root.rendering; path: root.leftPath }
    SettingsBinding { id: right; selectionState: root.selectionState; editing: root.editing; rendering: root.rendering; path: root.rightPath }

    Text {
        text: qsTranslate("Velmora", root.title)
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: 12
    }
    Row {
        width: parent.width
        spacing: 6
        StrengthSlider {
            objectName: "leftSide"
            width: Math.max(0, (parent.width - link.width - 12) / 2)
            title: QT_TRANSLATE_NOOP("Velmora", "Trái")
            value: root.leftValue
            onEdited: (v) => left.value = v
            onDragStarted: left.beginDrag()
            onDragEnded: left.endDrag()
        }
        AbstractButton {
            id: link
            objectName: "linkSides"
            y: parent.height - height
            implicitWidth: 24
            implicitHeight: 24
            hoverEnabled: true
            background: Rectangle {
                radius: 6
                color: root.linked ? Theme.withAlpha(Theme.accent, 0.3) : Theme.panelRaised
                Symbol {
                    anchors.centerIn: parent
                    symbol: root.linked ? "link" : "link.badge.plus"
                    size: 11
                }
            }
            onClicked: right.value = root.linked ? root.leftValue : null
            ToolTip.visible: hovered
            ToolTip.text: root.linked ? qsTr("Đang khoá hai bên — bấm để chỉnh riêng từng bên") : qsTr("Khoá hai bên cùng mức")
            ToolTip.delay: 700
        }
        StrengthSlider {
            objectName: "rightSide"
            width: Math.max(0, (parent.width - link.width - 12) / 2)
            title: QT_TRANSLATE_NOOP("Velmora", "Phải")
            value: root.rightValue
            onEdited: (v) => root.linked ? left.value = v : right.value = v
            onDragStarted: (root.linked ? left : right).beginDrag()
            onDragEnded: (root.linked ? left : right).endDrag()
        }
    }
}
