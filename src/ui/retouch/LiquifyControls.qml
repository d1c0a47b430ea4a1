pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Inspector
import Velmora.Retouch

// The liquify panel: the seven tools, the next stroke's size, pressure and density, and the
// strokes' count and removal.
InspectorSection {
    id: panel
    objectName: "liquifyControls"
    required property SelectionState selectionState
    required property EditToolState editTools
    required property Editing editing
    title: QT_TRANSLATE_NOOP("Velmora", "Méo hình")
    systemImage: "hand.draw"

    // A tool's symbol over its name, centred.
    component ToolFace: Item {
        id: face
        property string icon
        property string title
        implicitHeight: column.implicitHeight
        Column {
            id: column
            anchors.centerIn: parent
            spacing: 3
            Symbol {
                anchors.horizontalCenter: parent.horizontalCenter
                symbol: face.icon
                size: 15
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: face.title
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 10
            }
        }
    }

    LiquifyControlsState {
        id: liquify
        objectName: "liquifyState"
        selectionState: panel.selectionState
        editTools: panel.editTools
        editing: panel.editing
    }

    Column {
        width: parent ? parent.width : 0
        spacing: 8
        Hint { key: QT_TRANSLATE_NOOP("Velmora", "Kéo trên ảnh để bóp eo, gọn tay, chỉnh dáng. “Đẩy”: phần ảnh dưới cọ đi theo tay. Phình, thu, xoáy, làm mượt: giữ chuột tại chỗ để tác dụng tiếp. Dùng cọ lớn và kéo nhẹ nhiều lần để đường cong mượt.") }
        GridLayout {
            width: parent.width
            columns: 4
            columnSpacing: 6
            rowSpacing: 6
            Repeater {
                model: liquify.tools
                delegate: AbstractButton {
                    id: toolButton
                    required property string toolTitle
                    required property string toolIcon
                    required property bool selected
                    required property int index
                    objectName: "liquifyTool" + toolButton.index
                    Layout.fillWidth: true
                    Layout.minimumWidth: 10
                    implicitHeight: contentItem.implicitHeight + 14
                    background: Rectangle {
                        radius: 7
                        color: toolButton.selected ? Theme.withAlpha(Theme.accent, 0.3) : Theme.panelRaised
                    }
                    contentItem: ToolFace {
                        icon: toolButton.toolIcon
                        title: toolButton.toolTitle
                    }
                    onClicked: liquify.pickTool(toolButton.index)
                }
            }
        }
        ProSlider {
            objectName: "liquifySize"
            width: parent.width
            title: QT_TRANSLATE_NOOP("Velmora", "Cỡ cọ")
            from: 1; to: 300; defaultValue: 80
            value: liquify.size
            onEdited: (v) => liquify.setSize(v)
        }
        ProSlider {
            objectName: "liquifyPressure"
            width: parent.width
            title: QT_TRANSLATE_NOOP("Velmora", "Lực")
            from: 5; to: 100; defaultValue: 50
            value: liquify.pressure
            onEdited: (v) => liquify.setPressure(v)
        }
        ProSlider {
            objectName: "liquifyDensity"
            width: parent.width
            title: QT_TRANSLATE_NOOP("Velmora", "Mật độ")
            from: 0; to: 100; defaultValue: 50
            value: liquify.density
            onEdited: (v) => liquify.setDensity(v)
        }
        CountRow {
            objectName: "liquifyCount"
            count: liquify.count
            label: qsTr("%n nét", "", liquify.count)
            PillButton {
                objectName: "liquifyRemoveLast"
                text: qsTr("Bỏ nét cuối")
                enabled: liquify.count > 0
                onClicked: liquify.removeLast()
            }
            PillButton {
                objectName: "liquifyRemoveAll"
                text: qsTr("Xoá hết")
                enabled: liquify.count > 0
                onClicked: liquify.removeAll()
            }
        }
    }
}
