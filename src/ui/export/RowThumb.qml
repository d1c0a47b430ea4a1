import QtQuick
import Velmora.Kit

// A small square thumbnail of a file, decoded off the GUI thread at three times its size; the
// symbol shows while there is none (no file, or one that does not decode).
Rectangle {
    id: root
    property string path
    property real side: 28
    property string icon: "photo"

    width: side
    height: side
    radius: side * 0.18
    color: Theme.panelRaised
    clip: true

    Image {
        id: picture
        anchors.fill: parent
        asynchronous: true
        cache: true
        fillMode: Image.PreserveAspectCrop
        sourceSize.width: Math.floor(root.side * 3)
        sourceSize.height: Math.floor(root.side * 3)
        // encodeURI leaves "#" and "?", which a file name may hold and a URL reads otherwise.
        source: root.path !== "" ? "file://" + encodeURI(root.path).replace(/#/g, "%23").replace(/\?/g, "%3F") : ""
    }
    Symbol {
        anchors.centerIn: parent
        visible: picture.status !== Image.Ready
        symbol: root.icon
        size: root.side * 0.36
        color: Theme.tertiary
    }
}
