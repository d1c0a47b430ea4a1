pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Beauty

// One item per detected face of the current photo: its thumbnail with badges for its group, its
// automatic guess and its own profile, and a menu that puts the face in a group. A tap chooses
// the face for editing on its own, a second tap lets it go.
Flickable {
    id: row
    required property SelectionState selectionState
    required property BeautyGroupsState groups

    implicitHeight: strip.implicitHeight + 4
    contentWidth: strip.implicitWidth
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    component Badge: Rectangle {
        property string symbol
        property real size: 9
        property color fill: Theme.accent
        width: badgeSymbol.implicitWidth + 6
        height: width
        radius: width / 2
        color: fill
        Symbol { id: badgeSymbol; anchors.centerIn: parent; symbol: parent.symbol; size: parent.size; color: "white" }
    }

    Row {
        id: strip
        y: 2
        spacing: 10
        Repeater {
            model: row.groups.faces
            delegate: Column {
                id: face
                required property int index
                required property rect bounds
                required property string groupSymbol
                required property bool automatic
                required property bool ownProfile
                required property bool ringed
                required property real thumbOpacity
                required property string label
                required property bool hasAuto
                required property string autoEntry
                required property bool tagged
                required property int taggedGroup
                objectName: "face" + index
                spacing: 4

                Item {
                    width: 52
                    height: 52
                    anchors.horizontalCenter: parent.horizontalCenter
                    Item {
                        anchors.fill: parent
                        opacity: face.thumbOpacity
                        Rectangle {
                            anchors.fill: parent
                            radius: width / 2
                            color: Theme.panelRaised
                            border.width: 1
                            border.color: Theme.stroke
                        }
                        FaceThumb {
                            objectName: "faceThumb"
                            anchors.fill: parent
                            selectionState: row.selectionState
                            bounds: face.bounds
                        }
                        Rectangle {
                            objectName: "faceRing"
                            anchors.fill: parent
                            radius: width / 2
                            color: "transparent"
                            border.width: face.ringed ? 2.5 : 0
                            border.color: Theme.accent
                        }
                    }
                    Badge {
                        objectName: "profileBadge"
                        visible: face.ownProfile
                        anchors.left: parent.left
                        anchors.bottom: parent.bottom
                        symbol: "slider.horizontal.3"
                        size: 8
                        fill: Theme.accent2
                        ToolTip.visible: profileHover.hovered
                        ToolTip.text: qsTr("Người này có mức làm đẹp riêng")
                        HoverHandler { id: profileHover }
                    }
                    Badge {
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        symbol: face.groupSymbol
                    }
                    Rectangle {
                        objectName: "autoBadge"
                        visible: face.automatic
                        width: aiText.implicitWidth + 6
                        height: aiText.implicitHeight + 2
                        radius: height / 2
                        color: Theme.accent2
                        Text {
                            id: aiText
                            anchors.centerIn: parent
                            text: "AI"
                            color: "white"
                            font.family: Theme.fontFamily
                            font.pixelSize: 8
                            font.weight: Font.Black
                        }
                    }
                    TapHandler {
                        objectName: "faceTap"
                        onTapped: row.groups.tapFace(face.index)
                    }
                    ToolTip.visible: faceHover.hovered
                    ToolTip.text: qsTr("Bấm để chỉnh riêng người này (hoặc bấm vào mặt họ trên ảnh)")
                    ToolTip.delay: 700
                    HoverHandler { id: faceHover }
                }

                AbstractButton {
                    id: menuButton
                    objectName: "faceMenuButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    implicitWidth: contentItem.implicitWidth + 12
                    implicitHeight: contentItem.implicitHeight + 4
                    contentItem: Text {
                        objectName: "faceLabel"
                        text: face.label
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: 11
                        horizontalAlignment: Text.AlignHCenter
                    }
                    background: Item {}
                    onClicked: menu.popup(menuButton, 0, menuButton.height)

                    Menu {
                        id: menu
                        objectName: "faceMenu"
                        MenuItem {
                            objectName: "autoEntry"
                            visible: face.hasAuto
                            height: visible ? implicitHeight : 0
                            text: face.autoEntry
                            checkable: true
                            checked: !face.tagged
                            onTriggered: row.groups.assignAutomatic(face.index)
                        }
                        MenuSeparator { visible: face.hasAuto; height: visible ? implicitHeight : 0 }
                        Repeater {
                            model: row.groups.groupEntries
                            delegate: MenuItem {
                                id: groupEntry
                                required property int index
                                required property string title
                                objectName: "groupEntry" + index
                                text: groupEntry.title
                                checkable: true
                                checked: face.taggedGroup === index
                                onTriggered: row.groups.assignGroup(face.index, index)
                            }
                        }
                    }
                }
            }
        }
    }
}
