pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Session

// Connecting a camera by cable: the cable instruction, then per maker the setting to choose on
// the camera, one maker unfolded at a time.
ColumnLayout {
    id: guide
    objectName: "cableGuide"
    Layout.fillWidth: true
    spacing: 12

    CableGuideState {
        id: cable
        objectName: "cableGuideState"
    }

    component Header: Text {
        color: Theme.secondary
        font.family: Theme.fontFamily
        font.pixelSize: 13
        font.weight: Font.DemiBold
        font.capitalization: Font.AllUppercase
    }
    component Small: Text {
        Layout.fillWidth: true
        color: Theme.secondary
        wrapMode: Text.Wrap
        font.family: Theme.fontFamily
        font.pixelSize: 14
    }

    Header { text: qsTr("Nối dây") }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: cableRow.implicitHeight + 32
        radius: 14
        color: Theme.panel
        RowLayout {
            id: cableRow
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 14
            Symbol {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 30
                symbol: "cable.connector"
                size: 22
                color: Theme.accent
            }
            Text {
                objectName: "cableHint"
                Layout.fillWidth: true
                text: cable.cableHint
                textFormat: Text.PlainText
                color: Theme.text
                wrapMode: Text.Wrap
                font.family: Theme.fontFamily
                font.pixelSize: 16
            }
        }
    }
    Header {
        Layout.topMargin: 8
        text: qsTr("Cài đặt trên máy ảnh")
    }
    Small { text: qsTr("Chọn hãng máy ảnh của bạn.") }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            model: cable.makers
            delegate: Rectangle {
                id: maker
                required property int index
                required property string title
                required property string detail
                required property bool checked
                objectName: "maker_" + index
                Layout.fillWidth: true
                implicitHeight: makerColumn.implicitHeight + 12
                radius: 14
                color: Theme.panel
                ColumnLayout {
                    id: makerColumn
                    x: 16
                    y: 6
                    width: maker.width - 32
                    spacing: 10
                    Item {
                        objectName: "makerButton_" + maker.index
                        Layout.fillWidth: true
                        implicitHeight: 44
                        Accessible.role: Accessible.Button
                        Accessible.name: maker.title
                        Text {
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            text: maker.title
                            textFormat: Text.PlainText
                            color: Theme.text
                            font.family: Theme.fontFamily
                            font.pixelSize: 17
                            font.weight: Font.DemiBold
                        }
                        Symbol {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: "chevron.down"
                            size: 14
                            weight: Font.DemiBold
                            color: Theme.secondary
                            rotation: maker.checked ? 180 : 0
                            Behavior on rotation { NumberAnimation { duration: 200; easing.type: Easing.OutQuad } }
                        }
                        TapHandler { onTapped: cable.toggle(maker.index) }
                    }
                    Text {
                        objectName: "makerSetting_" + maker.index
                        visible: maker.checked
                        Layout.fillWidth: true
                        Layout.bottomMargin: 4
                        text: maker.detail
                        textFormat: Text.PlainText
                        color: Theme.text
                        wrapMode: Text.Wrap
                        font.family: Theme.fontFamily
                        font.pixelSize: 16
                    }
                }
            }
        }
    }
    Small {
        Layout.topMargin: 4
        text: qsTr("Hãng khác: tìm trong menu USB của máy chế độ PC, Tether hoặc PTP. Chỉ lấy ảnh mới chụp, ảnh cũ trên thẻ được giữ nguyên.")
    }
}
