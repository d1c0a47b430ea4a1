import QtQuick
import QtQuick.Controls
import Velmora.Camera

// One page of a picture viewer: its picture fitted, or a spinner until there is one; the current
// page is drawn at the viewer's zoom and pan.
Item {
    id: page
    required property pictureRef picture
    property PageZoom zoom: null  // the current page's; none for the others

    FittedPicture {
        anchors.fill: parent
        picture: page.picture
        transform: [
            Scale {
                origin.x: page.width / 2
                origin.y: page.height / 2
                xScale: page.zoom ? page.zoom.scale : 1
                yScale: page.zoom ? page.zoom.scale : 1
            },
            Translate {
                x: page.zoom ? page.zoom.offset.x : 0
                y: page.zoom ? page.zoom.offset.y : 0
            }
        ]
    }
    BusyIndicator {
        anchors.centerIn: parent
        visible: page.picture.empty
        running: visible
    }
}
