pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Basic
import Velmora.Inspector

// The crop module: aspect choices, quarter turns, straighten and flips, the perspective and
// transform sliders, and the reset of everything geometric.
Column {
    id: panel
    required property SelectionState selectionState
    required property Editing editing
    required property Rendering rendering
    required property EditOperations editOperations

    spacing: 10

    CropPanelState {
        id: cropState
        selectionState: panel.selectionState
        editing: panel.editing
        editOperations: panel.editOperations
    }
    // Quarter turns from the keyboard while the panel is on screen.
    Shortcut {
        sequence: "Ctrl+["
        onActivated: cropState.turn(-1)
    }
    Shortcut {
        sequence: "Ctrl+]"
        onActivated: cropState.turn(1)
    }

    component Hint: Text {
        width: parent ? parent.width : 0
        wrapMode: Text.WordWrap
        color: Theme.secondary
        font.family: Theme.fontFamily
        font.pixelSize: 10
    }

    InspectorSection {
        objectName: "aspectSection"
        width: panel.width
        title: QT_TRANSLATE_NOOP("Velmora", "Tỉ lệ khung")
        systemImage: "aspectratio"
        Column {
            width: parent ? parent.width : 0
            spacing: 8
            GridLayout {
                width: parent.width
                columns: 5
                columnSpacing: 6
                rowSpacing: 6
                Repeater {
                    model: cropState.aspects
                    delegate: AbstractButton {
                        id: choice
                        required property int index
                        required property string label
                        required property bool selected
                        objectName: "aspect_" + choice.label
                        Layout.fillWidth: true
                        Layout.minimumWidth: 10
                        Layout.preferredWidth: 10
                        implicitHeight: 28
                        background: Rectangle {
                            radius: 6
                            color: choice.selected ? Theme.withAlpha(Theme.accent, 0.35) : Theme.panelRaised
                        }
                        contentItem: Text {
                            text: choice.label
                            color: Theme.text
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            font.family: Theme.fontFamily
                            font.pixelSize: 11
                            font.weight: Font.Medium
                        }
                        onClicked: cropState.chooseAspect(choice.index)
                    }
                }
            }
            Hint { text: qsTr("Kéo các góc hoặc kéo khung trên ảnh để chọn vùng cắt.") }
        }
    }

    InspectorSection {
        objectName: "turnSection"
        width: panel.width
        title: QT_TRANSLATE_NOOP("Velmora", "Xoay & lật")
        systemImage: "rotate.right"
        Column {
            width: parent ? parent.width : 0
            spacing: 8
            Row {
                spacing: 8
                PillButton {
                    objectName: "turnLeft"
                    symbol: "rotate.left"
                    text: qsTr("Xoay trái")
                    onClicked: cropState.turn(-1)
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("Xoay ảnh 90° ngược chiều kim đồng hồ (%1)").arg(KeyNames.shortcut("Ctrl+["))
                    ToolTip.delay: 700
                }
                PillButton {
                    objectName: "turnRight"
                    symbol: "rotate.right"
                    text: qsTr("Xoay phải")
                    onClicked: cropState.turn(1)
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("Xoay ảnh 90° theo chiều kim đồng hồ (%1)").arg(KeyNames.shortcut("Ctrl+]"))
                    ToolTip.delay: 700
                }
            }
            BoundSlider {
                objectName: "angleSlider"
                selectionState: panel.selectionState
                editing: panel.editing
                rendering: panel.rendering
                path: "crop.angle"
                title: QT_TRANSLATE_NOOP("Velmora", "Góc xoay")
                format: function(v) { return (v >= 0 ? "+" : "") + v.toFixed(1) + "°" }
            }
            Row {
                spacing: 8
                PillButton {
                    objectName: "flipHorizontal"
                    symbol: "arrow.left.and.right.righttriangle.left.righttriangle.right"
                    text: qsTr("Lật ngang")
                    prominent: cropState.flipH
                    onClicked: cropState.toggleFlip(true)
                }
                PillButton {
                    objectName: "flipVertical"
                    symbol: "arrow.up.and.down.righttriangle.up.righttriangle.down"
                    text: qsTr("Lật dọc")
                    prominent: cropState.flipV
                    onClicked: cropState.toggleFlip(false)
                }
            }
            Hint {
                text: qsTr("Khi xoay, ảnh tự phóng vừa đủ để không lộ góc trống (tắt “Giới hạn cắt” ở mục Biến đổi để thấy cả ảnh).")
            }
        }
    }

    InspectorSection {
        objectName: "transformSection"
        width: panel.width
        title: QT_TRANSLATE_NOOP("Velmora", "Biến đổi")
        systemImage: "perspective"
        Column {
            width: parent ? parent.width : 0
            spacing: 8
            RowLayout {
                width: parent.width
                PillButton {
                    objectName: "autoLevel"
                    symbol: "level"
                    text: qsTr("Tự cân bằng")
                    onClicked: cropState.autoLevel()
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("Xoay cho đường chân trời nằm ngang")
                    ToolTip.delay: 700
                }
                Item { Layout.fillWidth: true }
                PillButton {
                    objectName: "resetTransform"
                    text: qsTr("Đặt lại")
                    enabled: cropState.hasTransform
                    onClicked: cropState.resetTransform()
                }
            }
            Hint {
                objectName: "levelNote"
                visible: text !== ""
                text: cropState.levelNote
            }
            BoundSlider { selectionState: panel.selectionState; editing: panel.editing; rendering: panel.rendering; path: "crop.vertical"; title: QT_TRANSLATE_NOOP("Velmora", "Dọc") }
            BoundSlider { selectionState: panel.selectionState; editing: panel.editing; rendering: panel.rendering; path: "crop.horizontal"; title: QT_TRANSLATE_NOOP("Velmora", "Ngang") }
            BoundSlider { selectionState: panel.selectionState; editing: panel.editing; rendering: panel.rendering; path: "crop.stretch"; title: QT_TRANSLATE_NOOP("Velmora", "Tỉ lệ (kéo dãn)") }
            BoundSlider {
                selectionState: panel.selectionState
                editing: panel.editing
                rendering: panel.rendering
                path: "crop.scale"
                title: QT_TRANSLATE_NOOP("Velmora", "Thu phóng")
                format: function(v) { return v.toFixed(0) + "%" }
            }
            BoundSlider { selectionState: panel.selectionState; editing: panel.editing; rendering: panel.rendering; path: "crop.offsetX"; title: QT_TRANSLATE_NOOP("Velmora", "Lệch X") }
            BoundSlider { selectionState: panel.selectionState; editing: panel.editing; rendering: panel.rendering; path: "crop.offsetY"; title: QT_TRANSLATE_NOOP("Velmora", "Lệch Y") }
            CheckBox {
                id: constrainBox
                objectName: "constrainCheck"
                text: qsTr("Giới hạn cắt (không lộ khoảng trống)")
                font.family: Theme.fontFamily
                font.pixelSize: 12
                checked: constrain.value ?? true
                onToggled: constrain.value = checked
                SettingsBinding {
                    id: constrain
                    selectionState: panel.selectionState
                    editing: panel.editing
                    rendering: panel.rendering
                    path: "crop.constrain"
                }
            }
            Hint {
                text: qsTr("Dọc / Ngang: dựng thẳng phối cảnh. Tỉ lệ: + kéo ngang, − kéo dọc (cao, thon hơn). Bỏ giới hạn cắt: phần trống hiện màu trắng.")
            }
        }
    }

    PillButton {
        objectName: "clearCrop"
        text: qsTr("Bỏ cắt, xoay & biến đổi")
        enabled: !cropState.isIdentity
        onClicked: cropState.clear()
    }
}
