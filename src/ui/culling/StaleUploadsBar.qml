import QtQuick
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Culling

// Above the grid: the re-upload run while there is one, and the browsed album's photos edited
// after their upload with "Cập nhật". Takes no space when neither applies.
ColumnLayout {
    id: bars
    objectName: "staleUploadsBar"
    required property Uploads uploads
    required property Exports exports
    required property BrowsingState browsing
    required property PhotoCatalog catalog
    readonly property alias barsState: barsState

    spacing: 0
    visible: barsState.runShown || barsState.staleCount > 0

    UploadBarsState {
        id: barsState
        uploads: bars.uploads
        exports: bars.exports
        browsing: bars.browsing
        catalog: bars.catalog
    }

    UploadRunBar {
        Layout.fillWidth: true
        visible: barsState.runShown
        bars: barsState
    }

    Rectangle {
        objectName: "staleRow"
        Layout.fillWidth: true
        visible: barsState.staleCount > 0
        color: Theme.panel
        implicitHeight: staleRow.implicitHeight + 12

        RowLayout {
            id: staleRow
            x: 12
            y: 6
            width: parent.width - 24
            spacing: 8

            Symbol {
                symbol: "exclamationmark.icloud.fill"
                color: Theme.warning
            }
            ColumnLayout {
                spacing: 1
                Text {
                    objectName: "staleTitle"
                    text: barsState.staleTitle
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                }
                Text {
                    text: qsTr("Bản đã tải lên còn là bản cũ")
                    color: Theme.secondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 11   // 10.5 points, rounded
                }
            }
            Item {
                Layout.fillWidth: true
                Layout.minimumWidth: 4
            }
            PillButton {
                objectName: "staleUpdate"
                text: qsTr("Cập nhật")
                onClicked: barsState.updateStale()
            }
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.stroke
        }
    }
}
