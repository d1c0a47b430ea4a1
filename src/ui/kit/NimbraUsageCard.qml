import QtQuick
import QtQuick.Layouts
import Velmora.Kit

// The usage view with its title over three counters of the albums: albums, client hearts and
// live albums, on the accent-tinted card at the top of the album manager's list.
Rectangle {
    id: card
    required property nimbraUsage usage
    required property albumTally tally

    implicitWidth: column.implicitWidth + 28
    implicitHeight: column.implicitHeight + 28
    radius: 16
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.08)
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: Theme.withAlpha(Theme.accent, 0.32) }
        GradientStop { position: 1; color: Theme.withAlpha(Theme.accent2, 0.16) }
    }

    component Counter: ColumnLayout {
        id: counter
        required property string value
        required property string label
        spacing: 0
        Text {
            objectName: "counterValue"
            text: counter.value
            textFormat: Text.PlainText
            font.pixelSize: 14
            font.bold: true
            color: Theme.text
        }
        Text {
            text: counter.label
            textFormat: Text.PlainText
            font.pixelSize: Math.round(10.5)
            color: Theme.secondary
        }
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 14
        spacing: 10
        NimbraUsageView {
            Layout.fillWidth: true
            usage: card.usage
            showTitle: true
        }
        RowLayout {
            spacing: 16
            Counter {
                objectName: "albumsCounter"
                value: String(card.tally.albums)
                label: qsTranslate("Velmora", "album")
            }
            Counter {
                objectName: "heartsCounter"
                value: card.tally.heartsText
                label: qsTranslate("Velmora", "khách chọn")
            }
            Counter {
                objectName: "liveCounter"
                value: String(card.tally.live)
                label: qsTranslate("Velmora", "phiên live")
            }
        }
    }
}
