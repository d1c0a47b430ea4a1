import QtQuick
import Velmora.Kit

// The round account picture; the upper-cased first letter of the name on the accent gradient
// while there is no picture (none given, still loading, or failed).
Item {
    id: root
    property string url
    property string name
    property real size: 30

    // Only web addresses load; anything else shows the letter.
    readonly property string source: /^https?:\/\/\S+$/.test(url) ? url : ""
    property bool pictureShown: false

    implicitWidth: size
    implicitHeight: size

    AccentGradientRect {
        anchors.fill: parent
        radius: width / 2
        visible: !root.pictureShown
    }
    Text {
        objectName: "avatarLetter"
        anchors.centerIn: parent
        visible: !root.pictureShown
        text: root.name.length > 0 ? root.name.charAt(0).toUpperCase() : ""
        textFormat: Text.PlainText
        color: "white"
        font.family: Theme.fontFamily
        font.pixelSize: Math.round(0.46 * root.size)
        font.weight: Font.Bold
    }
    // Tells the picture's proportions; the canvas below draws it.
    Image {
        id: probe
        visible: false
        asynchronous: true
        source: root.source
        onStatusChanged: if (status === Image.Ready) picture.requestPaint()
    }
    // A canvas clips to the circle under the software renderer too; it loads asynchronously.
    Canvas {
        id: picture
        anchors.fill: parent
        visible: root.pictureShown
        onImageLoaded: {
            root.pictureShown = root.source !== "" && isImageLoaded(root.source)
            requestPaint()
        }
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            if (!root.pictureShown) return
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, width / 2, 0, 2 * Math.PI)
            ctx.clip()
            // Scaled to fill the circle, cropped at the longer side.
            const w = probe.implicitWidth, h = probe.implicitHeight
            if (w > 0 && h > 0) {
                const side = Math.min(w, h)
                ctx.drawImage(root.source, (w - side) / 2, (h - side) / 2, side, side, 0, 0, width, height)
            } else {
                ctx.drawImage(root.source, 0, 0, width, height)
            }
        }
        Connections {
            target: root
            function onSourceChanged() { picture.reload() }
        }
        function reload() {
            root.pictureShown = false
            if (root.source !== "") loadImage(root.source)
            requestPaint()
        }
        Component.onCompleted: reload()
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.25)
    }
}
