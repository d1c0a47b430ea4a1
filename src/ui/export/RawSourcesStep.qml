pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Kit
import Velmora.Export

// Step 1: RAW or JPEG, the mounted cards (on or off), the chosen folders, and adding folders by
// the panel or by dropping them on its button.
Column {
    id: root
    required property OriginalsCopyState copy
    signal addFolder()
    spacing: 8

    SegmentedPills {
        objectName: "modePills"
        width: parent.width
        fill: true
        selection: root.copy.jpeg
        options: [{ value: false, title: qsTranslate("Velmora", "Chụp RAW") },
                  { value: true, title: qsTranslate("Velmora", "Chụp JPEG") }]
        onPicked: value => root.copy.jpeg = value
    }
    Text {
        objectName: "modeHint"
        width: parent.width
        wrapMode: Text.WordWrap
        text: root.copy.modeHint
        color: Theme.secondary
        font.family: Theme.fontFamily
        font.pixelSize: 11
    }
    Rectangle {
        objectName: "noCardHint"
        visible: !root.copy.hasCards
        width: parent.width
        height: visible ? hint.implicitHeight + 20 : 0
        color: "transparent"
        radius: 8
        border.color: Theme.stroke
        border.width: 1
        SymbolLabel {
            id: hint
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            symbol: "sdcard"
            text: qsTranslate("Velmora", "Cắm thẻ nhớ vào máy — thẻ sẽ hiện ở đây")
            color: Theme.secondary
        }
    }
    Repeater {
        model: root.copy.places
        delegate: RawSourceRow {
            id: place
            required property string path
            required property bool card
            objectName: (card ? "cardRow-" : "folderRow-") + name
            width: root.width
            icon: card ? "sdcard.fill" : "folder.fill"
            MouseArea {
                anchors.fill: parent
                enabled: place.card
                onClicked: root.copy.toggleCard(place.path)
            }
            trailing: Symbol {
                symbol: place.card ? (place.on ? "checkmark.circle.fill" : "circle") : "xmark.circle.fill"
                size: 14
                color: place.card && place.on ? Theme.accent : Theme.secondary
                MouseArea {
                    anchors.fill: parent
                    enabled: !place.card
                    onClicked: root.copy.removeFolder(place.path)
                }
            }
        }
    }
    PillButton {
        id: addButton
        objectName: "addFolderButton"
        width: parent.width
        symbol: "plus"
        text: qsTranslate("Velmora", "Thêm thư mục…")
        onClicked: root.addFolder()
        Rectangle {
            anchors.fill: parent
            radius: 7
            color: "transparent"
            border.width: 1
            border.color: drop.containsDrag ? Theme.accent : "transparent"
        }
        DropArea {
            id: drop
            anchors.fill: parent
            onDropped: event => { root.copy.addFolders(event.urls); event.accept() }
        }
    }
    Text {
        width: parent.width
        wrapMode: Text.WordWrap
        text: qsTranslate("Velmora", "Hoặc kéo thư mục từ trình quản lý tệp thả vào nút trên.")
        color: Theme.secondary
        font.family: Theme.fontFamily
        font.pixelSize: 11
    }
}
