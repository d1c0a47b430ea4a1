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
    // The card's row, read role by role: a role keeps its value while the list drops the row,
    // where a row object read whole is null by then.
    required property string albumId
    required property string name
    required property string kind  // "session", "smart" or "manual"
    required property int photoCount
    required property int editedCount
    required property int exportedCount
    required property string dateText
    required property bool missing
    required property bool activeProject
    required property string tooltip
    required property var cover  // the cover picture, handed to the cover view as it is
    required property bool hasCover
    required property bool nimbraShown
    required property bool nimbraLive
    required property bool nimbraOn
    required property int nimbraHearts
    required property bool nimbraNew
    required property string nimbraTarget
    property bool active: false
    property var check: null  // null outside pick mode, else whether the album is picked
    property bool picked: false
    // The card's Nimbra badge asked for its album.
    signal nimbraOpened(string gallery)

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
                opacity: root.missing ? 0.45 : 1

                CoverPicture {
                    objectName: "cardCover"
                    anchors.fill: parent
                    visible: root.hasCover
                    image: root.cover
                    grayscale: root.missing
                    cornerRadius: 10
                }
                Symbol {
                    objectName: "cardPlaceholder"
                    anchors.centerIn: parent
                    visible: !root.hasCover
                    symbol: root.kind === "smart" ? "gearshape.2" : root.kind === "manual" ? "rectangle.stack" : "photo.stack"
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
                    visible: root.missing
                }
                Rectangle {
                    objectName: "tetherBadge"
                    visible: !root.missing && root.activeProject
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
                    text: String(root.photoCount)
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
                visible: root.photoCount > 0 && root.editedCount >= 1
                Rectangle { anchors.fill: parent; color: Qt.rgba(0, 0, 0, 0.35) }
                Rectangle {
                    objectName: "cardEditedBar"
                    height: parent.height
                    width: parent.width * root.editedCount / Math.max(1, root.photoCount)
                    color: Theme.accent
                }
                Rectangle {
                    objectName: "cardExportedBar"
                    height: parent.height
                    width: parent.width * root.exportedCount / Math.max(1, root.photoCount)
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
                    text: root.name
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
                    visible: root.photoCount > 0 && root.exportedCount === root.photoCount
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
                    text: root.dateText
                    color: Theme.secondary
                }
                CompactLabel {
                    objectName: "cardEdited"
                    visible: root.editedCount >= 1
                    symbol: "wand.and.stars"
                    text: qsTr("%n đã chỉnh", "", root.editedCount)
                    color: Theme.accent
                }
                CompactLabel {
                    objectName: "cardExported"
                    visible: root.exportedCount >= 1
                    symbol: "checkmark.circle"
                    text: qsTr("%n đã xuất", "", root.exportedCount)
                    color: Theme.success
                }
                Text {
                    objectName: "cardUnedited"
                    visible: root.editedCount === 0 && root.exportedCount === 0 && root.photoCount > 0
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
    ToolTip.text: root.tooltip
    ToolTip.delay: 700

    // Over the picture's corner and above the home screen's click area, so its own click wins;
    // in pick mode the selection mark stands there instead.
    NimbraBadge {
        z: 1
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 8
        visible: root.nimbraShown && (root.check === null || root.check === undefined)
        live: root.nimbraLive
        on: root.nimbraOn
        hearts: root.nimbraHearts
        isNew: root.nimbraNew
        onClicked: root.nimbraOpened(root.nimbraTarget)
    }
}
