pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Velmora.Kit
import Velmora.Home

// The tile of one project or album: cover, name, date, counts, progress strip and corner badges,
// drawn from its row of the home screen's card list. Clicks and the context menu belong to the
// home screen around it.
Item {
    id: root
    // The card's row: albumId, name, kind, photoCount, editedCount, exportedCount, dateText,
    // missing, activeProject, tooltip, cover, hasCover.
    required property var model
    required property string albumId
    property bool active: false
    property var check: null  // null outside pick mode, else whether the album is picked
    property bool picked: false
    // The card's Nimbra badge asked for its album.
    signal nimbraOpened(string gallery)

    readonly property var card: model
    readonly property bool hover: hoverHandler.hovered

    objectName: "projectCard"
    implicitWidth: 260
    implicitHeight: picture.height + info.implicitHeight
    scale: hover ? 1.01 : 1
    Behavior on scale { NumberAnimation { duration: 120; easing.type: Easing.OutQuad } }

    HoverHandler { id: hoverHandler }

    Rectangle {
        id: tile
        anchors.fill: parent
        radius: 10
        color: root.hover ? Theme.panelRaised : Theme.panel

        Rectangle {
            id: picture
            objectName: "cardPicture"
            width: parent.width
            height: 170
            color: "transparent"

            // Rounded at the top like the tile, square where the information area begins.
            Rectangle {
                anchors.fill: parent
                radius: 10
                color: Theme.panelRaised
            }
            Rectangle {
                width: parent.width
                height: parent.height / 2
                anchors.bottom: parent.bottom
                color: Theme.panelRaised
            }

            Item {
                objectName: "cardPictureContent"
                anchors.fill: parent
                opacity: root.card.missing ? 0.45 : 1

                CoverPicture {
                    objectName: "cardCover"
                    anchors.fill: parent
                    visible: root.card.hasCover
                    image: root.card.cover
                    grayscale: root.card.missing
                    cornerRadius: 10
                }
                Symbol {
                    objectName: "cardPlaceholder"
                    anchors.centerIn: parent
                    visible: !root.card.hasCover
                    symbol: root.card.kind === "smart" ? "gearshape.2" : card.kind === "manual" ? "rectangle.stack" : "photo.stack"
                    size: 34
                    color: Theme.secondary
                }
            }

            Item {
                objectName: "cardTopLeading"
                x: 8
                y: 8
                width: childrenRect.width
                height: childrenRect.height
                MissingFolderBadge {
                    visible: root.card.missing
                }
                Rectangle {
                    objectName: "tetherBadge"
                    visible: !root.card.missing && card.activeProject
                    implicitWidth: tetherLabel.implicitWidth + 14
                    implicitHeight: tetherLabel.implicitHeight + 6
                    width: implicitWidth
                    height: implicitHeight
                    radius: height / 2
                    color: root.active ? Theme.accent2 : Qt.rgba(0, 0, 0, 0.55)
                    CompactLabel {
                        id: tetherLabel
                        objectName: "tetherBadgeLabel"
                        anchors.centerIn: parent
                        symbol: root.active ? "record.circle" : "cable.connector"
                        text: root.active ? qsTr("Đang chụp") : qsTr("Nhận ảnh chụp")
                        size: 10
                        semibold: true
                    }
                }
            }

            Symbol {
                objectName: "cardCheck"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 8
                visible: root.check !== null && root.check !== undefined
                symbol: root.check === true ? "checkmark.circle.fill" : "circle"
                size: 22
                weight: Font.DemiBold
                color: root.check === true ? Theme.accent : "white"
                style: Text.Raised
                styleColor: Qt.rgba(0, 0, 0, 0.33)
            }

            Rectangle {
                objectName: "cardCount"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 8
                width: countLabel.implicitWidth + 14
                height: countLabel.implicitHeight + 6
                radius: height / 2
                color: Qt.rgba(0, 0, 0, 0.6)
                CompactLabel {
                    id: countLabel
                    objectName: "cardCountLabel"
                    anchors.centerIn: parent
                    symbol: "photo"
                    text: String(root.card.photoCount)
                    size: 11
                    bold: true
                    monospacedDigits: true
                }
            }

            Item {
                objectName: "cardProgress"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 3
                visible: root.card.photoCount > 0 && card.editedCount >= 1
                Rectangle { anchors.fill: parent; color: Qt.rgba(0, 0, 0, 0.35) }
                Rectangle {
                    objectName: "cardEditedBar"
                    height: parent.height
                    width: parent.width * root.card.editedCount / Math.max(1, card.photoCount)
                    color: Theme.accent
                }
                Rectangle {
                    objectName: "cardExportedBar"
                    height: parent.height
                    width: parent.width * root.card.exportedCount / Math.max(1, card.photoCount)
                    color: Theme.success
                }
            }
        }

        Column {
            id: info
            anchors.top: picture.bottom
            width: parent.width
            padding: 10
            spacing: 4

            Row {
                width: parent.width - 20
                spacing: 6
                Text {
                    objectName: "cardName"
                    width: parent.width - (seal.visible ? seal.width + 6 : 0)
                    text: root.card.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                }
                Symbol {
                    id: seal
                    objectName: "cardExportedSeal"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.card.photoCount > 0 && card.exportedCount === card.photoCount
                    symbol: "checkmark.seal.fill"
                    size: 11
                    color: Theme.success
                    HoverHandler { id: sealHover }
                    ToolTip.visible: sealHover.hovered
                    ToolTip.text: qsTr("Đã xuất hết")
                }
            }
            Row {
                objectName: "cardFacts"
                width: parent.width - 20
                height: dateLabel.implicitHeight
                spacing: 8
                clip: true
                CompactLabel {
                    id: dateLabel
                    objectName: "cardDate"
                    symbol: "calendar"
                    text: root.card.dateText
                    color: Theme.secondary
                }
                CompactLabel {
                    objectName: "cardEdited"
                    visible: root.card.editedCount >= 1
                    symbol: "wand.and.stars"
                    text: qsTr("%n đã chỉnh", "", root.card.editedCount)
                    color: Theme.accent
                }
                CompactLabel {
                    objectName: "cardExported"
                    visible: root.card.exportedCount >= 1
                    symbol: "checkmark.circle"
                    text: qsTr("%n đã xuất", "", root.card.exportedCount)
                    color: Theme.success
                }
                Text {
                    objectName: "cardUnedited"
                    visible: root.card.editedCount === 0 && card.exportedCount === 0 && card.photoCount > 0
                    text: qsTr("Chưa chỉnh")
                    color: Theme.tertiary
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                }
            }
        }
    }

    Rectangle {
        objectName: "cardBorder"
        anchors.fill: parent
        radius: 10
        color: "transparent"
        border.color: root.picked ? Theme.accent : root.hover ? Theme.withAlpha(Theme.accent, 0.7) : Theme.stroke
        border.width: root.picked ? 2.5 : root.hover ? 1.5 : 1
    }

    ToolTip.visible: root.hover && !sealHover.hovered
    ToolTip.text: card.tooltip
    ToolTip.delay: 700

    // Over the picture's corner and above the home screen's click area, so its own click wins;
    // in pick mode the selection mark stands there instead.
    NimbraBadge {
        z: 1
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 8
        visible: root.card.nimbraShown === true && (root.check === null || root.check === undefined)
        live: root.card.nimbraLive === true
        on: root.card.nimbraOn === true
        hearts: root.card.nimbraHearts ?? 0
        isNew: root.card.nimbraNew === true
        onClicked: root.nimbraOpened(root.card.nimbraTarget)
    }
}
