pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Culling

// The tile of one photo in the grid: the thumbnail with its culling marks as badges, and a
// caption with the name, the colour label and clickable stars.
Item {
    id: cell
    required property PhotoCatalog catalog
    required property PhotoGridState actions
    // The photo's place in the list; -1 for a blank after the last row.
    required property int position
    required property string photoId
    required property string name
    required property string tooltip
    required property int rating
    required property int flag
    required property int label
    required property color labelColor
    required property bool edited
    required property bool exported
    required property bool blurry
    required property bool fromCamera
    required property bool raw
    required property bool loading
    required property bool failed
    required property bool missing
    required property int stackCount
    required property int cloudState
    required property bool current
    required property bool selected
    property real size: 170
    readonly property bool rejected: flag === -1
    readonly property bool picking: actions.picking

    objectName: "photoCell" + position
    width: size
    height: size * 0.82 + 20

    // The tile's translucent panels and outline as the opaque colours they make over the page's
    // canvas: the software renderer fills an opaque rectangle in one pass, a translucent one span
    // by span, handing tall ones to other threads.
    readonly property color frameColor: selected ? Theme.panelRaised : Qt.tint(Theme.canvas, Theme.withAlpha(Theme.panel, 0.6))
    readonly property color pictureColor: Qt.tint(frameColor, Theme.withAlpha(Theme.panelRaised, selected ? 1.0 : 0.5))

    // The grid's last row is the add cell, which has no photo.
    Item {
        anchors.fill: parent
        visible: cell.photoId !== ""

        Rectangle {
            objectName: "cellFrame"
            anchors.fill: parent
            radius: 6
            color: cell.frameColor
            border.width: cell.current || cell.selected ? 2 : 1
            border.color: cell.current ? Theme.accent : cell.selected ? "white" : Qt.tint(Theme.canvas, Theme.stroke)
        }

        Item {
            id: pictureArea
            width: cell.size
            height: cell.size * 0.82

            Rectangle {
                anchors.fill: parent
                anchors.margins: 2
                radius: 5
                color: cell.pictureColor
            }
            PhotoPicture {
                id: picture
                objectName: "cellPicture"
                anchors.fill: parent
                catalog: cell.catalog
                photoId: cell.photoId
                inset: 8
                shadow: true
                opacity: cell.rejected ? 0.35 : 1.0
            }
            // Until the thumbnail arrives: a still mark, where a spinner per cell would redraw every
            // tile on screen at each animation step.
            Symbol {
                objectName: "picturePlaceholder"
                anchors.centerIn: parent
                visible: !picture.ready && !picture.unavailable && !cell.failed && !cell.missing
                symbol: "photo"
                size: 20
                color: Theme.withAlpha(Theme.secondary, 0.35)
            }
            // The marks below are made only while they show: most tiles carry none of them.
            ComponentLoader {
                anchors.centerIn: parent
                active: !picture.ready && (picture.unavailable || cell.failed || cell.missing)
                sourceComponent: Column {
                    objectName: "unreadable"
                    spacing: 4
                    Symbol {
                        anchors.horizontalCenter: parent.horizontalCenter
                        symbol: "exclamationmark.triangle.fill"
                        size: 18
                        color: Theme.warning
                    }
                    Text {
                        text: qsTr("Không đọc được file")
                        color: Theme.secondary
                        font.family: Theme.fontFamily
                        font.pixelSize: 10
                    }
                }
            }

            // Burst representative: the size of its stack; a click opens or closes it.
            ComponentLoader {
                active: cell.stackCount > 0
                x: 6
                y: parent.height - height - 6
                sourceComponent: Rectangle {
                    objectName: "burstButton"
                    width: burstRow.implicitWidth + 12
                    height: burstRow.implicitHeight + 6
                    radius: height / 2
                    color: Qt.rgba(0, 0, 0, 0.6)
                    Row {
                        id: burstRow
                        anchors.centerIn: parent
                        spacing: 3
                        Text {
                            text: cell.stackCount
                            color: "white"
                            font.family: Theme.fontFamily
                            font.pixelSize: 10
                            font.bold: true
                        }
                        Symbol {
                            symbol: "square.stack.3d.down.right.fill"
                            size: 9.5
                            color: "white"
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: cell.actions.toggleStack(cell.photoId)
                        ToolTip.visible: containsMouse
                        ToolTip.delay: 700
                        ToolTip.text: qsTr("Ảnh chụp liên tiếp — bấm để mở / gộp")
                    }
                }
            }
            ComponentLoader {
                active: cell.blurry
                x: parent.width - width - 6
                y: parent.height - height - 6
                sourceComponent: Rectangle {
                    objectName: "blurryBadge"
                    width: blurryText.implicitWidth + 10
                    height: blurryText.implicitHeight + 4
                    radius: height / 2
                    color: Theme.withAlpha(Theme.warning, 0.85)
                    Text {
                        id: blurryText
                        anchors.centerIn: parent
                        text: qsTr("Mờ")
                        color: "black"
                        font.family: Theme.fontFamily
                        font.pixelSize: 9
                        font.bold: true
                    }
                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        ToolTip.visible: containsMouse
                        ToolTip.delay: 700
                        ToolTip.text: qsTr("Ảnh có vẻ bị mờ / rung (so với các tấm chụp liền nó)")
                    }
                }
            }
            ComponentLoader {
                active: cell.missing
                anchors.centerIn: parent
                sourceComponent: Rectangle {
                    objectName: "missingBadge"
                    width: missingRow.implicitWidth + 14
                    height: missingRow.implicitHeight + 6
                    radius: height / 2
                    color: Theme.withAlpha(Theme.danger, 0.85)
                    Row {
                        id: missingRow
                        anchors.centerIn: parent
                        spacing: 3
                        Symbol { symbol: "trash"; size: 10; color: "white" }
                        Text {
                            text: qsTr("Đã bị xóa")
                            color: "white"
                            font.family: Theme.fontFamily
                            font.pixelSize: 10
                            font.weight: Font.DemiBold
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        ToolTip.visible: containsMouse
                        ToolTip.delay: 700
                        ToolTip.text: qsTr("File ảnh đã bị xóa khỏi ổ đĩa. Xóa ảnh để bỏ khỏi dự án (xóa hẳn, không vào Thùng rác).")
                    }
                }
            }
            ComponentLoader {
                active: cell.selected && cell.picking
                anchors.fill: parent
                sourceComponent: Rectangle {
                    objectName: "pickVeil"
                    color: Qt.rgba(0, 0, 0, 0.25)
                    PickBadge {
                        objectName: "pickMark"
                        size: 22
                        x: parent.width - width - 6
                        y: parent.height - height - 6
                    }
                }
            }
            // Information row: the position, RAW and tethered marks.
            Row {
                x: 5
                y: 5
                spacing: 3
                Text {
                    objectName: "cellIndex"
                    text: cell.position + 1
                    color: Theme.secondary
                    font.family: Theme.monoFontFamily
                    font.pixelSize: 9
                    font.bold: true
                }
                Text {
                    visible: cell.raw
                    text: cell.raw ? "RAW" : ""
                    color: Theme.secondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 8
                    font.weight: Font.Black
                }
                Symbol {
                    symbol: cell.fromCamera ? "cable.connector" : ""
                    size: 8
                    color: Theme.secondary
                }
            }
            // State row: loading, edited, exported, cloud copy, pick and reject. A mark that is off
            // has no text, so the many tiles without it lay out no glyph for it.
            Row {
                objectName: "stateRow"
                x: parent.width - width - 5
                y: 5
                spacing: 3
                ComponentLoader {
                    active: cell.loading
                    visible: active
                    sourceComponent: BusyIndicator {
                        width: 10
                        height: 10
                    }
                }
                Symbol { objectName: "editedMark"; symbol: cell.edited ? "wand.and.stars" : ""; size: 9; color: Theme.accent }
                Symbol { objectName: "exportedMark"; symbol: cell.exported ? "checkmark.circle.fill" : ""; size: 10; color: Theme.success }
                CloudStateIcon { objectName: "cloudStateIcon"; cloudState: cell.cloudState }
                Symbol { objectName: "pickFlag"; symbol: cell.flag === 1 ? "flag.fill" : ""; size: 10; color: "white" }
                Symbol { objectName: "rejectFlag"; symbol: cell.rejected ? "xmark.circle.fill" : ""; size: 10; color: Theme.warning }
            }
        }

        // Caption: label chip, name, stars.
        Item {
            id: caption
            y: pictureArea.height
            x: 6
            width: cell.size - 12
            height: 20
            Row {
                id: captionLead
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                width: parent.width - stars.width - 2
                Rectangle {
                    objectName: "labelChip"
                    visible: cell.label !== 0
                    anchors.verticalCenter: parent.verticalCenter
                    width: 10
                    height: 10
                    radius: 2
                    color: cell.labelColor
                }
                Text {
                    objectName: "cellName"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - (cell.label !== 0 ? 14 : 0)
                    text: cell.name
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    color: Theme.secondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 10
                }
            }
            StarsView {
                id: stars
                objectName: "cellStars"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                rating: cell.rating
                settable: true
                onStarClicked: (star) => cell.actions.rate(cell.photoId, star)
            }
        }

        // The label stripe along the leading edge.
        Rectangle {
            objectName: "labelStripe"
            visible: cell.label !== 0
            x: 0
            y: 6
            width: 3
            height: cell.height - 12
            color: cell.labelColor
        }
    }
}
