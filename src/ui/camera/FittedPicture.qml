import QtQuick
import Velmora.Canvas

// A picture fitted into the item with its aspect kept (or filling it, cropped, with `fill`),
// centred.
Item {
    id: root
    required property pictureRef picture
    property bool fill: false

    readonly property real pictureScale: picture.empty ? 0
        : fill ? Math.max(width / picture.width, height / picture.height)
               : Math.min(width / picture.width, height / picture.height)

    clip: fill
    CanvasPicture {
        objectName: "fittedPicture"
        visible: !root.picture.empty
        width: root.picture.width * root.pictureScale
        height: root.picture.height * root.pictureScale
        x: (root.width - width) / 2
        y: (root.height - height) / 2
        picture: root.picture
    }
}
