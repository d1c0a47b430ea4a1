import QtQuick
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Camera
import Velmora.Home

// "Kết nối máy ảnh": whether a camera is connected by cable or Wi-Fi, the live view pill, and as a
// whole a button whose action the home screen supplies.
Rectangle {
    id: root
    objectName: "tetherRow"
    required property HomeState homeState
    property CameraStatus camera: null
    signal clicked()

    readonly property bool connected: !!(camera && (camera.sessionOpen === true || camera.wifiConnected === true))

    implicitWidth: 260
    implicitHeight: Math.max(72, content.implicitHeight + 20)
    radius: 12
    color: Theme.withAlpha(Theme.panel, 0.6)

    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Kết nối máy ảnh")

    MouseArea {
        anchors.fill: parent
        onClicked: root.clicked()
    }

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        spacing: 14

        Rectangle {
            Layout.preferredWidth: 44
            Layout.preferredHeight: 44
            width: 44
            height: 44
            radius: 22
            color: Theme.withAlpha(Theme.accent, 0.14)
            Symbol {
                anchors.centerIn: parent
                symbol: "camera"
                size: 19
                weight: Font.DemiBold
                color: Theme.accent
            }
        }
        Column {
            Layout.fillWidth: true
            spacing: 2
            Text {
                text: qsTr("Kết nối máy ảnh")
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 17
                font.weight: Font.DemiBold
            }
            Row {
                spacing: 6
                Rectangle {
                    objectName: "tetherDot"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 7
                    height: 7
                    radius: 3.5
                    color: root.connected ? Theme.success : Theme.tertiary
                }
                Text {
                    objectName: "tetherStatus"
                    text: root.connected ? qsTr("Máy ảnh đã kết nối") : qsTr("Cáp · Wi-Fi · Live view")
                    color: Theme.secondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                }
            }
        }
        LiveViewPill {
            id: pill
            homeState: root.homeState
            camera: root.camera
        }
        Symbol {
            symbol: "chevron.right"
            size: 14
            weight: Font.DemiBold
            color: Theme.secondary
        }
    }
}
