import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import Velmora.Kit
import Velmora.Culling

// The grid page of a project or album: the filter bar, the upload bars, the lazily built grid of
// the visible photos (or the empty state) and, in pick mode, the pick bar. On the albums
// overview the page shows the overview instead.
Rectangle {
    id: page
    objectName: "gridPage"
    required property QtObject library
    // Receives "velmora.showExport" from the pick bar.
    property QtObject notifications: null
    readonly property alias grid: grid
    readonly property alias photos: photos
    readonly property alias gridState: gridState

    color: Theme.canvas

    PhotoGridState {
        id: gridState
        library: page.library
    }
    VisiblePhotoModel {
        id: photos
        library: page.library
        trailingCell: true
        onCurrentMoved: (row) => grid.positionViewAtIndex(row, GridView.Contain)
    }

    Loader {
        anchors.fill: parent
        active: gridState.overview
        sourceComponent: AlbumsOverview {
            library: page.library
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        visible: !gridState.overview

        FilterBar {
            Layout.fillWidth: true
            library: page.library
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.stroke
        }
        StaleUploadsBar {
            Layout.fillWidth: true
            library: page.library
        }

        GridView {
            id: grid
            objectName: "photoGrid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: photos.count > 0
            clip: true

            readonly property real cellSize: page.library ? page.library.thumbSize : 170
            readonly property int columns: gridState.columns(width, cellSize)
            readonly property real blockWidth: columns * (cellSize + 10) - 10

            cellWidth: cellSize + 10
            cellHeight: gridState.cellHeight(cellSize) + 10
            leftMargin: Math.max(12, (width - blockWidth) / 2)
            rightMargin: 2
            topMargin: 12
            bottomMargin: 2
            // Rows just beyond the edges are made ahead, so a scroll step shows no empty cells.
            cacheBuffer: cellHeight * 2
            boundsBehavior: Flickable.StopAtBounds
            reuseItems: true
            model: photos
            onColumnsChanged: gridState.showColumns(columns)
            Component.onCompleted: gridState.showColumns(columns)

            ScrollIndicator.vertical: ScrollIndicator {}

            delegate: PhotoCell {
                id: cell
                library: page.library
                actions: gridState
                size: grid.cellSize

                PhotoClickArea {
                    z: -1
                    enabled: cell.photoId !== ""
                    payload: () => gridState.dragText(cell.photoId)
                    onPhotoClicked: (command, shift) => gridState.click(cell.photoId, command, shift)
                    onDoubleClicked: gridState.open(cell.photoId)
                    ToolTip.visible: containsMouse && !pressed
                    ToolTip.delay: 900
                    ToolTip.text: cell.tooltip
                }

                AppContextMenu {
                    enabled: cell.photoId !== ""
                    sections: () => MenuSections.entries(gridState.menu(cell.photoId), a => gridState.runMenu(a))
                }
                AddPhotosCell {
                    visible: cell.photoId === ""
                    size: grid.cellSize
                    onClicked: gridState.importPhotos()
                }
            }
        }

        Item {
            objectName: "gridEmptyState"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: photos.count === 0
            EmptyStateView {
                anchors.centerIn: parent
                width: Math.min(parent.width, 480)
                systemImage: gridState.filtered ? "line.3.horizontal.decrease.circle" : "photo.stack"
                title: gridState.emptyTitle
                message: gridState.filtered ? "Bộ lọc đang ẩn hết ảnh của trang này."
                                            : "Hoặc kéo thả ảnh vào cửa sổ, hoặc chụp có dây."
                PillButton {
                    objectName: "emptyStateButton"
                    prominent: true
                    text: gridState.filtered ? qsTr("Bỏ lọc") : qsTr("Nhập ảnh / thư mục…")
                    onClicked: gridState.filtered ? gridState.clearFilter() : gridState.importPhotos()
                }
            }
        }

        PhotoPickBar {
            visible: gridState.picking
            Layout.fillWidth: true
            library: page.library
            notifications: page.notifications
        }
    }
}
