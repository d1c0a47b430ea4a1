import QtQuick
import Velmora.Kit
import Velmora.AlbumOptions

// The picture of an album option card: a gradient tile with a small scene of the option, brighter
// while the option is on.
Item {
    id: art
    required property int kind
    required property bool on

    readonly property real sceneOpacity: on ? 1.0 : 0.75
    implicitHeight: 84

    Rectangle {
        anchors.fill: parent
        radius: 9
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.withAlpha(Theme.accent, art.on ? 0.45 : 0.18) }
            GradientStop { position: 1; color: Theme.withAlpha(Theme.accent2, art.on ? 0.35 : 0.12) }
        }
        Behavior on opacity { NumberAnimation { duration: 150; easing.type: Easing.OutQuad } }
    }

    Item {
        anchors.centerIn: parent
        width: scene.item ? scene.item.implicitWidth : 0
        height: scene.item ? scene.item.implicitHeight : 0
        opacity: art.sceneOpacity
        Behavior on opacity { NumberAnimation { duration: 150; easing.type: Easing.OutQuad } }
        ComponentLoader {
            id: scene
            anchors.centerIn: parent
            sourceComponent: [fullSize, pin, selfie, request][Math.max(0, Math.min(3, art.kind))]
        }
    }

    Component {
        id: fullSize
        Item {
            implicitWidth: 100
            implicitHeight: 64
            Symbol { anchors.centerIn: parent; symbol: "photo.fill"; size: 38; color: "white" }
            Rectangle {
                x: parent.width / 2 + 26 - width / 2
                y: parent.height / 2 + 18 - height / 2
                width: printer.implicitWidth + 10
                height: width
                radius: width / 2
                color: Theme.accent
                Symbol { id: printer; anchors.centerIn: parent; symbol: "printer.fill"; size: 18; color: "white" }
            }
            Rectangle {
                x: parent.width / 2 - 24 - width / 2
                y: parent.height / 2 - 20 - height / 2
                width: hd.implicitWidth + 8
                height: hd.implicitHeight + 2
                radius: height / 2
                color: Theme.accent2
                Text {
                    id: hd
                    anchors.centerIn: parent
                    text: "HD"
                    textFormat: Text.PlainText
                    font.pixelSize: 9
                    font.weight: Font.Black
                    color: "white"
                }
            }
        }
    }

    Component {
        id: pin
        Column {
            spacing: 6
            Symbol { anchors.horizontalCenter: parent.horizontalCenter; symbol: "lock.fill"; size: 30; color: "white" }
            Row {
                spacing: 5
                Repeater {
                    model: 4
                    Rectangle {
                        width: 13
                        height: 16
                        radius: 3
                        color: Qt.rgba(1, 1, 1, 0.9)
                        Rectangle { anchors.centerIn: parent; width: 5; height: 5; radius: 2.5; color: Theme.accent }
                    }
                }
            }
        }
    }

    Component {
        id: selfie
        Row {
            spacing: 10
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 30
                height: 50
                radius: 7
                color: "transparent"
                border.width: 2
                border.color: "white"
                Symbol { anchors.centerIn: parent; symbol: "face.smiling"; size: 18; color: "white" }
            }
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                symbol: "arrow.right"
                size: 13
                weight: Font.Bold
                color: "white"
            }
            Grid {
                anchors.verticalCenter: parent.verticalCenter
                columns: 2
                spacing: 3
                Repeater {
                    model: 4
                    Rectangle {
                        required property int index
                        readonly property bool diagonal: index === 0 || index === 3
                        width: 18
                        height: 18
                        radius: 3
                        color: Qt.rgba(1, 1, 1, diagonal ? 0.95 : 0.35)
                        Symbol {
                            anchors.centerIn: parent
                            visible: parent.diagonal
                            symbol: "checkmark"
                            size: 9
                            weight: Font.Bold
                            color: Theme.accent
                        }
                    }
                }
            }
        }
    }

    Component {
        id: request
        Row {
            spacing: 10
            Symbol { anchors.verticalCenter: parent.verticalCenter; symbol: "heart.fill"; size: 22; color: "white" }
            Symbol { anchors.verticalCenter: parent.verticalCenter; symbol: "paperplane.fill"; size: 18; color: "white" }
            Symbol { anchors.verticalCenter: parent.verticalCenter; symbol: "checkmark.seal.fill"; size: 26; color: "white" }
        }
    }
}
