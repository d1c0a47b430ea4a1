pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Camera

// Connects a camera over Wi-Fi: a brand, then the Panasonic remote (its own link) or PTP/IP
// through the hub, with a network finder, a typed address and the brand's help. It only shows
// the models' state and calls them. With `autoFind` it scans when shown and connects by itself
// when exactly one camera answers.
Rectangle {
    id: box
    objectName: "wifiCameraBox"
    required property CameraController camera
    property bool autoFind: false
    property CameraFinderFactory finders: null

    readonly property bool roomy: Environment.roomy
    readonly property WiFiCameraBoxState state: WiFiCameraBoxState {
        camera: box.camera
        autoFind: box.autoFind
        finders: box.finders
    }
    property bool showHelp: false

    implicitWidth: 360
    implicitHeight: column.implicitHeight + 20
    radius: 8
    color: Theme.withAlpha(Theme.canvas, 0.4)
    // A box made hidden comes on screen when it is first shown.
    Component.onCompleted: if (visible) state.appear()
    onVisibleChanged: if (visible) state.appear()

    component SmallText: Text {
        property bool warning: false
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        color: warning ? Theme.warning : Theme.secondary
        font.family: Theme.fontFamily
        font.pixelSize: box.roomy ? 14 : 10.5
    }

    component LinkAction: Text {
        id: link
        signal clicked
        color: Theme.accent
        font.family: Theme.fontFamily
        font.pixelSize: box.roomy ? 15 : 11
        Accessible.role: Accessible.Button
        Accessible.name: text
        TapHandler {
            onTapped: link.clicked()
        }
    }

    component Spinner: BusyIndicator {
        implicitWidth: 16
        implicitHeight: 16
        running: visible
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 10
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            Symbol {
                symbol: "wifi"
                size: box.roomy ? 16 : 12
                color: box.state.remoteConnected ? Theme.success : Theme.secondary
            }
            Text {
                objectName: "wifiBoxTitle"
                text: box.state.remoteConnected
                      ? qsTr("Đã nối qua Wi-Fi: %1").arg(box.state.remoteModel !== "" ? box.state.remoteModel : "LUMIX")
                      : "Wi-Fi"
                color: Theme.text
                elide: Text.ElideRight
                Layout.fillWidth: false
                font.family: Theme.fontFamily
                font.pixelSize: box.roomy ? 16 : 12
                font.weight: Font.DemiBold
            }
            Rectangle {
                implicitWidth: beta.implicitWidth + 10
                implicitHeight: beta.implicitHeight + 4
                radius: height / 2
                color: Theme.warning
                Text {
                    id: beta
                    anchors.centerIn: parent
                    text: "BETA"
                    color: "white"
                    font.family: Theme.fontFamily
                    font.pixelSize: box.roomy ? 12 : 9
                    font.weight: Font.Black
                }
            }
            Item {
                Layout.fillWidth: true
                Layout.minimumWidth: 4
            }
            LinkAction {
                objectName: "wifiHeaderAction"
                visible: box.state.headerAction !== WiFiCameraBoxState.None
                text: box.state.headerAction === WiFiCameraBoxState.Disconnect ? qsTr("Ngắt kết nối") : qsTr("Huỷ")
                onClicked: box.state.runHeaderAction()
            }
        }

        Flickable {
            objectName: "wifiBrandPicker"
            visible: box.state.showsPicker
            Layout.fillWidth: true
            implicitHeight: brandRow.implicitHeight
            contentWidth: brandRow.implicitWidth
            flickableDirection: Flickable.HorizontalFlick
            clip: true
            Row {
                id: brandRow
                spacing: 6
                Repeater {
                    model: box.state.brands
                    delegate: PillButton {
                        required property string brandKey
                        required property string label
                        required property bool current
                        objectName: "brand_" + brandKey
                        text: label
                        prominent: current
                        font.pixelSize: box.roomy ? 15 : 11
                        font.weight: Font.Medium
                        onClicked: box.state.chooseBrand(brandKey)
                    }
                }
            }
        }

        // The brand's own remote.
        ColumnLayout {
            visible: box.state.lumix
            Layout.fillWidth: true
            spacing: 8

            RowLayout {
                visible: box.state.remoteLink === WiFiCameraBoxState.Connecting
                         || box.state.remoteLink === WiFiCameraBoxState.WaitingApproval
                spacing: 8
                Spinner {}
                SmallText {
                    text: box.state.remoteLink === WiFiCameraBoxState.WaitingApproval
                          ? qsTr("Bấm cho phép trên màn hình máy ảnh…") : qsTr("Đang tìm máy ảnh…")
                    font.pixelSize: box.roomy ? 15 : 11
                }
            }

            ColumnLayout {
                visible: box.state.remoteConnected
                Layout.fillWidth: true
                spacing: 6
                RowLayout {
                    Layout.fillWidth: true
                    SymbolLabel {
                        visible: box.state.remoteBattery !== ""
                        symbol: "battery.75percent"
                        symbolSize: box.roomy ? 15 : 11
                        text: box.state.remoteBattery
                        color: Theme.secondary
                        font.family: Theme.fontFamily
                        font.pixelSize: box.roomy ? 15 : 11
                    }
                    Item { Layout.fillWidth: true }
                    PillButton {
                        objectName: "wifiCapture"
                        prominent: true
                        text: qsTr("Chụp")
                        onClicked: box.state.capture()
                    }
                }
                SmallText {
                    text: qsTr("Ảnh chụp bằng nút trong app tự về app (live view dừng vài giây lúc tải). Ảnh bấm trên máy chỉ lưu trên thẻ.")
                }
            }
        }

        // PTP/IP through the hub.
        RowLayout {
            visible: !box.state.lumix && box.state.ptpipLink === WiFiCameraBoxState.Connecting
            spacing: 8
            Spinner {}
            SmallText {
                text: qsTr("Đang nối… Nếu máy ảnh hỏi, chọn cho phép / ghép nối.")
                font.pixelSize: box.roomy ? 15 : 11
            }
        }

        SmallText {
            id: failureLine
            objectName: "wifiFailure"
            visible: (box.state.lumix ? box.state.remoteLink : box.state.ptpipLink) === WiFiCameraBoxState.Failed
            warning: true
            text: box.state.failure
        }

        // The finder and the address, while no link is on its way (and for PTP/IP also while connected).
        ColumnLayout {
            id: finding
            visible: box.state.lumix
                     ? (box.state.remoteLink === WiFiCameraBoxState.Off || box.state.remoteLink === WiFiCameraBoxState.Failed)
                     : box.state.ptpipLink !== WiFiCameraBoxState.Connecting
            Layout.fillWidth: true
            spacing: 8

            RowLayout {
                spacing: 8
                PillButton {
                    objectName: "wifiScan"
                    prominent: true
                    symbol: "magnifyingglass"
                    text: box.state.scanning ? qsTr("Đang tìm…") : qsTr("Tìm máy ảnh")
                    enabled: !box.state.scanning
                    onClicked: box.state.scan()
                }
                Spinner { visible: box.state.scanning }
            }
            SmallText {
                visible: box.state.finderProblem !== ""
                warning: true
                text: box.state.finderProblem
            }
            Repeater {
                model: box.state.found
                delegate: Rectangle {
                    id: foundRow
                    required property string host
                    required property string name
                    objectName: "found_" + host
                    Layout.fillWidth: true
                    implicitHeight: Math.max(44, foundText.implicitHeight + 12)
                    radius: 8
                    color: Theme.panelRaised
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 10
                        anchors.rightMargin: 10
                        Symbol {
                            symbol: "camera"
                            color: Theme.accent
                            size: box.roomy ? 16 : 13
                        }
                        Column {
                            id: foundText
                            spacing: 1
                            Text {
                                text: foundRow.name
                                color: Theme.text
                                font.family: Theme.fontFamily
                                font.pixelSize: box.roomy ? 16 : 12
                                font.weight: Font.DemiBold
                            }
                            Text {
                                text: foundRow.host
                                color: Theme.secondary
                                font.family: Theme.monoFontFamily
                                font.pixelSize: box.roomy ? 14 : 10.5
                            }
                        }
                        Item { Layout.fillWidth: true }
                        Text {
                            text: qsTr("Kết nối")
                            color: Theme.accent
                            font.family: Theme.fontFamily
                            font.pixelSize: box.roomy ? 15 : 11
                            font.weight: Font.DemiBold
                        }
                    }
                    TapHandler {
                        onTapped: box.state.connectTo(foundRow.host)
                    }
                }
            }
            // One "not found" at a time: a failed connection or the finder's problem says it already.
            SmallText {
                objectName: "wifiNotFound"
                visible: box.state.showsNotFound && !failureLine.visible && box.state.finderProblem === ""
                text: qsTr("Chưa thấy máy ảnh. Kiểm tra máy đã bật chế độ điều khiển qua Wi-Fi và thiết bị cùng Wi-Fi với máy ảnh (xem hướng dẫn).")
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                TextField {
                    id: address
                    objectName: "wifiAddress"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Địa chỉ IP")
                    text: box.state.host
                    font.family: Theme.monoFontFamily
                    font.pixelSize: box.roomy ? 16 : 12
                    onTextEdited: box.state.host = text
                    // Return connects whatever the field holds; the hub says what is wrong with it.
                    onAccepted: box.state.connectTyped()
                }
                PillButton {
                    objectName: "wifiConnect"
                    text: qsTr("Kết nối")
                    enabled: address.text.trim() !== ""
                    onClicked: box.state.connectTyped()
                }
            }
        }

        LinkAction {
            objectName: "wifiHelpLink"
            text: box.showHelp ? qsTr("Ẩn hướng dẫn") : qsTr("Cách bật Wi-Fi trên máy ảnh")
            onClicked: box.showHelp = !box.showHelp
        }
        SmallText {
            objectName: "wifiHelp"
            visible: box.showHelp
            text: box.state.help
        }
    }
}
