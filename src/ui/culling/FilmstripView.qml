pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Culling

// The row (at the bottom) or column (at the left) of small thumbnails beside the edit canvas:
// every visible photo, the current and selected ones marked, with the filter menus in its header.
// It keeps the current photo centred when it changes by other means than a click here. The
// caller gives it a frame and a background.
Item {
    id: strip
    objectName: "filmstrip"
    required property PhotoCatalog catalog
    required property BrowsingState browsing
    required property SelectionState selectionState
    required property Navigation navigation
    required property Culling culling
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
    property bool vertical: false
    readonly property alias list: list
    readonly property alias stripState: stripState

    readonly property size thumbSize: vertical ? Qt.size(116, 96) : Qt.size(92, 82)

    FilmstripState {
        id: stripState
        catalog: strip.catalog
        selectionState: strip.selectionState
        browsing: strip.browsing
        onFollow: (photoId) => strip.centre(photos.rowOfId(photoId))
    }
    PhotoMenu {
        id: photoMenu
        catalog: strip.catalog
        selectionState: strip.selectionState
        browsing: strip.browsing
        navigation: strip.navigation
        culling: strip.culling
        projects: strip.projects
        exports: strip.exports
        windowRequests: strip.windowRequests
        presetUse: strip.presetUse
        editing: strip.editing
        editOperations: strip.editOperations
        trashBin: strip.trashBin
        virtualCopies: strip.virtualCopies
    }
    FilterBarState {
        id: labels
        browsing: strip.browsing
        selectionState: strip.selectionState
        catalog: strip.catalog
    }
    VisiblePhotoModel {
        id: photos
        browsing: strip.browsing
        selectionState: strip.selectionState
        upkeep: strip.upkeep
        uploads: strip.uploads
        catalog: strip.catalog
        culling: strip.culling
    }

    function centre(row) {
        if (row >= 0) list.positionViewAtIndex(row, ListView.Center);
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ComponentLoader {
            Layout.fillWidth: true
            sourceComponent: strip.vertical ? verticalHeader : horizontalHeader
        }

        ListView {
            id: list
            objectName: "filmstripList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            orientation: strip.vertical ? ListView.Vertical : ListView.Horizontal
            spacing: 6
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            leftMargin: strip.vertical ? 0 : 10
            rightMargin: strip.vertical ? 0 : 10
            topMargin: 6
            bottomMargin: 6
            cacheBuffer: 400
            reuseItems: true
            model: photos
            ScrollIndicator.horizontal: ScrollIndicator { visible: !strip.vertical }
            ScrollIndicator.vertical: ScrollIndicator { visible: strip.vertical }
            // Shown: the current photo centred, once the list has its size and rows.
            property bool shownOnce: false
            function centreWhenShown() {
                if (shownOnce || width <= 0 || height <= 0 || count === 0) return;
                shownOnce = true;
                strip.centre(photos.currentRow);
            }
            onWidthChanged: centreWhenShown()
            onHeightChanged: centreWhenShown()
            onCountChanged: centreWhenShown()
            Component.onCompleted: centreWhenShown()

            delegate: Item {
                id: slot
                required property int index
                required property string photoId
                required property string name
                required property int rating
                required property int flag
                required property int label
                required property color labelColor
                required property bool edited
                required property bool exported
                required property bool fromCamera
                required property bool raw
                required property bool failed
                required property bool current
                required property bool selected

                width: strip.vertical ? list.width : strip.thumbSize.width
                height: strip.vertical ? strip.thumbSize.height : list.height - list.topMargin - list.bottomMargin

                StripThumb {
                    id: thumb
                    width: strip.thumbSize.width
                    height: strip.thumbSize.height
                    anchors.centerIn: parent
                    catalog: strip.catalog
                    index: slot.index
                    photoId: slot.photoId
                    name: slot.name
                    rating: slot.rating
                    flag: slot.flag
                    label: slot.label
                    labelColor: slot.labelColor
                    edited: slot.edited
                    exported: slot.exported
                    fromCamera: slot.fromCamera
                    raw: slot.raw
                    failed: slot.failed
                    current: slot.current
                    selected: slot.selected

                    PhotoClickArea {
                        payload: () => stripState.dragText(slot.photoId)
                        onPhotoClicked: (command, shift) => stripState.click(slot.photoId, command, shift)
                        ToolTip.visible: containsMouse && !pressed
                        ToolTip.delay: 900
                        ToolTip.text: slot.name
                    }
                    AppContextMenu {
                        sections: () => MenuSections.entries(photoMenu.menu(slot.photoId), a => photoMenu.runMenu(a))
                    }
                }
            }
        }
    }

    Component {
        id: verticalHeader
        Column {
            objectName: "filmstripHeader"
            topPadding: 8
            bottomPadding: 4
            leftPadding: 10
            rightPadding: 10
            spacing: 4
            Text {
                width: parent.width - 20
                text: labels.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 11
            }
            RowLayout {
                width: parent.width - 20
                spacing: 6
                Text {
                    objectName: "filmstripCount"
                    readonly property bool several: labels.selectedCount >= 2
                    text: several ? qsTr("%n ảnh · %1 chọn", "", labels.visibleCount).arg(labels.selectedCount)
                                  : qsTr("%n ảnh", "", labels.visibleCount)
                    color: several ? Theme.accent : Theme.secondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                }
                Item { Layout.fillWidth: true }
                AppMenuButton {
                    objectName: "filmstripFilterMenu"
                    title: qsTr("Lọc ảnh")
                    sections: () => MenuSections.entries(stripState.allFiltersMenu(), a => stripState.runMenu(a))
                    ToolTip.visible: hovered
                    ToolTip.delay: 700
                    ToolTip.text: qsTr("Lọc ảnh")
                    label: Component {
                        Item {
                            implicitWidth: 16
                            implicitHeight: 16
                            Symbol {
                                anchors.centerIn: parent
                                symbol: "line.3.horizontal.decrease.circle"
                                size: 13
                                color: Theme.accent
                            }
                            Rectangle {
                                objectName: "filterWarningDot"
                                visible: labels.filtered
                                x: parent.width - 5
                                y: -1
                                width: 6
                                height: 6
                                radius: 3
                                color: Theme.warning
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: horizontalHeader
        Item {
            objectName: "filmstripHeader"
            implicitHeight: header.implicitHeight + 6
            RowLayout {
                id: header
                x: 12
                y: 6
                width: parent.width - 24
                spacing: 10
                Text {
                    text: labels.title
                    textFormat: Text.PlainText
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                }
                Text {
                    objectName: "filmstripCount"
                    text: qsTr("%n ảnh", "", labels.visibleCount)
                    color: Theme.secondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                }
                Text {
                    objectName: "filmstripSelected"
                    visible: labels.selectedCount >= 2
                    text: qsTr("· %1 đã chọn").arg(labels.selectedCount)
                    color: Theme.accent
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                }
                Item { Layout.fillWidth: true }
                FilterMenuButton {
                    objectName: "filmstripRating"
                    fontSize: 11
                    caption: labels.ratingLabel
                    sections: () => MenuSections.entries(stripState.ratingMenu(), a => stripState.runMenu(a))
                }
                FilterMenuButton {
                    objectName: "filmstripFlag"
                    fontSize: 11
                    symbol: "flag"
                    caption: labels.flagLabel
                    sections: () => MenuSections.entries(stripState.flagMenu(), a => stripState.runMenu(a))
                }
                FilterMenuButton {
                    objectName: "filmstripState"
                    fontSize: 11
                    caption: labels.stateLabel
                    sections: () => MenuSections.entries(stripState.stateMenu(), a => stripState.runMenu(a))
                }
                Symbol {
                    objectName: "filmstripClearFilter"
                    visible: labels.filtered
                    symbol: "xmark.circle.fill"
                    size: 11
                    color: Theme.warning
                    MouseArea {
                        anchors.fill: parent
                        anchors.margins: -4
                        hoverEnabled: true
                        onClicked: labels.clearFilter()
                        ToolTip.visible: containsMouse
                        ToolTip.delay: 700
                        ToolTip.text: qsTr("Bỏ lọc")
                    }
                }
                Text {
                    objectName: "filmstripSelectAll"
                    text: qsTr("Chọn tất cả")
                    color: Theme.secondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                    MouseArea {
                        anchors.fill: parent
                        anchors.margins: -4
                        onClicked: stripState.selectAll()
                    }
                }
            }
        }
    }
}
