pragma ComponentBehavior: Bound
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
    required property PhotoCatalog catalog
    required property BrowsingState browsing
    required property SelectionState selectionState
    required property Navigation navigation
    required property Culling culling
    required property Importer importer
    required property Upkeep upkeep
    required property Uploads uploads
    required property Exports exports
    required property Projects projects
    required property TrashBin trashBin
    required property MainWindowRequests windowRequests
    required property PresetUse presetUse
    required property Editing editing
    required property EditOperations editOperations
    required property VirtualCopies virtualCopies
    // Receives "velmora.showExport" from the pick bar.
    property WindowNotifications notifications: null
    readonly property alias grid: grid
    readonly property alias photos: photos
    readonly property alias gridState: gridState

    color: Theme.canvas

    PhotoGridState {
        id: gridState
        catalog: page.catalog
        browsing: page.browsing
        selectionState: page.selectionState
        navigation: page.navigation
        culling: page.culling
        importer: page.importer
    }
    PhotoMenu {
        id: photoMenu
        catalog: page.catalog
        selectionState: page.selectionState
        browsing: page.browsing
        navigation: page.navigation
        culling: page.culling
        projects: page.projects
        exports: page.exports
        windowRequests: page.windowRequests
        presetUse: page.presetUse
        editing: page.editing
        editOperations: page.editOperations
        trashBin: page.trashBin
        virtualCopies: page.virtualCopies
    }
    VisiblePhotoModel {
        id: photos
        browsing: page.browsing
        selectionState: page.selectionState
        upkeep: page.upkeep
        uploads: page.uploads
        catalog: page.catalog
        culling: page.culling
        trailingCell: true
        onCurrentMoved: (row) => grid.showPosition(row)
    }

    ComponentLoader {
        anchors.fill: parent
        active: gridState.overview
        sourceComponent: AlbumsOverview {
            catalog: page.catalog
            browsing: page.browsing
            projects: page.projects
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        visible: !gridState.overview

        FilterBar {
            Layout.fillWidth: true
            browsing: page.browsing
            selectionState: page.selectionState
            navigation: page.navigation
            catalog: page.catalog
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.stroke
        }
        StaleUploadsBar {
            Layout.fillWidth: true
            uploads: page.uploads
            exports: page.exports
            browsing: page.browsing
            catalog: page.catalog
        }

        // A table of rows `columns` wide rather than a grid view: the table recycles the cells
        // that scroll out for the ones that scroll in, so a long scroll creates no cells.
        TableView {
            id: grid
            objectName: "photoGrid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: photos.count > 0
            clip: true

            readonly property real cellSize: page.browsing ? page.browsing.thumbSize : 170
            readonly property real cellHeight: gridState.cellHeight(cellSize)
            readonly property int columnCount: gridState.columns(width, cellSize)
            readonly property real blockWidth: columnCount * (cellSize + 10) - 10

            // The row of the list shown fully, scrolling as little as it takes.
            function showPosition(position) {
                positionViewAtRow(cells.tableRowOf(position), TableView.Contain);
            }

            columnSpacing: 10
            rowSpacing: 10
            columnWidthProvider: () => grid.cellSize
            rowHeightProvider: () => grid.cellHeight
            onCellSizeChanged: forceLayout()
            leftMargin: Math.max(12, (width - blockWidth) / 2)
            rightMargin: 2
            topMargin: 12
            bottomMargin: 2
            boundsBehavior: Flickable.StopAtBounds
            keyNavigationEnabled: false  // the arrow keys move the current photo
            reuseItems: true
            model: GridCellModel {
                id: cells
                source: photos
                columns: grid.columnCount
            }
            onColumnCountChanged: gridState.showColumns(columnCount)
            Component.onCompleted: gridState.showColumns(columnCount)

            ScrollIndicator.vertical: ScrollIndicator {}

            // The canvas behind the cells scrolls with them: a scroll step then repaints the view as
            // one rectangle, which the software renderer fills in one pass, rather than the page's
            // background around each cell span by span.
            Rectangle {
                x: -grid.leftMargin
                y: -grid.topMargin
                z: -1
                width: grid.contentWidth + grid.leftMargin + grid.rightMargin
                height: grid.contentHeight + grid.topMargin + grid.bottomMargin
                color: page.color
            }

            delegate: PhotoCell {
                id: cell
                catalog: page.catalog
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

                MouseArea {
                    anchors.fill: parent
                    enabled: cell.photoId !== ""
                    acceptedButtons: Qt.RightButton
                    onPressed: (mouse) => cellMenu.showFor(cell.photoId, cell, mouse.x, mouse.y)
                }
                // Only the cell after the last photo makes the add tile.
                ComponentLoader {
                    active: cell.photoId === "" && cell.position >= 0
                    sourceComponent: AddPhotosCell {
                        size: grid.cellSize
                        onClicked: gridState.importPhotos()
                    }
                }
            }
        }

        // One context menu for every cell, drawn for the photo of the cell clicked.
        MenuActionsContent {
            id: cellMenu
            objectName: "contextMenu"
            property string photoId
            function showFor(id, over, x, y) {
                photoId = id;
                build();
                popup(over, x, y);
            }
            sections: () => MenuSections.entries(photoMenu.menu(cellMenu.photoId), a => photoMenu.runMenu(a))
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
                message: gridState.filtered ? QT_TRANSLATE_NOOP("Velmora", "Bộ lọc đang ẩn hết ảnh của trang này.")
                                            : QT_TRANSLATE_NOOP("Velmora", "Hoặc kéo thả ảnh vào cửa sổ, hoặc chụp có dây.")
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
            selectionState: page.selectionState
            browsing: page.browsing
            catalog: page.catalog
            projects: page.projects
            trashBin: page.trashBin
            notifications: page.notifications
        }
    }
}
