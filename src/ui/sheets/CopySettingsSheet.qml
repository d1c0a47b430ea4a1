pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Culling
import Velmora.Sheets

// The body of the copy and sync settings sheet: the parts of the edit to carry and, in sync mode,
// the photos to carry them to.
Column {
    id: sheet
    required property PhotoCatalog catalog
    required property SelectionState selectionState
    required property BrowsingState browsing
    required property Editing editing
    required property PresetUse presetUse
    required property MainWindowRequests windowRequests
    required property bool syncMode
    readonly property bool touch: Environment.touchIcons

    spacing: 14

    CopySheetState {
        id: copyState
        objectName: "copySheetState"
        selectionState: sheet.selectionState
        browsing: sheet.browsing
        editing: sheet.editing
        presetUse: sheet.presetUse
        windowRequests: sheet.windowRequests
    }
    Component.onCompleted: copyState.begin(syncMode)

    component Check: AbstractButton {
        id: check
        property string title
        property bool on
        signal flipped(bool on)
        implicitWidth: background.implicitWidth
        implicitHeight: background.implicitHeight
        opacity: enabled ? 1 : 0.4
        contentItem: Item {}
        background: Row {
            spacing: 7
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                symbol: check.on ? "checkmark.square.fill" : "square"
                size: 17
                color: check.on ? Theme.accent : Theme.secondary
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: check.title
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 13
            }
        }
        onClicked: flipped(!on)
    }

    component PartRow: AbstractButton {
        id: partRow
        property string symbol
        property string title
        property string detail
        property bool on
        signal flipped(bool on)
        width: parent ? parent.width : 0
        implicitHeight: background.implicitHeight
        contentItem: Item {}
        background: Row {
            spacing: 12
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                symbol: partRow.on ? "checkmark.square.fill" : "square"
                size: 18
                color: partRow.on ? Theme.accent : Theme.secondary
            }
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                symbol: partRow.symbol
                color: Theme.secondary
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: partRow.width - 80
                spacing: 1
                Text {
                    text: partRow.title
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                }
                Text {
                    width: parent.width
                    text: partRow.detail
                    wrapMode: Text.WordWrap
                    color: Theme.secondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                }
            }
        }
        onClicked: flipped(!on)
    }

    // Header: the title and which photo the edit comes from.
    Column {
        spacing: 3
        Text {
            objectName: "copySheetTitle"
            text: sheet.syncMode ? qsTr("Đồng bộ") : qsTr("Sao chép chỉnh sửa")
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 20
            font.bold: true
        }
        Text {
            objectName: "copySheetSource"
            text: copyState.sourceLine
            color: Theme.secondary
            font.family: Theme.fontFamily
            font.pixelSize: 13
        }
    }

    // Copy mode.
    Text {
        visible: !sheet.syncMode
        text: qsTr("Sao chép gì")
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: 13
        font.bold: true
    }
    Rectangle {
        visible: !sheet.syncMode
        width: sheet.width
        implicitHeight: partsColumn.implicitHeight + 24
        radius: 10
        color: Theme.withAlpha(Theme.panelRaised, 0.6)
        Column {
            id: partsColumn
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 8
            PartRow {
                objectName: "allPartsRow"
                symbol: "square.stack.3d.up"
                title: qsTr("Tất cả")
                detail: qsTr("Mọi chỉnh sửa của ảnh")
                on: copyState.allParts
                onFlipped: (on) => copyState.setAllParts(on)
            }
            Rectangle {
                width: parent.width
                height: 1
                color: Theme.stroke
            }
            Repeater {
                model: copyState.parts
                delegate: PartRow {
                    id: partRow
                    required property string part
                    required symbol
                    required title
                    required detail
                    required property bool chosen
                    objectName: "partRow_" + part
                    on: chosen
                    onFlipped: (on) => copyState.setPart(partRow.part, on)
                }
            }
        }
    }
    Text {
        visible: !sheet.syncMode
        width: sheet.width
        wrapMode: Text.WordWrap
        text: qsTr("Sau đó chọn ảnh rồi bấm %1 để dán. Nhóm người đã gán cho từng khuôn mặt luôn giữ theo ảnh đích.").arg(KeyNames.shortcut("Ctrl+V"))
        color: Theme.secondary
        font.family: Theme.fontFamily
        font.pixelSize: 11
    }
    RowLayout {
        visible: !sheet.syncMode
        width: sheet.width
        Item { Layout.fillWidth: true }
        PillButton {
            objectName: "copyCancel"
            text: qsTr("Hủy")
            onClicked: copyState.close()
        }
        PillButton {
            objectName: "copyConfirm"
            text: qsTr("Sao chép")
            prominent: true
            enabled: copyState.anyPart
            onClicked: copyState.copy()
        }
    }

    // Sync mode.
    Flickable {
        visible: sheet.syncMode
        width: sheet.width
        height: chips.implicitHeight
        contentWidth: chips.implicitWidth
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Row {
            id: chips
            spacing: sheet.touch ? 8 : 6
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Đồng bộ:")
                color: Theme.secondary
                font.family: Theme.fontFamily
                font.pixelSize: sheet.touch ? 15 : 12
                font.weight: Font.DemiBold
            }
            Repeater {
                model: copyState.parts
                delegate: AbstractButton {
                    id: chip
                    required property string part
                    required property string title
                    required property string symbol
                    required property bool chosen
                    objectName: "partChip_" + part
                    leftPadding: sheet.touch ? 14 : 9
                    rightPadding: leftPadding
                    topPadding: 5
                    bottomPadding: 5
                    implicitWidth: contentItem.implicitWidth + leftPadding + rightPadding
                    implicitHeight: Math.max(sheet.touch ? 44 : 0, contentItem.implicitHeight + topPadding + bottomPadding)
                    background: Rectangle {
                        radius: height / 2
                        color: chip.chosen ? Theme.withAlpha(Theme.accent, 0.3) : Theme.panelRaised
                        border.width: 1
                        border.color: chip.chosen ? Theme.accent : Theme.stroke
                    }
                    contentItem: SymbolLabel {
                        symbol: chip.chosen ? "checkmark" : chip.symbol
                        symbolSize: sheet.touch ? 15 : 11.5
                        text: chip.title
                        font.family: Theme.fontFamily
                        font.pixelSize: sheet.touch ? 15 : 12
                        font.weight: Font.Medium
                    }
                    onClicked: copyState.setPart(chip.part, !chip.chosen)
                }
            }
        }
    }
    Rectangle {
        visible: sheet.syncMode
        width: sheet.width
        height: 1
        color: Theme.stroke
    }
    GridView {
        id: picker
        objectName: "syncPicker"
        visible: sheet.syncMode
        width: sheet.width
        height: Math.max(170, Math.min(380, contentHeight + 8))
        clip: true
        topMargin: 4
        bottomMargin: 4
        readonly property int columns: Math.max(1, Math.floor((width + 14) / (116 + 14)))
        cellWidth: width / columns
        cellHeight: cellWidth - 14 + 14
        model: sheet.syncMode ? copyState.others : []
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
        delegate: Item {
            id: cell
            required property string photoId
            required property string name
            required property bool picked
            required property bool edited
            width: picker.cellWidth
            height: picker.cellHeight
            AbstractButton {
                id: thumb
                objectName: "pickThumb_" + cell.name
                anchors.centerIn: parent
                width: cell.width - 14
                height: width
                hoverEnabled: true
                background: Rectangle {
                    radius: 4
                    color: Theme.panel
                    clip: true
                    // The thumbnail fills the square, asked for while the cell is on screen.
                    PhotoPicture {
                        objectName: "pickPicture"
                        anchors.fill: parent
                        catalog: sheet.catalog
                        photoId: cell.photoId
                        fill: true
                        cornerRadius: 4
                    }
                    Rectangle {
                        objectName: "editedBadge"
                        visible: cell.edited
                        x: parent.width - width - 4
                        y: 4
                        width: 20
                        height: 20
                        radius: 4
                        color: Qt.rgba(0, 0, 0, 0.55)
                        Symbol {
                            anchors.centerIn: parent
                            symbol: "pencil"
                            size: 10
                            weight: Font.Bold
                            color: "white"
                        }
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: 4
                        visible: cell.picked
                        color: Qt.rgba(0, 0, 0, 0.25)
                    }
                    PickBadge {
                        objectName: "pickedBadge"
                        visible: cell.picked
                        size: 22
                        x: parent.width - width - 6
                        y: parent.height - height - 6
                    }
                }
                onClicked: copyState.click(cell.photoId, KeyModifiers.shiftHeld())
                ToolTip.visible: hovered
                ToolTip.text: cell.name
                ToolTip.delay: 700
            }
        }
    }
    Text {
        visible: sheet.syncMode
        width: sheet.width
        wrapMode: Text.WordWrap
        text: qsTr("Giữ %1 rồi bấm một ảnh để chọn cả dải từ ảnh vừa bấm tới ảnh đó.").arg(KeyNames.key("Shift"))
        color: Theme.secondary
        font.family: Theme.fontFamily
        font.pixelSize: 11
    }
    Rectangle {
        visible: sheet.syncMode
        width: sheet.width
        height: 1
        color: Theme.stroke
    }
    RowLayout {
        visible: sheet.syncMode
        width: sheet.width
        spacing: 18
        Check {
            objectName: "selectAllCheck"
            title: qsTr("Chọn tất cả")
            on: copyState.allPicked
            enabled: copyState.others.count > 0
            onFlipped: (on) => copyState.setAllPicked(on)
        }
        Check {
            objectName: "selectUneditedCheck"
            title: qsTr("Chọn ảnh chưa chỉnh (%1)").arg(copyState.uneditedCount)
            on: copyState.uneditedPicked
            enabled: copyState.uneditedCount > 0
            onFlipped: (on) => copyState.setUneditedPicked(on)
        }
        Item { Layout.fillWidth: true }
        PillButton {
            objectName: "syncCancel"
            text: qsTr("Hủy")
            onClicked: copyState.close()
        }
        PillButton {
            objectName: "syncStart"
            text: copyState.startLabel
            prominent: true
            enabled: copyState.anyPart && copyState.pickedCount > 0
            onClicked: copyState.start()
        }
    }
}
