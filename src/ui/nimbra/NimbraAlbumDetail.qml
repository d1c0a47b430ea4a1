import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velmora.Browse
import Velmora.Export
import Velmora.Kit
import Velmora.Nimbra

// One cloud album, as the album manager shows it when an album is selected: the header with its
// QR code, figures and actions over a blurred cover, the photos tab, the grid header and the grid
// of photos with the clients' hearts and the cover. All of it scrolls as one.
Rectangle {
    id: screen
    objectName: "albumDetail"
    required property AlbumDetailState detail
    readonly property real gap: 8
    // As many columns of at least 120 points as fit, 8 apart, sharing the width equally.
    readonly property int columns: Math.max(1, Math.floor((grid.width + gap) / (120 + gap)))
    readonly property real cell: Math.floor(grid.width / columns)
    readonly property real tile: cell - gap
    signal edit()

    color: Theme.canvas
    Component.onCompleted: detail.appear()
    Component.onDestruction: detail.leave()

    Connections {
        target: screen.detail
        function onRawCopyRequested() { screen.openOriginals(); }
    }
    function openOriginals() {
        screen.detail.setUpCopy(rawSheet.copy);
        rawSheet.open();
    }

    GridView {
        id: grid
        objectName: "albumGrid"
        anchors.fill: parent
        anchors.leftMargin: 18
        anchors.rightMargin: 18
        clip: true
        model: screen.detail.rows
        cellWidth: screen.cell
        cellHeight: screen.cell
        reuseItems: true
        cacheBuffer: 0
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        header: ColumnLayout {
            width: grid.width
            spacing: 0
            Item {
                Layout.fillWidth: true
                implicitHeight: headerBlock.implicitHeight + 40
                Rectangle {
                    anchors.fill: parent
                    anchors.leftMargin: -18
                    anchors.rightMargin: -18
                    clip: true
                    gradient: Gradient {
                        GradientStop { position: 0; color: Theme.withAlpha(Theme.accent, 0.12) }
                        GradientStop { position: 1; color: Theme.canvas }
                    }
                    RemoteThumb {
                        objectName: "albumBackdrop"
                        anchors.fill: parent
                        visible: screen.detail.thumb !== ""
                        source: screen.detail.thumb
                        fill: "transparent"
                        opacity: 0.4
                        blur: 40
                    }
                }
                AlbumDetailHeader {
                    id: headerBlock
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.topMargin: 22
                    detail: screen.detail
                    onEdit: screen.edit()
                    onCopyOriginals: screen.openOriginals()
                }
            }
            // A live album's tabs; part of them arrive with its links and requests.
            RowLayout {
                objectName: "albumTabs"
                visible: screen.detail.live
                Layout.fillWidth: true
                spacing: 20
                ColumnLayout {
                    Layout.fillWidth: false
                    spacing: 0
                    RowLayout {
                        Layout.topMargin: 12
                        Layout.bottomMargin: 10
                        spacing: 5
                        Text {
                            text: qsTranslate("Velmora", "Ảnh")
                            textFormat: Text.PlainText
                            font.pixelSize: 14
                            font.bold: true
                            color: Theme.text
                        }
                        Rectangle {
                            implicitWidth: countText.implicitWidth + 14
                            implicitHeight: countText.implicitHeight + 2
                            radius: height / 2
                            color: Qt.rgba(1, 1, 1, 0.08)
                            Text {
                                id: countText
                                objectName: "photosTabCount"
                                anchors.centerIn: parent
                                text: screen.detail.photosTabCount
                                textFormat: Text.PlainText
                                font.pixelSize: 11
                                font.bold: true
                                color: Theme.secondary
                            }
                        }
                    }
                    Rectangle { Layout.fillWidth: true; implicitHeight: 2; color: Theme.accent2 }
                }
                Item { Layout.fillWidth: true }
            }
            Rectangle { Layout.fillWidth: true; Layout.leftMargin: -18; Layout.rightMargin: -18; implicitHeight: 1; color: Theme.stroke }
            AlbumGridHeader {
                Layout.fillWidth: true
                Layout.topMargin: 18
                Layout.bottomMargin: 12
                detail: screen.detail
            }
            BusyIndicator {
                objectName: "albumLoading"
                visible: screen.detail.loading
                running: visible
                Layout.alignment: Qt.AlignHCenter
                Layout.margins: 30
            }
            Text {
                objectName: "albumEmpty"
                visible: !screen.detail.loading && !screen.detail.hasPhotos
                text: qsTranslate("Velmora", "Album chưa có ảnh.")
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: Theme.secondary
            }
        }
        footer: Item { width: grid.width; height: 18 }

        delegate: AlbumPhotoCell {
            detail: screen.detail
            tile: screen.tile
        }
    }

    RawCopySheet { id: rawSheet }
}
