pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Camera
import Velmora.Session

// The camera's connection and, while a session is open, its exposure readouts, the self-timer,
// auto-import and the capture button; without a session, how to connect and the Wi-Fi box.
InspectorSection {
    id: card
    objectName: "cameraInfoCard"
    required property CameraController camera
    property CameraFinderFactory finders: null
    readonly property string captureHelp:
        qsTr("Chụp (%1) — bấm nút chụp trên máy cũng được").arg(KeyNames.shortcut("Ctrl+Return"))

    title: QT_TRANSLATE_NOOP("Velmora", "Thông tin máy ảnh")
    systemImage: "camera"

    function size(points) { return Theme.ui(points, card.roomy); }
    function faded(color, alpha) { return Qt.rgba(color.r, color.g, color.b, alpha); }

    CameraInfoState {
        id: info
        camera: card.camera
    }

    component Big: Text {
        textFormat: Text.PlainText
        color: Theme.text
        font.family: Theme.monoFontFamily
        font.pixelSize: card.size(22)
        font.weight: Font.DemiBold
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: font.pixelSize * 0.6
        maximumLineCount: 1
        elide: Text.ElideRight
    }

    component Labelled: RowLayout {
        id: labelled
        property string symbol
        property string text
        spacing: 5
        Symbol {
            symbol: labelled.symbol
            size: card.size(11)
            color: Theme.text
        }
        Text {
            Layout.fillWidth: true
            text: labelled.text
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: card.size(11)
            font.weight: Font.DemiBold
        }
    }

    ColumnLayout {
        width: parent ? parent.width : 0
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            Rectangle {
                objectName: "cameraStatusDot"
                implicitWidth: 8
                implicitHeight: 8
                radius: 4
                color: info.tone === CameraInfoState.Success ? Theme.success
                       : info.tone === CameraInfoState.Warning ? Theme.warning
                       : info.tone === CameraInfoState.Orange ? "orange" : "gray"
            }
            Text {
                objectName: "cameraInfoName"
                Layout.fillWidth: !info.sessionOpen
                text: info.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: card.size(12.5)
                font.weight: Font.DemiBold
            }
            Symbol {
                objectName: "cameraInfoWiFi"
                visible: info.overWiFi
                symbol: "wifi"
                size: card.size(11)
                color: Theme.success
            }
            Item { Layout.fillWidth: info.sessionOpen }
            Text {
                objectName: "cameraDisconnect"
                visible: info.sessionOpen
                text: qsTr("Ngắt kết nối")
                textFormat: Text.PlainText
                color: Theme.accent
                font.family: Theme.fontFamily
                font.pixelSize: card.size(11)
                Accessible.role: Accessible.Button
                Accessible.name: text
                TapHandler { onTapped: info.disconnectCamera() }
            }
        }

        Text {
            objectName: "cameraConnectionHint"
            Layout.fillWidth: true
            visible: info.hint !== ""
            text: info.hint
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: Theme.warning
            font.family: Theme.fontFamily
            font.pixelSize: card.size(10.5)
        }

        Rectangle {
            objectName: "cameraReadouts"
            visible: info.sessionOpen
            Layout.fillWidth: true
            implicitHeight: readouts.implicitHeight + 20
            radius: 8
            color: card.faded(Theme.canvas, 0.6)
            ColumnLayout {
                id: readouts
                x: 10
                y: 10
                width: parent.width - 20
                spacing: 10
                RowLayout {
                    Layout.fillWidth: true
                    Text {
                        objectName: "cameraMode"
                        text: info.mode
                        textFormat: Text.PlainText
                        color: Theme.secondary
                        font.family: Theme.fontFamily
                        font.pixelSize: card.size(22)
                        font.weight: Font.Bold
                    }
                    Item { Layout.fillWidth: true }
                    Text {
                        objectName: "cameraBattery"
                        visible: info.battery !== ""
                        text: info.battery
                        textFormat: Text.PlainText
                        color: Theme.text
                        font.family: Theme.monoFontFamily
                        font.pixelSize: card.size(12)
                    }
                    Symbol {
                        visible: info.battery !== ""
                        symbol: "battery.75percent"
                        size: card.size(13)
                        color: Theme.text
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    Big { objectName: "cameraShutter"; text: info.shutter; Layout.maximumWidth: readouts.width / 3 }
                    Item { Layout.fillWidth: true }
                    Big { objectName: "cameraAperture"; text: info.aperture; Layout.maximumWidth: readouts.width / 3 }
                    Item { Layout.fillWidth: true }
                    RowLayout {
                        spacing: 2
                        Text {
                            Layout.alignment: Qt.AlignBaseline
                            text: "ISO"
                            textFormat: Text.PlainText
                            color: Theme.text
                            font.family: Theme.fontFamily
                            font.pixelSize: card.size(10)
                            font.weight: Font.DemiBold
                        }
                        Big {
                            objectName: "cameraIso"
                            Layout.alignment: Qt.AlignBaseline
                            Layout.maximumWidth: readouts.width / 3
                            text: info.iso
                        }
                    }
                }
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: 1
                    color: Theme.stroke
                }
                RowLayout {
                    Layout.fillWidth: true
                    ColumnLayout {
                        Layout.alignment: Qt.AlignTop
                        spacing: 6
                        Big { objectName: "cameraExposure"; text: info.exposure; color: Theme.secondary }
                        EVRuler { thirds: info.evThirds }
                    }
                    Item { Layout.fillWidth: true }
                    ColumnLayout {
                        Layout.alignment: Qt.AlignTop
                        Layout.preferredWidth: 128
                        spacing: 8
                        Labelled {
                            objectName: "cameraWhiteBalance"
                            Layout.fillWidth: true
                            symbol: "circle.lefthalf.filled"
                            text: info.whiteBalance
                        }
                        Labelled {
                            objectName: "cameraQuality"
                            Layout.fillWidth: true
                            symbol: "photo"
                            text: info.quality
                        }
                    }
                }
            }
        }

        RowLayout {
            objectName: "cameraControls"
            visible: info.sessionOpen
            Layout.fillWidth: true
            spacing: 10
            ColumnLayout {
                spacing: 6
                Labelled {
                    id: timerButton
                    objectName: "cameraTimer"
                    symbol: "timer"
                    text: info.timerLabel
                    Accessible.role: Accessible.ButtonMenu
                    Accessible.name: info.timerLabel
                    TapHandler { onTapped: timerMenu.popup() }
                    Menu {
                        id: timerMenu
                        objectName: "cameraTimerMenu"
                        Repeater {
                            model: info.timerChoices
                            delegate: MenuItem {
                                id: timerChoice
                                required property int index
                                required property int seconds
                                required property string label
                                objectName: "cameraTimerChoice" + timerChoice.seconds
                                text: timerChoice.label
                                checkable: true
                                checked: info.timer === timerChoice.seconds
                                onTriggered: info.timer = timerChoice.seconds
                            }
                        }
                    }
                }
                RowLayout {
                    spacing: 6
                    Switch {
                        objectName: "cameraAutoImport"
                        checked: info.autoImport
                        scale: card.roomy ? 1 : 0.7
                        Layout.preferredWidth: implicitWidth * scale
                        Layout.preferredHeight: implicitHeight * scale
                        Accessible.name: qsTr("Tự nhập ảnh")
                        onToggled: info.autoImport = checked
                    }
                    Text {
                        objectName: "cameraShotCount"
                        text: qsTr("Tự nhập ảnh · %1 đã chụp").arg(info.shotsThisSession)
                        textFormat: Text.PlainText
                        color: Theme.secondary
                        font.family: Theme.fontFamily
                        font.pixelSize: card.size(11)
                    }
                }
            }
            Item { Layout.fillWidth: true }
            Item {
                objectName: "cameraCaptureButton"
                implicitWidth: 54
                implicitHeight: 54
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Chụp")
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: "transparent"
                    border.width: 3
                    border.color: Qt.rgba(1, 1, 1, 0.9)
                }
                Rectangle {
                    objectName: "cameraCaptureDisc"
                    anchors.centerIn: parent
                    width: 42
                    height: 42
                    radius: 21
                    color: info.countdown >= 1 ? Theme.warning : Qt.rgba(1, 1, 1, 0.9)
                    opacity: captureTap.pressed ? 0.7 : 1
                }
                Text {
                    objectName: "cameraCountdown"
                    anchors.centerIn: parent
                    visible: info.countdown >= 1
                    text: info.countdown
                    color: "black"
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    font.weight: Font.Bold
                }
                HoverHandler { id: captureHover }
                TapHandler {
                    id: captureTap
                    onTapped: info.pressCapture()
                }
                ToolTip.visible: captureHover.hovered
                ToolTip.text: card.captureHelp
                ToolTip.delay: 700
            }
        }

        Rectangle {
            objectName: "cameraNotConnected"
            visible: !info.sessionOpen && info.showsNotConnected
            Layout.fillWidth: true
            implicitHeight: notConnected.implicitHeight + 24
            radius: 8
            color: card.faded(Theme.canvas, 0.4)
            ColumnLayout {
                id: notConnected
                x: 10
                y: 12
                width: parent.width - 20
                spacing: 8
                Rectangle {
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: 48
                    implicitHeight: 48
                    radius: 24
                    color: card.faded(Theme.canvas, 0.6)
                    Symbol {
                        anchors.centerIn: parent
                        symbol: info.hasUsbCamera ? "camera" : "cable.connector.slash"
                        size: card.size(22)
                        color: Theme.secondary
                    }
                }
                Text {
                    objectName: "cameraNotConnectedTitle"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: info.notConnectedTitle
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: card.size(12)
                    font.weight: Font.DemiBold
                }
                Text {
                    objectName: "cameraNotConnectedLine"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: info.notConnectedLine
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: Theme.secondary
                    font.family: Theme.fontFamily
                    font.pixelSize: card.size(10.5)
                    HoverHandler { id: lineHover }
                    ToolTip.visible: lineHover.hovered
                    ToolTip.text: cableGuide.cableHint + " " + cableGuide.cameraMenuHint
                    ToolTip.delay: 700
                    CableGuideState { id: cableGuide }
                }
                PillButton {
                    objectName: "cameraConnect"
                    Layout.alignment: Qt.AlignHCenter
                    visible: info.offersConnect
                    prominent: true
                    text: qsTr("Kết nối")
                    onClicked: info.connectCamera()
                }
            }
        }

        WiFiCameraBox {
            objectName: "cameraInfoWiFiBox"
            visible: !info.sessionOpen
            Layout.fillWidth: true
            camera: card.camera
            finders: card.finders
            autoFind: false
        }
    }
}
