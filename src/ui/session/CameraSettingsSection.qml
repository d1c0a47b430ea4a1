pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Camera
import Velmora.Session

// The tethered camera's exposure settings: the maker's rows (with steps and the polling switch),
// else the standard PTP rows, else a status text. Every change is a call on the camera hub.
InspectorSection {
    id: section
    objectName: "cameraSettingsSection"
    required property CameraController camera

    title: QT_TRANSLATE_NOOP("Velmora", "Cài đặt camera")
    systemImage: "slider.horizontal.3"
    trailing: Component {
        Item {
            objectName: "cameraSettingsRefresh"
            implicitWidth: 22
            implicitHeight: 22
            enabled: settings.canRefresh
            opacity: enabled ? 1 : 0.35
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Đọc lại thông số từ máy")
            Symbol {
                anchors.centerIn: parent
                symbol: "arrow.clockwise"
                size: section.roomy ? 16 : 12
                color: Theme.secondary
            }
            HoverHandler { id: refreshHover }
            TapHandler { onTapped: settings.refresh() }
            ToolTip.visible: refreshHover.hovered
            ToolTip.text: qsTr("Đọc lại thông số từ máy")
            ToolTip.delay: 700
        }
    }

    function size(points) { return Theme.ui(points, section.roomy); }

    CameraSettingsModel {
        id: settings
        objectName: "cameraSettingsModel"
        camera: section.camera
    }

    ColumnLayout {
        width: parent ? parent.width : 0
        spacing: 6

        Text {
            objectName: "cameraSettingsIdentity"
            Layout.fillWidth: true
            visible: settings.kind === CameraSettingsModel.Maker
            text: settings.identity
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.secondary
            font.family: Theme.fontFamily
            font.pixelSize: section.size(11)
            font.weight: Font.DemiBold
        }

        Repeater {
            model: settings
            delegate: RowLayout {
                id: row
                required property int index
                required property string code
                required property bool maker
                required property string title
                required property string value
                required property bool readOnly
                required property bool canStep
                required property bool hasMenu
                required property RowsModel choices
                objectName: "cameraSettingRow_" + code
                Layout.fillWidth: true
                spacing: 6

                component StepButton: Item {
                    id: stepButton
                    required property string symbol
                    required property int by
                    objectName: "cameraSettingStep" + (by < 0 ? "Minus" : "Plus") + "_" + row.code
                    enabled: row.canStep
                    implicitWidth: section.roomy ? 40 : 18
                    implicitHeight: section.roomy ? 40 : 22
                    opacity: enabled ? 1 : 0.35
                    Symbol {
                        anchors.centerIn: parent
                        symbol: stepButton.symbol
                        size: section.roomy ? 16 : 11
                        color: Theme.text
                    }
                    TapHandler { onTapped: settings.step(row.index, stepButton.by) }
                }

                Text {
                    Layout.preferredWidth: section.roomy ? 112 : 92
                    text: row.title
                    textFormat: Text.PlainText
                    color: row.readOnly ? Theme.secondary : Theme.text
                    elide: Text.ElideRight
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: font.pixelSize * 0.8
                    font.family: Theme.fontFamily
                    font.pixelSize: section.size(11.5)
                }
                Rectangle {
                    objectName: "cameraSettingValue_" + row.code
                    readonly property string text: row.value
                    Layout.fillWidth: true
                    implicitHeight: section.roomy ? 40 : 24
                    radius: 5
                    color: row.hasMenu ? Theme.panelRaised
                                       : Qt.rgba(Theme.canvas.r, Theme.canvas.g, Theme.canvas.b, 0.6)
                    Text {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.leftMargin: 8
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.value
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: row.readOnly ? Theme.secondary : Theme.text
                        font.family: Theme.monoFontFamily
                        font.pixelSize: section.size(12)
                        font.weight: Font.Medium
                    }
                    TapHandler {
                        enabled: row.hasMenu
                        onTapped: menu.popup()
                    }
                    Menu {
                        id: menu
                        objectName: "cameraSettingMenu_" + row.code
                        Repeater {
                            model: row.choices
                            delegate: MenuItem {
                                id: choice
                                required property int index
                                required property string label
                                required property bool current
                                objectName: "cameraSettingChoice_" + row.code + "_" + choice.index
                                text: choice.label
                                indicator: Symbol {
                                    x: 8
                                    anchors.verticalCenter: parent.verticalCenter
                                    visible: choice.current
                                    symbol: "checkmark"
                                    color: Theme.text
                                }
                                leftPadding: 28
                                onTriggered: settings.choose(row.index, choice.index)
                            }
                        }
                    }
                }
                StepButton { visible: row.maker; symbol: "minus"; by: -1 }
                StepButton { visible: row.maker; symbol: "plus"; by: 1 }
            }
        }

        Text {
            objectName: "cameraSettingsCanonNote"
            Layout.fillWidth: true
            visible: settings.kind === CameraSettingsModel.Maker && settings.reportsDials
            text: qsTr("Máy Canon tự báo khi bạn xoay núm trên máy.")
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: Theme.secondary
            font.family: Theme.fontFamily
            font.pixelSize: section.size(10.5)
        }
        RowLayout {
            visible: settings.kind === CameraSettingsModel.Maker && !settings.reportsDials
            Layout.fillWidth: true
            spacing: 6
            Switch {
                objectName: "cameraSettingsPolling"
                checked: settings.pollSettings
                scale: section.roomy ? 1 : 0.7
                Layout.preferredWidth: implicitWidth * scale
                Layout.preferredHeight: implicitHeight * scale
                Accessible.name: pollingLabel.text
                onToggled: settings.pollSettings = checked
            }
            Text {
                id: pollingLabel
                Layout.fillWidth: true
                text: qsTr("Tự cập nhật khi xoay núm trên máy")
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: section.size(10.5)
            }
        }
        Text {
            objectName: "cameraSettingsStatus"
            Layout.fillWidth: true
            visible: settings.kind === CameraSettingsModel.Status
            text: settings.statusText
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: settings.statusIsWarning ? Theme.warning : Theme.secondary
            font.family: Theme.fontFamily
            font.pixelSize: section.size(10.5)
        }
    }
}
