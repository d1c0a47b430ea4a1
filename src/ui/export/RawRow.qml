import QtQuick
import Velmora.Kit
import Velmora.Export

// One hearted photo of the pick list: check box, thumbnail, its name, and the original found
// for it with its sidecars, folder (or the matcher's note), size and how it was matched.
Item {
    id: root
    required property string name
    required property bool found
    required property bool checked
    required property string badge
    required property int badgeKind
    required property string fileName
    required property string sidecars
    required property string detail
    required property bool hasNote
    required property string sizeText
    required property url thumbURL
    required property string localPath
    required property bool searched
    signal toggle()

    objectName: "rawRow-" + name
    implicitHeight: 46
    opacity: found && !checked ? 0.5 : 1

    readonly property color badgeColor: badgeKind === 0 ? Theme.success : badgeKind === 1 ? Theme.accent
                                      : badgeKind === 2 ? Theme.accent2 : "transparent"

    Row {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        spacing: 10

        Symbol {
            objectName: "rowCheck"
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            opacity: root.searched ? 1 : 0
            symbol: root.checked && root.found ? "checkmark.square.fill" : "square"
            size: 15
            color: root.checked && root.found ? Theme.accent : Theme.secondary
            MouseArea {
                anchors.fill: parent
                enabled: root.found && root.searched
                onClicked: root.toggle()
            }
        }
        Rectangle {
            width: 54
            height: 40
            radius: 5
            clip: true
            color: Theme.panelRaised
            anchors.verticalCenter: parent.verticalCenter
            Image {
                anchors.fill: parent
                visible: String(root.thumbURL) !== ""
                source: root.thumbURL
                asynchronous: true
                fillMode: Image.PreserveAspectCrop
                sourceSize.width: 108
                sourceSize.height: 80
            }
            OriginalThumb {
                objectName: "rowThumb"
                anchors.fill: parent
                visible: String(root.thumbURL) === ""
                path: visible ? root.localPath : ""
                fill: Theme.panelRaised
                radius: 5
                Symbol {
                    anchors.centerIn: parent
                    visible: !parent.loaded
                    symbol: "photo"
                    size: 13
                    color: Theme.secondary
                }
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: 150
            text: root.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.weight: Font.Medium
        }
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            symbol: "arrow.right"
            size: 10
            color: Theme.secondary
        }
        Text {
            objectName: "rowMissing"
            anchors.verticalCenter: parent.verticalCenter
            visible: !root.found
            text: root.searched ? qsTranslate("Velmora", "Không tìm thấy file gốc") : qsTranslate("Velmora", "Chưa tìm file gốc")
            color: root.searched ? Theme.danger : Theme.secondary
            font.family: Theme.fontFamily
            font.pixelSize: 13
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.found
            width: Math.max(0, root.width - 18 - 54 - 150 - 10 - 80 - 92 - 7 * 10)
            spacing: 1
            Row {
                spacing: 6
                Text {
                    objectName: "rowOriginal"
                    text: root.fileName
                    textFormat: Text.PlainText
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                }
                Text {
                    objectName: "rowSidecars"
                    visible: root.sidecars !== ""
                    anchors.baseline: parent.children[0].baseline
                    text: root.sidecars
                    textFormat: Text.PlainText
                    color: Theme.secondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                }
            }
            Text {
                objectName: "rowDetail"
                width: parent.width
                text: root.detail
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                color: root.hasNote ? Theme.warning : Theme.secondary
                font.family: Theme.fontFamily
                font.pixelSize: 11
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.found
            width: 80
            horizontalAlignment: Text.AlignRight
            text: root.sizeText
            color: Theme.secondary
            font.family: Theme.fontFamily
            font.pixelSize: 12
        }
        Item {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.found
            width: 92
            height: badgeText.implicitHeight + 6
            Rectangle {
                anchors.right: parent.right
                width: badgeText.implicitWidth + 14
                height: parent.height
                radius: height / 2
                color: Qt.alpha(root.badgeColor, 0.16)
                Text {
                    id: badgeText
                    objectName: "rowBadge"
                    anchors.centerIn: parent
                    text: root.badge
                    color: root.badgeColor
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                }
            }
        }
    }
}
