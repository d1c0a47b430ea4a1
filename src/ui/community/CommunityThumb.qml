import QtQuick
import QtQuick.Controls.Basic
import Velmora.Kit
import Velmora.Community

// A community picture from a checked address (https, or an inline JPEG or PNG): the picture
// filling the frame, else a gradient with a spinner while loading and the filters symbol when
// there is none or it failed. Decoded off the GUI thread; nothing is cached.
Item {
    id: root
    property string address
    readonly property url source: CommunityImageAddress.checked(address)
    readonly property bool failed: String(source) === "" || picture.status === Image.Error
    readonly property bool ready: picture.status === Image.Ready
    clip: true

    Rectangle {
        anchors.fill: parent
        visible: !root.ready
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0.17, 0.15, 0.26, 1) }
            GradientStop { position: 1; color: Qt.rgba(0.23, 0.15, 0.21, 1) }
        }
    }
    Image {
        id: picture
        anchors.fill: parent
        source: root.source
        asynchronous: true
        cache: false
        fillMode: Image.PreserveAspectCrop
        sourceSize.width: Math.max(1, Math.ceil(root.width * 2))
        visible: root.ready
    }
    Symbol {
        objectName: "thumbFailed"
        anchors.centerIn: parent
        visible: root.failed
        symbol: "camera.filters"
        size: 22
        color: Qt.rgba(1, 1, 1, 0.3)
    }
    BusyIndicator {
        anchors.centerIn: parent
        visible: !root.failed && !root.ready
        running: visible
        width: 24
        height: 24
    }
}
