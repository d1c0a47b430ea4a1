import QtQuick
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Nimbra

// One album of the manager's list: its picture, title, kind, the gold full-size badge, photo and
// heart counts, and "mới" while the client's picks are unseen. Tinted and outlined when selected.
Rectangle {
    id: row
    required property string title
    required property int kind
    required property int count
    required property int hearts
    required property bool full
    required property url thumb
    required property bool isNew
    required property bool selected

    implicitHeight: line.implicitHeight + 14
    radius: 13
    color: row.selected ? Theme.withAlpha(Theme.accent, 0.22) : "transparent"
    border.width: row.selected ? 1 : 0
    border.color: Theme.withAlpha(Theme.accent, 0.5)

    RowLayout {
        id: line
        anchors.fill: parent
        anchors.margins: 7
        spacing: 11
        AlbumThumb {
            kind: row.kind
            source: row.thumb
            size: 52
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Text {
                objectName: "rowTitle"
                Layout.fillWidth: true
                text: row.title
                textFormat: Text.PlainText
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: Theme.text
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 6
                KindPill { kind: row.kind }
                Rectangle {
                    objectName: "fullBadge"
                    visible: row.full
                    Layout.minimumWidth: implicitWidth
                    implicitWidth: fullText.implicitWidth + 14
                    implicitHeight: fullText.implicitHeight + 3
                    radius: height / 2
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: Qt.rgba(0.97, 0.84, 0.45, 1) }
                        GradientStop { position: 1; color: Qt.rgba(0.91, 0.64, 0.23, 1) }
                    }
                    Text {
                        id: fullText
                        anchors.centerIn: parent
                        text: qsTranslate("Velmora", "Ảnh gốc")
                        textFormat: Text.PlainText
                        font.pixelSize: Math.round(10.5)
                        font.weight: Font.Black
                        color: Qt.rgba(0.16, 0.10, 0, 1)
                    }
                }
                Text {
                    objectName: "rowCount"
                    text: qsTranslate("Velmora", "%1 ảnh").arg(row.count)
                    textFormat: Text.PlainText
                    font.pixelSize: Math.round(10.5)
                    color: Theme.secondary
                    maximumLineCount: 1
                }
                Text {
                    objectName: "rowHearts"
                    visible: row.hearts > 0
                    text: "♥ " + row.hearts
                    textFormat: Text.PlainText
                    font.pixelSize: Math.round(10.5)
                    font.weight: Font.DemiBold
                    color: Theme.accent2
                    maximumLineCount: 1
                }
                Rectangle {
                    objectName: "newBadge"
                    visible: row.isNew
                    implicitWidth: newText.implicitWidth + 12
                    implicitHeight: newText.implicitHeight + 2
                    radius: height / 2
                    color: Theme.accent2
                    Text {
                        id: newText
                        anchors.centerIn: parent
                        text: qsTranslate("Velmora", "mới")
                        textFormat: Text.PlainText
                        font.pixelSize: Math.round(9.5)
                        font.bold: true
                        color: "white"
                    }
                }
                Item { Layout.fillWidth: true }
            }
        }
    }
}
