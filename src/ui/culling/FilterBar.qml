import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Culling

// The bar above the grid: what is browsed and how many, and every control of which photos show
// and how. It keeps one row while everything fits, else moves the filters to a second row.
Rectangle {
    id: bar
    objectName: "filterBar"
    required property BrowsingState browsing
    required property SelectionState selectionState
    required property Navigation navigation
    required property PhotoCatalog catalog
    readonly property alias filterState: barState
    readonly property bool wide: titleBlock.implicitWidth + 21 + filters.implicitWidth + 18 + sorting.implicitWidth + 24 <= width

    color: Theme.panel
    implicitHeight: column.implicitHeight + 14

    FilterBarState {
        id: barState
        browsing: bar.browsing
        selectionState: bar.selectionState
        navigation: bar.navigation
        catalog: bar.catalog
    }

    ColumnLayout {
        id: column
        x: 12
        y: 7
        width: bar.width - 24
        spacing: 6

        RowLayout {
            spacing: 10
            Row {
                id: titleBlock
                Layout.alignment: Qt.AlignVCenter
                spacing: 10
                Text {
                    objectName: "filterBarTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    text: barState.title
                    textFormat: Text.PlainText
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                }
                Text {
                    objectName: "filterBarCount"
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("%n ảnh", "", barState.visibleCount)
                    color: Theme.secondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                }
                Rectangle {
                    objectName: "selectionChip"
                    visible: barState.selectedCount >= 2
                    anchors.verticalCenter: parent.verticalCenter
                    height: 20
                    width: chipRow.implicitWidth + 14
                    radius: 10
                    color: Theme.accentSoft
                    Row {
                        id: chipRow
                        anchors.centerIn: parent
                        spacing: 4
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("%n chọn", "", barState.selectedCount)
                            color: Theme.text
                            font.family: Theme.fontFamily
                            font.pixelSize: 11
                            font.weight: Font.DemiBold
                        }
                        Symbol {
                            id: chipClear
                            objectName: "selectionChipClear"
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: "xmark"
                            size: 8
                            weight: Font.Bold
                            MouseArea {
                                anchors.fill: parent
                                anchors.margins: -4
                                hoverEnabled: true
                                onClicked: barState.selectCurrentOnly()
                                ToolTip.visible: containsMouse
                                ToolTip.delay: 700
                                ToolTip.text: qsTr("Bỏ chọn nhiều ảnh")
                            }
                        }
                    }
                }
            }
            Rectangle {
                visible: bar.wide
                Layout.alignment: Qt.AlignVCenter
                implicitWidth: 1
                implicitHeight: 18
                color: Theme.stroke
            }
            Item {
                id: wideSlot
                visible: bar.wide
                Layout.alignment: Qt.AlignVCenter
                implicitWidth: filters.implicitWidth
                implicitHeight: filters.implicitHeight
            }
            Item {
                Layout.fillWidth: true
                Layout.minimumWidth: 8
            }
            Row {
                id: sorting
                Layout.alignment: Qt.AlignVCenter
                spacing: 10
                FilterMenuButton {
                    objectName: "sortButton"
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: barState.sortAscending ? "arrow.up" : "arrow.down"
                    caption: barState.sortLabel
                    tooltip: qsTr("Sắp xếp ảnh")
                    sections: () => MenuSections.entries(barState.sortMenu(), a => barState.runMenu(a))
                }
                Row {
                    objectName: "thumbSizeControl"
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 5
                    Symbol { anchors.verticalCenter: parent.verticalCenter; symbol: "photo"; size: 9; color: Theme.secondary }
                    Slider {
                        id: sizeSlider
                        objectName: "thumbSizeSlider"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 80
                        height: 16
                        from: 100
                        to: 340
                        value: barState.thumbSize
                        onMoved: barState.thumbSize = value
                        ToolTip.visible: hovered
                        ToolTip.delay: 700
                        ToolTip.text: qsTr("Cỡ ảnh thu nhỏ")
                    }
                    Symbol { anchors.verticalCenter: parent.verticalCenter; symbol: "photo"; size: 13; color: Theme.secondary }
                }
            }
        }
        Item {
            id: narrowSlot
            visible: !bar.wide
            Layout.fillWidth: true
            implicitHeight: filters.implicitHeight
            clip: true
        }
    }

    Row {
        id: filters
        objectName: "filterControls"
        parent: bar.wide ? wideSlot : narrowSlot
        spacing: 10

        Rectangle {
            objectName: "searchField"
            anchors.verticalCenter: parent.verticalCenter
            width: 160
            height: searchText.implicitHeight + 8
            radius: 6
            color: Theme.panelRaised
            Row {
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                spacing: 4
                Symbol { anchors.verticalCenter: parent.verticalCenter; symbol: "magnifyingglass"; size: 11.5; color: Theme.secondary }
                TextField {
                    id: searchText
                    objectName: "searchText"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - x
                    padding: 0
                    background: null
                    placeholderText: qsTr("Tìm tên, từ khóa, máy…")
                    placeholderTextColor: Theme.tertiary
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    text: barState.searchText
                    onTextEdited: barState.searchText = text
                }
            }
        }
        FilterMenuButton {
            objectName: "ratingFilter"
            anchors.verticalCenter: parent.verticalCenter
            caption: barState.ratingLabel
            tooltip: qsTr("Lọc theo số sao")
            sections: () => MenuSections.entries(barState.ratingMenu(), a => barState.runMenu(a))
        }
        FilterMenuButton {
            objectName: "flagFilter"
            anchors.verticalCenter: parent.verticalCenter
            symbol: "flag"
            caption: barState.flagLabel
            tooltip: qsTr("Lọc theo cờ chọn / loại")
            sections: () => MenuSections.entries(barState.flagMenu(), a => barState.runMenu(a))
        }
        LabelDots {
            objectName: "labelFilter"
            anchors.verticalCenter: parent.verticalCenter
            spacing: 3
            chosen: barState.labelFilter
            dimOthers: true
            helpText: (label, title) => qsTr("Lọc nhãn %1").arg(title)
            onDotClicked: (label) => barState.toggleLabel(label)
        }
        FilterMenuButton {
            objectName: "stateFilter"
            anchors.verticalCenter: parent.verticalCenter
            symbol: "wand.and.stars"
            caption: barState.stateLabel
            tooltip: qsTr("Lọc theo trạng thái: đã chỉnh, đã xuất, ảnh mờ…")
            sections: () => MenuSections.entries(barState.stateMenu(), a => barState.runMenu(a))
        }
        PillButton {
            objectName: "rejectBlurry"
            visible: barState.offersBlurryReject
            anchors.verticalCenter: parent.verticalCenter
            symbol: "xmark.circle"
            text: qsTr("Loại tất cả ảnh mờ")
            onClicked: barState.rejectBlurry()
        }
        Item {
            id: clearFilter
            objectName: "clearFilter"
            visible: barState.filtered
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: clearRow.implicitWidth
            implicitHeight: clearRow.implicitHeight
            Row {
                id: clearRow
                spacing: 3
                Symbol { anchors.verticalCenter: parent.verticalCenter; symbol: "xmark.circle.fill"; size: 11.5; color: Theme.warning }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Bỏ lọc")
                    color: Theme.warning
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                }
            }
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onClicked: barState.clearFilter()
                ToolTip.visible: containsMouse
                ToolTip.delay: 700
                ToolTip.text: qsTr("Bỏ lọc")
            }
        }
    }
}
