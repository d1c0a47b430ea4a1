import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Culling

// One photo of the filmstrip: the picture filling the thumb, its position and file badges, its
// marks along the bottom, the colour label as a bar and the current or selected outline.
Item {
    id: thumb
    required property PhotoCatalog catalog
    required property int index
    required property string photoId
    required property string name
    required property int rating
    required property int flag
    required property int label
    required property color labelColor
    required property bool edited
    required property bool exported
    required property bool fromCamera
    required property bool raw
    required property bool failed
    required property bool current
    required property bool selected

    objectName: "stripThumb" + index

    Item {
        id: clipped
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            radius: 5
            color: Theme.panelRaised
        }
        PhotoPicture {
            id: picture
            objectName: "thumbPicture"
            anchors.fill: parent
            catalog: thumb.catalog
            photoId: thumb.photoId
            fill: true
            cornerRadius: 5
            opacity: thumb.flag === -1 ? 0.4 : 1.0
        }
        BusyIndicator {
            anchors.centerIn: parent
            width: 18
            height: 18
            visible: !picture.ready && !picture.unavailable
            running: visible
        }
        Rectangle {
            objectName: "thumbBadge"
            x: 3
            y: 3
            width: badgeRow.implicitWidth + 8
            height: badgeRow.implicitHeight + 4
            radius: 3
            color: Qt.rgba(0, 0, 0, 0.55)
            Row {
                id: badgeRow
                anchors.centerIn: parent
                spacing: 3
                Text {
                    text: thumb.index + 1
                    color: "white"
                    font.family: Theme.monoFontFamily
                    font.pixelSize: 9
                    font.bold: true
                }
                Symbol { visible: thumb.fromCamera; symbol: "cable.connector"; size: 8; color: "white" }
                Text {
                    visible: thumb.raw
                    text: "RAW"
                    color: "white"
                    font.family: Theme.fontFamily
                    font.pixelSize: 8
                    font.weight: Font.Black
                }
            }
        }
        Rectangle {
            id: bottomBar
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: marks.implicitHeight + 8
            radius: 5
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.5) }
            }
            Row {
                id: marks
                x: 4
                y: 4
                width: parent.width - 8
                spacing: 2
                Text {
                    id: stars
                    visible: thumb.rating > 0
                    text: "★".repeat(Math.max(0, thumb.rating))
                    color: Theme.warning
                    font.pixelSize: 8
                }
                Item {
                    width: Math.max(0, marks.width - stars.width * (stars.visible ? 1 : 0) - trailing.implicitWidth - 4)
                    height: 1
                }
                Row {
                    id: trailing
                    spacing: 2
                    Symbol { visible: thumb.flag === 1; symbol: "flag.fill"; size: 9 }
                    Symbol { visible: thumb.flag === -1; symbol: "xmark.circle.fill"; size: 9; color: Theme.warning }
                    Symbol { visible: thumb.exported; symbol: "checkmark.circle.fill"; size: 10; color: Theme.success }
                    Rectangle {
                        visible: thumb.edited
                        anchors.verticalCenter: parent.verticalCenter
                        width: 6
                        height: 6
                        radius: 3
                        color: Theme.accent
                    }
                    Symbol { visible: thumb.failed; symbol: "exclamationmark.triangle.fill"; size: 10; color: Theme.warning }
                }
            }
        }
        Rectangle {
            objectName: "thumbLabel"
            visible: thumb.label !== 0
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 3
            color: thumb.labelColor
        }
    }
    Rectangle {
        objectName: "thumbOutline"
        anchors.fill: parent
        radius: 5
        color: "transparent"
        border.width: thumb.current ? 2.5 : thumb.selected ? 2 : 1
        border.color: thumb.current ? Theme.accent : thumb.selected ? "white" : Theme.stroke
    }
}
