import QtQuick
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Nimbra

// The right pane while no album is selected: what the manager is for, and four sums.
Item {
    id: pane
    required property NimbraManagerState state

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(560, pane.width - 60)
        spacing: 14
        AccentGradientRect {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 64
            Layout.preferredHeight: 64
            radius: 18
            Symbol {
                anchors.centerIn: parent
                symbol: "icloud.fill"
                size: 28
                color: "white"
            }
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: qsTranslate("Velmora", "Album Nimbra của bạn")
            textFormat: Text.PlainText
            font.pixelSize: 20
            font.bold: true
            color: Theme.text
        }
        Text {
            objectName: "overviewHint"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: pane.state.overviewHint
            textFormat: Text.PlainText
            font.pixelSize: Math.round(12.5)
            color: Theme.secondary
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 6
            spacing: 8
            StatTile {
                objectName: "overviewAlbums"
                value: String(pane.state.tally.albums)
                label: qsTranslate("Velmora", "album")
            }
            StatTile {
                objectName: "overviewPhotos"
                value: pane.state.tally.photosText
                label: qsTranslate("Velmora", "ảnh đã giao")
            }
            StatTile {
                objectName: "overviewHearts"
                value: pane.state.tally.heartsText
                label: qsTranslate("Velmora", "ảnh khách chọn")
                tint: Theme.accent2
            }
            StatTile {
                objectName: "overviewExpiring"
                value: String(pane.state.tally.expiring)
                label: qsTranslate("Velmora", "tự xoá trong 7 ngày")
                tint: pane.state.tally.expiring > 0 ? Theme.warning : "transparent"
            }
        }
    }
}
