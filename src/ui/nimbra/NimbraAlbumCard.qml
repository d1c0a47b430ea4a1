import QtQuick
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Nimbra

// The selected album in the right pane: its title and kind, photo and heart counts, the guest
// settings at a glance, and the link and settings actions.
Item {
    id: pane
    required property NimbraManagerState state
    signal edit()

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(480, pane.width - 60)
        spacing: 12
        Text {
            objectName: "albumCardTitle"
            Layout.fillWidth: true
            text: pane.state.selectedTitle
            textFormat: Text.PlainText
            font.pixelSize: 20
            font.bold: true
            color: Theme.text
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        KindPill { kind: pane.state.selectedKind }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            StatTile {
                objectName: "albumCardPhotos"
                value: pane.state.selectedCount
                label: qsTranslate("Velmora", "ảnh")
            }
            StatTile {
                objectName: "albumCardHearts"
                value: pane.state.selectedHearts
                label: qsTranslate("Velmora", "khách chọn")
                tint: Theme.accent2
            }
        }
        AlbumSettingsSummary { rows: pane.state.summary }
        RowLayout {
            spacing: 8
            PillButton {
                objectName: "albumCardCopyLink"
                symbol: "link"
                text: qsTranslate("Velmora", "Chép link khách mời")
                onClicked: pane.state.copyGuestLink(pane.state.selectedId)
            }
            PillButton {
                objectName: "albumCardEdit"
                symbol: "pencil"
                text: qsTranslate("Velmora", "Chỉnh sửa album…")
                onClicked: pane.edit()
            }
        }
    }
}
