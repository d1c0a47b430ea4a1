pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Velmora.Kit
import Velmora.Community

// The browse screen of the community sheet: header with the kind switch, share button, search
// and pickers; the paged grid with its loading, error and empty states; the pick bar of select
// mode and the notice toast. The sheet state holds the rules.
Item {
    id: browse
    objectName: "communityBrowse"
    required property CommunitySheetState sheetState
    property bool inTab: false
    readonly property CommunityStore store: sheetState.store
    signal closeRequested
    signal deleteAsked(var ids)

    Rectangle {
        id: header
        width: parent.width
        height: headerColumn.implicitHeight + 28
        color: Theme.panel

        Column {
            id: headerColumn
            x: 14
            y: 14
            width: parent.width - 28
            spacing: 10

            Row {
                width: parent.width
                spacing: 10
                GradientSymbol {
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "person.3.fill"
                    size: 20
                }
                Column {
                    spacing: 1
                    width: parent.width - 80
                    Text {
                        text: qsTr("Cộng đồng")
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: 17
                        font.bold: true
                    }
                    Text {
                        text: browse.sheetState.isLUT ? qsTr("LUT do thợ chụp ảnh chia sẻ") : qsTr("Preset do thợ chụp ảnh chia sẻ")
                        color: Theme.secondary
                        font.family: Theme.fontFamily
                        font.pixelSize: 12
                    }
                }
                IconButton {
                    objectName: "communityClose"
                    visible: !browse.inTab
                    systemImage: "xmark"
                    help: QT_TRANSLATE_NOOP("Velmora", "Đóng")
                    onClicked: browse.closeRequested()
                }
            }
            Item {
                width: parent.width
                height: shareButton.implicitHeight
                SegmentedPills {
                    objectName: "kindSwitch"
                    width: Math.min(220, parent.width - shareButton.width - 12)
                    anchors.verticalCenter: parent.verticalCenter
                    fill: true
                    selection: browse.store.kind
                    options: [{ value: CommunityStore.Preset, title: qsTr("Preset") },
                              { value: CommunityStore.LUT, title: qsTr("LUT") }]
                    onPicked: (value) => browse.store.kind = value
                }
                PillButton {
                    id: shareButton
                    objectName: "communityShare"
                    anchors.right: parent.right
                    prominent: true
                    symbol: "square.and.arrow.up"
                    text: browse.sheetState.isLUT ? qsTr("Chia sẻ LUT") : qsTr("Chia sẻ preset")
                    onClicked: browse.sheetState.openShare()
                }
            }
            Flow {
                width: parent.width
                spacing: 8
                Rectangle {
                    width: Math.max(200, Math.min(parent.width, 320))
                    height: 30
                    radius: 8
                    color: Theme.panelRaised
                    Symbol {
                        id: glass
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: "magnifyingglass"
                        color: Theme.secondary
                    }
                    TextField {
                        id: search
                        objectName: "communitySearch"
                        anchors.left: glass.right
                        anchors.leftMargin: 6
                        anchors.right: clear.left
                        anchors.verticalCenter: parent.verticalCenter
                        background: null
                        color: Theme.text
                        placeholderText: qsTr("Tìm theo tên hoặc thẻ: cưới, studio…")
                        placeholderTextColor: Theme.secondary
                        font.family: Theme.fontFamily
                        font.pixelSize: 13
                        text: browse.store.query
                        onTextEdited: browse.store.query = text
                    }
                    IconButton {
                        id: clear
                        objectName: "communitySearchClear"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        visible: browse.store.query !== ""
                        width: visible ? 26 : 0
                        systemImage: "xmark.circle.fill"
                        onClicked: browse.store.query = ""
                    }
                }
                SegmentedPills {
                    objectName: "sortPicker"
                    selection: browse.store.sort
                    options: [{ value: CommunityStore.New, title: qsTr("Mới nhất") },
                              { value: CommunityStore.Popular, title: qsTr("Phổ biến") }]
                    onPicked: (value) => browse.store.sort = value
                }
                SegmentedPills {
                    objectName: "mineFilter"
                    visible: browse.sheetState.signedIn
                    selection: browse.store.mine
                    options: [{ value: false, title: qsTr("Tất cả") }, { value: true, title: qsTr("Của tôi") }]
                    onPicked: (value) => browse.store.mine = value
                }
                PillButton {
                    objectName: "selectButton"
                    visible: browse.sheetState.selectOffered
                    text: browse.sheetState.picking ? qsTr("Xong") : qsTr("Chọn")
                    onClicked: browse.sheetState.togglePicking()
                }
            }
        }
    }
    Rectangle {
        id: divider
        anchors.top: header.bottom
        width: parent.width
        height: 1
        color: Theme.stroke
    }

    Item {
        id: area
        anchors.top: divider.bottom
        anchors.bottom: pickBar.visible ? pickBar.top : parent.bottom
        width: parent.width

        Column {
            objectName: "communityEmpty"
            anchors.centerIn: parent
            width: parent.width - 48
            spacing: 10
            visible: browse.store.count === 0
            BusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: browse.store.loading
                running: visible
            }
            Symbol {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !browse.store.loading
                symbol: browse.store.error !== "" ? "wifi.exclamationmark" : "square.stack.3d.up.slash"
                size: 30
                color: Theme.secondary
            }
            Text {
                objectName: "communityEmptyText"
                width: parent.width
                visible: !browse.store.loading
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: browse.store.error !== "" ? browse.store.error : browse.sheetState.emptyText
                color: Theme.secondary
                font.family: Theme.fontFamily
                font.pixelSize: 13
            }
            PillButton {
                objectName: "communityRetry"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !browse.store.loading && browse.store.error !== ""
                text: qsTr("Thử lại")
                onClicked: browse.sheetState.reload()
            }
            PillButton {
                objectName: "communityFirstShare"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !browse.store.loading && browse.store.error === "" && browse.store.query === ""
                prominent: true
                text: browse.sheetState.isLUT ? qsTr("Chia sẻ LUT đầu tiên") : qsTr("Chia sẻ preset đầu tiên")
                onClicked: browse.sheetState.openShare()
            }
        }

        GridView {
            id: grid
            objectName: "communityGrid"
            anchors.fill: parent
            anchors.margins: 14
            // Each cell holds a card and the 12-point gap after it; the last gap is the margin's.
            anchors.rightMargin: 14 - 12
            visible: browse.store.count > 0
            clip: true
            model: browse.store
            readonly property int columns: Math.max(1, Math.floor(width / (170 + 12)))
            cellWidth: Math.floor(width / columns)
            readonly property real cardWidth: Math.min(240, cellWidth - 12)
            cellHeight: cardWidth / 0.8 + 70 + 14
            cacheBuffer: 0
            ScrollBar.vertical: ScrollBar {}
            // Pulled down past the top: the list again.
            onDragEnded: if (contentY < originY - 60) browse.sheetState.reload()

            delegate: CommunityCard {
                id: cell
                objectName: "communityCard"
                required property int index
                required property string itemId
                required title
                required authorName
                required authorPicture
                required thumbnailURL
                required likes
                required liked
                required downloads
                required hidden
                width: grid.cardWidth
                picking: browse.sheetState.picking
                // Qt 6.4's linter knows no JavaScript array methods on lists from C++.
                checked: browse.sheetState.picked.indexOf(itemId) >= 0 // qmllint disable type
                // The last card on screen asks for the next page.
                Component.onCompleted: browse.sheetState.loadMoreAfter(itemId)

                TapHandler {
                    onTapped: browse.sheetState.tap(cell.itemId)
                }
                AppContextMenu {
                    title: cell.title
                    sections: function() { return browse.menuOf(cell.itemId); }
                }
            }
            footer: gridEnd.component
            ViewSlot { id: gridEnd; holder: grid.footerItem; content: gridEndContent }
            Column {
                id: gridEndContent
                width: grid.width
                BusyIndicator {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: browse.store.loading
                    running: visible
                }
                Text {
                    objectName: "communityGridError"
                    width: parent.width
                    visible: browse.store.error !== ""
                    text: browse.store.error
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Theme.warning
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    bottomPadding: 16
                }
            }
        }

        Rectangle {
            objectName: "communityNotice"
            visible: browse.sheetState.notice !== "" && browse.store.count > 0
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
            width: noticeText.implicitWidth + 32
            height: noticeText.implicitHeight + 20
            radius: height / 2
            color: Qt.rgba(0, 0, 0, 0.8)
            Text {
                id: noticeText
                anchors.centerIn: parent
                text: browse.sheetState.notice
                textFormat: Text.PlainText
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.Medium
            }
            onVisibleChanged: if (!visible) browse.sheetState.clearNotice(browse.sheetState.notice)
        }
    }

    Rectangle {
        id: pickBar
        objectName: "communityPickBar"
        visible: browse.sheetState.picking
        anchors.bottom: parent.bottom
        width: parent.width
        height: 50
        color: Theme.panel
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.stroke
        }
        Row {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            spacing: 10
            Text {
                objectName: "pickCount"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - unpick.width - remove.width - 20
                text: browse.sheetState.pickedText
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 13
                font.weight: Font.DemiBold
            }
            PillButton {
                id: unpick
                objectName: "pickClear"
                anchors.verticalCenter: parent.verticalCenter
                enabled: browse.sheetState.picked.length > 0
                text: qsTr("Bỏ chọn")
                onClicked: browse.sheetState.clearPicks()
            }
            PillButton {
                id: remove
                objectName: "pickDelete"
                anchors.verticalCenter: parent.verticalCenter
                enabled: browse.sheetState.picked.length > 0
                destructive: true
                symbol: "trash"
                text: qsTr("Xoá")
                onClicked: browse.deleteAsked(browse.sheetState.picked)
            }
        }
    }

    // The menu entries of the state, with their actions.
    function menuOf(id) {
        // Qt 6.4's linter knows no JavaScript array methods on lists from C++.
        return sheetState.menu(id).map(section => section.map(e => entryOf(id, e))); // qmllint disable type
    }
    function entryOf(id, e) {
        const children = (e.children ?? []).map(child => entryOf(id, child));
        return MenuActions.entry({
            title: e.title, icon: e.icon !== "" ? e.icon : null, role: e.role, children: children,
            action: function() {
                if (e.command === "open") sheetState.openDetail(id);
                else if (e.command === "delete") browse.deleteAsked([id]);
                else if (e.command === "deletePicked") browse.deleteAsked(sheetState.picked);
                else if (e.command === "report") sheetState.report(id, e.reason);
            }
        });
    }
}
