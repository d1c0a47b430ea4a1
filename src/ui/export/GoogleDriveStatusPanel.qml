pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import Velmora.Kit
import Velmora.Export

// Delivery to Google Drive: the current run (progress, waiting photos, the error and what to do
// about it), then the upload history or the Drive folders, each row opening its folder.
ColumnLayout {
    id: root
    property GoogleDrive google: null
    property PhotoCatalog catalog: null
    property Projects projects: null
    property bool covers: false        // rows show the project's cover photo
    property real fixedWidth: 0         // 0: no fixed width

    readonly property GoogleDriveState drive: driveState
    spacing: 10
    Layout.preferredWidth: fixedWidth > 0 ? fixedWidth : -1

    GoogleDriveState {
        id: driveState
        objectName: "googleDriveState"
        google: root.google
        catalog: root.catalog
        projects: root.projects
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 14
        Layout.leftMargin: 14
        Layout.rightMargin: 14
        SymbolLabel {
            symbol: "externaldrive.badge.icloud"
            text: "Google Drive"
            font.weight: Font.DemiBold
            font.pixelSize: 13
        }
        Item { Layout.fillWidth: true }
        Text {
            visible: driveState.account !== ""
            text: driveState.account
            color: Theme.secondary
            font.family: Theme.fontFamily
            font.pixelSize: 11
        }
    }

    // The current run.
    Rectangle {
        objectName: "driveRunBlock"
        visible: driveState.showsRun
        Layout.fillWidth: true
        Layout.leftMargin: 14
        Layout.rightMargin: 14
        implicitHeight: run.implicitHeight + 20
        radius: 10
        color: Qt.alpha(Theme.panelRaised, 0.6)
        ColumnLayout {
            id: run
            x: 10
            y: 10
            width: parent.width - 20
            spacing: 6
            RowLayout {
                visible: driveState.running
                spacing: 6
                BusyIndicator { implicitWidth: 16; implicitHeight: 16; running: driveState.running }
                Text {
                    Layout.fillWidth: true
                    text: driveState.activity
                    maximumLineCount: 2
                    wrapMode: Text.Wrap
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                }
            }
            ProgressBar {
                visible: driveState.running
                Layout.fillWidth: true
                from: 0
                to: driveState.progressTotal
                value: driveState.progressValue
            }
            Text {
                visible: driveState.running
                text: driveState.doneLine
                color: Theme.secondary
                font.family: Theme.fontFamily
                font.pixelSize: 10
            }
            SymbolLabel {
                visible: !driveState.running && driveState.paused
                symbol: "pause.circle"
                text: qsTranslate("Velmora", "Đã dừng — cần xử lý lỗi bên dưới rồi bấm Thử lại")
                font.pixelSize: 12
            }
            Text {
                visible: driveState.waiting.count > 0
                text: driveState.waitingTitle
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 12
            }
            Repeater {
                model: driveState.waiting
                delegate: RowLayout {
                    id: waitingRow
                    required property string path
                    required property string text
                    spacing: 8
                    RowThumb { path: waitingRow.path; side: 28 }
                    Text {
                        Layout.fillWidth: true
                        text: waitingRow.text
                        elide: Text.ElideMiddle
                        color: Theme.secondary
                        font.family: Theme.fontFamily
                        font.pixelSize: 11
                    }
                }
            }
            Text {
                visible: driveState.moreWaiting !== ""
                text: driveState.moreWaiting
                color: Theme.secondary
                font.family: Theme.fontFamily
                font.pixelSize: 11
            }
            Rectangle {
                visible: driveState.lastError !== ""
                Layout.fillWidth: true
                implicitHeight: errorText.implicitHeight + 16
                radius: 8
                color: Qt.alpha(Theme.warning, 0.1)
                TextEdit {
                    id: errorText
                    objectName: "driveError"
                    x: 8
                    y: 8
                    width: parent.width - 16
                    readOnly: true
                    selectByMouse: true
                    wrapMode: Text.Wrap
                    text: driveState.lastError
                    color: Theme.warning
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                }
            }
            RowLayout {
                spacing: 10
                Item { Layout.fillWidth: true }
                PillButton {
                    objectName: "driveClearQueue"
                    visible: driveState.showsClearQueue
                    text: qsTranslate("Velmora", "Huỷ hàng đợi")
                    onClicked: driveState.clearQueue()
                }
                PillButton {
                    objectName: "driveReconnect"
                    visible: driveState.action === GoogleDriveState.Reconnect
                    enabled: !driveState.connecting
                    text: qsTranslate("Velmora", "Kết nối lại")
                    onClicked: driveState.reconnect()
                }
                PillButton {
                    objectName: "driveRetry"
                    visible: driveState.action === GoogleDriveState.Retry
                    prominent: true
                    text: qsTranslate("Velmora", "Thử lại")
                    onClicked: driveState.retry()
                }
                PillButton {
                    objectName: "driveHide"
                    visible: driveState.action === GoogleDriveState.HideMessage
                    text: qsTranslate("Velmora", "Ẩn thông báo")
                    onClicked: driveState.hideMessage()
                }
            }
        }
    }

    SegmentedPills {
        Layout.fillWidth: true
        Layout.leftMargin: 14
        Layout.rightMargin: 14
        fill: true
        selection: driveState.tab
        options: [{ value: GoogleDriveState.History, title: qsTranslate("Velmora", "Lịch sử") },
                  { value: GoogleDriveState.Albums, title: qsTranslate("Velmora", "Thư mục") }]
        onPicked: value => driveState.tab = value
    }

    ListView {
        id: rows
        objectName: "driveRows"
        Layout.fillWidth: true
        Layout.fillHeight: root.fixedWidth <= 0
        Layout.preferredHeight: root.fixedWidth > 0 ? 260 : -1
        Layout.leftMargin: 14
        Layout.rightMargin: 14
        clip: true
        spacing: 2
        ScrollIndicator.vertical: ScrollIndicator { active: true }
        model: driveState.tab === GoogleDriveState.Albums ? driveState.albumRows : driveState.historyRows
        delegate: DriveRow { width: rows.width }
        Text {
            anchors.top: parent.top
            anchors.topMargin: 40
            width: parent.width
            visible: rows.count === 0
            horizontalAlignment: Text.AlignHCenter
            text: driveState.tab === GoogleDriveState.Albums
                  ? qsTranslate("Velmora", "Chưa có thư mục nào.")
                  : qsTranslate("Velmora", "Chưa tải ảnh nào lên Google Drive.") + "\n"
                    + qsTranslate("Velmora", "Xuất ảnh, bật “Gửi lên sau khi xuất” › Google Drive.")
            color: Theme.secondary
            font.family: Theme.fontFamily
            font.pixelSize: 12
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 14
        Layout.rightMargin: 14
        Layout.bottomMargin: 14
        spacing: 10
        PillButton {
            objectName: "driveClearHistory"
            visible: driveState.canClearHistory
            destructive: true
            text: qsTranslate("Velmora", "Xoá lịch sử")
            onClicked: clearConfirm.open()
        }
        Item { Layout.fillWidth: true }
        PillButton {
            text: qsTranslate("Velmora", "Mở Google Drive")
            symbol: "arrow.up.forward.square"
            onClicked: Qt.openUrlExternally(driveState.myDriveURL)
        }
    }

    Dialog {
        id: clearConfirm
        objectName: "driveClearConfirm"
        parent: T.Overlay.overlay
        anchors.centerIn: parent
        modal: true
        title: qsTranslate("Velmora", "Xoá lịch sử gửi lên?")
        Text {
            width: 320
            wrapMode: Text.Wrap
            text: qsTranslate("Velmora", "Chỉ xoá danh sách trong Velmora Photo — ảnh và thư mục trên Google Drive vẫn giữ nguyên.")
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 12
        }
        footer: DialogButtonBox {
            Button {
                objectName: "driveClearConfirmButton"
                text: qsTranslate("Velmora", "Xoá lịch sử")
                // The roles are the platform dialog helper's, which Qt 6.4's type files do not give DialogButtonBox.
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole // qmllint disable type
            }
            Button {
                text: qsTranslate("Velmora", "Hủy")
                // The roles are the platform dialog helper's, which Qt 6.4's type files do not give DialogButtonBox.
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole // qmllint disable type
            }
        }
        onAccepted: driveState.clearHistory()
    }

    component DriveRow: AbstractButton {
        id: row
        required property string rowId
        required property string symbol
        required property string tone
        required property string title
        required property string detail
        required property string url
        required property bool opens
        required property string tip
        readonly property color tint: tone === "success" ? Theme.success
                                    : tone === "warning" ? Theme.warning : Theme.accent
        hoverEnabled: true
        enabled: url !== ""
        implicitHeight: contentItem.implicitHeight + 12
        ToolTip.visible: hovered && tip !== ""
        ToolTip.text: tip
        onClicked: if (opens) Qt.openUrlExternally(url)
        background: Rectangle {
            radius: 7
            color: Qt.rgba(1, 1, 1, row.pressed ? 0.12 : row.hovered ? 0.06 : 0)
        }
        contentItem: RowLayout {
            spacing: 10
            Item {
                visible: root.covers
                implicitWidth: 40
                implicitHeight: 40
                RowThumb { path: root.covers ? driveState.coverPath(row.title) : ""; side: 40; icon: "folder" }
                Rectangle {
                    x: 40 - 12
                    y: 40 - 12
                    width: 18
                    height: 18
                    radius: 9
                    color: Theme.panel
                    Symbol { anchors.centerIn: parent; symbol: row.symbol; size: 13; color: row.tint }
                }
            }
            Symbol {
                visible: !root.covers
                Layout.preferredWidth: 18
                symbol: row.symbol
                color: row.tint
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    Layout.fillWidth: true
                    text: row.title
                    elide: Text.ElideRight
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    font.weight: Font.Medium
                }
                Text {
                    Layout.fillWidth: true
                    text: row.detail
                    elide: Text.ElideRight
                    color: Theme.secondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                }
            }
            Symbol {
                visible: row.url !== ""
                symbol: "arrow.up.forward.square"
                color: Theme.secondary
            }
        }
        TapHandler {
            acceptedButtons: Qt.RightButton
            enabled: driveState.tab === GoogleDriveState.History
            onTapped: rowMenu.popup()
        }
        Menu {
            id: rowMenu
            title: row.title
            MenuItem {
                text: qsTranslate("Velmora", "Mở album")
                enabled: row.opens
                onTriggered: Qt.openUrlExternally(row.url)
            }
            MenuSeparator {}
            MenuItem {
                text: qsTranslate("Velmora", "Xoá khỏi lịch sử")
                onTriggered: driveState.removeHistory(row.rowId)
            }
        }
    }
}
