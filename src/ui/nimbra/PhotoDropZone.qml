import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Nimbra

// The wizard's drop zone: a click opens the chooser, a drop of files or folders takes them in;
// while a batch is read it counts, then it shows the first seven files and "+k".
Rectangle {
    id: zone
    objectName: "photoDropZone"
    required property NewCloudAlbumState wizard
    readonly property bool dropping: drop.containsDrag

    implicitHeight: content.implicitHeight + 44
    radius: 14
    color: zone.dropping ? Theme.withAlpha(Theme.accent, 0.12) : Qt.rgba(1, 1, 1, 0.03)

    DashedFrame {
        anchors.fill: parent
        radius: 14
        color: zone.dropping ? Theme.accent : Qt.rgba(1, 1, 1, 0.18)
        lineWidth: 1.5
        dash: 6
        gap: 4
    }
    ColumnLayout {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 8
        BusyIndicator {
            visible: zone.wizard.reading > 0
            running: visible
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
        }
        Text {
            objectName: "dropReading"
            visible: zone.wizard.reading > 0
            Layout.alignment: Qt.AlignHCenter
            text: zone.wizard.readingText
            textFormat: Text.PlainText
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: Theme.text
        }
        Row {
            objectName: "dropStrip"
            visible: zone.wizard.reading === 0 && zone.wizard.fileCount > 0
            Layout.alignment: Qt.AlignHCenter
            spacing: 5
            Repeater {
                objectName: "stripThumbs"
                model: zone.wizard.stripFiles
                delegate: LocalPickThumb {
                    id: stripThumb
                    required property url file
                    width: 50
                    height: 50
                    radius: 7
                    url: stripThumb.file
                    fill: Theme.panelRaised
                    Symbol {
                        anchors.centerIn: parent
                        visible: stripThumb.video
                        symbol: "play.circle.fill"
                        size: 18
                        color: "white"
                    }
                }
            }
            Rectangle {
                objectName: "stripExtra"
                visible: zone.wizard.extraCount > 0
                width: 50
                height: 50
                radius: 7
                color: Theme.panelRaised
                Text {
                    anchors.centerIn: parent
                    text: "+" + zone.wizard.extraCount
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    font.bold: true
                    color: Theme.text
                }
            }
        }
        Text {
            objectName: "dropChosen"
            visible: zone.wizard.reading === 0 && zone.wizard.fileCount > 0
            Layout.alignment: Qt.AlignHCenter
            text: zone.wizard.chosenText
            textFormat: Text.PlainText
            font.pixelSize: Math.round(12.5)
            font.weight: Font.DemiBold
            color: Theme.success
        }
        GradientSymbol {
            visible: zone.wizard.reading === 0 && zone.wizard.fileCount === 0
            Layout.alignment: Qt.AlignHCenter
            symbol: "photo.badge.plus"
            size: 30
        }
        Text {
            visible: zone.wizard.reading === 0 && zone.wizard.fileCount === 0
            Layout.alignment: Qt.AlignHCenter
            text: qsTranslate("Velmora", "Chọn ảnh")
            textFormat: Text.PlainText
            font.pixelSize: 15
            font.weight: Font.DemiBold
            color: Theme.text
        }
        Text {
            visible: zone.wizard.reading === 0 && zone.wizard.fileCount === 0
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTranslate("Velmora", "Bấm để chọn ảnh, video hoặc thư mục, hoặc kéo thả vào đây · JPEG, HEIC, RAW, video")
            textFormat: Text.PlainText
            font.pixelSize: 11
            color: Theme.secondary
        }
    }
    MouseArea {
        anchors.fill: parent
        enabled: zone.wizard.reading === 0 && !zone.wizard.creating
        cursorShape: Qt.PointingHandCursor
        onClicked: zone.wizard.pick()
    }
    DropArea {
        id: drop
        anchors.fill: parent
        keys: ["text/uri-list"]
        onDropped: (event) => {
            zone.wizard.add(event.urls);
            event.accept(Qt.CopyAction);
        }
    }
}
