pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Camera
import Velmora.Session

// The camera tab's advanced group for troubleshooting: the capture method, the camera's device
// information, probing, one raw PTP operation, and the tether log to show, copy and clear.
AdvancedCard {
    id: section
    objectName: "diagnosticsSection"
    required property CameraController camera
    // View state, fresh each time the section is made.
    property string opcode: "0x9404"
    property string params: "0x03000011"
    property bool showLog: false

    function size(points) { return Theme.ui(points, section.roomy); }
    function copyLog() { diagnostics.copyLog(); }

    DiagnosticsState {
        id: diagnostics
        objectName: "diagnosticsState"
        camera: section.camera
    }
    TetherLogModel {
        id: log
        camera: section.camera
    }

    AdvancedGroup {
        objectName: "diagnosticsGroup"
        width: parent ? parent.width : 0
        title: QT_TRANSLATE_NOOP("Velmora", "Nâng cao")
        summary: QT_TRANSLATE_NOOP("Velmora", "Cách chụp, kiểm tra kết nối, nhật ký")
        defaultsKey: "advanced.sessionPanel.camera"

        ColumnLayout {
            width: parent ? parent.width : 0
            spacing: 8

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Text {
                    text: qsTr("Cách chụp")
                    textFormat: Text.PlainText
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: section.size(11)
                }
                ComboBox {
                    objectName: "diagnosticsCaptureMethod"
                    Layout.fillWidth: true
                    model: diagnostics.captureMethods
                    currentIndex: diagnostics.captureMethod
                    font.pixelSize: section.size(11)
                    onActivated: (index) => diagnostics.captureMethod = index
                }
            }

            Text {
                objectName: "diagnosticsInfoLine"
                Layout.fillWidth: true
                visible: diagnostics.infoLine !== ""
                text: diagnostics.infoLine
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: Theme.secondary
                font.family: Theme.fontFamily
                font.pixelSize: section.size(10.5)
            }

            Flow {
                Layout.fillWidth: true
                spacing: 6
                PillButton {
                    objectName: "diagnosticsReadInfo"
                    enabled: diagnostics.sessionOpen
                    text: qsTr("Đọc thông tin máy")
                    onClicked: diagnostics.readDeviceInfo()
                }
                PillButton {
                    id: probeButton
                    objectName: "diagnosticsProbe"
                    enabled: diagnostics.canProbe
                    text: qsTr("Dò thuộc tính")
                    onClicked: diagnostics.probe()
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("Thử toàn bộ mã thuộc tính Panasonic và ghi vào nhật ký")
                    ToolTip.delay: 700
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 6
                TextField {
                    objectName: "diagnosticsOpcode"
                    Layout.preferredWidth: 70
                    placeholderText: "Opcode"
                    text: section.opcode
                    font.family: Theme.monoFontFamily
                    font.pixelSize: section.size(11)
                    onTextEdited: section.opcode = text
                }
                TextField {
                    objectName: "diagnosticsParams"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Tham số")
                    text: section.params
                    font.family: Theme.monoFontFamily
                    font.pixelSize: section.size(11)
                    onTextEdited: section.params = text
                }
            }

            PillButton {
                objectName: "diagnosticsSend"
                enabled: diagnostics.sessionOpen
                text: qsTr("Gửi lệnh PTP")
                onClicked: diagnostics.send(section.opcode, section.params)
            }

            Rectangle {
                objectName: "diagnosticsConfirm"
                visible: diagnostics.pendingOperation !== ""
                Layout.fillWidth: true
                implicitHeight: confirmColumn.implicitHeight + 16
                radius: 6
                color: Qt.rgba(Theme.warning.r, Theme.warning.g, Theme.warning.b, 0.15)
                border.width: 1
                border.color: Theme.warning
                ColumnLayout {
                    id: confirmColumn
                    x: 8
                    y: 8
                    width: parent.width - 16
                    spacing: 6
                    Text {
                        objectName: "diagnosticsConfirmText"
                        Layout.fillWidth: true
                        text: qsTr("Lệnh %1 có thể xoá ảnh hoặc đặt lại máy ảnh. Vẫn gửi?")
                              .arg(diagnostics.pendingOperation)
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: section.size(10.5)
                    }
                    RowLayout {
                        spacing: 6
                        PillButton {
                            objectName: "diagnosticsConfirmSend"
                            destructive: true
                            text: qsTr("Vẫn gửi")
                            onClicked: diagnostics.confirmSend()
                        }
                        PillButton {
                            objectName: "diagnosticsConfirmCancel"
                            text: qsTr("Huỷ")
                            onClicked: diagnostics.cancelSend()
                        }
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 6
                PillButton {
                    objectName: "diagnosticsLogToggle"
                    text: section.showLog ? qsTr("Ẩn nhật ký") : qsTr("Xem nhật ký (%1)").arg(log.count)
                    onClicked: section.showLog = !section.showLog
                }
                Item { Layout.fillWidth: true }
                PillButton {
                    objectName: "diagnosticsCopyLog"
                    text: qsTr("Sao chép")
                    onClicked: section.copyLog()
                }
                PillButton {
                    objectName: "diagnosticsClearLog"
                    text: qsTr("Xóa")
                    onClicked: diagnostics.clearLog()
                }
            }

            ListView {
                objectName: "diagnosticsLog"
                visible: section.showLog
                Layout.fillWidth: true
                Layout.preferredHeight: 220
                clip: true
                spacing: 2
                model: log
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                delegate: TextEdit {
                    required property string line
                    required property bool isError
                    width: ListView.view.width
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.WrapAnywhere
                    textFormat: TextEdit.PlainText
                    text: line
                    color: isError ? Theme.warning : Theme.secondary
                    font.family: Theme.monoFontFamily
                    font.pixelSize: section.size(10)
                }
            }
        }
    }
}
