pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Kit
import Velmora.Phone

// Two pictures of one scene, unedited left of a line and edited right of it; the line sweeps
// between 30 % and 68 % of the width and back while the view is shown (`sweeping`).
Item {
    id: art
    objectName: "beforeAfterArt"
    property string before
    property string after
    property real focusY: 0.5
    property real aspect: 1.5
    property bool sweeping: true
    property real split: 0.3

    readonly property real photoHeight: width * aspect
    readonly property real photoY: PhoneArt.photoY(width, height, focusY, aspect)
    clip: true

    component Picture: Item {
        id: picture
        required property string name
        width: art.width
        height: art.height
        clip: true
        Image {
            id: image
            y: art.photoY
            width: art.width
            height: art.photoHeight
            source: PhoneArt.source(picture.name)
            fillMode: Image.Stretch
            asynchronous: true
            cache: true
        }
        Symbol {
            objectName: "artMissing"
            anchors.fill: parent
            visible: image.status !== Image.Ready
            symbol: "photo"
            size: Math.min(parent.width, parent.height) * 0.6
            color: Theme.tertiary
        }
    }
    component Label: Rectangle {
        id: label
        property string text
        width: 48
        height: 24
        radius: 12
        color: Qt.rgba(1, 1, 1, 0.85)
        Text {
            anchors.centerIn: parent
            text: label.text
            color: Qt.rgba(0, 0, 0, 0.8)
            font.family: Theme.fontFamily
            font.pixelSize: 12
            font.weight: Font.DemiBold
        }
    }

    Picture { objectName: "artAfter"; name: art.after }
    Item {
        width: art.split * art.width
        height: art.height
        clip: true
        Picture { objectName: "artBefore"; name: art.before }
    }
    Rectangle {
        objectName: "artLine"
        x: art.split * art.width
        width: 1.5
        height: art.height
        color: Qt.rgba(1, 1, 1, 0.9)
    }
    Row {
        x: art.split * art.width - 52
        y: 16
        spacing: 8
        Label { text: qsTr("Trước") }
        Label { text: qsTr("Sau") }
    }

    SequentialAnimation {
        running: art.sweeping && art.visible
        loops: Animation.Infinite
        NumberAnimation { target: art; property: "split"; from: 0.3; to: 0.68; duration: 2600; easing.type: Easing.InOutQuad }
        NumberAnimation { target: art; property: "split"; from: 0.68; to: 0.3; duration: 2600; easing.type: Easing.InOutQuad }
    }
    onSweepingChanged: if (!sweeping) split = 0.3
}
