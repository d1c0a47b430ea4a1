pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Camera

// The session panel's live view section: a switch, a small live picture that opens the remote, a
// note or the live view problem, and the button into the full-window remote.
InspectorSection {
    id: card
    objectName: "liveViewCard"
    required property CameraUse cameraUse
    required property CameraController camera

    title: "Live view"
    systemImage: "video"
    trailing: Component {
        LiveToggle {
            camera: card.camera
            objectName: "liveViewCardSwitch"
        }
    }

    LiveViewControl {
        id: live
        camera: card.camera
    }
    LiveFeedFacts {
        id: facts
        feed: live.feed
    }
    LiveViewEntry {
        id: entry
        cameraUse: card.cameraUse
    }

    ColumnLayout {
        width: parent ? parent.width : 0
        spacing: 8
        LiveViewPicture {
            objectName: "liveViewCardPicture"
            visible: live.on || facts.hasFrame
            Layout.fillWidth: true
            Layout.preferredHeight: width / 1.5
            camera: card.camera
            Rectangle {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 6
                width: badge.implicitWidth + 12
                height: width
                radius: width / 2
                color: Qt.rgba(0, 0, 0, 0.5)
                Symbol {
                    id: badge
                    anchors.centerIn: parent
                    symbol: "arrow.up.left.and.arrow.down.right"
                    size: card.roomy ? 15 : 11
                    weight: Font.DemiBold
                    color: "white"
                }
            }
            HoverHandler { id: pictureHover }
            TapHandler { onTapped: entry.open() }
            ToolTip.visible: pictureHover.hovered
            ToolTip.text: qsTr("Live view toàn màn hình")
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Live view toàn màn hình")
        }
        Text {
            objectName: "liveViewCardNote"
            Layout.fillWidth: true
            visible: text !== ""
            text: facts.problem !== "" ? facts.problem
                  : !live.on ? qsTr("Xem khung hình của máy ảnh ngay trên app.") : ""
            textFormat: Text.PlainText
            color: facts.problem !== "" ? Theme.warning : Theme.secondary
            wrapMode: Text.WordWrap
            font.family: Theme.fontFamily
            font.pixelSize: card.roomy ? 14 : 10.5
        }
        LiveViewButton {
            Layout.fillWidth: true
            cameraUse: card.cameraUse
            camera: card.camera
        }
    }
}
